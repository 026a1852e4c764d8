// The invoice issuing tool's runs without a screen, on an embedded database: the
// receivables of the marked invoices with an outcome per invoice, a group the engine
// refuses to commit, the journal entries with the user's answer to an existing entry, and
// the tool's texts in both languages.
#include "IssuingInvSlsRuns.h"
#include "ControllerSeries.h"
#include "ControllerWorkflows.h"
#include "Corvelan.ProgressMonitor.h"
#include "Corvelan.Setup.h"
#include "IntlIssuingInvSls.h"
#include "InvoiceTestServices.h"
#include "IssuingInvSlsSelection.h"
#include "ModelInvoicesSls.h"
#include "ModelIssuingInvSls.h"
#include "NumbersByHand.h"
#include "QuotesDatabase.h"
#include "SalesDocumentTestData.h"

#include <gtest/gtest.h>

namespace {

const TDisplayFormats Formats;

class TSteps final : public TCancellableProgress {
public:
    void SetMax(int) override {}
    void StepUp(const QString&) override { ++Steps; }
    bool CancelRequested() const override { return false; }

    int Steps = 0;
};

// What a run reported, in the order it did.
struct TReported {
    QStringList Steps;
    QStringList Results;
    QStringList Messages;
    QList<int> Left;

    TIssuingInvSlsReport Report() {
        TIssuingInvSlsReport report;
        report.Step = [this](const QString& AText) { Steps << AText; };
        report.Result = [this](const QString& AText) { Results << AText; };
        report.Message = [this](const QString& AText) { Messages << AText; };
        report.Left = [this](int ARow) { Left << ARow; };
        return report;
    }
};

QStringList Ids(const TIssuingInvSlsSelection& ASelection) {
    QStringList ids;
    for (int row = 0; row < ASelection.Count(); ++row)
        ids << ASelection.Document(row).Id();
    return ids;
}

} // namespace

class IssuingInvSlsRunsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Db.Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, CD_STATE_READY_FOR_01, "
                "CD_STATE_CONVERTED_01, CD_STATE_READY_FOR_03, CD_STATE_CONVERTED_03) "
                "VALUES ('INV_SLS', 'Sales invoices', 'IN_COURSE', 'IN_COURSE', 'READY', 'IN_COURSE', "
                "'ACCEPTED')");
        PrepareInvoiceWorkflow(Db);
        OpenSetup();
    }

    void OpenSetup() {
        Workflow.reset();
        Setup = SetupOf(Db.NewController(), Db.NewController(), QStringLiteral("ADMIN"),
                        TLanguageLocation::es_ES);
        Workflow = std::make_unique<TWorkflowsController>(*Setup);
        Workflow->SetDocumentType(QStringLiteral("INV_SLS"));
    }

    void TearDown() override {
        SetSalesBookEntry({});
        SetInvoiceReceivables(nullptr);
    }

    // Stored invoices in course of customer C1 in series F1, one line each, numbered as
    // their identifiers say ("V-2" is number 2).
    void AddInvoices(const QStringList& AIds) {
        TInvSlsModel model(*Setup->DBController(), Formats, true);
        TSeriesController series(*Setup);
        for (const QString& id : AIds) {
            TInvoiceSlsOrm invoice(Formats);
            FillTestSalesHeader(invoice, InvSlsKind(), id, QStringLiteral("F1"));
            invoice.Edit();
            invoice.Field(QStringLiteral("NM_INV_SLS")).SetAsInteger(id.section(u'-', 1).toInt());
            invoice.Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QStringLiteral("C1"));
            invoice.Field(QStringLiteral("DS_CUSTOMER")).SetAsString(QStringLiteral("First customer"));
            invoice.Post();
            AddTestSalesLine(invoice, QStringLiteral("Table"), QStringLiteral("1"), QStringLiteral("10"));
            CalculateTestDocument(invoice, InvSlsKind());
            WithNumbersByHand(model.DBController(), QStringLiteral("F1"),
                              [&] { model.SaveDocument(series, invoice, TNumbering::nmKeep, true); });
        }
    }

    // The invoices in course as the tool's query lists them, the given rows marked.
    TIssuingInvSlsSelection Selected(const QList<int>& AMarked) {
        TIssuingInvSlsModel model(*Setup->DBController(), Formats, true);
        TFilterIssuingInvSlsOrm filter(Formats);
        filter.New();
        filter.Field(QStringLiteral("CD_DOC_STATE")).SetAsString(QStringLiteral("IN_COURSE"));
        filter.Post();
        TSteps progress;
        TIssuingInvSlsSelection selection;
        selection.Assign(model.GetDocuments(filter, *Setup, progress));
        for (int row : AMarked)
            selection.SetMarked(row, true);
        return selection;
    }

    QStringList States() {
        return Db.Column("SELECT ID_INV_SLS || ' ' || CD_DOC_STATE FROM INVOICES_SLS ORDER BY ID_INV_SLS");
    }

    QuotesDatabase Db;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TWorkflowsController> Workflow;
    const TIntlIssuingInvSls Texts{TLanguageLocation::es_ES};
};

