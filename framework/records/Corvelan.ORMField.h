#pragma once

#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Fixed.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

#include <functional>
#include <memory>
#include <variant>

class TMemDataSet;
class TCustomOrm;

enum TFieldKind : quint8 {
    ftString,     // narrow text, Size characters
    ftWideString, // Unicode text, Size characters
    ftWideMemo,   // Unicode text without limit
    ftBlob,       // bytes
    ftSmallint,   // 16-bit integer
    ftInteger,    // 32-bit integer
    ftLargeint,   // 64-bit integer
    ftAutoInc,    // 32-bit integer the database generates
    ftFloat,      // double
    ftCurrency,   // double shown as money
    ftFMTBcd,     // exact decimal, Size decimals in the column
    ftDate,
    ftTime,
    ftDateTime,
    ftTimeStamp,
};

enum TAutoGenerateValue : quint8 { arNone, arAutoInc, arDefault };

bool IsTextKind(TFieldKind kind);
bool IsIntegerKind(TFieldKind kind);
// Integer, floating, currency and decimal kinds.
bool IsNumericKind(TFieldKind kind);
// Date, time and date-time kinds (not the SQL time stamp).
bool IsDateTimeKind(TFieldKind kind);

// The texts of a field's definition. Copied tables share them with their source (see
// TMemDataSet::CopyFrom) until a field changes one.
struct TOrmFieldTexts {
    QString Name;
    QString DisplayLabel;
    QString DisplayFormat;
    QString EditFormat;
    QString DefaultExpression;
};

using TFieldValue =
    std::variant<std::monostate, QString, qint64, double, QDateTime, QDate, QTime, QByteArray>;

// One typed, nullable column of a record or of a screen's dataset. A field starts a
// cache line, so that what a read or write touches lies in one (see FValue).
//
// Decimal fields (ftFMTBcd) keep their value as an integer with MemoryScale()
// decimals: at least four (amounts, quantities and percentages computed with four
// even where the column stores three), seven for prices, eight for dimensions. The
// value is rounded half to even to the column's Scale() only by SQLValue().
//
// Writes go through the typed setters; they fail with Exception when the field is
// read-only, when its dataset is not in edit or insert state, or when the value
// does not fit the kind. Texts longer than Size() characters are cut. A failing
// OnValidate handler undoes the write.
class alignas(64) TOrmField {
public:
    using TValidateEvent = std::function<void(TOrmField&)>;

    TOrmField(const QString& name, TFieldKind kind, int size = 0, bool required = false);
    TOrmField(const TOrmField&) = delete;
    TOrmField& operator=(const TOrmField&) = delete;

