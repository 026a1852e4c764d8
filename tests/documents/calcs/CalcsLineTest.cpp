#include "CalcsDocuments.h"
#include "CalcsTestExpect.h"
#include "Corvelan.Exceptions.h"

namespace {

// The tables name the discount columns PRC_DISC and IMP_DISC, whatever the line calls them.
TValues Renamed(const TTestPricedLineOrm& line, TValues values) {
    for (auto& [name, value] : values) {
        if (qstrcmp(name, "PRC_DISC") == 0) name = line.DiscountPercentName();
        if (qstrcmp(name, "IMP_DISC") == 0) name = line.DiscountAmountName();
    }
    return values;
}

// Runs the kind's line operation on a new line filled with `input`.
void CalcNewLine(const TPricedKind& kind, TTestPricedLineOrm& line, const TCustomOrm& header,
                 const TValues& input) {
    line.New();
    SetValues(line, Renamed(line, input));
    kind.CalcLine(line, header);
}

void ExpectLineValues(const TTestPricedLineOrm& line, const TValues& expected, const QString& context) {
    ExpectValues(line, Renamed(line, expected), context);
}

class CalcsLine : public ::testing::Test {
protected:
    void SetUp() override {
        FHeader.New();
        SetValue(FHeader, "PRICE_TYPE", "N");
    }

