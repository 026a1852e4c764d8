#pragma once

#include "Corvelan.EnumSet.h"

class QObject;

// Checks a form can apply to a registered control; Validate evaluates only
// vtNotEmpty and vtMinLength, the others are carried along.
enum class TValidationType {
    vtNotEmpty,
    vtMinLength,
    vtMaxLength,
    vtMinValue,
    vtMaxValue,
    vtValidDate,
    vtDateStart,
    vtDateEnd,
    MatchesRegEx
};
using TValidations = TEnumSet<TValidationType>;

// Per-control emptiness and length tests. Unsupported kinds of control raise
// Exception ("Validation of ... still not developed.").
class TValidationFunctions {
public:
    TValidationFunctions() = delete;

    // QLineEdit: blank after trimming; QDateTimeEdit: showing its special (empty)
    // value text; QComboBox: nothing chosen; text editors: no text; QCheckBox:
    // never; list views: no rows.
    static bool IsEmpty(const QObject* prmComponent);
    // QLineEdit only, on the trimmed text: longer than Value.
    static bool MaxLength(const QObject* prmComponent, int Value);
    // QLineEdit only, on the trimmed text: shorter than Value.
    static bool MinLength(const QObject* prmComponent, int Value);
};
