#include "DB_Invoicing_InsertBasicData.h"

#include "DB_Invoicing_BasicRows.h"
#include "DB_Invoicing_InitialSeries.h"
#include "DB_Invoicing_Pantone.h"
#include "DB_Invoicing_WorkflowRows.h"
#include "DB_ShippedReports.h"
#include "ModelSeries.h"

using namespace InvoicingBasicRows;
using namespace InvoicingWorkflowRows;

namespace {

using TStep = TDB_Invoicing_InsertBasicData::TAnnouncedStep;
using TBasicData = TDB_Invoicing_InsertBasicData;

// The texts are the log lines as they have always been written.
const QList<TStep> AnnouncedSteps{
    {"Inserting Basic Data into CONTROL", &TBasicData::InsertData_CONTROL},
    {"Inserting Basic Data into USERS", &TBasicData::InsertData_USERS},
    {"Inserting Basic Data into REPORT_GROUPS", &TBasicData::InsertData_REPORT_GROUPS},
    {"Inserting Basic Data into REPORTS", &TBasicData::InsertData_REPORTS},
    {"Inserting Basic Data into FORMS", &TBasicData::InsertData_FORMS},
    {"Inserting Basic Data TAXES", &TBasicData::InsertData_TAXES},
    {"Inserting Basic Data DOC_STATES", &TBasicData::InsertData_DOC_STATES},
    {"Inserting Basic Data DOC_TYPES", &TBasicData::InsertData_DOC_TYPES},
    {"Altering Basic Data DOC_TYPES", &TBasicData::AlterData_DOC_TYPES},
    {"Inserting Basic Data WORKFLOWS", &TBasicData::InsertData_WORKFLOWS},
    {"Inserting Basic Data WF_CONSTRAINTS", &TBasicData::InsertData_WF_CONSTRAINTS},
    {"Inserting Basic Data WF_NEXT_STATES", &TBasicData::InsertData_WF_NEXT_STATES},
    {"Inserting Basic Data PARAMETERS", &TBasicData::InsertData_PARAMETERS},
    {"Inserting Basic Data FREE_FIELDS", &TBasicData::InsertData_FREE_FIELDS},
    {"Inserting Basic Data CONFIG_USER", &TBasicData::InsertData_CONFIG_USER},
    {"Inserting Basic Data PARAMS_MNF", &TBasicData::InsertData_PARAMS_MNF},
    {"Inserting Basic Data CONNECT_OLD_ACCOUNTING", &TBasicData::InsertData_CONNECT_OLD_ACCOUNTING},
    {"Inserting Basic Data MOVEMENT_TYPES", &TBasicData::InsertData_MOVEMENT_TYPES},
    {"Inserting Basic Data COUNTERS", &TBasicData::InsertData_COUNTERS},
    {"Inserting Basic Data PNTN", &TBasicData::InsertData_PNTN},
    {"Inserting Basic Data SERIES", &TBasicData::InsertData_SERIES},
};

const int WorkflowMax = 5;

// The referring tables go before the types; the states stay.
const QList<TStep> CleanupSteps{
    {"Delete Data From WF_NEXT_STATES", &TBasicData::DeleteDataFrom_WF_NEXT_STATES},
    {"Delete Data From WF_CONSTRAINTS", &TBasicData::DeleteDataFrom_WF_CONSTRAINTS},
    {"Delete Data From WORKFLOWS", &TBasicData::DeleteDataFrom_WORKFLOWS},
    {"Delete Data From DOC_TYPES", &TBasicData::DeleteDataFrom_DOC_TYPES},
};

// Not the manufacturing orders' further converted states.
const QList<TStep> WorkflowSteps{
    {"Inserting Basic Data DOC_TYPES", &TBasicData::InsertData_DOC_TYPES},
    {"Inserting Basic Data WORKFLOWS", &TBasicData::InsertData_WORKFLOWS},
    {"Inserting Basic Data WF_CONSTRAINTS", &TBasicData::InsertData_WF_CONSTRAINTS},
    {"Inserting Basic Data WF_NEXT_STATES", &TBasicData::InsertData_WF_NEXT_STATES},
};

const QStringList CountPantone{"SELECT COUNT(*) HOW_MANY FROM PNTN WHERE CODE = :prmCODE"};
const QStringList UpdatePantone{"UPDATE PNTN SET HEX_CODE = :prmHEX_CODE", "WHERE CODE = :prmCODE"};
const QStringList InsertPantone{"INSERT INTO PNTN (CODE, HEX_CODE)", "VALUES (:prmCODE, :prmHEX_CODE)"};
// Firebird's one statement for both (it updates every row of the code, or inserts one).
const QStringList UpsertPantone{"UPDATE OR INSERT INTO PNTN (CODE, HEX_CODE)",
                                "VALUES (:prmCODE, :prmHEX_CODE)", "MATCHING (CODE)"};

} // namespace

