#pragma once

#include "MPElements.h"
#include "MPFloatProgram.h"
#include "MPOperations.h"

#include <QString>
#include <concepts>
#include <memory>
#include <optional>
#include <vector>

struct OpElement;

// Evaluates one formula of the formula language against named, typed variables.
// Usual order: SetVar for every variable, Formula, Evaluate, then the accessor of the
// wanted type; after a failed Evaluate the parser serves again only after Reset.
class TMathParser {
public:
    TMathParser();
    ~TMathParser();
    TMathParser(const TMathParser&) = delete;
    TMathParser& operator=(const TMathParser&) = delete;

    QString Formula() const { return FFormula; }
    void SetFormula(const QString& formula);
    QString DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& pattern) { FDisplayFormat = pattern; }

    void SetVar(const QString& prmID, qint64 prmValue);
    // A float variable set again, the usual case when a formula runs over many values,
    // is set here.
    void SetVar(const QString& prmID, double prmValue) {
        const int index = FErrorKind == TccErrorKind::Error_None ? FVariables->IndexOfName(prmID) : -1;
        if (TccEFloat* number = index >= 0 ? FVariables->At(index).Value.Get<TccEFloat>() : nullptr) {
            number->Value = prmValue;
            FReEvaluate = true;
            return;
        }
        SetFloatVar(prmID, prmValue);
    }
    void SetVar(const QString& prmID, bool prmValue);
    void SetVar(const QString& prmID, const QString& prmValue);
    void SetVar(const QString& prmID, const char* prmValue) { SetVar(prmID, QString::fromUtf8(prmValue)); }
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, qint64>) void SetVar(const QString& prmID,
                                                                             T prmValue) {
        SetVar(prmID, static_cast<qint64>(prmValue));
    }

    const TccVariable* FindVariable(const QString& prmID) const;
    void RemoveVar(const QString& prmID);
    void RemoveAllVars();

    // True when the parser ends free of error; an error result then still may stand.
    bool Evaluate();
    // Leaves the error state and asks for a new compilation; variables and formula stay.
    void Reset();

    // A float result, the usual one, is read here; the others in AsFloatOfAnyKind.
    double AsFloat() const {
        const TccEFloat* number = FElementResult ? FElementResult->Get<TccEFloat>() : nullptr;
        return number ? number->Value : AsFloatOfAnyKind();
    }
    qint64 AsInteger() const;
    bool AsBoolean() const;
    QString AsString() const;
    QString AsError() const;
    bool IsError() const;

    TccErrorKind ErrorKind() const { return FErrorKind; }
    // Where in Formula() the compilation failed, from 1; 0 when it did not (a fault met
    // while running, such as a division by zero, or no fault).
    int ErrorPosition() const { return FErrorPosition; }
    const TccElement* Result() const { return FElementResult ? &*FElementResult : nullptr; }
    const std::vector<TccElement>& RPNList() const { return FRPNList; }
    bool ReEvaluate() const { return FReEvaluate; }
    bool ReBuildList() const { return FReBuildList; }

    // Used by the operations while a formula runs. ExtractElement takes the top value:
    // false on an empty stack, which sets Error_List_Error_During_Evaluation; an error
    // value is taken and its kind set. InsertElement pushes only the four value kinds.
    bool ExtractElement(TccValue& value, TccErrorKind& kind) {
        if (FEvalStack.empty()) {
            kind = TccErrorKind::Error_List_Error_During_Evaluation;
            return false;
        }
        value = FEvalStack.back();
        FEvalStack.pop_back();
        if (value.Kind == TccKind::Error) kind = value.Error;
        return true;
    }
    void InsertElement(TccErrorKind kind, const TccValue& value) {
        if (kind == TccErrorKind::Error_None && value.IsValue()) FEvalStack.push_back(value);
    }
    void InsertElement(TccErrorKind kind, const TccElement& element);
    // The `count` values on top of the stack, the deepest first, or null when fewer are
    // stacked; Drop removes values from the top. For operations that work in place.
    TccValue* Top(size_t count) {
        return FEvalStack.size() >= count ? FEvalStack.data() + (FEvalStack.size() - count) : nullptr;
    }
    void Drop() { FEvalStack.pop_back(); }
    // The text of a text value, and a new text value of this run.
    const QString& TextOf(const TccValue& value) const { return FTexts[static_cast<size_t>(value.Text)]; }
    TccValue MakeText(QString text);
    TccVariableList& Variables() { return *FVariables; }
    const TccVariableList& Variables() const { return *FVariables; }
    void MarkReEvaluate() { FReEvaluate = true; }
    // A parser on the same variables for PARSE(, or none when nesting went too deep
    // or the nested formulas of this run have used up their share of work.
    std::unique_ptr<TMathParser> CreateNestedParser(qsizetype formulaLength);

private:
    TMathParser(TccVariableList& variables, int depth, qint64* parseBudget);

    // False while in error; a blank name puts the parser in error.
    bool AcceptsVariableName(const QString& prmID);
    void AskForCompilation();
    template <class T, class V> void SetVarValue(const QString& prmID, const V& prmValue);
    void BuildRPNList();
    void EvaluateList();
    void BuildProgram();
    size_t OperandCount(const OpElement& row) const;
    bool FoldLiterals(const OpElement& row);
    TccErrorKind PushVariable(int index);
    void TakeResult();
    void StoreResult(const TccValue& value);
    void SetFloatVar(const QString& prmID, double prmValue);
    double AsFloatOfAnyKind() const;
    void SetErrorResult();

    std::unique_ptr<TccVariableList> FOwnVariables;
    TccVariableList* FVariables;
    QString FFormula;
    QString FDisplayFormat = QStringLiteral("#");
    TccErrorKind FErrorKind = TccErrorKind::Error_None;
    int FErrorPosition = 0;
    std::vector<TccElement> FRPNList;
    // The compiled formula as the run reads it: a step per element of FRPNList, where an
    // operation on literals only already stands as its result.
    std::vector<TProgramStep> FProgram;
    // The same for a run of floats whose kinds are known, tried first where it is ready.
    TFloatProgram FFloat;
    // The texts of a run: those of the program's literals, then those the run makes.
    std::vector<QString> FTexts;
    size_t FProgramTexts = 0;
    std::vector<TccValue> FEvalStack;
    bool FReEvaluate = true;
    bool FReBuildList = true;
    std::optional<TccElement> FElementResult;
    int FDepth = 0;
    qint64 FOwnParseBudget = 0;
    qint64* FParseBudget;
};
