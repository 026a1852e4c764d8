#include "Corvelan.ORMField.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.MemDataSet.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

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

TOrmFieldDef::TOrmFieldDef(const QString& name, TFieldKind kind, int size, bool required)
    : Texts{name, {}, {}, {}, {}}, Size(size), Kind(kind), Required(required) {
    if (kind == ftFMTBcd) {
        ScaledDecimal::PowerOfTen(size); // rejects an impossible number of decimals
        MemoryScale = static_cast<qint16>(std::max(size, TFixed::Scale));
    }
    if (kind == ftAutoInc) AutoGenerate = arAutoInc;
}

void TOrmFieldDefs::Index() {
    ByName.clear();
    ByUpperName.clear();
    Required.clear();
    ByName.reserve(static_cast<qsizetype>(Fields.size()));
    ByUpperName.reserve(static_cast<qsizetype>(Fields.size()));
    for (size_t i = 0; i < Fields.size(); ++i) {
        const QString& name = Fields[i].Texts.Name;
        const QString key = name.toUpper();
        if (ByUpperName.contains(key)) throw Exception(QStringLiteral("Duplicate field name '%1'").arg(name));
        ByUpperName.insert(key, static_cast<int>(i));
        ByName.insert(name, static_cast<int>(i));
        if (Fields[i].Required) Required.push_back(static_cast<int>(i));
    }
}

struct TOrmField::TOwn : TOrmFieldDef {
    using TOrmFieldDef::TOrmFieldDef;
    explicit TOwn(const TOrmFieldDef& def) : TOrmFieldDef(def) {}
    TFieldValue Value;
    TValidateEvent OnValidate;
    // The dataset a field made alone joined outside the dataset's block.
    TMemDataSet* DataSet = nullptr;
};

// Two words: the records of a class hold one field of this size per column.
static_assert(sizeof(TOrmField) <= 2 * sizeof(void*));

TMemDataSet* TOrmField::OwnDataSet() const {
    // The block's head takes the room of one field.
    static_assert(sizeof(TBlockHead) <= sizeof(TOrmField) && alignof(TBlockHead) <= alignof(TOrmField));
    return Own().DataSet;
}

TOrmField::TOrmField(const QString& name, TFieldKind kind, int size, bool required)
    : FDef(new TOwn(name, kind, size, required)), FOwnsDef(true) {}

TOrmField::~TOrmField() {
    if (FOwnsDef) delete static_cast<const TOwn*>(FDef);
}

TOrmField::TOwn& TOrmField::Own() const {
    return *const_cast<TOwn*>(static_cast<const TOwn*>(FDef));
}

const TFieldValue& TOrmField::Held() const {
    if (FInBlock) return BlockHead().Values[FIndex];
    const TMemDataSet* dataSet = DataSet();
    return dataSet ? dataSet->FValueData[FIndex] : Own().Value;
}

void TOrmField::PrefetchValue() const {
    __builtin_prefetch(&Held());
}

TFieldValue& TOrmField::Slot() {
    // The values a field reads are its own to write.
    return const_cast<TFieldValue&>(std::as_const(*this).Held());
}

TOrmField::TValidateEvent TOrmField::Join(TMemDataSet* dataSet, int index, bool inBlock) {
    TOwn& own = Own();
    own.Value = {};
    own.DataSet = inBlock ? nullptr : dataSet;
    FIndex = index;
    FInBlock = inBlock;
    return std::move(own.OnValidate);
}

TOrmFieldDef& TOrmField::OwnDef() {
    if (!FOwnsDef) {
        FDef = new TOwn(*FDef);
        FOwnsDef = true;
    }
    if (TMemDataSet* dataSet = DataSet()) dataSet->DefinitionChanged();
    return Own();
}

void TOrmField::SetPrecision(int precision) {
    if (precision != Precision()) OwnDef().Precision = precision;
}

// Both change what the dataset's post requires.
void TOrmField::SetRequired(bool required) {
    if (required == Required()) return;
    OwnDef().Required = required;
    if (TMemDataSet* dataSet = DataSet()) dataSet->FRequiredKnown = false;
}

