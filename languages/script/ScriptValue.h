#pragma once

#include "ScriptCurrency.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

// A value passed between the host and a script: arguments and results of host
// functions, and the globals set before and read after a run.
class TScriptValue {
public:
    enum class TKind { None, Integer, Float, Currency, Boolean, String };

    TScriptValue() = default;
    TScriptValue(int value) : FKind(TKind::Integer), FInteger(value) {}
    TScriptValue(qint64 value) : FKind(TKind::Integer), FInteger(value) {}
    TScriptValue(double value) : FKind(TKind::Float), FFloat(value) {}
    TScriptValue(bool value) : FKind(TKind::Boolean), FInteger(value ? 1 : 0) {}
    TScriptValue(TScriptCurrency value) : FKind(TKind::Currency), FInteger(value.Scaled) {}
    TScriptValue(QString value) : FKind(TKind::String), FText(std::move(value)) {}
    TScriptValue(const char* value) : FKind(TKind::String), FText(QString::fromUtf8(value)) {}

    TKind Kind() const { return FKind; }
    bool IsNone() const { return FKind == TKind::None; }
    bool IsNumber() const;

    // Numbers convert among themselves (reals to integers by truncation); a Boolean
    // reads as 0/1 and "True"/"False"; any value reads as text.
    qint64 ToInteger() const;
    double ToFloat() const;
    TScriptCurrency ToCurrency() const;
    bool ToBoolean() const;
    QString ToString() const;

private:
    TKind FKind = TKind::None;
    qint64 FInteger = 0;
    double FFloat = 0;
    QString FText;
};

// A compile or run-time failure of a script, as handed back to the host.
struct TScriptError {
    enum class TKind { None, Compile, Runtime };

    TKind Kind = TKind::None;
    QString Message;
    int Line = 0;
    int Column = 0;

    bool IsError() const { return Kind != TKind::None; }
    // "Compile error (3:15): Unknown identifier 'X'" / "Runtime error (2:1): Division by zero".
    QString Text() const;
};

// Bounds that end runaway scripts; the defaults keep a run within about a second.
struct TScriptLimits {
    qint64 MaxSteps = 10'000'000;
    int MaxCallDepth = 256;
    int MaxStringLength = 1 << 20;
    int MaxArrayLength = 1 << 20;
};

// A host function: gets the arguments as declared, returns the declared result (or a
// None value for a procedure); a thrown exception fails the script with its text.
using TScriptFunction = std::function<TScriptValue(const QList<TScriptValue>& args)>;
