// The optional catalogues of an enterprise database, written on copies of a whole
// enterprise database.

#include "DB_Invoicing_AuxiliaryData.h"
#include "DB_Invoicing_AuxiliaryRows.h"
#include "QtPrinters.h"
#include "RecordingProgress.h"
#include "SampleRandom.h"
#include "SchemaQueries.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

namespace {

const QStringList PlainTables{"CURRENCIES",     "ACTIVITIES",     "ADDRESS_TYPES", "SUPPLIER_TYPES",
                              "CUSTOMER_TYPES", "DISCOUNTS",      "ZONES",         "ROUTES",
                              "CATEGORIES",     "CONTRACT_TYPES", "EVENT_TYPES"};
const QStringList AllTables = PlainTables + QStringList{"PAYMENT_FORMS", "BANKS_ENTERPRISE", "PRICE_SCHEMA"};

std::array<bool, 14> AllFlags() {
    std::array<bool, 14> flags{};
    flags.fill(true);
    return flags;
}

class AuxiliaryData : public ::testing::Test {
protected:
    void SetUp() override { SampleRandom::FixSeed(20261220); }
    void TearDown() override { SampleRandom::FixSeed(std::nullopt); }

    void Run(const std::array<bool, 14>& flags, const QString& language = QStringLiteral("es_ES")) {
        TDB_Invoicing_AuxiliaryData step;
        step.FLanguage = language;
        step.FDBType = TDBType::dbtFirebird;
        step.FDB = &FDatabase.DB();
        step.FDBController = &FDatabase.DB();
        step.FProgress = &FProgress;
        step.SetSwitches(flags);
        step.Execute();
    }

    qint64 Rows(const QString& table) { return Scalar(FDatabase.DB(), "SELECT COUNT(*) FROM " + table); }

    // Every row of the tables as text, ordered.
    QStringList Dump(const QStringList& tables) {
        QStringList dump;
        for (const QString& table : tables) {
            const std::unique_ptr<TQuery> query = FDatabase.DB().GetQuery({"SELECT * FROM " + table});
            QStringList rows;
            for (query->Open(); !query->Eof(); query->Next()) {
                QStringList values;
                for (int i = 0; i < query->FieldCount(); ++i)
                    values << query->Value(i).toString();
                rows << table + ": " + values.join('|');
            }
            rows.sort();
            dump << rows;
        }
        return dump;
    }

    EnterpriseCopy FDatabase;
    TRecordingProgress FProgress;
};

} // namespace

TEST_F(AuxiliaryData, OnlyTheCataloguesSwitchedOnAreWrittenUnderTheirLabel) {
    Run({});
    EXPECT_EQ(FProgress.Events, QStringList{"max 13"});
    for (const QString& table : AllTables)
        EXPECT_EQ(Rows(table), 0) << table.toStdString();

    std::array<bool, 14> zones{};
    zones[7] = true;
    Run(zones);
    const QString label = "Inserting Data Sample into ZONES           ";
    EXPECT_EQ(label.size(), 43);
    EXPECT_EQ(FProgress.Events.mid(1), (QStringList{"max 13", label, "ZONES: 1", "ZONES: 2", "ZONES: 3",
                                                    "ZONES: 4", "ZONES: 5", "ZONES: 6", "ZONES: 0 skipped"}));
    for (const QString& table : AllTables)
        EXPECT_EQ(Rows(table), table == "ZONES" ? 6 : 0) << table.toStdString();
}

