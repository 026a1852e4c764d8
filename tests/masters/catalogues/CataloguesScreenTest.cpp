#include "CataloguesDatabase.h"
#include "ControllerCatalogue.h"
#include "ControllerReporting.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "DB_Corvelan.h"
#include "MastersControllers.h"
#include "TestDatabase.h"
#include "TestServices.h"

#include <QGraphicsEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(TCatalogue)
Q_DECLARE_METATYPE(TMode)

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Replaces the text of an editor as the user does: select all, type.
void Retype(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    QTest::keyClick(AEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(AEdit, AText);
}

} // namespace

class CataloguesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterMastersControllers();
        FSystem = std::make_unique<TestDatabase>(QStringLiteral("CORVELAN"));
        TDB_Corvelan tables;
        tables.FDBType = TDBType::dbtFirebird;
        tables.FDB = &FSystem->DB();
        tables.Execute();
        FSystem->DB().ExecuteDirect(QStringLiteral(
            "INSERT INTO USERS (CD_USER, THE_PASSWORD, ACCESS_COUNTER, RESET_PWD_NT, CONFIGURATOR) "
            "VALUES ('ADMIN', 'x', 0, 'N', 'N')"));
    }

    void init() {
        FDB = std::make_unique<CataloguesDatabase>();
        FDB->Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FSetup = std::make_unique<TSetup>();
        FSetup->SetMainDBController(FSystem->OpenController());
        FSetup->SetDBController(FDB->NewController());
        auto user = std::make_unique<TUserOrm>(TDisplayFormats());
        user->New();
        user->FCD_USER->SetAsString(QStringLiteral("ADMIN"));
        FSetup->SetUserLogged(std::move(user));
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void everyCatalogueIsUsableEndToEnd_data() {
        QTest::addColumn<TCatalogue>("id");
        for (const TCatalogueMember& member : CatalogueMembers())
            QTest::newRow(member.Name.toUtf8().constData()) << member.Id;
    }

    // Rows are dragged out as records of the catalogue's own class, with their code.
    void everyCatalogueDragsItsRowsAsItsRecords_data() {
        QTest::addColumn<TCatalogue>("id");
        QTest::addColumn<QString>("recordClass");
        const QStringList classes{"TCategoryOrm",     "TContractTypeOrm", "TActivityOrm",
                                  "TMeasureUnitOrm",  "TRouteOrm",        "TZoneOrm",
                                  "TCustomerTypeOrm", "TSupplierTypeOrm", "TAddressTypeOrm"};
        for (const TCatalogueMember& member : CatalogueMembers())
            QTest::newRow(member.Name.toUtf8().constData()) << member.Id << classes[int(member.Id)];
    }

    void everyCatalogueDragsItsRowsAsItsRecords() {
        QFETCH(TCatalogue, id);
        QFETCH(QString, recordClass);
        const TCatalogueMember& member = CatalogueMember(id);
        FDB->Add(member, QStringLiteral("A1"), QStringLiteral("FIRST"));
        FDB->Add(member, QStringLiteral("B2"), QStringLiteral("SECOND"));
        QAbstractItemModel* rows = Open(member).CatalogueView()->GridMain->model();
        QVERIFY(rows->flags(rows->index(1, 0)) & Qt::ItemIsDragEnabled);
        std::unique_ptr<QMimeData> dragged(rows->mimeData({rows->index(1, 0)}));
        QString className;
        QString key;
        QVERIFY(RecordMime::Read(dragged.get(), className, key));
        QCOMPARE(className, recordClass);
        QCOMPARE(key, QStringLiteral("B2"));
    }

    void everyCatalogueIsUsableEndToEnd() {
        QFETCH(TCatalogue, id);
        const TCatalogueMember& member = CatalogueMember(id);
        FDB->Add(member, QStringLiteral("A1"), QStringLiteral("FIRST"));
        FDB->Add(member, QStringLiteral("B2"), QStringLiteral("SECOND"));
        FDB->Refer(member, member.References.first(), QStringLiteral("B2"));
        const TCatalogueMember* opened = nullptr;
        TCatalogueController& screen = Open(member);
        opened = &screen.Member();
        QCOMPARE(opened, &member);
        TCatalogueView* view = screen.CatalogueView();
        QCOMPARE(view->windowTitle(), (TIntlCommon(TLanguageLocation::en_GB), *member.Caption));
        QCOMPARE(view->LabelCode->text(), QStringLiteral("Code"));
        QCOMPARE(view->LabelDescription->text(), QStringLiteral("Description"));
        QCOMPARE(view->EditCode->objectName(), QStringLiteral("Edit") + member.KeyField);
        QCOMPARE(view->EditCode->maxLength(), member.KeyWidth);
        QCOMPARE(view->EditDescription->maxLength(), member.DescriptionWidth);
        QCOMPARE(screen.ListCount(), 2);

        // New, typed, and accepted with F9 while the description has the focus.
        view->ShowEditPage();
        QTest::keyClick(view->EditDescription, Qt::Key_F4);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QTest::keyClicks(view->EditCode, QStringLiteral("N1"));
        view->EditDescription->setFocus();
        QTest::keyClicks(view->EditDescription, QStringLiteral("NEW ONE"));
        QTest::keyClick(view->EditDescription, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count(member, QStringLiteral("N1")), 1);
        QCOMPARE(screen.ListCount(), 3);
        QCOMPARE(screen.ShowItem()->Field(member.DescriptionField).AsString(), QStringLiteral("NEW ONE"));

        // Modify.
        QTest::keyClick(view->EditDescription, Qt::Key_F3);
        Retype(view->EditDescription, QStringLiteral("CHANGED"));
        QTest::keyClick(view->EditDescription, Qt::Key_F9);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'N1'")
                                 .arg(member.DescriptionField, member.Table, member.KeyField)),
                 QStringList{"CHANGED"});

        // A used code is not deleted; a free one is, after the confirmation.
        QVERIFY(screen.LocateCode(QStringLiteral("B2")));
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(), QStringLiteral("The code B2 exists in the table %1. Not deletable.")
                                         .arg(member.References.first()));
        QCOMPARE(FDB->Count(member, QStringLiteral("B2")), 1);
        QVERIFY(screen.LocateCode(QStringLiteral("N1")));
        const TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(FDB->Count(member, QStringLiteral("N1")), 0);
        QCOMPARE(screen.ListCount(), 2);

        // The list is printed.
        QTest::keyClick(view->BtnDelete, Qt::Key_F8);
        QVERIFY(screen.ReportList());
        screen.ReportList()->CloseViewList();
        FlushDeletes();
        view->close();
    }

    void pickerLocatesARouteOutsideTheSavedSearch() {
        const TCatalogueMember& routes = CatalogueMember(TCatalogue::Routes);
        FDB->Add(routes, QStringLiteral("R1"), QStringLiteral("NORTH"));
        FDB->Add(routes, QStringLiteral("S1"), QStringLiteral("SOUTH"));
        TCatalogueView* view = Open(routes).CatalogueView();
        view->EditSearch->setText(QStringLiteral("SOUTH"));
        view->close();
        FlushDeletes();

        auto caller = std::make_unique<QObject>();
        QList<QPair<bool, QString>> chosen;
        const TConfirmSearchEvent hook(caller.get(), [&chosen](TCustomController&, TCustomOrm* ARecord) {
            auto* route = dynamic_cast<TRouteOrm*>(ARecord);
            chosen.append({route != nullptr, route ? route->FCode->AsString() : QString()});
        });
        const int index = FManager->Instantiate(TControllerClass::Named(QStringLiteral("TRoutesController")),
                                                hook, QStringLiteral("CD_ROUTE"),
                                                QVariantList{QStringLiteral("R1")}, {}, *FSetup, false);
        auto& screen = dynamic_cast<TRoutesController&>(FManager->Controllers(index));
        view = screen.View();
        QCOMPARE(view->EditSearch->text(), QString());
        QCOMPARE(screen.ListCount(), 2);
        QCOMPARE(screen.ShowItem()->Field(QStringLiteral("CD_ROUTE")).AsString(), QStringLiteral("R1"));
        QVERIFY(!view->BtnConfirm->isHidden());
        QTest::keyClick(view->GridMain, Qt::Key_Return);
        QCOMPARE(chosen, (QList<QPair<bool, QString>>{{true, QStringLiteral("R1")}}));

        caller.reset();
        QTest::mouseClick(view->BtnConfirm, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("The linked window no longer exists."));
        QVERIFY(view->BtnConfirm->isHidden());
        QCOMPARE(chosen.size(), 1);
        view->close();
    }

    void modifyMayChangeTheCaseOfACode() {
        const TCatalogueMember& zones = CatalogueMember(TCatalogue::Zones);
        FDB->Add(zones, QStringLiteral("ab"), QStringLiteral("LOWER"));
        TCatalogueController& screen = Open(zones);
        TCatalogueView* view = screen.CatalogueView();
        view->ShowEditPage();
        QTest::keyClick(view->EditDescription, Qt::Key_F3);
        Retype(view->EditCode, QStringLiteral("AB"));
        QTest::keyClick(view->EditCode, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT CD_ZONE FROM ZONES")), QStringList{"AB"});
        view->close();
    }

    void languageChangeWhileEditingKeepsTheEdits() {
        const TCatalogueMember& customerTypes = CatalogueMember(TCatalogue::CustomerTypes);
        FDB->Add(customerTypes, QStringLiteral("C1"), QStringLiteral("SHOP"));
        FDB->Add(customerTypes, QStringLiteral("C2"), QStringLiteral("WHOLESALE"));
        TCatalogueController& screen = Open(customerTypes);
        TCatalogueView* view = screen.CatalogueView();
        view->ShowEditPage();
        QTest::keyClick(view->EditDescription, Qt::Key_F3);
        Retype(view->EditDescription, QStringLiteral("EDITED"));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        TIntlCommon common(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, 2);
        QCOMPARE(view->LabelCode->text(), QStringLiteral("Codigo"));
        QCOMPARE(view->LabelDescription->text(), QStringLiteral("Descripción"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Tipos de Cliente"));
        QCOMPARE(screen.ListCount(), 2);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->EditDescription->text(), QStringLiteral("EDITED"));
        QTest::keyClick(view->EditDescription, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->EditCode->text(), QStringLiteral("C1"));
        QCOMPARE(view->EditDescription->text(), QStringLiteral("SHOP"));
        view->close();
    }

    void aRefusedStoreMayBeCorrectedAndAcceptedAgain() {
        const TCatalogueMember& routes = CatalogueMember(TCatalogue::Routes);
        FDB->Add(routes, QStringLiteral("R1"), QStringLiteral("NORTH"));
        FDB->Refer(routes, QStringLiteral("INVOICES_SLS"), QStringLiteral("R1"));
        TCatalogueController& screen = Open(routes);
        TCatalogueView* view = screen.CatalogueView();
        view->ShowEditPage();
        QTest::keyClick(view->EditDescription, Qt::Key_F3);
        // The invoice header holds the code: the database refuses the new one, in words of its own.
        Retype(view->EditCode, QStringLiteral("R9"));
        QTest::keyClick(view->EditCode, Qt::Key_F9);
        QVERIFY2(view->StatusText().startsWith(QStringLiteral(
                     "Other data still refers to this record: nothing was deleted or changed.\n"
                     "(The database said: violation of FOREIGN KEY constraint")),
                 qPrintable(view->StatusText()));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        Retype(view->EditCode, QStringLiteral("R1"));
        Retype(view->EditDescription, QStringLiteral("NORTH WEST"));
        QTest::keyClick(view->EditDescription, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT DS_ROUTE FROM ROUTES WHERE CD_ROUTE = 'R1'")),
                 QStringList{"NORTH WEST"});

        // The header passes the reference check but the database keeps the row.
        const TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(), QStringLiteral("Has been impossible to perform the delete!"));
        QCOMPARE(FDB->Count(routes, QStringLiteral("R1")), 1);
        QCOMPARE(screen.ListCount(), 1);
        view->close();
    }

    void codesWithOtherCharactersAreRefusedOnTheScreen() {
        TCatalogueController& screen = Open(CatalogueMember(TCatalogue::Activities));
        TCatalogueView* view = screen.CatalogueView();
        view->ShowEditPage();
        QTest::keyClick(view->EditDescription, Qt::Key_F4);
        QTest::keyClicks(view->EditCode, QStringLiteral("#1"));
        QTest::keyClicks(view->EditDescription, QStringLiteral("SHARP"));
        QTest::keyClick(view->EditDescription, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Code contains invalid character: #"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM ACTIVITIES")), 0);
        view->close();
    }

    void activitiesTakeTheirEditButtonsFromTheProfile() {
        for (const TMode mode : {TMode::fmHidden, TMode::fmReadOnly}) {
            FManager->SetOptionStatus([mode](const QString& AOption, TMode ADefault) {
                return AOption == QLatin1String("New_Activities") ? mode : ADefault;
            });
            TCatalogueView* view = Open(CatalogueMember(TCatalogue::Activities)).CatalogueView();
            view->ShowEditPage();
            for (QWidget* control : std::initializer_list<QWidget*>{view->BtnNew, view->ImageClone}) {
                QCOMPARE(control->isHidden(), mode == TMode::fmHidden);
                QVERIFY(!control->isEnabled());
            }
            QVERIFY(view->BtnModify->isEnabled());
            QTest::keyClick(view->EditDescription, Qt::Key_F4);
            QCOMPARE(view->Mode(), TMode::fmView);
            view->close();
            FlushDeletes();
        }
        // The other catalogues do not ask the profile.
        TCatalogueView* view = Open(CatalogueMember(TCatalogue::Routes)).CatalogueView();
        view->ShowEditPage();
        QVERIFY(view->BtnNew->isEnabled());
        view->close();
    }

    void theDesignButtonFollowsTheProfileOption_data() {
        QTest::addColumn<TMode>("mode");
        QTest::newRow("granted") << TMode::fmView;
        QTest::newRow("shown, not granted") << TMode::fmReadOnly;
        QTest::newRow("not shown") << TMode::fmHidden;
    }

    void theDesignButtonFollowsTheProfileOption() {
        QFETCH(TMode, mode);
        FManager->SetOptionStatus([mode](const QString& AOption, TMode ADefault) {
            return AOption == QLatin1String("AllowReportDesign") ? mode : ADefault;
        });
        TCatalogueView* view = Open(CatalogueMember(TCatalogue::Zones)).CatalogueView();
        QCOMPARE(view->BtnDsgReports->isHidden(), mode == TMode::fmHidden);
        QCOMPARE(view->BtnDsgReports->isEnabled(), mode == TMode::fmView);
        view->close();
    }

    void contractTypesTakeTheDesignCommandWhileShown() {
        QVERIFY(!FSetup->OnInvReportDesign());
        TCatalogueController& screen = Open(CatalogueMember(TCatalogue::ContractTypes));
        QVERIFY(FSetup->OnInvReportDesign());
        FSetup->DoOnInvReportDesign();
        QVERIFY(screen.ReportDesign());
        screen.ReportDesign()->CloseView();
        FlushDeletes();
        screen.CatalogueView()->close();
        FlushDeletes();
        QVERIFY(!FSetup->OnInvReportDesign());
        // The other catalogues leave the command alone.
        Open(CatalogueMember(TCatalogue::Routes)).CatalogueView()->close();
        QVERIFY(!FSetup->OnInvReportDesign());
    }

    void f1OpensTheMembersHelpPage() {
        const TTestXPlatform desktop;
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        TCatalogueView* view = Open(CatalogueMember(TCatalogue::Routes)).CatalogueView();
        QTest::keyClick(view->GridMain, Qt::Key_F1);
        view->ShowEditPage();
        QTest::mouseClick(view->ImageHelpEdit, Qt::LeftButton);
        const QString page = (FSetup->GetRootHelpPath() + QStringLiteral("help_es/routes.html")).toLower();
        QCOMPARE(desktop->Opened, (QStringList{page, page}));
        view->close();
    }

    void theLayoutAndTheSearchTextAreKeptForTheNextOpening() {
        const TCatalogueMember& zones = CatalogueMember(TCatalogue::Zones);
        FDB->Add(zones, QStringLiteral("N1"), QStringLiteral("NORTH"));
        FDB->Add(zones, QStringLiteral("S1"), QStringLiteral("SOUTH"));
        TCatalogueView* view = Open(zones).CatalogueView();
        view->resize(view->size() + QSize(50, 40));
        const QSize size = view->size();
        view->EditSearch->setText(QStringLiteral("SOUTH"));
        view->close();
        FlushDeletes();
        TCatalogueController& screen = Open(zones);
        view = screen.CatalogueView();
        QCOMPARE(view->size(), size);
        QCOMPARE(view->EditSearch->text(), QStringLiteral("SOUTH"));
        QCOMPARE(screen.ListCount(), 1);
        view->close();
    }

    void typingIntoTheListSearchesAfterAPause() {
        const TCatalogueMember& zones = CatalogueMember(TCatalogue::Zones);
        FDB->Add(zones, QStringLiteral("N1"), QStringLiteral("NORTH"));
        FDB->Add(zones, QStringLiteral("S1"), QStringLiteral("SOUTH"));
        TCatalogueController& screen = Open(zones);
        TCatalogueView* view = screen.CatalogueView();
        QTest::keyClicks(view->GridMain, QStringLiteral("SOU"));
        QCOMPARE(view->EditSearch->text(), QStringLiteral("SOU"));
        QCOMPARE(screen.ListCount(), 2);
        QTRY_COMPARE(screen.ListCount(), 1);
        QTest::keyClick(view->GridMain, Qt::Key_Backspace);
        QCOMPARE(view->EditSearch->text(), QStringLiteral("SO"));
        view->close();
    }

    void aClickOnACaptionOrdersTheListAndMakesItGlow() {
        const TCatalogueMember& zones = CatalogueMember(TCatalogue::Zones);
        FDB->Add(zones, QStringLiteral("A1"), QStringLiteral("WEST"));
        FDB->Add(zones, QStringLiteral("B1"), QStringLiteral("EAST"));
        TCatalogueController& screen = Open(zones);
        TCatalogueView* view = screen.CatalogueView();
        view->show();
        const auto glowing = [&screen](const char* AEffect) {
            return screen.RowWidget(0).findChild<QGraphicsEffect*>(QLatin1String(AEffect))->isEnabled();
        };
        QVERIFY(glowing("EffectCodigo"));
        QVERIFY(!glowing("EffectDescripcion"));
        TMasterRowWidget& row = screen.RowWidget(0);
        const QWidget* caption = row.findChild<QWidget*>(QStringLiteral("BtnOrderByDescripcion"));
        const QRect cell = view->GridMain->visualRect(view->GridMain->model()->index(0, 0));
        const QPoint at = cell.topLeft() + caption->mapTo(&row, caption->rect().center());
        QTest::mouseClick(view->GridMain->viewport(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(view->StatusText(), QStringLiteral("Order by Description"));
        QCOMPARE(screen.ShowItem()->Field(QStringLiteral("CD_ZONE")).AsString(), QStringLiteral("B1"));
        QVERIFY(!glowing("EffectCodigo"));
        QVERIFY(glowing("EffectDescripcion"));
        view->close();
    }

private:
    TCatalogueController& Open(const TCatalogueMember& AMember) {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("T%1Controller").arg(AMember.Name)), *FSetup, true);
        return dynamic_cast<TCatalogueController&>(FManager->Controllers(index));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<CataloguesDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(CataloguesScreenTest)
#include "CataloguesScreenTest.moc"
