#pragma once

#include "ConfigFormulaVariables.h"
#include "ConfigMemberFields.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TMathParser;
class TConfigMemberScript;

// What one expansion compiles once and reuses for every member: a parser per
// (formula text after synonyms, precursor kind) and a script engine per (script
// text, initial or final, precursor field signature). Created by the caller of an
// expansion and passed down; the results are those of a fresh parser and engine.
class TConfigEvaluationContext {
public:
    TConfigEvaluationContext();
    ~TConfigEvaluationContext();
    TConfigEvaluationContext(const TConfigEvaluationContext&) = delete;
    TConfigEvaluationContext& operator=(const TConfigEvaluationContext&) = delete;

    // Evaluates the formula on the variables with the kept parser; none when the
    // parser reports a failure (the parser is then dropped).
    const TMathParser* Evaluate(const QString& AFormula, int APrecursorKind,
                                const TFormulaVariables& AVariables);
    // The formula with the dictionary's synonyms applied, rewritten once per formula
    // and dictionary (the dictionary is kept alive with the context).
    QString SynonymsApplied(const QString& AFormula,
                            const std::shared_ptr<const TSynonymDictionary>& ADictionary,
                            const std::function<QString()>& ARewrite);
    // The engine kept for the key, or a new one stored under it.
    TConfigMemberScript& Script(const QString& AKey, bool& ACreated);

    int ParserCount() const { return int(FParsers.size()); }
    int ScriptCount() const { return int(FScripts.size()); }

private:
    struct TCachedParser;

    QHash<QString, std::shared_ptr<TCachedParser>> FParsers;
    QHash<QString, std::shared_ptr<TConfigMemberScript>> FScripts;
    QHash<const TSynonymDictionary*, QHash<QString, QString>> FRewritten;
    std::vector<std::shared_ptr<const TSynonymDictionary>> FDictionaries;
};

// A fresh parser holding the variables and the formula, ready to evaluate.
std::unique_ptr<TMathParser> FreshParser(const QString& AFormula, const TFormulaVariables& AVariables);
