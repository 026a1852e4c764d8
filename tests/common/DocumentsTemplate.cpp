#include "DocumentsTemplate.h"

#include "TestDatabase.h"

#include "Corvelan.Exceptions.h"
#include "DB_DocumentSteps.h"
#include "DB_Invoicing_Create.h"
#include "TestDatabase.h"

namespace {

template <class TStep> void RunDocumentStep(TDBController& db) {
    TStep step;
    step.FDBType = TDBType::dbtFirebird;
    step.FDB = &db;
    step.Execute();
}

void CreateTables(TDBController& db) {
    TDB_Invoicing_Create builder;
    builder.FDBType = TDBType::dbtFirebird;
    builder.FDB = &db;
    for (const char* routine :
         {"CreateTable_CONTROL", "CreateTable_INTL_TABLES", "CreateTable_INTL_FIELDS", "CreateTable_USERS",
          "CreateTable_SERIES", "CreateTable_DOC_STATES", "CreateTable_DOC_TYPES", "CreateTable_WORKFLOWS",
          "CreateTable_WF_CONSTRAINTS", "CreateTable_WF_NEXT_STATES", "CreateTable_LAYOUTS",
          "CreateTable_CONFIG_USER"})
        builder.CreateTable(QLatin1String(routine));
    RunDocumentStep<TDB_Invoicing_BdgSls>(db);
    RunDocumentStep<TDB_Invoicing_OrdSls>(db);
    RunDocumentStep<TDB_Invoicing_DlnSls>(db);
    RunDocumentStep<TDB_Invoicing_InvSls>(db);
    RunDocumentStep<TDB_Invoicing_OrdMnf>(db);
    RunDocumentStep<TDB_Invoicing_BdgPrs>(db);
    RunDocumentStep<TDB_Invoicing_OrdPrs>(db);
    RunDocumentStep<TDB_Invoicing_DlnPrs>(db);
    RunDocumentStep<TDB_Invoicing_InvPrs>(db);
    RunDocumentStep<TDB_Invoicing_EvtCol>(db);
    RunDocumentStep<TDB_Invoicing_EvtPay>(db);
    RunDocumentStep<TDB_Invoicing_SttCmm>(db);
    RunDocumentStep<TDB_Invoicing_Batches>(db);
    RunDocumentStep<TDB_Invoicing_Load_Sheets>(db);
    RunDocumentStep<TDB_Invoicing_Shipments>(db);
    RunDocumentStep<TDB_Invoicing_Remitt>(db);
}

void AddWorkflowRows(TDBController& db) {
    for (const char* user : {"DEFAULT", "U1", "U2"})
        ExecOn(db, "INSERT INTO USERS (CD_USER) VALUES (:prmU)", {{"prmU", QLatin1String(user)}});
    const QList<QPair<const char*, const char*>> states{{"IN_COURSE", "In course"},
                                                        {"READY", "Ready"},
                                                        {"ACCEPTED", "Accepted"},
                                                        {"CONVERTED", "Converted"},
                                                        {"ANNULLED", "Annulled"}};
    for (const auto& [code, name] : states)
        ExecOn(db, "INSERT INTO DOC_STATES (CD_DOC_STATE, DS_DOC_STATE) VALUES (:prmC, :prmD)",
               {{"prmC", QLatin1String(code)}, {"prmD", QLatin1String(name)}});
    ExecOn(db,
           "INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, CD_STATE_READY_FOR_02, "
           "CD_STATE_CONVERTED_02, CD_STATE_READY_FOR_04) VALUES ('BDG_SLS', 'Sales quotes', 'IN_COURSE', "
           "'READY', 'CONVERTED', 'ACCEPTED')");
    ExecOn(db, "INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, CD_STATE_READY_FOR_01, "
               "CD_STATE_CONVERTED_02, CD_STATE_CONVERTED_05) VALUES ('ORD_MNF', 'Manufacturing orders', "
               "'IN_COURSE', 'READY', 'CONVERTED', 'ANNULLED')");
    ExecOn(db, "INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) "
               "VALUES ('STT_CMM', 'Settlements', 'IN_COURSE')");
    for (const auto& [state, step] :
         QList<QPair<const char*, int>>{{"IN_COURSE", 1}, {"READY", 2}, {"ACCEPTED", 3}})
        ExecOn(db,
               "INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES ('BDG_SLS', :prmS, :prmN)",
               {{"prmS", QLatin1String(state)}, {"prmN", step}});
    // Stored out of order: the lists follow NM_STATE.
    const QList<std::tuple<const char*, const char*, int>> next{{"READY", "ANNULLED", 3},
                                                                {"IN_COURSE", "READY", 1},
                                                                {"READY", "ACCEPTED", 1},
                                                                {"READY", "IN_COURSE", 2}};
    for (const auto& [state, nextState, position] : next)
        ExecOn(db,
               "INSERT INTO WF_NEXT_STATES (CD_DOC_TYPE, CD_DOC_STATE, NEXT_STATE, NM_STATE) "
               "VALUES ('BDG_SLS', :prmS, :prmX, :prmN)",
               {{"prmS", QLatin1String(state)}, {"prmX", QLatin1String(nextState)}, {"prmN", position}});
    const QList<std::tuple<const char*, const char*, const char*>> rights{
        {"DEFAULT", "READY", "YNN"}, {"U1", "READY", "NYY"}, {"U1", "ACCEPTED", "YYY"}};
    for (const auto& [user, state, flags] : rights)
        ExecOn(db,
               "INSERT INTO WF_CONSTRAINTS (CD_DOC_TYPE, CD_DOC_STATE, CD_USER, ALLOW_EDIT, ALLOW_CLONE, "
               "ALLOW_DELETE) VALUES ('BDG_SLS', :prmS, :prmU, :prmE, :prmC, :prmD)",
               {{"prmS", QLatin1String(state)},
                {"prmU", QLatin1String(user)},
                {"prmE", QString(QLatin1Char(flags[0]))},
                {"prmC", QString(QLatin1Char(flags[1]))},
                {"prmD", QString(QLatin1Char(flags[2]))}});
}

void AddSeries(TDBController& db, const QVariantMap& columns) {
    QVariantMap values{{"IS_MANUAL", "N"}, {"ACTIVE", "Y"}};
    values.insert(columns);
    values.insert("DS_SERIES", "Series " + values.value("CD_SERIES").toString());
    QStringList names;
    QVariantMap params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        names << it.key();
        params.insert("prm" + it.key(), it.value());
    }
    ExecOn(
        db,
        QStringLiteral("INSERT INTO SERIES (%1) VALUES (:prm%2)").arg(names.join(", "), names.join(", :prm")),
        params);
}

