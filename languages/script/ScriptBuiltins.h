#pragma once

#include "ScriptNodes.h"

#include <QList>
#include <vector>

namespace Script::Builtins {

// A standard routine with fixed parameters; several may share a name.
struct TOverload {
    std::vector<const TType*> Params;
    const TType* Result;
    TBuiltinFunction Function;
};

// The overloads of a standard routine by upper-case name, or nullptr.
const std::vector<TOverload>* Overloads(const QString& upperName);

// %d %s %f %.nf with optional "-" and width, and %%.
QString Format(TRun& run, const QString& pattern, const QList<TScriptValue>& arguments);

TValue LengthOfText(TRun& run, const TValue* arguments);
TValue LengthOfArray(TRun& run, const TValue* arguments);
TValue HighOfText(TRun& run, const TValue* arguments);
TValue HighOfArray(TRun& run, const TValue* arguments);

void Inc(TRun& run, const TType* type, TValue& target, const TValue* arguments);
void Dec(TRun& run, const TType* type, TValue& target, const TValue* arguments);
void SetLength(TRun& run, const TType* type, TValue& target, const TValue* arguments);
void Delete(TRun& run, const TType* type, TValue& target, const TValue* arguments);
void Insert(TRun& run, const TType* type, TValue& target, const TValue* arguments);

} // namespace Script::Builtins
