#include "BulkPriceOperations.h"
#include "BulkPricesDatabase.h"
#include "DMBulkPrices.h"
#include "MathParser.h"
#include "ModelBulkPrices.h"
#include "ModelPriceSchema.h"
#include "ORMPriceSchema.h"
#include "TestFailures.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

const QString Retail = QStringLiteral("RETAIL");
const QString Trade = QStringLiteral("TRADE");

struct TCriteria {
    std::map<QString, QString> Values; // column -> value; NOT_ flags included
};

std::unique_ptr<TBulkPriceSearchOrm> Criteria(const TCriteria& ACriteria, const QString& ASchema = Retail) {
    auto record = std::make_unique<TBulkPriceSearchOrm>(TDisplayFormats());
    record->New();
    record->Field(QStringLiteral("CD_SCHEMA")).SetAsString(ASchema);
    for (const auto& [name, value] : ACriteria.Values)
        record->Field(name).SetAsString(value);
    record->Post();
    return record;
}

QStringList Codes(TBulkPricesModel& AModel) {
    QStringList codes;
    for (int row = 0; row < AModel.List().RowCount(); ++row)
        codes << AModel.List().Value(row, bpCdItem).toString();
    return codes;
}

QString PriceText(const TBulkPricesModel& AModel, int ARow) {
    const auto price = const_cast<TBulkPricesModel&>(AModel).List().Price(ARow);
    return price ? ScaledDecimal::FormatTrimmed(*price, TBulkPricesList::PriceScale) : QStringLiteral("null");
}

class BulkPricesModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.AddSchema(Retail);
        FDB.AddSchema(Trade);
        FDB.AddItemType(QStringLiteral("CAB"), QStringLiteral("FRAGILE"));
        const QList<BulkPricesDatabase::TItem> items{
            {QStringLiteral("AB_12"), QStringLiteral("Table oak"), 100, QStringLiteral("WAB"),
             QStringLiteral("TABLES")},
            {QStringLiteral("ABX12"), QStringLiteral("Table pine"), 80, QStringLiteral("RED"),
             QStringLiteral("TABLES")},
            {QStringLiteral("B_1"),
             QStringLiteral("Chair"),
             100,
             {},
             QStringLiteral("CHAIRS"),
             QStringLiteral("CAB")},
            {QStringLiteral("BX1"), QStringLiteral("Bench"), 45, QStringLiteral("GAB")},
            {QStringLiteral("O'KAY"), QStringLiteral("Shelf"), 60},
            {QStringLiteral("OLD"), QStringLiteral("Table retired"), 100, {}, {}, {}, QStringLiteral("N")}};
        for (const auto& item : items)
            FDB.AddItem(item);
        FDB.AddConfiguration(QStringLiteral("B_1"));
        FDB.AddPrice(Retail, QStringLiteral("AB_12"), QStringLiteral("80"));
        FDB.AddPrice(Retail, QStringLiteral("ABX12"), QStringLiteral("120.5"));
        FDB.AddPrice(Trade, QStringLiteral("BX1"), QStringLiteral("7"));
    }

    QStringList Search(const TCriteria& ACriteria, const QString& AOrderBy = QStringLiteral("CD_ITEM")) {
        TBulkPricesModel model(FDB.DB(), TDisplayFormats(), true);
        int count = -1;
        EXPECT_TRUE(model.ExecuteSearch(*Criteria(ACriteria), AOrderBy, count));
        EXPECT_EQ(count, model.List().RowCount());
        return Codes(model);
    }

    BulkPricesDatabase FDB;
};