void AddSeriesRows(TDBController& db) {
    AddSeries(db, {{"CD_SERIES", "F1"}, {"DOCUMENT", "INV_SLS"}, {"PRIORITY", 2}});
    AddSeries(db, {{"CD_SERIES", "F2"}, {"DOCUMENT", "INV_SLS"}, {"PRIORITY", 1}, {"CD_REPORT", "R1"}});
    AddSeries(db, {{"CD_SERIES", "F3"}, {"DOCUMENT", "INV_SLS"}, {"PRIORITY", 0}, {"ACTIVE", "N"}});
    AddSeries(db, {{"CD_SERIES", "O1"}, {"DOCUMENT", "ORD_SLS"}});
    AddSeries(db, {{"CD_SERIES", "A"},
                   {"DOCUMENT", "BDG_SLS"},
                   {"COUNTER", 41},
                   {"VAT_REGIME", "N"},
                   {"JOURNAL_TYPE", "VT"},
                   {"CD_SERIES_INVOICES", "F1"},
                   {"CD_SERIES_ORDERS", "O1"}});
    AddSeries(db, {{"CD_SERIES", "B"}, {"DOCUMENT", "BDG_SLS"}, {"IS_MANUAL", "y"}});
    AddSeries(db, {{"CD_SERIES", "M"}, {"DOCUMENT", "BDG_SLS"}, {"IS_MANUAL", "Y"}, {"COUNTER", 50}});
    AddSeries(db, {{"CD_SERIES", "S1"}, {"DOCUMENT", "STT_CMM"}});
    AddSeries(db, {{"CD_SERIES", "G"}, {"DOCUMENT", "BATCHES"}});
}

} // namespace

void BuildDocumentsTemplate(TDBController& db) {
    CreateTables(db);
    AddWorkflowRows(db);
    AddSeriesRows(db);
    db.Disconnect();
    WriteAsynchronously(db.DatabasePath());
}
