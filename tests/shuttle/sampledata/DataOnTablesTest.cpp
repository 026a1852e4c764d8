// The sample master data of an enterprise database, on copies of a whole enterprise
// database whose optional catalogues are written first.

#include "DB_Invoicing_AuxiliaryData.h"
#include "DB_Invoicing_DataOnTables.h"
#include "MastersListQueries.h"
#include "ModelCustomers.h"
#include "ModelSuppliers.h"
#include "ModelToolsSearchs.h"
#include "QtPrinters.h"
#include "RecordingProgress.h"
#include "SampleRandom.h"
#include "SchemaQueries.h"
#include "TestTemplates.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

class DataOnTables : public ::testing::Test {
protected:
    void SetUp() override { SampleRandom::FixSeed(20261220); }
    void TearDown() override { SampleRandom::FixSeed(std::nullopt); }

    TDBController& DB() { return FDatabase.DB(); }

    // The catalogues whose switches are on, in the language.
    void Catalogues(std::array<bool, 14> flags, const QString& language = QStringLiteral("es_ES")) {
        TDB_Invoicing_AuxiliaryData step;
        Hand(step, language);
        step.FProgress = nullptr;
        step.SetSwitches(flags);
        step.Execute();
    }
    void AllCatalogues(const QString& language = QStringLiteral("es_ES")) {
        std::array<bool, 14> flags{};
        flags.fill(true);
        Catalogues(flags, language);
    }

    // Customers, suppliers, agents, workers, carriers, warehouses: a count each, none when negative.
    void Generate(const std::array<int, 6>& counts, const QString& language = QStringLiteral("es_ES")) {
        TDB_Invoicing_DataOnTables step;
        Hand(step, language);
        std::array<bool, 6> switches{};
        for (size_t i = 0; i < counts.size(); ++i)
            switches[i] = counts[i] >= 0;
        step.SetChoices(switches, counts);
        step.Execute();
    }

    void Hand(TDB_CreationStep& step, const QString& language) {
        step.FLanguage = language;
        step.FDBType = TDBType::dbtFirebird;
        step.FDB = &DB();
        step.FDBController = &DB();
        step.FProgress = &FProgress;
    }

    qint64 Rows(const QString& table) { return Scalar(DB(), "SELECT COUNT(*) FROM " + table); }
    QStringList Lines(const QString& start) const {
        QStringList lines;
        for (const QString& line : FProgress.Events)
            if (line.startsWith(start)) lines << line;
        return lines;
    }

    EnterpriseCopy FDatabase;
    TRecordingProgress FProgress;
};

const int None = -1;

} // namespace

TEST(DataOnTablesLocations, TheTwoSetsFollowTheirRules) {
    const QStringList& first = TDB_Invoicing_DataOnTables::ElementsWH_LOCATIONS_1();
    const QStringList& second = TDB_Invoicing_DataOnTables::ElementsWH_LOCATIONS_2();
    EXPECT_EQ(first.size(), 252);
    EXPECT_EQ(first.mid(0, 5), (QStringList{"A.A.1.1", "A.A.1.2", "A.A.1.3", "A.A.1.4", "A.A.2.1"}));
    EXPECT_EQ(first.last(), "A.I.7.4");
    EXPECT_EQ(second.size(), 792);
    EXPECT_EQ(second.mid(0, 2), (QStringList{"A.01.1", "A.01.2"}));
    EXPECT_EQ(second[4], "A.02.1");
    EXPECT_EQ(second.last(), "K.18.4");
    EXPECT_EQ(QSet<QString>(second.begin(), second.end()).size(), 792);
}