TEST(BulkPricesSQL, SQLServerStatementsAsGoldenText) {
    auto criteria = Criteria({{{QStringLiteral("CD_ITEM"), QStringLiteral("A_*")},
                               {QStringLiteral("NOT_CD_COLOR"), QStringLiteral("Y")},
                               {QStringLiteral("CD_COLOR"), QStringLiteral("R?")},
                               {QStringLiteral("DIM_X"), QStringLiteral("100")},
                               {QStringLiteral("WITHOUT_CONFIGURATION"), QStringLiteral("Y")}}});
    const auto statements =
        DMBulkPrices::SearchStatements(*criteria, QStringLiteral("DIM_X"), TDBType::dbtMSSQL);
    EXPECT_EQ(statements.Rows.join(QLatin1Char('\n')),
              QStringLiteral(
                  "SELECT PL.PRICE, I.CD_ITEM, I.DS_ITEM, I.CD_COLOR, IT.CD_MNF_STATION AS MNF_PATH,\n"
                  "I.DIM_X, I.DIM_Y, I.DIM_Z, I.CD_ITEM_TYPE, I.CD_FAMILY, IT.CD_WARNING,\n"
                  "CASE WHEN EXISTS (SELECT 1 FROM CONFIGURATIONS C WHERE C.CD_PARENT = I.CD_ITEM)\n"
                  "THEN N'Y' ELSE N'N' END AS HAS_CONFIGURATION, PL.CD_ITEM AS PRICED_ITEM\n"
                  "FROM ITEMS I\n"
                  "LEFT OUTER JOIN PRICE_LIST PL ON PL.CD_ITEM = I.CD_ITEM AND PL.CD_SCHEMA = :prmCD_SCHEMA\n"
                  "LEFT OUTER JOIN ITEM_TYPES IT ON IT.CD_ITEM_TYPE = I.CD_ITEM_TYPE\n"
                  "WHERE I.ACTIVE = N'Y'\n"
                  "AND (I.CD_ITEM LIKE :prmCD_ITEM)\n"
                  "AND (NOT EXISTS (SELECT 1 FROM CONFIGURATIONS C WHERE C.CD_PARENT = I.CD_ITEM))\n"
                  "AND (I.DIM_X = CAST(:prmDIM_X AS DECIMAL(18,4)))\n"
                  "AND (I.CD_COLOR NOT LIKE :prmCD_COLOR)\n"
                  "ORDER BY 6, 2"));
    EXPECT_EQ(statements.Params.value(QStringLiteral("prmCD_ITEM")).toString(), QStringLiteral("A[_]%"));
    EXPECT_EQ(statements.Params.value(QStringLiteral("prmCD_COLOR")).toString(), QStringLiteral("R_"));
    // A price is written over the row read, or as a new one: never one statement doing either.
    EXPECT_EQ(DMBulkPrices::UpdatePrice.join(QLatin1Char('\n')),
              QStringLiteral("UPDATE PRICE_LIST SET PRICE = :prmPRICE\n"
                             "WHERE CD_SCHEMA = :prmCD_SCHEMA AND CD_ITEM = :prmCD_ITEM"));
    EXPECT_EQ(DMBulkPrices::InsertPrice.join(QLatin1Char('\n')),
              QStringLiteral("INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE)\n"
                             "VALUES (:prmCD_SCHEMA, :prmCD_ITEM, :prmPRICE)"));
    // Only the offered columns reach ORDER BY.
    EXPECT_EQ(MessageOf([&] {
                  DMBulkPrices::SearchStatements(*criteria, QStringLiteral("1; DROP TABLE ITEMS"),
                                                 TDBType::dbtMSSQL);
              }),
              QStringLiteral("The list cannot be ordered by '1; DROP TABLE ITEMS'"));
}

