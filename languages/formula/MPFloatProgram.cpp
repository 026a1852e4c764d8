#include "MPFloatProgram.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using namespace FormulaValues;

// Below it every whole number is a double and back without loss.
constexpr double WholeLimit = 9007199254740992.0; // 2^53

bool IsWhole(double value) {
    return std::fabs(value) < WholeLimit;
}

struct TFunctionRow {
    OpFunc Operation;
    double (*Function)(double);
};

const TFunctionRow FunctionRows[] = {
    {OpExp, Exp}, {OpLn, Ln},     {OpLog, Log},   {OpFrac, Frac}, {OpCOS, Cos},   {OpSIN, Sin},
    {OpTAN, Tan}, {OpSqrt, Sqrt}, {OpATAN, Atan}, {OpASIN, Asin}, {OpACOS, Acos},
};

struct TCompareRow {
    OpFunc Operation;
    TCompare How;
};

const TCompareRow CompareRows[] = {
    {OpBT, TCompare::Greater}, {OpST, TCompare::Smaller},           {OpNotSame, TCompare::NotSame},
    {OpSame, TCompare::Same},  {OpBTSame, TCompare::GreaterOrSame}, {OpSTSame, TCompare::SmallerOrSame},
};

template <class TRow, size_t N> const TRow* FindRow(const TRow (&rows)[N], OpFunc operation) {
    const auto row = std::find_if(std::begin(rows), std::end(rows),
                                  [operation](const TRow& r) { return r.Operation == operation; });
    return row == std::end(rows) ? nullptr : row;
}

// Where a variable of that kind keeps its value, or null.
const void* ValueOf(const TccElement& element) {
    if (const auto* number = element.Get<TccEFloat>()) return &number->Value;
    if (const auto* whole = element.Get<TccEInteger>()) return &whole->Value;
    if (const auto* flag = element.Get<TccEBoolean>()) return &flag->Value;
    return nullptr;
}

} // namespace

void TFloatProgram::Clear() {
    FCode.clear();
    FOperands.clear();
    FBoundVariables.clear();
    FBoundLeft.clear();
    FStack.reset();
    FBoundTo = nullptr;
    FBoundCount = 0;
}

void TFloatProgram::Build(const std::vector<TProgramStep>& steps, const TccVariableList& variables) {
    Clear();
    int counter = -1;
    size_t deepest = 0;
    for (const TProgramStep& step : steps) {
        if (step.Operation == OpDummy) continue;
        if (!step.Operation && step.Variable < 0 && step.Value.Is(TccKind::Counter)) {
            counter = step.Value.Counter;
            continue;
        }
        if (!Append(step, counter, variables)) return Clear();
        counter = -1;
        deepest = std::max(deepest, FOperands.size());
    }
    if (counter >= 0 || FOperands.size() != 1 || FOperands[0].Kind == TKind::Whole) return Clear();
    FResultKind = FOperands[0].Kind;
    FResultVariable = FOperands[0].Variable;
    if (FResultVariable == -2 && FCode.back().Code != TCode::Ifte) return Clear();
    FOperands.clear();
    if (!Bind(variables)) return Clear();
    FStack = std::make_unique<double[]>(deepest);
}

bool TFloatProgram::Bind(const TccVariableList& variables) {
    for (size_t i = 0; i < FCode.size(); ++i) {
        const int variable = FBoundVariables[i];
        if (variable < 0) continue;
        if (variable >= variables.Count()) return false;
        const TccElement& element = variables.At(variable).Value;
        const void* value = ValueOf(element);
        const TCode code = FCode[i].Code;
        const bool kindHolds = code == TCode::Integer   ? element.Is<TccEInteger>()
                               : code == TCode::Boolean ? element.Is<TccEBoolean>()
                                                        : element.Is<TccEFloat>();
        if (!value || !kindHolds) return false;
        FCode[i].Value = value;
    }
    for (size_t i = 0; i < FCode.size(); ++i) {
        const int variable = FBoundLeft[i];
        if (variable < 0) continue;
        const auto* number =
            variable < variables.Count() ? variables.At(variable).Value.Get<TccEFloat>() : nullptr;
        if (!number) return false;
        FCode[i].Left = &number->Value;
    }
    FBoundCount = variables.Count();
    FBoundTo = FBoundCount > 0 ? &variables.At(0) : nullptr;
    return true;
}

