#include "Corvelan.DBIntegrity.h"
#include "Corvelan.Exceptions.h"
#include "ModelDatabase.h"

#include <gtest/gtest.h>

namespace {

// A record holding one field of every kind a key may or may not have.
class TKeyOrm final : public TCustomOrm {
public:
    TKeyOrm() : TCustomOrm(TDisplayFormats()) { Construct(); }

protected:
    void Initialize() override {
        for (const auto& [name, kind] :
             std::initializer_list<std::pair<const char*, TFieldKind>>{{"CD_TEXT", ftWideString},
                                                                       {"NM_INT", ftInteger},
                                                                       {"DTE_DAY", ftDate},
                                                                       {"ID_BIG", ftLargeint},
                                                                       {"PICTURE", ftBlob},
                                                                       {"IMP_AMOUNT", ftFMTBcd},
                                                                       {"DTT_STAMP", ftTimeStamp}})
            AddField(kind, QLatin1String(name), kind == ftWideString ? 10 : 0);
        DataSet().CreateDataSet();
    }
};

class IntegrityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Db.Exec(QStringLiteral("CREATE TABLE CUSTOMERS (CD_CUSTOMER VARCHAR(5), CD_ROUTE VARCHAR(3))"));
        Db.Exec(QStringLiteral("CREATE TABLE SUPPLIERS (CD_SUPPLIER VARCHAR(5), CD_ROUTE VARCHAR(3))"));
        Db.AddRoute(QStringLiteral("R1"), QStringLiteral("North"));
        Db.AddRoute(QStringLiteral("R2"), QStringLiteral("South"));
        Db.Exec(QStringLiteral("INSERT INTO SUPPLIERS VALUES ('S1', 'R2')"));
        Integrity.AddRefOrigin(QStringLiteral("ROUTES"), {QStringLiteral("CD_ROUTE")});
        Integrity.AddReference(QStringLiteral("CUSTOMERS"), {QStringLiteral("CD_ROUTE")});
        Integrity.AddReference(QStringLiteral("SUPPLIERS"), {QStringLiteral("CD_ROUTE")});
        Integrity.SetShowMessage([this](const QString& text) { Messages << text; });
    }

    bool ReferencedKey(const QString& key) {
        Integrity.ClearOriginalValues();
        Integrity.AddOriginalValue(key);
        return Integrity.IsReferenced();
    }

    static bool ExistsAfterEdit(TDBIntegrity& integrity, const QString& original, const QString& current) {
        integrity.ClearOriginalValues();
        integrity.AddOriginalValue(original);
        TKeyOrm record;
        record.New();
        record.Field(QStringLiteral("CD_TEXT")).SetAsString(current);
        integrity.ClearCurrentValues();
        integrity.AddCurrentValue(&record.Field(QStringLiteral("CD_TEXT")));
        return integrity.Exists();
    }

    ModelDatabase Db;
    TDBIntegrity Integrity{Db.DB()};
    QStringList Messages;
};

} // namespace

TEST(DBIntegrity, CountingQueryNamesEachKeyColumnAsANumberedParameter) {
    EXPECT_EQ(TDBIntegrity::CountingQuery(QStringLiteral("PRICE_LIST"),
                                          {QStringLiteral("CD_SCHEMA"), QStringLiteral("CD_ITEM")}),
              (QStringList{"SELECT COUNT(1) FROM PRICE_LIST", "WHERE CD_SCHEMA = :prmPARAM00 ",
                           "AND   CD_ITEM = :prmPARAM01 "}));
}

TEST(DBIntegrity, AFormulaReferenceLooksForTheQuotedKeyInTheEnginesWords) {
    EXPECT_EQ(TDBIntegrity::FormulaCountingQuery(TDBType::dbtFirebird, QStringLiteral("CONFIGURATIONS"),
                                                 QStringLiteral("FORMULA_CD_COMPONENT")),
              (QStringList{"SELECT COUNT(1) FROM CONFIGURATIONS",
                           "WHERE POSITION(:prmPARAM00 IN FORMULA_CD_COMPONENT) > 0 "}));
    EXPECT_EQ(TDBIntegrity::FormulaCountingQuery(TDBType::dbtMSSQL, QStringLiteral("CONFIGURATIONS"),
                                                 QStringLiteral("FORMULA_CD_COMPONENT")),
              (QStringList{"SELECT COUNT(1) FROM CONFIGURATIONS",
                           "WHERE CHARINDEX(:prmPARAM00, FORMULA_CD_COMPONENT) > 0 "}));
    EXPECT_EQ(TDBIntegrity::QuotedKey(QStringLiteral("A\"B")), QStringLiteral("\"A\"\"B\""));
}

TEST_F(IntegrityTest, AKeyQuotedInAFormulaIsAReference) {
    Db.Exec(QStringLiteral("CREATE TABLE RULES (NM_RULE INTEGER, FORMULA VARCHAR(150))"));
    Db.Exec(QStringLiteral("INSERT INTO RULES VALUES (1, 'IFTE(N > 1; \"R1\"; \"R2X\")')"));
    TDBIntegrity rules(Db.DB());
    rules.AddRefOrigin(QStringLiteral("ROUTES"), {QStringLiteral("CD_ROUTE")});
    rules.AddFormulaReference(QStringLiteral("RULES"), QStringLiteral("FORMULA"));
    const auto referenced = [&rules](const QString& AKey) {
        rules.ClearOriginalValues();
        rules.AddOriginalValue(AKey);
        return rules.IsReferenced();
    };
    EXPECT_TRUE(referenced(QStringLiteral("R1")));
    EXPECT_EQ(rules.LastTableName(), QStringLiteral("RULES"));
    EXPECT_FALSE(referenced(QStringLiteral("R2"))); // "R2X" is another code
    EXPECT_FALSE(referenced(QStringLiteral("N")));  // a name outside quotes is no code
}

