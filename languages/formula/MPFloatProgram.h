#pragma once

#include "MPElements.h"
#include "MPOperations.h"
#include "MPValueOperations.h"

#include <memory>
#include <vector>

// One step of a compiled formula as the general run reads it: an operation, else a
// variable (Variable >= 0) pushed, else Value pushed.
struct TProgramStep {
    OpFunc Operation = nullptr;
    int Variable = -1;
    TccValue Value;
};

// The formula once more for the usual case of float variables: every value's kind is
// known when it is compiled, so a run works on plain doubles (a boolean as 0 or 1) bound
// to the variables' values, with no kind to check. Whole numbers (integer literals and
// variables, powers) are taken as doubles while they stay below 2^53, where the integer
// arithmetic of the general run gives the same values; a run that leaves that range or
// meets what the general run refuses (a division by zero, a value that is not finite)
// gives up having changed nothing, and the general run then tells what it met.
class TFloatProgram {
public:
    void Build(const std::vector<TProgramStep>& steps, const TccVariableList& variables);
    void Clear();
    bool Ready() const { return !FCode.empty(); }
    // The formula's value on the variables as they stand, or false when given up.
    bool Run(const TccVariableList& variables, TccValue& result);

private:
    enum class TCode : quint8 {
        Constant,
        Float,
        Integer,
        Boolean,
        Add,
        AddWhole,
        Substract,
        SubstractWhole,
        Multiply,
        MultiplyWhole,
        Divide,
        AddConstant,
        SubstractConstant,
        MultiplyConstant,
        DivideConstant,
        AddFloat,
        SubstractFloat,
        MultiplyFloat,
        DivideFloat,
        FloatAddConstant,
        FloatSubstractConstant,
        FloatMultiplyConstant,
        FloatDivideConstant,
        FloatAddFloat,
        FloatSubstractFloat,
        FloatMultiplyFloat,
        FloatDivideFloat,
        Power,
        Square,
        Negate,
        Abs,
        Function,
        Compare,
        And,
        Or,
        Xor,
        Not,
        Ifte,
        Sum,
    };
    // What the compilation knows of a value: a float, a whole number (or a float where a
    // choice gave either) or a boolean.
    enum class TKind : quint8 { Float, Whole, Boolean };
    struct TInstruction {
        TCode Code = TCode::Constant;
        FormulaValues::TCompare How = FormulaValues::TCompare::Same;
        int Count = 0;                // a Sum's arguments
        double Constant = 0;          // a Constant, or the right operand of an ...Constant
        const void* Value = nullptr;  // the variable's value read by Float, Integer, Boolean, ...Float
        const double* Left = nullptr; // the left operand of a Float... code, pushed with the result
        double (*Function)(double) = nullptr;
        int ThenVariable = -1; // an Ifte's choices, when it gives the result
        int ElseVariable = -1;
    };
    struct TOperand {
        TKind Kind;
        int Variable; // the variable it was read from, -1 for none, -2 for a choice of two
    };

    bool Append(const TProgramStep& step, int counter, const TccVariableList& variables);
    bool AppendOperation(OpFunc operation, int counter);
    bool AppendArithmetic(TCode code, TCode whole, bool alwaysFloat);
    bool Bind(const TccVariableList& variables);
    void PopInstruction();

    std::vector<TInstruction> FCode;
    std::vector<TOperand> FOperands;  // while compiling: the stack as it will stand
    std::vector<int> FBoundVariables; // the variable of each instruction that reads one
    std::vector<int> FBoundLeft;      // and of its left operand, for a Float... code
    std::unique_ptr<double[]> FStack;
    const TccVariable* FBoundTo = nullptr;
    int FBoundCount = 0;
    TKind FResultKind = TKind::Float;
    int FResultVariable = -1;
};
