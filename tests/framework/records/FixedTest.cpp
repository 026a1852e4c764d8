#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Fixed.h"
#include "Corvelan.FixedCents.h"
#include "Corvelan.ORMField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

inline void PrintTo(TFixed AValue, std::ostream* AOut) {
    *AOut << AValue.ToString().toStdString();
}

namespace {

constexpr qint64 Int64Max = std::numeric_limits<qint64>::max();
constexpr qint64 Int64Min = std::numeric_limits<qint64>::min();

TFixed F(const char* text) {
    return TFixed::Parse(QString::fromLatin1(text));
}

struct TRuleCase {
    const char* name;
    std::function<TFixed()> compute;
    const char* expected;
};

} // namespace

TEST(Fixed, ArithmeticRulesGiveTheirWorkedResults) {
    const TRuleCase cases[] = {
        {"3 x 12.50", [] { return FixedProduct(F("3"), F("12.50")); }, "37.5000"},
        {"10% of 37.5", [] { return PercentageAmount(F("37.5"), F("10")); }, "3.7500"},
        {"product tie to even down", [] { return FixedProduct(F("0.0005"), F("0.5")); }, "0.0002"},
        {"product tie to even up", [] { return FixedProduct(F("0.0007"), F("0.5")); }, "0.0004"},
        {"negative product tie", [] { return FixedProduct(F("-0.0005"), F("0.5")); }, "-0.0002"},
        {"product above 2^63 before dividing", [] { return FixedProduct(F("100000000"), F("10000")); },
         "1000000000000.0000"},
        {"percentage tie down", [] { return PercentageAmount(F("0.0105"), F("10")); }, "0.0010"},
        {"percentage tie up", [] { return PercentageAmount(F("0.0115"), F("10")); }, "0.0012"},
        {"21% of 1.2345", [] { return PercentageAmount(F("1.2345"), F("21")); }, "0.2592"},
        {"negative percentage tie down", [] { return PercentageAmount(F("-0.0105"), F("10")); }, "-0.0010"},
        {"negative percentage tie up", [] { return PercentageAmount(F("-0.0115"), F("10")); }, "-0.0012"},
        {"cents 0.015", [] { return RoundToCentsThroughDouble(F("0.015")); }, "0.0200"},
        {"cents 0.025", [] { return RoundToCentsThroughDouble(F("0.025")); }, "0.0200"},
        {"cents 0.035", [] { return RoundToCentsThroughDouble(F("0.035")); }, "0.0400"},
        {"cents -0.015", [] { return RoundToCentsThroughDouble(F("-0.015")); }, "-0.0200"},
        {"cents 1.2345", [] { return RoundToCentsThroughDouble(F("1.2345")); }, "1.2300"},
        {"ratio 1 of 3", [] { return RatioPercentage(F("1"), F("3")); }, "33.3333"},
        {"ratio 3 of 2", [] { return RatioPercentage(F("3"), F("2")); }, "150.0000"},
        {"unit division", [] { return UnitDivision(F("10"), F("3")); }, "3.3333"},
        {"unit division tie down", [] { return UnitDivision(F("0.0005"), F("2")); }, "0.0002"},
        {"unit division tie up", [] { return UnitDivision(F("0.0007"), F("2")); }, "0.0004"},
        {"unit division by a fixed quantity", [] { return UnitDivision(F("10"), F("3")); }, "3.3333"},
        {"less 14.5%", [] { return AmountLessPercentage(F("100"), F("14.5")); }, "85.5000"},
        // One rounding of the difference, not the difference of a rounded percentage.
        {"less percentage tie down", [] { return AmountLessPercentage(F("0.0001"), F("50")); }, "0.0000"},
        {"less percentage tie up", [] { return AmountLessPercentage(F("0.0003"), F("50")); }, "0.0002"},
        // The divisions are exact, ties to even: the double steps written for them would fall
        // on the other side of these ties (47.8907, -1979.2937).
        {"ratio tie a double misses", [] { return RatioPercentage(F("613.0016"), F("1280")); }, "47.8908"},
        {"unit tie a double misses", [] { return UnitDivision(F("-1108.4045"), F("0.56")); }, "-1979.2938"},
        {"ratio of a negative whole", [] { return RatioPercentage(F("1"), F("-8")); }, "-12.5000"},
        {"sum", [] { return FixedSum(F("0.0001"), F("-12.5")); }, "-12.4999"},
        {"difference", [] { return FixedDifference(F("1"), F("0.0001")); }, "0.9999"},
        {"sign inversion", [] { return InvertSign(F("12.5")); }, "-12.5000"},
        {"sign inversion beyond a double's digits",
         [] { return InvertSign(TFixed::FromRaw(1152921504606846977)); }, "-115292150460684.6977"},
    };
    for (const TRuleCase& c : cases)
        EXPECT_EQ(c.compute().ToString(), QString::fromLatin1(c.expected)) << c.name;
}