void TOrmField::SetAutoGenerateValue(TAutoGenerateValue value) {
    if (value == AutoGenerateValue()) return;
    OwnDef().AutoGenerate = value;
    if (TMemDataSet* dataSet = DataSet()) dataSet->FRequiredKnown = false;
}

void TOrmField::SetReadOnly(bool readOnly) {
    if (readOnly != ReadOnly()) OwnDef().ReadOnly = readOnly;
}

void TOrmField::SetVisible(bool visible) {
    if (visible != Visible()) OwnDef().Visible = visible;
}

void TOrmField::SetDisplayLabel(const QString& label) {
    if (label != FDef->Texts.DisplayLabel) OwnDef().Texts.DisplayLabel = label;
}

void TOrmField::SetDisplayWidth(int width) {
    if (width != DisplayWidth()) OwnDef().DisplayWidth = width;
}

void TOrmField::SetAlignment(Qt::Alignment alignment) {
    if (alignment != Alignment()) OwnDef().Alignment = alignment;
}

void TOrmField::SetDisplayFormat(const QString& format) {
    if (format != DisplayFormat()) OwnDef().Texts.DisplayFormat = format;
}

void TOrmField::SetEditFormat(const QString& format) {
    if (format != EditFormat()) OwnDef().Texts.EditFormat = format;
}

void TOrmField::SetDefaultExpression(const QString& expression) {
    if (expression != DefaultExpression()) OwnDef().Texts.DefaultExpression = expression;
}

void TOrmField::SetCurrency(bool currency) {
    if (currency != Currency()) OwnDef().Currency = currency;
}

void TOrmField::SetMemoryScale(int scale) {
    if (FDef->Kind != ftFMTBcd || scale == MemoryScale()) return;
    const int before = MemoryScale();
    OwnDef().MemoryScale = static_cast<qint16>(scale);
    if (std::holds_alternative<qint64>(Held())) {
        if (TMemDataSet* dataSet = DataSet()) dataSet->OwnValues();
        Slot() = ScaledDecimal::Rescale(std::get<qint64>(Held()), before, scale);
    }
}

void TOrmField::SetOnValidate(TValidateEvent handler) {
    if (TMemDataSet* dataSet = DataSet())
        dataSet->SetHandler(FIndex, std::move(handler));
    else
        Own().OnValidate = std::move(handler);
}

const TOrmField::TValidateEvent& TOrmField::OnValidate() const {
    const TMemDataSet* dataSet = DataSet();
    return dataSet ? dataSet->HandlerOf(FIndex) : Own().OnValidate;
}

std::unique_ptr<TOrmField> TOrmField::CloneDefinition() const {
    auto field = std::make_unique<TOrmField>(FieldName(), Kind());
    *static_cast<TOrmFieldDef*>(&field->Own()) = *FDef;
    return field;
}

void TOrmField::CheckWritable(bool evenReadOnly) const {
    if (ReadOnly() && !evenReadOnly)
        throw Exception(QStringLiteral("Field '%1' cannot be modified").arg(FieldName()));
    if (const TMemDataSet* dataSet = DataSet(); dataSet && !dataSet->CanModify())
        throw Exception(QStringLiteral("Dataset not in edit or insert mode (field '%1')").arg(FieldName()));
}

void TOrmField::Store(TFieldValue value, bool validate, bool evenReadOnly) {
    CheckWritable(evenReadOnly);
    TMemDataSet* const dataSet = DataSet();
    if (dataSet) dataSet->BeforeWrite(*this);
    const TValidateEvent* handler = validate ? &OnValidate() : nullptr;
    if (handler && *handler) {
        TFieldValue previous = std::exchange(Slot(), std::move(value));
        try {
            (*handler)(*this);
        } catch (...) {
            if (dataSet) dataSet->OwnValues();
            Slot() = std::move(previous);
            throw;
        }
    } else {
        Slot() = std::move(value);
    }
    if (dataSet) dataSet->FieldChanged(*this);
}

void TOrmField::ConversionError(const QString& value) const {
    throw EConvertError(QStringLiteral("'%1' is not a valid value for field '%2'").arg(value, FieldName()),
                        value, FieldName(), IsDateTimeKind(FDef->Kind) || FDef->Kind == ftTimeStamp);
}

