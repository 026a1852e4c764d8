#include "MathParser.h"

#include "MPCompiler.h"
#include "MPConvert.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr int MaxParseDepth = 32;
// Characters that the nested formulas of one run may compile; each counts at least
// MinParseCost, so that formulas calling PARSE( on themselves end quickly.
constexpr qint64 ParseBudget = 1'000'000;
constexpr qint64 MinParseCost = 64;

[[noreturn]] void ThrowTypeMismatch(const QString& id, const TccElement& value) {
    if (value.Is<TccEInteger>())
        throw EmpExceptVarIsNotInteger(id + QStringLiteral(" variable is not of Integer type."));
    if (value.Is<TccEFloat>())
        throw EmpExceptVarIsNotFloat(id + QStringLiteral(" variable is not of Float type."));
    if (value.Is<TccEBoolean>())
        throw EmpExceptVarIsNotBoolean(id + QStringLiteral(" variable is not of Boolean type."));
    throw EmpExceptVarIsNotString(id + QStringLiteral(" variable is not of String type."));
}

qint64 ErrorOrdinal(const TccEError& error) {
    return static_cast<qint64>(error.Value);
}

} // namespace

TMathParser::TMathParser()
    : FOwnVariables(std::make_unique<TccVariableList>()), FVariables(FOwnVariables.get()),
      FParseBudget(&FOwnParseBudget) {}

TMathParser::TMathParser(TccVariableList& variables, int depth, qint64* parseBudget)
    : FVariables(&variables), FDepth(depth), FParseBudget(parseBudget) {}

TMathParser::~TMathParser() = default;

void TMathParser::SetFormula(const QString& formula) {
    if (FErrorKind != TccErrorKind::Error_None) return;
    const QString trimmed = TrimBlanks(formula);
    if (trimmed.isEmpty()) {
        FErrorKind = TccErrorKind::Error_Bad_Formula;
        return;
    }
    FFormula = trimmed;
    Reset();
}

void TMathParser::SetVar(const QString& prmID, qint64 prmValue) {
    SetVarValue<TccEInteger>(prmID, prmValue);
}

void TMathParser::SetFloatVar(const QString& prmID, double prmValue) {
    SetVarValue<TccEFloat>(prmID, prmValue);
}

void TMathParser::SetVar(const QString& prmID, bool prmValue) {
    SetVarValue<TccEBoolean>(prmID, prmValue);
}

void TMathParser::SetVar(const QString& prmID, const QString& prmValue) {
    SetVarValue<TccEString>(prmID, prmValue);
}

bool TMathParser::AcceptsVariableName(const QString& prmID) {
    if (FErrorKind != TccErrorKind::Error_None) return false;
    if (IsBlank(prmID)) {
        FErrorKind = TccErrorKind::Error_Not_Correct_Variable_ID;
        return false;
    }
    return true;
}

void TMathParser::AskForCompilation() {
    FReBuildList = true;
    FReEvaluate = true;
}

template <class T, class V> void TMathParser::SetVarValue(const QString& prmID, const V& prmValue) {
    if (FErrorKind != TccErrorKind::Error_None) return;
    // a name found is no blank one: only a new name needs the check
    const int index = FVariables->IndexOfName(prmID);
    if (index < 0) {
        if (!AcceptsVariableName(prmID)) return;
        FVariables->Append({AsciiUpperCase(prmID), T{prmValue}});
        AskForCompilation();
        return;
    }
    TccVariable& variable = FVariables->At(index);
    auto* current = variable.Value.Get<T>();
    if (!current) ThrowTypeMismatch(variable.ID, T{prmValue});
    current->Value = prmValue;
    FReEvaluate = true;
}

const TccVariable* TMathParser::FindVariable(const QString& prmID) const {
    const int index = FVariables->IndexOf(AsciiUpperCase(prmID));
    return index < 0 ? nullptr : &FVariables->At(index);
}

void TMathParser::RemoveVar(const QString& prmID) {
    if (!AcceptsVariableName(prmID)) return;
    const QString id = AsciiUpperCase(prmID);
    const int index = FVariables->IndexOf(id);
    if (index < 0) throw EmpExceptVarDoesNotExists(id + QStringLiteral(" variable does not exists."));
    FVariables->RemoveAt(index);
    AskForCompilation();
}

void TMathParser::RemoveAllVars() {
    if (FErrorKind != TccErrorKind::Error_None || FVariables->Count() == 0) return;
    FVariables->Clear();
    AskForCompilation();
}

bool TMathParser::Evaluate() {
    if (FErrorKind != TccErrorKind::Error_None) return false;
    // a formula of floats run again, the usual case, in short
    if (TccValue value; FReEvaluate && !FReBuildList && FFloat.Ready() && FFloat.Run(*FVariables, value)) {
        FReEvaluate = false;
        StoreResult(value);
        return true;
    }
    if (FReBuildList) {
        BuildRPNList();
        SetErrorResult();
    }
    if (FReEvaluate) {
        EvaluateList();
        SetErrorResult();
    }
    return FErrorKind == TccErrorKind::Error_None;
}

