#include "Corvelan.DisplayFormats.h"

#include <gtest/gtest.h>

namespace {

const QLocale C = QLocale::c();
const QLocale Spanish(QLocale::Spanish, QLocale::Spain);

} // namespace

TEST(DisplayFormats, DefaultsAndEmptySet) {
    const TDisplayFormats defaults(QStringLiteral("default"));
    const QStringList expected = {"#",    "#.##", "0",          "#.## %", "#.##",
                                  "#.##", "#.##", "dd/mm/yyyy", "mm:ss",  "dd/mm/yyyy mm:ss",
                                  "#.##", "#.##", "#.#"};
    const QStringList actual = {defaults.IntegerFormat,  defaults.DecimalFormat,    defaults.CodeFormat,
                                defaults.PercentFormat,  defaults.PriceFormat,      defaults.ImportFormat,
                                defaults.QuantityFormat, defaults.DateFormat,       defaults.TimeFormat,
                                defaults.DateTimeFormat, defaults.DimensionsFormat, defaults.PositionsFormat,
                                defaults.RotationsFormat};
    EXPECT_EQ(actual, expected);
    EXPECT_TRUE(TDisplayFormats::Empty().PercentFormat.isEmpty());
    EXPECT_EQ(TDisplayFormats(), defaults);
}

TEST(DisplayFormats, NumbersFollowTheFormatAndTheLocale) {
    struct Case {
        const char* format;
        double value;
        const QLocale& locale;
        const char* expected;
    };
    const Case cases[] = {
        {"###,##0.00", 1234.5, C, "1,234.50"},
        {"###,##0.00", 1234.5, Spanish, "1.234,50"},
        {"###,##0.00", -1234567.891, Spanish, "-1.234.567,89"},
        {"#,##0", 1234567, C, "1,234,567"},
        {"#,##0", 999, C, "999"},
        {"#,##0.00", 1e15, C, "1,000,000,000,000,000.00"},
        {"#.##", 1.005, C, "1.01"},
        {"#.##", 2.5, C, "2.5"},
        {"#.##", 0, C, ""},
        {"#", 0.4, C, ""},
        {"#.## %", 21, C, "21 %"},
        {"#,##0.00%", 12.5, Spanish, "12,50%"},
        {"#,##0.0º;-#,##0.0º;", 45, C, "45.0º"},
        {"0", 0, C, "0"},
        {"000", 7, C, "007"},
        {"0.00", -0.001, C, "0.00"},
        {"0.00", 0.125, C, "0.13"},
        {"0.00", -0.125, C, "-0.13"},
        {"#,##0.00;-#,##0.00;", -1234.567, C, "-1,234.57"},
        {"#,##0.00;(#,##0.00)", -5, C, "(5.00)"},
        {"#,##0.00;;'none'", 0, C, "none"},
        {"#,##0.00;;'none'", 0.001, C, "none"},
        {"#,##0.00;-#,##0.00;", 0, C, "0.00"},
        {"\"EUR \"#,##0.00", 3.5, C, "EUR 3.50"},
        {"", 0.1 + 0.2, C, "0.3"},
        {"", -2.5, Spanish, "-2,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.format), c.value, c.locale), QString::fromUtf8(c.expected))
            << c.format << " " << c.value;
}

TEST(DisplayFormats, DecimalsAreFormattedFromTheirExactDigits) {
    EXPECT_EQ(FormatDecimal(QStringLiteral("#,##0.0000000"), 12345671234567, 7, C),
              QStringLiteral("1,234,567.1234567"));
    EXPECT_EQ(FormatDecimal(QStringLiteral("#,##0.00"), 9223372036854775807, 4, C),
              QStringLiteral("922,337,203,685,477.58"));
    EXPECT_EQ(FormatDecimal(QStringLiteral("###,##0"), -42, 0, Spanish), QStringLiteral("-42"));
    EXPECT_EQ(FormatFixed(QStringLiteral("#.##"), TFixed::Parse(u"0.125"), C), QStringLiteral(".13"));
    EXPECT_EQ(FormatFixed(QStringLiteral("0.##"), TFixed::Parse(u"0.125"), C), QStringLiteral("0.13"));
    EXPECT_EQ(FormatFixed(QString(), TFixed::Parse(u"37.5"), Spanish), QStringLiteral("37,5"));
}

TEST(DisplayFormats, DatesAndTimes) {
    const QDateTime moment(QDate(2024, 2, 29), QTime(13, 5, 9, 7));
    struct Case {
        const char* format;
        const QLocale& locale;
        const char* expected;
    };
    const Case cases[] = {
        {"dd/mm/yyyy", C, "29/02/2024"},
        {"d/m/yy", C, "29/2/24"},
        {"hh:nn", C, "13:05"},
        {"hh:mm", C, "13:05"},
        {"mm:ss", C, "05:09"},
        {"dd/mm/yyyy mm:ss", C, "29/02/2024 05:09"},
        {"dd/mm/yyyy hh:mm", C, "29/02/2024 13:05"},
        {"yyyy-mm-dd hh:nn:ss.zzz", C, "2024-02-29 13:05:09.007"},
        {"h:nn am/pm", C, "1:05 pm"},
        {"h:nn A/P", C, "1:05 P"},
        {"dd 'de' mmmm", Spanish, "29 de febrero"},
        {"ddd d mmm", C, "Thu 29 Feb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), moment, c.locale),
                  QString::fromUtf8(c.expected))
            << c.format;
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), QDateTime(), C), QString());
}

