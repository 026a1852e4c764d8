#include "ScriptEngine.h"

#include "ScriptCompiler.h"

#include <QHash>
#include <exception>
#include <new>

namespace Script {

class TEngineState {
public:
    TScriptLimits Limits;
    std::vector<THostVariable> Variables;
    QHash<QString, int> VariableSlots;
    std::vector<std::unique_ptr<THostRoutine>> Routines;
    QHash<QString, int> RoutineNames;
    std::vector<TValue> Globals; // the host's variables, then the script's own
    std::unique_ptr<TProgram> Program;
    bool Compiled = false;
    bool Running = false; // a host function may not recompile or rerun the engine it is called from
    TScriptError Error;
    TScriptError RegistrationError;
    TScriptEngine::TEvent OnCompile;
    TScriptEngine::TEvent OnExecute;

    bool FailRegistration(const QString& message) {
        Error = TScriptError{TScriptError::TKind::Compile, message, 0, 0};
        if (!RegistrationError.IsError()) RegistrationError = Error;
        return false;
    }

    bool FailRun(const QString& message, int line = 0, int column = 0) {
        Error = TScriptError{TScriptError::TKind::Runtime, message, line, column};
        return false;
    }

    // The slot and type of a host variable or a global of the compiled script.
    std::pair<int, const TType*> Find(const QString& name) const {
        const QString upper = name.toUpper();
        auto host = VariableSlots.constFind(upper);
        if (host != VariableSlots.constEnd()) return {*host, Variables[size_t(*host)].Type};
        if (Program) {
            auto own = Program->GlobalNames.constFind(upper);
            if (own != Program->GlobalNames.constEnd()) return {*own, Program->Globals[size_t(*own)]};
        }
        return {-1, nullptr};
    }

    bool NameTaken(const QString& upper) const {
        return VariableSlots.contains(upper) || RoutineNames.contains(upper);
    }

    void ResetScriptGlobals() {
        for (size_t slot = Variables.size(); slot < Globals.size(); ++slot)
            Globals[slot] = DefaultValue(Program->Globals[slot]);
        for (const auto& [slot, value] : Program->Initial)
            Globals[size_t(slot)] = value;
    }
};

namespace {

class TRunning {
public:
    explicit TRunning(bool& flag) : FFlag(flag) { FFlag = true; }
    ~TRunning() { FFlag = false; }
    TRunning(const TRunning&) = delete;
    TRunning& operator=(const TRunning&) = delete;

private:
    bool& FFlag;
};

// The text of what a host event threw.
QString FailureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Host event failed");
    }
}

// Runs a host event; false with the failure's text when it throws. The engine counts
// as running meanwhile, so the event cannot recompile or rerun it.
bool RaiseEvent(const TScriptEngine::TEvent& event, TScriptEngine& engine, bool& running, QString& failure) {
    if (!event) return true;
    TRunning busy(running);
    try {
        event(engine);
        return true;
    } catch (...) {
        failure = FailureText(std::current_exception());
        return false;
    }
}

// The configurator registers the same declarations for every final script it runs.
THostRoutine ParseDeclarationCached(const QString& declaration) {
    thread_local QHash<QString, THostRoutine> parsed;
    auto found = parsed.constFind(declaration);
    if (found != parsed.constEnd()) return *found;
    THostRoutine routine = ParseHostDeclaration(declaration);
    if (parsed.size() > 1000) parsed.clear();
    parsed.insert(declaration, routine);
    return routine;
}

} // namespace

} // namespace Script

using namespace Script;

TScriptEngine::TScriptEngine() : FState(std::make_unique<TEngineState>()) {}

TScriptEngine::~TScriptEngine() = default;

void TScriptEngine::SetLimits(const TScriptLimits& limits) {
    FState->Limits = limits;
}

void TScriptEngine::SetOnCompile(TEvent event) {
    FState->OnCompile = std::move(event);
}

void TScriptEngine::SetOnExecute(TEvent event) {
    FState->OnExecute = std::move(event);
}

bool TScriptEngine::AddVariable(const QString& name, const QString& typeName) {
    if (FState->Compiled)
        return FState->FailRegistration(QStringLiteral("Variable '%1' registered after compiling").arg(name));
    const TType* type = Types::ByName(typeName.trimmed().toUpper());
    if (!type)
        return FState->FailRegistration(
            QStringLiteral("Unknown type '%1' for variable '%2'").arg(typeName, name));
    const QString upper = name.toUpper();
    auto existing = FState->VariableSlots.constFind(upper);
    if (existing != FState->VariableSlots.constEnd() &&
        Identical(FState->Variables[size_t(*existing)].Type, type))
        return true;
    if (FState->NameTaken(upper))
        return FState->FailRegistration(QStringLiteral("Duplicate identifier '%1'").arg(name));
    FState->VariableSlots.insert(upper, int(FState->Variables.size()));
    FState->Variables.push_back({name, type});
    FState->Globals.emplace_back();
    return true;
}

