// The enterprises screen and its user-profile picker on a copy of the system database.
#include "AdminScreenSupport.h"
#include "ControllerEnterprises.h"
#include "ControllerListProfiles.h"
#include "ControllerProfilesScreen.h"
#include "Corvelan.DBController.h"
#include "Corvelan.ModuleController.h"
#include "TestDatabase.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewEnterprises.h"
#include "ViewListProfiles.h"
#include "ViewStyledRows.h"

#include <QCheckBox>
#include <QFile>
#include <QGraphicsEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// A wizard that only shows a window; the manager frees it when the window closes.
class TStubWizard : public TViewController {
public:
    using TViewController::TViewController;
    void Run() override {
        auto* view = new TFormCustomView;
        view->setObjectName(QStringLiteral("StubWizardView"));
        AttachView(view);
        view->show();
    }
};

} // namespace

class EnterprisesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterAdminControllers();
    }

    void init() {
        F = std::make_unique<TAdminScreenFixture>();
        F->Assign(QStringLiteral("BEA"), QStringLiteral("ENT_01"), QStringLiteral("P1"));
    }
    void cleanup() { F.reset(); }

    void listsEveryEnterpriseWithItsUsers() {
        TEnterprisesView* view = Open();
        QCOMPARE(view->windowTitle(), QStringLiteral("Enterprises"));
        QCOMPARE(Codes(view), (QStringList{"ENT_01", "ENT_02"}));
        QCOMPARE(view->EditCD_ENTERPRISE->text(), QStringLiteral("ENT_01"));
        QCOMPARE(TreeRows(*view->TreeViewProfiles), QStringList{"BEA/P1"});
        QCOMPARE(
            StyledRowText(TStyledRow::Of(*view->TreeViewProfiles, view->TreeViewProfiles->topLevelItem(0))),
            QStringLiteral("DetailUserProfileStyle textCD_USER=BEA|textCD_PROFILE=P1"));
        const QWidget* row = TStyledRow::Of(*view->GridMain, view->GridMain->model()->index(0, 0));
        QCOMPARE(StyledRowText(row),
                 QStringLiteral("EnterpriseStyle LabelCode=Code|textCD_ENTERPRISE=ENT_01|"
                                "textAPPLICATION=INVOICING|LabelDescription=Description|"
                                "textDS_ENTERPRISE=") +
                     F->System().Column(QStringLiteral(
                         "SELECT DS_ENTERPRISE FROM ENTERPRISES WHERE CD_ENTERPRISE = 'ENT_01'"))[0] +
                     QStringLiteral("|LabelClosed=Closed|textCLOSED=No"));
        // The list is ordered by code: only its caption glows.
        QVERIFY(row->findChild<QLabel*>("LabelCode")->graphicsEffect()->isEnabled());
        QCOMPARE(row->findChild<QLabel*>("LabelCode")->graphicsEffect()->objectName(),
                 QStringLiteral("EffectCode"));
        QVERIFY(!row->findChild<QLabel*>("LabelDescription")->graphicsEffect()->isEnabled());
        QCOMPARE(row->findChild<QLabel*>("LabelDescription")->graphicsEffect()->objectName(),
                 QStringLiteral("EffectDescription"));
        QTest::mouseClick(view->BtnLast, Qt::LeftButton);
        QCOMPARE(view->TreeViewProfiles->topLevelItemCount(), 0);
    }

    // Before any wizard is registered its button stays disabled.
    void theWizardButtonNeedsARegisteredWizard() {
        TEnterprisesView* view = Open();
        QVERIFY(!view->BtnWizardNew->isEnabled());
        QVERIFY(view->BtnAddExisting->isEnabled());
    }

    void withoutTheLibraryTheButtonsAreHiddenButTheirKeysAct() {
        TEnterprisesView* view = Open();
        view->ShowEditPage();
        QVERIFY(!view->BtnModify->isVisible());
        QVERIFY(view->BtnModify->isEnabled());
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(Controller().State(), TEnterprisesController::stModifying);
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(Controller().State(), TEnterprisesController::stBrowsing);
    }

    void withTheLibraryTheButtonsShow() {
        QTemporaryDir programs;
        QFile library(QDir(programs.path()).filePath(QStringLiteral("libCorvelanDBDD.so")));
        QVERIFY(library.open(QIODevice::WriteOnly));
        library.close();
        F->Setup().SetProgramFile(QDir(programs.path()).filePath(QStringLiteral("Corvelan")));
        F->Setup().SetDataDefLibrary(QStringLiteral("libCorvelanDBDD.so"));
        TEnterprisesView* view = Open();
        view->ShowEditPage();
        QVERIFY(view->BtnModify->isVisible());
    }

    void aChangedCodeMustBeFreeInItsApplication() {
        TEnterprisesView* view = Open();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnLast, Qt::LeftButton);
        QTest::keyClick(view, Qt::Key_F3);
        view->EditCD_ENTERPRISE->setText(QStringLiteral("ENT_01"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QCOMPARE(view->Mode(), TMode::fmEdit);

        // The same code runs no test; the change is saved and the row selected again.
        view->EditCD_ENTERPRISE->setText(QStringLiteral("ENT_02"));
        view->EditDS_ENTERPRISE->setText(QStringLiteral("Second"));
        view->CheckBoxCLOSED->setChecked(true);
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(F->System().Column(QStringLiteral("SELECT DS_ENTERPRISE || CLOSED FROM ENTERPRISES WHERE "
                                                   "CD_ENTERPRISE = 'ENT_02'")),
                 QStringList{"SecondY"});
        QCOMPARE(view->EditCD_ENTERPRISE->text(), QStringLiteral("ENT_02"));
    }

    void deleteAsksForTheRowAndThenForTheFile_data() {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("rowGone");
        QTest::addColumn<bool>("fileGone");
        QTest::newRow("no") << QList<int>{TModalResult::mrNo} << false << false;
        QTest::newRow("yes, yes") << QList<int>{TModalResult::mrYes, TModalResult::mrYes} << true << true;
        QTest::newRow("yes, no") << QList<int>{TModalResult::mrYes, TModalResult::mrNo} << true << false;
    }
    void deleteAsksForTheRowAndThenForTheFile() {
        QFETCH(QList<int>, answers);
        QFETCH(bool, rowGone);
        QFETCH(bool, fileGone);
        const QString file = EnterpriseFile(QStringLiteral("ENT_01"));
        TTestMessages messages;
        for (int answer : answers)
            messages->Answer(answer);
        TEnterprisesView* view = Open();
        view->ShowEditPage();
        QTest::keyClick(view, Qt::Key_F2);
        QCOMPARE(messages->Asked().size(), static_cast<size_t>(answers.size()));
        QCOMPARE(Count("SELECT COUNT(*) FROM ENTERPRISES WHERE CD_ENTERPRISE = 'ENT_01'") == 0, rowGone);
        QCOMPARE(F->Assignments(QStringLiteral("BEA")).isEmpty(), rowGone);
        QCOMPARE(!QFile::exists(file), fileGone);
        if (rowGone) QCOMPARE(view->EditCD_ENTERPRISE->text(), QStringLiteral("ENT_02"));
    }

    void aFileOutsideTheFolderOrInUseIsNeverDeleted() {
        TTestMessages messages;
        // A stored code that climbs out of the data folder.
        QDir data(F->System().Folder());
        const QString outside = data.absoluteFilePath(QStringLiteral("../x.FDB"));
        QVERIFY(QFile::copy(SystemTemplateFile(), outside));
        F->System().Exec(QStringLiteral("INSERT INTO ENTERPRISES (CD_ENTERPRISE, APPLICATION, DS_ENTERPRISE, "
                                        "CLOSED, BLOCKED) VALUES ('../x', 'INVOICING', 'Odd', 'N', 'N')"));
        const QString held = EnterpriseFile(QStringLiteral("ENT_01"));
        auto holder = F->System().DB().Clone(QStringLiteral("ENT_01"));
        holder->OpenConnection();

        TEnterprisesView* view = Open();
        view->ShowEditPage();
        for (const char* code : {"../x", "ENT_01"}) {
            QCOMPARE(view->EditCD_ENTERPRISE->text(), QString::fromLatin1(code));
            messages->Answer(TModalResult::mrYes);
            messages->Answer(TModalResult::mrYes);
            QTest::keyClick(view, Qt::Key_F2);
            QCOMPARE(view->StatusText(), QStringLiteral("It was not possible to delete the file"));
        }
        QVERIFY(QFile::exists(outside));
        QVERIFY(QFile::exists(held));
        holder->Disconnect();
        QFile::remove(outside);
    }

    void attachTakesOnlyANewDatabaseOfTheDataFolder_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("sub-folder") << "sub/NEWONE.FDB"
                                    << "It must be in the data folder";
        QTest::newRow("registered") << "ENT_01.FDB"
                                    << "ENT_01 : This database is already in the application";
        QTest::newRow("13 characters") << "ABCDEFGHIJKLM.FDB"
                                       << "ABCDEFGHIJKLM : It is more than 12 characters long";
    }
    void attachTakesOnlyANewDatabaseOfTheDataFolder() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        const QDir data(F->System().Folder());
        data.mkpath(QStringLiteral("sub"));
        QFile(data.filePath(file)).open(QIODevice::WriteOnly);
        TTestDialogs dialogs;
        dialogs->AnswerFile(data.filePath(file));
        TEnterprisesView* view = Open();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnAddExisting, Qt::LeftButton);
        QCOMPARE(view->StatusText(), message);
        QCOMPARE(Codes(view), (QStringList{"ENT_01", "ENT_02"}));
    }

    void attachRegistersANewDatabase() {
        const QDir data(F->System().Folder());
        QFile(data.filePath(QStringLiteral("ABCDEFGHIJKL.FDB"))).open(QIODevice::WriteOnly);
        TTestDialogs dialogs;
        dialogs->AnswerFile(data.filePath(QStringLiteral("ABCDEFGHIJKL.FDB")));
        TEnterprisesView* view = Open();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnAddExisting, Qt::LeftButton);
        QCOMPARE(Codes(view), (QStringList{"ABCDEFGHIJKL", "ENT_01", "ENT_02"}));
        QCOMPARE(F->System().Column(QStringLiteral("SELECT APPLICATION || BLOCKED FROM ENTERPRISES WHERE "
                                                   "CD_ENTERPRISE = 'ABCDEFGHIJKL'")),
                 QStringList{"INVOICINGB"});
    }

    void thePickerOffersUsersWithoutAProfileHereAndNoConfigurator() {
        TEnterprisesView* view = Open();
        view->ShowEditPage();
        view->TreeViewProfiles->setCurrentItem(nullptr);
        view->TreeViewProfiles->clearSelection();
        QTest::mouseClick(view->BtnExcludeProfile, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("You must select a profile"));

        QTest::mouseClick(view->BtnIncludeProfile, Qt::LeftButton);
        auto* picker = qobject_cast<TListUserProfilesController*>(Controller().Child());
        QVERIFY(picker);
        TListProfilesView* list = picker->ListView();
        QCOMPARE(list->objectName(), QStringLiteral("ListUserProfilesView"));
        QCOMPARE(list->BtnInclude->objectName(), QStringLiteral("BtnIncluir"));
        QCOMPARE(TreeRows(*list->TreeView), (QStringList{"USER/P1", "USER/P2"}));
        QTreeWidgetItem* first = list->TreeView->topLevelItem(0);
        QCOMPARE(first->text(0), QStringLiteral("ENT_01"));
        QCOMPARE(StyledRowText(TStyledRow::Of(*list->TreeView, first)),
                 QStringLiteral("ListUsersProfileStyle textCD_USER=USER|textCD_PROFILE=P1"));
        F->Setup().SetLanguage(TLanguageLocation::es_ES);
        F->Manager().BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(list->windowTitle(), QStringLiteral("Select an User with his Profile"));
        QCOMPARE(list->BtnInclude->text(), QStringLiteral("Incluir Perfil"));
        // The screen keeps the texts it was made with.
        QCOMPARE(view->windowTitle(), QStringLiteral("Enterprises"));
        QCOMPARE(view->BtnModify->text(), QStringLiteral("Modify"));
        QCOMPARE(view->LabelTitleList->text(), QStringLiteral("Users (with his profile) assigned"));

        list->TreeView->setCurrentItem(list->TreeView->topLevelItem(1));
        QTest::mouseClick(list->BtnInclude, Qt::LeftButton);
        QCOMPARE(F->Assignments(QStringLiteral("USER")), QStringList{"ENT_01/P2"});
        QCOMPARE(TreeRows(*view->TreeViewProfiles), (QStringList{"BEA/P1", "USER/P2"}));
        QCOMPARE(list->TreeView->topLevelItemCount(), 0);
        QVERIFY(!view->close());
        list->close();
        FlushDeletes();
        QVERIFY(view->Body()->isEnabled());
    }

    void theStubMenuOpensWithItsThreeEntries() {
        TEnterprisesView* view = Open();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnStub, Qt::LeftButton);
        QTRY_VERIFY(view->PopupMenuStub->isVisible());
        QCOMPARE(view->PopupMenuStub->actions().size(), 3);
        QCOMPARE(view->PopupMenuStub->actions()[0]->text(), QStringLiteral("Generar Datos Básicos"));
        view->PopupMenuStub->close();
    }

    void theWizardDisablesTheScreenUntilItClosesAnyWay() {
        TControllerClass::Register<TStubWizard>(TEnterprisesController::WizardClassName());
        TEnterprisesView* view = Open();
        view->ShowEditPage();
        QVERIFY(view->BtnWizardNew->isEnabled());
        QTest::keyClick(view, Qt::Key_F4);
        QCOMPARE(F->Manager().Count(), 2);
        QVERIFY(!view->Body()->isEnabled());
        QVERIFY(!view->close());
        F->System().Exec(
            QStringLiteral("INSERT INTO ENTERPRISES (CD_ENTERPRISE, APPLICATION, DS_ENTERPRISE, "
                           "CLOSED, BLOCKED) VALUES ('ENT_03', 'INVOICING', 'Third', 'N', 'N')"));
        F->Manager().Controllers(1).CloseView();
        FlushDeletes();
        QCOMPARE(F->Manager().Count(), 1);
        QVERIFY(view->Body()->isEnabled());
        QCOMPARE(Codes(view), (QStringList{"ENT_01", "ENT_02", "ENT_03"}));
    }

private:
    TEnterprisesController& Controller() const {
        return static_cast<TEnterprisesController&>(F->Manager().Controllers(0));
    }
    TEnterprisesView* Open() {
        return static_cast<TEnterprisesController&>(F->Open(QStringLiteral("TEnterprisesController")))
            .EnterprisesView();
    }
    static QStringList Codes(TEnterprisesView* AView) {
        QStringList values;
        const QAbstractItemModel* model = AView->GridMain->model();
        for (int row = 0; row < model->rowCount(); ++row)
            values << model->index(row, 0).data().toString();
        return values;
    }
    qint64 Count(const char* ASql) { return F->System().Count(QString::fromLatin1(ASql)); }
    // A real database file for the enterprise in the data folder.
    QString EnterpriseFile(const QString& ACode) {
        const QString file = QDir(F->System().Folder()).filePath(ACode + QStringLiteral(".FDB"));
        if (!QFile::exists(file)) QFile::copy(SystemTemplateFile(), file);
        return file;
    }

    std::unique_ptr<TAdminScreenFixture> F;
};

QTEST_MAIN(EnterprisesScreenTest)
#include "EnterprisesScreenTest.moc"
