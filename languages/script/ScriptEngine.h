#pragma once

#include "ScriptValue.h"

#include <QString>
#include <functional>
#include <memory>

namespace Script {
class TEngineState;
}

// Compiles and runs one configuration script. Use a fresh engine per run:
//   TScriptEngine engine;
//   engine.AddVariable("DIM_X", "Currency");
//   engine.AddFunction("function GetPRICE(Index :Integer):Currency;", callback);
//   if (engine.Compile(text)) { engine.SetValue("DIM_X", -1); ok = engine.Execute(); }
//   engine.Value("DIM_X"); engine.LastError().Text();
// Scripts reach only what the host registers: no files, processes, database or screen.
// Nothing throws past this class; failures are in LastError().
class TScriptEngine {
public:
    TScriptEngine();
    ~TScriptEngine();
    TScriptEngine(const TScriptEngine&) = delete;
    TScriptEngine& operator=(const TScriptEngine&) = delete;

    void SetLimits(const TScriptLimits& limits);

    // Raised by Compile before a non-blank script is compiled, to register the host's
    // variables and functions; an exception it throws fails the compilation with its text.
    using TEvent = std::function<void(TScriptEngine& engine)>;
    void SetOnCompile(TEvent event);
    // Raised by Execute after a successful compilation, before the main block runs, to
    // give the host's variables their values; an exception it throws fails the run.
    void SetOnExecute(TEvent event);

    // Before Compile. Any name is accepted; one the language cannot spell is simply
    // unreachable. A failed registration (unknown type, bad declaration, a name taken
    // by another kind or type) also fails the next Compile with its message.
    bool AddVariable(const QString& name, const QString& typeName);
    bool AddFunction(const QString& declaration, TScriptFunction callback);
    bool HasVariable(const QString& name) const;

    // A blank script is not compiled and counts as success.
    bool Compile(const QString& source);
    // Runs the compiled script; the script's own globals start empty each time, the
    // host's variables keep what SetValue gave them.
    bool Execute();

    // Host variables and the script's own globals; false/None for an unknown name or a
    // value of the wrong kind.
    bool SetValue(const QString& name, const TScriptValue& value);
    TScriptValue Value(const QString& name) const;
    // The same by slot, for a host that sets many variables before every run: the
    // slot of a registered host variable (-1 for none) stays valid for the engine's life.
    int HostSlot(const QString& name) const;
    bool SetValueAt(int slot, const TScriptValue& value);

    const TScriptError& LastError() const;

private:
    std::unique_ptr<Script::TEngineState> FState;
};