// What a document shows and what it is split into round to the cent alike: the amount
// to the cent shows as the amount itself does, ties of the third decimal away from zero.
TEST(Fixed, CentsRoundAsTheDisplayShows) {
    const struct {
        const char* Value;
        const char* Cents;
    } cases[] = {{"4409.385", "4409.39"},   {"0.025", "0.03"},     {"0.015", "0.02"},  {"-0.015", "-0.02"},
                 {"-9999.905", "-9999.91"}, {"1.2345", "1.23"},    {"0.0049", "0.00"}, {"999.995", "1000.00"},
                 {"-0.005", "-0.01"},       {"290.225", "290.23"}, {"2.675", "2.68"},  {"-1.0049", "-1.00"}};
    for (const auto& c : cases) {
        const TFixed cents = RoundToCents(F(c.Value));
        EXPECT_EQ(ScaledDecimal::Format(cents.ToScaled(2), 2), QLatin1String(c.Cents)) << c.Value;
        EXPECT_EQ(FormatFixed(QStringLiteral("0.00"), cents, QLocale::c()),
                  FormatFixed(QStringLiteral("0.00"), F(c.Value), QLocale::c()))
            << c.Value;
    }
    // A share and a percentage round once, the same way.
    EXPECT_EQ(CentsShare(F("0.05"), 2).ToString(), QStringLiteral("0.0300"));
    EXPECT_EQ(CentsShare(F("-0.05"), 2).ToString(), QStringLiteral("-0.0300"));
    EXPECT_EQ(CentsShare(F("4409.39"), 3).ToString(), QStringLiteral("1469.8000"));
    EXPECT_EQ(CentsPercentage(F("0.10"), F("25")).ToString(), QStringLiteral("0.0300"));
    EXPECT_EQ(CentsPercentage(F("1000"), F("0.0015")).ToString(), QStringLiteral("0.0200"));
}

// One rounding from the working value to what is stored, shown, printed and split: the
// column's half to even first, then the cent half away from zero. A figure shows the same
// while it is worked on as once it is read back from its column.
TEST(Fixed, AFigureIsShownAndSplitAsItsColumnKeepsIt) {
    const struct {
        const char* Working;
        const char* Stored;
        const char* Cents;
    } cases[] = {
        {"4409.3846", "4409.385", "4409.39"},
        {"12.3449", "12.345", "12.35"},
        {"-1234.5649", "-1234.565", "-1234.57"},
        {"0.0049", "0.005", "0.01"},
        {"0.0045", "0.004", "0.00"},
        {"-0.0051", "-0.005", "-0.01"},
        {"1.2345", "1.234", "1.23"},
        {"2.6749", "2.675", "2.68"},
        {"999.9951", "999.995", "1000.00"},
        {"37.5", "37.5", "37.50"},
    };
    TOrmField column(QStringLiteral("IMP_NET"), ftFMTBcd, FigureColumnDecimals);
    column.SetDisplayFormat(QStringLiteral("#,##0.00"));
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    for (const auto& c : cases) {
        EXPECT_EQ(StoredFigure(F(c.Working)), F(c.Stored)) << c.Working;
        EXPECT_EQ(FigureCents(F(c.Working)), F(c.Cents)) << c.Working;
        EXPECT_EQ(FigureCents(F(c.Stored)), F(c.Cents)) << c.Working;
        // The field shows it so while it holds the working value and once it holds the stored one.
        column.SetAsFixed(F(c.Working));
        const QString typed = column.DisplayText(spanish);
        column.SetAsString(column.SQLValue().toString());
        EXPECT_EQ(column.DisplayText(spanish), typed) << c.Working;
        EXPECT_EQ(typed, FormatFixed(QStringLiteral("#,##0.00"), F(c.Cents), spanish)) << c.Working;
    }
    // A price column keeps more decimals than it shows: shown from what it keeps.
    TOrmField price(QStringLiteral("PRI_UNIT"), ftFMTBcd, 7);
    price.SetDisplayFormat(QStringLiteral("#,##0.00"));
    price.SetAsFixed(F("4409.3846"));
    EXPECT_EQ(price.DisplayText(spanish), QStringLiteral("4.409,38"));
    // A commission, a share and a charge are worked out as figures are, then to the cent.
    EXPECT_EQ(CentsPercentage(F("1234.49"), F("1")), F("12.35"));
    EXPECT_EQ(CentsPercentage(F("0.50"), F("1")), F("0.01"));
    EXPECT_EQ(CentsShare(F("0.0149"), 1), F("0.02"));
}

