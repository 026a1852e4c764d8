#include "BasicDataDatabase.h"

#include "DB_GeneratorDef.h"
#include "DB_Invoicing_Create.h"
#include "DB_Script.h"

namespace {

const QStringList Routines{
    "CreateTable_CONTROL",        "CreateTable_INTL_TABLES",    "CreateTable_INTL_FIELDS",
    "CreateTable_USERS",          "CreateTable_REPORT_GROUPS",  "CreateTable_LAYOUTS",
    "CreateTable_TAXES",          "CreateTable_MOVEMENT_TYPES", "CreateTable_SERIES",
    "CreateTable_DOC_STATES",     "CreateTable_DOC_TYPES",      "CreateTable_WORKFLOWS",
    "CreateTable_WF_CONSTRAINTS", "CreateTable_WF_NEXT_STATES", "CreateTable_PNTN",
    "CreateTable_PARAMETERS",     "CreateTable_FREE_FIELDS",    "CreateTable_CONFIG_USER",
    "CreateTable_COUNTERS",       "CreateTable_PARAMS_MNF",
};

// The numbered key columns of those tables.
const QList<QPair<QString, QString>> NumberedColumns{
    {"CONTROL", "CD_CONTROL"},         {"PARAMETERS", "CD_PARAMETERS"}, {"FREE_FIELDS", "CD_FREE_FIELDS"},
    {"CONFIG_USER", "CD_CONFIG_USER"}, {"PARAMS_MNF", "CD_PARAMS_MNF"}, {"COUNTERS", "CD_COUNTERS"},
};

void CreateGenerators(TDBController& db) {
    for (const auto& [table, column] : NumberedColumns) {
        const TGeneratorDef def{.Table = table,
                                .Column = column,
                                .Generator = "GN_" + table,
                                .Trigger = "TR_" + table,
                                .CommentLabel = table,
                                .FirebirdName = "GN_" + table};
        for (const TGeneratorStatement& statement : GeneratorStatements(def, TDBType::dbtFirebird))
            for (const QString& sql :
                 statement.IsWhole() ? QStringList{statement.SQL} : SplitStatements(statement.SQL))
                db.ExecuteDirect(sql);
    }
}

} // namespace

std::unique_ptr<TestDatabase> NewBasicDataDatabase() {
    auto database = std::make_unique<TestDatabase>();
    TDB_Invoicing_Create builder;
    builder.FDBType = TDBType::dbtFirebird;
    builder.FDB = &database->DB();
    for (const QString& routine : Routines)
        builder.CreateTable(routine);
    CreateGenerators(database->DB());
    return database;
}

void Prepare(TDB_CreationStep& step, TDBController& db, const QString& language, QStringList* log,
             TProgressMonitor* progress) {
    step.FLanguage = language;
    step.FDBType = TDBType::dbtFirebird;
    step.FDB = &db;
    step.FLog = log;
    step.FProgress = progress;
}