bool TFloatProgram::Append(const TProgramStep& step, int counter, const TccVariableList& variables) {
    if (step.Operation) return AppendOperation(step.Operation, counter);
    TInstruction instruction;
    TOperand operand{TKind::Float, step.Variable};
    if (step.Variable >= 0) {
        if (step.Variable >= variables.Count()) return false;
        const TccElement& element = variables.At(step.Variable).Value;
        if (element.Is<TccEFloat>())
            instruction.Code = TCode::Float;
        else if (element.Is<TccEInteger>())
            instruction.Code = TCode::Integer, operand.Kind = TKind::Whole;
        else if (element.Is<TccEBoolean>())
            instruction.Code = TCode::Boolean, operand.Kind = TKind::Boolean;
        else
            return false;
    } else {
        const TccValue& value = step.Value;
        operand.Variable = value.VarIndex;
        if (value.Is(TccKind::Float)) {
            instruction.Constant = value.Float;
        } else if (value.Is(TccKind::Integer) && IsWhole(static_cast<double>(value.Integer))) {
            instruction.Constant = static_cast<double>(value.Integer);
            operand.Kind = TKind::Whole;
        } else if (value.Is(TccKind::Boolean)) {
            instruction.Constant = value.Boolean ? 1 : 0;
            operand.Kind = TKind::Boolean;
        } else {
            return false;
        }
    }
    FCode.push_back(instruction);
    FBoundVariables.push_back(step.Variable);
    FBoundLeft.push_back(-1);
    FOperands.push_back(operand);
    return true;
}

// Add, substract and multiply: whole numbers give a whole number, anything else a float.
// A float result takes a constant or a float variable pushed just before as its operand.
bool TFloatProgram::AppendArithmetic(TCode code, TCode whole, bool alwaysFloat) {
    if (FOperands.size() < 2) return false;
    const TOperand b = FOperands.back();
    FOperands.pop_back();
    TOperand& a = FOperands.back();
    if (a.Kind == TKind::Boolean || b.Kind == TKind::Boolean) return false;
    const bool floatResult = alwaysFloat || a.Kind == TKind::Float || b.Kind == TKind::Float;
    a = {floatResult ? TKind::Float : TKind::Whole, -1};
    TInstruction instruction;
    instruction.Code = floatResult ? code : whole;
    int variable = -1;
    if (floatResult && (FCode.back().Code == TCode::Constant || FCode.back().Code == TCode::Float)) {
        // the ...Constant and the ...Float codes follow the order of Add, Substract, Multiply, Divide
        const int rank = code == TCode::Add         ? 0
                         : code == TCode::Substract ? 1
                         : code == TCode::Multiply  ? 2
                                                    : 3;
        const TCode first = FCode.back().Code == TCode::Constant ? TCode::AddConstant : TCode::AddFloat;
        instruction.Code = static_cast<TCode>(static_cast<int>(first) + rank);
        instruction.Constant = FCode.back().Constant;
        variable = FBoundVariables.back();
        PopInstruction();
    }
    // a float variable on the left too: the result is pushed at once
    int left = -1;
    if (instruction.Code >= TCode::AddConstant && instruction.Code <= TCode::DivideFloat &&
        FCode.back().Code == TCode::Float) {
        instruction.Code = static_cast<TCode>(
            static_cast<int>(instruction.Code) +
            (static_cast<int>(TCode::FloatAddConstant) - static_cast<int>(TCode::AddConstant)));
        left = FBoundVariables.back();
        PopInstruction();
    }
    FCode.push_back(instruction);
    FBoundVariables.push_back(variable);
    FBoundLeft.push_back(left);
    return true;
}

void TFloatProgram::PopInstruction() {
    FCode.pop_back();
    FBoundVariables.pop_back();
    FBoundLeft.pop_back();
}