TEST_F(DataOnTables, EachKindMakesCountPlusOneAttemptsInItsOrderUnderItsText) {
    AllCatalogues();
    FProgress.Events.clear();
    Generate({2, 1, 0, 3, 1, 1});
    EXPECT_EQ(FProgress.Events.first(), "max 6");
    EXPECT_EQ(FProgress.Events.filter("Inserting Data Sample into "),
              (QStringList{
                  "Inserting Data Sample into CUSTOMERS    ", "Inserting Data Sample into SUPPLIERS    ",
                  "Inserting Data Sample into AGENTS       ", "Inserting Data Sample into WORKERS      ",
                  "Inserting Data Sample into TRANSPORTS   ", "Inserting Data Sample into WAREHOUSES   "}));
    EXPECT_EQ(Rows("CUSTOMERS"), 3);
    EXPECT_EQ(Rows("SUPPLIERS"), 2);
    EXPECT_EQ(Lines("CUSTOMERS : ").size(), 3);
    EXPECT_TRUE(Lines("CUSTOMERS : ").first().startsWith("CUSTOMERS : 0 "));
    EXPECT_TRUE(FProgress.Events.contains("CUSTOMERS: 0 skipped"));
    // The cut codes of the others may meet; each attempt still shows its line.
    EXPECT_EQ(Lines("AGENTS : ").size(), 1);
    EXPECT_EQ(Lines("WORKERS : ").size(), 4);
    EXPECT_EQ(Lines("TRANSPORTS : ").size(), 2);
    EXPECT_EQ(Rows("AGENTS"), 1);
    EXPECT_EQ(Scalar(DB(), "SELECT MAX(CHAR_LENGTH(CD_AGENT)) FROM AGENTS"), 9);
    EXPECT_EQ(Scalar(DB(), "SELECT MAX(CHAR_LENGTH(CD_WAREHOUSE)) FROM WAREHOUSES"), 5);
    EXPECT_EQ(Scalar(DB(), "SELECT COUNT(*) FROM TRANSPORTS WHERE PRI_KILO < 0 OR PRI_KILO > 9.99 OR "
                           "PRI_VOLUME > 9.99 OR ASSESSMENT > 9.99 OR CD_CURRENCY IS NULL"),
              0);
    EXPECT_EQ(Column(DB(), "SELECT DISTINCT TAX_ZONE || ACTIVE FROM WAREHOUSES"),
              QStringList{"ComunitarioY"});
    EXPECT_EQ(Scalar(DB(),
                     "SELECT COUNT(*) FROM AGENTS WHERE CD_CATEGORY IS NULL OR CD_CONTRACT_TYPE IS NULL "
                     "OR NCOPIES_STT_COMMISSION <> 1 OR REPORT_BY_STT_COMMISSION <> 'P'"),
              0);
    // Spanish schemas for a Spanish run; the first tax on everyone.
    EXPECT_EQ(Column(DB(), "SELECT DISTINCT CD_SCHEMA FROM CUSTOMERS"), QStringList{"Venta"});
    EXPECT_EQ(Column(DB(), "SELECT DISTINCT CD_SCHEMA FROM SUPPLIERS"), QStringList{"Compra"});
}

TEST_F(DataOnTables, NegativeCountsMakeNothingAndAllSwitchesOffOnlyReadTheLists) {
    AllCatalogues();
    FProgress.Events.clear();
    Generate({None, None, None, None, None, None});
    EXPECT_EQ(FProgress.Events, QStringList{"max 6"});

    TDB_Invoicing_DataOnTables step;
    Hand(step, "es_ES");
    step.FGenerateCustomers = true;
    step.FNumberOfCustomers = -1;
    FProgress.Events.clear();
    step.Execute();
    EXPECT_EQ(FProgress.Events, (QStringList{"max 6", "Inserting Data Sample into CUSTOMERS    ", "max -1",
                                             "CUSTOMERS: 0 skipped"}));
    EXPECT_EQ(Rows("CUSTOMERS"), 0);
}

