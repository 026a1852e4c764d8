#include "Corvelan.Exceptions.h"
#include "MastersDatabase.h"
#include "ModelPriceSchema.h"
#include "ModelTaxes.h"

#include <QSet>
#include <gtest/gtest.h>

#include <QDateTime>

namespace {

QString Message(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& failure) {
        return failure.Message();
    }
    return QString();
}

class TaxesModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.AddTax(QStringLiteral("A"), QStringLiteral("General"), QStringLiteral("21"),
                   QStringLiteral("5.2"));
        FDB.AddTax(QStringLiteral("B"), QStringLiteral("Reducido"), QStringLiteral("10"),
                   QStringLiteral("1.4"));
        FModel = std::make_unique<TTaxesModel>(FDB.DB(), TDisplayFormats(), true);
    }

    QStringList Listed() {
        QStringList codes;
        for (FModel->Refresh(); !FModel->Eof(); FModel->Next())
            codes << FModel->GetCurrent()->FCD_TAX->AsString();
        return codes;
    }

    MastersDatabase FDB;
    std::unique_ptr<TTaxesModel> FModel;
};

TEST_F(TaxesModelTest, TaxRowIgnoresTheDateAndAMissingCodeGivesAnEmptyRecord) {
    const QDateTime outside(QDate(1990, 1, 1), QTime());
    auto general = FModel->GetTaxRow(outside, QStringLiteral("A"));
    auto missing = FModel->GetTaxRow(outside, QStringLiteral("ZZ"));
    auto empty = FModel->GetTaxRow(outside, QString());
    EXPECT_EQ(general->FPRC_TAX->AsFixed(), TFixed::Parse(u"21"));
    EXPECT_EQ(general->FPRC_SURCHARGE->AsFixed(), TFixed::Parse(u"5.2"));
    for (const auto* none : {missing.get(), empty.get()}) {
        EXPECT_TRUE(none->FCD_TAX->IsNull());
        EXPECT_EQ(none->FPRC_TAX->AsFixed(), TFixed());
        EXPECT_EQ(none->FPRC_SURCHARGE->AsFixed(), TFixed());
    }
    // Each call hands out a record of its own.
    auto reduced = FModel->GetTaxRow(outside, QStringLiteral("B"));
    general.reset();
    EXPECT_EQ(reduced->FCD_TAX->AsString(), QStringLiteral("B"));
    EXPECT_EQ(reduced->FPRC_TAX->AsFixed(), TFixed::Parse(u"10"));
}

TEST_F(TaxesModelTest, SearchesDescriptionsAndPercentagesInTheChosenOrder) {
    EXPECT_EQ(Listed(), (QStringList{"A", "B"}));
    FModel->ExecuteSearch(QStringLiteral("reduc"));
    EXPECT_EQ(Listed(), QStringList{"B"});
    FModel->ExecuteSearch(QStringLiteral("21.00"));
    EXPECT_EQ(Listed(), QStringList{"A"});
    FModel->OrderBy() = {TOrderField{QStringLiteral("PRC_TAX"), ftFMTBcd}};
    FModel->ExecuteSearch(QString());
    EXPECT_EQ(Listed(), (QStringList{"B", "A"}));
}

TEST_F(TaxesModelTest, CodesWithOtherCharactersAreRefused) {
    QString shown;
    FModel->SetShowMessage([&shown](const QString& text) { shown = text; });
    TTaxOrm tax{TDisplayFormats()};
    tax.New();
    for (const QString code : {"a", "Z", "7", "_", "-", ".", " "}) {
        tax.FCD_TAX->SetAsString(code);
        EXPECT_TRUE(FModel->BusinessRulesValidate(tax)) << code.toStdString();
    }
    tax.FCD_TAX->SetAsString(QStringLiteral("%"));
    EXPECT_FALSE(FModel->BusinessRulesValidate(tax));
    EXPECT_EQ(shown, QStringLiteral("Code contains invalid character: %"));
}

