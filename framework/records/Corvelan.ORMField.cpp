#include "Corvelan.ORMField.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.MemDataSet.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <optional>

namespace {

const QDate ZeroDate(1899, 12, 30);

template <class... Ts> struct TOverloaded : Ts... { using Ts::operator()...; };
template <class... Ts> TOverloaded(Ts...) -> TOverloaded<Ts...>;

QString DateTimeText(const QDateTime& value) {
    return value.toString(value.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                              : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString TimeText(const QTime& value) {
    return value.toString(value.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
}

QString ShortestText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// ISO texts, and the day/month/year forms users type.
QDateTime ParseDateTime(const QString& text) {
    const QString trimmed = text.trimmed();
    QDateTime value = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    for (const char* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "yyyy-MM-dd"}) {
        if (value.isValid()) break;
        value = QDateTime::fromString(trimmed, QLatin1String(format));
    }
    if (!value.isValid()) {
        const QTime time = QTime::fromString(trimmed, Qt::ISODateWithMs);
        if (time.isValid()) value = QDateTime(ZeroDate, time);
    }
    return value;
}

// A date typed as a display format of days, months and years shows it ("dd/mm/yyyy",
// "d-m-yy"); invalid for other formats or texts.
QDateTime ParseShownDate(const QString& format, const QString& text) {
    QString pattern;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i).toLower();
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run).toLower() == c)
            ++run;
        if (c == u'd' && run <= 2)
            pattern += QString(run, u'd');
        else if (c == u'm' && run <= 2)
            pattern += QString(run, u'M');
        else if (c == u'y' && (run == 2 || run == 4))
            pattern += QString(run, u'y');
        else if (c.isLetter() || c == u'"' || c == u'\'')
            return {};
        else
            pattern += QString(run, format.at(i));
        i += run;
    }
    QDate date = QDate::fromString(text, pattern);
    // Two-digit years are of this century up to 49.
    if (date.isValid() && !pattern.contains(QLatin1String("yyyy")) && date.year() < 1950)
        date = date.addYears(100);
    return date.isValid() ? date.startOfDay() : QDateTime();
}

qint64 RangeOf(TFieldKind kind) {
    switch (kind) {
    case ftSmallint:
        return std::numeric_limits<qint16>::max();
    case ftInteger:
    case ftAutoInc:
        return std::numeric_limits<qint32>::max();
    default:
        return std::numeric_limits<qint64>::max();
    }
}

} // namespace

bool IsTextKind(TFieldKind kind) {
    return kind == ftString || kind == ftWideString || kind == ftWideMemo;
}

bool IsIntegerKind(TFieldKind kind) {
    return kind == ftSmallint || kind == ftInteger || kind == ftLargeint || kind == ftAutoInc;
}

bool IsNumericKind(TFieldKind kind) {
    return IsIntegerKind(kind) || kind == ftFloat || kind == ftCurrency || kind == ftFMTBcd;
}

bool IsDateTimeKind(TFieldKind kind) {
    return kind == ftDate || kind == ftTime || kind == ftDateTime;
}

TOrmField::TOrmField(const QString& name, TFieldKind kind, int size, bool required)
    : FKind(kind), FRequired(required), FSize(size), FOwnTexts{name, {}, {}, {}, {}} {
    if (kind == ftFMTBcd) {
        ScaledDecimal::PowerOfTen(size); // rejects an impossible number of decimals
        FMemoryScale = std::max(size, TFixed::Scale);
    }
    if (kind == ftAutoInc) FAutoGenerate = arAutoInc;
    KeyTheName();
}

void TOrmField::KeyTheName() {
    const QString& name = FTexts->Name;
    const bool fits = name.size() <= std::numeric_limits<qint16>::max();
    FNameKey = fits ? name.constData() : nullptr;
    FNameSize = fits ? static_cast<qint16>(name.size()) : 0;
}

// Both change what the dataset's post requires.
void TOrmField::SetRequired(bool required) {
    FRequired = required;
    if (FDataSet) FDataSet->FRequiredKnown = false;
}

void TOrmField::SetAutoGenerateValue(TAutoGenerateValue value) {
    FAutoGenerate = value;
    if (FDataSet) FDataSet->FRequiredKnown = false;
}

void TOrmField::SetMemoryScale(int scale) {
    if (FKind != ftFMTBcd) return;
    if (const auto* value = std::get_if<qint64>(&FValue))
        FValue = ScaledDecimal::Rescale(*value, FMemoryScale, scale);
    FMemoryScale = scale;
}

