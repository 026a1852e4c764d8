#include "Corvelan.Exceptions.h"
#include "DocumentFamilies.h"
#include "DocumentTableProbes.h"
#include "QtPrinters.h"
#include "RecordingProgress.h"

#include <gtest/gtest.h>

namespace {

// One enterprise database with every document table, built for the whole suite.
class DocumentTables : public TFamilyTablesSuite<&DocumentFamilies> {};

} // namespace

TEST_F(DocumentTables, HaveTheirColumnCountsInBothDialects) {
    const QList<QPair<QString, int>> expected = {
        {"BUDGETS_SLS", 103},     {"BDG_SLS_STATES", 4}, {"LIN_BDG_SLS", 33},    {"FILES_BDG_SLS", 5},
        {"ORDERS_SLS", 104},      {"ORD_SLS_STATES", 4}, {"LIN_ORD_SLS", 35},    {"FILES_ORD_SLS", 5},
        {"DELIVERYN_SLS", 105},   {"DLN_SLS_STATES", 4}, {"LIN_DLN_SLS", 38},    {"FILES_DLN_SLS", 5},
        {"INVOICES_SLS", 108},    {"INV_SLS_STATES", 4}, {"LIN_INV_SLS", 40},    {"FILES_INV_SLS", 5},
        {"ORDERS_MNF", 114},      {"ORD_MNF_COLORS", 3}, {"ORD_MNF_STATES", 4},  {"LIN_ORD_MNF", 48},
        {"LIN_ORD_MNF_PROPS", 5}, {"CMP_ORD_MNF", 46},   {"FILES_ORD_MNF", 5},   {"EVENTS_COLLECTION", 45},
        {"EVT_COL_STATES", 4},    {"FILES_EVT_COL", 5},  {"EVENTS_PAYMENT", 44}, {"EVT_PAY_STATES", 4},
        {"FILES_EVT_PAY", 5},
    };
    ExpectColumnCounts(DB(), expected);
}