void TMathParser::Reset() {
    AskForCompilation();
    FErrorKind = TccErrorKind::Error_None;
    FErrorPosition = 0;
    FEvalStack.clear();
    FRPNList.clear();
    FProgram.clear();
    FFloat.Clear();
    FTexts.clear();
    FProgramTexts = 0;
}

void TMathParser::SetErrorResult() {
    if (FErrorKind != TccErrorKind::Error_None) FElementResult.emplace(TccEError{FErrorKind});
}

void TMathParser::BuildRPNList() {
    if (FErrorKind != TccErrorKind::Error_None || !FReBuildList) return;
    qsizetype position = 0;
    FErrorKind = ::BuildRPNList(FFormula, *FVariables, FRPNList, &position);
    FErrorPosition = static_cast<int>(position);
    if (FErrorKind != TccErrorKind::Error_None) return;
    BuildProgram();
    FReBuildList = false;
}

void TMathParser::BuildProgram() {
    FProgram.clear();
    FTexts.clear();
    for (const TccElement& element : FRPNList) {
        TProgramStep step;
        if (const auto* op = element.Get<TccEOperator>()) {
            if (FoldLiterals(OpRow(op->Index))) continue;
            step.Operation = OpRow(op->Index).Operation;
        } else if (const auto* variable = element.Get<TccEVariable>()) {
            step.Variable = variable->Index;
        } else {
            step.Value = ToValue(element, FTexts);
        }
        FProgram.push_back(step);
    }
    FProgramTexts = FTexts.size();
    FEvalStack.clear();
    FEvalStack.reserve(FProgram.size());
    FFloat.Build(FProgram, *FVariables);
}

namespace {

// Operations that read or change more than their operands.
bool DependsOnMoreThanOperands(OpFunc operation) {
    const OpFunc impure[] = {OpRnd,      OpParseStr,   OpAssign,     OpEnd,
                             OpDefFloat, OpDefInteger, OpDefBoolean, OpDefString};
    return std::find(std::begin(impure), std::end(impure), operation) != std::end(impure);
}

} // namespace

size_t TMathParser::OperandCount(const OpElement& row) const {
    if (row.Flags & AFunctionOperator) {
        if (row.Arguments >= 0) return static_cast<size_t>(row.Arguments);
        // the counter that precedes the call, and as many arguments as it says
        if (FProgram.empty() || FProgram.back().Operation || FProgram.back().Variable >= 0 ||
            !FProgram.back().Value.Is(TccKind::Counter))
            return 0;
        return static_cast<size_t>(FProgram.back().Value.Counter) + 1;
    }
    if ((row.Flags & ABinaryOperator) == ABinaryOperator) return 2;
    return (row.Flags & ABinaryOperator) ? 1 : 0;
}

// An operation on literals only is run once here and its result stands in the program
// for it. One that fails is left to the run, which reports the failure as before.
bool TMathParser::FoldLiterals(const OpElement& row) {
    if (DependsOnMoreThanOperands(row.Operation)) return false;
    const size_t count = OperandCount(row);
    if (count == 0 || count > FProgram.size()) return false;
    const auto first = FProgram.end() - static_cast<std::ptrdiff_t>(count);
    const bool literals = std::all_of(first, FProgram.end(), [](const TProgramStep& step) {
        return !step.Operation && step.Variable < 0 &&
               (step.Value.IsValue() || step.Value.Is(TccKind::Counter));
    });
    if (!literals) return false;
    FEvalStack.clear();
    for (auto step = first; step != FProgram.end(); ++step)
        FEvalStack.push_back(step->Value);
    if (row.Operation(*this) != TccErrorKind::Error_None || FEvalStack.size() != 1) return false;
    TProgramStep folded;
    folded.Value = FEvalStack.back();
    FProgram.erase(first, FProgram.end());
    FProgram.push_back(folded);
    return true;
}

// Floats, the usual variables, are read without the general conversion.
inline TccErrorKind TMathParser::PushVariable(int index) {
    if (index >= FVariables->Count()) return TccErrorKind::Error_Major_Internal_Error;
    const TccElement& source = FVariables->At(index).Value;
    const auto* number = source.Get<TccEFloat>();
    TccValue value = number ? TccValue::OfFloat(number->Value) : ToValue(source, FTexts);
    value.VarIndex = index;
    FEvalStack.push_back(value);
    return TccErrorKind::Error_None;
}