TEST_F(BulkPricesModelTest, CriteriaSelectTheActiveItems) {
    // The engine orders by code points: "X" comes before "_".
    const QString all = QStringLiteral("ABX12 AB_12 BX1 B_1 O'KAY");
    const struct {
        TCriteria Criteria;
        QString Expected;
    } cases[] = {
        {{}, all},
        {{{{QStringLiteral("CD_ITEM"), QStringLiteral("A?_*")}}}, QStringLiteral("AB_12")},
        {{{{QStringLiteral("CD_ITEM"), QStringLiteral("B_?")}}}, QStringLiteral("B_1")},
        {{{{QStringLiteral("CD_ITEM"), QStringLiteral("B_")}}}, QString()},
        {{{{QStringLiteral("CD_ITEM"), QStringLiteral("O'K*")}}}, QStringLiteral("O'KAY")},
        {{{{QStringLiteral("CD_ITEM"), QStringLiteral("B*")},
           {QStringLiteral("NOT_CD_ITEM"), QStringLiteral("Y")}}},
         QStringLiteral("ABX12 AB_12 O'KAY")},
        {{{{QStringLiteral("DS_ITEM"), QStringLiteral("Table*")},
           {QStringLiteral("NOT_DS_ITEM"), QStringLiteral("Y")}}},
         QStringLiteral("BX1 B_1 O'KAY")},
        // A null colour satisfies neither the pattern nor its negation.
        {{{{QStringLiteral("CD_COLOR"), QStringLiteral("*")}}}, QStringLiteral("ABX12 AB_12 BX1")},
        {{{{QStringLiteral("CD_COLOR"), QStringLiteral("*")},
           {QStringLiteral("NOT_CD_COLOR"), QStringLiteral("Y")}}},
         QString()},
        // Cut to the field's three characters: "*AB", the colours ending in AB.
        {{{{QStringLiteral("CD_COLOR"), QStringLiteral("*AB*")}}}, QStringLiteral("AB_12 BX1")},
        {{{{QStringLiteral("NOT_CD_FAMILY"), QStringLiteral("Y")}}}, all},
        {{{{QStringLiteral("DIM_X"), QStringLiteral("100")}}}, QStringLiteral("AB_12 B_1")},
        {{{{QStringLiteral("DIM_X"), QStringLiteral("100")},
           {QStringLiteral("CD_FAMILY"), QStringLiteral("TAB*")}}},
         QStringLiteral("AB_12")},
        {{{{QStringLiteral("WITHOUT_CONFIGURATION"), QStringLiteral("Y")}}},
         QStringLiteral("ABX12 AB_12 BX1 O'KAY")},
        {{{{QStringLiteral("WITHOUT_CONFIGURATION"), QStringLiteral("N")}}}, all},
        {{{{QStringLiteral("CD_WARNING"), QStringLiteral("FRAG*")}}}, QStringLiteral("B_1")},
        {{{{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("CAB")}}}, QStringLiteral("B_1")},
    };
    for (const auto& c : cases) {
        QString described;
        for (const auto& [name, value] : c.Criteria.Values)
            described += name + QLatin1Char('=') + value + QLatin1Char(' ');
        EXPECT_EQ(Search(c.Criteria).join(QLatin1Char(' ')), c.Expected) << described.toStdString();
    }
}

TEST_F(BulkPricesModelTest, RowsCarryTheSchemasPriceAndTheItemsColumns) {
    TBulkPricesModel model(FDB.DB(), TDisplayFormats(), true);
    int count = 0;
    ASSERT_TRUE(model.ExecuteSearch(*Criteria({}), QStringLiteral("DIM_X"), count));
    EXPECT_EQ(Codes(model).join(QLatin1Char(' ')), QStringLiteral("BX1 O'KAY ABX12 AB_12 B_1"));
    const TBulkPricesList& list = model.List();
    EXPECT_EQ(PriceText(model, 2), QStringLiteral("120.5"));
    EXPECT_EQ(PriceText(model, 0), QStringLiteral("null")); // priced in another schema only
    EXPECT_EQ(list.Value(4, bpHasConfiguration).toString(), QStringLiteral("Y"));
    EXPECT_EQ(list.Value(3, bpHasConfiguration).toString(), QStringLiteral("N"));
    EXPECT_EQ(list.Value(4, bpWarning).toString(), QStringLiteral("FRAGILE"));
    for (int row = 0; row < list.RowCount(); ++row) {
        EXPECT_EQ(list.Value(row, bpCheckMark).toString(), QStringLiteral("N"));
        EXPECT_EQ(list.Value(row, bpWasModified).toString(), QStringLiteral("N"));
    }
    EXPECT_FALSE(model.HasBeenChangedAnything());

    // The record copy: the price hook runs, but the record's own WAS_MODIFIED wins.
    model.GoFirst();
    auto record = model.GetCurrent();
    EXPECT_EQ(record->FCD_ITEM->AsString(), QStringLiteral("BX1"));
    EXPECT_EQ(record->Field(QStringLiteral("DIM_X")).AsString(), QStringLiteral("45"));
    model.UpdateCurrent(*record);
    EXPECT_EQ(list.Value(0, bpWasModified).toString(), QStringLiteral("N"));
    EXPECT_TRUE(model.HasBeenChangedAnything());

    // A removed row leaves only the list; the next row becomes current.
    model.RemoveCurrent();
    EXPECT_EQ(model.GetCurrent()->FCD_ITEM->AsString(), QStringLiteral("O'KAY"));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS")), 6);
}