bool TFloatProgram::AppendOperation(OpFunc operation, int counter) {
    TInstruction instruction;
    const size_t depth = FOperands.size();
    const auto kindAt = [this](size_t fromTop) { return FOperands[FOperands.size() - 1 - fromTop].Kind; };
    if (operation == OpAdd) return AppendArithmetic(TCode::Add, TCode::AddWhole, false);
    if (operation == OpSubstract) return AppendArithmetic(TCode::Substract, TCode::SubstractWhole, false);
    if (operation == OpMultiply) return AppendArithmetic(TCode::Multiply, TCode::MultiplyWhole, false);
    if (operation == OpDivide) return AppendArithmetic(TCode::Divide, TCode::Divide, true);
    TOperand result{TKind::Float, -1};
    size_t taken = 1;
    if (const TFunctionRow* function = FindRow(FunctionRows, operation)) {
        if (depth < 1 || kindAt(0) == TKind::Boolean) return false;
        instruction.Code = TCode::Function;
        instruction.Function = function->Function;
    } else if (operation == OpNegate || operation == OpAbs) {
        if (depth < 1 || kindAt(0) == TKind::Boolean) return false;
        instruction.Code = operation == OpNegate ? TCode::Negate : TCode::Abs;
        result.Kind = kindAt(0);
    } else if (operation == OpPower) {
        if (depth < 2 || kindAt(0) == TKind::Boolean || kindAt(1) == TKind::Boolean) return false;
        instruction.Code = TCode::Power;
        result.Kind = TKind::Whole; // whole when the power is
        taken = 2;
        // to the power of 2 the power is the product, as the general run forms it
        if (FCode.back().Code == TCode::Constant && FCode.back().Constant == 2) {
            PopInstruction();
            instruction.Code = TCode::Square;
        }
    } else if (const TCompareRow* compare = FindRow(CompareRows, operation)) {
        if (depth < 2 || kindAt(0) == TKind::Boolean || kindAt(1) == TKind::Boolean) return false;
        instruction.Code = TCode::Compare;
        instruction.How = compare->How;
        result.Kind = TKind::Boolean;
        taken = 2;
    } else if (operation == OpAND || operation == OpOR || operation == OpXOR) {
        if (depth < 2 || kindAt(0) != TKind::Boolean || kindAt(1) != TKind::Boolean) return false;
        instruction.Code = operation == OpAND ? TCode::And : operation == OpOR ? TCode::Or : TCode::Xor;
        result.Kind = TKind::Boolean;
        taken = 2;
    } else if (operation == OpNOT) {
        if (depth < 1 || kindAt(0) != TKind::Boolean) return false;
        instruction.Code = TCode::Not;
        result.Kind = TKind::Boolean;
    } else if (operation == OpIFTE) {
        if (depth < 3 || kindAt(2) != TKind::Boolean) return false;
        const TOperand then = FOperands[depth - 2];
        const TOperand otherwise = FOperands[depth - 1];
        if ((then.Kind == TKind::Boolean) != (otherwise.Kind == TKind::Boolean)) return false;
        if (then.Variable == -2 || otherwise.Variable == -2) return false;
        instruction.Code = TCode::Ifte;
        instruction.ThenVariable = then.Variable;
        instruction.ElseVariable = otherwise.Variable;
        result.Kind = then.Kind == otherwise.Kind ? then.Kind : TKind::Whole;
        result.Variable = then.Variable == otherwise.Variable ? then.Variable : -2;
        taken = 3;
    } else if (operation == OpSum) {
        // floats only: whole arguments would make the sum's kind depend on their values
        if (counter <= 0 || depth < static_cast<size_t>(counter)) return false;
        for (int i = 0; i < counter; ++i)
            if (kindAt(static_cast<size_t>(i)) != TKind::Float) return false;
        instruction.Code = TCode::Sum;
        instruction.Count = counter;
        taken = static_cast<size_t>(counter);
    } else {
        return false;
    }
    FOperands.resize(depth - taken);
    FOperands.push_back(result);
    FCode.push_back(instruction);
    FBoundVariables.push_back(-1);
    FBoundLeft.push_back(-1);
    return true;
}