TOrmField::TOrmField(TDefinitionOf definition) : TOrmField(definition, *definition.Source.FTexts) {
    FOwnTexts = *definition.Source.FTexts;
    FTexts = &FOwnTexts;
    KeyTheName();
}

TOrmField::TOrmField(TDefinitionOf definition, const TOrmFieldTexts& sharedTexts)
    : FMemoryScale(definition.Source.FMemoryScale), FKind(definition.Source.FKind),
      FAutoGenerate(definition.Source.FAutoGenerate), FRequired(definition.Source.FRequired),
      FReadOnly(definition.Source.FReadOnly), FTexts(&sharedTexts), FSize(definition.Source.FSize),
      FPrecision(definition.Source.FPrecision), FVisible(definition.Source.FVisible),
      FCurrency(definition.Source.FCurrency), FDisplayWidth(definition.Source.FDisplayWidth),
      FAlignment(definition.Source.FAlignment) {
    // The shared texts are the source's: its name lies where the source's does.
    FNameKey = definition.Source.FNameKey;
    FNameSize = definition.Source.FNameSize;
}

TOrmFieldTexts& TOrmField::OwnTexts() {
    if (FTexts != &FOwnTexts) {
        FOwnTexts = *FTexts;
        FTexts = &FOwnTexts;
        if (FDataSet) FDataSet->FTextsChanged = true;
    }
    return FOwnTexts;
}

std::unique_ptr<TOrmField> TOrmField::CloneDefinition() const {
    return std::unique_ptr<TOrmField>(new TOrmField(TDefinitionOf{*this}));
}

void TOrmField::CheckWritable() const {
    if (FReadOnly) throw Exception(QStringLiteral("Field '%1' cannot be modified").arg(FieldName()));
    if (FDataSet && !FDataSet->CanModify())
        throw Exception(QStringLiteral("Dataset not in edit or insert mode (field '%1')").arg(FieldName()));
}

void TOrmField::Store(TFieldValue value, bool validate) {
    CheckWritable();
    if (FDataSet) FDataSet->BeforeWrite(*this);
    if (validate && FOnValidate) {
        TFieldValue previous = std::exchange(FValue, std::move(value));
        try {
            FOnValidate(*this);
        } catch (...) {
            FValue = std::move(previous);
            throw;
        }
    } else {
        FValue = std::move(value);
    }
    if (FDataSet) FDataSet->FieldChanged(*this);
}

void TOrmField::ConversionError(const QString& value) const {
    throw EConvertError(QStringLiteral("'%1' is not a valid value for field '%2'").arg(value, FieldName()),
                        value, FieldName(), IsDateTimeKind(FKind) || FKind == ftTimeStamp);
}

int TOrmField::TypedDecimals() const {
    if (FKind == ftFMTBcd) return FMemoryScale;
    if (FKind == ftCurrency) return TFixed::Scale;
    return -1;
}

void TOrmField::ReadError() const {
    throw Exception(QStringLiteral("Field '%1' cannot be read as this type").arg(FieldName()));
}

TFieldValue TOrmField::CutText(const QString& text) const {
    if (FSize <= 0 || FKind == ftWideMemo || text.size() <= FSize) return text;
    // Cut at a whole character: the database counts characters, not UTF-16 units.
    qsizetype end = 0;
    for (int characters = 0; characters < FSize && end < text.size(); ++characters)
        end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    return text.left(end);
}

TFieldValue TOrmField::FromText(const QString& text) const {
    if (IsTextKind(FKind)) return CutText(text);
    if (FKind == ftBlob) return text.toUtf8();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    if (IsIntegerKind(FKind)) {
        bool ok = false;
        const qint64 value = trimmed.toLongLong(&ok);
        if (!ok) ConversionError(text);
        return FromInteger(value);
    }
    if (FKind == ftFMTBcd) {
        try {
            return ScaledDecimal::Parse(trimmed, FMemoryScale);
        } catch (const Exception&) {
            ConversionError(text);
        }
    }
    if (FKind == ftFloat || FKind == ftCurrency) {
        bool ok = false;
        const double value = trimmed.toDouble(&ok);
        if (!ok) ConversionError(text);
        return value;
    }
    QDateTime value = DisplayFormat().isEmpty() ? QDateTime() : ParseShownDate(DisplayFormat(), trimmed);
    if (!value.isValid()) value = ParseDateTime(trimmed);
    if (!value.isValid()) ConversionError(text);
    return FromDateTime(value);
}

