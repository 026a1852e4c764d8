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

// The texts of a field's definition.
struct TOrmFieldTexts {
    QString Name;
    QString DisplayLabel;
    QString DisplayFormat;
    QString EditFormat;
    QString DefaultExpression;
};

// What a field is, apart from its value: the records of one class share one of each.
struct TOrmFieldDef {
    TOrmFieldTexts Texts;
    int Size = 0;
    int Precision = 18;
    int DisplayWidth = 0;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    qint16 MemoryScale = 0;
    TFieldKind Kind = ftWideString;
    TAutoGenerateValue AutoGenerate = arNone;
    bool Required = false;
    bool ReadOnly = false;
    bool Visible = true;
    bool Currency = false;

    TOrmFieldDef() = default;
    TOrmFieldDef(const QString& name, TFieldKind kind, int size, bool required);
};

// The definitions of a table's fields in order, found by name: made once and then only
// read, by every table made from them and by their copies.
struct TOrmFieldDefs {
    std::vector<TOrmFieldDef> Fields;
    QHash<QString, int> ByName;      // as the fields are named
    QHash<QString, int> ByUpperName; // in upper case
    std::vector<int> Required;
    // The display formats of the records were applied (see TCustomOrm::Construct).
    bool Formatted = false;

    // Fills the lookups; throws on a name given twice, regardless of case.
    void Index();
};

using TFieldValue =
    std::variant<std::monostate, QString, qint64, double, QDateTime, QDate, QTime, QByteArray>;

// One typed, nullable column of a record or of a screen's dataset: a view on the
// field's definition (shared by the records of a class until one changes it for
// itself) and on its value, which lies beside the other values of its dataset. A field
// in a dataset keeps its address for the dataset's life.
//
// Decimal fields (ftFMTBcd) keep their value as an integer with MemoryScale()
// decimals: at least four (amounts, quantities and percentages computed with four
// even where the column stores three), seven for prices, eight for dimensions. The
// value is rounded half to even to the column's Scale() only by SQLValue(), and shown
// (DisplayText) as so rounded: the one rounding of Corvelan.FixedCents.h.
//
// Writes go through the typed setters; they fail with Exception when the field is
// read-only, when its dataset is not in edit or insert state, or when the value
// does not fit the kind. Texts longer than Size() characters are cut. A failing
// OnValidate handler undoes the write.
class TOrmField {
public:
    using TValidateEvent = std::function<void(TOrmField&)>;

    // A field in no dataset, holding its own definition and value.
    TOrmField(const QString& name, TFieldKind kind, int size = 0, bool required = false);
    ~TOrmField();
    TOrmField(const TOrmField&) = delete;
    TOrmField& operator=(const TOrmField&) = delete;

    const QString& FieldName() const { return FDef->Texts.Name; }
    TFieldKind Kind() const { return FDef->Kind; }
    // Text: maximum characters. Decimal: decimals of the column.
    int Size() const { return FDef->Size; }
    int Scale() const { return FDef->Kind == ftFMTBcd ? FDef->Size : 0; }
    int MemoryScale() const { return FDef->MemoryScale; }
    void SetMemoryScale(int scale);
    int Precision() const { return FDef->Precision; }
    void SetPrecision(int precision);
    bool Required() const { return FDef->Required; }
    void SetRequired(bool required);
    bool ReadOnly() const { return FDef->ReadOnly; }
    void SetReadOnly(bool readOnly);
    bool Visible() const { return FDef->Visible; }
    void SetVisible(bool visible);
    QString DisplayLabel() const {
        return FDef->Texts.DisplayLabel.isEmpty() ? FDef->Texts.Name : FDef->Texts.DisplayLabel;
    }
    void SetDisplayLabel(const QString& label);
    int DisplayWidth() const { return FDef->DisplayWidth; }
    void SetDisplayWidth(int width);
    Qt::Alignment Alignment() const { return FDef->Alignment; }
    void SetAlignment(Qt::Alignment alignment);
    TAutoGenerateValue AutoGenerateValue() const { return FDef->AutoGenerate; }
    void SetAutoGenerateValue(TAutoGenerateValue value);
    const QString& DisplayFormat() const { return FDef->Texts.DisplayFormat; }
    void SetDisplayFormat(const QString& format);
    const QString& EditFormat() const { return FDef->Texts.EditFormat; }
    void SetEditFormat(const QString& format);
    const QString& DefaultExpression() const { return FDef->Texts.DefaultExpression; }
    void SetDefaultExpression(const QString& expression);
    bool Currency() const { return FDef->Currency; }
    void SetCurrency(bool currency);