void TMathParser::EvaluateList() {
    if (FErrorKind != TccErrorKind::Error_None || !FReEvaluate) return;
    if (FReBuildList || FRPNList.empty()) {
        FErrorKind = TccErrorKind::Error_No_List_To_Evaluate;
        return;
    }
    FReEvaluate = false;
    if (TccValue value; FFloat.Ready() && FFloat.Run(*FVariables, value)) {
        StoreResult(value);
        return;
    }
    FEvalStack.clear();
    FTexts.resize(FProgramTexts);
    if (FDepth == 0) FOwnParseBudget = ParseBudget;
    TccErrorKind kind = TccErrorKind::Error_None;
    for (const TProgramStep& step : FProgram) {
        if (step.Operation)
            kind = step.Operation(*this);
        else if (step.Variable >= 0)
            kind = PushVariable(step.Variable);
        else
            FEvalStack.push_back(step.Value);
        if (kind != TccErrorKind::Error_None) break;
    }
    FErrorKind = kind;
    if (kind != TccErrorKind::Error_None)
        FEvalStack.clear();
    else
        TakeResult();
}

void TMathParser::TakeResult() {
    if (FEvalStack.empty()) {
        FElementResult.reset();
        return;
    }
    const bool tooMany = FEvalStack.size() > 1;
    StoreResult(FEvalStack.back());
    FEvalStack.clear();
    if (tooMany) throw EmpExceptTooManyResults(QStringLiteral("Returned more than one result."));
}

void TMathParser::StoreResult(const TccValue& value) {
    // a float over a float, the usual re-run, in place
    if (auto* number = FElementResult ? FElementResult->Get<TccEFloat>() : nullptr;
        number && value.Is(TccKind::Float)) {
        *number = {value.Float, value.VarIndex};
        return;
    }
    if (FElementResult)
        Assign(*FElementResult, value, FTexts);
    else
        FElementResult = ToElement(value, FTexts);
}

void TMathParser::InsertElement(TccErrorKind kind, const TccElement& element) {
    if (kind == TccErrorKind::Error_None && element.IsValue()) FEvalStack.push_back(ToValue(element, FTexts));
}

TccValue TMathParser::MakeText(QString text) {
    FTexts.push_back(std::move(text));
    return TccValue::OfText(static_cast<int>(FTexts.size() - 1));
}

std::unique_ptr<TMathParser> TMathParser::CreateNestedParser(qsizetype formulaLength) {
    const qint64 cost = qMax<qint64>(formulaLength, MinParseCost);
    if (FDepth >= MaxParseDepth || *FParseBudget < cost) return nullptr;
    *FParseBudget -= cost;
    return std::unique_ptr<TMathParser>(new TMathParser(*FVariables, FDepth + 1, FParseBudget));
}

double TMathParser::AsFloatOfAnyKind() const {
    if (!FElementResult) return 0;
    const TccElement& result = *FElementResult;
    if (result.IsNumber()) return result.NumberAsDouble();
    if (const auto* text = result.Get<TccEString>()) {
        double value = 0;
        if (!TextToFloat(text->Value, value))
            throw EmpExceptFloatConversionError(QString::fromUtf8("Conversión a Float Imposible"));
        return value;
    }
    if (const auto* flag = result.Get<TccEBoolean>()) return flag->Value ? 1 : 0;
    if (const auto* error = result.Get<TccEError>()) return static_cast<double>(ErrorOrdinal(*error));
    return 0;
}

qint64 TMathParser::AsInteger() const {
    if (!FElementResult) return 0;
    const TccElement& result = *FElementResult;
    if (const auto* number = result.Get<TccEFloat>()) {
        qint64 value = 0;
        if (!DoubleToInt64(std::nearbyint(number->Value), value))
            throw Exception(QString::fromUtf8("Conversión de Float a Integer Imposible"));
        return value;
    }
    if (const auto* number = result.Get<TccEInteger>()) return number->Value;
    if (const auto* text = result.Get<TccEString>()) {
        qint64 value = 0;
        if (!TextToInteger(text->Value, value))
            throw Exception(QString::fromUtf8("Conversión de String a Integer Imposible"));
        return value;
    }
    if (const auto* flag = result.Get<TccEBoolean>()) return flag->Value ? 1 : 0;
    if (const auto* error = result.Get<TccEError>()) return ErrorOrdinal(*error);
    return 0;
}

bool TMathParser::AsBoolean() const {
    if (!FElementResult) return false;
    if (const auto* number = FElementResult->Get<TccEInteger>()) return number->Value != 0;
    if (const auto* flag = FElementResult->Get<TccEBoolean>()) return flag->Value;
    return false;
}

QString TMathParser::AsString() const {
    if (!FElementResult) return QString();
    const TccElement& result = *FElementResult;
    if (const auto* number = result.Get<TccEInteger>()) return FormatInteger(FDisplayFormat, number->Value);
    if (const auto* number = result.Get<TccEFloat>()) return FormatFloat(FDisplayFormat, number->Value);
    if (const auto* text = result.Get<TccEString>()) return text->Value;
    if (const auto* flag = result.Get<TccEBoolean>())
        return flag->Value ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto* error = result.Get<TccEError>()) return error->GetError();
    return QString();
}

QString TMathParser::AsError() const {
    if (!FElementResult) return QStringLiteral("No Result");
    if (const auto* error = FElementResult->Get<TccEError>()) return error->GetError();
    return QStringLiteral("Ok");
}

bool TMathParser::IsError() const {
    return FElementResult && FElementResult->Is<TccEError>();
}