bool TScriptEngine::AddFunction(const QString& declaration, TScriptFunction callback) {
    if (FState->Compiled)
        return FState->FailRegistration(
            QStringLiteral("Function registered after compiling: %1").arg(declaration));
    if (!callback)
        return FState->FailRegistration(QStringLiteral("Function without callback: %1").arg(declaration));
    auto routine = std::make_unique<THostRoutine>();
    try {
        *routine = ParseDeclarationCached(declaration);
    } catch (const TCompileError& error) {
        return FState->FailRegistration(
            QStringLiteral("Invalid declaration '%1': %2").arg(declaration.trimmed(), error.Message));
    }
    const QString upper = routine->Name.toUpper();
    if (FState->NameTaken(upper))
        return FState->FailRegistration(QStringLiteral("Duplicate identifier '%1'").arg(routine->Name));
    routine->Callback = std::move(callback);
    FState->RoutineNames.insert(upper, int(FState->Routines.size()));
    FState->Routines.push_back(std::move(routine));
    return true;
}

bool TScriptEngine::HasVariable(const QString& name) const {
    return FState->VariableSlots.contains(name.toUpper());
}

bool TScriptEngine::Compile(const QString& source) {
    if (FState->Running) return FState->FailRun(QStringLiteral("The script is running"));
    FState->Program.reset();
    FState->Globals.resize(FState->Variables.size());
    FState->Error = TScriptError();
    FState->Compiled = false;
    const bool blank = source.trimmed().isEmpty();
    QString failure;
    if (!blank && !RaiseEvent(FState->OnCompile, *this, FState->Running, failure)) {
        FState->Error = TScriptError{TScriptError::TKind::Compile, failure, 0, 0};
        return false;
    }
    FState->Error = TScriptError();
    if (FState->RegistrationError.IsError()) {
        FState->Error = FState->RegistrationError;
        return false;
    }
    if (blank) {
        FState->Compiled = true;
        return true;
    }
    std::vector<const THostRoutine*> routines;
    for (const auto& routine : FState->Routines)
        routines.push_back(routine.get());
    try {
        FState->Program = Script::Compile(source, FState->Variables, routines, FState->Limits);
    } catch (const TCompileError& error) {
        FState->Error = TScriptError{TScriptError::TKind::Compile, error.Message, error.Line, error.Column};
        return false;
    } catch (const std::bad_alloc&) {
        FState->Error = TScriptError{TScriptError::TKind::Compile, QStringLiteral("Out of memory"), 0, 0};
        return false;
    }
    FState->Globals.resize(FState->Program->Globals.size());
    FState->Compiled = true;
    return true;
}

bool TScriptEngine::Execute() {
    FState->Error = TScriptError();
    if (!FState->Compiled) return FState->FailRun(QStringLiteral("The script is not compiled"));
    if (!FState->Program) return true;
    if (FState->Running) return FState->FailRun(QStringLiteral("The script is running"));
    FState->ResetScriptGlobals();
    if (QString failure; !RaiseEvent(FState->OnExecute, *this, FState->Running, failure))
        return FState->FailRun(failure);
    TRun run(FState->Limits, FState->Globals);
    TRunning running(FState->Running);
    try {
        FState->Program->Main->Exec(run);
        FState->Error = TScriptError();
        return true;
    } catch (const TFailure& failure) {
        return FState->FailRun(failure.Message, failure.Line, failure.Column);
    } catch (const std::bad_alloc&) {
        return FState->FailRun(QStringLiteral("Out of memory"), run.Line, run.Column);
    } catch (const std::exception& failure) {
        return FState->FailRun(QString::fromUtf8(failure.what()), run.Line, run.Column);
    }
}

bool TScriptEngine::SetValue(const QString& name, const TScriptValue& value) {
    const auto [slot, type] = FState->Find(name);
    if (slot < 0) return false;
    TValue converted;
    if (!FromHost(type, value, converted)) return false;
    FState->Globals[size_t(slot)] = std::move(converted);
    return true;
}

int TScriptEngine::HostSlot(const QString& name) const {
    return FState->VariableSlots.value(name.toUpper(), -1);
}

bool TScriptEngine::SetValueAt(int slot, const TScriptValue& value) {
    if (slot < 0 || size_t(slot) >= FState->Variables.size() || size_t(slot) >= FState->Globals.size())
        return false;
    TValue converted;
    if (!FromHost(FState->Variables[size_t(slot)].Type, value, converted)) return false;
    FState->Globals[size_t(slot)] = std::move(converted);
    return true;
}

TScriptValue TScriptEngine::Value(const QString& name) const {
    const auto [slot, type] = FState->Find(name);
    if (slot < 0) return TScriptValue();
    return ToHost(type, FState->Globals[size_t(slot)]);
}

const TScriptError& TScriptEngine::LastError() const {
    return FState->Error;
}