int TOrmField::TypedDecimals() const {
    if (FDef->Kind == ftFMTBcd) return FDef->MemoryScale;
    if (FDef->Kind == ftCurrency) return TFixed::Scale;
    return -1;
}

void TOrmField::ReadError() const {
    throw Exception(QStringLiteral("Field '%1' cannot be read as this type").arg(FieldName()));
}

TFieldValue TOrmField::CutText(const QString& text) const {
    if (FDef->Size <= 0 || FDef->Kind == ftWideMemo || text.size() <= FDef->Size) return text;
    // Cut at a whole character: the database counts characters, not UTF-16 units.
    qsizetype end = 0;
    for (int characters = 0; characters < FDef->Size && end < text.size(); ++characters)
        end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    return text.left(end);
}

TFieldValue TOrmField::FromText(const QString& text) const {
    if (IsTextKind(FDef->Kind)) return CutText(text);
    if (FDef->Kind == ftBlob) return text.toUtf8();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    if (IsIntegerKind(FDef->Kind)) {
        bool ok = false;
        const qint64 value = trimmed.toLongLong(&ok);
        if (!ok) ConversionError(text);
        return FromInteger(value);
    }
    if (FDef->Kind == ftFMTBcd) {
        try {
            return ScaledDecimal::Parse(trimmed, FDef->MemoryScale);
        } catch (const Exception&) {
            ConversionError(text);
        }
    }
    if (FDef->Kind == ftFloat || FDef->Kind == ftCurrency) {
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
    if (IsIntegerKind(FDef->Kind)) {
        const qint64 range = RangeOf(FDef->Kind);
        if (value > range || value < -range - 1) ConversionError(QString::number(value));
        return value;
    }
    if (FDef->Kind == ftFMTBcd) return ScaledDecimal::Rescale(value, 0, FDef->MemoryScale);
    if (FDef->Kind == ftFloat || FDef->Kind == ftCurrency) return static_cast<double>(value);
    if (IsTextKind(FDef->Kind) || FDef->Kind == ftBlob) return FromText(QString::number(value));
    ConversionError(QString::number(value));
}

TFieldValue TOrmField::FromDecimal(qint64 value, int scale) const {
    if (FDef->Kind == ftFMTBcd) return ScaledDecimal::Rescale(value, scale, FDef->MemoryScale);
    if (IsIntegerKind(FDef->Kind)) return FromInteger(ScaledDecimal::Rescale(value, scale, 0));
    if (FDef->Kind == ftFloat || FDef->Kind == ftCurrency)
        return ScaledDecimal::FormatTrimmed(value, scale).toDouble();
    return FromText(ScaledDecimal::FormatTrimmed(value, scale));
}

TFieldValue TOrmField::FromDouble(double value) const {
    if (FDef->Kind == ftFloat || FDef->Kind == ftCurrency) return value;
    if (!std::isfinite(value)) ConversionError(ShortestText(value));
    if (IsIntegerKind(FDef->Kind)) return FromInteger(ScaledDecimal::RoundHalfEven(value));
    return FromText(ShortestText(value));
}

TFieldValue TOrmField::FromDateTime(const QDateTime& value) const {
    if (!value.isValid()) return {};
    switch (FDef->Kind) {
    case ftDate:
        return value.date();
    case ftTime:
        return value.time();
    case ftDateTime:
    case ftTimeStamp:
        return value;
    default:
        if (IsTextKind(FDef->Kind)) return CutText(DateTimeText(value));
        ConversionError(DateTimeText(value));
    }
}

TFieldValue TOrmField::FromVariant(const QVariant& value) const {
    if (value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        return FromText(value.toString());
    case QMetaType::QByteArray:
        return FDef->Kind == ftBlob ? TFieldValue(value.toByteArray())
                                    : FromText(QString::fromUtf8(value.toByteArray()));
    case QMetaType::Bool:
        if (IsTextKind(FDef->Kind))
            return CutText(value.toBool() ? QStringLiteral("Y") : QStringLiteral("N"));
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
        return FDef->Kind == ftTime ? TFieldValue(value.toTime())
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
                              return source.FDef->Kind == ftFMTBcd
                                         ? FromDecimal(value, source.FDef->MemoryScale)
                                         : FromInteger(value);
                          },
                          [&](double value) { return FromDouble(value); },
                          [&](const QDateTime& value) { return FromDateTime(value); },
                          [&](const QDate& value) { return FromDateTime(value.startOfDay()); },
                          [&](const QTime& value) { return FromDateTime(QDateTime(ZeroDate, value)); },
                          [&](const QByteArray& value) {
                              return FDef->Kind == ftBlob ? TFieldValue(value)
                                                          : FromText(QString::fromUtf8(value));
                          },
                      },
                      source.Held());
}