TEST_F(TaxesModelTest, WritesRowsAndNamesWhatIsMissing) {
    auto tax = std::make_unique<TTaxOrm>(TDisplayFormats());
    tax->New();
    FModel->SetDefaultValues(*tax);
    EXPECT_EQ(tax->FSPECIAL->AsString(), QStringLiteral("N"));
    EXPECT_TRUE(tax->FPRC_TAX->IsNull());
    tax->FCD_TAX->SetAsString(QStringLiteral("C"));
    tax->FPRC_TAX->SetAsString(QStringLiteral("4"));
    tax->FPRC_SURCHARGE->SetAsString(QStringLiteral("0.5"));
    tax->FDTE_INI_EFFECT->SetAsDateTime(QDateTime(QDate(2024, 1, 1), QTime()));
    tax->Post();
    FModel->Insert(*tax);
    auto changed = tax->Clone();
    changed->Edit();
    changed->FDS_TAX->SetAsString(QStringLiteral("Superreducido"));
    changed->Post();
    // Written over the row as read, never over one the record did not read.
    EXPECT_EQ(Message([&] { FModel->Update(*changed, *tax); }),
              QStringLiteral("Update Imposible!  There is a problem with this operation"));
    FModel->Update(*changed, *FModel->FindRecord(QStringLiteral("C")));
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT DS_TAX FROM TAXES WHERE CD_TAX = 'C'")),
              QStringList{"Superreducido"});

    auto ghost = tax->Clone();
    ghost->Edit();
    ghost->FCD_TAX->SetAsString(QStringLiteral("Q"));
    ghost->Post();
    FModel->Insert(*ghost);
    auto read = FModel->FindRecord(QStringLiteral("Q"));
    FDB.Exec(QStringLiteral("DELETE FROM TAXES WHERE CD_TAX = 'Q'"));
    EXPECT_EQ(Message([&] { FModel->Update(*ghost, *read); }), QStringLiteral("Record not found!"));
    EXPECT_EQ(Message([&] { FModel->Delete(*ghost); }), QStringLiteral("Record not found!"));
    FModel->Delete(*tax);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(1) FROM TAXES")), 2);
}

TEST_F(TaxesModelTest, ReferencesNameTheFirstTableThatUsesTheCode) {
    EXPECT_FALSE(FModel->IsReferenced(QStringLiteral("A")));
    FDB.Exec(QStringLiteral("INSERT INTO LIN_INV_SLS (CD_TAX) VALUES ('A')"));
    FDB.Exec(QStringLiteral("INSERT INTO LIN_BDG_PRS (CD_TAX) VALUES ('A')"));
    EXPECT_TRUE(FModel->IsReferenced(QStringLiteral("A")));
    EXPECT_EQ(FModel->DBIntegrity()->LastTableName(), QStringLiteral("LIN_INV_SLS"));
    EXPECT_TRUE(FModel->CodeExists(QStringLiteral("B"), QString()));
    EXPECT_FALSE(FModel->CodeExists(QStringLiteral("b"), QStringLiteral("B")));
    EXPECT_FALSE(FModel->CodeExists(QStringLiteral("C"), QString()));
}

class PriceSchemaModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.AddTax(QStringLiteral("A"), QStringLiteral("General"), QStringLiteral("10"));
        FDB.AddTax(QStringLiteral("Z"), QStringLiteral("Zero"), QStringLiteral("0"));
        FDB.AddTax(QStringLiteral("X"), QStringLiteral("Broken"), QStringLiteral("-100"));
        FModel = std::make_unique<TPriceSchemaModel>(FDB.DB(), TDisplayFormats(), true);
        FTarget.New();
    }

    std::unique_ptr<TPriceSchemaOrm> Schema(const QString& code, const QString& type) {
        auto schema = std::make_unique<TPriceSchemaOrm>(TDisplayFormats());
        schema->New();
        FModel->SetDefaultValues(*schema);
        schema->FCD_SCHEMA->SetAsString(code);
        schema->FPRICE_TYPE->SetAsString(type);
        schema->Post();
        schema->Edit();
        return schema;
    }

    MastersDatabase FDB;
    std::unique_ptr<TPriceSchemaModel> FModel;
    TPriceListOrm FTarget{TDisplayFormats()};
};