TEST_F(AuxiliaryData, EveryCatalogueHasItsRowsAndASecondRunChangesNothing) {
    Run(AllFlags());
    const QList<QPair<QString, int>> counts{
        {"CURRENCIES", 3},      {"ACTIVITIES", 16},     {"ADDRESS_TYPES", 5}, {"SUPPLIER_TYPES", 8},
        {"CUSTOMER_TYPES", 11}, {"DISCOUNTS", 3},       {"ZONES", 6},         {"ROUTES", 11},
        {"CATEGORIES", 22},     {"CONTRACT_TYPES", 16}, {"EVENT_TYPES", 9},   {"PAYMENT_FORMS", 12},
        {"PRICE_SCHEMA", 2}};
    for (const auto& [table, rows] : counts)
        EXPECT_EQ(Rows(table), rows) << table.toStdString();
    const qint64 banks = Rows("BANKS_ENTERPRISE");
    EXPECT_GE(banks, 1);
    EXPECT_LE(banks, 5);
    // The labels in the order of the switches, none refused.
    QStringList labels = FProgress.Events.filter("Inserting Data Sample into ");
    ASSERT_EQ(labels.size(), 14);
    EXPECT_EQ(labels.first(), "Inserting Data Sample into CURRENCIES      ");
    EXPECT_EQ(labels.last(), "Inserting Data Sample into PRICE_SCHEMAS   ");
    EXPECT_TRUE(FProgress.Events.contains("PAYMENT FORMS : 8 => GIRO A 30  60 Y 90"));
    EXPECT_TRUE(FProgress.Events.contains("Inserting Banks Enterprise 5"));
    for (const QString& line : FProgress.Events.filter(" skipped")) {
        if (line.startsWith("BANKS_ENTERPRISE")) continue;
        EXPECT_TRUE(line.endsWith(": 0 skipped")) << line.toStdString();
    }

    const QStringList before = Dump(PlainTables + QStringList{"PAYMENT_FORMS", "PRICE_SCHEMA"});
    const QStringList banksBefore =
        Column(FDatabase.DB(), "SELECT CD_BANK FROM BANKS_ENTERPRISE ORDER BY CD_BANK");
    Run(AllFlags());
    EXPECT_EQ(Dump(PlainTables + QStringList{"PAYMENT_FORMS", "PRICE_SCHEMA"}), before);
    // A second run adds only banks not stored yet, never one code twice.
    const QStringList banksAfter =
        Column(FDatabase.DB(), "SELECT CD_BANK FROM BANKS_ENTERPRISE ORDER BY CD_BANK");
    EXPECT_EQ(Scalar(FDatabase.DB(), "SELECT COUNT(DISTINCT CD_BANK) FROM BANKS_ENTERPRISE"),
              banksAfter.size());
    for (const QString& bank : banksBefore)
        EXPECT_TRUE(banksAfter.contains(bank)) << bank.toStdString();
    EXPECT_TRUE(FProgress.Events.contains("EVENT_TYPES: 9 skipped"));
}

TEST_F(AuxiliaryData, AnEnglishRunAfterASpanishOneAddsItsCodesAndRenamesTheSharedOnes) {
    TDBController& db = FDatabase.DB();
    Run(AllFlags(), "es_MX");
    Run(AllFlags(), "en_GB");
    EXPECT_EQ(Column(db, "SELECT CD_ADDRESS_TYPE || '=' || DS_ADDRESS_TYPE FROM ADDRESS_TYPES ORDER BY 1"),
              (QStringList{"COB=Cobro", "COL=Collection", "DEL=Delivery", "DLG=Delegation", "ENT=Entrega",
                           "FAC=Facturación", "INV=Invoicing", "ORD=Orders", "PED=Pedidos"}));
    EXPECT_EQ(Rows("ZONES"), 11); // "NOR" is shared
    EXPECT_EQ(Column(db, "SELECT DS_ZONE FROM ZONES WHERE CD_ZONE = 'NOR'"), QStringList{"NORTH"});
    EXPECT_EQ(Column(db, "SELECT DS_ROUTE FROM ROUTES WHERE CD_ROUTE = '003'"), QStringList{"WALES"});
    // Event types are only inserted: both languages' codes, each once.
    EXPECT_EQ(Rows("EVENT_TYPES"), 18);
    EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM EVENT_TYPES WHERE CD_EVENT_TYPE = 'Metálico'"), 1);
    EXPECT_EQ(Column(db, "SELECT DISTINCT CAST(DTE_UPDATE AS DATE) FROM CURRENCIES"),
              QStringList{"2002-01-01"});
    // Two schemas of each language; only the English ones are the defaults.
    EXPECT_EQ(Column(db, "SELECT CD_SCHEMA || '=' || IS_DEFAULT FROM PRICE_SCHEMA ORDER BY 1"),
              (QStringList{"Compra=N", "Purchase=Y", "Sale=Y", "Venta=N"}));
    EXPECT_EQ(Column(db, "SELECT DS_PAYMENT_FORM FROM PAYMENT_FORMS WHERE CD_PAYMENT_FORM = '11'"),
              QStringList{"DRAFT IN 60  90 Y 120"});
}