TEST(Fixed, CentsAddUpToTheirWholeEachNearItsOwnAmount) {
    using TTexts = std::vector<const char*>;
    const struct {
        const char* Name;
        const char* Whole;
        TTexts Parts;
        TTexts Cents;
    } cases[] = {
        {"parts that add up stay as they show", "10.00", {"3.333", "6.667"}, {"3.33", "6.67"}},
        {"four ties two cents over their whole",
         "27.27",
         {"17.955", "4.446", "4.275", "0.5985"},
         {"17.95", "4.45", "4.27", "0.60"}},
        {"the same owed",
         "-27.27",
         {"-17.955", "-4.446", "-4.275", "-0.5985"},
         {"-17.95", "-4.45", "-4.27", "-0.60"}},
        {"a cent short goes to the first of equal shares",
         "0.01",
         {"0.004", "0.004", "0.004"},
         {"0.01", "0.00", "0.00"}},
        {"parts that cancel", "0", {"0.005", "-0.005"}, {"0.01", "-0.01"}},
        {"a whole far from the parts is shared in their proportion",
         "1.00",
         {"0.10", "0.20"},
         {"0.33", "0.67"}},
        {"a whole of fractions of a cent is taken to the cent", "0.0149", {"0.0149"}, {"0.01"}},
        {"no parts", "5", {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<TFixed> parts;
        for (const char* part : c.Parts)
            parts.push_back(F(part));
        std::vector<TFixed> expected;
        for (const char* cents : c.Cents)
            expected.push_back(F(cents));
        EXPECT_EQ(CentsAddingUpTo(F(c.Whole), parts), expected) << c.Name;
    }
}

// The sales order's cent rounding is that of doubles: a third-decimal tie rounds the way
// its double falls, and a double tie to even.
TEST(Fixed, CentsThroughDoubleFollowTheDoubleOfTheAmount) {
    const struct {
        const char* Value;
        const char* Cents;
    } cases[] = {
        {"290.225", "290.2300"}, {"0.145", "0.1400"}, {"1.005", "1.0000"},         {"2.675", "2.6800"},
        {"-1.005", "-1.0000"},   {"0.125", "0.1200"}, {"-9999.905", "-9999.9100"}, {"4409.385", "4409.3800"},
        {"460.975", "460.9800"}, {"0", "0.0000"}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundToCentsThroughDouble(F(c.Value)).ToString(), QLatin1String(c.Cents)) << c.Value;
}

TEST(Fixed, OverflowIsReportedNeverWrapped) {
    const TFixed max = TFixed::FromRaw(std::numeric_limits<qint64>::max());
    const TFixed min = TFixed::FromRaw(std::numeric_limits<qint64>::min());
    const std::function<void()> cases[] = {
        [&] { FixedSum(max, TFixed::FromRaw(1)); },
        [&] { FixedDifference(min, TFixed::FromRaw(1)); },
        [&] { FixedProduct(max, F("2")); },
        [&] { PercentageAmount(max, F("1000")); },
        [&] { InvertSign(min); },
        [&] { RatioPercentage(max, TFixed::FromRaw(1)); },
        [&] { RatioPercentage(F("1"), TFixed()); },
        [&] { UnitDivision(max, F("0.0001")); },
        [&] { UnitDivision(F("1"), TFixed()); },
        [&] { AmountLessPercentage(max, F("-100")); },
        [&] { TFixed::FromInteger(1000000000000000); },
        [&] { TFixed::FromDouble(1e300); },
        [&] { TFixed::FromDouble(std::nan("")); },
        [&] { F("922337203685478"); },
        [&] { F("1e30"); },
        [&] { max.ToScaled(8); },
        [&] { ScaledDecimal::Rescale(std::numeric_limits<qint64>::max(), 0, 1); },
        [&] { ScaledDecimal::Rescale(std::numeric_limits<qint64>::min(), 0, 1); },
        [&] { ScaledDecimal::Rescale(922337203685478, 0, 4); },
        [&] { ScaledDecimal::Rescale(1, 0, 19); },
        [&] { ScaledDecimal::Rescale(1, -1, 0); },
        [&] { ScaledDecimal::RoundHalfEven(9.3e18); },
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_THROW(cases[i](), Exception) << "case " << i;
}

TEST(Fixed, TextRoundTripsExactlyAtEveryColumnScale) {
    struct Case {
        const char* text;
        int scale;
        const char* written;
    };
    const Case cases[] = {
        {"1234567.1234567", 7, "1234567.1234567"},
        {"-0.00000001", 8, "-0.00000001"},
        {"92233720368.54775807", 8, "92233720368.54775807"},
        {"677803204211.940", 3, "677803204211.940"},
        {"  +3.5 ", 4, "3.5000"},
        {"1.5e-3", 3, "0.002"},
        {"1e3", 0, "1000"},
        {"1.0005", 3, "1.000"},
        {"1.0015", 3, "1.002"},
        {"-1.0015", 3, "-1.002"},
        {"2.50000000001", 0, "3"},
        {"-9223372036854775808", 0, "-9223372036854775808"},
        {"-0.000", 3, "0.000"},
        {"007.5", 4, "7.5000"},
        {"12.", 2, "12.00"},
        {"999999999999999.999", 3, "999999999999999.999"},
        {"-12.3", 1, "-12.3"},
    };
    for (const Case& c : cases) {
        const qint64 value = ScaledDecimal::Parse(QString::fromLatin1(c.text), c.scale);
        EXPECT_EQ(ScaledDecimal::Format(value, c.scale), QString::fromLatin1(c.written)) << c.text;
    }
    EXPECT_EQ(ScaledDecimal::FormatTrimmed(375000, 4), QStringLiteral("37.5"));
    EXPECT_EQ(ScaledDecimal::FormatTrimmed(120000, 4), QStringLiteral("12"));
    for (const char* bad : {"", "abc", "1.2.3", "--1", "1e", "1,5", ".", "12 3"})
        EXPECT_THROW(ScaledDecimal::Parse(QString::fromLatin1(bad), 4), Exception) << bad;
}

TEST(Fixed, ConversionsBetweenScalesRoundHalfToEven) {
    struct Case {
        qint64 value;
        int from;
        int to;
        qint64 expected;
    };
    const Case cases[] = {
        {10005, 4, 3, 1000},
        {10015, 4, 3, 1002},
        {-10015, 4, 3, -1002},
        {10016, 4, 3, 1002},
        {12345, 4, 7, 12345000},
        {12345675, 7, 4, 12346},
        {12345500, 7, 4, 12346},
        {12346500, 7, 4, 12346},
        {5, 1, 0, 0},
        {15, 1, 0, 2},
        {-25, 1, 0, -2},
        {-5, 1, 0, 0},
        {-15, 1, 0, -2},
        {-12345, 4, 4, -12345},
        {Int64Max, 4, 4, Int64Max},
        {Int64Max, 18, 0, 9},
        {Int64Min, 18, 0, -9},
        {Int64Min, 1, 0, Int64Min / 10 - 1},
        {-922337203685477580, 0, 1, Int64Min + 8},
        {500000000000000000, 18, 0, 0},
        {1500000000000000000, 18, 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaledDecimal::Rescale(c.value, c.from, c.to), c.expected)
            << c.value << " " << c.from << "->" << c.to;

    EXPECT_EQ(TFixed::FromScaled(12345675, 7).ToString(), QStringLiteral("1.2346"));
    EXPECT_EQ(F("1.2345").ToScaled(3), 1234);
    EXPECT_EQ(F("1.2355").ToScaled(3), 1236);
    EXPECT_EQ(TFixed::FromDouble(0.1).ToString(), QStringLiteral("0.1000"));
    EXPECT_EQ(TFixed::FromDouble(1.00005).ToString(), QStringLiteral("1.0000"));
    EXPECT_EQ(TFixed::FromDouble(-1.00015).ToString(), QStringLiteral("-1.0002"));
    EXPECT_EQ(F("0.00005").ToString(), QStringLiteral("0.0000"));
    EXPECT_EQ(F("0.00015").ToString(), QStringLiteral("0.0002"));
    EXPECT_LT(F("-0.0001"), TFixed());
    EXPECT_EQ(F("12.50"), TFixed::FromInteger(25) - F("12.5"));
}