TEST_F(BulkPricesModelTest, SaveWritesTheChangedRowsToTheSearchedSchema) {
    TBulkPricesModel model(FDB.DB(), TDisplayFormats(), true);
    model.SetCurrentSchema(0);
    ASSERT_EQ(model.GetCurrentCD_SCHEMA(), Retail);
    int count = 0;
    model.ExecuteSearch(*Criteria({}), QStringLiteral("CD_ITEM"), count); // ABX12 AB_12 BX1 B_1 O'KAY
    TBulkPricesList& list = model.List();
    list.SetPrice(0, std::nullopt);                                                  // cleared: no price
    list.SetPrice(1, ScaledDecimal::Parse(u"1.23456", TBulkPricesList::PriceScale)); // four decimals kept
    list.SetPrice(2, ScaledDecimal::Parse(u"15", TBulkPricesList::PriceScale));      // new in this schema
    list.SetPrice(3, ScaledDecimal::Parse(u"0", TBulkPricesList::PriceScale));       // a price of zero
    // The schema list moved after the search: the searched schema is written.
    model.SetCurrentSchema(1);
    ASSERT_EQ(model.GetCurrentCD_SCHEMA(), Trade);
    EXPECT_EQ(model.SaveChanges().Written, 4);
    EXPECT_FALSE(model.HasBeenChangedAnything());
    EXPECT_EQ(FDB.StoredPrice(Retail, QStringLiteral("AB_12")), QStringLiteral("1.2346000"));
    EXPECT_EQ(FDB.StoredPrice(Retail, QStringLiteral("ABX12")), QString());
    EXPECT_EQ(FDB.StoredPrice(Retail, QStringLiteral("B_1")), QStringLiteral("0.0000000"));
    EXPECT_EQ(FDB.StoredPrice(Retail, QStringLiteral("BX1")), QStringLiteral("15.0000000"));
    EXPECT_EQ(FDB.StoredPrice(Retail, QStringLiteral("O'KAY")), QString()); // unchanged row, not written
    EXPECT_EQ(FDB.StoredPrice(Trade, QStringLiteral("BX1")), QStringLiteral("7.0000000"));
    EXPECT_EQ(FDB.PriceRows(Trade), 1);
    // The price lookup of the documents reads the new prices.
    TPriceSchemaModel schemas(FDB.DB(), TDisplayFormats(), false);
    TPriceListOrm lookup{TDisplayFormats()};
    lookup.New();
    EXPECT_TRUE(schemas.GetRawPrice(*lookup.FPRICE, Retail, QStringLiteral("BX1")));
    EXPECT_EQ(lookup.FPRICE->AsFixed().ToString(), QStringLiteral("15.0000"));
    EXPECT_FALSE(schemas.GetRawPrice(*lookup.FPRICE, Retail, QStringLiteral("ABX12")));
    // The rows keep their flags: saving again writes the same prices again.
    EXPECT_EQ(list.Value(2, bpWasModified).toString(), QStringLiteral("Y"));
    EXPECT_EQ(model.SaveChanges().Written, 4);
    EXPECT_EQ(FDB.PriceRows(Retail), 3);
}

