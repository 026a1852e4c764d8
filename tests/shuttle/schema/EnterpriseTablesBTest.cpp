#include "Corvelan.Exceptions.h"
#include "InvoicingSteps.h"
#include "QtPrinters.h"
#include "SchemaQueries.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The two label tables, then the tables of the later steps, each by its routine.
void BuildTablesB(TDBController& db, TDBType type) {
    TDB_Invoicing_Create builder;
    Prepare(builder, db);
    builder.CreateTable(QStringLiteral("CreateTable_INTL_TABLES"));
    builder.CreateTable(QStringLiteral("CreateTable_INTL_FIELDS"));
    builder.FDBType = type;
    for (const TInvoicingStep& step : StepsB())
        builder.CreateTable(step.Routine);
}

// Runs the work in a transaction that is rolled back, so the shared database stays empty.
void InScratchTransaction(TDBController& db, const std::function<void()>& work) {
    TTransaction transaction(db);
    work();
}

bool Accepts(TDBController& db, const QString& table, const QVariantMap& values) {
    try {
        InScratchTransaction(db, [&] { InsertRow(db, table, values); });
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// The tables built once on embedded Firebird; the tests read them.
class TablesB : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FDatabase = std::make_unique<TestDatabase>();
        BuildTablesB(FDatabase->DB(), TDBType::dbtFirebird);
    }
    static void TearDownTestSuite() { FDatabase.reset(); }
    static TDBController& DB() { return FDatabase->DB(); }
    static QStringList Labels(const QString& sql, const QString& table) { return Column(DB(), sql, table); }

    static std::unique_ptr<TestDatabase> FDatabase;
};

std::unique_ptr<TestDatabase> TablesB::FDatabase;

} // namespace

TEST_F(TablesB, CreatesEveryTableWithItsColumnCount) {
    const QList<QPair<QString, int>> expected = {
        {"AGENTS", 47},
        {"FILES_AGENT", 5},
        {"AGENTS_CUST_FIX", 3},
        {"WORKERS", 43},
        {"FILES_WORKER", 5},
        {"PARAMETERS", 65},
        {"FILES_ENTERPRISE", 4},
        {"IMAGES_ENTERPRISE", 4},
        {"FREE_FIELDS", 203},
        {"CONFIG_USER", 64},
        {"PARAMS_MNF", 69},
        {"PACKAGE_TYPES", 6},
        {"COLORS", 6},
        {"PNTN", 2},
        {"WARNINGS", 4},
        {"MNF_STATIONS", 4},
        {"MNF_REPORTS", 7},
        {"MEASURE_UNITS", 2},
        {"PROPERTY_TYPES", 11},
        {"PROPERTY_GROUPS", 2},
        {"PROPERTIES", 3},
        {"FAMILIES", 4},
        {"SYNONYMS", 3},
        {"CATALOGUES", 3},
        {"FILES_CATALOGUE", 5},
        {"ITEMS", 41},
        {"FILES_ITEM", 5},
        {"IMAGES_ITEM", 5},
        {"SERIAL_NUMBERS", 8},
        {"ITEM_PROPERTIES", 3},
        {"CONFIGURATIONS", 49},
        {"CUSTOMERS", 114},
        {"FILES_CUSTOMER", 5},
        {"CUST_ADDRESSES", 17},
        {"DISC_DOC_CUSTOMER", 3},
        {"SUPPLIERS", 81},
        {"FILES_SUPPLIER", 5},
        {"DISC_DOC_SUPPLIER", 3},
        {"WH_ENTRIES", 14},
        {"LIN_WH_ENTRIES", 14},
        {"FILES_WH_ENTRIES", 5},
        {"WH_OUTPUTS", 14},
        {"LIN_WH_OUTPUTS", 14},
        {"FILES_WH_OUTPUTS", 5},
        {"COUNTERS", 19},
        {"CONNECT_OLD_ACCOUNTING", 11},
    };
    for (const auto& [table, columns] : expected)
        EXPECT_EQ(ColumnNames(DB(), table).size(), columns) << table.toStdString();
    EXPECT_EQ(UserTableCount(DB()), expected.size() + 2); // and the two label tables
}

