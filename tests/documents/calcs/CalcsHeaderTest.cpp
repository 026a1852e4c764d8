#include "CalcsDocuments.h"
#include "CalcsFigures.h"
#include "CalcsTestExpect.h"
#include "Corvelan.Exceptions.h"

#include <algorithm>
#include <memory>

namespace {

struct TLineData {
    const char* net;
    const char* rate = nullptr;
    const char* surcharge = nullptr;
    const char* quantity = "1";
    TOrmStatus state = rsNew;
};

// A header in edit state whose posted lines carry the nets and tax data of `lines`.
std::unique_ptr<TTestPricedHeaderOrm> Document(TPricedLineShape shape, const TValues& header,
                                               const std::vector<TLineData>& lines) {
    auto document = std::make_unique<TTestPricedHeaderOrm>();
    document->New();
    SetValues(*document, header);
    for (const TLineData& given : lines) {
        auto line = std::make_unique<TTestPricedLineOrm>(shape);
        line->New();
        SetValues(*line, {{"IMP_NET", given.net},
                          {"PRC_TAX", given.rate},
                          {"PRC_SURCHARGE", given.surcharge},
                          {"QTY_QUANTITY", given.quantity}});
        line->Post();
        line->LineState = given.state;
        document->AddLine(std::move(line));
    }
    return document;
}

const TValues WorkedHeader = {{"VAT_REGIME", "N"},     {"SURCHARGE", "Y"},  {"CD_DISC_1", "D1"},
                              {"PRC_DISC_1", "10"},    {"CD_DISC_2", "D2"}, {"PRC_DISC_2", "5"},
                              {"OVER_PREVIOUS_2", "Y"}};
const TLineData WorkedFirst{"100", "21", "5.2", "3"};
const TLineData WorkedSecond{"50", "10", "1.4", "0"};

TValues With(TValues values, const TValues& changes) {
    for (const auto& change : changes) {
        auto same = [&](const auto& v) { return qstrcmp(v.first, change.first) == 0; };
        if (auto it = std::find_if(values.begin(), values.end(), same); it != values.end())
            it->second = change.second;
        else
            values.push_back(change);
    }
    return values;
}

const TPricedKind& Invoice = PricedKindNamed("sales invoice");

TEST(CalcsHeader, WorkedExampleInEveryKindAndLineOrder) {
    const TValues expected = {
        {"IMP_RAW", "150.0000"},         {"IMP_BASE_DISC_1", "150.0000"}, {"IMP_DISC_1", "15.0000"},
        {"IMP_BASE_DISC_2", "135.0000"}, {"IMP_DISC_2", "6.7500"},        {"IMP_BASE_DISC_3", "null"},
        {"IMP_DISC_3", "null"},          {"IMP_DISCS", "21.7500"},        {"IMP_NET", "128.2500"},
        {"PRC_REAL_DISC", "14.5000"},    {"PRC_TAX_1", "21.0000"},        {"PRC_SURCHARGE_1", "5.2000"},
        {"IMP_BASE_TAX_1", "85.5000"},   {"IMP_TAX_1", "17.9550"},        {"IMP_SURCHARGE_1", "4.4460"},
        {"IMP_SUM_TAXES_1", "22.4010"},  {"PRC_TAX_2", "10.0000"},        {"PRC_SURCHARGE_2", "1.4000"},
        {"IMP_BASE_TAX_2", "42.7500"},   {"IMP_TAX_2", "4.2750"},         {"IMP_SURCHARGE_2", "0.5985"},
        {"IMP_SUM_TAXES_2", "4.8735"},   {"PRC_TAX_3", "null"},           {"IMP_BASE_TAX_3", "null"},
        {"IMP_TAX_3", "null"},           {"IMP_SUM_TAXES_3", "null"},     {"IMP_TAX", "22.2300"},
        {"IMP_SURCHARGE", "5.0445"},     {"IMP_TAXES", "27.2745"},        {"IMP_TOTAL", "155.5245"},
    };
    for (const TPricedKind& kind : PricedKinds)
        for (const bool reversed : {false, true}) {
            const auto lines =
                reversed ? std::vector{WorkedSecond, WorkedFirst} : std::vector{WorkedFirst, WorkedSecond};
            auto document = Document(kind.Shape, WorkedHeader, lines);
            kind.CalcHeader(*document);
            const QString context = QStringLiteral("%1%2").arg(kind.Name, reversed ? " reversed" : "");
            ExpectValues(*document, expected, context);
            const TTestPricedLineOrm& first = document->LineAt(reversed ? 1 : 0);
            const TTestPricedLineOrm& second = document->LineAt(reversed ? 0 : 1);
            ExpectValues(first, {{"IMP_REAL_NET", "85.5000"}, {"PRI_REAL_UNIT", "28.5000"}}, context);
            ExpectValues(second, {{"IMP_REAL_NET", "42.7500"}, {"PRI_REAL_UNIT", "null"}}, context);
            EXPECT_TRUE(TCalcsDocuments::TotalsComputed(*document)) << qPrintable(context);
        }
}

// The worked example's figures as they print: the net kept, the bases adding up to it, each
// tax and surcharge its rate of its printed base, the sums of those and the total the net
// plus those. Each of the four amounts ends in half a cent, so on paper they add up to 27,29
// and the total to 155,54, not the four-decimal total's 155,52; the figures that print as the
// rule computed them stay as they are.
TEST(CalcsHeader, WorkedExampleToTheCentAddsUpAsPrinted) {
    for (const TTotalsRule rule : {TTotalsRule::Priced, TTotalsRule::PricedGrossInCents}) {
        auto document = Document(TPricedLineShape::PriceAsEntered, WorkedHeader, {WorkedFirst, WorkedSecond});
        Invoice.CalcHeader(*document);
        FiguresToCents(rule, *document);
        ExpectValues(*document,
                     {{"IMP_RAW", "150.0000"},
                      {"IMP_NET", "128.2500"},
                      {"IMP_TOTAL", "155.5400"},
                      {"IMP_BASE_TAX_1", "85.5000"},
                      {"IMP_BASE_TAX_2", "42.7500"},
                      {"IMP_BASE_TAX_3", "null"},
                      {"IMP_TAX_1", "17.9550"},
                      {"IMP_SURCHARGE_1", "4.4460"},
                      {"IMP_SUM_TAXES_1", "22.4100"},
                      {"IMP_TAX_2", "4.2750"},
                      {"IMP_SURCHARGE_2", "0.5985"},
                      {"IMP_SUM_TAXES_2", "4.8800"},
                      {"IMP_TAX_3", "null"},
                      {"IMP_SURCHARGE_3", "null"},
                      {"IMP_SUM_TAXES_3", "null"},
                      {"IMP_TAX", "22.2400"},
                      {"IMP_SURCHARGE", "5.0500"},
                      {"IMP_TAXES", "27.2900"},
                      {"PRC_REAL_DISC", "14.5000"}},
                     QStringLiteral("worked example"));
    }
}

// 10 % of a gross of 33.335 is 3.3335, which prints 3,33, where the gross prints 33,34 and the
// net 30,00: the discount prints as what the gross less the net leaves, 3,34.
TEST(CalcsHeader, HeaderDiscountsAddUpToTheGrossLessTheNetAsPrinted) {
    auto document =
        Document(TPricedLineShape::PriceAsEntered,
                 {{"VAT_REGIME", "N"}, {"CD_DISC_1", "D1"}, {"PRC_DISC_1", "10"}}, {{"33.335", "21"}});
    Invoice.CalcHeader(*document);
    FiguresToCents(TTotalsRule::Priced, *document);
    ExpectValues(
        *document,
        {{"IMP_RAW", "33.3350"}, {"IMP_DISC_1", "3.3400"}, {"IMP_DISCS", "3.3400"}, {"IMP_NET", "30.0015"}},
        QStringLiteral("one discount"));
}

// A line without a rate counts in the net and in no base; an exempt regime has no bases; a
// computation stopped short is left alone.
TEST(CalcsHeader, FiguresToTheCentLeaveWhatHasNoBreakdown) {
    auto untaxed = Document(TPricedLineShape::PriceAsEntered, {{"VAT_REGIME", "N"}},
                            {{"10.0049", "21"}, {"5.0049", "21"}, {"3.3333"}});
    Invoice.CalcHeader(*untaxed);
    FiguresToCents(TTotalsRule::Priced, *untaxed);
    // The base prints as the net less the untaxed line, 18,34 - 3,33, the tax as 3,15; the total
    // 18,34 + 3,15, where the four-decimal total 21.4952 would print 21,50.
    ExpectValues(*untaxed,
                 {{"IMP_NET", "18.3431"},
                  {"IMP_BASE_TAX_1", "15.0098"},
                  {"IMP_TAX_1", "3.1521"},
                  {"IMP_TAXES", "3.1521"},
                  {"IMP_TOTAL", "21.4900"}},
                 QStringLiteral("untaxed line"));

    auto exempt = Document(TPricedLineShape::PriceAsEntered, {{"VAT_REGIME", "E"}}, {{"10.0049", "21"}});
    Invoice.CalcHeader(*exempt);
    FiguresToCents(TTotalsRule::Priced, *exempt);
    ExpectValues(
        *exempt,
        {{"IMP_NET", "10.0049"}, {"IMP_BASE_TAX_1", "null"}, {"IMP_TAXES", "null"}, {"IMP_TOTAL", "10.0049"}},
        QStringLiteral("exempt"));

    auto four = Document(TPricedLineShape::PriceAsEntered, {{"VAT_REGIME", "N"}},
                         {{"1.0049", "21"}, {"1", "10"}, {"1", "4"}, {"1", "7"}});
    EXPECT_THROW(Invoice.CalcHeader(*four), Exception);
    FiguresToCents(TTotalsRule::Priced, *four);
    ExpectValues(*four, {{"IMP_NET", "4.0049"}, {"IMP_TOTAL", "null"}}, QStringLiteral("four rates"));
}

TEST(CalcsHeader, DiscountsRegimesAndSlots) {
    struct TCase {
        const char* name;
        TValues header;
        std::vector<TLineData> lines;
        TValues expected;
    };
    const std::vector<TLineData> worked = {WorkedFirst, WorkedSecond};
    const TCase cases[] = {
        {"discount 2 over the gross",
         With(WorkedHeader, {{"OVER_PREVIOUS_2", "N"}}),
         worked,
         {{"IMP_BASE_DISC_2", "150.0000"}, {"IMP_DISC_2", "7.5000"}, {"IMP_DISCS", "22.5000"}}},
        {"three cascading discounts",
         With(WorkedHeader, {{"CD_DISC_3", "D3"}, {"PRC_DISC_3", "10"}, {"OVER_PREVIOUS_3", "Y"}}),
         worked,
         {{"IMP_BASE_DISC_3", "128.2500"},
          {"IMP_DISC_3", "12.8250"},
          {"IMP_NET", "115.4250"},
          {"PRC_REAL_DISC", "23.0500"}}},
        {"no lines",
         WorkedHeader,
         {},
         {{"IMP_RAW", "null"},
          {"IMP_NET", "0.0000"},
          {"IMP_BASE_DISC_1", "0.0000"},
          {"PRC_REAL_DISC", "0.0000"},
          {"PRC_TAX_1", "null"},
          {"IMP_TAX", "null"},
          {"IMP_SURCHARGE", "null"},
          {"IMP_TAXES", "null"},
          {"IMP_TOTAL", "0.0000"}}},
        {"only deleted lines",
         WorkedHeader,
         {{"100", "21", "5.2", "1", rsDeleted}},
         {{"IMP_RAW", "null"}, {"IMP_NET", "0.0000"}, {"PRC_TAX_1", "null"}, {"IMP_TOTAL", "0.0000"}}},
        {"a deleted line adds nothing",
         WorkedHeader,
         {WorkedFirst, {"70", "4", "0.5", "1", rsDeleted}, WorkedSecond},
         {{"IMP_RAW", "150.0000"}, {"PRC_TAX_3", "null"}, {"IMP_TOTAL", "155.5245"}}},
        {"discount 2 without discount 1",
         {{"VAT_REGIME", "N"}, {"CD_DISC_2", "D2"}, {"PRC_DISC_2", "10"}},
         worked,
         {{"IMP_BASE_DISC_1", "null"},
          {"IMP_BASE_DISC_2", "0.0000"},
          {"IMP_DISC_2", "0.0000"},
          {"IMP_DISCS", "0.0000"},
          {"IMP_NET", "150.0000"},
          {"PRC_REAL_DISC", "0.0000"}}},
        {"discount 3 without discount 2",
         {{"VAT_REGIME", "N"},
          {"CD_DISC_1", "D1"},
          {"PRC_DISC_1", "10"},
          {"CD_DISC_3", "D3"},
          {"PRC_DISC_3", "10"}},
         worked,
         {{"IMP_BASE_DISC_3", "0.0000"},
          {"IMP_DISC_3", "0.0000"},
          {"IMP_NET", "135.0000"},
          {"PRC_REAL_DISC", "10.0000"}}},
        {"full header discount",
         {{"VAT_REGIME", "N"}, {"CD_DISC_1", "D1"}, {"PRC_DISC_1", "100"}},
         worked,
         {{"IMP_NET", "0.0000"},
          {"PRC_REAL_DISC", "100.0000"},
          {"PRC_TAX_1", "21.0000"},
          {"IMP_BASE_TAX_1", "null"},
          {"IMP_TAX_1", "0.0000"},
          {"IMP_BASE_TAX_2", "null"},
          {"IMP_TAX_2", "0.0000"},
          {"IMP_TOTAL", "0.0000"}}},
        {"a zero line takes a slot",
         {{"VAT_REGIME", "N"}},
         {{"100", "21"}, {"0", "4", nullptr, "0"}},
         {{"PRC_TAX_2", "4.0000"},
          {"IMP_BASE_TAX_2", "null"},
          {"IMP_TAX_2", "0.0000"},
          {"IMP_TOTAL", "121.0000"}}},
        {"rates ordered from the highest",
         {{"VAT_REGIME", "Y"}},
         {{"10", "4"}, {"10", "21"}, {"10", "10"}, {"10", "21"}},
         {{"PRC_TAX_1", "21.0000"},
          {"IMP_BASE_TAX_1", "20.0000"},
          {"PRC_TAX_2", "10.0000"},
          {"PRC_TAX_3", "4.0000"},
          {"IMP_TAX", "5.6000"},
          {"IMP_TOTAL", "45.6000"}}},
        {"a line without a rate is net but no tax base",
         {{"VAT_REGIME", "N"}},
         {{"100", "21"}, {"50"}},
         {{"IMP_NET", "150.0000"},
          {"IMP_BASE_TAX_1", "100.0000"},
          {"PRC_TAX_2", "null"},
          {"IMP_TOTAL", "171.0000"}}},
        {"export carries no tax",
         With(WorkedHeader, {{"VAT_REGIME", "E"}}),
         worked,
         {{"PRC_TAX_1", "null"},
          {"PRC_SURCHARGE_1", "null"},
          {"IMP_BASE_TAX_1", "null"},
          {"IMP_TAX", "null"},
          {"IMP_SURCHARGE", "null"},
          {"IMP_TAXES", "null"},
          {"IMP_TOTAL", "128.2500"}}},
        {"intra-community carries no tax",
         With(WorkedHeader, {{"VAT_REGIME", "I"}}),
         worked,
         {{"PRC_TAX_1", "null"}, {"IMP_TAXES", "null"}, {"IMP_TOTAL", "128.2500"}}},
        {"no regime carries no tax",
         With(WorkedHeader, {{"VAT_REGIME", nullptr}}),
         worked,
         {{"PRC_TAX_1", "null"}, {"IMP_TAXES", "null"}, {"IMP_TOTAL", "128.2500"}}},
        {"intra-community with tax",
         With(WorkedHeader, {{"VAT_REGIME", "Y"}}),
         worked,
         {{"IMP_TAXES", "27.2745"}, {"IMP_TOTAL", "155.5245"}}},
        {"party without surcharge",
         With(WorkedHeader, {{"SURCHARGE", "N"}}),
         worked,
         {{"PRC_TAX_1", "21.0000"},
          {"PRC_SURCHARGE_1", "null"},
          {"IMP_SURCHARGE_1", "null"},
          {"IMP_SUM_TAXES_1", "17.9550"},
          {"IMP_SUM_TAXES_2", "4.2750"},
          {"IMP_SURCHARGE", "null"},
          {"IMP_TAXES", "22.2300"},
          {"IMP_TOTAL", "150.4800"}}},
        {"surcharge of a rate from its first line",
         WorkedHeader,
         {{"100", "21", nullptr}, {"50", "21", "5.2"}},
         {{"PRC_SURCHARGE_1", "0.0000"}, {"IMP_SURCHARGE_1", "0.0000"}, {"IMP_SUM_TAXES_1", "26.9325"}}},
    };
    for (const TCase& c : cases) {
        auto document = Document(Invoice.Shape, c.header, c.lines);
        Invoice.CalcHeader(*document);
        ExpectValues(*document, c.expected, QLatin1String(c.name));
        EXPECT_TRUE(TCalcsDocuments::TotalsComputed(*document)) << c.name;
    }
}

TEST(CalcsHeader, RealNetsOfTheLines) {
    auto document = Document(
        Invoice.Shape, WorkedHeader,
        {{"100", "21", "5.2", "3", rsUnchanged}, {"70", "4", nullptr, "1", rsDeleted}, WorkedSecond});
    Invoice.CalcHeader(*document);
    const TTestPricedLineOrm& first = document->LineAt(0);
    const TTestPricedLineOrm& deleted = document->LineAt(1);
    EXPECT_EQ(first.LineState, rsModified);
    EXPECT_EQ(first.State(), dsBrowse);
    EXPECT_EQ(document->LineAt(2).LineState, rsNew);
    EXPECT_EQ(deleted.LineState, rsDeleted);
    EXPECT_EQ(ValueText(deleted, "IMP_REAL_NET"), QStringLiteral("null"));

    // The same totals again: nothing the user sees changes.
    TTestPricedLineOrm& line = document->LineAt(0);
    line.LineState = rsUnchanged;
    Invoice.CalcHeader(*document);
    EXPECT_EQ(line.LineState, rsUnchanged);
    // A change below the shown decimals does not count either (85.5044 is stored as 85.504).
    line.Edit();
    SetValue(line, "IMP_REAL_NET", "85.5044");
    Invoice.CalcHeader(*document);
    EXPECT_EQ(line.LineState, rsUnchanged);
    EXPECT_EQ(ValueText(line, "IMP_REAL_NET"), QStringLiteral("85.5000"));
    // A posted line read with more decimals than the computation keeps (a price of
    // seven) is written again as computed, still unseen.
    line.Edit();
    SetValue(line, "PRI_REAL_UNIT", "28.5000001");
    line.Post();
    Invoice.CalcHeader(*document);
    EXPECT_EQ(line.Field(QStringLiteral("PRI_REAL_UNIT")).SQLValue().toString(),
              QStringLiteral("28.5000000"));
    EXPECT_EQ(line.LineState, rsUnchanged);
    EXPECT_EQ(line.State(), dsBrowse);
}

TEST(CalcsHeader, SalesOrderGrossIsRoundedToCentsAfterEachLine) {
    struct TCase {
        std::vector<const char*> nets;
        const char* orderGross;
        const char* otherGross;
    };
    const TCase cases[] = {
        {{"0.125", "0.25"}, "0.3700", "0.3750"},
        {{"0.25", "0.125"}, "0.3800", "0.3750"},
        {{"0.015"}, "0.0200", "0.0150"},
        {{"0.025"}, "0.0200", "0.0250"},
        {{"0.035"}, "0.0400", "0.0350"},
        {{"-0.015"}, "-0.0200", "-0.0150"},
        // Running sums on a third-decimal tie that a double does not hold exactly: each rounds
        // the way its double falls (290.225 is 290.22500000000002), a true double tie to even.
        {{"290", "0.225"}, "290.2300", "290.2250"},
        {{"0.1", "0.045"}, "0.1400", "0.1450"},
        {{"1", "0.005"}, "1.0000", "1.0050"},
        {{"2.6", "0.075"}, "2.6800", "2.6750"},
        {{"-1", "-0.005"}, "-1.0000", "-1.0050"},
        {{"290.225", "0.01"}, "290.2400", "290.2350"},
    };
    for (const TPricedKind& kind : PricedKinds)
        for (const TCase& c : cases) {
            std::vector<TLineData> lines;
            for (const char* net : c.nets)
                lines.push_back({net});
            auto document = Document(kind.Shape, {{"VAT_REGIME", "N"}}, lines);
            kind.CalcHeader(*document);
            const bool order = qstrcmp(kind.Name, "sales order") == 0;
            EXPECT_EQ(ValueText(*document, "IMP_RAW"), QLatin1String(order ? c.orderGross : c.otherGross))
                << kind.Name << " " << c.nets.front();
        }
}

TEST(CalcsHeader, AFourthTaxRateLeavesTheDocumentWithoutTotals) {
    auto document = Document(Invoice.Shape, WorkedHeader,
                             {WorkedFirst, WorkedSecond, {"20", "4", "0.5"}, {"0", "7.5", nullptr, "0"}});
    try {
        Invoice.CalcHeader(*document);
        ADD_FAILURE() << "a fourth rate must raise";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("No se permiten más de tres IMPUESTOS diferentes por documento"));
    }
    ExpectValues(*document,
                 {{"IMP_RAW", "170.0000"},
                  {"IMP_NET", "145.3500"},
                  {"PRC_REAL_DISC", "14.5000"},
                  {"PRC_TAX_1", "null"},
                  {"IMP_BASE_TAX_1", "null"},
                  {"IMP_TAX", "null"},
                  {"IMP_SURCHARGE", "null"},
                  {"IMP_TAXES", "null"},
                  {"IMP_TOTAL", "null"}},
                 QStringLiteral("four rates"));
    EXPECT_EQ(ValueText(document->LineAt(0), "IMP_REAL_NET"), QStringLiteral("85.5000"));
    EXPECT_FALSE(TCalcsDocuments::TotalsComputed(*document));

