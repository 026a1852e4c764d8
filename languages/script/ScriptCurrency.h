#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The script language's Currency: a 64-bit integer scaled by 10^4. Every operation that
// can leave the 64-bit range answers nullopt; the caller turns that into its own error.
struct TScriptCurrency {
    static constexpr qint64 Scale = 10000;
    qint64 Scaled = 0;

    static TScriptCurrency FromScaled(qint64 scaled) { return TScriptCurrency{scaled}; }
    friend bool operator==(const TScriptCurrency&, const TScriptCurrency&) = default;
};

namespace ScriptCurrency {

// Rounds half to even at the fourth decimal.
std::optional<qint64> FromDouble(double value);
std::optional<qint64> FromInteger(qint64 value);
double ToDouble(qint64 scaled);

std::optional<qint64> Add(qint64 a, qint64 b);
std::optional<qint64> Subtract(qint64 a, qint64 b);
std::optional<qint64> Multiply(qint64 a, qint64 b);

// Integer part, half to even / towards zero.
qint64 Round(qint64 scaled);
qint64 Trunc(qint64 scaled);

// Shortest exact text with "." as separator: "33.3333", "-0.5", "3".
QString ToText(qint64 scaled);

} // namespace ScriptCurrency
