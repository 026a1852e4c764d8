#include "ConfigEvaluationContext.h"

#include "ConfigMemberScript.h"
#include "MathParser.h"

#include <algorithm>

// A compiled parser and what it needs from the next member: the variable list it
// was loaded with (by signature) and the variables its formula reads.
struct TConfigEvaluationContext::TCachedParser {
    TMathParser Parser;
    size_t Signature = 0;
    size_t Count = 0;
    std::vector<int> Used; // indexes into the variable list
    bool ReadsAll = false; // PARSE( may read any variable
};

TConfigEvaluationContext::TConfigEvaluationContext() = default;
TConfigEvaluationContext::~TConfigEvaluationContext() = default;

std::unique_ptr<TMathParser> FreshParser(const QString& AFormula, const TFormulaVariables& AVariables) {
    auto parser = std::make_unique<TMathParser>();
    AVariables.LoadInto(*parser);
    parser->SetFormula(AFormula);
    return parser;
}

const TMathParser* TConfigEvaluationContext::Evaluate(const QString& AFormula, int APrecursorKind,
                                                      const TFormulaVariables& AVariables) {
    const QString key = QString::number(APrecursorKind) + u'\n' + AFormula;
    std::shared_ptr<TCachedParser>& cached = FParsers[key];
    const size_t signature = AVariables.Signature();
    const auto& variables = AVariables.Variables();
    const bool reload = !cached || cached->Signature != signature || cached->Count != variables.size();
    if (reload) {
        cached = std::make_shared<TCachedParser>();
        AVariables.LoadInto(cached->Parser);
        cached->Parser.SetFormula(AFormula);
        cached->Signature = signature;
        cached->Count = variables.size();
        cached->ReadsAll = AFormula.contains(QLatin1String("PARSE"), Qt::CaseInsensitive);
    } else if (cached->ReadsAll) {
        AVariables.LoadInto(cached->Parser);
    } else {
        for (const int index : cached->Used)
            TFormulaVariables::Assign(cached->Parser, variables[size_t(index)]);
        // A formula without variables still runs again, as a fresh parser would.
        if (cached->Used.empty() && !variables.empty())
            TFormulaVariables::Assign(cached->Parser, variables.front());
    }
    if (!cached->Parser.Evaluate()) {
        FParsers.remove(key);
        return nullptr;
    }
    if (reload) {
        for (const TccElement& element : cached->Parser.RPNList())
            if (const auto* variable = element.Get<TccEVariable>()) cached->Used.push_back(variable->Index);
        std::sort(cached->Used.begin(), cached->Used.end());
        cached->Used.erase(std::unique(cached->Used.begin(), cached->Used.end()), cached->Used.end());
    }
    return &cached->Parser;
}

QString
TConfigEvaluationContext::SynonymsApplied(const QString& AFormula,
                                          const std::shared_ptr<const TSynonymDictionary>& ADictionary,
                                          const std::function<QString()>& ARewrite) {
    if (!FRewritten.contains(ADictionary.get())) FDictionaries.push_back(ADictionary);
    QHash<QString, QString>& rewritten = FRewritten[ADictionary.get()];
    const auto found = rewritten.constFind(AFormula);
    if (found != rewritten.constEnd()) return *found;
    return *rewritten.insert(AFormula, ARewrite());
}

TConfigMemberScript& TConfigEvaluationContext::Script(const QString& AKey, bool& ACreated) {
    std::shared_ptr<TConfigMemberScript>& script = FScripts[AKey];
    ACreated = !script;
    if (ACreated) script = std::make_shared<TConfigMemberScript>();
    return *script;
}