TEST_F(BulkPricesModelTest, AFailingRowSavesNothingAndKeepsTheChanges) {
    FDB.AddItems(5); // I0001..I0005
    FDB.AddPrice(Retail, QStringLiteral("I0001"), QStringLiteral("10"));
    FDB.RefusePricesOf(QStringLiteral("I0003"));
    TBulkPricesModel model(FDB.DB(), TDisplayFormats(), true);
    int count = 0;
    model.ExecuteSearch(*Criteria({{{QStringLiteral("CD_ITEM"), QStringLiteral("I*")}}}),
                        QStringLiteral("CD_ITEM"), count);
    ASSERT_EQ(count, 5);
    ApplyToEveryPrice(model, TPriceOperation::RoundToInteger);
    EXPECT_TRUE(model.Eof()); // clearing and rounding leave the cursor at the end
    ApplyToEveryPrice(model, TPriceOperation::IncrementValue, TFixed::FromInteger(5));
    EXPECT_EQ(model.CurrentRow(), 0);
    EXPECT_TRUE(MessageOf([&] { model.SaveChanges(); }).contains(QStringLiteral("price refused")));
    EXPECT_EQ(FDB.PriceRows(Retail), 3); // the rows of the fixture, I0001 at its old price
    EXPECT_EQ(FDB.StoredPrice(Retail, QStringLiteral("I0001")), QStringLiteral("10.0000000"));
    EXPECT_EQ(FDB.StoredPrice(Retail, QStringLiteral("I0002")), QString());
    EXPECT_TRUE(model.HasBeenChangedAnything());
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(model.List().Value(row, bpWasModified).toString(), QStringLiteral("Y")) << row;
    EXPECT_EQ(PriceText(model, 0), QStringLiteral("15"));
    EXPECT_EQ(PriceText(model, 1), QStringLiteral("5"));
}

TEST_F(BulkPricesModelTest, APriceAnotherConnectionSavedFirstIsLeftOutAndNamed) {
    auto other = FDB.NewController();
    TBulkPricesModel first(FDB.DB(), TDisplayFormats(), true);
    TBulkPricesModel second(*other, TDisplayFormats(), true);
    // BX1 has no price in the schema yet, AB_12 has one.
    const auto criteria = Criteria({{{QStringLiteral("CD_ITEM"), QStringLiteral("*B*1*")}}});
    int count = 0;
    first.ExecuteSearch(*criteria, QStringLiteral("CD_ITEM"), count); // ABX12 AB_12 BX1 B_1
    second.ExecuteSearch(*criteria, QStringLiteral("CD_ITEM"), count);
    ASSERT_EQ(count, 4);
    // The other user changes AB_12's price and gives BX1 its first one, and saves first.
    for (const int row : {1, 2})
        first.List().SetPrice(row, ScaledDecimal::Parse(u"11", TBulkPricesList::PriceScale));
    for (int row = 0; row < 4; ++row)
        second.List().SetPrice(row, ScaledDecimal::Parse(u"12", TBulkPricesList::PriceScale));
    const TBulkPriceSaveResult firstSaved = first.SaveChanges();
    EXPECT_EQ(firstSaved.Written, 2);
    EXPECT_TRUE(firstSaved.ChangedMeanwhile.isEmpty());
    const TBulkPriceSaveResult secondSaved = second.SaveChanges();
    EXPECT_EQ(secondSaved.Written, 2);
    EXPECT_EQ(secondSaved.ChangedMeanwhile, QStringList({"AB_12", "BX1"}));
    EXPECT_EQ(FDB.StoredPrice(Retail, QStringLiteral("AB_12")), QStringLiteral("11.0000000"));
    EXPECT_EQ(FDB.StoredPrice(Retail, QStringLiteral("BX1")), QStringLiteral("11.0000000"));
    EXPECT_EQ(FDB.StoredPrice(Retail, QStringLiteral("ABX12")), QStringLiteral("12.0000000"));
    EXPECT_EQ(FDB.StoredPrice(Retail, QStringLiteral("B_1")), QStringLiteral("12.0000000"));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM PRICE_LIST WHERE CD_ITEM = 'BX1'")), 2);
    // The prices written compare with what they wrote: saving them again is no conflict.
    EXPECT_EQ(first.SaveChanges().ChangedMeanwhile, QStringList());
}