// Four marked of five: one made with the converted state and its history row, one without
// a payment form, one whose receivables exist, one made; the unmarked one untouched. The
// made ones leave the selection, the last row first.
TEST_F(IssuingInvSlsRunsTest, TheReceivablesGiveAnOutcomePerMarkedInvoice) {
    AddInvoices({"V-1", "V-2", "V-3", "V-4", "V-5"});
    Db.Exec("UPDATE INVOICES_SLS SET CD_PAYMENT_FORM = 'P2'");
    Db.Exec("UPDATE INVOICES_SLS SET CD_PAYMENT_FORM = NULL WHERE ID_INV_SLS = 'V-2'");
    Db.Exec("INSERT INTO EVENTS_COLLECTION (ID_EVT_COL, ID_INV_SLS) VALUES ('OLD', 'V-3')");
    TTwoInstalments planner;
    TIssuingInvSlsSelection selection = Selected({0, 1, 2, 4});
    TReported reported;
    TIssuingInvSlsReceivables(*Setup, *Workflow, planner, Texts).Run(selection, reported.Report());

    EXPECT_EQ(States(),
              (QStringList{"V-1 READY", "V-2 IN_COURSE", "V-3 IN_COURSE", "V-4 IN_COURSE", "V-5 READY"}));
    EXPECT_EQ(Db.Column("SELECT ID_EVT_COL FROM EVENTS_COLLECTION ORDER BY ID_EVT_COL"),
              (QStringList{"OLD", "V-1-1", "V-1-2", "V-5-1", "V-5-2"}));
    EXPECT_EQ(Db.Column("SELECT ID_INV_SLS FROM INV_SLS_STATES ORDER BY ID_INV_SLS"),
              (QStringList{"V-1", "V-5"}));
    EXPECT_EQ(reported.Steps, (QStringList{"F1/0000001", "F1/0000002", "F1/0000003", "F1/0000005"}));
    EXPECT_EQ(reported.Results,
              (QStringList{"F1/0000002: No existe ninguna Forma de Pago asociada",
                           "F1/0000003: Ya están generados lo Eventos de Cobro para esta FACTURA",
                           "¡Fin de la Operación de Generación de Eventos de Cobro!"}));
    EXPECT_EQ(reported.Left, (QList<int>{4, 0}));
    EXPECT_EQ(Ids(selection), (QStringList{"V-2", "V-3", "V-4"}));
    EXPECT_EQ(selection.MarkedCount(), 2);
}

// The engine refuses the group's commit: no invoice of it got receivables or moved, each
// is named with the engine's words and stays in the selection, and the run ends there.
TEST_F(IssuingInvSlsRunsTest, AGroupTheEngineRefusesLeavesEveryInvoiceOfIt) {
    AddInvoices({"V-1", "V-2"});
    Db.Exec("UPDATE INVOICES_SLS SET CD_PAYMENT_FORM = 'P2'");
    Db.DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_TEST_COMMIT 'No receivables today'"));
    Db.DB().ExecuteDirect(
        QStringLiteral("CREATE TRIGGER TR_TEST_COMMIT ACTIVE ON TRANSACTION COMMIT AS BEGIN "
                       "IF (EXISTS (SELECT 1 FROM EVENTS_COLLECTION)) THEN EXCEPTION E_TEST_COMMIT; END"));
    // The engine reads a database's triggers when a connection attaches.
    OpenSetup();
    TTwoInstalments planner;
    TIssuingInvSlsSelection selection = Selected({0, 1});
    TReported reported;
    TIssuingInvSlsReceivables(*Setup, *Workflow, planner, Texts).Run(selection, reported.Report());

    EXPECT_EQ(States(), (QStringList{"V-1 IN_COURSE", "V-2 IN_COURSE"}));
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM EVENTS_COLLECTION"), 0);
    // One group, unless the machine is so slow that the first invoice filled a group alone.
    ASSERT_GE(reported.Results.size(), 2);
    for (int i = 0; i + 1 < reported.Results.size(); ++i) {
        EXPECT_TRUE(reported.Results.at(i).startsWith(QStringLiteral("F1/000000%1: ").arg(i + 1)))
            << reported.Results.at(i).toStdString();
        EXPECT_TRUE(reported.Results.at(i).contains(QStringLiteral("No receivables today")))
            << reported.Results.at(i).toStdString();
    }
    EXPECT_EQ(reported.Results.last(), Texts.TextEndOfEvents);
    EXPECT_TRUE(reported.Left.isEmpty());
    EXPECT_EQ(Ids(selection), (QStringList{"V-1", "V-2"}));
}