// Positions and types the families state, the widened columns among them.
TEST_F(DocumentTables, StoreTheirColumnsWhereAndAsStated) {
    const QList<std::tuple<QString, int, QString>> expected = {
        {"BUDGETS_SLS", 47, "DS_DISC_1 VARCHAR(50)"},
        {"BUDGETS_SLS", 103, "NOTES BLOB 0"},
        {"LIN_BDG_SLS", 4, "DESCRIPTION VARCHAR(100)"},
        {"LIN_BDG_SLS", 11, "PRI_UNIT NUMERIC(15,7)"},
        {"LIN_BDG_SLS", 26, "PRI_REAL_UNIT NUMERIC(15,3)"},
        {"LIN_BDG_SLS", 33, "DS_TECHNICAL BLOB 0"},
        {"BDG_SLS_STATES", 4, "CD_USER VARCHAR(12) NOT NULL"},
        {"FILES_BDG_SLS", 1, "ID_FILE_BDG_SLS INTEGER NOT NULL"},
        {"FILES_BDG_SLS", 5, "BLOB_FILE BLOB 0"},
        {"ORDERS_SLS", 6, "ID_BDG_SLS VARCHAR(32)"},
        {"ORDERS_SLS", 9, "DTE_ESTIMATED TIMESTAMP"},
        {"ORDERS_SLS", 50, "DS_DISC_3 VARCHAR(50)"},
        {"LIN_ORD_SLS", 4, "LN_BDG_SLS INTEGER"},
        {"LIN_ORD_SLS", 11, "LAYOUT VARCHAR(1)"},
        {"DELIVERYN_SLS", 8, "ID_BDG_SLS VARCHAR(32)"},
        {"DELIVERYN_SLS", 11, "CD_CUSTOMER VARCHAR(15) NOT NULL"},
        {"LIN_DLN_SLS", 12, "SERIAL_NUMBER VARCHAR(50)"},
        {"LIN_DLN_SLS", 19, "IMP_RAW NUMERIC(15,3)"},
        {"INVOICES_SLS", 10, "ID_BOOK_ENTRY VARCHAR(32)"},
        {"INVOICES_SLS", 96, "DS_DUE_DATES VARCHAR(120)"},
        {"LIN_INV_SLS", 12, "DESCRIPTION BLOB 1"},
        {"LIN_INV_SLS", 21, "IMP_RAW NUMERIC(15,3)"},
        {"ORDERS_MNF", 17, "IS_CLAIM VARCHAR(1) NOT NULL"},
        {"ORDERS_MNF", 20, "CD_CUSTOMER VARCHAR(15) NOT NULL"},
        {"ORDERS_MNF", 49, "SWIFT VARCHAR(12)"},
        {"ORDERS_MNF", 50, "IBAN VARCHAR(40)"},
        {"ORDERS_MNF", 60, "DS_DISC_3 VARCHAR(50)"},
        {"ORD_MNF_COLORS", 3, "CD_COLOR VARCHAR(3) NOT NULL"},
        {"LIN_ORD_MNF", 6, "DESCRIPTION VARCHAR(100)"},
        {"LIN_ORD_MNF", 17, "COST NUMERIC(15,7)"},
        {"LIN_ORD_MNF", 47, "IMG_PHOTO BLOB 0"},
        {"LIN_ORD_MNF_PROPS", 5, "PROPERTY_VALUE BLOB 1"},
        {"CMP_ORD_MNF", 7, "DS_COMPONENT VARCHAR(100)"},
        {"CMP_ORD_MNF", 9, "QTY_QUANTITY NUMERIC(15,3) NOT NULL"},
        {"CMP_ORD_MNF", 12, "IMP_NET NUMERIC(15,7)"},
        {"CMP_ORD_MNF", 30, "SCRIPT_DRAWING BLOB 1"},
        {"CMP_ORD_MNF", 39, "CD_FAMILY VARCHAR(16)"},
        {"CMP_ORD_MNF", 40, "PARENT_CD_FAMILY VARCHAR(16)"},
        {"CMP_ORD_MNF", 46, "EXPLANATION VARCHAR(200)"},
        {"EVENTS_COLLECTION", 8, "ID_REM_SLS INTEGER"},
        {"EVENTS_COLLECTION", 31, "REF_DOCUMENT VARCHAR(40)"},
        {"EVENTS_COLLECTION", 45, "NOTES BLOB 1"},
        {"EVENTS_PAYMENT", 7, "ID_INV_PRS VARCHAR(32)"},
        {"EVENTS_PAYMENT", 29, "REF_DOCUMENTO VARCHAR(40)"},
        {"EVENTS_PAYMENT", 30, "DTE_DOCUMENTO TIMESTAMP"},
        {"EVENTS_PAYMENT", 35, "REMITTANCE VARCHAR(12)"},
        {"EVENTS_PAYMENT", 44, "NOTES BLOB 0"},
    };
    ExpectStoredTypes(DB(), expected);
}

