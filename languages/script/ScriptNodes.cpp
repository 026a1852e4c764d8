#include "ScriptNodes.h"

#include "ScriptBuiltins.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace Script {

namespace {

const QString DivisionByZero = QStringLiteral("Division by zero");
const QString Overflow = QStringLiteral("Arithmetic overflow");
const QString FloatOverflow = QStringLiteral("Floating point overflow");

[[noreturn]] void FailIndex(TRun& run, qint64 index) {
    run.Fail(QStringLiteral("Index out of range (%1)").arg(index));
}

qint64 CheckedCurrency(TRun& run, std::optional<qint64> value) {
    if (!value) run.Fail(Overflow);
    return *value;
}

double CheckedReal(TRun& run, double value) {
    if (!std::isfinite(value)) run.Fail(FloatOverflow);
    return value;
}

// Restores the caller's frame and depth however a call ends.
class TCallScope {
public:
    TCallScope(TRun& run, TFrame* frame)
        : FRun(run), FSaved(run.Frame), FLine(run.Line), FColumn(run.Column) {
        run.EnterCall();
        run.Frame = frame;
    }
    ~TCallScope() {
        FRun.Frame = FSaved;
        FRun.LeaveCall();
        FRun.Line = FLine;
        FRun.Column = FColumn;
    }
    TCallScope(const TCallScope&) = delete;
    TCallScope& operator=(const TCallScope&) = delete;

private:
    TRun& FRun;
    TFrame* FSaved;
    int FLine;
    int FColumn;
};

class THandledScope {
public:
    THandledScope(TRun& run, const QString& message) : FRun(run) { run.HandledMessages.push_back(message); }
    ~THandledScope() { FRun.HandledMessages.pop_back(); }
    THandledScope(const THandledScope&) = delete;
    THandledScope& operator=(const THandledScope&) = delete;

private:
    TRun& FRun;
};

void Enter(TRun& run, const TStmt& statement) {
    run.Line = statement.Line;
    run.Column = statement.Column;
    run.Step();
}

} // namespace

// ----- Expressions -----

TValue* TRefVariable::Ref(TRun& run, std::shared_ptr<TArrayData>& keep) const {
    const TRef& ref = run.Frame->Refs[size_t(Index)];
    keep = ref.Keep;
    return ref.Slot;
}

size_t TArrayElement::Position(TRun& run, qint64 index, const TArrayData* data) const {
    const qint64 low = Base->Type->Kind == TTypeKind::StaticArray ? Base->Type->Low : 0;
    const qint64 count = data ? qint64(data->size()) : 0;
    if (index < low || quint64(index) - quint64(low) >= quint64(count)) FailIndex(run, index);
    return size_t(index - low);
}

// The index is evaluated before the base is reached, so a call in it cannot resize
// the array under us.
TValue TArrayElement::Eval(TRun& run) const {
    const qint64 index = Index->Eval(run).I;
    if (Base->IsLValue()) {
        std::shared_ptr<TArrayData> keep;
        // The position is checked before the array is touched: a never-sized array is null.
        const TArrayData* data = Base->Ref(run, keep)->A.get();
        const size_t position = Position(run, index, data);
        return (*data)[position];
    }
    const TValue base = Base->Eval(run);
    const size_t position = Position(run, index, base.A.get());
    return (*base.A)[position];
}

TValue* TArrayElement::Ref(TRun& run, std::shared_ptr<TArrayData>& keep) const {
    const qint64 index = Index->Eval(run).I;
    TValue* base = Base->Ref(run, keep);
    std::shared_ptr<TArrayData> data = base->A;
    const size_t position = Position(run, index, data.get());
    keep = std::move(data);
    return &(*keep)[position];
}

TValue TStringChar::Eval(TRun& run) const {
    const TValue base = Base->Eval(run);
    const qint64 index = Index->Eval(run).I;
    if (index < 1 || index > base.S.size()) FailIndex(run, index);
    return IntegerValue(base.S.at(index - 1).unicode());
}