TEST_F(PriceSchemaModelTest, RawPriceFollowsTheSchemaType) {
    FDB.AddSchema(QStringLiteral("N"), QStringLiteral("N"));
    FDB.AddSchema(QStringLiteral("P"), QStringLiteral("P"), QStringLiteral("1.25"));
    FDB.AddSchema(QStringLiteral("T"), QStringLiteral("T"), {}, QStringLiteral("A"));
    FDB.AddSchema(QStringLiteral("T0"), QStringLiteral("T"), {}, QStringLiteral("Z"));
    FDB.AddSchema(QStringLiteral("TN"), QStringLiteral("T"));
    FDB.AddSchema(QStringLiteral("TX"), QStringLiteral("T"), {}, QStringLiteral("X"));
    FDB.AddSchema(QStringLiteral("PN"), QStringLiteral("P"));
    FDB.AddPrice(QStringLiteral("N"), QStringLiteral("I1"), QStringLiteral("121"));
    FDB.AddPrice(QStringLiteral("P"), QStringLiteral("I1"), QStringLiteral("4"));
    FDB.AddPrice(QStringLiteral("T"), QStringLiteral("I1"), QStringLiteral("110"));
    FDB.AddPrice(QStringLiteral("T"), QStringLiteral("I2"), QStringLiteral("0.0001"));
    FDB.AddPrice(QStringLiteral("T0"), QStringLiteral("I1"), QStringLiteral("121"));
    FDB.AddPrice(QStringLiteral("TN"), QStringLiteral("I1"), QStringLiteral("121"));
    FDB.AddPrice(QStringLiteral("TX"), QStringLiteral("I1"), QStringLiteral("121"));
    FDB.AddPrice(QStringLiteral("PN"), QStringLiteral("I1"), QStringLiteral("3"));
    FDB.AddPrice(QStringLiteral("GONE"), QStringLiteral("I1"), QStringLiteral("9"));
    const struct {
        const char* Schema;
        const char* Item;
        const char* Expected; // none: no price
    } cases[] = {
        {"N", "I1", "121.0000"},  {"P", "I1", "5.0000"},    {"T", "I1", "100.0000"}, {"T", "I2", "0.0001"},
        {"T0", "I1", "121.0000"}, {"TN", "I1", "121.0000"}, {"TX", "I1", nullptr},   {"PN", "I1", "0.0000"},
        {"N", "I9", nullptr},     {"GONE", "I1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Schema) + "/" + c.Item);
        const bool found =
            FModel->GetRawPrice(*FTarget.FPRICE, QString::fromLatin1(c.Schema), QString::fromLatin1(c.Item));
        EXPECT_EQ(found, c.Expected != nullptr);
        if (c.Expected)
            EXPECT_EQ(FTarget.FPRICE->AsFixed(), TFixed::Parse(QString::fromLatin1(c.Expected)));
        else
            EXPECT_TRUE(FTarget.FPRICE->IsNull());
    }
}

// The lines of a document priced at once get what each line priced alone gets: every
// schema type, items without a price, repeated codes, a code longer than any key, and
// more items than one statement asks for.
TEST_F(PriceSchemaModelTest, ManyLinesArePricedAsEachAlone) {
    FDB.AddSchema(QStringLiteral("N"), QStringLiteral("N"));
    FDB.AddSchema(QStringLiteral("P"), QStringLiteral("P"), QStringLiteral("1.25"));
    FDB.AddSchema(QStringLiteral("T"), QStringLiteral("T"), {}, QStringLiteral("A"));
    FDB.AddSchema(QStringLiteral("TX"), QStringLiteral("T"), {}, QStringLiteral("X"));
    for (const char* schema : {"N", "P", "T", "TX"})
        FDB.AddPrices(QLatin1String(schema), 230);
    FDB.AddPrice(QStringLiteral("T"), QStringLiteral("ÑÚ1"), QStringLiteral("0.0001"));
    QStringList items{QStringLiteral("ÑÚ1"), QStringLiteral("I00002"), QStringLiteral("I00002"),
                      QStringLiteral("NONE"), QStringLiteral("I00001 TOO LONG FOR A KEY")};
    for (int i = 250; i >= 1; i -= 2)
        items << QStringLiteral("I%1").arg(i, 5, 10, QLatin1Char('0'));
    for (const char* code : {"N", "P", "T", "TX", "NONE"}) {
        const QString schema = QLatin1String(code);
        const QHash<QString, QString> prices = FModel->GetRawPrices(schema, items);
        QSet<QString> priced;
        for (const QString& item : items) {
            SCOPED_TRACE(qPrintable(schema + u'/' + item));
            const bool found = item.size() <= 18 && FModel->GetRawPrice(*FTarget.FPRICE, schema, item);
            if (found) priced.insert(item);
            ASSERT_EQ(prices.contains(item), found);
            if (found) {
                EXPECT_EQ(TFixed::Parse(prices.value(item)), FTarget.FPRICE->AsFixed());
            }
        }
        EXPECT_EQ(prices.size(), priced.size());
    }
    EXPECT_EQ(FModel->GetRawPrices(QStringLiteral("N"), {}).size(), 0);
}

TEST_F(PriceSchemaModelTest, PriceGoesIntoTheFieldOfTheSchemaType) {
    FDB.AddSchema(QStringLiteral("P"), QStringLiteral("P"), QStringLiteral("2"));
    FDB.AddPrice(QStringLiteral("P"), QStringLiteral("I1"), QStringLiteral("3.5"));
    TPriceListOrm unit{TDisplayFormats()}, taxIncluded{TDisplayFormats()};
    unit.New();
    taxIncluded.New();
    unit.FPRICE->SetAsString(QStringLiteral("1"));
    EXPECT_TRUE(FModel->GetPrice(*unit.FPRICE, *FTarget.FPRICE, *taxIncluded.FPRICE, QStringLiteral("P"),
                                 QStringLiteral("I1")));
    EXPECT_TRUE(unit.FPRICE->IsNull());
    EXPECT_EQ(FTarget.FPRICE->AsFixed(), TFixed::Parse(u"3.5"));
    EXPECT_TRUE(taxIncluded.FPRICE->IsNull());
    EXPECT_FALSE(FModel->GetPrice(*unit.FPRICE, *FTarget.FPRICE, *taxIncluded.FPRICE, QStringLiteral("P"),
                                  QStringLiteral("I2")));
    EXPECT_TRUE(FTarget.FPRICE->IsNull());
}

TEST_F(PriceSchemaModelTest, ClonedPriceListReplacesTheDestinationsOrNothingChanges) {
    FDB.AddSchema(QStringLiteral("ORIGIN"), QStringLiteral("N"));
    FDB.AddSchema(QStringLiteral("DEST"), QStringLiteral("N"));
    FDB.AddPrices(QStringLiteral("ORIGIN"), 500);
    FDB.AddPrices(QStringLiteral("DEST"), 30);
    FDB.Exec(QStringLiteral("UPDATE PRICE_LIST SET PRICE = 7 WHERE CD_SCHEMA = 'DEST'"));

    FDB.Exec(QStringLiteral("CREATE EXCEPTION E_ROW_250 'row 250 refused'"));
    FDB.Exec(QStringLiteral(
        "CREATE TRIGGER T_ROW_250 FOR PRICE_LIST BEFORE INSERT AS BEGIN "
        "IF (NEW.CD_SCHEMA = 'DEST' AND NEW.CD_ITEM = 'I00250') THEN EXCEPTION E_ROW_250; END"));
    EXPECT_THROW(FModel->ClonePriceList(QStringLiteral("ORIGIN"), QStringLiteral("DEST")), Exception);
    EXPECT_EQ(FDB.PriceCount(QStringLiteral("DEST")), 30);
    EXPECT_EQ(
        FDB.Count(QStringLiteral("SELECT COUNT(1) FROM PRICE_LIST WHERE CD_SCHEMA = 'DEST' AND PRICE = 7")),
        30);

    FDB.Exec(QStringLiteral("DROP TRIGGER T_ROW_250"));
    FModel->ClonePriceList(QStringLiteral("ORIGIN"), QStringLiteral("DEST"));
    EXPECT_EQ(FDB.PriceCount(QStringLiteral("DEST")), 500);
    EXPECT_EQ(FDB.Count(QStringLiteral(
                  "SELECT COUNT(1) FROM PRICE_LIST O JOIN PRICE_LIST D ON D.CD_ITEM = O.CD_ITEM "
                  "AND D.PRICE = O.PRICE WHERE O.CD_SCHEMA = 'ORIGIN' AND D.CD_SCHEMA = 'DEST'")),
              500);
    EXPECT_EQ(FDB.PriceCount(QStringLiteral("ORIGIN")), 500);
}

TEST_F(PriceSchemaModelTest, DeleteTakesThePriceListAlongOrKeepsBoth) {
    FDB.AddSchema(QStringLiteral("FREE"), QStringLiteral("N"));
    FDB.AddSchema(QStringLiteral("USED"), QStringLiteral("N"));
    FDB.AddPrices(QStringLiteral("FREE"), 5);
    FDB.AddPrices(QStringLiteral("USED"), 5);
    // A table the screen does not ask about still holds the schema.
    FDB.Exec(QStringLiteral("ALTER TABLE PRICE_SCHEMA ADD CONSTRAINT PK_PS PRIMARY KEY (CD_SCHEMA)"));
    FDB.Exec(
        QStringLiteral("CREATE TABLE TARIFF_NOTES (CD_SCHEMA VARCHAR(12) NOT NULL REFERENCES PRICE_SCHEMA)"));
    FDB.Exec(QStringLiteral("INSERT INTO TARIFF_NOTES VALUES ('USED')"));
    FModel->Language = TLanguageLocation::es_ES;

    auto used = FModel->GetPriceSchema(QStringLiteral("USED"));
    EXPECT_EQ(Message([&] { FModel->Delete(*used); }),
              QStringLiteral("¡Ha sido imposible realizar la eliminacion!"));
    EXPECT_EQ(FDB.PriceCount(QStringLiteral("USED")), 5);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(1) FROM PRICE_SCHEMA WHERE CD_SCHEMA = 'USED'")), 1);

    FModel->Delete(*FModel->GetPriceSchema(QStringLiteral("FREE")));
    EXPECT_EQ(FDB.PriceCount(QStringLiteral("FREE")), 0);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(1) FROM PRICE_SCHEMA WHERE CD_SCHEMA = 'FREE'")), 0);
}

TEST_F(PriceSchemaModelTest, NewSchemaBasedOnAnotherEvaluatesTheFormulaPerRow) {
    FDB.AddSchema(QStringLiteral("BASE"), QStringLiteral("N"));
    FDB.AddPrice(QStringLiteral("BASE"), QStringLiteral("I1"), QStringLiteral("10"));
    FDB.AddPrice(QStringLiteral("BASE"), QStringLiteral("I2"), QStringLiteral("20"));
    FDB.AddPrice(QStringLiteral("BASE"), QStringLiteral("I3"), QStringLiteral("0.5"));

    auto rejected = Schema(QStringLiteral("BAD"), QStringLiteral("N"));
    EXPECT_THROW(FModel->NewPriceSchemaBasedOn(*rejected, QStringLiteral("BASE"),
                                               QStringLiteral("PRICE; DROP TABLE PRICE_LIST")),
                 Exception);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(1) FROM PRICE_SCHEMA WHERE CD_SCHEMA = 'BAD'")), 0);
    EXPECT_EQ(FDB.PriceCount(QStringLiteral("BASE")), 3);

    auto raised = Schema(QStringLiteral("UP"), QStringLiteral("N"));
    FModel->NewPriceSchemaBasedOn(*raised, QStringLiteral("BASE"), QStringLiteral("PRICE*1.1"));
    EXPECT_EQ(
        FDB.Column(QStringLiteral("SELECT PRICE FROM PRICE_LIST WHERE CD_SCHEMA = 'UP' ORDER BY CD_ITEM")),
        (QStringList{"11.0000000", "22.0000000", "0.5500000"}));
}

TEST_F(PriceSchemaModelTest, RulesOfASchema) {
    QStringList shown;
    FModel->SetShowMessage([&shown](const QString& text) { shown << text; });
    const TIntlPriceSchema& texts = FModel->IntlPriceSchema();

    auto normal = Schema(QStringLiteral("N1"), QStringLiteral("N"));
    normal->FCD_TAX->SetAsString(QStringLiteral("A"));
    normal->FPRI_POINT_VALUE->SetAsString(QStringLiteral("2"));
    EXPECT_TRUE(FModel->BusinessRulesValidate(*normal));
    EXPECT_TRUE(normal->FCD_TAX->IsNull());
    EXPECT_TRUE(normal->FPRI_POINT_VALUE->IsNull());
    EXPECT_EQ(shown, QStringList{texts.MessageTaxRemoved});

    const struct {
        const char* Type;
        const char* Active;
        const char* Default;
        const char* Code;
        QString Message;
    } refused[] = {
        {"P", "Y", "N", "P1", texts.MessagePricePerPointIsMandatory},
        {"T", "Y", "N", "T1", texts.MessageTaxIsMandatory},
        {"N", "N", "Y", "D1", texts.MessageDefaultSchemaShallBeActive},
        {"N", "Y", "N", "B%", QStringLiteral("Code contains invalid character: %")},
    };
    for (const auto& c : refused) {
        shown.clear();
        auto schema = Schema(QString::fromLatin1(c.Code), QString::fromLatin1(c.Type));
        schema->FACTIVE->SetAsString(QString::fromLatin1(c.Active));
        schema->FIS_DEFAULT->SetAsString(QString::fromLatin1(c.Default));
        EXPECT_FALSE(FModel->BusinessRulesValidate(*schema)) << c.Code;
        EXPECT_EQ(shown.value(0), c.Message) << c.Code;
    }
}

TEST_F(PriceSchemaModelTest, OneDefaultSchemaPerApplication) {
    FDB.AddSchema(QStringLiteral("S1"), QStringLiteral("N"), {}, {}, QStringLiteral("S"),
                  QStringLiteral("Y"));
    FDB.AddSchema(QStringLiteral("P1"), QStringLiteral("N"), {}, {}, QStringLiteral("P"),
                  QStringLiteral("Y"));
    FDB.AddSchema(QStringLiteral("B1"), QStringLiteral("N"), {}, {}, QStringLiteral("B"),
                  QStringLiteral("Y"));
    auto sales = Schema(QStringLiteral("S2"), QStringLiteral("N"));
    sales->FAPPLY_TO->SetAsString(QStringLiteral("S"));
    sales->FIS_DEFAULT->SetAsString(QStringLiteral("Y"));
    sales->Post();
    FModel->Insert(*sales);
    EXPECT_EQ(
        FDB.Column(QStringLiteral("SELECT CD_SCHEMA FROM PRICE_SCHEMA WHERE IS_DEFAULT = 'Y' ORDER BY 1")),
        (QStringList{"B1", "P1", "S2"}));
}

} // namespace
