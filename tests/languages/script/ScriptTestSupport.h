#pragma once

#include "ScriptEngine.h"

#include <QString>
#include <ostream>

// What one run of a script with the host variable R gave.
struct TScriptOutcome {
    bool Compiled = false;
    bool Ran = false;
    TScriptError Error;
    TScriptValue R;
};

// Compiles and runs a script that may read and write R (of the given type, starting
// from `start`).
TScriptOutcome RunWithResult(const QString& source, const QString& type = QStringLiteral("String"),
                             const TScriptValue& start = TScriptValue(), const TScriptLimits& limits = {});

// Readable test names and failures.
void PrintTo(const QString& text, std::ostream* out);