TValue TConvert::Eval(TRun& run) const {
    TValue value = Operand->Eval(run);
    switch (Conversion) {
    case TConversion::IntegerToReal:
        value.D = double(value.I);
        break;
    case TConversion::IntegerToCurrency:
        value.I = CheckedCurrency(run, ScriptCurrency::FromInteger(value.I));
        break;
    case TConversion::RealToCurrency:
        value.I = CheckedCurrency(run, ScriptCurrency::FromDouble(value.D));
        break;
    case TConversion::CurrencyToReal:
        value.D = ScriptCurrency::ToDouble(value.I);
        break;
    case TConversion::CharToString:
        value.S = QString(QChar(char16_t(value.I)));
        break;
    case TConversion::Wrap:
        value.I = WrapOrdinal(Type, value.I);
        break;
    case TConversion::ToSingle:
        if (std::fabs(value.D) > double(FLT_MAX)) run.Fail(FloatOverflow);
        value.D = double(float(value.D));
        break;
    }
    return value;
}

TValue TUnary::Eval(TRun& run) const {
    TValue value = Operand->Eval(run);
    switch (Type->Domain()) {
    case TDomain::Integer:
        value.I = WrapOrdinal(Type, qint64(Negate ? quint64(0) - quint64(value.I) : ~quint64(value.I)));
        break;
    case TDomain::Real:
        value.D = -value.D;
        break;
    case TDomain::Currency:
        value.I = CheckedCurrency(run, ScriptCurrency::Subtract(0, value.I));
        break;
    default: // Boolean not
        value.I = value.I ? 0 : 1;
        break;
    }
    return value;
}

TValue TBinary::Eval(TRun& run) const {
    const TValue left = Left->Eval(run);
    const TValue right = Right->Eval(run);
    switch (Domain) {
    case TDomain::Integer:
        return Integer(run, left.I, right.I);
    case TDomain::Real:
        return Real(run, left.D, right.D);
    case TDomain::Currency:
        return Currency(run, left.I, right.I);
    case TDomain::String:
        run.CheckStringLength(left.S.size() + right.S.size());
        return TextValue(left.S + right.S);
    default: // Boolean xor
        return IntegerValue(left.I != right.I ? 1 : 0);
    }
}

TValue TBinary::Integer(TRun& run, qint64 a, qint64 b) const {
    const quint64 ua = quint64(a), ub = quint64(b);
    const bool wide = Type->Kind == TTypeKind::Int64;
    quint64 result = 0;
    switch (Operator) {
    case TOperator::Add:
        result = ua + ub;
        break;
    case TOperator::Subtract:
        result = ua - ub;
        break;
    case TOperator::Multiply:
        result = ua * ub;
        break;
    case TOperator::IntDiv:
    case TOperator::Mod:
        if (b == 0) run.Fail(DivisionByZero);
        if (b == -1) // avoids the one overflowing quotient
            result = Operator == TOperator::IntDiv ? quint64(0) - ua : 0;
        else
            result = quint64(Operator == TOperator::IntDiv ? a / b : a % b);
        break;
    case TOperator::And:
        result = ua & ub;
        break;
    case TOperator::Or:
        result = ua | ub;
        break;
    case TOperator::Xor:
        result = ua ^ ub;
        break;
    case TOperator::Shl:
        result = ua << (ub & (wide ? 63 : 31));
        break;
    case TOperator::Shr:
        result = wide ? ua >> (ub & 63) : quint64(quint32(ua) >> (ub & 31));
        break;
    default:
        break;
    }
    return IntegerValue(WrapOrdinal(Type, qint64(result)));
}

TValue TBinary::Real(TRun& run, double a, double b) const {
    switch (Operator) {
    case TOperator::Add:
        return RealValue(CheckedReal(run, a + b));
    case TOperator::Subtract:
        return RealValue(CheckedReal(run, a - b));
    case TOperator::Multiply:
        return RealValue(CheckedReal(run, a * b));
    default:
        if (b == 0) run.Fail(DivisionByZero);
        return RealValue(CheckedReal(run, a / b));
    }
}