TEST_F(TablesB, ColumnsKeepTheirNamesAndOrder) {
    const QStringList mnf = ColumnNames(DB(), QStringLiteral("PARAMS_MNF"));
    EXPECT_EQ(mnf.mid(0, 10), (QStringList{"CD_PARAMS_MNF", "DTT_MODIFY", "CD_USER", "STANDALONE_OPENSCAD",
                                           "OPENSCAD_PATH", "CD_COLOR_SELECTED", "CD_COLOR_RAW",
                                           "MESASURES_UNIT_LENGTH", "SHOW_SELECTED_ONE", "ORDERS_OPACITY"}));
    EXPECT_EQ(mnf.last(), QStringLiteral("CFG_DET_SHOW_AUXILIARIES"));
    const QStringList freeFields = ColumnNames(DB(), QStringLiteral("FREE_FIELDS"));
    EXPECT_EQ(freeFields.mid(3, 2), (QStringList{"ITEM_FIELD_PRS_1", "ITEM_FIELD_PRS_2"}));
    EXPECT_EQ(freeFields.mid(12, 3), (QStringList{"ITEM_FIELD_SLS_5", "AGENT_FIELD_01", "AGENT_FIELD_02"}));
    EXPECT_EQ(freeFields.last(), QStringLiteral("LIN_STT_CMM_FIELD_5"));
    const QStringList items = ColumnNames(DB(), QStringLiteral("ITEMS"));
    EXPECT_EQ(items.mid(0, 4), (QStringList{"CD_ITEM", "ACTIVE", "QTY_QUANTITY", "CD_CATALOGUE"}));
    EXPECT_EQ(items.mid(36, 3), (QStringList{"SCRIPT_INITIAL", "SCRIPT_FINAL", "IMG_DRAW_1"}));
    EXPECT_EQ(ColumnNames(DB(), QStringLiteral("CONFIGURATIONS")).last(), QStringLiteral("SCRIPT_FINAL"));
}

// Inserts must give every NOT NULL column: none of them has a default.
TEST_F(TablesB, RequiredColumnsHaveNoDefault) {
    EXPECT_EQ(NotNullColumns(DB(), QStringLiteral("CUSTOMERS")), (QStringList{"CD_CUSTOMER",
                                                                              "ACCOUNT_BLOCKED",
                                                                              "ACTIVE",
                                                                              "PWD_VERIFIED",
                                                                              "VERIFIED_DATA",
                                                                              "NEWS_LETTERS",
                                                                              "OUR_ADVERTISING",
                                                                              "OFFERS",
                                                                              "COMMUNICATE_BY",
                                                                              "BILLING_PERIOD",
                                                                              "GROUPING_RULE",
                                                                              "BILL_TO_HEADER",
                                                                              "APPLY_SURCHARGE",
                                                                              "APPLY_RETENTION",
                                                                              "RETENTION_TYPE",
                                                                              "NCOPIES_BDG_SLS",
                                                                              "NCOPIES_ORD_SLS",
                                                                              "NCOPIES_ORD_MNF",
                                                                              "NCOPIES_DLN_SLS",
                                                                              "NCOPIES_INV_SLS",
                                                                              "NCOPIES_REC_SLS",
                                                                              "SHOW_REMARK",
                                                                              "SHOW_DS_TECHNICAL",
                                                                              "SHOW_DS_EXPLAINED"}));
    EXPECT_EQ(NotNullColumns(DB(), QStringLiteral("SUPPLIERS")),
              (QStringList{"CD_SUPPLIER", "ACTIVE", "PWD_VERIFIED", "BILLING_PERIOD", "GROUPING_RULE",
                           "NCOPIES_ORD_PRS", "SHOW_REMARK", "SHOW_DS_TECHNICAL", "SHOW_DS_EXPLAINED"}));
    for (const QString table : {"COUNTERS", "PARAMS_MNF", "CUSTOMERS"}) {
        ASSERT_TRUE(Accepts(DB(), table, {})) << table.toStdString();
        for (const QString& column : NotNullColumns(DB(), table))
            EXPECT_FALSE(Accepts(DB(), table, {{column, QVariant()}}))
                << table.toStdString() << "." << column.toStdString();
    }
    EXPECT_EQ(NotNullColumns(DB(), QStringLiteral("COUNTERS")).size(), 19);
    EXPECT_EQ(NotNullColumns(DB(), QStringLiteral("PARAMS_MNF")).size(), 66);
}