const QList<TStep>& TDB_Invoicing_InsertBasicData::Steps() {
    return AnnouncedSteps;
}

void TDB_Invoicing_InsertBasicData::Execute() {
    SetMax(ProgressMax);
    for (const TAnnouncedStep& step : Steps())
        RunAnnounced(QString::fromLatin1(step.Text), step.Operation);
}

void TDB_Invoicing_InsertBasicData::RunAnnounced(const QString& Text,
                                                 void (TDB_Invoicing_InsertBasicData::*Operation)()) {
    RunStep(Text, [&] { InOneTransaction([&] { (this->*Operation)(); }); });
}

void TDB_Invoicing_InsertBasicData::CleanupWorkflow() {
    RunWorkflowSteps(CleanupSteps);
}

void TDB_Invoicing_InsertBasicData::InsertWorkflowInformation() {
    RunWorkflowSteps(WorkflowSteps);
}

void TDB_Invoicing_InsertBasicData::RunWorkflowSteps(const QList<TAnnouncedStep>& Steps) {
    SetMax(WorkflowMax);
    InOneTransaction([&] {
        for (const TAnnouncedStep& step : Steps) {
            StepUp(QString::fromLatin1(step.Text));
            (this->*step.Operation)();
        }
    });
}

void TDB_Invoicing_InsertBasicData::InsertData_CONTROL() {
    RunStatements(Control(Language()));
}

void TDB_Invoicing_InsertBasicData::InsertData_USERS() {
    RunStatements(Users());
}

void TDB_Invoicing_InsertBasicData::InsertData_REPORT_GROUPS() {
    RunStatements(ReportGroups(IsSpanish()));
}

// Every report the program ships, in both languages, with its template, for DEFAULT: each
// user starts with them and prints with those of his language.
void TDB_Invoicing_InsertBasicData::InsertData_REPORTS() {
    RunStatements(ShippedReportRowsOfEveryLanguage(QString::fromLatin1(DefaultUser)));
}

void TDB_Invoicing_InsertBasicData::InsertData_FORMS() {
    RunStatements(Forms(IsSpanish()));
}

void TDB_Invoicing_InsertBasicData::InsertData_TAXES() {
    RunStatements(Taxes(IsSpanish()));
}

void TDB_Invoicing_InsertBasicData::InsertRows(const QString& Table, const QList<TBoundStatement>& Rows,
                                               std::optional<int> Number) {
    int row = 0;
    for (const TBoundStatement& statement : Rows)
        InsertRow(Number.value_or(++row), Table, statement);
}

void TDB_Invoicing_InsertBasicData::InsertData_DOC_STATES() {
    InsertRows(QStringLiteral("DOC_STATES"), DocStates(IsSpanish()), 0);
}

void TDB_Invoicing_InsertBasicData::InsertData_DOC_TYPES() {
    InsertRows(QStringLiteral("DOC_TYPES"), DocTypes(IsSpanish()));
}

void TDB_Invoicing_InsertBasicData::AlterData_DOC_TYPES() {
    const TBoundStatement update = AlterManufacturingType();
    UpdateRow(1, QStringLiteral("DOC_TYPES"), update.SQL, update.Values);
}

void TDB_Invoicing_InsertBasicData::InsertData_WORKFLOWS() {
    InsertRows(QStringLiteral("WORKFLOWS"), Workflows());
}

void TDB_Invoicing_InsertBasicData::InsertData_WF_CONSTRAINTS() {
    InsertRows(QStringLiteral("WF_CONSTRAINTS"), Constraints(), -1);
}

void TDB_Invoicing_InsertBasicData::InsertData_WF_NEXT_STATES() {
    InsertRows(QStringLiteral("WF_NEXT_STATES"), NextStates());
}