TEST_F(IntegrityTest, ReferenceFoundOnlyInTheSecondTableIsNamed) {
    EXPECT_TRUE(ReferencedKey(QStringLiteral(" R2 ")));
    EXPECT_EQ(Integrity.LastTableName(), QStringLiteral("SUPPLIERS"));
    EXPECT_FALSE(ReferencedKey(QStringLiteral("R1")));
    EXPECT_EQ(Integrity.LastTableName(), QString());
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(IntegrityTest, ExistsQueriesOnlyWhenTheKeyChanged) {
    // An origin that does not exist: any query would fail and speak.
    TDBIntegrity blind(Db.DB());
    blind.AddRefOrigin(QStringLiteral("NO_SUCH_TABLE"), {QStringLiteral("CD_ROUTE")});
    blind.SetShowMessage([this](const QString& text) { Messages << text; });
    EXPECT_FALSE(ExistsAfterEdit(blind, QStringLiteral("R1"), QStringLiteral("R1")));
    EXPECT_FALSE(ExistsAfterEdit(blind, QStringLiteral("abc"), QStringLiteral("ABC")));
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_FALSE(ExistsAfterEdit(blind, QStringLiteral("R1"), QStringLiteral("R2"))); // fails: counts as free
    EXPECT_EQ(Messages.size(), 1);

    EXPECT_TRUE(ExistsAfterEdit(Integrity, QStringLiteral("R9"), QStringLiteral("R1")));
    EXPECT_TRUE(ExistsAfterEdit(Integrity, QStringLiteral("  "), QStringLiteral("R1"))); // blank: a new key
    EXPECT_FALSE(ExistsAfterEdit(Integrity, QStringLiteral("R1"), QStringLiteral("R5")));
    ExistsAfterEdit(Integrity, QStringLiteral("R1"), QStringLiteral("R1"));
    Integrity.ClearOriginalValues(); // a new row right after opening the screen
    EXPECT_TRUE(Integrity.Exists());
}

TEST_F(IntegrityTest, AFailingCheckRefusesTheDeleteAndShowsWhy) {
    Integrity.AddReference(QStringLiteral("NO_SUCH_TABLE"), {QStringLiteral("CD_ROUTE")});
    EXPECT_TRUE(ReferencedKey(QStringLiteral("R1")));
    EXPECT_EQ(Integrity.LastTableName(), QStringLiteral("NO_SUCH_TABLE"));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].startsWith(QStringLiteral(
        "Error ccExists. SQL: SELECT COUNT(1) FROM NO_SUCH_TABLE\nWHERE CD_ROUTE = :prmPARAM00 ")))
        << Messages[0].toStdString();
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("NO_SUCH_TABLE"), Qt::CaseInsensitive));
}

TEST_F(IntegrityTest, KeyValuesKeepTheirKindWhenBound) {
    Db.Exec(QStringLiteral("CREATE TABLE EVENTS (NM_INT INTEGER, DTE_DAY DATE)"));
    Db.Exec(QStringLiteral("INSERT INTO EVENTS VALUES (42, '2024-02-29')"));
    TDBIntegrity events(Db.DB());
    events.AddRefOrigin(QStringLiteral("EVENTS"), {QStringLiteral("NM_INT"), QStringLiteral("DTE_DAY")});
    TKeyOrm record;
    record.New();
    record.Field(QStringLiteral("NM_INT")).SetAsInteger(42);
    record.Field(QStringLiteral("DTE_DAY")).SetAsVariant(QDate(2024, 2, 29));
    events.AddCurrentValue(&record.Field(QStringLiteral("NM_INT")));
    events.AddCurrentValue(&record.Field(QStringLiteral("DTE_DAY")));
    events.AddCurrentValue(nullptr); // no field, no value
    EXPECT_EQ(events.CurrentValues().size(), 2);
    EXPECT_TRUE(events.Exists());

    events.ClearCurrentValues();
    events.AddCurrentValue(&record.Field(QStringLiteral("NM_INT")));
    EXPECT_THROW(events.Exists(), Exception); // fewer values than key columns
}

TEST(DBIntegrity, KindsAKeyCannotHaveAreRefused) {
    TestDatabase database;
    TDBIntegrity integrity(database.DB());
    TKeyOrm record;
    const std::pair<const char*, const char*> cases[] = {
        {"ID_BIG", "TDBIntegrity.AddCurrentValue: Field DataType not Valid for a Primary Key"},
        {"PICTURE", "TDBIntegrity.AddCurrentValue: Field DataType not Valid for a Primary Key"},
        {"IMP_AMOUNT", "TDBIntegrity.AddCurrentValue: Field DataType Unknown but not fkUnknown"},
        {"DTT_STAMP", "TDBIntegrity.AddCurrentValue: Field DataType Unknown but not fkUnknown"},
    };
    for (const auto& [field, text] : cases) {
        SCOPED_TRACE(field);
        try {
            integrity.AddCurrentValue(&record.Field(QLatin1String(field)));
            FAIL() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QLatin1String(text));
        }
        EXPECT_THROW(integrity.AddOriginalValue(&record.Field(QLatin1String(field))), Exception);
    }
    EXPECT_TRUE(integrity.CurrentValues().isEmpty());
}