TEST_F(TablesB, ConfigUserRowReadsBackItsDefaults) {
    InScratchTransaction(DB(), [] {
        DB().ExecuteDirect(QStringLiteral(
            "INSERT INTO CONFIG_USER (CD_CONFIG_USER, CD_USER, SMTP_CHECKED) VALUES (1, 'ADMIN', 'N')"));
        auto query = DB().GetQuery({QStringLiteral("SELECT * FROM CONFIG_USER")});
        query->Open();
        EXPECT_EQ(query->AsString(QStringLiteral("SKIN_STYLE")), QStringLiteral("Lavender Classico"));
        EXPECT_FALSE(query->IsNull(QStringLiteral("DTT_MODIFY")));
        int shows = 0, copies = 0;
        for (int i = 0; i < query->FieldCount(); ++i) {
            const QString name = query->FieldName(i);
            if (name.endsWith(QStringLiteral("_SHOW_REPORTS"))) {
                ++shows;
                EXPECT_EQ(query->Value(i).toString(), QStringLiteral("Y")) << name.toStdString();
            } else if (name.endsWith(QStringLiteral("_NM_COPIES"))) {
                ++copies;
                EXPECT_EQ(query->Value(i).toInt(), 1) << name.toStdString();
            }
        }
        EXPECT_EQ(shows, 10);
        EXPECT_EQ(copies, 10);
    });
}

