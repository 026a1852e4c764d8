#pragma once

#include "ConfigFormulaVariables.h"
#include "ConfigMemberFields.h"
#include "ConfigPrecursor.h"
#include "Corvelan.Fixed.h"
#include "Corvelan.ORMClasses.h"
#include "DB_RecordColumns.h"

#include <memory>
#include <optional>
#include <vector>

class TMathParser;
class TConfigEvaluationContext;
class TScriptEngine;

class EcvEvaluatingWrongExpression : public Exception {
    using Exception::Exception;
};

// A formula of a member that cannot be used, and why.
struct TFormulaFault {
    QString Column;  // the value column: DIM_X
    QString Formula; // as stored
    QString Reason;  // the formula engine's error text
    QString At;      // the formula from where it failed to compile; empty for a fault met
                     // while evaluating (a division by zero)
};

// One row of CONFIGURATIONS: a component line of an item's configuration. It keeps
// the stored formulas (FORMULA_<X>) beside the values computed from them (<X>),
// evaluates them against its precursor and owns the members expanded beneath it.
//
// Evaluate, EvaluateEconomic and EvaluateField put the member into edit when it is
// not, and post it afterwards, also when the evaluation fails. Each takes an optional
// evaluation context that keeps compiled formulas and scripts for a whole expansion;
// without one every formula and script is compiled anew, with the same results.
class TConfigMemberOrm : public TCustomOrm, public TConfigPrecursor {
public:
    using TSynonyms = std::shared_ptr<const TSynonymDictionary>;
    using TMembers = std::vector<std::unique_ptr<TConfigMemberOrm>>;

    explicit TConfigMemberOrm(const TDisplayFormats& formats);
    ~TConfigMemberOrm() override;

    TPrecursorKind PrecursorKind() const override { return TPrecursorKind::Member; }

    // The stored columns of CONFIGURATIONS in the record's order, and the values computed
    // from the formulas and filled by the expansion between them.
    static const TRecordColumns& Columns();

    // Deep copy: values, property fields, children; shares the synonyms; no NoCalc set.
    std::unique_ptr<TConfigMemberOrm> Clone() const;
    // A member with this one's columns (property fields too) and values, with or without
    // a row as this one is; no children, synonyms or NoCalc marks. Copying a new member
    // is the cheap way to make many.
    std::unique_ptr<TConfigMemberOrm> CopyOfRecord() const;

    // The initial script, then every formula but PRICE and COST. False when the
    // initial script failed (the formulas still run); a formula failure throws.
    bool Evaluate(const TCustomOrm* APrecursor, TConfigEvaluationContext* AContext = nullptr);
    // Evaluate, with a formula failure kept in TagString ("Formula Error => " and the
    // message) instead of raised; TagString is emptied on success. Returns the message.
    QString EvaluateKeepingError(const TCustomOrm* APrecursor, TConfigEvaluationContext* AContext = nullptr);
    // The PRICE and COST formulas, which see APRICE, ACOST and the children's sums.
    void EvaluateEconomic(const TCustomOrm* APrecursor, TFixed APRICE, TFixed ACOST,
                          TConfigEvaluationContext* AContext = nullptr);
    // The first formula, in pair order, that does not compile or does not evaluate against
    // the precursor (PRICE and COST with APRICE, ACOST and the children's sums); none when
    // every formula does. Nothing is stored; the member must be in edit.
    std::optional<TFormulaFault> FirstFormulaFault(const TCustomOrm* APrecursor, TFixed APRICE = {},
                                                   TFixed ACOST = {});
    // The one pair whose formula field is AField: its value field, or none when
    // AField is no formula field or its formula is blank.
    TOrmField* EvaluateField(const TCustomOrm* APrecursor, const TOrmField& AField,
                             TConfigEvaluationContext* AContext = nullptr);

    // Compiles and runs the script in AField and applies the values it set; true
    // when the script is blank or ran. Throws EcvEvaluatingCompilerError with the
    // engine's message when it does not compile or fails while running; a failed
    // script applies nothing.
    bool EvaluateScript(const TCustomOrm* APrecursor, const TOrmField& AField,
                        TConfigEvaluationContext* AContext = nullptr);
    // The same as a final script, which may also read the children.
    bool EvaluateScriptFinal(const TCustomOrm* APrecursor, const TOrmField& AField,
                             TConfigEvaluationContext* AContext = nullptr);

    // Marks the pair whose value field is named AFieldName; no such pair does nothing.
    void SetNoCalc(const QString& AFieldName);
    bool NoCalc(const QString& AFieldName) const;
    const std::vector<TCalcPair>& CalcPairs() const { return FCalcPairs; }

    // Every field of AOrm as a parser variable, by the field's kind.
    static void InsertVariablesFrom(TMathParser& Parser, const TCustomOrm& AOrm);
    // The variables of one evaluation: the defaults (no precursor or an item), the
    // precursor's fields, and for the economic pass PRICE, COST and the sums.
    TFormulaVariables FormulaVariables(const TCustomOrm* APrecursor, bool Economic, TFixed APRICE,
                                       TFixed ACOST);
    // The formula with every synonym replaced by its field name; quoted texts stay.
    QString ApplySynonyms(const QString& AFormula) const;

    const TSynonyms& Synonyms() const { return FSynonyms; }
    void SetSynonyms(TSynonyms ASynonyms) { FSynonyms = std::move(ASynonyms); }

    TMembers& Configuration() { return FConfiguration; }
    const TMembers& Configuration() const { return FConfiguration; }
    const TCustomOrm* Precursor() const { return FPrecursor; }

    // The sums of the direct children's PRICE / COST (null counts 0), stored into
    // SUM_PRICES / SUM_COSTS; the member must be in edit.
    TOrmField& GetSUM_PRICES();
    TOrmField& GetSUM_COSTS();
    void SetSUM_PRICES(const TOrmField& AValue);
    void SetSUM_COSTS(const TOrmField& AValue);

protected:
    void Initialize() override;

private:
    TConfigMemberOrm(const TConfigMemberOrm& source, bool asNewRow);
    TOrmField& SumOfChildren(const QString& AChildField, const QString& ASumField);
    void SetSum(const QString& ASumField, const TOrmField& AValue);
    // The variables are made on first use, once per call.
    struct TPass {
        const TCustomOrm* Precursor;
        bool Economic;
        TFixed Price;
        TFixed Cost;
        TConfigEvaluationContext* Context;
        std::optional<TFormulaVariables> Variables;
    };
    TOrmField* EvaluatePair(TPass& APass, TCalcPair& Pair);
    // Evaluates the pairs of one pass in order. A failure empties the failed value and
    // those not reached (no value is shown as if the formula had given it), then passes.
    void EvaluatePass(TPass& APass);
    void StoreFormulaResult(TPass& APass, TCalcPair& Pair, const QString& AFormula);
    bool RunInitialScript(TConfigEvaluationContext* AContext);
    void ApplyScriptOutputs(const TScriptEngine& AEngine);
    static bool IsEconomic(const TCalcPair& Pair);

    std::vector<TCalcPair> FCalcPairs;
    TMembers FConfiguration;
    const TCustomOrm* FPrecursor = nullptr;
    TSynonyms FSynonyms;
    bool FIsFinalScript = false;
};