    const TOrmFieldDef& Definition() const { return *FDef; }
    // A new field with this one's definition (not its value), in no dataset.
    std::unique_ptr<TOrmField> CloneDefinition() const;

    // A field of a dataset's block finds the dataset in front of the block's first field.
    TMemDataSet* DataSet() const {
        if (FInBlock) return BlockHead().DataSet;
        return FOwnsDef ? OwnDataSet() : nullptr;
    }
    int Index() const { return FIndex; }
    // Whether the field's name is that one; a name sharing the field's characters is told
    // without reading them.
    bool NamedAs(const QString& name) const {
        const QString& own = FieldName();
        return (own.constData() == name.constData() && own.size() == name.size()) || own == name;
    }
    bool NamedAs(const TOrmField& other) const { return FDef == other.FDef || NamedAs(other.FieldName()); }

    bool IsNull() const { return std::holds_alternative<std::monostate>(Held()); }
    // Asks for the memory of the value, for a pass over many records that reads it a few
    // records later; the field itself should be at hand.
    void PrefetchValue() const;
    void Clear();
    const TFieldValue& Value() const { return Held(); }
    // Writes back a value that Value() gave for a field of this definition, as the typed
    // setters write, without converting it again.
    void RestoreValue(const TFieldValue& value);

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
    void SetOnValidate(TValidateEvent handler);
    const TValidateEvent& OnValidate() const;

private:
    friend class TMemDataSet;
    friend class TCustomOrm;

    // What lies in front of the first field of a dataset's block: the dataset and where
    // its values are now.
    struct TBlockHead {
        TMemDataSet* DataSet;
        TFieldValue* Values;
    };
    const TBlockHead& BlockHead() const { return *(reinterpret_cast<const TBlockHead*>(this - FIndex) - 1); }

    // The definition, value and handler of a field made alone. A field of a dataset that
    // changes its definition for itself holds one too (only the definition is used then).
    struct TOwn;

    // A view on the definition and on the value of that index of the dataset, at that
    // index of the dataset's block.
    TOrmField(const TOrmFieldDef* def, int index) : FDef(def), FIndex(index), FInBlock(true) {}

    // A field made alone becomes the field of that index of the dataset, which holds its
    // value from now on; returns its handler. `inBlock`: it lies at that index of the
    // dataset's block.
    TValidateEvent Join(TMemDataSet* dataSet, int index, bool inBlock);
    TMemDataSet* OwnDataSet() const;
    // The definition this field may change: its own, copied first from the shared one.
    TOrmFieldDef& OwnDef();
    TOwn& Own() const;
    const TFieldValue& Held() const;
    TFieldValue& Slot();

    void Store(TFieldValue value, bool validate, bool evenReadOnly = false);
    void AssignFrom(const TOrmField& source, bool validate, bool evenReadOnly);
    void CheckWritable(bool evenReadOnly) const;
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

    const TOrmFieldDef* FDef;
    int FIndex = -1;
    bool FOwnsDef = false; // FDef is the definition of a TOwn of this field
    bool FRegistered = false;
    bool FSaved = false;   // its value before the dataset's change is kept
    bool FInBlock = false; // it lies at FIndex of its dataset's block
};