TEST_F(DocumentTables, AnnounceEveryTableInTheProgressAndTheLog) {
    const QStringList expected{"max 4",
                               "Creating Table BUDGETS_SLS",
                               "Creating Table BDG_SLS_STATES",
                               "Creating Table LIN_BDG_SLS",
                               "Creating Table FILES_BDG_SLS",
                               "max 4",
                               "Creating Table ORDERS_SLS",
                               "Creating Table ORD_SLS_STATES",
                               "Creating Table LIN_ORD_SLS",
                               "Creating Table FILES_ORD_SLS",
                               "max 4",
                               "Creating Table DELIVERYN_SLS",
                               "Creating Table DLN_SLS_STATES",
                               "Creating Table LIN_DLN_SLS",
                               "Creating Table FILES_DLN_SLS",
                               "max 4",
                               "Creating Table INVOICES_SLS",
                               "Creating Table INV_SLS_STATES",
                               "Creating Table LIN_INV_SLS",
                               "Creating Table FILES_INV_SLS",
                               "max 7",
                               "Creating Table ORDERS_MNF",
                               "Creating Table ORD_MNF_COLORS",
                               "Creating Table ORD_MNF_STATES",
                               "Creating Table LIN_ORD_MNF",
                               "Creating Table LIN_ORD_MNF_PROPS",
                               "Creating Table COMPOSITION_ORD_MNF",
                               "Creating Table FILES_ORD_MNF",
                               "max 3",
                               "Creating Table EVENTS_COLLECTION",
                               "Creating Table EVT_COL_STATES",
                               "Creating Table FILES_EVT_COL",
                               "max 3",
                               "Creating Table EVENTS_PAYMENT",
                               "Creating Table EVT_PAY_STATES",
                               "Creating Table FILES_EVT_PAY"};
    EXPECT_EQ(FProgress->Events, expected);
    EXPECT_EQ(*FLog, expected.filter(QStringLiteral("Creating")));
}

// The statements declare no key and register no names: the keys come later.
TEST_F(DocumentTables, DeclareNoKeyAndTakeFreeRows) {
    EXPECT_EQ(Column(DB(),
                     "SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_TYPE <> 'NOT NULL' "
                     "AND RDB$RELATION_NAME NOT STARTING WITH 'RDB$' "
                     "AND RDB$RELATION_NAME NOT STARTING WITH 'MON$' "
                     "AND RDB$RELATION_NAME NOT STARTING WITH 'SEC$'"),
              QStringList{"0"});
    const QVariantMap color{{"ID_ORD_MNF", "NO-SUCH-ORDER"}, {"NM_COLOR", 1}, {"CD_COLOR", "WHT"}};
    Insert(DB(), "ORD_MNF_COLORS", color);
    Insert(DB(), "ORD_MNF_COLORS", color);
    EXPECT_EQ(Column(DB(), "SELECT COUNT(*) FROM ORD_MNF_COLORS WHERE ID_ORD_MNF = 'NO-SUCH-ORDER'"),
              QStringList{"2"});
}

// What the documents copy in fits: discount descriptions, an IBAN and a SWIFT code,
// item descriptions and family codes; an invoice line's description is a long text.
TEST_F(DocumentTables, HoldTheDataCopiedIntoThem) {
    const QString discount = QString(50, QLatin1Char('D'));
    const QString iban = QStringLiteral("LC55HEMM000100010012001200023015"); // 32 characters
    const QString item = QString(100, QLatin1Char('I'));
    const QString family = QString(16, QLatin1Char('F'));
    const QString longText = QString(500, QLatin1Char('T'));
    Insert(DB(), "BUDGETS_SLS", {{"ID_BDG_SLS", "Q1"}, {"DS_DISC_1", discount}});
    Insert(DB(), "LIN_BDG_SLS", {{"ID_BDG_SLS", "Q1"}, {"DESCRIPTION", item}});
    Insert(DB(), "ORDERS_SLS", {{"ID_ORD_SLS", "O1"}, {"ID_BDG_SLS", QVariant()}});
    Insert(DB(), "LIN_ORD_SLS",
           {{"ID_ORD_SLS", "O1"}, {"ID_BDG_SLS", QVariant()}, {"LN_BDG_SLS", QVariant()}});
    Insert(DB(), "ORDERS_MNF", {{"ID_ORD_MNF", "M1"}, {"IBAN", iban}});
    Insert(DB(), "LIN_ORD_MNF", {{"ID_ORD_MNF", "M1"}, {"DESCRIPTION", item}});
    Insert(DB(), "CMP_ORD_MNF", {{"ID_ORD_MNF", "M1"}, {"DS_COMPONENT", item}, {"CD_FAMILY", family}});
    Insert(DB(), "LIN_INV_SLS", {{"ID_INV_SLS", "I1"}, {"DESCRIPTION", longText}});
    EXPECT_EQ(Column(DB(), "SELECT DS_DISC_1 FROM BUDGETS_SLS WHERE ID_BDG_SLS = 'Q1'"),
              QStringList{discount});
    EXPECT_EQ(Column(DB(), "SELECT IBAN FROM ORDERS_MNF WHERE ID_ORD_MNF = 'M1'"), QStringList{iban});
    EXPECT_EQ(Column(DB(), "SELECT CD_FAMILY FROM CMP_ORD_MNF WHERE ID_ORD_MNF = 'M1'"), QStringList{family});
    EXPECT_EQ(Column(DB(), "SELECT DESCRIPTION FROM LIN_INV_SLS WHERE ID_INV_SLS = 'I1'"),
              QStringList{longText});
    // The customer's SWIFT (12 characters, unchecked) is copied into the order's.
    const QString swift = QString(12, QLatin1Char('S'));
    Insert(DB(), "ORDERS_MNF", {{"ID_ORD_MNF", "M2"}, {"SWIFT", swift}});
    EXPECT_EQ(Column(DB(), "SELECT SWIFT FROM ORDERS_MNF WHERE ID_ORD_MNF = 'M2'"), QStringList{swift});
    EXPECT_THROW(Insert(DB(), "ORDERS_MNF", {{"ID_ORD_MNF", "M3"}, {"SWIFT", swift + QLatin1Char('S')}}),
                 Exception);
}