TValue TBinary::Currency(TRun& run, qint64 a, qint64 b) const {
    switch (Operator) {
    case TOperator::Add:
        return IntegerValue(CheckedCurrency(run, ScriptCurrency::Add(a, b)));
    case TOperator::Subtract:
        return IntegerValue(CheckedCurrency(run, ScriptCurrency::Subtract(a, b)));
    default:
        return IntegerValue(CheckedCurrency(run, ScriptCurrency::Multiply(a, b)));
    }
}

TValue TShortCircuit::Eval(TRun& run) const {
    const bool left = Left->Eval(run).I != 0;
    if (left != IsAnd) return IntegerValue(left ? 1 : 0);
    return IntegerValue(Right->Eval(run).I != 0 ? 1 : 0);
}

TValue TCompare::Eval(TRun& run) const {
    const TValue left = Left->Eval(run);
    const TValue right = Right->Eval(run);
    int order = 0;
    if (Domain == TDomain::String)
        order = left.S.compare(right.S);
    else if (Domain == TDomain::Real)
        order = left.D < right.D ? -1 : (left.D > right.D ? 1 : 0);
    else
        order = left.I < right.I ? -1 : (left.I > right.I ? 1 : 0);
    bool result = false;
    switch (Comparison) {
    case TComparison::Equal:
        result = order == 0;
        break;
    case TComparison::NotEqual:
        result = order != 0;
        break;
    case TComparison::Less:
        result = order < 0;
        break;
    case TComparison::LessEqual:
        result = order <= 0;
        break;
    case TComparison::Greater:
        result = order > 0;
        break;
    case TComparison::GreaterEqual:
        result = order >= 0;
        break;
    }
    return IntegerValue(result ? 1 : 0);
}

TValue TRoutineCall::Eval(TRun& run) const {
    TFrame frame;
    frame.Slots.resize(Routine->Locals.size());
    for (size_t i = 0; i < Routine->Params.size(); ++i) {
        const TRoutine::TParam& param = Routine->Params[i];
        if (param.ByRef) {
            TRef ref;
            ref.Slot = Arguments[i]->Ref(run, ref.Keep);
            frame.Refs.push_back(std::move(ref));
        } else {
            if (param.Type->Kind == TTypeKind::StaticArray) run.ChargeElements(param.Type->Elements);
            frame.Slots[size_t(param.Index)] = CopyForAssign(param.Type, Arguments[i]->Eval(run));
        }
    }
    run.ChargeElements(Routine->FrameCost);
    for (size_t i = 0; i < Routine->Locals.size(); ++i)
        if (Routine->Locals[i]->Kind == TTypeKind::StaticArray && !frame.Slots[i].A)
            frame.Slots[i] = DefaultValue(Routine->Locals[i]);
    TCallScope scope(run, &frame);
    Routine->Body->Exec(run);
    return Routine->ResultSlot >= 0 ? std::move(frame.Slots[size_t(Routine->ResultSlot)]) : TValue();
}

TValue THostCall::Eval(TRun& run) const {
    QList<TScriptValue> arguments;
    arguments.reserve(qsizetype(Arguments.size()));
    for (size_t i = 0; i < Arguments.size(); ++i)
        arguments.append(ToHost(Routine->Params[i], Arguments[i]->Eval(run)));
    run.Step();
    TScriptValue result;
    try {
        result = Routine->Callback(arguments);
    } catch (const std::exception& failure) {
        run.Fail(QString::fromUtf8(failure.what()));
    } catch (...) {
        run.Fail(QStringLiteral("Host function '%1' failed").arg(Routine->Name));
    }
    TValue value;
    if (Routine->Result->Kind != TTypeKind::Void && !FromHost(Routine->Result, result, value))
        run.Fail(QStringLiteral("Host function '%1' returned an incompatible value").arg(Routine->Name));
    run.CheckStringLength(value.S.size());
    return value;
}

TValue TBuiltinCall::Eval(TRun& run) const {
    TValue arguments[MaxBuiltinArguments];
    for (size_t i = 0; i < Arguments.size(); ++i)
        arguments[i] = Arguments[i]->Eval(run);
    TValue result = Function(run, arguments);
    run.ChargeText(result.S.size());
    return result;
}

