#include "ControllerEventsCol.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.SettingsView.h"
#include "FinanceControllers.h"
#include "FinanceSearchTexts.h"
#include "MastersScreens.h"
#include "ModelCustomers.h"
#include "ModelToolsSearchs.h"
#include "PartyScreens.h"
#include "ReceivablesTestData.h"
#include "RecordDrops.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "TestTemplates.h"
#include "ViewEventsCol.h"
#include "ViewFilterDocsSls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

void Retype(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    QTest::keyClick(AEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(AEdit, AText);
}

} // namespace

// The receivables screen on a copy of an enterprise database, driven by keys and buttons.
class ReceivablesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterFinanceControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<EnterpriseCopy>();
        AddTestCustomer(*FDB, QStringLiteral("C1"), QStringLiteral("First customer"), QStringLiteral("NULL"),
                        QStringLiteral("NULL"));
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        UseDocumentFilter(*FSetup, QStringLiteral("PDF|*.pdf"));
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        TExceptionGuard::SetHandler({});
        FManager.reset();
        FlushDeletes();
        ForgetParameters();
        FSetup.reset();
        FDB.reset();
    }

    void newModifyCloneWithItsFilesAndDeleteAReceivable() {
        const TTestMessages messages;
        const TTestClock clock;
        QTemporaryDir folder;
        TEventsColController& screen = Open();
        TEventsColView* view = screen.EventsColView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->EditCD_SERIES->text(), QStringLiteral("ES1"));
        QVERIFY(!view->EditNM_EVT_COL->isEnabled());
        const QString first = view->EditNM_EVT_COL->text();
        screen.SetCustomer(*Customer("C1"));
        QCOMPARE(view->EditDS_CUSTOMER->text(), QStringLiteral("First customer"));
        Retype(view->EditIMP_EVENT, QStringLiteral("80.00"));
        Retype(view->EditDTE_DUE, view->EditDTE_EVT_COL->text());
        QTest::keyClick(view->EditIMP_EVENT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            Stored(
                "SELECT CD_SERIES || '|' || NM_EVT_COL || '|' || CD_CUSTOMER || '|' || IMP_EVENT || '|' || "
                "CD_DOC_STATE FROM EVENTS_COLLECTION"),
            QStringList{"ES1|" + first + "|C1|80.000|" + screen.Workflow().GetInitialState()});
        const QString id = screen.ShownId();
        // The list names the state as the other lists do.
        TDocumentListModel* list = screen.ListRows();
        int state = 0;
        while (state < list->columnCount() && list->headerData(state, Qt::Horizontal).toString() != "State")
            ++state;
        QCOMPARE(list->data(list->index(0, state)).toString(), QStringLiteral("EN CURSO"));

        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        Retype(view->EditIMP_EVENT, QStringLiteral("95.50"));
        QTest::keyClick(view->EditIMP_EVENT, Qt::Key_F9);
        QCOMPARE(Stored("SELECT IMP_EVENT FROM EVENTS_COLLECTION"), QStringList{"95.500"});

        DropFiles(view->ListBoxFILES->DropArea,
                  {WriteFile(folder.path(), QStringLiteral("letter.pdf"), "a")});
        QCOMPARE(view->ListBoxFILES->Count(), 1);

        messages->Answer(TModalResult::mrOk);
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QVERIFY(view->GroupBoxClone->isVisible());
        view->CheckBoxCloneDocuments->setChecked(true);
        QTest::keyClick(view->EditIMP_EVENT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        const QString clone = screen.ShownId();
        QVERIFY(clone != id);
        QCOMPARE(Stored("SELECT NM_EVT_COL FROM EVENTS_COLLECTION WHERE ID_EVT_COL = :prmId", clone),
                 QStringList{QString::number(first.toInt() + 1)});
        QCOMPARE(Stored("SELECT DS_FILE_EVT_COL || '|' || CAST(DTE_INSERT AS DATE) FROM FILES_EVT_COL "
                        "WHERE ID_EVT_COL = :prmId",
                        clone),
                 QStringList{"letter.pdf|" + QDate::currentDate().toString(Qt::ISODate)});

        // Locate empties a search that leaves the receivable out and shows it on the edit page.
        view->ShowSearchPage();
        // The search definitions and kept texts start-up makes.
        CheckSearchDefinitionsAtStartUp(FDB->DB(), FSetup->DisplayFormats());
        SynchronizeFinanceSearchTexts(FDB->DB());
        view->EditSearch->setText(QStringLiteral("nobody here"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(screen.ListRows()->rowCount(), 0);
        screen.Locate(QStringLiteral("ID_EVT_COL"), QVariantList{id}, {});
        QVERIFY(view->EditSearch->text().isEmpty());
        QCOMPARE(screen.ShownId(), id);
        QVERIFY(!view->IsSearchPageShown());

        // A receivable with a file is kept; once its file is gone it is deleted.
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Value with reference in the table FILES_EVT_COL. Can't be deleted"));
        FDB->Exec(QStringLiteral("DELETE FROM FILES_EVT_COL WHERE ID_EVT_COL = :prmId"), {{"prmId", id}});
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(Stored("SELECT ID_EVT_COL FROM EVENTS_COLLECTION"), QStringList{clone});
        view->close();
    }

    void aTypedNumberAlreadyTakenIsReplacedAndSaidSo() {
        const TTestMessages messages;
        FDB->Exec(QStringLiteral("UPDATE SERIES SET IS_MANUAL = 'Y', COUNTER = 120 WHERE CD_SERIES = 'ES1'"));
        FDB->Exec(QStringLiteral(
            "INSERT INTO EVENTS_COLLECTION (ID_EVT_COL, CD_SERIES, NM_EVT_COL, DTE_EVT_COL, "
            "DTE_DUE, CD_CUSTOMER, CD_DOC_STATE) SELECT FIRST 1 "
            "'00000000000000000000000000000001', 'ES1', 121, '2026-01-01', '2026-02-01', 'C1', "
            "CD_DOC_STATE FROM DOC_STATES"));
        TEventsColController& screen = Open();
        TEventsColView* view = screen.EventsColView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QVERIFY(view->EditNM_EVT_COL->isEnabled());
        screen.SetCustomer(*Customer("C1"));
        Retype(view->EditNM_EVT_COL, QStringLiteral("121"));
        Retype(view->EditDTE_DUE, view->EditDTE_EVT_COL->text());
        QTest::keyClick(view->EditIMP_EVENT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The number finally assigned differs from the assigned initally"));
        QCOMPARE(Stored("SELECT NM_EVT_COL FROM EVENTS_COLLECTION ORDER BY 1"), (QStringList{"121", "122"}));
        view->close();
    }

    void withoutAnySeriesNewSaysSoAndAcceptStoresNothing() {
        FDB->Exec(QStringLiteral("UPDATE SERIES SET CD_SERIES_EVENTS = NULL"));
        FDB->Exec(QStringLiteral("DELETE FROM SERIES WHERE DOCUMENT = 'EVT_COL'"));
        TEventsColController& screen = Open();
        TEventsColView* view = screen.EventsColView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Debe configurar convenientemente las series de documentos"));
        screen.SetCustomer(*Customer("C1"));
        Retype(view->EditDTE_DUE, view->EditDTE_EVT_COL->text());
        QTest::keyClick(view->EditIMP_EVENT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        const QStringList refusals{
            QStringLiteral("Mandatory field."),
            QStringLiteral("Debe configurar convenientemente las series de documentos")};
        QVERIFY2(refusals.contains(view->StatusText()), qPrintable(view->StatusText()));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM EVENTS_COLLECTION")), 0);
        QTest::keyClick(view->EditIMP_EVENT, Qt::Key_Escape);
        view->close();
    }

    void theScreenHasNoLinesAndTheHeaderTakesOurBank() {
        FDB->Exec(QStringLiteral("INSERT INTO BANKS_ENTERPRISE (CD_BANK, DS_BANK, SWIFT, IBAN) "
                                 "VALUES ('B1', 'Our bank', 'OURSWIFT', 'ES99OURS')"));
        TEventsColController& screen = Open();
        TEventsColView* view = screen.EventsColView();
        QCOMPARE(view->TabControlDetails->indexOf(view->TabLines), -1);
        view->ShowEditPage();
        QVERIFY(!view->TreeViewLines->isVisible());
        QVERIFY(!view->BtnNewLine->isVisible());
        QCOMPARE(view->windowTitle(), QStringLiteral("Events Collection"));

        // In view mode nothing is taken.
        QVERIFY(!DropRecord(view->EditEMP_IBAN, QStringLiteral("TBankEnterpriseOrm"), QStringLiteral("B1")));
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QVERIFY(!DropRecord(view->EditEMP_IBAN, QStringLiteral("TCustomerOrm"), QStringLiteral("C1")));
        QVERIFY(!DropRecord(screen.Lookups()->Find(QStringLiteral("Agent"))->Pair->Codes,
                            QStringLiteral("TCustomerOrm"), QStringLiteral("C1")));
        QVERIFY(DropRecord(view->EditEMP_IBAN, QStringLiteral("TBankEnterpriseOrm"), QStringLiteral("B1")));
        QCOMPARE(view->EditEMP_SWIFT->text(), QStringLiteral("OURSWIFT"));
        QCOMPARE(view->EditEMP_IBAN->text(), QStringLiteral("ES99OURS"));
        QVERIFY(DropRecord(view->PanelHeader, QStringLiteral("TCustomerOrm"), QStringLiteral("C1")));
        QCOMPARE(view->EditCD_CUSTOMER->text(), QStringLiteral("C1"));
        QCOMPARE(screen.EditDocument()->Field(QStringLiteral("DS_CUSTOMER")).AsString(),
                 QStringLiteral("First customer"));

        // Our bank chosen by its IBAN in the lookup takes its SWIFT too.
        TPartyLookups::TLookup* bank = screen.Lookups()->Find(QStringLiteral("BankEnterprise"));
        QVERIFY(bank);
        screen.Lookups()->Clear(*bank);
        QCOMPARE(view->EditEMP_IBAN->text(), QString());
        screen.Lookups()->Take(*bank, QStringLiteral("ES99OURS"), nullptr);
        QCOMPARE(screen.EditDocument()->Field(QStringLiteral("EMP_SWIFT")).AsString(),
                 QStringLiteral("OURSWIFT"));
        QTest::keyClick(view->EditIMP_EVENT, Qt::Key_Escape);
        view->close();
    }

    void theUsersRightsInTheStateGateModify() {
        FDB->Exec(
            QStringLiteral("INSERT INTO EVENTS_COLLECTION (ID_EVT_COL, CD_SERIES, NM_EVT_COL, DTE_EVT_COL, "
                           "DTE_DUE, CD_CUSTOMER, CD_DOC_STATE) SELECT FIRST 1 "
                           "'00000000000000000000000000000001', 'ES1', 1, '2026-01-01', '2026-02-01', 'C1', "
                           "CD_DOC_STATE FROM DOC_STATES"));
        const QString state =
            FDB->Column(QStringLiteral("SELECT CD_DOC_STATE FROM EVENTS_COLLECTION")).value(0);
        FDB->Exec(
            QStringLiteral("UPDATE OR INSERT INTO USERS (CD_USER) VALUES ('ADMIN') MATCHING (CD_USER)"));
        const auto forbid = [this, &state](const char* AUser) {
            FDB->Exec(
                QStringLiteral("UPDATE OR INSERT INTO WF_CONSTRAINTS (CD_DOC_TYPE, CD_DOC_STATE, CD_USER, "
                               "ALLOW_EDIT, ALLOW_CLONE, ALLOW_DELETE) VALUES ('EVT_COL', :prmS, :prmU, 'N', "
                               "'Y', 'Y') MATCHING (CD_DOC_TYPE, CD_DOC_STATE, CD_USER)"),
                {{QStringLiteral("prmS"), state}, {QStringLiteral("prmU"), QLatin1String(AUser)}});
        };
        // The user's own row, and without it the DEFAULT row.
        for (const char* user : {"ADMIN", "DEFAULT"}) {
            FDB->Exec(QStringLiteral("DELETE FROM WF_CONSTRAINTS WHERE CD_DOC_TYPE = 'EVT_COL'"));
            forbid(user);
            TEventsColController& screen = Open();
            TEventsColView* view = screen.EventsColView();
            view->ShowEditPage();
            QTest::keyClick(view->BtnModify, Qt::Key_F3);
            QVERIFY2(view->Mode() == TMode::fmView, user);
            QVERIFY2(!view->StatusText().isEmpty(), user);
            view->close();
            FManager = std::make_unique<TControllersManager>();
            FlushDeletes();
        }
    }

    void theListIsFilteredByRemittanceOrDueDateAndTheLayoutKeepsIt() {
        const TTestDialogs dialogs;
        // The layout is kept for the logged user.
        FDB->Exec(
            QStringLiteral("UPDATE OR INSERT INTO USERS (CD_USER) VALUES ('ADMIN') MATCHING (CD_USER)"));
        FDB->Exec(
            QStringLiteral("INSERT INTO BANKS_ENTERPRISE (CD_BANK, DS_BANK) VALUES ('B1', 'Our bank')"));
        FDB->Exec(QStringLiteral("INSERT INTO REMITTANCES_SLS (ID_REM_SLS, CD_BANK, CD_DOC_STATE, TABULATED) "
                                 "SELECT FIRST 1 7, 'B1', CD_DOC_STATE, 'N' FROM DOC_STATES"));
        for (int number = 1; number <= 3; ++number)
            FDB->Exec(QStringLiteral(
                          "INSERT INTO EVENTS_COLLECTION (ID_EVT_COL, CD_SERIES, NM_EVT_COL, DTE_EVT_COL, "
                          "DTE_DUE, CD_CUSTOMER, CD_DOC_STATE, ID_REM_SLS) SELECT FIRST 1 "
                          "LPAD('%1', 32, '0'), 'ES1', %1, '2026-01-01', DATEADD(%1 DAY TO DATE "
                          "'2026-02-01'), 'C1', CD_DOC_STATE, %2 FROM DOC_STATES")
                          .arg(number)
                          .arg(number == 2 ? QStringLiteral("NULL") : QStringLiteral("7")));
        {
            TEventsColController& screen = Open();
            TEventsColView* view = screen.EventsColView();
            TFilterDocsSlsPanel* panel = screen.FilterPanel();
            QVERIFY(panel);
            QCOMPARE(panel->findChildren<QToolButton*>(QRegularExpression(QStringLiteral("^BtnClearFilter")))
                         .size(),
                     12);
            QVERIFY(!panel->CodeCombo(QStringLiteral("ZONE")));
            QCOMPARE(screen.ListRows()->rowCount(), 3);

            QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
            dialogs->AnswerText(QStringLiteral("7"));
            QTest::mouseClick(panel->EditFilterID_REMITTANCE, Qt::LeftButton);
            QTest::mouseClick(panel->BtnRollupFilter, Qt::LeftButton);
            QCOMPARE(screen.ListRows()->rowCount(), 2);
            QCOMPARE(panel->TextFilter->text(), QStringLiteral(" | Remesa = 7 | "));

            QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
            QTest::mouseClick(panel->findChild<QToolButton*>(QStringLiteral("BtnClearFilterIdRemittance")),
                              Qt::LeftButton);
            dialogs->AnswerText(QStringLiteral("03/02/2026"));
            QTest::mouseClick(panel->EditFilterDTE_DUE_SINCE, Qt::LeftButton);
            QTest::mouseClick(panel->BtnRollupFilter, Qt::LeftButton);
            QCOMPARE(screen.ListRows()->rowCount(), 1);
            QCOMPARE(screen.ListRows()->IdAt(0), QStringLiteral("00000000000000000000000000000002"));
            view->close();
            FManager = std::make_unique<TControllersManager>();
            FlushDeletes();
        }
        // The layout brings the due date back, and no remittance.
        TEventsColController& screen = Open();
        QCOMPARE(screen.ListRows()->rowCount(), 1);
        QVERIFY(screen.FilterPanel()->Criteria().Field(QStringLiteral("ID_REMITTANCE")).IsNull());
        screen.OnClick_BtnClearFilter();
        QCOMPARE(screen.ListRows()->rowCount(), 3);
        screen.EventsColView()->close();
    }

    void theHeaderTakesEachRecordOnlyWhereItBelongs_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("overLookup");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<int>("drop");
        const auto row = [](const char* AName, const char* ATarget, const char* ARecord, bool AOver,
                            bool AEdit, TEvtColDrop ADrop) {
            QTest::newRow(AName) << QString::fromLatin1(ATarget) << QString::fromLatin1(ARecord) << AOver
                                 << AEdit << static_cast<int>(ADrop);
        };
        row("customer on the header", "PanelHeader", "TCustomerOrm", false, true, TEvtColDrop::Customer);
        row("customer on the details", "TabControlDetails", "TCustomerOrm", false, true,
            TEvtColDrop::Customer);
        row("customer over the agent lists", "TabControlDetails", "TCustomerOrm", true, true,
            TEvtColDrop::None);
        row("customer on our IBAN", "EditEMP_IBAN", "TCustomerOrm", false, true, TEvtColDrop::None);
        row("bank on our SWIFT", "EditEMP_SWIFT", "TBankEnterpriseOrm", false, true,
            TEvtColDrop::BankEnterprise);
        row("bank on the header", "PanelHeader", "TBankEnterpriseOrm", false, true, TEvtColDrop::None);
        row("customer while browsing", "PanelHeader", "TCustomerOrm", false, false, TEvtColDrop::None);
    }

    void theHeaderTakesEachRecordOnlyWhereItBelongs() {
        QFETCH(QString, target);
        QFETCH(QString, record);
        QFETCH(bool, overLookup);
        QFETCH(bool, editing);
        QFETCH(int, drop);
        QCOMPARE(static_cast<int>(EvtColDropOf(target, record, overLookup, editing)), drop);
    }

private:
    TEventsColController& Open() {
        return static_cast<TEventsColController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TEventsColController")));
    }

    std::unique_ptr<TCustomOrm> Customer(const char* ACode) {
        TCustomersModel customers(*FSetup->DBController(), FSetup->DisplayFormats(), FSetup->Language(),
                                  false);
        return customers.GetCurrent(QLatin1String(ACode));
    }

    QStringList Stored(const char* ASql, const QString& AId = {}) {
        return FDB->Column(QLatin1String(ASql),
                           AId.isEmpty() ? QVariantMap() : QVariantMap{{QStringLiteral("prmId"), AId}});
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<EnterpriseCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(ReceivablesScreenTest)
#include "ReceivablesScreenTest.moc"