bool TFloatProgram::Run(const TccVariableList& variables, TccValue& result) {
    // the values are bound where they lie: a list that has moved is bound again
    if (variables.Count() != FBoundCount || (FBoundCount > 0 && &variables.At(0) != FBoundTo))
        if (!Bind(variables)) return false;
    double* sp = FStack.get(); // the next free place; the top value is sp[-1]
    int chosen = -1;
    const auto floatOf = [](const void* value) { return *static_cast<const double*>(value); };
    const auto push = [&sp](double value) {
        *sp++ = value;
        return std::isfinite(value);
    };
    for (const TInstruction& in : FCode) {
        switch (in.Code) {
        case TCode::Constant:
            *sp++ = in.Constant;
            break;
        case TCode::Float:
            *sp++ = floatOf(in.Value);
            break;
        case TCode::Integer: {
            const double value = static_cast<double>(*static_cast<const qint64*>(in.Value));
            if (!IsWhole(value)) return false;
            *sp++ = value;
            break;
        }
        case TCode::Boolean:
            *sp++ = *static_cast<const bool*>(in.Value) ? 1 : 0;
            break;
        case TCode::Add:
            --sp;
            sp[-1] += sp[0];
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::AddWhole:
            --sp;
            sp[-1] += sp[0];
            if (!IsWhole(sp[-1])) return false;
            break;
        case TCode::Substract:
            --sp;
            sp[-1] -= sp[0];
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::SubstractWhole:
            --sp;
            sp[-1] -= sp[0];
            if (!IsWhole(sp[-1])) return false;
            break;
        case TCode::Multiply:
            --sp;
            sp[-1] *= sp[0];
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::MultiplyWhole:
            --sp;
            sp[-1] *= sp[0];
            if (!IsWhole(sp[-1])) return false;
            break;
        case TCode::Divide:
            --sp;
            if (sp[0] == 0) return false;
            sp[-1] /= sp[0];
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::AddConstant:
            sp[-1] += in.Constant;
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::SubstractConstant:
            sp[-1] -= in.Constant;
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::MultiplyConstant:
            sp[-1] *= in.Constant;
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::DivideConstant:
            if (in.Constant == 0) return false;
            sp[-1] /= in.Constant;
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::AddFloat:
            sp[-1] += floatOf(in.Value);
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::SubstractFloat:
            sp[-1] -= floatOf(in.Value);
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::MultiplyFloat:
            sp[-1] *= floatOf(in.Value);
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::DivideFloat:
            if (floatOf(in.Value) == 0) return false;
            sp[-1] /= floatOf(in.Value);
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::FloatAddConstant:
            if (!push(*in.Left + in.Constant)) return false;
            break;
        case TCode::FloatSubstractConstant:
            if (!push(*in.Left - in.Constant)) return false;
            break;
        case TCode::FloatMultiplyConstant:
            if (!push(*in.Left * in.Constant)) return false;
            break;
        case TCode::FloatDivideConstant:
            if (in.Constant == 0 || !push(*in.Left / in.Constant)) return false;
            break;
        case TCode::FloatAddFloat:
            if (!push(*in.Left + floatOf(in.Value))) return false;
            break;
        case TCode::FloatSubstractFloat:
            if (!push(*in.Left - floatOf(in.Value))) return false;
            break;
        case TCode::FloatMultiplyFloat:
            if (!push(*in.Left * floatOf(in.Value))) return false;
            break;
        case TCode::FloatDivideFloat:
            if (floatOf(in.Value) == 0 || !push(*in.Left / floatOf(in.Value))) return false;
            break;
        case TCode::Power:
            --sp;
            sp[-1] = Power(sp[-1], sp[0]);
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::Square:
            sp[-1] *= sp[-1];
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::Negate:
            sp[-1] = -sp[-1];
            break;
        case TCode::Abs:
            sp[-1] = std::fabs(sp[-1]);
            break;
        case TCode::Function:
            sp[-1] = in.Function(sp[-1]);
            if (!std::isfinite(sp[-1])) return false;
            break;
        case TCode::Compare:
            --sp;
            sp[-1] = Holds(sp[-1] <=> sp[0], in.How) ? 1 : 0;
            break;
        case TCode::And:
            --sp;
            sp[-1] = sp[-1] != 0 && sp[0] != 0 ? 1 : 0;
            break;
        case TCode::Or:
            --sp;
            sp[-1] = sp[-1] != 0 || sp[0] != 0 ? 1 : 0;
            break;
        case TCode::Xor:
            --sp;
            sp[-1] = (sp[-1] != 0) != (sp[0] != 0) ? 1 : 0;
            break;
        case TCode::Not:
            sp[-1] = sp[-1] != 0 ? 0 : 1;
            break;
        case TCode::Ifte: {
            sp -= 2;
            const bool condition = sp[-1] != 0;
            sp[-1] = condition ? sp[0] : sp[1];
            chosen = condition ? in.ThenVariable : in.ElseVariable;
            break;
        }
        case TCode::Sum: {
            // from the last argument to the first, as the general run adds them
            double sum = 0;
            for (int i = 1; i <= in.Count; ++i)
                sum += sp[-i];
            sp -= in.Count - 1;
            sp[-1] = sum;
            if (!std::isfinite(sum)) return false;
            break;
        }
        }
    }
    const double value = FStack[0];
    result = FResultKind == TKind::Boolean ? TccValue::OfBoolean(value != 0) : TccValue::OfFloat(value);
    result.VarIndex = FResultVariable == -2 ? chosen : FResultVariable;
    return true;
}