void TDB_Invoicing_InsertBasicData::InsertData_PARAMETERS() {
    RunStatements(Parameters(IsSpanish()));
}

void TDB_Invoicing_InsertBasicData::InsertData_FREE_FIELDS() {
    RunStatements(FreeFields());
}

void TDB_Invoicing_InsertBasicData::InsertData_CONFIG_USER() {
    RunStatements(ConfigUser());
}

void TDB_Invoicing_InsertBasicData::InsertData_PARAMS_MNF() {
    RunStatements(ParamsMnf());
}

void TDB_Invoicing_InsertBasicData::InsertData_CONNECT_OLD_ACCOUNTING() {
    RunStatements(ConnectOldAccounting());
}

void TDB_Invoicing_InsertBasicData::InsertData_MOVEMENT_TYPES() {
    RunStatements(MovementTypes(IsSpanish()));
}

void TDB_Invoicing_InsertBasicData::InsertData_COUNTERS() {
    RunStatements(Counters());
}

void TDB_Invoicing_InsertBasicData::InsertData_PNTN() {
    // Also run on its own to refresh the colours: one transaction either way.
    InOneTransaction([this] {
        const QString table = QStringLiteral("PNTN");
        int row = 0;
        for (const TPantoneEntry& entry : InvoicingPantone::Entries()) {
            const QString code = QString::fromLatin1(entry.Code).trimmed();
            const QVariantMap values{{"prmCODE", code}, {"prmHEX_CODE", QString::fromLatin1(entry.Hex)}};
            if (FDBType == TDBType::dbtFirebird)
                InsertRow(++row, table, UpsertPantone, values);
            else if (ExistsRow(CountPantone, {{"prmCODE", code}}))
                UpdateRow(++row, table, UpdatePantone, values);
            else
                InsertRow(++row, table, InsertPantone, values);
        }
    });
}

void TDB_Invoicing_InsertBasicData::InsertData_SERIES() {
    // Through the series model the desktop program numbers with, one model per series.
    const TDisplayFormats formats(QStringLiteral("default"));
    for (const TInitialSeries& series : InvoicingInitialSeries::Series()) {
        TSeriesModel model(Controller(), formats, true);
        TSeriesOrm record(formats);
        record.Edit();
        FillSeries(record, series);
        record.Post();
        model.Insert(record);
    }
}

void TDB_Invoicing_InsertBasicData::FillSeries(TSeriesOrm& Record, const TInitialSeries& Series) const {
    Record.FCD_SERIES->SetAsString(QString::fromLatin1(Series.Code));
    Record.FDOCUMENT->SetAsString(QString::fromLatin1(Series.Document));
    Record.FDS_SERIES->SetAsString(Series.Name.In(IsSpanish()));
    Record.FPRIORITY->SetAsInteger(Series.Priority);
    Record.FIS_MANUAL->SetAsString(QStringLiteral("N"));
    Record.FVAT_REGIME->SetAsString(QStringLiteral("N"));
    Record.FACTIVE->SetAsString(QStringLiteral("Y"));
    // A target not given stays null.
    const QList<QPair<TOrmField*, const char*>> targets{{Record.FCD_SERIES_ORDERS, Series.Orders},
                                                        {Record.FCD_SERIES_DELIVERYN, Series.DeliveryNotes},
                                                        {Record.FCD_SERIES_INVOICES, Series.Invoices},
                                                        {Record.FCD_SERIES_EVENTS, Series.Events}};
    for (const auto& [field, target] : targets)
        if (*target) field->SetAsString(QString::fromLatin1(target));
}

void TDB_Invoicing_InsertBasicData::DeleteDataFrom_WF_NEXT_STATES() {
    DeleteRows({"DELETE FROM WF_NEXT_STATES"});
}

void TDB_Invoicing_InsertBasicData::DeleteDataFrom_WF_CONSTRAINTS() {
    DeleteRows({"DELETE FROM WF_CONSTRAINTS"});
}

void TDB_Invoicing_InsertBasicData::DeleteDataFrom_WORKFLOWS() {
    DeleteRows({"DELETE FROM WORKFLOWS"});
}

void TDB_Invoicing_InsertBasicData::DeleteDataFrom_DOC_TYPES() {
    DeleteRows({"DELETE FROM DOC_TYPES"});
}
