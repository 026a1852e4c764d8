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

// Values as a list query hands them: exact decimals as text with their column's scale.
TEST(Tools, AQueryValueShowsInTheFormatOfItsColumnsPrefix) {
    TDisplayFormats formats;
    formats.ImportFormat = QStringLiteral("#,##0.00;-#,##0.00;");
    formats.PercentFormat = QStringLiteral("#,##0.00%");
    formats.IntegerFormat = QStringLiteral("#,##0");
    formats.QuantityFormat = QStringLiteral("0.000");
    formats.DateFormat = QStringLiteral("dd/mm/yyyy");
    formats.DateTimeFormat = QStringLiteral("dd/mm/yyyy hh:mm");
    const QLocale c(QLocale::C);
    SetDisplayLocale(c);
    struct Case {
        const char* column;
        QVariant value;
        int scale;
        const char* shown;
    };
    const Case cases[] = {
        {"IMP_TOTAL", QStringLiteral("2005.938"), 3, "2,005.94"},
        {"IMP_NET", QStringLiteral("-348.138"), 3, "-348.14"},
        {"IMP_NET", QStringLiteral("0.000"), 3, "0.00"},
        {"PRC_TAX", QStringLiteral("21.000"), 3, "21.00%"},
        {"QTY_QUANTITY", QStringLiteral("2"), 3, "2.000"},
        {"NM_BDG_SLS", 1234, 0, "1,234"},
        {"CD_SERIES", QStringLiteral("1234"), 0, "1234"}, // a text stays as it is
        {"DS_CUSTOMER", QStringLiteral("North 2005.5"), 0, "North 2005.5"},
        {"IMP_TOTAL", QStringLiteral("n/a"), 3, "n/a"},
        {"DTE_BDG_SLS", QDateTime(QDate(2024, 3, 7), QTime(10, 30)), 0, "07/03/2024"},
        {"DTT_CHANGE", QDateTime(QDate(2024, 3, 7), QTime(10, 30)), 0, "07/03/2024 10:30"},
        {"IMP_TOTAL", QVariant(), 3, ""},
    };
    for (const Case& item : cases)
        EXPECT_EQ(TTools::DisplayText(QLatin1String(item.column), item.value, item.scale, formats),
                  QString::fromUtf8(item.shown))
            << item.column << " " << item.value.toString().toStdString();
    SetDisplayLocale(QLocale());
}
