#pragma once

#include <QString>
#include <QtGlobal>

namespace Script {

enum class TTypeKind {
    Byte,
    ShortInt,
    Word,
    SmallInt,
    Integer,
    Cardinal,
    Int64,
    Boolean,
    Char,
    String,
    Single,
    Double,
    Currency,
    StaticArray,
    DynArray,
    Void
};

// What a value holds at run time; operators work on one domain each.
enum class TDomain { Integer, Real, Currency, Boolean, Char, String, Array, None };

struct TType {
    TTypeKind Kind;
    QString Name;
    const TType* Element = nullptr;
    qint64 Low = 0;
    qint64 High = -1;
    qint64 Elements = 1; // scalar slots of a static array, nested ones included

    TDomain Domain() const;
    bool IsInteger() const { return Kind <= TTypeKind::Int64; }
    bool IsOrdinal() const { return IsInteger() || Kind == TTypeKind::Boolean || Kind == TTypeKind::Char; }
    bool IsReal() const { return Kind == TTypeKind::Single || Kind == TTypeKind::Double; }
    bool IsNumeric() const { return IsInteger() || IsReal() || Kind == TTypeKind::Currency; }
    bool IsTextual() const { return Kind == TTypeKind::String || Kind == TTypeKind::Char; }
    bool IsArray() const { return Kind == TTypeKind::StaticArray || Kind == TTypeKind::DynArray; }
    qint64 Length() const { return High - Low + 1; }

    // The range of an ordinal type.
    qint64 MinValue() const;
    qint64 MaxValue() const;
};

// The predeclared types, shared by every program.
namespace Types {
const TType* Byte();
const TType* ShortInt();
const TType* Word();
const TType* SmallInt();
const TType* Integer();
const TType* Cardinal();
const TType* Int64();
const TType* Boolean();
const TType* Char();
const TType* String();
const TType* Single();
const TType* Double();
const TType* Extended();
const TType* Currency();
const TType* Void();

// A predeclared type by its upper-case name ("FLOAT" is Double), or nullptr.
const TType* ByName(const QString& upperName);
} // namespace Types

// Two types a var parameter accepts as one.
bool Identical(const TType* a, const TType* b);

// Wraps an integer into an ordinal type's range, as a store into it does.
qint64 WrapOrdinal(const TType* type, qint64 value);

} // namespace Script