TEST_F(DataOnTables, CustomersAndSuppliersNeedATaxAndAPaymentForm) {
    // The enterprise has its taxes but no payment form yet.
    const QList<QPair<std::array<int, 6>, QString>> cases{
        {{0, None, None, None, None, None},
         "Must exists at least one Payment Term type to insert Customers sample data"},
        {{None, 0, None, None, None, None},
         "Must exists at least one Payment Term type to insert Suppliers sample data"},
    };
    for (const auto& [counts, message] : cases) {
        try {
            Generate(counts);
            ADD_FAILURE() << message.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    DB().ExecuteDirect(
        "INSERT INTO PAYMENT_FORMS (CD_PAYMENT_FORM, DS_PAYMENT_FORM, QTY_PAYMENTS, PROMPT_PAYMENT, "
        "REMITTANCES) VALUES ('1', 'Cash', 1, 'N', 'N')");
    DB().ExecuteDirect("DELETE FROM TAXES");
    try {
        Generate({None, 0, None, None, None, None});
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Must exists at least one VAT type to insert Suppliers sample data");
    }
    EXPECT_EQ(Rows("SUPPLIERS"), 0);
}

TEST_F(DataOnTables, AgentsAndCarriersOfARunReachOnlyTheCustomersOfALaterRun) {
    AllCatalogues();
    Generate({40, 40, 3, None, 3, None});
    EXPECT_GT(Rows("AGENTS"), 0);
    EXPECT_EQ(
        Scalar(DB(), "SELECT COUNT(*) FROM CUSTOMERS WHERE CD_AGENT IS NOT NULL OR CD_TRANSPORT IS NOT NULL"),
        0);
    EXPECT_EQ(
        Scalar(DB(), "SELECT COUNT(*) FROM SUPPLIERS WHERE CD_AGENT IS NOT NULL OR CD_TRANSPORT IS NOT NULL"),
        0);
    Generate({40, None, None, None, None, None});
    EXPECT_GT(Scalar(DB(), "SELECT COUNT(*) FROM CUSTOMERS WHERE CD_AGENT IS NOT NULL"), 0);
    EXPECT_GT(Scalar(DB(), "SELECT COUNT(*) FROM CUSTOMERS WHERE CD_TRANSPORT IS NOT NULL"), 0);
}

TEST_F(DataOnTables, AnEmptyCatalogueLeavesItsColumnEmptyAndAnotherLanguagesSchemasGiveNone) {
    std::array<bool, 14> flags{};
    flags.fill(true);
    flags[1] = false; // no activities
    Catalogues(flags, "en_GB");
    Generate({30, 30, None, None, None, None}, "es_ES");
    for (const char* table : {"CUSTOMERS", "SUPPLIERS"}) {
        EXPECT_EQ(Rows(table), 31) << table;
        EXPECT_EQ(Scalar(DB(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CD_ACTIVITY IS NOT NULL OR "
                                              "CD_SCHEMA IS NOT NULL")
                                   .arg(table)),
                  0)
            << table;
    }
    EXPECT_GT(Scalar(DB(), "SELECT COUNT(*) FROM CUSTOMERS WHERE CD_PAYMENT_FORM IS NOT NULL"), 0);
    EXPECT_TRUE(FProgress.Events.contains("CUSTOMERS: 0 skipped"));
    EXPECT_TRUE(FProgress.Events.contains("SUPPLIERS: 0 skipped"));
    // Customers get no bank name; suppliers do with their account.
    EXPECT_EQ(Scalar(DB(), "SELECT COUNT(*) FROM CUSTOMERS WHERE DS_BANK IS NOT NULL"), 0);
    EXPECT_EQ(Scalar(DB(), "SELECT COUNT(*) FROM SUPPLIERS WHERE (IBAN IS NULL) <> (DS_BANK IS NULL)"), 0);
}

TEST_F(DataOnTables, StoredCodesAndRefusedRowsAreSkippedAndCounted) {
    AllCatalogues();
    Generate({5, None, None, None, None, None});
    const QStringList first = Column(DB(), "SELECT CD_CUSTOMER FROM CUSTOMERS ORDER BY 1");
    // The same draws again: every code is stored already.
    FProgress.Events.clear();
    Generate({5, None, None, None, None, None});
    EXPECT_EQ(Column(DB(), "SELECT CD_CUSTOMER FROM CUSTOMERS ORDER BY 1"), first);
    EXPECT_TRUE(FProgress.Events.contains("CUSTOMERS: 6 skipped"));
    EXPECT_EQ(Lines("CUSTOMERS : ").size(), 6);
    // Rows the engine refuses: no line for them, the step goes on.
    DB().ExecuteDirect(
        "ALTER TABLE SUPPLIERS ADD CONSTRAINT CK_NO_SUPPLIER CHECK (CHAR_LENGTH(CD_SUPPLIER) < 0)");
    FProgress.Events.clear();
    Generate({None, 3, 0, None, None, None});
    EXPECT_EQ(Rows("SUPPLIERS"), 0);
    EXPECT_TRUE(Lines("SUPPLIERS : ").isEmpty());
    EXPECT_TRUE(FProgress.Events.contains("SUPPLIERS: 4 skipped"));
    EXPECT_EQ(Rows("AGENTS"), 1);
}

TEST_F(DataOnTables, AnExceptionOfATriggerEndsTheStepKeepingTheRowsBefore) {
    AllCatalogues();
    DB().ExecuteDirect("CREATE EXCEPTION E_FIFTH 'The fifth customer is refused'");
    DB().ExecuteDirect("CREATE GENERATOR G_CUSTOMERS_SEEN");
    DB().ExecuteDirect("CREATE TRIGGER TR_FIFTH FOR CUSTOMERS BEFORE INSERT AS BEGIN "
                       "IF (GEN_ID(G_CUSTOMERS_SEEN, 1) = 5) THEN EXCEPTION E_FIFTH; END");
    try {
        Generate({9, None, 2, None, None, None});
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("The fifth customer is refused")) << e.Message().toStdString();
    }
    EXPECT_EQ(Rows("CUSTOMERS"), 4);
    EXPECT_EQ(Rows("AGENTS"), 0);
}

TEST_F(DataOnTables, OneWarehouseGetsTheFirstSetAndTheSecondIsSkipped) {
    AllCatalogues();
    Generate({None, None, None, None, None, 0});
    ASSERT_EQ(Rows("WAREHOUSES"), 1);
    EXPECT_EQ(Rows("WH_LOCATIONS"), 252);
    EXPECT_TRUE(FProgress.Events.contains("LOCATIONS 2 : only one warehouse, skipped"));
    const QString warehouse = Column(DB(), "SELECT CD_WAREHOUSE FROM WAREHOUSES").first();
    EXPECT_TRUE(FProgress.Events.contains("WH LOCATIONS: 252"));
    EXPECT_TRUE(FProgress.Events.contains("LOCATIONS 1 : " + warehouse + " => A.I.7.4"));

    // With two, one gets each set; the stored locations are not written again.
    DB().ExecuteDirect("INSERT INTO WAREHOUSES (CD_WAREHOUSE, DS_WAREHOUSE, TAX_ZONE, ACTIVE) "
                       "VALUES ('ZZ', 'Second', 'Comunitario', 'Y')");
    Generate({None, None, None, None, None, None});
    TDB_Invoicing_DataOnTables step;
    Hand(step, "es_ES");
    FProgress.Events.clear();
    step.InsertData_WH_LOCATIONS();
    // The stored warehouse picked again for its set adds nothing; the other set is all new.
    const qint64 second = Scalar(DB(), "SELECT COUNT(*) FROM WH_LOCATIONS WHERE CD_WAREHOUSE = 'ZZ'");
    ASSERT_TRUE(second == 252 || second == 792) << second;
    EXPECT_EQ(Rows("WH_LOCATIONS"), second == 792 ? 252 + 792 : 252 + 252 + 792);
    EXPECT_EQ(Lines("LOCATIONS 1 : ").size(), second == 792 ? 0 : 252);
}

// The list search of the party screens finds what a run wrote.
TEST_F(DataOnTables, TheGeneratedPartiesAreFoundByTheListSearch) {
    AllCatalogues();
    Generate({3, 3, None, None, None, None});
    // The default search definitions, as the first login writes them.
    RegisterMastersListQueries();
    TToolsSearchsModel(DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
    const QString customer = Column(DB(), "SELECT DS_CUSTOMER FROM CUSTOMERS ORDER BY CD_CUSTOMER").first();
    TCustomersModel customers(DB(), TDisplayFormats(), TLanguageLocation::es_ES, true);
    customers.ExecuteSearch(customer);
    EXPECT_EQ(customers.Count(), 1) << customer.toStdString();
    const QString supplier = Column(DB(), "SELECT DS_SUPPLIER FROM SUPPLIERS ORDER BY CD_SUPPLIER").first();
    TSuppliersModel suppliers(DB(), TDisplayFormats(), true);
    suppliers.ExecuteSearch(supplier);
    EXPECT_GE(suppliers.Count(), 1) << supplier.toStdString();
}
