// The users screen and its enterprise-profile picker on a copy of the system database.
#include "AdminScreenSupport.h"
#include "ControllerListProfiles.h"
#include "ControllerMngPassword.h"
#include "ControllerProfilesScreen.h"
#include "ControllerUsers.h"
#include "Corvelan.UserPassword.h"
#include "ModelUsers.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "ViewListProfiles.h"
#include "ViewMngPassword.h"
#include "ViewStyledRows.h"
#include "ViewUsers.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

void TypeInto(QLineEdit* AEdit, const QString& AText) {
    AEdit->clear();
    QTest::keyClicks(AEdit, AText);
}

void SelectTreeRow(QTreeWidget* ATree, int ARow) {
    ATree->setCurrentItem(ATree->topLevelItem(ARow));
}

} // namespace

class UsersScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterAdminControllers();
    }

    void init() { F = std::make_unique<TAdminScreenFixture>(); }
    void cleanup() { F.reset(); }

    void listsTheUsersAndShowsTheFirstWithItsAssignments() {
        F->Assign(QStringLiteral("BEA"), QStringLiteral("ENT_02"), QStringLiteral("P2"));
        TUsersView* view = Open();
        QCOMPARE(view->windowTitle(), QStringLiteral("Application Users"));
        QCOMPARE(Column(view, 0), (QStringList{"BEA", "MASTER", "USER"}));
        QCOMPARE(view->EditCD_USER->text(), QStringLiteral("BEA"));
        QCOMPARE(TreeRows(*view->TreeViewProfiles), QStringList{"ENT_02    (INVOICING)/P2"});
        const QAbstractItemModel* rows = view->GridMain->model();
        QCOMPARE(
            StyledRowText(TStyledRow::Of(*view->GridMain, rows->index(1, 0))),
            QStringLiteral("UserStyle textCD_USER=MASTER|textDS_USER=") +
                F->System().Column(QStringLiteral("SELECT DS_USER FROM USERS WHERE CD_USER = 'MASTER'"))[0]);
        QCOMPARE(view->GridMain->rowHeight(0), 42);
        QCOMPARE(
            StyledRowText(TStyledRow::Of(*view->TreeViewProfiles, view->TreeViewProfiles->topLevelItem(0))),
            QStringLiteral("DetailEnterpriseProfileStyle textCD_ENTERPRISE=ENT_02    (INVOICING)|"
                           "textCD_PROFILE=P2"));
        QVERIFY(!view->EditCD_USER->isEnabled());
        QVERIFY(view->TreeViewProfiles->isEnabled());
        QTest::mouseClick(view->BtnLast, Qt::LeftButton);
        QCOMPARE(view->EditCD_USER->text(), QStringLiteral("USER"));
        QVERIFY(view->TreeViewProfiles->topLevelItemCount() == 0);
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QCOMPARE(view->EditCD_USER->text(), QStringLiteral("USER"));
    }

    void aNewUserIsStoredOnceHisPasswordIsAccepted() {
        TUsersView* view = Open();
        StartNew(view, QStringLiteral("ANA"));
        QTest::keyClick(view, Qt::Key_F9);
        TMngPasswordController* dialog = PasswordDialog();
        QVERIFY(dialog);
        QVERIFY(!view->Body()->isEnabled());
        // The screen refuses, silently, to close while the dialog is open.
        QVERIFY(!view->close());
        QVERIFY(view->StatusText().isEmpty());

        TypePassword(dialog, QStringLiteral("secret"));
        QTest::mouseClick(dialog->PasswordView()->BtnAccept, Qt::LeftButton);
        FlushDeletes();
        QVERIFY(!PasswordDialog());
        QVERIFY(view->Body()->isEnabled());
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(F->System().Column(QStringLiteral("SELECT RESET_PWD_NT || CONFIGURATOR || "
                                                   "ACCESS_COUNTER FROM USERS WHERE CD_USER = 'ANA'")),
                 QStringList{QStringLiteral("YN0")});
        QVERIFY(UserPasswordMatches(
            QStringLiteral("secret"),
            F->System()
                .Column(QStringLiteral("SELECT THE_PASSWORD FROM USERS WHERE CD_USER = 'ANA'"))
                .value(0)));
        QCOMPARE(view->EditCD_USER->text(), QStringLiteral("ANA"));
    }

    void aCancelledPasswordStoresNothingAndAcceptAsksAgain() {
        TUsersView* view = Open();
        StartNew(view, QStringLiteral("ANA"));
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QTest::mouseClick(PasswordDialog()->PasswordView()->BtnCancel, Qt::LeftButton);
        FlushDeletes();
        QCOMPARE(view->StatusText(), QStringLiteral("Must assign a valid password"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(view->Body()->isEnabled());
        QCOMPARE(Users("ANA"), 0);
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QVERIFY(PasswordDialog());
    }

    void closingThePasswordDialogOtherwiseDoesNothing() {
        TUsersView* view = Open();
        StartNew(view, QStringLiteral("ANA"));
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        PasswordDialog()->PasswordView()->close();
        FlushDeletes();
        QVERIFY(!PasswordDialog());
        QVERIFY(view->StatusText().isEmpty());
        QVERIFY(view->Body()->isEnabled());
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(Users("ANA"), 0);

        // The same for a changed password: nothing is kept, nothing is said.
        QTest::keyClick(view, Qt::Key_Escape);
        QTest::keyClick(view, Qt::Key_F3);
        QTest::mouseClick(view->BtnChangePassword, Qt::LeftButton);
        PasswordDialog()->PasswordView()->close();
        FlushDeletes();
        QVERIFY(view->StatusText().isEmpty());
        QVERIFY(view->Body()->isEnabled());
        QCOMPARE(view->Mode(), TMode::fmEdit);
    }

    void acceptRefusesAnEmptyOrTakenCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Mandatory field.";
        QTest::newRow("taken") << "BEA"
                               << "The provided Code exists previously in the database.";
        QTest::newRow("taken but for letter case") << "bea"
                                                   << "The provided Code exists previously in the database.";
    }
    void acceptRefusesAnEmptyOrTakenCode() {
        QFETCH(QString, code);
        QFETCH(QString, message);
        TUsersView* view = Open();
        StartNew(view, code);
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(view->StatusText(), message);
        QVERIFY(!PasswordDialog());
        QCOMPARE(view->Mode(), TMode::fmEdit);
    }

    void modifyKeepsItsOwnCodeButNotAnothers() {
        TUsersView* view = Open();
        view->ShowEditPage();
        QTest::keyClick(view, Qt::Key_F3);
        TypeInto(view->EditCD_USER, QStringLiteral("Bea"));
        TypeInto(view->EditDS_USER, QStringLiteral("Bea Renamed"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(F->System().Column(
                     QStringLiteral("SELECT CD_USER || DS_USER FROM USERS WHERE UPPER(CD_USER) = 'BEA'")),
                 QStringList{"BeaBea Renamed"});
        QCOMPARE(view->EditCD_USER->text(), QStringLiteral("Bea"));

        QTest::keyClick(view, Qt::Key_F3);
        TypeInto(view->EditCD_USER, QStringLiteral("user"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
    }

    void makingAUserAConfiguratorDropsHisAssignmentsOnlyWhenAgreed() {
        TTestMessages messages;
        F->Assign(QStringLiteral("BEA"), QStringLiteral("ENT_01"), QStringLiteral("P1"));
        F->Assign(QStringLiteral("BEA"), QStringLiteral("ENT_02"), QStringLiteral("P2"));
        TUsersView* view = Open();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnModify, Qt::LeftButton);
        view->CheckBoxADMINISTRATOR->setChecked(true);
        messages->Answer(TModalResult::mrNo);
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("The assigned profiles/enterprises will be deleted. Continue?"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(F->Assignments(QStringLiteral("BEA")).size(), 2);
        QCOMPARE(Configurator("BEA"), QStringLiteral("N"));

        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(F->Assignments(QStringLiteral("BEA")).isEmpty());
        QCOMPARE(Configurator("BEA"), QStringLiteral("Y"));
        QCOMPARE(view->TreeViewProfiles->topLevelItemCount(), 0);
    }

    void aChangedPasswordWaitsForAccept() {
        TTestMessages messages;
        const QString before =
            F->System().Column(QStringLiteral("SELECT THE_PASSWORD FROM USERS WHERE CD_USER = 'BEA'"))[0];
        TUsersView* view = Open();
        for (const bool accept : {false, true}) {
            view->ShowEditPage();
            QTest::mouseClick(view->BtnModify, Qt::LeftButton);
            QTest::mouseClick(view->BtnChangePassword, Qt::LeftButton);
            TypePassword(PasswordDialog(), QStringLiteral("new one"));
            QTest::mouseClick(PasswordDialog()->PasswordView()->BtnAccept, Qt::LeftButton);
            FlushDeletes();
            QCOMPARE(view->StatusText(), QStringLiteral("The password was changed. You must confirm the "
                                                        "modification to this take effect"));
            QVERIFY(view->CheckBoxRESET_PWD_NT->isChecked());
            QTest::mouseClick(accept ? view->BtnAccept : view->BtnCancel, Qt::LeftButton);
        }
        QCOMPARE(F->System().Column(QStringLiteral("SELECT RESET_PWD_NT FROM USERS WHERE CD_USER = 'BEA'")),
                 QStringList{QStringLiteral("Y")});
        const QString stored =
            F->System()
                .Column(QStringLiteral("SELECT THE_PASSWORD FROM USERS WHERE CD_USER = 'BEA'"))
                .value(0);
        QVERIFY(UserPasswordMatches(QStringLiteral("new one"), stored));
        QVERIFY(before != stored);
    }

    void theCancelledChangeKeepsTheStoredDigest() {
        const QString before = F->System().Column(
            QStringLiteral("SELECT THE_PASSWORD || RESET_PWD_NT FROM USERS WHERE CD_USER = 'BEA'"))[0];
        TUsersView* view = Open();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnModify, Qt::LeftButton);
        QTest::mouseClick(view->BtnChangePassword, Qt::LeftButton);
        QTest::mouseClick(PasswordDialog()->PasswordView()->BtnCancel, Qt::LeftButton);
        FlushDeletes();
        QCOMPARE(view->StatusText(), QStringLiteral("Must assign a valid password"));
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(F->System().Column(QStringLiteral(
                     "SELECT THE_PASSWORD || RESET_PWD_NT FROM USERS WHERE CD_USER = 'BEA'"))[0],
                 before);
    }

    void includeIsRefusedForAConfiguratorAndExcludeNeedsASelection() {
        F->Assign(QStringLiteral("BEA"), QStringLiteral("ENT_01"), QStringLiteral("P1"));
        F->Assign(QStringLiteral("BEA"), QStringLiteral("ENT_02"), QStringLiteral("P2"));
        TUsersView* view = Open();
        view->ShowEditPage();
        view->TreeViewProfiles->clearSelection();
        view->TreeViewProfiles->setCurrentItem(nullptr);
        QTest::mouseClick(view->BtnExcludeProfile, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Select a profile"));
        SelectTreeRow(view->TreeViewProfiles, 0);
        QTest::mouseClick(view->BtnExcludeProfile, Qt::LeftButton);
        QCOMPARE(F->Assignments(QStringLiteral("BEA")), QStringList{"ENT_02/P2"});
        QCOMPARE(TreeRows(*view->TreeViewProfiles), QStringList{"ENT_02    (INVOICING)/P2"});

        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QCOMPARE(view->EditCD_USER->text(), QStringLiteral("MASTER"));
        QTest::mouseClick(view->BtnIncludeProfile, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Can't insert profile for an Administrator"));
        QVERIFY(!Controller().Child());
    }

    void thePickerOffersWhatTheUserLacksAndStaysOpen() {
        F->Assign(QStringLiteral("BEA"), QStringLiteral("ENT_02"), QStringLiteral("P2"));
        TUsersView* view = Open();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnIncludeProfile, Qt::LeftButton);
        auto* picker = qobject_cast<TListEnterpriseProfilesController*>(Controller().Child());
        QVERIFY(picker);
        TListProfilesView* list = picker->ListView();
        QCOMPARE(list->size(), QSize(422, 386));
        QVERIFY(list->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(list->windowTitle(), QStringLiteral("Select an Enterprise with his Profile"));
        QCOMPARE(TreeRows(*list->TreeView),
                 (QStringList{"ENT_01    (INVOICING)/P1", "ENT_01    (INVOICING)/P2"}));
        QTreeWidgetItem* first = list->TreeView->topLevelItem(0);
        QCOMPARE(first->text(0), QStringLiteral("ENT_01"));
        QCOMPARE(StyledRowText(TStyledRow::Of(*list->TreeView, first)),
                 QStringLiteral("ListEnterpriseProfileStyle textCD_ENTERPRISE=ENT_01    (INVOICING)|"
                                "textCD_PROFILE=P1"));
        F->System().Exec(
            QStringLiteral("INSERT INTO ENTERPRISES (CD_ENTERPRISE, APPLICATION, DS_ENTERPRISE, "
                           "CLOSED, BLOCKED) VALUES ('ENT_03', 'INVOICING', 'Third', 'N', 'N')"));
        // Nothing selected: Enter does nothing.
        QTest::keyClick(list->TreeView, Qt::Key_Return);
        QVERIFY(F->Assignments(QStringLiteral("BEA")).size() == 1);

        SelectTreeRow(list->TreeView, 0);
        QTest::keyClick(list->TreeView, Qt::Key_Return);
        QCOMPARE(F->Assignments(QStringLiteral("BEA")), (QStringList{"ENT_01/P1", "ENT_02/P2"}));
        QCOMPARE(TreeRows(*view->TreeViewProfiles),
                 (QStringList{"ENT_01    (INVOICING)/P1", "ENT_02    (INVOICING)/P2"}));
        // The offers are read again: ENT_01 is gone, the new enterprise has come.
        QCOMPARE(TreeRows(*list->TreeView),
                 (QStringList{"ENT_03    (INVOICING)/P1", "ENT_03    (INVOICING)/P2"}));
        QVERIFY(list->isVisible());

        QVERIFY(QTest::qWaitForWindowExposed(list));
        const QPoint second = list->TreeView->visualItemRect(list->TreeView->topLevelItem(1)).center();
        QTest::mouseClick(list->TreeView->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(list->TreeView->viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(F->Assignments(QStringLiteral("BEA")), (QStringList{"ENT_01/P1", "ENT_02/P2", "ENT_03/P2"}));
        QCOMPARE(list->TreeView->topLevelItemCount(), 0);

        list->close();
        FlushDeletes();
        QVERIFY(!Controller().Child());
        QVERIFY(view->Body()->isEnabled());
    }

    void aLanguageChangeReachesTheOpenPicker() {
        TUsersView* view = Open();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnIncludeProfile, Qt::LeftButton);
        auto* picker = qobject_cast<TListEnterpriseProfilesController*>(Controller().Child());
        QCOMPARE(picker->ListView()->windowTitle(), QStringLiteral("Select an Enterprise with his Profile"));
        F->Setup().SetLanguage(TLanguageLocation::es_ES);
        F->Manager().BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(picker->ListView()->windowTitle(), QStringLiteral("Seleccione una Empresa y su Perfil"));
        QCOMPARE(picker->ListView()->BtnInclude->text(), QStringLiteral("Incluye Perfil"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Usuarios de la Aplicación"));
        QCOMPARE(view->CheckBoxADMINISTRATOR->text(), QStringLiteral("Es Administrador"));
    }

    void thePickerOutlivesItsOpener() {
        TUsersView* view = Open();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnIncludeProfile, Qt::LeftButton);
        QPointer<TListProfilesController> picker(
            qobject_cast<TListProfilesController*>(Controller().Child()));
        F->Manager().FreeController(&Controller());
        FlushDeletes();
        QVERIFY(picker);
        SelectTreeRow(picker->ListView()->TreeView, 0);
        QTest::mouseClick(picker->ListView()->BtnInclude, Qt::LeftButton);
        QCOMPARE(picker->ListView()->StatusText(), QStringLiteral("The linked window no longer exists."));
        QVERIFY(F->Assignments(QStringLiteral("BEA")).isEmpty());
        // Later clicks do nothing; closing frees the picker.
        QTest::mouseClick(picker->ListView()->BtnInclude, Qt::LeftButton);
        picker->ListView()->close();
        FlushDeletes();
        QVERIFY(!picker);
    }

    void deleteAsksAndReportsARefusalInTheStatusLine() {
        TTestMessages messages;
        F->Assign(QStringLiteral("BEA"), QStringLiteral("ENT_01"), QStringLiteral("P1"));
        TUsersView* view = Open();
        view->ShowEditPage();
        messages->Answer(TModalResult::mrCancel);
        QTest::keyClick(view, Qt::Key_F2);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Really you want to delete the selected element?"));
        QCOMPARE(Users("BEA"), 1);

        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Delete Imposible!  There is a problem with this operation"));
        QCOMPARE(Users("BEA"), 1);

        // The last configurator stays, and says why.
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view, Qt::Key_F2);
        QVERIFY(view->StatusText().contains(QStringLiteral("last configurator")));
        QCOMPARE(Users("MASTER"), 1);

        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view, Qt::Key_F2);
        QCOMPARE(Users("USER"), 0);
        QCOMPARE(Column(view, 0), (QStringList{"BEA", "MASTER"}));
        QCOMPARE(view->EditCD_USER->text(), QStringLiteral("MASTER"));
    }

    void takingTheLastConfiguratorsRightKeepsEditing() {
        TUsersView* view = Open();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QTest::mouseClick(view->BtnModify, Qt::LeftButton);
        view->CheckBoxADMINISTRATOR->setChecked(false);
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QVERIFY(view->StatusText().contains(QStringLiteral("last configurator")));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(Configurator("MASTER"), QStringLiteral("Y"));
    }

    void theScreenKeysActOnlyOnTheEditPage() {
        TUsersView* view = Open();
        QVERIFY(view->IsSearchPageShown());
        QTest::keyClick(view->GridMain, Qt::Key_F4);
        QCOMPARE(view->Mode(), TMode::fmView);
        view->ShowEditPage();
        QTest::keyClick(view, Qt::Key_F4);
        QCOMPARE(Controller().State(), TUsersController::stAdding);
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(Controller().State(), TUsersController::stBrowsing);
        QCOMPARE(view->EditCD_USER->text(), QStringLiteral("BEA"));
    }

    void typingSearchesTheList() {
        TUsersView* view = Open();
        QTest::keyClicks(view->GridMain, QStringLiteral("mas"));
        QTRY_COMPARE(Column(view, 0), QStringList{"MASTER"});
        QCOMPARE(view->EditCD_USER->text(), QStringLiteral("MASTER"));
    }

    // However many rows the users list, the assignments and the picker hold, they cost
    // no widget of their own.
    void theListsMakeNoWidgetPerRow() {
        const auto shown = [this] {
            TUsersView* view = Open();
            view->ShowEditPage();
            QTest::mouseClick(view->BtnIncludeProfile, Qt::LeftButton);
            auto* picker = qobject_cast<TListEnterpriseProfilesController*>(Controller().Child());
            QCoreApplication::processEvents();
            const QList<int> counts{view->GridMain->model()->rowCount(),
                                    view->TreeViewProfiles->topLevelItemCount(),
                                    picker ? picker->ListView()->TreeView->topLevelItemCount() : -1,
                                    static_cast<int>(QApplication::allWidgets().size())};
            if (picker) picker->ListView()->close();
            view->close();
            FlushDeletes();
            return counts;
        };
        const QList<int> few = shown();
        for (int i = 0; i < 40; ++i)
            F->System().Exec(QStringLiteral("INSERT INTO USERS VALUES (:prmU, 'More', :prmP, 0, 'N', 'N')"),
                             {{QStringLiteral("prmU"), QStringLiteral("AU%1").arg(i)},
                              {QStringLiteral("prmP"), QString(40, u'A')}});
        for (int i = 0; i < 20; ++i) {
            const QString enterprise = QStringLiteral("ENT_X%1").arg(i);
            F->System().Exec(
                QStringLiteral("INSERT INTO ENTERPRISES (CD_ENTERPRISE, APPLICATION, DS_ENTERPRISE, "
                               "CLOSED, BLOCKED) VALUES (:prmE, 'INVOICING', 'More', 'N', 'N')"),
                {{QStringLiteral("prmE"), enterprise}});
            if (i < 10) F->Assign(QStringLiteral("AU0"), enterprise, QStringLiteral("P1"));
        }
        const QList<int> many = shown();
        QCOMPARE(few.mid(0, 3), (QList<int>{3, 0, 4}));
        QCOMPARE(many.mid(0, 3), (QList<int>{43, 10, 24}));
        QCOMPARE(many[3], few[3]);
    }

private:
    TUsersController& Controller() const {
        return static_cast<TUsersController&>(F->Manager().Controllers(0));
    }
    TUsersView* Open() {
        return static_cast<TUsersController&>(F->Open(QStringLiteral("TUsersController"))).UsersView();
    }
    TMngPasswordController* PasswordDialog() const {
        return F->Manager().Count() > 0 ? qobject_cast<TMngPasswordController*>(Controller().Child())
                                        : nullptr;
    }
    static void TypePassword(TMngPasswordController* ADialog, const QString& APassword) {
        QTest::keyClicks(ADialog->PasswordView()->EditPASSWORD_1, APassword);
        QTest::keyClicks(ADialog->PasswordView()->EditPASSWORD_2, APassword);
    }
    void StartNew(TUsersView* AView, const QString& ACode) {
        AView->ShowEditPage();
        QTest::mouseClick(AView->BtnNew, Qt::LeftButton);
        TypeInto(AView->EditCD_USER, ACode);
        TypeInto(AView->EditDS_USER, QStringLiteral("Somebody"));
    }
    static QStringList Column(TUsersView* AView, int AColumn) {
        QStringList values;
        const QAbstractItemModel* model = AView->GridMain->model();
        for (int row = 0; row < model->rowCount(); ++row)
            values << model->index(row, AColumn).data().toString();
        return values;
    }
    qint64 Users(const char* ACode) {
        return F->System().Count(QStringLiteral("SELECT COUNT(*) FROM USERS WHERE CD_USER = :prmU"),
                                 {{QStringLiteral("prmU"), QString::fromLatin1(ACode)}});
    }
    QString Configurator(const char* ACode) {
        return F->System()
            .Column(QStringLiteral("SELECT CONFIGURATOR FROM USERS WHERE CD_USER = :prmU"),
                    {{QStringLiteral("prmU"), QString::fromLatin1(ACode)}})
            .value(0);
    }

    std::unique_ptr<TAdminScreenFixture> F;
};

QTEST_MAIN(UsersScreenTest)
#include "UsersScreenTest.moc"