TEST(BulkPriceOperations, NewPricesFromOldOnes) {
    const auto fixed = [](const char* text) { return TFixed::Parse(QString::fromLatin1(text)); };
    const struct {
        TPriceOperation Operation;
        const char* Price;
        const char* Value;
        const char* Expected;
    } cases[] = {
        {TPriceOperation::IncrementPercentage, "80", "15", "92.0000"},
        {TPriceOperation::DecrementPercentage, "80", "25", "60.0000"},
        {TPriceOperation::IncrementPercentage, "200", "10", "220.0000"},
        {TPriceOperation::DecrementPercentage, "200", "100", "0.0000"},
        {TPriceOperation::IncrementPercentage, "0", "10", "0.0000"},
        {TPriceOperation::AssignValue, "80", "3.25", "3.2500"},
        {TPriceOperation::ClearValue, "80", "0", "0.0000"},
        {TPriceOperation::IncrementValue, "0", "2.5", "2.5000"},
        {TPriceOperation::DecrementValue, "3", "5", "-2.0000"},
        {TPriceOperation::RoundToInteger, "0.5", "0", "0.0000"},
        {TPriceOperation::RoundToInteger, "1.5", "0", "2.0000"},
        {TPriceOperation::RoundToInteger, "-1.5", "0", "-2.0000"},
        {TPriceOperation::RoundToInteger, "2.5", "0", "2.0000"},
        {TPriceOperation::RoundToInteger, "3.5", "0", "4.0000"},
        {TPriceOperation::RoundToInteger, "2.4999", "0", "2.0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyPriceOperation(c.Operation, fixed(c.Price), fixed(c.Value)).ToString(),
                  QLatin1String(c.Expected))
            << int(c.Operation) << ' ' << c.Price << ' ' << c.Value;
}

TEST(BulkPriceOperations, TypedNumbersFollowTheUsersLocale) {
    const QLocale spanish(QStringLiteral("es_ES"));
    const QLocale english(QStringLiteral("en_GB"));
    EXPECT_EQ(ReadTypedNumber(QStringLiteral("2,5"), spanish)->ToString(), QStringLiteral("2.5000"));
    EXPECT_EQ(ReadTypedNumber(QStringLiteral("2.5"), english)->ToString(), QStringLiteral("2.5000"));
    EXPECT_EQ(ReadTypedNumber(QStringLiteral("-5"), english)->ToString(), QStringLiteral("-5.0000"));
    // Read exactly, rounded half to even to four decimals: no digit is lost past the 15th.
    EXPECT_EQ(ReadTypedNumber(QStringLiteral("0.30000000000000004"), english)->ToString(),
              QStringLiteral("0.3000"));
    EXPECT_EQ(ReadTypedNumber(QStringLiteral("123,456,789,012.3456"), english)->ToString(),
              QStringLiteral("123456789012.3456"));
    EXPECT_EQ(ReadTypedNumber(QStringLiteral("987.654.321.098,7654"), spanish)->ToString(),
              QStringLiteral("987654321098.7654"));
    for (const char* refused : {"abc", "", "1e400", "1e3", "0,500", "nan", "99999999999999999999"})
        EXPECT_FALSE(ReadTypedNumber(QLatin1String(refused), english)) << refused;
    // Thousands as the locale groups them; the other locale's form is refused, never misread.
    EXPECT_EQ(ReadTypedNumber(QStringLiteral("-1.234,5"), spanish)->ToString(), QStringLiteral("-1234.5000"));
    EXPECT_EQ(ReadTypedNumber(QStringLiteral("1,234.5"), english)->ToString(), QStringLiteral("1234.5000"));
    EXPECT_FALSE(ReadTypedNumber(QStringLiteral("2.5"), spanish));
    EXPECT_FALSE(ReadTypedNumber(QStringLiteral("2,5"), english));
}

TEST(BulkPriceOperations, RangesAreTwoWholeNumbersSplitAtTheFirstDash) {
    const struct {
        const char* Text;
        TPriceRange::TError Error;
        qint64 Low;
        qint64 High;
    } cases[] = {
        {"3-7", TPriceRange::None, 3, 7},      {"7-3", TPriceRange::None, 3, 7},
        {"5-5", TPriceRange::None, 5, 5},      {"10--5", TPriceRange::None, -5, 10},
        {"3", TPriceRange::Template, 0, 0},    {"1.5-3", TPriceRange::Integer, 0, 0},
        {"-5-10", TPriceRange::Integer, 0, 0}, {"a-b", TPriceRange::Integer, 0, 0},
    };
    for (const auto& c : cases) {
        const TPriceRange range = ReadPriceRange(QLatin1String(c.Text));
        EXPECT_EQ(range.Error, c.Error) << c.Text;
        if (c.Error == TPriceRange::None) {
            EXPECT_EQ(range.Low, c.Low) << c.Text;
            EXPECT_EQ(range.High, c.High) << c.Text;
        }
    }
}

class BulkPriceListTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.AddSchema(Retail);
        FDB.AddItems(1000);
        FDB.AddPrice(Retail, QStringLiteral("I0001"), QStringLiteral("3.5"));
        int count = 0;
        FModel.DoInitialize();
        FModel.ExecuteSearch(*Criteria({{{QStringLiteral("CD_ITEM"), QStringLiteral("I*")}}}),
                             QStringLiteral("CD_ITEM"), count);
    }

    BulkPricesDatabase FDB;
    TBulkPricesModel FModel{FDB.DB(), TDisplayFormats(), false};
};