TValue TModifyCall::Eval(TRun& run) const {
    TValue arguments[MaxBuiltinArguments];
    for (size_t i = 0; i < Arguments.size(); ++i)
        arguments[i] = Arguments[i]->Eval(run);
    std::shared_ptr<TArrayData> keep;
    TValue* target = Target->Ref(run, keep);
    Function(run, Target->Type, *target, arguments);
    return TValue();
}

TValue TFormatCall::Eval(TRun& run) const {
    const QString pattern = Pattern->Eval(run).S;
    QList<TScriptValue> arguments;
    for (const TExpr* argument : Arguments)
        arguments.append(ToHost(argument->Type, argument->Eval(run)));
    return TextValue(Builtins::Format(run, pattern, arguments));
}

// ----- Statements -----

TFlow TCompound::Exec(TRun& run) const {
    for (const TStmt* statement : Statements) {
        const TFlow flow = statement->Exec(run);
        if (flow != TFlow::Normal) return flow;
    }
    return TFlow::Normal;
}

TFlow TAssign::Exec(TRun& run) const {
    Enter(run, *this);
    TValue value = Value->Eval(run);
    std::shared_ptr<TArrayData> keep;
    TValue* target = Target->Ref(run, keep);
    if (Target->Type->Kind == TTypeKind::StaticArray) {
        run.ChargeElements(Target->Type->Elements);
        *target = CopyForAssign(Target->Type, value);
    } else {
        *target = std::move(value);
    }
    return TFlow::Normal;
}

TFlow TAssignChar::Exec(TRun& run) const {
    Enter(run, *this);
    const qint64 value = Value->Eval(run).I;
    const qint64 index = Index->Eval(run).I;
    std::shared_ptr<TArrayData> keep;
    QString& text = Target->Ref(run, keep)->S;
    if (index < 1 || index > text.size()) FailIndex(run, index);
    if (!text.isDetached()) // the write copies a shared text
        run.ChargeText(text.size());
    text[index - 1] = QChar(char16_t(value));
    return TFlow::Normal;
}

TFlow TExprStatement::Exec(TRun& run) const {
    Enter(run, *this);
    Expression->Eval(run);
    return TFlow::Normal;
}

TFlow TIf::Exec(TRun& run) const {
    Enter(run, *this);
    if (Condition->Eval(run).I != 0) return Then->Exec(run);
    return Else ? Else->Exec(run) : TFlow::Normal;
}

TFlow TWhile::Exec(TRun& run) const {
    for (;;) {
        Enter(run, *this);
        if (Condition->Eval(run).I == 0) return TFlow::Normal;
        const TFlow flow = Body->Exec(run);
        if (flow == TFlow::Break) return TFlow::Normal;
        if (flow == TFlow::Exit) return flow;
    }
}

TFlow TRepeat::Exec(TRun& run) const {
    for (;;) {
        Enter(run, *this);
        const TFlow flow = Body->Exec(run);
        if (flow == TFlow::Break) return TFlow::Normal;
        if (flow == TFlow::Exit) return flow;
        run.Line = Condition->Line;
        run.Column = Condition->Column;
        if (Condition->Eval(run).I != 0) return TFlow::Normal;
    }
}

TFlow TFor::Exec(TRun& run) const {
    Enter(run, *this);
    const qint64 from = From->Eval(run).I;
    const qint64 to = To->Eval(run).I;
    if (Down ? from < to : from > to) return TFlow::Normal;
    for (qint64 i = from;; i += Down ? -1 : 1) {
        Enter(run, *this);
        std::shared_ptr<TArrayData> keep;
        Variable->Ref(run, keep)->I = i;
        const TFlow flow = Body->Exec(run);
        if (flow == TFlow::Break) return TFlow::Normal;
        if (flow == TFlow::Exit) return flow;
        if (i == to) return TFlow::Normal;
    }
}