// What the user types is read only in the forms his locale writes: a grouped number with a
// first group of one to three digits other than a lone "0", no exponent; anything else is
// refused (the screens then say it is no valid number), never read as another number.
TEST(DisplayFormats, ATypedNumberIsReadOnlyAsTheLocaleWritesIt) {
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    struct Case {
        const QLocale& Locale;
        const char* Typed;
        const char* Read; // nullptr: refused
    };
    const Case cases[] = {
        {Spanish, "1.234,5", "1234.5"}, {Spanish, "-12,5", "-12.5"},
        {Spanish, "1.234", "1234"},     {Spanish, "1.234.567,89", "1234567.89"},
        {Spanish, "0,500", "0.500"},    {Spanish, " 7 ", "7"},
        {Spanish, "0.500", nullptr},    {Spanish, "-0.500", nullptr},
        {Spanish, "00.500", nullptr},   {Spanish, "1234.567", nullptr},
        {Spanish, "1,5e2", nullptr},    {Spanish, "5e-3", nullptr},
        {Spanish, "1E-7", nullptr},     {Spanish, "1e3", nullptr},
        {Spanish, "1,234.5", nullptr},  {Spanish, "12.34", nullptr},
        {english, "1,234.5", "1234.5"}, {english, "-12.5", "-12.5"},
        {english, "1,234", "1234"},     {english, "0.500", "0.500"},
        {english, "0,500", nullptr},    {english, "1,5e2", nullptr},
        {english, "5e-3", nullptr},     {english, "1E-7", nullptr},
        {english, "1e3", nullptr},      {english, "1.234,5", nullptr},
        {english, "12,34", nullptr},    {english, "1,2345", nullptr},
        {english, "1 234", nullptr},    {english, "0x10", nullptr},
        {english, "", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<QString> read = ReadUserNumber(QString::fromLatin1(c.Typed), c.Locale);
        if (!c.Read)
            EXPECT_FALSE(read) << c.Locale.name().toStdString() << " '" << c.Typed << "' read as "
                               << read.value_or(QString()).toStdString();
        else
            EXPECT_EQ(read.value_or(QStringLiteral("refused")), QLatin1String(c.Read))
                << c.Locale.name().toStdString() << " '" << c.Typed << "'";
    }
}
