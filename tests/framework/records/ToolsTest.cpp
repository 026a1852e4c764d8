#include "Corvelan.ORMClasses.h"
#include "Corvelan.Tools.h"

#include <gtest/gtest.h>

namespace {

// Every format distinct, so the test sees which one a field took.
TDisplayFormats DistinctFormats() {
    TDisplayFormats f;
    f.IntegerFormat = "INT";
    f.DecimalFormat = "DEC";
    f.CodeFormat = "COD";
    f.PercentFormat = "PRC";
    f.PriceFormat = "PRI";
    f.ImportFormat = "IMP";
    f.QuantityFormat = "QTY";
    f.DateFormat = "DTE";
    f.TimeFormat = "TME";
    f.DateTimeFormat = "DTT";
    f.DimensionsFormat = "DIM";
    f.PositionsFormat = "POS";
    f.RotationsFormat = "ROT";
    return f;
}

} // namespace

TEST(Tools, DisplayFormatFollowsTheNamePrefixAndTheKind) {
    struct Case {
        const char* name;
        TFieldKind kind;
        const char* expected; // nullptr: the factory's format stays
    };
    const Case cases[] = {
        {"PRICELIST", ftFMTBcd, "PRI"},   {"COSTE", ftFloat, "PRI"},      {"CALCULO", ftFloat, "DEC"},
        {"CALCULO", ftInteger, "INT"},    {"CALC_NET", ftFMTBcd, "PRI"},  {"SUM_LINES", ftCurrency, "PRI"},
        {"NM_LINES", ftSmallint, "INT"},  {"ID_ROW", ftAutoInc, "INT"},   {"ROWS", ftLargeint, "INT"},
        {"INT_X", ftFloat, "INT"},        {"DEC_X", ftInteger, "DEC"},    {"COD_X", ftInteger, "COD"},
        {"PRC_TAX", ftFMTBcd, "PRC"},     {"PRI_UNIT", ftFMTBcd, "PRI"},  {"IMP_NET", ftFMTBcd, "IMP"},
        {"QTY_UNITS", ftFMTBcd, "QTY"},   {"DIM_X", ftFMTBcd, "DIM"},     {"POS_X", ftFloat, "POS"},
        {"ROT_X", ftFloat, "ROT"},        {"prc_lower", ftFMTBcd, "DEC"}, {"DTE_X", ftDateTime, "DTE"},
        {"TME_X", ftTimeStamp, "TME"},    {"DTT_X", ftDate, "DTT"},       {"DELIVERED", ftDateTime, nullptr},
        {"DTE_X", ftWideString, nullptr}, {"PRICE", ftBlob, nullptr},
    };
    const TDisplayFormats formats = DistinctFormats();
    for (const Case& c : cases) {
        TMemDataSet data;
        TOrmField& field = TCustomOrm::CreateField(data, c.kind, QString::fromLatin1(c.name), 0, false);
        const QString factoryFormat = field.DisplayFormat();
        TTools::AssignFormatField(field, formats);
        EXPECT_EQ(field.DisplayFormat(), c.expected ? QString::fromLatin1(c.expected) : factoryFormat)
            << c.name;
        EXPECT_EQ(field.Alignment().testFlag(Qt::AlignRight), IsNumericKind(c.kind)) << c.name;
    }
}

TEST(Tools, ShortNamesKeepTheFactoryFormat) {
    TMemDataSet data;
    TCustomOrm::CreateIntegerField(data, QStringLiteral("ID"), 0, false);
    TCustomOrm::CreateFMTBCDField(data, QStringLiteral("PRC"), 3, false);
    TCustomOrm::CreateFMTBCDField(data, QStringLiteral("PRC_TAX"), 3, false);
    TTools::AssignFormatToDBFields(data, DistinctFormats());
    EXPECT_EQ(data.FieldByName(QStringLiteral("ID")).DisplayFormat(), QStringLiteral("###,##0"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("PRC")).DisplayFormat(), QStringLiteral("###,##0.00"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("PRC_TAX")).DisplayFormat(), QStringLiteral("PRC"));
}

TEST(Tools, CodeCharacters) {
    struct Case {
        const char* code;
        bool invalid;
        const char* character;
    };
    const Case cases[] = {
        {"AÑO", true, "Ñ"},    {"A-1_b. c", false, ""}, {"", false, ""},  {"AB/C", true, "/"},
        {"tab\t", true, "\t"}, {"ok😀", true, "😀"},      {"é", true, "é"}, {"Z9z0", false, ""},
    };
    for (const Case& c : cases) {
        QString character = QStringLiteral("stale");
        EXPECT_EQ(TTools::ContainsInvalidCharacterForCode(QString::fromUtf8(c.code), character), c.invalid)
            << c.code;
        EXPECT_EQ(character, QString::fromUtf8(c.character)) << c.code;
    }
}

TEST(Tools, ColumnIdentifiers) {
    const std::pair<const char*, bool> cases[] = {
        {"CD_ROUTE", true},    {"R.CD_ROUTE", true}, {"_X$1", true},        {"X; DROP TABLE Y", false},
        {"CD_ROUTE\n", false}, {"1CD", false},       {"A.B.C", false},      {"", false},
        {"CD ROUTE", false},   {"R.", false},        {"(SELECT 1)", false}, {"CD_ROUTE--", false},
        {"ÑANDÚ", false},
    };
    for (const auto& [name, valid] : cases)
        EXPECT_EQ(TTools::IsColumnIdentifier(QString::fromUtf8(name)), valid) << name;
}