TFieldValue TOrmField::FromInteger(qint64 value) const {
    if (IsIntegerKind(FKind)) {
        const qint64 range = RangeOf(FKind);
        if (value > range || value < -range - 1) ConversionError(QString::number(value));
        return value;
    }
    if (FKind == ftFMTBcd) return ScaledDecimal::Rescale(value, 0, FMemoryScale);
    if (FKind == ftFloat || FKind == ftCurrency) return static_cast<double>(value);
    if (IsTextKind(FKind) || FKind == ftBlob) return FromText(QString::number(value));
    ConversionError(QString::number(value));
}

TFieldValue TOrmField::FromDecimal(qint64 value, int scale) const {
    if (FKind == ftFMTBcd) return ScaledDecimal::Rescale(value, scale, FMemoryScale);
    if (IsIntegerKind(FKind)) return FromInteger(ScaledDecimal::Rescale(value, scale, 0));
    if (FKind == ftFloat || FKind == ftCurrency) return ScaledDecimal::FormatTrimmed(value, scale).toDouble();
    return FromText(ScaledDecimal::FormatTrimmed(value, scale));
}

TFieldValue TOrmField::FromDouble(double value) const {
    if (FKind == ftFloat || FKind == ftCurrency) return value;
    if (!std::isfinite(value)) ConversionError(ShortestText(value));
    if (IsIntegerKind(FKind)) return FromInteger(ScaledDecimal::RoundHalfEven(value));
    return FromText(ShortestText(value));
}

TFieldValue TOrmField::FromDateTime(const QDateTime& value) const {
    if (!value.isValid()) return {};
    switch (FKind) {
    case ftDate:
        return value.date();
    case ftTime:
        return value.time();
    case ftDateTime:
    case ftTimeStamp:
        return value;
    default:
        if (IsTextKind(FKind)) return CutText(DateTimeText(value));
        ConversionError(DateTimeText(value));
    }
}