// Until the generators' step adds its trigger, an attachment needs its number.
TEST_F(DocumentTables, NumberNoAttachmentYet) {
    auto insert = DB().GetQuery({"INSERT INTO FILES_BDG_SLS (ID_BDG_SLS, DS_FILE_BDG_SLS, DTE_INSERT)",
                                 "VALUES ('Q9', 'plan.pdf', CURRENT_TIMESTAMP)"});
    EXPECT_THROW(insert->ExecSQL(), Exception);
}

TEST_F(DocumentTables, EventsPaymentKnowsItsDocumentColumnsOnlyUnderTheirFirebirdNames) {
    EXPECT_NO_THROW(Column(DB(), "SELECT REF_DOCUMENTO, DTE_DOCUMENTO FROM EVENTS_PAYMENT"));
    EXPECT_THROW(Column(DB(), "SELECT REF_DOCUMENT FROM EVENTS_PAYMENT"), Exception);
    EXPECT_THROW(Column(DB(), "SELECT DTE_DOCUMENT FROM EVENTS_PAYMENT"), Exception);
    EXPECT_NO_THROW(Column(DB(), "SELECT REF_DOCUMENT, DTE_DOCUMENT FROM EVENTS_COLLECTION"));
}

TEST_F(DocumentTables, SecondRunFailsAtTheHeaderAndGoesNoFurther) {
    TRecordingProgress progress;
    QStringList log;
    TDB_Invoicing_BdgSls step;
    try {
        RunStep(step, DB(), TDBType::dbtFirebird, &progress, &log);
        FAIL() << "BUDGETS_SLS exists already";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("Creating Table BUDGETS_SLS: ")) << e.what();
    }
    EXPECT_EQ(progress.Events, (QStringList{"max 4", "Creating Table BUDGETS_SLS"}));
    EXPECT_EQ(log, QStringList{"Creating Table BUDGETS_SLS"});
}

// Without a dialect every step still announces its tables, and nothing is created.
TEST(DocumentTablesWithoutDialect, AnnounceTheirTablesAndCreateNone) {
    TestDatabase database;
    TRecordingProgress progress;
    QStringList log;
    EXPECT_NO_THROW(RunFamilySteps(DocumentFamilies(), database.DB(), TDBType::dbtSQLITE, &progress, &log));
    EXPECT_EQ(progress.Events.size(), 36);
    EXPECT_EQ(log.size(), 29);
    EXPECT_EQ(log.last(), QStringLiteral("Creating Table FILES_EVT_PAY"));
    EXPECT_EQ(UserTableCount(database.DB()), 0);
}
