#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <type_traits>

// A set of the values of a small enumeration (at most 32 values), like the
// screens' sets of buttons or checks.
template <class E> class TEnumSet {
    static_assert(std::is_enum_v<E>);

public:
    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<E> values) {
        for (E value : values)
            FBits |= Bit(value);
    }

    constexpr bool Contains(E value) const { return (FBits & Bit(value)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr TEnumSet& Include(E value) {
        FBits |= Bit(value);
        return *this;
    }
    constexpr TEnumSet& Exclude(E value) {
        FBits &= ~Bit(value);
        return *this;
    }
    constexpr bool operator==(const TEnumSet&) const = default;

private:
    static constexpr quint32 Bit(E value) { return quint32(1) << static_cast<int>(value); }

    quint32 FBits = 0;
};