TEST_F(AuxiliaryData, AStoredPaymentFormTakesEveryColumnOfItsRowTheUnsetOnesEmptied) {
    TDBController& db = FDatabase.DB();
    db.ExecuteDirect(
        "INSERT INTO PAYMENT_FORMS (CD_PAYMENT_FORM, DS_PAYMENT_FORM, QTY_PAYMENTS, FIRST_PAYMENT, "
        "RATE_OF_PAYMENT, FREE_DUE_DATES, PROMPT_PAYMENT, REMITTANCES) "
        "VALUES ('7', 'OLD', 2, 5, 30, '30,60', 'Y', 'Y')");
    std::array<bool, 14> flags{};
    flags[5] = true;
    Run(flags, "en_GB");
    EXPECT_EQ(
        Column(db,
               "SELECT DS_PAYMENT_FORM || '|' || QTY_PAYMENTS || '|' || COALESCE(FIRST_PAYMENT, -1) || '|' "
               "|| COALESCE(FREE_DUE_DATES, 'null') || '|' || RATE_OF_PAYMENT || '|' || PROMPT_PAYMENT "
               "|| '|' || REMITTANCES FROM PAYMENT_FORMS WHERE CD_PAYMENT_FORM = '7'"),
        QStringList{"DRAFT IN 30 Y 60|2|-1|null|30|N|N"});
    EXPECT_EQ(Rows("PAYMENT_FORMS"), 12);
}

TEST_F(AuxiliaryData, AStoredSchemaOfTheCodeStaysAndNoOtherDefaultIsCleared) {
    TDBController& db = FDatabase.DB();
    db.ExecuteDirect(
        "INSERT INTO PRICE_SCHEMA (CD_SCHEMA, DS_SCHEMA, ACTIVE, IS_DEFAULT, APPLY_TO, PRICE_TYPE) "
        "VALUES ('Venta', 'Mine', 'Y', 'N', 'S', 'N')");
    db.ExecuteDirect(
        "INSERT INTO PRICE_SCHEMA (CD_SCHEMA, DS_SCHEMA, ACTIVE, IS_DEFAULT, APPLY_TO, PRICE_TYPE) "
        "VALUES ('Shop', 'Shop prices', 'Y', 'Y', 'S', 'N')");
    std::array<bool, 14> flags{};
    flags[13] = true;
    Run(flags, "es_ES");
    EXPECT_EQ(
        Column(db, "SELECT CD_SCHEMA || '=' || DS_SCHEMA || '=' || IS_DEFAULT FROM PRICE_SCHEMA ORDER BY 1"),
        (QStringList{"Compra=Precio de Compra=Y", "Shop=Shop prices=Y", "Venta=Mine=N"}));
    EXPECT_TRUE(FProgress.Events.contains("PRICE_SCHEMA: 1 skipped"));
}

// A failure that is no refusal of one row ends the step; the catalogues before stay.
TEST_F(AuxiliaryData, AFailureOtherThanARefusedRowEndsTheStep) {
    TDBController& db = FDatabase.DB();
    db.ExecuteDirect("CREATE EXCEPTION E_NO_ZONES 'No zones here'");
    db.ExecuteDirect("CREATE TRIGGER TR_NO_ZONES FOR ZONES BEFORE INSERT AS BEGIN "
                     "IF (NEW.CD_ZONE = 'EST') THEN EXCEPTION E_NO_ZONES; END");
    std::array<bool, 14> flags{};
    flags[6] = flags[7] = flags[8] = true;
    EXPECT_THROW(Run(flags), Exception);
    EXPECT_EQ(Rows("DISCOUNTS"), 3);
    EXPECT_EQ(Column(db, "SELECT CD_ZONE FROM ZONES ORDER BY CD_ZONE"), (QStringList{"NOR", "SUR"}));
    EXPECT_EQ(Rows("ROUTES"), 0);
}