    const QString& FieldName() const { return FTexts->Name; }
    TFieldKind Kind() const { return FKind; }
    // Text: maximum characters. Decimal: decimals of the column.
    int Size() const { return FSize; }
    int Scale() const { return FKind == ftFMTBcd ? FSize : 0; }
    int MemoryScale() const { return FMemoryScale; }
    void SetMemoryScale(int scale);
    int Precision() const { return FPrecision; }
    void SetPrecision(int precision) { FPrecision = precision; }
    bool Required() const { return FRequired; }
    void SetRequired(bool required);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }
    QString DisplayLabel() const {
        return FTexts->DisplayLabel.isEmpty() ? FTexts->Name : FTexts->DisplayLabel;
    }
    void SetDisplayLabel(const QString& label) { OwnTexts().DisplayLabel = label; }
    int DisplayWidth() const { return FDisplayWidth; }
    void SetDisplayWidth(int width) { FDisplayWidth = width; }
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment alignment) { FAlignment = alignment; }
    TAutoGenerateValue AutoGenerateValue() const { return FAutoGenerate; }
    void SetAutoGenerateValue(TAutoGenerateValue value);
    const QString& DisplayFormat() const { return FTexts->DisplayFormat; }
    void SetDisplayFormat(const QString& format) { OwnTexts().DisplayFormat = format; }
    const QString& EditFormat() const { return FTexts->EditFormat; }
    void SetEditFormat(const QString& format) { OwnTexts().EditFormat = format; }
    const QString& DefaultExpression() const { return FTexts->DefaultExpression; }
    void SetDefaultExpression(const QString& expression) { OwnTexts().DefaultExpression = expression; }
    bool Currency() const { return FCurrency; }
    void SetCurrency(bool currency) { FCurrency = currency; }

    // A new field with this one's definition (not its value), in no dataset.
    std::unique_ptr<TOrmField> CloneDefinition() const;

    TMemDataSet* DataSet() const { return FDataSet; }
    int Index() const { return FIndex; }
    // Whether the field's name is that one; a name sharing the field's characters is told
    // without reading them.
    bool NamedAs(const QString& name) const {
        return (FNameKey == name.constData() && FNameSize == name.size()) || FieldName() == name;
    }
    bool NamedAs(const TOrmField& other) const {
        return (FNameKey && FNameKey == other.FNameKey && FNameSize == other.FNameSize) ||
               FieldName() == other.FieldName();
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(FValue); }
    void Clear();
    const TFieldValue& Value() const { return FValue; }

    // Null reads as "", 0, false, an invalid date or no bytes.
    QString AsString() const;
    void SetAsString(const QString& value);
    qint64 AsInteger() const;
    void SetAsInteger(qint64 value);
    TFixed AsFixed() const;
    void SetAsFixed(TFixed value);
    // Whether SetAsFixed(value) would leave the field as it is.
    bool HoldsFixed(TFixed value) const;
    double AsFloat() const;
    void SetAsFloat(double value);
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& value);
    // Flags are one-character texts "Y" / "N".
    bool AsBoolean() const;
    void SetAsBoolean(bool value);
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& value);
    // Decimals travel as exact text ("37.5"); a null QVariant clears the field.
    QVariant AsVariant() const;
    void SetAsVariant(const QVariant& value);
    // A decimal's value with MemoryScale() decimals.
    qint64 AsScaled() const;

    // The value to bind to a statement: decimals as text with the column's
    // decimals (half to even), a null QVariant for null.
    QVariant SQLValue() const;

    // The value as shown: the display format applied with the locale's separators.
    QString DisplayText(const QLocale& locale = DisplayLocale()) const;
    // What the field would show holding that value.
    QString DisplayTextOf(const TFieldValue& held, const QLocale& locale = DisplayLocale()) const;
    // The value as the user edits it (no grouping; the locale's decimal point) and
    // back; an empty text clears a non-text field. A typed number with more decimals
    // than the field holds is refused (EConvertError::MaxDecimals), never rounded.
    QString EditText(const QLocale& locale = DisplayLocale()) const;
    void SetEditText(const QString& text, const QLocale& locale = DisplayLocale());

    // Copies another field's value, converting between kinds; null clears.
    void Assign(const TOrmField& source);
    // The same, without running OnValidate: writes the program makes into a bound field.
    void AssignSilently(const TOrmField& source);
    // Same kind, same value and same display format: the display texts are equal.
    bool SameValueAndFormat(const TOrmField& other) const;

    // Runs after the new value is in place; throwing undoes the write.
    void SetOnValidate(TValidateEvent handler) { FOnValidate = std::move(handler); }
    const TValidateEvent& OnValidate() const { return FOnValidate; }

private:
    friend class TMemDataSet;
    friend class TCustomOrm;

    // The definition of `source` (what CloneDefinition copies), for a table that places
    // its fields itself.
    struct TDefinitionOf {
        const TOrmField& Source;
    };
    explicit TOrmField(TDefinitionOf definition);
    // The same, reading the texts given (which outlive the field) instead of a copy.
    TOrmField(TDefinitionOf definition, const TOrmFieldTexts& sharedTexts);
    // The texts this field may change: its own, copied first from the shared ones.
    TOrmFieldTexts& OwnTexts();
    void KeyTheName();

    void Store(TFieldValue value, bool validate);
    void CheckWritable() const;
    TFieldValue Converted(const TOrmField& source) const;
    TFieldValue FromText(const QString& text) const;
    TFieldValue FromInteger(qint64 value) const;
    TFieldValue FromDecimal(qint64 value, int scale) const;
    TFieldValue FromDouble(double value) const;
    TFieldValue FromDateTime(const QDateTime& value) const;
    TFieldValue FromVariant(const QVariant& value) const;
    TFieldValue CutText(const QString& text) const;
    [[noreturn]] void ConversionError(const QString& value) const;
    // The decimals a typed number may have; -1 when the kind sets no limit.
    int TypedDecimals() const;
    [[noreturn]] void ReadError() const;

    // What every read and write of the value touches comes first: a pass over many
    // records then reads one or two cache lines of each field.
    TFieldValue FValue;
    TMemDataSet* FDataSet = nullptr;
    // Where the name's characters lie: records built alike share them, so a field found
    // again by position is told by its name without reading the name.
    const QChar* FNameKey = nullptr;
    int FIndex = -1;
    qint16 FMemoryScale = 0;
    qint16 FNameSize = 0;
    TFieldKind FKind;
    TAutoGenerateValue FAutoGenerate = arNone;
    bool FRequired;
    bool FReadOnly = false;
    bool FRegistered = false;
    bool FSaved = false; // its value before the dataset's change is kept
    const TOrmFieldTexts* FTexts = &FOwnTexts;
    TValidateEvent FOnValidate;
    int FSize;
    int FPrecision = 18;
    bool FVisible = true;
    bool FCurrency = false;
    int FDisplayWidth = 0;
    Qt::Alignment FAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    TOrmFieldTexts FOwnTexts;
};
