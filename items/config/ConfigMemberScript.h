#pragma once

#include "Corvelan.Exceptions.h"
#include "ScriptEngine.h"

#include <QString>
#include <vector>

class TCustomOrm;
class TConfigMemberOrm;

// One of the 34 values a configuration script may set for its member.
struct TScriptOutput {
    enum class TKind { Currency, Integer, String };
    QString Name;
    TKind Kind;
};
// In the order they are read back and applied.
const std::vector<TScriptOutput>& ConfigScriptOutputs();

// A configuration script compiled for one precursor field signature, run for any
// member whose precursor has that signature. The registered functions and the
// execute event read the member the script currently runs for.
class TConfigMemberScript {
public:
    // False when it did not compile; ErrorText() tells why.
    bool Compile(const QString& AText, bool AFinal, const TCustomOrm* APrecursor);
    bool Compiled() const { return FCompiled; }
    // Runs for the member under its recorded precursor; false when the run failed.
    bool Run(TConfigMemberOrm& AMember);
    const TScriptEngine& Engine() const { return FEngine; }
    // The engine's message with line and column.
    QString ErrorText() const { return FEngine.LastError().Text(); }
    int ErrorLine() const { return FEngine.LastError().Line; }

    // Identifies what a compilation depends on: the text, the kind of script and
    // the precursor's class, kind and fields.
    static QString Key(const QString& AText, bool AFinal, const TCustomOrm* APrecursor);

private:
    void OnCompile(TScriptEngine& AEngine, bool AFinal, const TCustomOrm* APrecursor);
    void OnExecute(TScriptEngine& AEngine) const;
    void RegisterChildFunctions(TScriptEngine& AEngine);

    struct TInput {
        QString Field;
        QString Variable;
        int Slot = -1;
    };

    TScriptEngine FEngine;
    std::vector<TInput> FInputs;   // the PARENT_ variables, by the field they read
    std::vector<int> FOutputSlots; // in the order of the outputs
    TConfigMemberOrm* FMember = nullptr;
    bool FCompiled = false;
};

class EcvEvaluatingCompilerError : public Exception {
    using Exception::Exception;
};
class EcvCompilingWrongInternalType : public Exception {
    using Exception::Exception;
};
