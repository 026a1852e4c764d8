#pragma once

#include "MPElements.h"
#include "MPOperations.h"

#include <QStringView>
#include <array>
#include <vector>

// Kind flags of the operator table.
inline constexpr quint16 ANonOperator = 0x0;
inline constexpr quint16 ARightUnaryOperator = 0x1; // needs an operand on its left
inline constexpr quint16 ALeftUnaryOperator = 0x2;  // needs an operand on its right
inline constexpr quint16 ABinaryOperator = 0x3;
inline constexpr quint16 AnOpenLevelOperator = 0x4;
inline constexpr quint16 ACloseLevelOperator = 0x8;
inline constexpr quint16 AFunctionOperator = 0x10;
inline constexpr quint16 ASeparatorOperator = 0x20;
inline constexpr quint16 ANotPlacedOperator = 0x80;
inline constexpr quint16 AnEndStatementOperator = 0x100;

// What one level of parentheses adds to the priority of the operators inside it.
inline constexpr int Op_Priority_Delta = 200;

struct OpElement {
    QStringView Token;
    quint16 Priority;
    quint16 Flags;
    int Arguments; // functions only; -n means at least n
    OpFunc Operation;
};

inline constexpr int OpTableSize = 66;
extern const std::array<OpElement, OpTableSize> OpTable;

// The row of an operator, numbered from 1.
inline const OpElement& OpRow(int index) {
    return OpTable[static_cast<size_t>(index - 1)];
}

// Compiles a trimmed formula into postfix order. Returns Error_None or the first error met;
// on an error the output holds what was compiled up to it, and errorPosition (when given)
// where it was met, from 1 (one past the end for a formula that ends too soon; 0 for none).
TccErrorKind BuildRPNList(const QString& formula, const TccVariableList& variables,
                          std::vector<TccElement>& rpnList, qsizetype* errorPosition = nullptr);