TEST_F(BulkPriceListTest, RandomPricesStayWithinTheRange) {
    QRandomGenerator generator(42);
    for (const char* text : {"3-7", "7-3"}) {
        ApplyRandomPrices(FModel, ReadPriceRange(QLatin1String(text)), generator);
        std::set<QString> drawn;
        for (int row = 0; row < FModel.List().RowCount(); ++row)
            drawn.insert(PriceText(FModel, row));
        EXPECT_EQ(drawn, (std::set<QString>{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                            QStringLiteral("6")}))
            << text;
    }
    EXPECT_TRUE(FModel.HasBeenChangedAnything());
    EXPECT_EQ(FModel.List().Value(999, bpWasModified).toString(), QStringLiteral("Y"));
}

TEST_F(BulkPriceListTest, FormulasReadTheRowsColumnsInAnyCase) {
    FModel.List().SetValue(
        1, bpDimX, QVariant::fromValue(ScaledDecimal::Parse(u"0.5", TBulkPricesList::DimensionScale)));
    ApplyFormula(FModel, QStringLiteral("price*2+dim_x"));
    const QStringList lower{PriceText(FModel, 0), PriceText(FModel, 1), PriceText(FModel, 2)};
    EXPECT_EQ(lower, (QStringList{QStringLiteral("7"), QStringLiteral("0.5"), QStringLiteral("0")}));
    ApplyFormula(FModel, QStringLiteral("PRICE*2+DIM_X"));
    EXPECT_EQ(PriceText(FModel, 0), QStringLiteral("14"));
    EXPECT_EQ(PriceText(FModel, 1), QStringLiteral("1.5"));
}

TEST_F(BulkPriceListTest, AWrongFormulaStopsAtTheFirstRowAndChangesNothing) {
    for (const QString& formula :
         {QStringLiteral("PRICE*(2"), QString(), QStringLiteral("NO_SUCH_COLUMN+1")}) {
        EXPECT_EQ(MessageOf([&] { ApplyFormula(FModel, formula); }),
                  QStringLiteral("Wrong expression at: ") + formula + QLatin1Char(' '));
        EXPECT_EQ(PriceText(FModel, 0), QStringLiteral("3.5"));
        EXPECT_FALSE(FModel.HasBeenChangedAnything());
        EXPECT_EQ(FModel.List().Value(0, bpWasModified).toString(), QStringLiteral("N"));
    }
}

TEST_F(BulkPriceListTest, EveryColumnBecomesAVariableOfItsType) {
    FModel.GoFirst();
    auto record = FModel.GetCurrent();
    TMathParser parser;
    InsertVariablesFrom(parser, *record);
    const struct {
        const char* Formula;
        const char* Result;
    } cases[] = {{"PRICE+1", "4.5"},         {"DIM_Y+1", "1"},    {"CD_ITEM", "I0001"},
                 {"DS_ITEM", "Item 1"},      {"CHECK_MARK", "N"}, {"WAS_MODIFIED", "N"},
                 {"HAS_CONFIGURATION", "N"}, {"CD_COLOR", ""}};
    for (const auto& c : cases) {
        parser.SetFormula(QLatin1String(c.Formula));
        ASSERT_TRUE(parser.Evaluate()) << c.Formula;
        const QString result = QLatin1String(c.Formula).contains(QLatin1Char('+'))
                                   ? QString::number(parser.AsFloat())
                                   : parser.AsString();
        EXPECT_EQ(result, QLatin1String(c.Result)) << c.Formula;
    }
}

} // namespace