// Two marked, the second with an entry the accounting holds: the user is asked once, the
// group committed before; "No to all" keeps it, the first is written and moved.
TEST_F(IssuingInvSlsRunsTest, TheJournalAsksAboutAnExistingEntryOutsideTheGroup) {
    TTestAccounting accounting;
    AddInvoices({"V-1", "V-2"});
    accounting.Db.Exec(QStringLiteral("INSERT INTO DIARIO VALUES (7, 3, 'F1-2')"));
    Db.Exec("UPDATE INVOICES_SLS SET ID_BOOK_ENTRY = '7' WHERE ID_INV_SLS = 'V-2'");
    TIssuingInvSlsSelection selection = Selected({0, 1});
    TTestBookEntry link(accounting);
    ASSERT_TRUE(link.ConnectToAccounting());
    TReported reported;
    QStringList asked;
    QStringList journalWhenAsked;
    const auto ask = [&](const QString& AQuestion) {
        asked << AQuestion;
        journalWhenAsked = accounting.Rows();
        return TIssuingInvSlsJournal::TAnswer::NoToAll;
    };
    TSteps progress;
    TIssuingInvSlsJournal(*Setup, *Workflow, Texts).Run(selection, link, progress, ask, reported.Report());

    EXPECT_EQ(asked,
              QStringList{"Ya existe un asiento para la factura: F1-2\r¿Desea eliminar dicho asiento y "
                          "generarlo de nuevo?"});
    EXPECT_EQ(journalWhenAsked, (QStringList{"7 3 F1-2", "8 4 F1-1", "9 4 F1-1"}));
    EXPECT_EQ(accounting.Rows(), journalWhenAsked);
    EXPECT_EQ(States(), (QStringList{"V-1 ACCEPTED", "V-2 IN_COURSE"}));
    EXPECT_EQ(progress.Steps, 2);
    EXPECT_EQ(reported.Results, (QStringList{"F1-2: el asiento ya existe y se conserva.",
                                             "¡Fin de la Operación de Genereración de Apuntes Contables!"}));
    EXPECT_EQ(reported.Left, QList<int>{0});
    EXPECT_EQ(Ids(selection), QStringList{"V-2"});
}

// Every text of the tool and of its window exists in both languages, Spanish for every
// Spanish code.
TEST(IntlIssuingInvSlsTest, EveryTextInBothLanguages) {
    const struct {
        TLanguageLocation Language;
        const char* Caption;
        const char* EndOfEvents;
        const char* EventsButton;
    } cases[] = {
        {TLanguageLocation::es_ES, "Emisión de Facturas de Venta",
         "¡Fin de la Operación de Generación de Eventos de Cobro!", "Generar Eventos Cobro"},
        {TLanguageLocation::es_MX, "Emisión de Facturas de Venta",
         "¡Fin de la Operación de Generación de Eventos de Cobro!", "Generar Eventos Cobro"},
        {TLanguageLocation::en_GB, "Issuing Sales Invoices", "End of the Making of Receivables!",
         "Make Receivables"},
        {TLanguageLocation::de_DE, "Issuing Sales Invoices", "End of the Making of Receivables!",
         "Make Receivables"},
    };
    for (const auto& one : cases) {
        const TIntlIssuingInvSls texts(one.Language);
        EXPECT_EQ(texts.Caption, QString::fromUtf8(one.Caption));
        EXPECT_EQ(texts.TextEndOfEvents, QString::fromUtf8(one.EndOfEvents));
        EXPECT_EQ(texts.ViewText(QStringLiteral("BtnGenerateEvents")), QString::fromUtf8(one.EventsButton));
        const QStringList all{texts.TextNoState,
                              texts.TextEventsNeedState,
                              texts.TextBookEntriesNeedState,
                              texts.TextNoLines,
                              texts.TextNoneMarked,
                              texts.TextSeriesDesign,
                              texts.TextSeriesNotFound,
                              texts.ReportListTitle,
                              texts.TextEndOfStates,
                              texts.TextNoPlanner,
                              texts.TextEventsAlreadyMade,
                              texts.TextNoPaymentForm,
                              texts.BookEntryProgressTitle,
                              texts.TextNoAccounting,
                              texts.TextEndOfBookEntries,
                              texts.TextNoAccount,
                              texts.TextEntryNotANumber,
                              texts.TextEntryKept,
                              texts.TextReplaceEntry,
                              texts.TextCanceledByUser};
        for (const QString& text : all)
            EXPECT_FALSE(text.trimmed().isEmpty());
        EXPECT_EQ(texts.TextNoAccountingLines.size(), 3);
        // The window's controls and the list's mark and thirteen columns.
        for (const char* control : {"LabelHeading", "LabelState", "LabelPaymentForm", "BtnQuery",
                                    "BtnGenerateEvents", "TabResults", "LabelProgress", "BtnSwapSelection"})
            EXPECT_FALSE(texts.ViewText(QLatin1String(control)).isEmpty()) << control;
        EXPECT_TRUE(texts.ViewText(QStringLiteral("ListDocuments")).isEmpty());
        EXPECT_EQ(texts.Headings.size(), 14);
        EXPECT_EQ(texts.TextNoAccount.arg("C1", "Name").count(u'%'), 0);
        EXPECT_EQ(texts.TextEntryNotANumber.arg("F1", "2", "x").count(u'%'), 0);
        EXPECT_EQ(texts.TextReplaceEntry.arg("F1", "2").count(u'%'), 0);
    }
    // The screen is drawn in Spanish: the tool's texts go with it.
    EXPECT_TRUE(IsSpanishLanguage(TIntlIssuingInvSls::ScreenLanguage));
}
