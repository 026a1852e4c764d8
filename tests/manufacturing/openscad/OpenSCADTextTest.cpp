// The text forms of the generated scripts: exact decimals in the C locale, identifiers,
// and values that cannot leave their comment or string.
#include "OpenSCADText.h"
#include "ProcessLocale.h"

#include <QLocale>

#include <clocale>
#include <gtest/gtest.h>

using namespace OpenSCADText;

namespace {

TEST(OpenSCADTextTest, MeasuresHaveTwoDecimalsRoundedHalfToEvenInAnyLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"1200", "1200.00"}, {"-90", "-90.00"},          {"0", "0.00"},       {"0.005", "0.00"},
        {"0.015", "0.02"},   {"0.025", "0.02"},          {"-0.035", "-0.04"}, {"1234567.891", "1234567.89"},
        {"-0.004", "0.00"},  {"99999.995", "100000.00"}, {"0.1", "0.10"}};
    ASSERT_TRUE(SetProcessLocale("de_DE.UTF-8"));
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Measure(TFixed::Parse(QString::fromLatin1(value))), QLatin1String(text)) << value;
    EXPECT_EQ(Measure(FromComputed(533.33333333)), QStringLiteral("533.33"));
    QLocale::setDefault(previous);
    std::setlocale(LC_ALL, "C");
}

TEST(OpenSCADTextTest, IdentifiersAndVariableNames) {
    const std::pair<const char*, const char*> identifiers[] = {
        {"A-B 1", "A_B_1"}, {"ABC12", "ABC12"}, {"Año", "A_o"}, {"x.y/z", "x_y_z"}, {"", ""}};
    for (const auto& [text, identifier] : identifiers)
        EXPECT_EQ(Identifier(QString::fromUtf8(text)), QString::fromUtf8(identifier)) << text;
    const std::pair<const char*, const char*> names[] = {
        {"DIM_X", "DIM_X"}, {"2ND", "2ND"}, {"ANCHO TOTAL", "ANCHO_TOTAL"},
        {"a=1;b", "a_1_b"}, {"12", "_12"},  {"Größe", "Gr__e"}};
    for (const auto& [name, variable] : names)
        EXPECT_EQ(VariableName(QString::fromUtf8(name)), QString::fromUtf8(variable)) << name;
}

TEST(OpenSCADTextTest, CommentsAndStringsKeepTheirValueInside) {
    EXPECT_EQ(InComment(QStringLiteral("Top */ x; /*\r\nnext\nlast**/")),
              QStringLiteral("Top * / x; /* next last** /"));
    EXPECT_EQ(Quoted(QStringLiteral("a \"b\" \\ c\r\nd")), QStringLiteral("a \\\"b\\\" \\\\ c\\nd"));
    EXPECT_EQ(Filled(QStringLiteral("f(%f, \"%s\", %d) 100%"),
                     {QStringLiteral("1.00"), QStringLiteral("%s"), QStringLiteral("3")}),
              QStringLiteral("f(1.00, \"%s\", 3) 100%"));
    EXPECT_EQ(Padded(QStringLiteral("ab"), 5), QStringLiteral("ab   "));
    EXPECT_EQ(Padded(QStringLiteral("abcdef"), 5), QStringLiteral("abcdef"));
    EXPECT_EQ(FileBytes({QStringLiteral("a"), QString(), QStringLiteral("ñ")}),
              QByteArray("a\r\n\r\n\xc3\xb1\r\n"));
    EXPECT_EQ(LinesOf(QStringLiteral("a\r\nb\nc\n")), QStringList({"a", "b", "c"}));
}

} // namespace
