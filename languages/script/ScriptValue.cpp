#include "ScriptValue.h"

#include <cmath>

bool TScriptValue::IsNumber() const {
    return FKind == TKind::Integer || FKind == TKind::Float || FKind == TKind::Currency;
}

qint64 TScriptValue::ToInteger() const {
    switch (FKind) {
    case TKind::Integer:
    case TKind::Boolean:
        return FInteger;
    case TKind::Currency:
        return ScriptCurrency::Trunc(FInteger);
    case TKind::Float:
        if (std::isfinite(FFloat) && std::fabs(FFloat) < 9.2e18) return static_cast<qint64>(FFloat);
        return 0;
    default:
        return 0;
    }
}

double TScriptValue::ToFloat() const {
    switch (FKind) {
    case TKind::Integer:
    case TKind::Boolean:
        return double(FInteger);
    case TKind::Currency:
        return ScriptCurrency::ToDouble(FInteger);
    case TKind::Float:
        return FFloat;
    default:
        return 0;
    }
}

TScriptCurrency TScriptValue::ToCurrency() const {
    switch (FKind) {
    case TKind::Currency:
        return TScriptCurrency{FInteger};
    case TKind::Integer:
    case TKind::Boolean:
        return TScriptCurrency{ScriptCurrency::FromInteger(FInteger).value_or(0)};
    case TKind::Float:
        return TScriptCurrency{ScriptCurrency::FromDouble(FFloat).value_or(0)};
    default:
        return TScriptCurrency{};
    }
}

bool TScriptValue::ToBoolean() const {
    if (FKind == TKind::String) return FText.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    if (FKind == TKind::Float) return FFloat != 0;
    return FInteger != 0;
}

QString TScriptValue::ToString() const {
    switch (FKind) {
    case TKind::Integer:
        return QString::number(FInteger);
    case TKind::Boolean:
        return FInteger ? QStringLiteral("True") : QStringLiteral("False");
    case TKind::Currency:
        return ScriptCurrency::ToText(FInteger);
    case TKind::Float:
        return QString::number(FFloat, 'g', 15);
    case TKind::String:
        return FText;
    default:
        return QString();
    }
}

QString TScriptError::Text() const {
    if (Kind == TKind::None) return QString();
    const QString what =
        Kind == TKind::Compile ? QStringLiteral("Compile error") : QStringLiteral("Runtime error");
    return QStringLiteral("%1 (%2:%3): %4").arg(what).arg(Line).arg(Column).arg(Message);
}
