#include "ScriptTypes.h"

#include <QHash>
#include <limits>

namespace Script {

TDomain TType::Domain() const {
    if (IsInteger()) return TDomain::Integer;
    switch (Kind) {
    case TTypeKind::Boolean:
        return TDomain::Boolean;
    case TTypeKind::Char:
        return TDomain::Char;
    case TTypeKind::String:
        return TDomain::String;
    case TTypeKind::Single:
    case TTypeKind::Double:
        return TDomain::Real;
    case TTypeKind::Currency:
        return TDomain::Currency;
    case TTypeKind::StaticArray:
    case TTypeKind::DynArray:
        return TDomain::Array;
    default:
        return TDomain::None;
    }
}

qint64 TType::MinValue() const {
    switch (Kind) {
    case TTypeKind::ShortInt:
        return -128;
    case TTypeKind::SmallInt:
        return -32768;
    case TTypeKind::Integer:
        return std::numeric_limits<qint32>::min();
    case TTypeKind::Int64:
        return std::numeric_limits<qint64>::min();
    default:
        return 0;
    }
}

qint64 TType::MaxValue() const {
    switch (Kind) {
    case TTypeKind::Byte:
        return 255;
    case TTypeKind::ShortInt:
        return 127;
    case TTypeKind::Word:
    case TTypeKind::Char:
        return 65535;
    case TTypeKind::SmallInt:
        return 32767;
    case TTypeKind::Integer:
        return std::numeric_limits<qint32>::max();
    case TTypeKind::Cardinal:
        return std::numeric_limits<quint32>::max();
    case TTypeKind::Int64:
        return std::numeric_limits<qint64>::max();
    case TTypeKind::Boolean:
        return 1;
    default:
        return 0;
    }
}

namespace Types {

#define CORVELAN_SCRIPT_TYPE(function, kind, name)                                                           \
    const TType* function() {                                                                                \
        static const TType type{TTypeKind::kind, QStringLiteral(name)};                                      \
        return &type;                                                                                        \
    }

CORVELAN_SCRIPT_TYPE(Byte, Byte, "Byte")
CORVELAN_SCRIPT_TYPE(ShortInt, ShortInt, "ShortInt")
CORVELAN_SCRIPT_TYPE(Word, Word, "Word")
CORVELAN_SCRIPT_TYPE(SmallInt, SmallInt, "SmallInt")
CORVELAN_SCRIPT_TYPE(Integer, Integer, "Integer")
CORVELAN_SCRIPT_TYPE(Cardinal, Cardinal, "Cardinal")
CORVELAN_SCRIPT_TYPE(Int64, Int64, "Int64")
CORVELAN_SCRIPT_TYPE(Boolean, Boolean, "Boolean")
CORVELAN_SCRIPT_TYPE(Char, Char, "Char")
CORVELAN_SCRIPT_TYPE(String, String, "String")
CORVELAN_SCRIPT_TYPE(Single, Single, "Single")
CORVELAN_SCRIPT_TYPE(Double, Double, "Double")
CORVELAN_SCRIPT_TYPE(Extended, Double, "Extended")
CORVELAN_SCRIPT_TYPE(Currency, Currency, "Currency")
CORVELAN_SCRIPT_TYPE(Void, Void, "")

#undef CORVELAN_SCRIPT_TYPE

const TType* ByName(const QString& upperName) {
    static const QHash<QString, const TType*> names = {
        {QStringLiteral("BYTE"), Byte()},         {QStringLiteral("SHORTINT"), ShortInt()},
        {QStringLiteral("WORD"), Word()},         {QStringLiteral("SMALLINT"), SmallInt()},
        {QStringLiteral("INTEGER"), Integer()},   {QStringLiteral("LONGINT"), Integer()},
        {QStringLiteral("CARDINAL"), Cardinal()}, {QStringLiteral("LONGWORD"), Cardinal()},
        {QStringLiteral("INT64"), Int64()},       {QStringLiteral("BOOLEAN"), Boolean()},
        {QStringLiteral("CHAR"), Char()},         {QStringLiteral("WIDECHAR"), Char()},
        {QStringLiteral("STRING"), String()},     {QStringLiteral("WIDESTRING"), String()},
        {QStringLiteral("ANSISTRING"), String()}, {QStringLiteral("UNICODESTRING"), String()},
        {QStringLiteral("SINGLE"), Single()},     {QStringLiteral("DOUBLE"), Double()},
        {QStringLiteral("REAL"), Double()},       {QStringLiteral("FLOAT"), Double()},
        {QStringLiteral("EXTENDED"), Extended()}, {QStringLiteral("CURRENCY"), Currency()},
    };
    return names.value(upperName, nullptr);
}

} // namespace Types

bool Identical(const TType* a, const TType* b) {
    if (a == b) return true;
    if (a->Kind != b->Kind) return false;
    if (a->IsArray()) return a->Low == b->Low && a->High == b->High && Identical(a->Element, b->Element);
    return true;
}

qint64 WrapOrdinal(const TType* type, qint64 value) {
    switch (type->Kind) {
    case TTypeKind::Byte:
        return static_cast<quint8>(value);
    case TTypeKind::ShortInt:
        return static_cast<qint8>(value);
    case TTypeKind::Word:
    case TTypeKind::Char:
        return static_cast<quint16>(value);
    case TTypeKind::SmallInt:
        return static_cast<qint16>(value);
    case TTypeKind::Integer:
        return static_cast<qint32>(value);
    case TTypeKind::Cardinal:
        return static_cast<quint32>(value);
    case TTypeKind::Boolean:
        return value != 0 ? 1 : 0;
    default:
        return value;
    }
}

} // namespace Script
