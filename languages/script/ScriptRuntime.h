#pragma once

#include "ScriptTypes.h"
#include "ScriptValue.h"

#include <QString>
#include <memory>
#include <vector>

namespace Script {

struct TValue;
using TArrayData = std::vector<TValue>;

// One slot: the field in use depends on the static type (I: ordinals and Currency
// scaled by 10^4, D: reals, S: strings, A: arrays).
struct TValue {
    qint64 I = 0;
    double D = 0;
    QString S;
    std::shared_ptr<TArrayData> A;
};

inline TValue IntegerValue(qint64 value) {
    TValue result;
    result.I = value;
    return result;
}

inline TValue RealValue(double value) {
    TValue result;
    result.D = value;
    return result;
}

inline TValue TextValue(QString value) {
    TValue result;
    result.S = std::move(value);
    return result;
}

// A zero/empty value of a type; static arrays get their elements.
TValue DefaultValue(const TType* type);
// The value an assignment stores: static arrays are copied, dynamic ones shared.
TValue CopyForAssign(const TType* type, const TValue& value);

// A failure inside a run. Fatal ones (limits) pass every except handler.
struct TFailure {
    QString Message;
    int Line = 0;
    int Column = 0;
    bool Fatal = false;
};

// A place a var parameter or Inc/SetLength writes to, with what keeps it alive.
struct TRef {
    TValue* Slot = nullptr;
    std::shared_ptr<TArrayData> Keep;
};

struct TFrame {
    std::vector<TValue> Slots;
    std::vector<TRef> Refs;
};

class TRun {
public:
    TRun(const TScriptLimits& limits, std::vector<TValue>& globals);

    std::vector<TValue>& Globals;
    TFrame* Frame = nullptr;
    const TScriptLimits& Limits;
    int Line = 0;
    int Column = 0;
    int Depth = 0;
    std::vector<QString> HandledMessages; // the exceptions being handled, for a bare raise

    void Step() {
        if (++FSteps > Limits.MaxSteps) LimitExceeded();
    }
    // Allocations cost steps too, so the step budget also bounds the memory a run takes.
    void ChargeText(qint64 characters) {
        FSteps += characters / 4;
        Step();
    }
    void ChargeElements(qint64 count) {
        FSteps += count * 4;
        Step();
    }
    void EnterCall();
    void LeaveCall() { --Depth; }
    void CheckStringLength(qsizetype length);

    [[noreturn]] void Fail(const QString& message) const;
    [[noreturn]] void LimitExceeded() const;

private:
    qint64 FSteps = 0;
    const char* FStackLimit = nullptr;
};

struct TNode {
    int Line = 0;
    int Column = 0;
    virtual ~TNode() = default;
};

struct TExpr : TNode {
    const TType* Type = nullptr;
    bool Constant = false; // computable while compiling
    int Depth = 1;

    virtual TValue Eval(TRun& run) const = 0;
    virtual bool IsLValue() const { return false; }
    // Only for lvalues: the slot to write; Keep holds the array it lies in.
    virtual TValue* Ref(TRun&, std::shared_ptr<TArrayData>&) const { return nullptr; }
};

enum class TFlow { Normal, Break, Continue, Exit };

struct TStmt : TNode {
    virtual TFlow Exec(TRun& run) const = 0;
};

struct TRoutine {
    QString Name;
    const TType* Result = nullptr; // Void for procedures
    struct TParam {
        QString Name;
        const TType* Type;
        bool ByRef;
        int Index; // frame slot, or var-parameter index
    };
    std::vector<TParam> Params;
    std::vector<const TType*> Locals; // value params, then the result, then locals
    int ResultSlot = -1;
    const TStmt* Body = nullptr;
    qint64 FrameCost = 0; // elements of the static arrays among the locals
    bool Forward = false;
    int Line = 0;
    int Column = 0;
};

} // namespace Script
