#include "ScriptTestSupport.h"

TScriptOutcome RunWithResult(const QString& source, const QString& type, const TScriptValue& start,
                             const TScriptLimits& limits) {
    TScriptEngine engine;
    engine.SetLimits(limits);
    engine.AddVariable(QStringLiteral("R"), type);
    TScriptOutcome outcome;
    outcome.Compiled = engine.Compile(source);
    if (outcome.Compiled) {
        if (!start.IsNone()) engine.SetValue(QStringLiteral("R"), start);
        outcome.Ran = engine.Execute();
    }
    outcome.Error = engine.LastError();
    outcome.R = engine.Value(QStringLiteral("R"));
    return outcome;
}

void PrintTo(const QString& text, std::ostream* out) {
    *out << QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")).toStdString();
}