bool TCase::Matches(const TValue& value, const TCaseBranch& branch) const {
    const bool text = Selector->Type->Domain() == TDomain::String;
    for (const auto& [low, high] : branch.Ranges) {
        if (text ? (value.S.compare(low.S) >= 0 && value.S.compare(high.S) <= 0)
                 : (value.I >= low.I && value.I <= high.I))
            return true;
    }
    return false;
}

TFlow TCase::Exec(TRun& run) const {
    Enter(run, *this);
    const TValue value = Selector->Eval(run);
    for (const TCaseBranch& branch : Branches)
        if (Matches(value, branch)) return branch.Body->Exec(run);
    return Else ? Else->Exec(run) : TFlow::Normal;
}

TFlow TTryExcept::Exec(TRun& run) const {
    Enter(run, *this);
    try {
        return Body->Exec(run);
    } catch (const TFailure& failure) {
        if (failure.Fatal) throw;
        if (Handler) {
            std::shared_ptr<TArrayData> keep;
            Handler->Ref(run, keep)->S = failure.Message;
        }
        THandledScope handled(run, failure.Message);
        return Except->Exec(run);
    }
}

TFlow TTryFinally::Exec(TRun& run) const {
    Enter(run, *this);
    TFlow flow = TFlow::Normal;
    try {
        flow = Body->Exec(run);
    } catch (const TFailure& failure) {
        if (failure.Fatal) throw;
        Finally->Exec(run);
        throw;
    }
    Finally->Exec(run);
    return flow;
}

TFlow TRaise::Exec(TRun& run) const {
    Enter(run, *this);
    if (!Message)
        run.Fail(run.HandledMessages.empty() ? QStringLiteral("Exception") : run.HandledMessages.back());
    run.Fail(Message->Eval(run).S);
}

TFlow TJump::Exec(TRun& run) const {
    Enter(run, *this);
    return Flow;
}

// ----- Host values -----

TScriptValue ToHost(const TType* type, const TValue& value) {
    switch (type->Domain()) {
    case TDomain::Integer:
        return TScriptValue(value.I);
    case TDomain::Boolean:
        return TScriptValue(value.I != 0);
    case TDomain::Char:
        return TScriptValue(QString(QChar(char16_t(value.I))));
    case TDomain::String:
        return TScriptValue(value.S);
    case TDomain::Real:
        return TScriptValue(value.D);
    case TDomain::Currency:
        return TScriptValue(TScriptCurrency::FromScaled(value.I));
    default:
        return TScriptValue();
    }
}

bool FromHost(const TType* type, const TScriptValue& value, TValue& slot) {
    using TKind = TScriptValue::TKind;
    const TKind kind = value.Kind();
    const bool number = value.IsNumber() || kind == TKind::Boolean;
    switch (type->Domain()) {
    case TDomain::Integer:
    case TDomain::Boolean:
        if (!number) return false;
        slot.I = WrapOrdinal(type, value.ToInteger());
        return true;
    case TDomain::Char:
        if (kind != TKind::String || value.ToString().size() > 1) return false;
        slot.I = value.ToString().isEmpty() ? 0 : value.ToString().at(0).unicode();
        return true;
    case TDomain::String:
        if (kind == TKind::None) return false;
        slot.S = value.ToString();
        return true;
    case TDomain::Real:
        if (!number || !std::isfinite(value.ToFloat())) return false;
        if (type->Kind == TTypeKind::Single && std::fabs(value.ToFloat()) > double(FLT_MAX)) return false;
        slot.D = type->Kind == TTypeKind::Single ? double(float(value.ToFloat())) : value.ToFloat();
        return true;
    case TDomain::Currency: {
        if (!number) return false;
        std::optional<qint64> scaled = kind == TKind::Float ? ScriptCurrency::FromDouble(value.ToFloat())
                                       : kind == TKind::Currency
                                           ? value.ToCurrency().Scaled
                                           : ScriptCurrency::FromInteger(value.ToInteger());
        if (!scaled) return false;
        slot.I = *scaled;
        return true;
    }
    default:
        return false;
    }
}

} // namespace Script