    TTestPricedHeaderOrm FHeader;
};

TEST_F(CalcsLine, AmountsOfEveryPricedKind) {
    struct TCase {
        const char* name;
        TValues input;
        TValues expected;
    };
    const TValues worked = {
        {"QTY_QUANTITY", "3"}, {"PRI_UNIT", "12.50"}, {"PRC_DISC", "10"}, {"PRC_TAX", "21"}};
    auto with = [&worked](TValues extra) {
        TValues values = worked;
        values.insert(values.end(), extra.begin(), extra.end());
        return values;
    };
    const TCase cases[] = {
        {"worked example",
         worked,
         {{"PRI_UNIT", "12.5000"},
          {"IMP_RAW", "37.5000"},
          {"IMP_DISC", "3.7500"},
          {"IMP_NET", "33.7500"},
          {"IMP_TAX", "7.0875"},
          {"IMP_SURCHARGE", "null"},
          {"IMP_TOTAL", "40.8375"}}},
        {"surcharge applied",
         with({{"APPLY_SURCHARGE", "Y"}, {"PRC_SURCHARGE", "5.2"}}),
         {{"IMP_SURCHARGE", "1.7550"}, {"IMP_TOTAL", "42.5925"}}},
        {"surcharge not applied clears a stale surcharge",
         with({{"APPLY_SURCHARGE", "N"}, {"PRC_SURCHARGE", "5.2"}, {"IMP_SURCHARGE", "9.99"}}),
         {{"PRC_SURCHARGE", "null"}, {"IMP_SURCHARGE", "null"}, {"IMP_TOTAL", "40.8375"}}},
        {"surcharge flag null",
         with({{"PRC_SURCHARGE", "5.2"}, {"IMP_SURCHARGE", "1"}}),
         {{"PRC_SURCHARGE", "null"}, {"IMP_SURCHARGE", "null"}, {"IMP_TOTAL", "40.8375"}}},
        {"zero surcharge percentage",
         with({{"APPLY_SURCHARGE", "Y"}, {"PRC_SURCHARGE", "0"}, {"IMP_SURCHARGE", "1"}}),
         {{"PRC_SURCHARGE", "null"}, {"IMP_SURCHARGE", "null"}, {"IMP_TOTAL", "40.8375"}}},
        {"zero discount",
         with({{"PRC_DISC", "0"}, {"IMP_DISC", "5"}}),
         {{"PRC_DISC", "null"}, {"IMP_DISC", "null"}, {"IMP_NET", "37.5000"}, {"IMP_TOTAL", "45.3750"}}},
        {"zero tax rate",
         with({{"PRC_TAX", "0"}, {"IMP_TAX", "5"}}),
         {{"PRC_TAX", "null"}, {"IMP_TAX", "null"}, {"IMP_TOTAL", "33.7500"}}},
        {"null quantity",
         with({{"QTY_QUANTITY", nullptr}}),
         {{"IMP_RAW", "null"},
          {"IMP_DISC", "null"},
          {"IMP_NET", "0.0000"},
          {"IMP_TAX", "0.0000"},
          {"IMP_TOTAL", "null"}}},
        {"null price",
         with({{"PRI_UNIT", nullptr}}),
         {{"IMP_RAW", "null"}, {"IMP_NET", "0.0000"}, {"IMP_TOTAL", "null"}}},
        {"zero quantity",
         with({{"QTY_QUANTITY", "0"}}),
         {{"IMP_RAW", "0.0000"}, {"IMP_NET", "0.0000"}, {"IMP_TAX", "0.0000"}, {"IMP_TOTAL", "0.0000"}}},
        {"full discount",
         with({{"PRC_DISC", "100"}, {"APPLY_SURCHARGE", "Y"}, {"PRC_SURCHARGE", "5.2"}}),
         {{"IMP_DISC", "37.5000"},
          {"IMP_NET", "0.0000"},
          {"IMP_TAX", "0.0000"},
          {"IMP_SURCHARGE", "0.0000"},
          {"IMP_TOTAL", "0.0000"}}},
        {"negative discount raises the net",
         with({{"PRC_DISC", "-10"}}),
         {{"IMP_DISC", "-3.7500"}, {"IMP_NET", "41.2500"}, {"IMP_TOTAL", "49.9125"}}},
        {"percentage tie rounds to even",
         {{"QTY_QUANTITY", "1"}, {"PRI_UNIT", "0.0105"}, {"PRC_TAX", "10"}},
         {{"IMP_TAX", "0.0010"}, {"IMP_TOTAL", "0.0115"}}},
        {"seven-decimal price is read with four",
         {{"QTY_QUANTITY", "1"}, {"PRI_UNIT", "12.34565"}},
         {{"IMP_RAW", "12.3456"}, {"IMP_TAX", "null"}, {"IMP_TOTAL", "12.3456"}}},
    };
    for (const TPricedKind& kind : PricedKinds)
        for (const TCase& c : cases) {
            TTestPricedLineOrm line(kind.Shape);
            CalcNewLine(kind, line, FHeader, c.input);
            ExpectLineValues(line, c.expected, QStringLiteral("%1, %2").arg(kind.Name, c.name));
        }
}

TEST_F(CalcsLine, UnitPriceFromTheHeaderPriceType) {
    struct TCase {
        const char* name;
        const char* priceType;
        TValues input;
        const char* unit;
        const char* gross; // of two units
    };
    const TCase cases[] = {
        {"points", "P", {{"PRI_POINTS", "12.5"}, {"PRI_UNIT", "7"}}, "25.0000", "50.0000"},
        {"first character decides", "Pts", {{"PRI_POINTS", "12.5"}}, "25.0000", "50.0000"},
        {"null points", "P", {{"PRI_UNIT", "7"}}, "0.0000", "0.0000"},
        {"tax included",
         "T",
         {{"PRI_WITH_TAX", "121"}, {"PRC_TAX", "21"}, {"PRI_UNIT", "7"}},
         "100.0000",
         "200.0000"},
        {"tax included, rounded", "T", {{"PRI_WITH_TAX", "10"}, {"PRC_TAX", "21"}}, "8.2645", "16.5290"},
        {"tax included at null rate", "T", {{"PRI_WITH_TAX", "121"}}, "121.0000", "242.0000"},
        {"tax included at zero rate",
         "T",
         {{"PRI_WITH_TAX", "121"}, {"PRC_TAX", "0"}},
         "121.0000",
         "242.0000"},
        {"null tax-included price", "T", {{"PRC_TAX", "21"}, {"PRI_UNIT", "7"}}, "0.0000", "0.0000"},
        {"plain keeps the typed price",
         "N",
         {{"PRI_POINTS", "12.5"}, {"PRI_UNIT", "7.5"}},
         "7.5000",
         "15.0000"},
        {"no price type", nullptr, {{"PRI_POINTS", "12.5"}, {"PRI_UNIT", "7.5"}}, "7.5000", "15.0000"},
        {"empty price type", "", {{"PRI_POINTS", "12.5"}, {"PRI_UNIT", "7.5"}}, "7.5000", "15.0000"},
    };
    SetValue(FHeader, "PRI_POINT_VALUE", "2");
    for (const TPricedKind& kind : PricedKinds) {
        if (kind.Shape == TPricedLineShape::PriceAsEntered) continue;
        for (const TCase& c : cases) {
            SetValue(FHeader, "PRICE_TYPE", c.priceType);
            TTestPricedLineOrm line(kind.Shape);
            TValues input = c.input;
            input.emplace_back("QTY_QUANTITY", "2");
            CalcNewLine(kind, line, FHeader, input);
            ExpectLineValues(line, {{"PRI_UNIT", c.unit}, {"IMP_RAW", c.gross}},
                             QStringLiteral("%1, %2").arg(kind.Name, c.name));
        }
    }
}

TEST_F(CalcsLine, PriceAsEnteredKindsIgnoreThePriceType) {
    SetValue(FHeader, "PRICE_TYPE", "P");
    SetValue(FHeader, "PRI_POINT_VALUE", "2");
    for (const TPricedKind& kind : PricedKinds) {
        if (kind.Shape != TPricedLineShape::PriceAsEntered) continue;
        TTestPricedLineOrm line(kind.Shape);
        CalcNewLine(kind, line, FHeader, {{"QTY_QUANTITY", "1"}, {"PRI_UNIT", "7.5"}});
        ExpectLineValues(line, {{"PRI_UNIT", "7.5000"}, {"IMP_RAW", "7.5000"}}, QLatin1String(kind.Name));
    }
}

TEST_F(CalcsLine, FailuresAreReportedWithTheirCause) {
    const TPricedKind& quote = PricedKindNamed("sales quote");
    // A line without the columns of its price type.
    SetValue(FHeader, "PRICE_TYPE", "P");
    TTestPricedLineOrm plainLine(TPricedLineShape::PriceAsEntered);
    plainLine.New();
    try {
        quote.CalcLine(plainLine, FHeader);
        ADD_FAILURE() << "a missing column must raise";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field 'PRI_POINTS' not found"));
    }
    // A line that is not being edited is not written.
    SetValue(FHeader, "PRICE_TYPE", "N");
    TTestPricedLineOrm posted(TPricedLineShape::PriceFromHeader);
    CalcNewLine(quote, posted, FHeader, {{"QTY_QUANTITY", "1"}, {"PRI_UNIT", "7"}});
    posted.Post();
    posted.Edit();
    SetValue(posted, "QTY_QUANTITY", "2");
    posted.Post();
    EXPECT_THROW(quote.CalcLine(posted, FHeader), Exception);
    EXPECT_EQ(ValueText(posted, "IMP_RAW"), QStringLiteral("7.0000"));
}

} // namespace
