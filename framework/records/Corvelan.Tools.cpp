#include "Corvelan.Tools.h"

#include <QRegularExpression>
#include <QStringView>

#include <utility>

namespace {

QString NumericFormat(const QString& name, TFieldKind kind, const TDisplayFormats& f) {
    const std::pair<const char*, const QString*> prefixes[] = {
        {"INT_", &f.IntegerFormat},   {"DEC_", &f.DecimalFormat},    {"COD_", &f.CodeFormat},
        {"PRC_", &f.PercentFormat},   {"PRI_", &f.PriceFormat},      {"IMP_", &f.ImportFormat},
        {"QTY_", &f.QuantityFormat},  {"DIM_", &f.DimensionsFormat}, {"POS_", &f.PositionsFormat},
        {"ROT_", &f.RotationsFormat}, {"CALC_", &f.PriceFormat},     {"SUM_", &f.PriceFormat},
        {"PRICE", &f.PriceFormat},    {"COST", &f.PriceFormat},
    };
    for (const auto& [prefix, format] : prefixes)
        if (name.startsWith(QLatin1String(prefix))) return *format;
    return IsIntegerKind(kind) ? f.IntegerFormat : f.DecimalFormat;
}

// Null when no prefix rule matches: the field keeps its format.
const QString* DateFormat(const QString& name, const TDisplayFormats& f) {
    if (name.startsWith(QLatin1String("DTE_"))) return &f.DateFormat;
    if (name.startsWith(QLatin1String("TME_"))) return &f.TimeFormat;
    if (name.startsWith(QLatin1String("DTT_"))) return &f.DateTimeFormat;
    return nullptr;
}

bool IsCodeCharacter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c == U'_' ||
           c == U'-' || c == U'.' || c == U' ';
}

} // namespace

void TTools::AssignFormatField(TOrmField& AField, const TDisplayFormats& ADisplayFormats) {
    const QString& name = AField.FieldName();
    if (IsNumericKind(AField.Kind())) {
        AField.SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        AField.SetDisplayFormat(NumericFormat(name, AField.Kind(), ADisplayFormats));
    } else if (IsDateTimeKind(AField.Kind()) || AField.Kind() == ftTimeStamp) {
        if (const QString* format = DateFormat(name, ADisplayFormats)) AField.SetDisplayFormat(*format);
    }
}

void TTools::AssignFormatToDBFields(TMemDataSet& ADataSet, const TDisplayFormats& ADisplayFormats) {
    for (int i = 0; i < ADataSet.FieldCount(); ++i)
        if (ADataSet.Field(i).FieldName().size() > 3) AssignFormatField(ADataSet.Field(i), ADisplayFormats);
}

QString TTools::DisplayText(const QString& AColumn, const QVariant& AValue, int AScale,
                            const TDisplayFormats& ADisplayFormats) {
    if (AValue.isNull()) return {};
    const QString* dateFormat = DateFormat(AColumn, ADisplayFormats);
    switch (AValue.typeId()) {
    case QMetaType::QDateTime:
        return FormatDateTime(dateFormat ? *dateFormat : ADisplayFormats.DateFormat, AValue.toDateTime());
    case QMetaType::QDate:
        return FormatDateTime(dateFormat ? *dateFormat : ADisplayFormats.DateFormat,
                              AValue.toDate().startOfDay());
    case QMetaType::QTime:
        return FormatDateTime(dateFormat ? *dateFormat : ADisplayFormats.TimeFormat,
                              QDateTime(QDate(1899, 12, 30), AValue.toTime()));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return FormatDecimal(NumericFormat(AColumn, ftLargeint, ADisplayFormats), AValue.toLongLong(), 0);
    case QMetaType::Double:
    case QMetaType::Float:
        return FormatFloat(NumericFormat(AColumn, ftFloat, ADisplayFormats), AValue.toDouble());
    default:
        break;
    }
    if (AScale <= 0) return AValue.toString();
    try {
        return FormatDecimal(NumericFormat(AColumn, ftFMTBcd, ADisplayFormats),
                             ScaledDecimal::Parse(AValue.toString().trimmed(), AScale), AScale);
    } catch (const std::exception&) {
        return AValue.toString(); // not a number after all
    }
}

bool TTools::ContainsInvalidCharacterForCode(const QString& CheckedCode, QString& InvalidChar) {
    for (const char32_t c : QStringView(CheckedCode).toUcs4())
        if (!IsCodeCharacter(c)) {
            InvalidChar = QString::fromUcs4(&c, 1);
            return true;
        }
    InvalidChar.clear();
    return false;
}

bool TTools::IsColumnIdentifier(const QString& AName) {
    // Anchored as a whole: a plain '$' anchor would also accept a trailing line break.
    static const QRegularExpression identifier(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?")));
    return identifier.match(AName).hasMatch();
}
