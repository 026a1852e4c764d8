#pragma once

#include "ScriptRuntime.h"

#include <vector>

namespace Script {

// ----- Expressions -----

struct TLiteral : TExpr {
    TValue Value;
    TValue Eval(TRun&) const override { return Value; }
};

struct TGlobalVariable : TExpr {
    int Slot = 0;
    TValue Eval(TRun& run) const override { return run.Globals[size_t(Slot)]; }
    bool IsLValue() const override { return true; }
    TValue* Ref(TRun& run, std::shared_ptr<TArrayData>&) const override { return &run.Globals[size_t(Slot)]; }
};

struct TLocalVariable : TExpr {
    int Slot = 0;
    TValue Eval(TRun& run) const override { return run.Frame->Slots[size_t(Slot)]; }
    bool IsLValue() const override { return true; }
    TValue* Ref(TRun& run, std::shared_ptr<TArrayData>&) const override {
        return &run.Frame->Slots[size_t(Slot)];
    }
};

// A var parameter: reads and writes go to the caller's slot.
struct TRefVariable : TExpr {
    int Index = 0;
    TValue Eval(TRun& run) const override { return *run.Frame->Refs[size_t(Index)].Slot; }
    bool IsLValue() const override { return true; }
    TValue* Ref(TRun& run, std::shared_ptr<TArrayData>& keep) const override;
};

struct TArrayElement : TExpr {
    const TExpr* Base = nullptr;
    const TExpr* Index = nullptr;
    TValue Eval(TRun& run) const override;
    bool IsLValue() const override { return Base->IsLValue(); }
    TValue* Ref(TRun& run, std::shared_ptr<TArrayData>& keep) const override;

private:
    size_t Position(TRun& run, qint64 index, const TArrayData* data) const;
};

struct TStringChar : TExpr {
    const TExpr* Base = nullptr;
    const TExpr* Index = nullptr;
    TValue Eval(TRun& run) const override;
};

enum class TConversion {
    IntegerToReal,
    IntegerToCurrency,
    RealToCurrency,
    CurrencyToReal,
    CharToString,
    Wrap,
    ToSingle
};

struct TConvert : TExpr {
    TConversion Conversion;
    const TExpr* Operand = nullptr;
    TValue Eval(TRun& run) const override;
};

enum class TOperator { Add, Subtract, Multiply, Divide, IntDiv, Mod, And, Or, Xor, Shl, Shr };

struct TUnary : TExpr {
    bool Negate = true; // else not
    const TExpr* Operand = nullptr;
    TValue Eval(TRun& run) const override;
};

// Both operands already converted to the node's domain.
struct TBinary : TExpr {
    TOperator Operator;
    TDomain Domain;
    const TExpr* Left = nullptr;
    const TExpr* Right = nullptr;
    TValue Eval(TRun& run) const override;

private:
    TValue Integer(TRun& run, qint64 a, qint64 b) const;
    TValue Real(TRun& run, double a, double b) const;
    TValue Currency(TRun& run, qint64 a, qint64 b) const;
};

struct TShortCircuit : TExpr {
    bool IsAnd = true;
    const TExpr* Left = nullptr;
    const TExpr* Right = nullptr;
    TValue Eval(TRun& run) const override;
};

enum class TComparison { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

struct TCompare : TExpr {
    TComparison Comparison;
    TDomain Domain;
    const TExpr* Left = nullptr;
    const TExpr* Right = nullptr;
    TValue Eval(TRun& run) const override;
};

struct TRoutineCall : TExpr {
    const TRoutine* Routine = nullptr;
    std::vector<const TExpr*> Arguments;
    TValue Eval(TRun& run) const override;
};

struct THostRoutine {
    QString Name;
    std::vector<const TType*> Params;
    const TType* Result = nullptr;
    TScriptFunction Callback;
};

struct THostCall : TExpr {
    const THostRoutine* Routine = nullptr;
    std::vector<const TExpr*> Arguments;
    TValue Eval(TRun& run) const override;
};

constexpr size_t MaxBuiltinArguments = 3;
using TBuiltinFunction = TValue (*)(TRun& run, const TValue* arguments);

struct TBuiltinCall : TExpr {
    TBuiltinFunction Function = nullptr;
    std::vector<const TExpr*> Arguments;
    TValue Eval(TRun& run) const override;
};

// Builtins that write to their first argument (Inc, SetLength, Delete ...).
using TModifyFunction = void (*)(TRun& run, const TType* type, TValue& target, const TValue* arguments);

struct TModifyCall : TExpr {
    TModifyFunction Function = nullptr;
    const TExpr* Target = nullptr;
    std::vector<const TExpr*> Arguments;
    TValue Eval(TRun& run) const override;
};

struct TFormatCall : TExpr {
    const TExpr* Pattern = nullptr;
    std::vector<const TExpr*> Arguments;
    TValue Eval(TRun& run) const override;
};

// ----- Statements -----

struct TCompound : TStmt {
    std::vector<const TStmt*> Statements;
    TFlow Exec(TRun& run) const override;
};

struct TAssign : TStmt {
    const TExpr* Target = nullptr;
    const TExpr* Value = nullptr;
    TFlow Exec(TRun& run) const override;
};

struct TAssignChar : TStmt {
    const TExpr* Target = nullptr;
    const TExpr* Index = nullptr;
    const TExpr* Value = nullptr;
    TFlow Exec(TRun& run) const override;
};

struct TExprStatement : TStmt {
    const TExpr* Expression = nullptr;
    TFlow Exec(TRun& run) const override;
};

struct TIf : TStmt {
    const TExpr* Condition = nullptr;
    const TStmt* Then = nullptr;
    const TStmt* Else = nullptr;
    TFlow Exec(TRun& run) const override;
};

struct TWhile : TStmt {
    const TExpr* Condition = nullptr;
    const TStmt* Body = nullptr;
    TFlow Exec(TRun& run) const override;
};

struct TRepeat : TStmt {
    const TCompound* Body = nullptr;
    const TExpr* Condition = nullptr;
    TFlow Exec(TRun& run) const override;
};

struct TFor : TStmt {
    const TExpr* Variable = nullptr;
    const TExpr* From = nullptr;
    const TExpr* To = nullptr;
    bool Down = false;
    const TStmt* Body = nullptr;
    TFlow Exec(TRun& run) const override;
};

struct TCaseBranch {
    std::vector<std::pair<TValue, TValue>> Ranges; // inclusive, in the selector's domain
    const TStmt* Body = nullptr;
};

struct TCase : TStmt {
    const TExpr* Selector = nullptr;
    std::vector<TCaseBranch> Branches;
    const TStmt* Else = nullptr;
    TFlow Exec(TRun& run) const override;

private:
    bool Matches(const TValue& value, const TCaseBranch& branch) const;
};

struct TTryExcept : TStmt {
    const TStmt* Body = nullptr;
    const TExpr* Handler = nullptr; // the `on E` variable, may be null
    const TStmt* Except = nullptr;
    TFlow Exec(TRun& run) const override;
};

struct TTryFinally : TStmt {
    const TStmt* Body = nullptr;
    const TStmt* Finally = nullptr;
    TFlow Exec(TRun& run) const override;
};

struct TRaise : TStmt {
    const TExpr* Message = nullptr; // null re-raises the handled exception
    TFlow Exec(TRun& run) const override;
};

struct TJump : TStmt {
    TFlow Flow = TFlow::Break;
    TFlow Exec(TRun& run) const override;
};

// Conversions between the host's values and slots of a given type.
TScriptValue ToHost(const TType* type, const TValue& value);
bool FromHost(const TType* type, const TScriptValue& value, TValue& slot);

} // namespace Script
