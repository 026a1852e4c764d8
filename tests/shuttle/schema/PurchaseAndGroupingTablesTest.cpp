#include "Corvelan.Exceptions.h"
#include "DB_Invoicing_KeyGenerators.h"
#include "DB_Script.h"
#include "DB_TableEmitter.h"
#include "DocumentTableProbes.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// What the generators step of the enterprise build runs for these rows on Firebird.
void CreateKeyGenerators(TDBController& db) {
    for (const TGeneratorDef& def : UnnumberedKeyGenerators())
        for (const TGeneratorStatement& statement : GeneratorStatements(def, TDBType::dbtFirebird))
            for (const QString& sql :
                 statement.IsWhole() ? QStringList{statement.SQL} : SplitStatements(statement.SQL))
                db.ExecuteDirect(sql);
}

bool Accepted(TDBController& db, const QString& table, const QVariantMap& row) {
    try {
        Insert(db, table, row);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// Inserts the rows in order, each expected to be accepted or refused.
void ExpectAccepted(TDBController& db, const QList<std::tuple<QString, QVariantMap, bool>>& rows) {
    int row = 0;
    for (const auto& [table, values, accepted] : rows)
        EXPECT_EQ(Accepted(db, table, values), accepted) << table.toStdString() << " row " << ++row;
}

QString Text(int length, char fill) {
    return QString(length, QLatin1Char(fill));
}

// One enterprise database with the tables of these families and the generators
// that number their remaining keys.
class PurchaseAndGroupingTables : public TFamilyTablesSuite<&PurchaseAndGroupingFamilies> {
protected:
    static void SetUpTestSuite() {
        TFamilyTablesSuite::SetUpTestSuite();
        CreateKeyGenerators(DB());
    }
};

} // namespace

TEST_F(PurchaseAndGroupingTables, HaveTheirColumnCountsInBothDialects) {
    const QList<QPair<QString, int>> expected = {
        {"BUDGETS_PRS", 102},       {"BDG_PRS_STATES", 4}, {"LIN_BDG_PRS", 33},     {"FILES_BDG_PRS", 5},
        {"ORDERS_PRS", 103},        {"ORD_PRS_STATES", 4}, {"LIN_ORD_PRS", 35},     {"FILES_ORD_PRS", 5},
        {"DELIVERYN_PRS", 103},     {"DLN_PRS_STATES", 4}, {"LIN_DLN_PRS", 35},     {"FILES_DLN_PRS", 5},
        {"INVOICES_PRS", 105},      {"INV_PRS_STATES", 4}, {"LIN_INV_PRS", 37},     {"FILES_INV_PRS", 5},
        {"SETTLE_COMMISSIONS", 53}, {"STT_CMM_STATES", 4}, {"LIN_STT_CMM", 20},     {"FILES_STT_CMM", 5},
        {"REMITTANCES_SLS", 11},    {"REM_SLS_STATES", 4}, {"FILES_REM_SLS", 5},    {"BATCHES", 10},
        {"BATCHES_STATES", 4},      {"FILES_BATCH", 5},    {"LOAD_SHEETS", 9},      {"LOAD_SHEETS_STATES", 4},
        {"FILES_LOAD_SHEET", 5},    {"SHIPMENTS", 11},     {"SHIPMENTS_STATES", 4}, {"LIN_SHIPMENTS", 3},
        {"FILES_SHIPMENT", 5},
    };
    ExpectColumnCounts(DB(), expected);
}

// Positions and types the families state: the supplier in the customer's place, the
// origin columns, the settlement's agent copy, whole-number remittances.
TEST_F(PurchaseAndGroupingTables, StoreTheirColumnsWhereAndAsStated) {
    const QList<std::tuple<QString, int, QString>> expected = {
        {"BUDGETS_PRS", 9, "CD_SUPPLIER VARCHAR(15) NOT NULL"},
        {"BUDGETS_PRS", 11, "DS_SUPPLIER VARCHAR(80)"},
        {"BUDGETS_PRS", 13, "DS_CONTACT VARCHAR(80)"},
        {"BUDGETS_PRS", 31, "CD_SUPPLIER_TYPE VARCHAR(3)"},
        {"BUDGETS_PRS", 46, "DS_DISC_1 VARCHAR(50)"},
        {"BUDGETS_PRS", 101, "REMARK VARCHAR(100)"},
        {"BUDGETS_PRS", 102, "NOTES BLOB 0"},
        {"LIN_BDG_PRS", 4, "DESCRIPTION VARCHAR(100)"},
        {"LIN_BDG_PRS", 12, "PRI_POINTS NUMERIC(15,7)"},
        {"LIN_BDG_PRS", 26, "PRI_REAL_UNIT NUMERIC(15,3)"},
        {"BDG_PRS_STATES", 4, "CD_USER VARCHAR(12) NOT NULL"},
        {"FILES_BDG_PRS", 1, "ID_FILE_BDG_PRS INTEGER NOT NULL"},
        {"ORDERS_PRS", 6, "ID_BDG_PRS VARCHAR(32)"},
        {"ORDERS_PRS", 9, "DTE_ESTIMATED TIMESTAMP"},
        {"ORDERS_PRS", 49, "DS_DISC_3 VARCHAR(50)"},
        {"ORDERS_PRS", 102, "REMARK VARCHAR(200)"},
        {"LIN_ORD_PRS", 4, "LN_BDG_PRS INTEGER"},
        {"LIN_ORD_PRS", 5, "CD_ITEM VARCHAR(18)"},
        {"DELIVERYN_PRS", 6, "ID_ORD_PRS VARCHAR(32)"},
        {"DELIVERYN_PRS", 7, "ID_BDG_PRS VARCHAR(32)"},
        {"DELIVERYN_PRS", 10, "CD_SUPPLIER VARCHAR(15) NOT NULL"},
        {"LIN_DLN_PRS", 3, "ID_BDG_PRS VARCHAR(32)"},
        {"LIN_DLN_PRS", 6, "LN_ORD_PRS INTEGER"},
        {"LIN_DLN_PRS", 15, "PRI_UNIT NUMERIC(15,7)"},
        {"LIN_DLN_PRS", 16, "IMP_RAW NUMERIC(15,3)"},
        {"INVOICES_PRS", 6, "ID_DLN_PRS VARCHAR(32)"},
        {"INVOICES_PRS", 9, "ID_BOOK_ENTRY VARCHAR(32)"},
        {"INVOICES_PRS", 12, "CD_SUPPLIER VARCHAR(15) NOT NULL"},
        {"INVOICES_PRS", 105, "NOTES BLOB 0"},
        {"LIN_INV_PRS", 8, "LN_DLN_PRS INTEGER"},
        {"LIN_INV_PRS", 9, "CD_ITEM VARCHAR(18)"},
        {"LIN_INV_PRS", 37, "DS_TECHNICAL BLOB 0"},
        {"SETTLE_COMMISSIONS", 8, "CD_AGENT VARCHAR(10) NOT NULL"},
        {"SETTLE_COMMISSIONS", 10, "DS_AGENT VARCHAR(50)"},
        {"SETTLE_COMMISSIONS", 11, "DS_CONTACT VARCHAR(80)"},
        {"SETTLE_COMMISSIONS", 19, "COUNTRY VARCHAR(50)"},
        {"SETTLE_COMMISSIONS", 22, "EMAIL VARCHAR(150)"},
        {"SETTLE_COMMISSIONS", 23, "IS_GROUP VARCHAR(1) NOT NULL"},
        {"SETTLE_COMMISSIONS", 31, "CD_CURRENCY VARCHAR(3)"},
        {"SETTLE_COMMISSIONS", 37, "WITHHOLDING_PAYED VARCHAR(1) NOT NULL"},
        {"SETTLE_COMMISSIONS", 42, "CD_PAYMENT_FORM VARCHAR(3)"},
        {"SETTLE_COMMISSIONS", 53, "NOTES BLOB 0"},
        {"LIN_STT_CMM", 8, "ID_EVT_COL VARCHAR(32)"},
        {"LIN_STT_CMM", 10, "DS_CUSTOMER VARCHAR(100)"},
        {"LIN_STT_CMM", 12, "LN_GROUP VARCHAR(1) NOT NULL"},
        {"LIN_STT_CMM", 20, "FREE_FIELD_5 VARCHAR(50)"},
        {"REMITTANCES_SLS", 1, "ID_REM_SLS INTEGER NOT NULL"},
        {"REMITTANCES_SLS", 6, "IBAN VARCHAR(40)"},
        {"REMITTANCES_SLS", 11, "TABULATED VARCHAR(1) NOT NULL"},
        {"REM_SLS_STATES", 1, "ID_REM_SLS INTEGER NOT NULL"},
        {"FILES_REM_SLS", 2, "ID_REM_SLS INTEGER NOT NULL"},
        {"BATCHES", 5, "UID_BATCH VARCHAR(12) NOT NULL"},
        {"BATCHES", 10, "NOTES BLOB 0"},
        {"BATCHES_STATES", 1, "ID_BATCH VARCHAR(32) NOT NULL"},
        {"FILES_BATCH", 3, "DS_FILE_BATCH VARCHAR(100) NOT NULL"},
        {"LOAD_SHEETS", 6, "CD_DOC_STATE VARCHAR(15) NOT NULL"},
        {"LOAD_SHEETS", 7, "DTE_FINISHED TIMESTAMP"},
        {"LOAD_SHEETS_STATES", 1, "ID_LOAD_SHEET VARCHAR(32) NOT NULL"},
        {"FILES_LOAD_SHEET", 1, "ID_FILE_LOAD_SHEET INTEGER NOT NULL"},
        {"SHIPMENTS", 8, "DESTINY VARCHAR(30)"},
        {"SHIPMENTS", 10, "QTY_PACKAGES INTEGER"},
        {"SHIPMENTS", 11, "QTY_PIECES INTEGER"},
        {"LIN_SHIPMENTS", 2, "ID_ORD_MNF VARCHAR(32) NOT NULL"},
        {"FILES_SHIPMENT", 5, "BLOB_FILE BLOB 0"},
    };
    ExpectStoredTypes(DB(), expected);
}

TEST_F(PurchaseAndGroupingTables, AnnounceEveryTableInTheProgressAndTheLog) {
    const QStringList expected{"max 4",
                               "Creating Table BUDGETS_PRS",
                               "Creating Table BDG_PRS_STATES",
                               "Creating Table LIN_BDG_PRS",
                               "Creating Table FILES_BDG_PRS",
                               "max 4",
                               "Creating Table ORDERS_PRS",
                               "Creating Table ORD_PRS_STATES",
                               "Creating Table LIN_ORD_PRS",
                               "Creating Table FILES_ORD_PRS",
                               "max 4",
                               "Creating Table DELIVERYN_PRS",
                               "Creating Table DLN_PRS_STATES",
                               "Creating Table LIN_DLN_PRS",
                               "Creating Table FILES_DLN_PRS",
                               "max 4",
                               "Creating Table INVOICES_PRS",
                               "Creating Table INV_PRS_STATES",
                               "Creating Table LIN_INV_PRS",
                               "Creating Table FILES_INV_PRS",
                               "max 4",
                               "Creating Table SETTLE_COMMISSIONS",
                               "Creating Table STT_CMM_STATES",
                               "Creating Table LIN_STT_CMM",
                               "Creating Table FILES_STT_CMM",
                               "max 3",
                               "Creating Table REMITTANCES_SLS",
                               "Creating Table REM_SLS_STATES",
                               "Creating Table FILE_REM_SLS",
                               "max 3",
                               "Creating Table BATCHES",
                               "Creating Table BATCHES_STATES",
                               "Creating Table FILES_BATCHES",
                               "max 3",
                               "Creating Table LOAD SHEETS",
                               "Creating Table LOAD_SHEETS_STATES",
                               "Creating Table FILES_LOAD_SHEETS",
                               "max 4",
                               "Creating Table SHIPMENTS",
                               "Creating Table SHIPMENTS_STATES",
                               "Creating Table LIN_SHIPMENTS",
                               "Creating Table FILES_SHIPMENTS"};
    EXPECT_EQ(FProgress->Events, expected);
    EXPECT_EQ(*FLog, expected.filter(QStringLiteral("Creating")));
}

// Only the grouping headers and the shipment lines get keys with their tables;
// every other key comes later.
TEST_F(PurchaseAndGroupingTables, CreateTheInlineKeysOnly) {
    EXPECT_EQ(
        Column(DB(), "SELECT TRIM(RC.RDB$CONSTRAINT_NAME) || ' ' || TRIM(RC.RDB$RELATION_NAME) || ' ' || "
                     "TRIM(RC.RDB$CONSTRAINT_TYPE) || ' ' || TRIM(S.RDB$FIELD_NAME) "
                     "FROM RDB$RELATION_CONSTRAINTS RC "
                     "LEFT JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                     "WHERE RC.RDB$CONSTRAINT_TYPE <> 'NOT NULL' "
                     "AND RC.RDB$RELATION_NAME NOT STARTING WITH 'RDB$' "
                     "AND RC.RDB$RELATION_NAME NOT STARTING WITH 'MON$' "
                     "AND RC.RDB$RELATION_NAME NOT STARTING WITH 'SEC$' "
                     "ORDER BY RC.RDB$CONSTRAINT_NAME, S.RDB$FIELD_POSITION"),
        (QStringList{"PK_BATCHES BATCHES PRIMARY KEY ID_BATCH",
                     "PK_LIN_SHIPMENTS LIN_SHIPMENTS PRIMARY KEY ID_SHIPMENT",
                     "PK_LIN_SHIPMENTS LIN_SHIPMENTS PRIMARY KEY ID_ORD_MNF",
                     "PK_LOAD_SHEETS LOAD_SHEETS PRIMARY KEY ID_LOAD_SHEET",
                     "PK_SHIPMENTS SHIPMENTS PRIMARY KEY ID_SHIPMENT", "UK_NM_BATCH BATCHES UNIQUE NM_BATCH",
                     "UK_NM_LOAD_SHEET LOAD_SHEETS UNIQUE NM_LOAD_SHEET",
                     "UK_NM_SHIPMENT SHIPMENTS UNIQUE NM_SHIPMENT",
                     "UK_UID_BATCH BATCHES UNIQUE UID_BATCH"}));
}

// Each row is accepted or refused by the keys made with the tables.
TEST_F(PurchaseAndGroupingTables, RefuseRepeatedNumbersAndOrders) {
    const QList<std::tuple<QString, QVariantMap, bool>> rows = {
        {"BATCHES", {{"ID_BATCH", "B1"}, {"NM_BATCH", 1}, {"UID_BATCH", "24-01"}}, true},
        {"BATCHES", {{"ID_BATCH", "B2"}, {"NM_BATCH", 1}, {"UID_BATCH", "24-02"}}, false},
        {"BATCHES", {{"ID_BATCH", "B3"}, {"NM_BATCH", 3}, {"UID_BATCH", "24-01"}}, false},
        {"BATCHES", {{"ID_BATCH", "B1"}, {"NM_BATCH", 4}, {"UID_BATCH", "24-04"}}, false},
        {"BATCHES", {{"ID_BATCH", "B4"}, {"NM_BATCH", 4}, {"UID_BATCH", "24-04"}}, true},
        {"LOAD_SHEETS", {{"ID_LOAD_SHEET", "L1"}, {"NM_LOAD_SHEET", 1}}, true},
        {"LOAD_SHEETS", {{"ID_LOAD_SHEET", "L2"}, {"NM_LOAD_SHEET", 1}}, false},
        {"LOAD_SHEETS", {{"ID_LOAD_SHEET", "L2"}, {"NM_LOAD_SHEET", 2}}, true},
        {"SHIPMENTS", {{"ID_SHIPMENT", "S1"}, {"NM_SHIPMENT", 1}}, true},
        {"SHIPMENTS", {{"ID_SHIPMENT", "S2"}, {"NM_SHIPMENT", 1}}, false},
        {"SHIPMENTS", {{"ID_SHIPMENT", "S2"}, {"NM_SHIPMENT", 2}}, true},
        {"LIN_SHIPMENTS", {{"ID_SHIPMENT", "S1"}, {"ID_ORD_MNF", "M1"}}, true},
        {"LIN_SHIPMENTS", {{"ID_SHIPMENT", "S1"}, {"ID_ORD_MNF", "M1"}}, false},
        {"LIN_SHIPMENTS", {{"ID_SHIPMENT", "S2"}, {"ID_ORD_MNF", "M1"}}, true},
    };
    ExpectAccepted(DB(), rows);
}

// The widths and the nullable origins as the families state them; what the
// documents copy in fits.
TEST_F(PurchaseAndGroupingTables, HoldWhatTheirDocumentsStore) {
    const QVariant null;
    const QList<std::tuple<QString, QVariantMap, bool>> rows = {
        {"BUDGETS_PRS",
         {{"ID_BDG_PRS", "Q1"}, {"DS_DISC_1", Text(50, 'D')}, {"REMARK", Text(100, 'R')}},
         true},
        {"BUDGETS_PRS", {{"ID_BDG_PRS", "Q2"}, {"REMARK", Text(101, 'R')}}, false},
        {"LIN_BDG_PRS", {{"ID_BDG_PRS", "Q1"}, {"DESCRIPTION", Text(100, 'I')}}, true},
        {"ORDERS_PRS", {{"ID_ORD_PRS", "O1"}, {"ID_BDG_PRS", null}, {"REMARK", Text(200, 'R')}}, true},
        {"LIN_ORD_PRS", {{"ID_ORD_PRS", "O1"}, {"ID_BDG_PRS", null}, {"LN_BDG_PRS", null}}, true},
        {"DELIVERYN_PRS", {{"ID_DLN_PRS", "D1"}, {"ID_ORD_PRS", "O1"}, {"ID_BDG_PRS", null}}, true},
        {"INVOICES_PRS", {{"ID_INV_PRS", "I1"}, {"ID_DLN_PRS", null}, {"ID_ORD_PRS", "O1"}}, true},
        {"LIN_INV_PRS",
         {{"ID_INV_PRS", "I1"},
          {"ID_ORD_PRS", "O1"},
          {"LN_ORD_PRS", 1},
          {"ID_DLN_PRS", null},
          {"LN_DLN_PRS", null}},
         true},
        {"SETTLE_COMMISSIONS",
         {{"ID_STT_CMM", "C1"},
          {"DS_AGENT", Text(50, 'A')},
          {"DS_CONTACT", Text(80, 'C')},
          {"COUNTRY", Text(50, 'P')}},
         true},
        {"SETTLE_COMMISSIONS", {{"ID_STT_CMM", "C2"}, {"DS_AGENT", Text(51, 'A')}}, false},
        {"LIN_STT_CMM", {{"ID_STT_CMM", "C1"}, {"DS_CUSTOMER", Text(100, 'N')}, {"ID_INV_SLS", null}}, true},
        {"FILES_REM_SLS", {{"ID_REM_SLS", 7}, {"DS_FILE_REM_SLS", "bank.pdf"}}, true},
        {"FILES_REM_SLS", {{"ID_REM_SLS", 7}, {"DS_FILE_REM_SLS", "bank.pdf"}}, true},
    };
    ExpectAccepted(DB(), rows);
    EXPECT_EQ(
        Column(DB(), "SELECT COALESCE(ID_BOOK_ENTRY, 'none') FROM INVOICES_PRS WHERE ID_INV_PRS = 'I1'"),
        QStringList{"none"});
}

// The generators added for the keys the tables leave unnumbered: a row inserted
// without its number gets the next one, an explicit number stays.
TEST_F(PurchaseAndGroupingTables, NumberRemittancesAndGroupAttachments) {
    const QString remittance =
        "INSERT INTO REMITTANCES_SLS (%1CD_DOC_STATE, TABULATED) VALUES (%2'OPEN', 'N')";
    DB().ExecuteDirect(remittance.arg("", ""));
    DB().ExecuteDirect(remittance.arg("ID_REM_SLS, ", "500, "));
    DB().ExecuteDirect(remittance.arg("", ""));
    EXPECT_EQ(Column(DB(), "SELECT ID_REM_SLS FROM REMITTANCES_SLS ORDER BY 1"),
              (QStringList{"1", "2", "500"}));
    for (const QString code : {"BATCH", "LOAD_SHEET", "SHIPMENT"}) {
        for (int i = 0; i < 2; ++i)
            DB().ExecuteDirect(QStringLiteral("INSERT INTO FILES_%1 (ID_%1, DS_FILE_%1, DTE_INSERT) "
                                              "VALUES ('NUMBERED', 'plan.pdf', CURRENT_TIMESTAMP)")
                                   .arg(code));
        EXPECT_EQ(
            Column(DB(), QStringLiteral("SELECT ID_FILE_%1 FROM FILES_%1 WHERE ID_%1 = 'NUMBERED' ORDER BY 1")
                             .arg(code)),
            (QStringList{"1", "2"}))
            << code.toStdString();
    }
}

TEST(UnnumberedKeyGenerators, NameColumnsOfTheTablesAndNeedASequenceForRemittancesOnly) {
    for (const TGeneratorDef& def : UnnumberedKeyGenerators()) {
        QStringList columns;
        for (const TColumnDef& column : Definition(def.Table).Columns)
            columns << column.Name;
        EXPECT_TRUE(columns.contains(def.Column)) << def.Table.toStdString();
        EXPECT_EQ(def.Announce.size(), 31);
        const QList<TGeneratorStatement> mssql = GeneratorStatements(def, TDBType::dbtMSSQL);
        if (def.Table == QStringLiteral("REMITTANCES_SLS")) {
            ASSERT_EQ(mssql.size(), 1);
            EXPECT_TRUE(mssql[0].SQL.startsWith("CREATE SEQUENCE SQ_ID_REM_SLS\n"));
        } else {
            EXPECT_TRUE(mssql.isEmpty()) << def.Table.toStdString();
        }
    }
    EXPECT_TRUE(TableScript(Definition("REMITTANCES_SLS"), TDBType::dbtMSSQL, {})
                    .contains("ID_REM_SLS INTEGER DEFAULT (NEXT VALUE FOR SQ_ID_REM_SLS) NOT NULL"));
    EXPECT_TRUE(
        TableScript(Definition("FILES_SHIPMENT"), TDBType::dbtMSSQL, {})
            .contains("ID_FILE_SHIPMENT INTEGER DEFAULT (NEXT VALUE FOR SQ_ID_FILE_INV_SLS) NOT NULL"));
}

// Without a dialect every step still announces its tables, and nothing is created.
TEST(PurchaseAndGroupingTablesWithoutDialect, AnnounceTheirTablesAndCreateNone) {
    TestDatabase database;
    TRecordingProgress progress;
    QStringList log;
    EXPECT_NO_THROW(
        RunFamilySteps(PurchaseAndGroupingFamilies(), database.DB(), TDBType::dbtSQLITE, &progress, &log));
    EXPECT_EQ(progress.Events.size(), 42);
    EXPECT_EQ(log.size(), 33);
    EXPECT_EQ(log.last(), QStringLiteral("Creating Table FILES_SHIPMENTS"));
    EXPECT_EQ(UserTableCount(database.DB()), 0);
}

namespace {

// The remittance tables of an earlier schema, with their six foreign keys less the skipped ones.
void CreateOldRemittances(TDBController& db, const QStringList& skipped = {}) {
    for (const QString& sql : QStringList{
             "CREATE TABLE OLD_BANKS (CD INTEGER NOT NULL PRIMARY KEY)",
             "CREATE TABLE REMESAS_VTA (ID INTEGER NOT NULL PRIMARY KEY, B1 INTEGER, B2 INTEGER, B3 INTEGER)",
             "CREATE TABLE REMESA_VTA_STATES (ID INTEGER NOT NULL, B1 INTEGER, B2 INTEGER)",
             "CREATE TABLE FILES_REMESA_VTA (ID_FILE INTEGER, ID INTEGER)"})
        db.ExecuteDirect(sql);
    const QList<std::tuple<QString, QString, QString, QString>> keys = {
        {"REMESAS_VTA", "FK_REMESAS_VTA_01", "B1", "OLD_BANKS (CD)"},
        {"REMESAS_VTA", "FK_REMESAS_VTA_02", "B2", "OLD_BANKS (CD)"},
        {"REMESAS_VTA", "FK_REMESAS_VTA_03", "B3", "OLD_BANKS (CD)"},
        {"REMESA_VTA_STATES", "FK_REMESA_VTA_STATES_01", "ID", "REMESAS_VTA (ID)"},
        {"REMESA_VTA_STATES", "FK_REMESA_VTA_STATES_02", "B1", "OLD_BANKS (CD)"},
        {"REMESA_VTA_STATES", "FK_REMESA_VTA_STATES_03", "B2", "OLD_BANKS (CD)"},
    };
    for (const auto& [table, name, column, target] : keys)
        if (!skipped.contains(name))
            db.ExecuteDirect(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES %4")
                                 .arg(table, name, column, target));
}

QStringList UserTables(TDBController& db) {
    return Column(db, "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) "
                      "= 0 ORDER BY 1");
}

QStringList ForeignKeys(TDBController& db) {
    return Column(db, "SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
                      "WHERE RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' ORDER BY 1");
}

void RemoveOldRemittances(TDBController& db, TDBType type, TProgressMonitor* progress, QStringList* log) {
    TDB_Invoicing_Remitt step;
    step.FDBType = type;
    step.FDB = &db;
    step.FProgress = progress;
    step.FLog = log;
    step.RemoveOldRemittances();
}

} // namespace

TEST(OldRemittances, AreDroppedKeysFirstAndOnlyWithADialect) {
    TestDatabase database;
    CreateOldRemittances(database.DB());
    TRecordingProgress progress;
    RemoveOldRemittances(database.DB(), TDBType::dbtSQLITE, &progress, nullptr);
    EXPECT_EQ(UserTables(database.DB()).size(), 4);
    EXPECT_EQ(progress.Events, (QStringList{"max 2", "Remove Old Constraints", "Remove Old Tables"}));

    QStringList log;
    RemoveOldRemittances(database.DB(), TDBType::dbtFirebird, nullptr, &log);
    EXPECT_EQ(UserTables(database.DB()), QStringList{"OLD_BANKS"});
    EXPECT_EQ(log, (QStringList{"Remove Old Constraints", "Remove Old Tables"}));
}

// A missing key ends the step there: the keys before it are gone, the tables all stay.
TEST(OldRemittances, StopAtTheFirstMissingObject) {
    TestDatabase database;
    CreateOldRemittances(database.DB(), {"FK_REMESAS_VTA_02"});
    QStringList log;
    try {
        RemoveOldRemittances(database.DB(), TDBType::dbtFirebird, nullptr, &log);
        FAIL() << "FK_REMESAS_VTA_02 does not exist";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("Remove Old Constraints: ")) << e.what();
    }
    EXPECT_EQ(log, QStringList{"Remove Old Constraints"});
    EXPECT_EQ(ForeignKeys(database.DB()), QStringList{"FK_REMESAS_VTA_03"});
    EXPECT_EQ(UserTables(database.DB()).size(), 4);

    TestDatabase empty;
    EXPECT_THROW(RemoveOldRemittances(empty.DB(), TDBType::dbtFirebird, nullptr, nullptr), Exception);
    EXPECT_TRUE(UserTables(empty.DB()).isEmpty());
}
