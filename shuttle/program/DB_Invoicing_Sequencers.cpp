#include "DB_Invoicing_Sequencers.h"

#include "DB_Invoicing_KeyGenerators.h"

namespace {

// One numbered column: the name announced after "Creating ", table, key column, Firebird/InterBase
// generator and trigger, SQL Server sequence, the trigger's comment label, the three
// statement numbers and the names announced with the trigger's or sequence's number.
struct TNumberedKey {
    QString Announced, Table, Column, Generator, Trigger, Sequence, CommentLabel;
    std::array<int, 3> Numbers;
    QString FirebirdName, MSSQLName;
};

// The texts are those the log has always shown, odd ones included: the "BGD" of the
// first announcement, the comment label of FILES_AGENT, the sign behind
// SQ_ID_FILE_EVT_COL and the names without SQ_ announced on Firebird.
// clang-format off
const QList<TNumberedKey> NumberedKeys{
    {"SQ_ID_FILE_BGD_SLS", "FILES_BDG_SLS", "ID_FILE_BDG_SLS",
     "SQ_ID_FILE_BDG_SLS", "TR_SQ_FILE_BDG_SLS", "SQ_ID_FILE_BDG_SLS", "FILE_BDG_SLS",
     {1501, 1502, 1503}, "SQ_ID_FILE_BDG_SLS", "SQ_ID_FILE_BDG_SLS"},
    {"SQ_ID_FILE_BDG_PRS", "FILES_BDG_PRS", "ID_FILE_BDG_PRS",
     "SQ_ID_FILE_BDG_PRS", "TR_SQ_FILE_BDG_PRS", "SQ_ID_FILE_BDG_PRS", "FILE_BDG_PRS",
     {1601, 1602, 1603}, "SQ_ID_FILE_BDG_PRS", "SQ_ID_FILE_BDG_PRS"},
    {"SQ_ID_FILE_ORD_SLS", "FILES_ORD_SLS", "ID_FILE_ORD_SLS",
     "SQ_ID_FILE_ORD_SLS", "TR_SQ_FILE_ORD_SLS", "SQ_ID_FILE_ORD_SLS", "FILES_ORD_SLS",
     {1301, 1302, 1303}, "SQ_ID_FILE_ORD_SLS", "SQ_ID_FILE_ORD_SLS"},
    {"SQ_ID_FILE_ORD_MNF", "FILES_ORD_MNF", "ID_FILE_ORD_MNF",
     "SQ_ID_FILE_ORD_MNF", "TR_SQ_FILE_ORD_MNF", "SQ_ID_FILE_ORD_MNF", "FILES_ORD_MNF",
     {1301, 1302, 1303}, "SQ_ID_FILE_ORD_MNF", "SQ_ID_FILE_ORD_MNF"},
    {"SQ_ID_FILE_ORD_PRS", "FILES_ORD_PRS", "ID_FILE_ORD_PRS",
     "SQ_ID_FILE_ORD_PRS", "TR_SQ_FILE_ORD_PRS", "SQ_ID_FILE_ORD_PRS", "FILES_ORD_PRS",
     {1401, 1402, 1403}, "SQ_ID_FILE_ORD_PRS", "SQ_ID_FILE_ORD_PRS"},
    {"SQ_ID_FILE_DLN_SLS", "FILES_DLN_SLS", "ID_FILE_DLN_SLS",
     "SQ_ID_FILE_DLN_SLS", "TR_SQ_FILE_DLN_SLS", "SQ_ID_FILE_DLN_SLS", "FILES_DLN_SLS",
     {401, 402, 403}, "SQ_ID_FILE_DLN_SLS", "SQ_ID_FILE_DLN_SLS"},
    {"SQ_ID_FILE_DLN_PRS", "FILES_DLN_PRS", "ID_FILE_DLN_PRS",
     "SQ_ID_FILE_DLN_PRS", "TR_SQ_FILE_DLN_PRS", "SQ_ID_FILE_DLN_PRS", "FILE_DLN_PRS",
     {501, 502, 503}, "SQ_ID_FILE_DLN_PRS", "SQ_ID_FILE_DLN_PRS"},
    {"SQ_ID_FILE_INV_SLS", "FILES_INV_SLS", "ID_FILE_INV_SLS",
     "SQ_ID_FILE_INV_SLS", "TR_SQ_FILE_INV_SLS", "SQ_ID_FILE_INV_SLS", "FILE_INV_SLS",
     {1101, 1102, 1103}, "SQ_ID_FILE_INV_SLS", "SQ_ID_FILE_INV_SLS"},
    {"SQ_ID_FILE_INV_PRS", "FILES_INV_PRS", "ID_FILE_INV_PRS",
     "SQ_ID_FILE_INV_PRS", "TR_SQ_FILE_INV_PRS", "SQ_ID_FILE_INV_PRS", "FILE_INV_PRS",
     {1201, 1202, 1203}, "SQ_ID_FILE_INV_PRS", "SQ_ID_FILE_INV_PRS"},
    {"SQ_ID_FILE_STT_CMM", "FILES_STT_CMM", "ID_FILE_STT_CMM",
     "SQ_ID_FILE_STT_CMM", "TR_SQ_FILE_LIQ_COMMISS", "SQ_ID_FILE_STT_CMM", "FILE_STT_CMM",
     {1201, 1202, 12033}, "SQ_ID_FILE_STT_CMM", "SQ_ID_FILE_STT_CMM"},
    {"SQ_ID_FILE_REM_SLS", "FILES_REM_SLS", "ID_FILE_REM_SLS",
     "SQ_ID_FILE_REM_SLS", "TR_SQ_FILE_REM_SLS", "SQ_ID_FILE_REM_SLS", "FILE_REM_SLS",
     {1201, 1202, 12033}, "SQ_ID_FILE_REM_SLS", "SQ_ID_FILE_REM_SLS"},
    {"SQ_ID_FILE_EVT_COL", "FILES_EVT_COL", "ID_FILE_EVT_COL",
     "SQ_ID_FILE_EVT_COL", "TR_SQ_FILE_EVT_COL", "SQ_ID_FILE_EVT_COL", "FILE_EVT_COL",
     {1201, 1202, 12033}, "SQ_ID_FILE_EVT_COL", "SQ_ID_FILE_EVT_COLº"},
    {"SQ_ID_FILE_EVT_PAY", "FILES_EVT_PAY", "ID_FILE_EVT_PAY",
     "SQ_ID_FILE_EVT_PAY", "TR_SQ_FILE_EVT_PAY", "SQ_ID_FILE_EVT_PAY", "FILE_EVT_PAY",
     {1201, 1202, 12033}, "SQ_ID_FILE_EVT_PAY", "SQ_ID_FILE_EVT_PAY"},
    {"SQ_ID_FILE_WH_ENTRY", "FILES_WH_ENTRIES", "ID_FILE_ENTRY",
     "SQ_ID_FILE_ENTRY", "TR_SQ_FILE_ENTRY", "SQ_ID_FILE_WH_ENTRY", "FILE_WH_ENTRY",
     {1201, 1202, 1203}, "SQ_ID_FILE_WH_ENTRY", "SQ_ID_FILE_ENTRY"},
    {"SQ_ID_FILE_WH_OUTPUT", "FILES_WH_OUTPUTS", "ID_FILE_OUTPUT",
     "SQ_ID_FILE_OUTPUT", "TR_SQ_FILE_OUTPUT", "SQ_ID_FILE_WH_OUTPUT", "FILE_WH_OUTPUT",
     {1201, 1202, 1203}, "SQ_ID_FILE_OUTPUT", "SQ_ID_FILE_WH_OUTPUT"},
    {"SQ_ID_FILE_AGENT", "FILES_AGENT", "ID_FILE_AGENT",
     "GEN_ID_FILE_AGENT", "TR_SQ_FILE_AGENT", "SQ_ID_FILE_AGENT", "¡Felicidades!",
     {301, 302, 303}, "SQ_ID_FILE_AGENT", "SQ_ID_FILE_AGENT"},
    {"SQ_ID_FILE_WORKER", "FILES_WORKER", "ID_FILE_WORKER",
     "SQ_ID_FILE_WORKER", "TR_SQ_FILE_WORKER", "SQ_ID_FILE_WORKER", "FILE_WORKER",
     {301, 302, 303}, "SQ_ID_FILE_WORKER", "SQ_ID_FILE_WORKER"},
    {"SQ_ID_FILE_TRANSPORT", "FILES_TRANSPORT", "ID_FILE_TRANSPORT",
     "SQ_ID_FILE_TRANSPORT", "TR_SQ_FILE_TRANSPORT", "SQ_ID_FILE_TRANSPORT", "FILE_TRANSPORT",
     {301, 302, 303}, "ID_FILE_TRANSPORT", "SQ_ID_FILE_TRANSPORT"},
    {"SQ_ID_FILE_ENTERPRISE", "FILES_ENTERPRISE", "ID_FILE_ENTERPRISE",
     "SQ_ID_FILE_ENTERPRISE", "TR_SQ_FILE_ENTERPRISE", "SQ_ID_FILE_ENTERPRISE", "FILE_ENTERPRISE",
     {301, 302, 303}, "ID_FILE_ENTERPRISE", "SQ_ID_FILE_ENTERPRISE"},
    {"SQ_ID_IMAGE_ENTERPRISE", "IMAGES_ENTERPRISE", "ID_IMAGE_ENTERPRISE",
     "SQ_ID_IMAGE_ENTERPRISE", "TR_SQ_IMAGE_ENTERPRISE", "SQ_ID_IMAGE_ENTERPRISE", "IMG_ENTERPRISE",
     {301, 302, 303}, "ID_IMAGE_ENTERPRISE", "SQ_ID_IMAGE_ENTERPRISE"},
    {"SQ_ID_FILE_CUSTOMER", "FILES_CUSTOMER", "ID_FILE_CUSTOMER",
     "SQ_ID_FILE_CUSTOMER", "TR_SQ_ID_FILE_CUSTOMER", "SQ_ID_FILE_CUSTOMER", "ID_FILE_CUSTOMER",
     {1701, 1702, 1703}, "ID_FILE_CUSTOMER", "SQ_ID_FILE_CUSTOMER"},
    {"SQ_ID_FILE_SUPPLIER", "FILES_SUPPLIER", "ID_FILE_SUPPLIER",
     "SQ_ID_FILE_SUPPLIER", "TR_SQ_ID_FILE_SUPPLIER", "SQ_ID_FILE_SUPPLIER", "ID_FILE_SUPPLIER",
     {1701, 1702, 1703}, "ID_FILE_SUPPLIER", "SQ_ID_FILE_SUPPLIER"},
    {"SQ_ID_FILE_CATALOGUE", "FILES_CATALOGUE", "ID_FILE_CATALOGUE",
     "SQ_ID_FILE_CATALOGUE", "TR_SQ_ID_CATALOGUE_ITEM", "SQ_ID_FILE_CATALOGUE", "ID_FILE_CATALOGUE",
     {701, 702, 703}, "SQ_ID_FILE_CATALOGUE", "SQ_ID_FILE_CATALOGUE"},
    {"SQ_ID_FILE_ITEM", "FILES_ITEM", "ID_FILE_ITEM",
     "SQ_ID_FILE_ITEM", "TR_SQ_ID_FILE_ITEM", "SQ_ID_FILE_ITEM", "ID_FILE_ITEM",
     {701, 702, 703}, "SQ_ID_FILE_ITEM", "SQ_ID_FILE_ITEM"},
    {"SQ_ID_IMAGE_ITEM", "IMAGES_ITEM", "ID_IMAGE_ITEM",
     "SQ_ID_IMAGE_ITEM", "TR_SQ_ID_IMAGE_ITEM", "SQ_ID_IMAGE_ITEM", "ID_IMAGE_ITEM",
     {2301, 2302, 2303}, "SQ_ID_IMAGE_ITEM", "SQ_ID_IMAGE_ITEM"},
    {"SQ_ID_CUST_ADDRESSES", "CUST_ADDRESSES", "ID_CUSTADDRESS",
     "SQ_ID_CUSTADDRESS", "TR_SQ_ID_CUSTADDRESS", "SQ_ID_CUSTADDRESS", "SQ_ID_CUSTADDRESS",
     {18901, 18902, 18903}, "SQ_ID_CUSTADDRESS", "SQ_ID_CUSTADDRESS"},
    {"SQ_CONTROL", "CONTROL", "CD_CONTROL",
     "SQ_CONTROL", "TR_SQ_CONTROL", "SQ_CD_CONTROL", "CONTROL",
     {18901, 18902, 18903}, "SQ_CONTROL", "SQ_CD_CONTROL"},
    {"SQ_PARAMETERS", "PARAMETERS", "CD_PARAMETERS",
     "SQ_PARAMETERS", "TR_SQ_PARAMETERS", "SQ_CD_PARAMETERS", "PARAMETERS",
     {18901, 18902, 18903}, "SQ_PARAMETERS", "SQ_CD_PARAMETERS"},
    {"SQ_FREE_FIELDS", "FREE_FIELDS", "CD_FREE_FIELDS",
     "SQ_FREE_FIELDS", "TR_SQ_FREE_FIELDS", "SQ_CD_FREE_FIELDS", "FREE_FIELDS",
     {18901, 18902, 18903}, "SQ_FREE_FIELDS", "SQ_CD_FREE_FIELDS"},
    {"SQ_CONFIG_USER", "CONFIG_USER", "CD_CONFIG_USER",
     "SQ_CONFIG_USER", "TR_SQ_CONFIG_USER", "SQ_CD_CONFIG_USER", "USER CONFIGURATION",
     {18901, 18902, 18903}, "SQ_CONFIG_USER", "SQ_CD_CONFIG_USER"},
    {"SQ_PARAMS_MNF", "PARAMS_MNF", "CD_PARAMS_MNF",
     "SQ_PARAMS_MNF", "TR_SQ_PARAMS_MNF", "SQ_CD_PARAMS_MNF", "PARAMS_MNF",
     {18901, 18902, 18903}, "SQ_PARAMS_MNF", "SQ_CD_PARAMS_MNF"},
    {"SQ_ID_MOVEMENT", "WH_MOVEMENTS", "ID_MOVEMENT",
     "SQ_ID_MOVEMENT", "INS_WH_MOVEMENT", "SQ_ID_MOVEMENT", "INS_WH_MOVEMENT",
     {1201, 1202, 1203}, "SQ_ID_MOVEMENT", "SQ_ID_MOVEMENT"},
    {"SQ_CD_COUNTERS", "COUNTERS", "CD_COUNTERS",
     "SQ_CD_COUNTERS", "INS_CD_COUNTERS", "SQ_CD_COUNTERS", "INS_CD_COUNTERS",
     {1201, 1202, 1203}, "SQ_CD_COUNTERS", "SQ_CD_COUNTERS"},
};
// clang-format on

// Generators of this step keep ahead of keys an insert supplies, and are set with
// the statement text the step has always used.
TGeneratorDef InThisStep(TGeneratorDef def) {
    def.SetGenerator = QStringLiteral("SET    GENERATOR");
    def.KeepsAheadOfExplicitKeys = true;
    return def;
}

TGeneratorDef Definition(const TNumberedKey& key) {
    return {.Announce = (QStringLiteral("Creating ") + key.Announced).leftJustified(31),
            .Table = key.Table,
            .Column = key.Column,
            .Generator = key.Generator,
            .Trigger = key.Trigger,
            .Sequence = key.Sequence,
            .CommentLabel = key.CommentLabel,
            .Numbers = key.Numbers,
            .FirebirdName = key.FirebirdName,
            .MSSQLName = key.MSSQLName,
            .MSSQLNumber = 1503};
}

QList<TGeneratorDef> BuildGenerators() {
    QList<TGeneratorDef> generators;
    for (const TNumberedKey& key : NumberedKeys)
        generators << InThisStep(Definition(key));
    for (const TGeneratorDef& def : UnnumberedKeyGenerators())
        generators << InThisStep(def);
    return generators;
}

} // namespace

const QList<TGeneratorDef>& TDB_Invoicing_Sequencers::Generators() {
    static const QList<TGeneratorDef> generators = BuildGenerators();
    return generators;
}

QList<TPlannedStep> TDB_Invoicing_Sequencers::Plan(TDBType type) {
    QList<TPlannedStep> plan;
    for (const TGeneratorDef& def : Generators()) {
        const QList<TGeneratorStatement> statements = GeneratorStatements(def, type);
        // A column numbered another way in this dialect is not announced either.
        if (statements.isEmpty() && DialectOf(type) != TSqlDialect::None) continue;
        plan << TPlannedStep{def.Announce};
        for (const TGeneratorStatement& statement : statements)
            plan << TPlannedStep{
                statement.ProgressText(), {statement.SQL}, statement.IsWhole(), statement.Name};
    }
    return plan;
}

void TDB_Invoicing_Sequencers::Execute() {
    RunPlan(59, Plan(FDBType));
}