void TOrmField::Clear() {
    Store({}, true);
}

QString TOrmField::AsString() const {
    return std::visit(TOverloaded{
                          [](std::monostate) { return QString(); },
                          [](const QString& text) { return text; },
                          [&](qint64 value) {
                              return FDef->Kind == ftFMTBcd
                                         ? ScaledDecimal::FormatTrimmed(value, FDef->MemoryScale)
                                         : QString::number(value);
                          },
                          [](double value) { return ShortestText(value); },
                          [](const QDateTime& value) { return DateTimeText(value); },
                          [](const QDate& value) { return value.toString(Qt::ISODate); },
                          [](const QTime& value) { return TimeText(value); },
                          [](const QByteArray& value) { return QString::fromUtf8(value); },
                      },
                      Held());
}

void TOrmField::SetAsString(const QString& value) {
    Store(FromText(value), true);
}

qint64 TOrmField::AsInteger() const {
    if (IsNull()) return 0;
    if (const auto* value = std::get_if<qint64>(&Held()))
        return FDef->Kind == ftFMTBcd ? ScaledDecimal::Rescale(*value, FDef->MemoryScale, 0) : *value;
    if (const auto* value = std::get_if<double>(&Held())) return ScaledDecimal::RoundHalfEven(*value);
    if (const auto* text = std::get_if<QString>(&Held())) {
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
    if (const auto* value = std::get_if<qint64>(&Held()))
        return TFixed::FromScaled(*value, FDef->Kind == ftFMTBcd ? FDef->MemoryScale : 0);
    if (const auto* value = std::get_if<double>(&Held())) return TFixed::FromDouble(*value);
    if (const auto* text = std::get_if<QString>(&Held())) return TFixed::Parse(*text);
    ReadError();
}

void TOrmField::SetAsFixed(TFixed value) {
    Store(FromDecimal(value.Raw(), TFixed::Scale), true);
}

bool TOrmField::HoldsFixed(TFixed value) const {
    return !IsNull() && Held() == FromDecimal(value.Raw(), TFixed::Scale);
}

double TOrmField::AsFloat() const {
    if (IsNull()) return 0.0;
    if (const auto* value = std::get_if<double>(&Held())) return *value;
    if (const auto* value = std::get_if<qint64>(&Held()))
        return FDef->Kind == ftFMTBcd ? ScaledDecimal::FormatTrimmed(*value, FDef->MemoryScale).toDouble()
                                      : static_cast<double>(*value);
    if (const auto* text = std::get_if<QString>(&Held())) {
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
    if (const auto* value = std::get_if<QDateTime>(&Held())) return *value;
    if (const auto* value = std::get_if<QDate>(&Held())) return value->startOfDay();
    if (const auto* value = std::get_if<QTime>(&Held())) return QDateTime(ZeroDate, *value);
    if (const auto* text = std::get_if<QString>(&Held())) {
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
    if (const auto* text = std::get_if<QString>(&Held())) return *text == QLatin1String("Y");
    if (IsNumericKind(FDef->Kind)) return AsInteger() != 0;
    ReadError();
}

void TOrmField::SetAsBoolean(bool value) {
    if (IsTextKind(FDef->Kind))
        Store(CutText(value ? QStringLiteral("Y") : QStringLiteral("N")), true);
    else
        SetAsInteger(value ? 1 : 0);
}

QByteArray TOrmField::AsBytes() const {
    if (const auto* bytes = std::get_if<QByteArray>(&Held())) return *bytes;
    return AsString().toUtf8();
}

void TOrmField::SetAsBytes(const QByteArray& value) {
    Store(FDef->Kind == ftBlob ? TFieldValue(value) : FromText(QString::fromUtf8(value)), true);
}

QVariant TOrmField::AsVariant() const {
    return std::visit(TOverloaded{
                          [](std::monostate) { return QVariant(); },
                          [](const QString& text) { return QVariant(text); },
                          [&](qint64 value) {
                              if (FDef->Kind == ftFMTBcd)
                                  return QVariant(ScaledDecimal::FormatTrimmed(value, FDef->MemoryScale));
                              return FDef->Kind == ftLargeint ? QVariant(value)
                                                              : QVariant(static_cast<int>(value));
                          },
                          [](double value) { return QVariant(value); },
                          [](const QDateTime& value) { return QVariant(value); },
                          [](const QDate& value) { return QVariant(value); },
                          [](const QTime& value) { return QVariant(value); },
                          [](const QByteArray& value) { return QVariant(value); },
                      },
                      Held());
}

void TOrmField::SetAsVariant(const QVariant& value) {
    Store(FromVariant(value), true);
}

void TOrmField::RestoreValue(const TFieldValue& value) {
    Store(value, true);
}

qint64 TOrmField::AsScaled() const {
    if (IsNull()) return 0;
    if (FDef->Kind == ftFMTBcd) return std::get<qint64>(Held());
    return AsFixed().ToScaled(FDef->MemoryScale);
}

QVariant TOrmField::SQLValue() const {
    if (FDef->Kind == ftFMTBcd && !IsNull())
        return ScaledDecimal::Format(
            ScaledDecimal::Rescale(std::get<qint64>(Held()), FDef->MemoryScale, FDef->Size), FDef->Size);
    return AsVariant();
}

QString TOrmField::DisplayText(const QLocale& locale) const {
    return DisplayTextOf(Held(), locale);
}

QString TOrmField::DisplayTextOf(const TFieldValue& held, const QLocale& locale) const {
    return std::visit(
        TOverloaded{
            [](std::monostate) { return QString(); },
            [](const QString& text) { return text; },
            [&](qint64 value) {
                // A decimal is shown as its column keeps it, so what is typed shows as stored.
                if (FDef->Kind != ftFMTBcd) return FormatDecimal(DisplayFormat(), value, 0, locale);
                return FormatDecimal(DisplayFormat(),
                                     ScaledDecimal::Rescale(value, FDef->MemoryScale, FDef->Size), FDef->Size,
                                     locale);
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
    if (const auto* value = std::get_if<qint64>(&Held()))
        return FormatDecimal(QString(), *value, FDef->Kind == ftFMTBcd ? FDef->MemoryScale : 0, locale);
    if (const auto* value = std::get_if<double>(&Held())) return FormatFloat(QString(), *value, locale);
    if (const auto* value = std::get_if<QDateTime>(&Held()))
        return value->toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (const auto* value = std::get_if<QDate>(&Held())) return value->toString(QStringLiteral("dd/MM/yyyy"));
    return AsString();
}

void TOrmField::SetEditText(const QString& text, const QLocale& locale) {
    if (!IsNumericKind(FDef->Kind) || FDef->Kind == ftAutoInc) {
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
    AssignFrom(source, true, false);
}

void TOrmField::AssignSilently(const TOrmField& source) {
    AssignFrom(source, false, false);
}

void TOrmField::AssignFrom(const TOrmField& source, bool validate, bool evenReadOnly) {
    if (source.Kind() == Kind() && source.MemoryScale() == MemoryScale() && !IsTextKind(Kind()))
        Store(source.Held(), validate, evenReadOnly);
    else
        Store(Converted(source), validate, evenReadOnly);
}

bool TOrmField::SameValueAndFormat(const TOrmField& other) const {
    return FDef->Kind == other.FDef->Kind && FDef->MemoryScale == other.FDef->MemoryScale &&
           Held() == other.Held() && DisplayFormat() == other.DisplayFormat();
}