    // Through the record's calculate event, as the screens run it, the caller learns it too.
    document->SetOnCalculate(
        [](TCustomOrm& header) { Invoice.CalcHeader(static_cast<THeaderOrm&>(header)); });
    EXPECT_THROW(document->Calculate(), Exception);

    // Without tax there are no slots to fill.
    SetValue(*document, "VAT_REGIME", "E");
    EXPECT_NO_THROW(document->Calculate());
    EXPECT_TRUE(TCalcsDocuments::TotalsComputed(*document));

    SetValue(*document, "VAT_REGIME", "N");
    document->LineAt(3).LineState = rsDeleted;
    EXPECT_NO_THROW(document->Calculate());
    EXPECT_EQ(ValueText(*document, "PRC_TAX_3"), QStringLiteral("4.0000"));
    EXPECT_TRUE(TCalcsDocuments::TotalsComputed(*document));
}

TEST(CalcsHeader, FailuresAreReportedAndLeaveLinesAsEachKindDoes) {
    // Not in edit state: nothing is written.
    auto posted = Document(Invoice.Shape, WorkedHeader, {WorkedFirst});
    posted->Post();
    EXPECT_THROW(Invoice.CalcHeader(*posted), Exception);
    EXPECT_EQ(ValueText(*posted, "IMP_TOTAL"), QStringLiteral("null"));

    // A real discount of a million percent overflows the real net of the large line.
    const TValues header = {{"VAT_REGIME", "N"}, {"CD_DISC_1", "D1"}, {"PRC_DISC_1", "1000000"}};
    const std::vector<TLineData> lines = {{"400000000000000"}, {"-399999999999999.9999"}};
    for (const TPricedKind& kind : PricedKinds) {
        auto document = Document(kind.Shape, header, lines);
        EXPECT_THROW(kind.CalcHeader(*document), Exception) << kind.Name;
        const bool quote = qstrcmp(kind.Name, "sales quote") == 0;
        EXPECT_EQ(document->LineAt(0).State(), quote ? dsBrowse : dsEdit) << kind.Name;
        EXPECT_EQ(ValueText(*document, "IMP_TOTAL"), QStringLiteral("null")) << kind.Name;
    }
}

} // namespace