// Text widths, including those that differ between tables of one kind.
TEST_F(TablesB, TextColumnsHoldTheirWidthAndNoMore) {
    struct Case {
        const char* Table;
        const char* Column;
        int Length;
        bool Fits;
    };
    const Case cases[] = {
        {"AGENTS", "COUNTRY", 50, true},
        {"WORKERS", "COUNTRY", 30, true},
        {"WORKERS", "COUNTRY", 31, false},
        {"AGENTS", "HIS_PASSWORD", 40, true},
        {"AGENTS", "HIS_PASSWORD", 41, false},
        {"PARAMETERS", "POSTAL_CODE", 10, true},
        {"PARAMETERS", "POSTAL_CODE", 11, false},
        {"PARAMETERS", "COUNTRY", 30, true},
        {"PARAMETERS", "STATE", 50, true},
        {"COLORS", "DS_COLOR", 21, false},
        {"PNTN", "HEX_CODE", 10, false},
        {"FILES_WH_ENTRIES", "ID_ENTRY", 32, true},
        {"FILES_WH_OUTPUTS", "ID_OUTPUT", 33, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Accepts(DB(), c.Table, {{c.Column, QString(c.Length, QChar(u'ñ'))}}), c.Fits)
            << c.Table << "." << c.Column << " " << c.Length;
}

TEST_F(TablesB, KeysDeclaredWithTheirTables) {
    InScratchTransaction(DB(), [] {
        InsertRow(DB(), QStringLiteral("MNF_STATIONS"), {{"CD_MNF_STATION", "CUT"}});
        InsertRow(DB(), QStringLiteral("MNF_REPORTS"), {{"CD_MNF_STATION", "CUT"}, {"CD_REPORT", "R1"}});
        InsertRow(DB(), QStringLiteral("DISC_DOC_CUSTOMER"), {{"CD_CUSTOMER", "C1"}, {"NM_DISCOUNT", 1}});
        InsertRow(DB(), QStringLiteral("DISC_DOC_SUPPLIER"), {{"CD_SUPPLIER", "S1"}, {"NM_DISCOUNT", 1}});
        InsertRow(DB(), QStringLiteral("PNTN"), {{"CODE", "P1"}});
        InsertRow(DB(), QStringLiteral("PNTN"), {{"CODE", "P1"}}); // no key, ever
        const auto refused = [](const QString& table, const QVariantMap& values) {
            EXPECT_THROW(InsertRow(DB(), table, values), Exception) << table.toStdString();
        };
        refused(QStringLiteral("MNF_STATIONS"), {{"CD_MNF_STATION", "CUT"}});
        refused(QStringLiteral("MNF_REPORTS"), {{"CD_MNF_STATION", "CUT"}, {"CD_REPORT", "R1"}});
        refused(QStringLiteral("MNF_REPORTS"), {{"CD_MNF_STATION", "GLU"}, {"CD_REPORT", "R1"}});
        refused(QStringLiteral("MNF_REPORTS"),
                {{"CD_MNF_STATION", "CUT"}, {"CD_REPORT", "R2"}, {"VERSION", QVariant()}});
        refused(QStringLiteral("DISC_DOC_CUSTOMER"), {{"CD_CUSTOMER", "C1"}, {"NM_DISCOUNT", 1}});
        refused(QStringLiteral("DISC_DOC_SUPPLIER"), {{"CD_SUPPLIER", "S1"}, {"NM_DISCOUNT", 1}});
    });
}

TEST_F(TablesB, RegistersTheLabels) {
    const QString tableLabel =
        QStringLiteral("SELECT EN_GB || '/' || ES_ES FROM INTL_TABLES WHERE TABLE_NAME = :prmP");
    const QString fieldNames = QStringLiteral("SELECT FIELD_NAME FROM INTL_FIELDS WHERE TABLE_NAME = :prmP");
    EXPECT_EQ(Labels(tableLabel, QStringLiteral("CONFIGURATIONS")),
              QStringList{QStringLiteral("Configurations/Configuraciiones")});
    EXPECT_EQ(Labels(tableLabel, QStringLiteral("PARAMS_MNF")),
              QStringList{QStringLiteral("Parameters Manufacturing/Paraámetros Manufacturing")});
    for (const QString table : {"FREE_FIELDS", "MNF_REPORTS"}) {
        EXPECT_TRUE(Labels(tableLabel, table).isEmpty()) << table.toStdString();
        EXPECT_TRUE(Labels(fieldNames, table).isEmpty()) << table.toStdString();
    }
    const QStringList mnf = Labels(fieldNames, QStringLiteral("PARAMS_MNF"));
    EXPECT_EQ(mnf.size(), 68);
    EXPECT_FALSE(mnf.contains(QStringLiteral("STANDALONE_OPENSCAD")));
    const QStringList items = Labels(fieldNames, QStringLiteral("ITEMS"));
    EXPECT_EQ(items.size(), 39);
    EXPECT_FALSE(items.contains(QStringLiteral("SCRIPT_INITIAL")));
    EXPECT_EQ(Labels(QStringLiteral("SELECT EN_GB || '/' || ES_ES FROM INTL_FIELDS "
                                    "WHERE TABLE_NAME = 'SUPPLIERS' AND FIELD_NAME = :prmP"),
                     QStringLiteral("CITY")),
              QStringList{QStringLiteral("City/Dirección (Línea 3)")});
    // every column of the warehouse documents and the counters is named
    for (const QString table : {"WH_ENTRIES", "LIN_WH_ENTRIES", "FILES_WH_ENTRIES", "WH_OUTPUTS",
                                "LIN_WH_OUTPUTS", "FILES_WH_OUTPUTS", "COUNTERS"})
        EXPECT_EQ(Labels(fieldNames, table).size(), ColumnNames(DB(), table).size()) << table.toStdString();
    EXPECT_EQ(Scalar(DB(), QStringLiteral("SELECT COUNT(*) FROM INTL_TABLES")), 44);
}

// A repeated step fails on its first table and registers no name again.
TEST_F(TablesB, RepeatedStepFailsAndRegistersNothing) {
    const QString label = QStringLiteral("SELECT EN_GB FROM INTL_TABLES WHERE TABLE_NAME = 'ITEMS'");
    DB().ExecuteDirect(QStringLiteral("UPDATE INTL_TABLES SET EN_GB = 'Renamed' WHERE TABLE_NAME = 'ITEMS'"));
    TDB_Invoicing_Create builder;
    Prepare(builder, DB());
    QStringList log;
    builder.FLog = &log;
    try {
        builder.ExecuteStep(TDB_Invoicing_Create::StepOf(QStringLiteral("CreateTable_ITEMS")));
        FAIL() << "ITEMS exists already";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Creating Table ITEMS: "))) << e.what();
    }
    EXPECT_EQ(log, QStringList{QStringLiteral("Creating Table ITEMS")});
    EXPECT_EQ(Column(DB(), label), QStringList{QStringLiteral("Renamed")});
    DB().ExecuteDirect(QStringLiteral("UPDATE INTL_TABLES SET EN_GB = 'Items' WHERE TABLE_NAME = 'ITEMS'"));
}

// Without a dialect no table is made, yet every step registers its names.
TEST(TablesBWithoutDialect, RegistersNamesOnly) {
    TestDatabase database;
    BuildTablesB(database.DB(), TDBType::dbtSQLITE);
    EXPECT_EQ(UserTableCount(database.DB()), 2);
    EXPECT_EQ(Scalar(database.DB(), QStringLiteral("SELECT COUNT(*) FROM INTL_TABLES")), 44);
}