TFieldValue TOrmField::FromVariant(const QVariant& value) const {
    if (value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        return FromText(value.toString());
    case QMetaType::QByteArray:
        return FKind == ftBlob ? TFieldValue(value.toByteArray())
                               : FromText(QString::fromUtf8(value.toByteArray()));
    case QMetaType::Bool:
        if (IsTextKind(FKind)) return CutText(value.toBool() ? QStringLiteral("Y") : QStringLiteral("N"));
        return FromInteger(value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::Long:
        return FromInteger(value.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            ConversionError(value.toString());
        return FromInteger(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return FromDouble(value.toDouble());
    case QMetaType::QDateTime:
        return FromDateTime(value.toDateTime());
    case QMetaType::QDate:
        return FromDateTime(value.toDate().startOfDay());
    case QMetaType::QTime:
        return FKind == ftTime ? TFieldValue(value.toTime())
                               : FromDateTime(QDateTime(ZeroDate, value.toTime()));
    default:
        if (value.metaType() == QMetaType::fromType<TFixed>())
            return FromDecimal(value.value<TFixed>().Raw(), TFixed::Scale);
        return FromText(value.toString());
    }
}

TFieldValue TOrmField::Converted(const TOrmField& source) const {
    return std::visit(TOverloaded{
                          [](std::monostate) { return TFieldValue(); },
                          [&](const QString& text) { return FromText(text); },
                          [&](qint64 value) {
                              return source.FKind == ftFMTBcd ? FromDecimal(value, source.FMemoryScale)
                                                              : FromInteger(value);
                          },
                          [&](double value) { return FromDouble(value); },
                          [&](const QDateTime& value) { return FromDateTime(value); },
                          [&](const QDate& value) { return FromDateTime(value.startOfDay()); },
                          [&](const QTime& value) { return FromDateTime(QDateTime(ZeroDate, value)); },
                          [&](const QByteArray& value) {
                              return FKind == ftBlob ? TFieldValue(value)
                                                     : FromText(QString::fromUtf8(value));
                          },
                      },
                      source.FValue);
}

void TOrmField::Clear() {
    Store({}, true);
}

QString TOrmField::AsString() const {
    return std::visit(TOverloaded{
                          [](std::monostate) { return QString(); },
                          [](const QString& text) { return text; },
                          [&](qint64 value) {
                              return FKind == ftFMTBcd ? ScaledDecimal::FormatTrimmed(value, FMemoryScale)
                                                       : QString::number(value);
                          },
                          [](double value) { return ShortestText(value); },
                          [](const QDateTime& value) { return DateTimeText(value); },
                          [](const QDate& value) { return value.toString(Qt::ISODate); },
                          [](const QTime& value) { return TimeText(value); },
                          [](const QByteArray& value) { return QString::fromUtf8(value); },
                      },
                      FValue);
}

void TOrmField::SetAsString(const QString& value) {
    Store(FromText(value), true);
}

qint64 TOrmField::AsInteger() const {
    if (IsNull()) return 0;
    if (const auto* value = std::get_if<qint64>(&FValue))
        return FKind == ftFMTBcd ? ScaledDecimal::Rescale(*value, FMemoryScale, 0) : *value;
    if (const auto* value = std::get_if<double>(&FValue)) return ScaledDecimal::RoundHalfEven(*value);
    if (const auto* text = std::get_if<QString>(&FValue)) {
        bool ok = false;
        const qint64 value = text->trimmed().toLongLong(&ok);
        if (ok) return value;
    }
    ReadError();
}

void TOrmField::SetAsInteger(qint64 value) {
    Store(FromInteger(value), true);
}

TFixed TOrmField::AsFixed() const {
    if (IsNull()) return {};
    if (const auto* value = std::get_if<qint64>(&FValue))
        return TFixed::FromScaled(*value, FKind == ftFMTBcd ? FMemoryScale : 0);
    if (const auto* value = std::get_if<double>(&FValue)) return TFixed::FromDouble(*value);
    if (const auto* text = std::get_if<QString>(&FValue)) return TFixed::Parse(*text);
    ReadError();
}

void TOrmField::SetAsFixed(TFixed value) {
    Store(FromDecimal(value.Raw(), TFixed::Scale), true);
}

bool TOrmField::HoldsFixed(TFixed value) const {
    return !IsNull() && FValue == FromDecimal(value.Raw(), TFixed::Scale);
}

double TOrmField::AsFloat() const {
    if (IsNull()) return 0.0;
    if (const auto* value = std::get_if<double>(&FValue)) return *value;
    if (const auto* value = std::get_if<qint64>(&FValue))
        return FKind == ftFMTBcd ? ScaledDecimal::FormatTrimmed(*value, FMemoryScale).toDouble()
                                 : static_cast<double>(*value);
    if (const auto* text = std::get_if<QString>(&FValue)) {
        bool ok = false;
        const double value = text->trimmed().toDouble(&ok);
        if (ok) return value;
    }
    ReadError();
}

void TOrmField::SetAsFloat(double value) {
    Store(FromDouble(value), true);
}

QDateTime TOrmField::AsDateTime() const {
    if (IsNull()) return {};
    if (const auto* value = std::get_if<QDateTime>(&FValue)) return *value;
    if (const auto* value = std::get_if<QDate>(&FValue)) return value->startOfDay();
    if (const auto* value = std::get_if<QTime>(&FValue)) return QDateTime(ZeroDate, *value);
    if (const auto* text = std::get_if<QString>(&FValue)) {
        const QDateTime value = ParseDateTime(*text);
        if (value.isValid()) return value;
    }
    ReadError();
}

void TOrmField::SetAsDateTime(const QDateTime& value) {
    Store(FromDateTime(value), true);
}

bool TOrmField::AsBoolean() const {
    if (IsNull()) return false;
    if (const auto* text = std::get_if<QString>(&FValue)) return *text == QLatin1String("Y");
    if (IsNumericKind(FKind)) return AsInteger() != 0;
    ReadError();
}

void TOrmField::SetAsBoolean(bool value) {
    if (IsTextKind(FKind))
        Store(CutText(value ? QStringLiteral("Y") : QStringLiteral("N")), true);
    else
        SetAsInteger(value ? 1 : 0);
}

QByteArray TOrmField::AsBytes() const {
    if (const auto* bytes = std::get_if<QByteArray>(&FValue)) return *bytes;
    return AsString().toUtf8();
}

void TOrmField::SetAsBytes(const QByteArray& value) {
    Store(FKind == ftBlob ? TFieldValue(value) : FromText(QString::fromUtf8(value)), true);
}

QVariant TOrmField::AsVariant() const {
    return std::visit(TOverloaded{
                          [](std::monostate) { return QVariant(); },
                          [](const QString& text) { return QVariant(text); },
                          [&](qint64 value) {
                              if (FKind == ftFMTBcd)
                                  return QVariant(ScaledDecimal::FormatTrimmed(value, FMemoryScale));
                              return FKind == ftLargeint ? QVariant(value)
                                                         : QVariant(static_cast<int>(value));
                          },
                          [](double value) { return QVariant(value); },
                          [](const QDateTime& value) { return QVariant(value); },
                          [](const QDate& value) { return QVariant(value); },
                          [](const QTime& value) { return QVariant(value); },
                          [](const QByteArray& value) { return QVariant(value); },
                      },
                      FValue);
}

void TOrmField::SetAsVariant(const QVariant& value) {
    Store(FromVariant(value), true);
}

qint64 TOrmField::AsScaled() const {
    if (IsNull()) return 0;
    if (FKind == ftFMTBcd) return std::get<qint64>(FValue);
    return AsFixed().ToScaled(FMemoryScale);
}

QVariant TOrmField::SQLValue() const {
    if (FKind == ftFMTBcd && !IsNull())
        return ScaledDecimal::Format(ScaledDecimal::Rescale(std::get<qint64>(FValue), FMemoryScale, FSize),
                                     FSize);
    return AsVariant();
}

QString TOrmField::DisplayText(const QLocale& locale) const {
    return DisplayTextOf(FValue, locale);
}

QString TOrmField::DisplayTextOf(const TFieldValue& held, const QLocale& locale) const {
    return std::visit(
        TOverloaded{
            [](std::monostate) { return QString(); },
            [](const QString& text) { return text; },
            [&](qint64 value) {
                return FormatDecimal(DisplayFormat(), value, FKind == ftFMTBcd ? FMemoryScale : 0, locale);
            },
            [&](double value) { return FormatFloat(DisplayFormat(), value, locale); },
            [&](const QDateTime& value) { return FormatDateTime(DisplayFormat(), value, locale); },
            [&](const QDate& value) {
                return FormatDateTime(DisplayFormat().isEmpty() ? QStringLiteral("ddddd") : DisplayFormat(),
                                      value.startOfDay(), locale);
            },
            [&](const QTime& value) {
                return FormatDateTime(DisplayFormat().isEmpty() ? QStringLiteral("tt") : DisplayFormat(),
                                      QDateTime(ZeroDate, value), locale);
            },
            [](const QByteArray&) { return QStringLiteral("(BLOB)"); },
        },
        held);
}

QString TOrmField::EditText(const QLocale& locale) const {
    if (const auto* value = std::get_if<qint64>(&FValue))
        return FormatDecimal(QString(), *value, FKind == ftFMTBcd ? FMemoryScale : 0, locale);
    if (const auto* value = std::get_if<double>(&FValue)) return FormatFloat(QString(), *value, locale);
    if (const auto* value = std::get_if<QDateTime>(&FValue))
        return value->toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (const auto* value = std::get_if<QDate>(&FValue)) return value->toString(QStringLiteral("dd/MM/yyyy"));
    return AsString();
}

void TOrmField::SetEditText(const QString& text, const QLocale& locale) {
    if (!IsNumericKind(FKind) || FKind == ftAutoInc) {
        SetAsString(text);
        return;
    }
    if (text.trimmed().isEmpty()) {
        Store(TFieldValue(), true);
        return;
    }
    const std::optional<QString> plain = ReadUserNumber(text, locale);
    if (!plain) ConversionError(text);
    if (const int allowed = TypedDecimals(); allowed >= 0 && SignificantDecimals(*plain) > allowed)
        throw EConvertError(QStringLiteral("'%1' has more than %2 decimals for field '%3'")
                                .arg(text, QString::number(allowed), FieldName()),
                            text, FieldName(), false, allowed);
    TFieldValue value;
    try {
        value = FromText(*plain);
    } catch (const Exception&) {
        ConversionError(text);
    }
    Store(std::move(value), true);
}

void TOrmField::Assign(const TOrmField& source) {
    if (source.FKind == FKind && source.FMemoryScale == FMemoryScale && !IsTextKind(FKind))
        Store(source.FValue, true);
    else
        Store(Converted(source), true);
}

void TOrmField::AssignSilently(const TOrmField& source) {
    if (source.FKind == FKind && source.FMemoryScale == FMemoryScale && !IsTextKind(FKind))
        Store(source.FValue, false);
    else
        Store(Converted(source), false);
}

bool TOrmField::SameValueAndFormat(const TOrmField& other) const {
    return FKind == other.FKind && FMemoryScale == other.FMemoryScale && FValue == other.FValue &&
           DisplayFormat() == other.DisplayFormat();
}
