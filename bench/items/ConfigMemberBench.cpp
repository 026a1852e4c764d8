// One configuration member evaluated under a 150-field item: 28 formulas, then a
// 30-line initial and final script; each with a fresh parser/engine per run and with
// an evaluation context kept across members (what an expansion does).
#include "ConfigEvaluationContext.h"
#include "ORMConfigMember.h"

#include <benchmark/benchmark.h>

namespace {

class TBenchItem : public TCustomOrm, public TConfigPrecursor {
public:
    TBenchItem() : TCustomOrm(TDisplayFormats()) { Construct(); }
    TPrecursorKind PrecursorKind() const override { return TPrecursorKind::Item; }

protected:
    void Initialize() override {
        QList<TOrmColumn> columns{{QStringLiteral("CD_ITEM"), ftWideString, 18, false},
                                  {QStringLiteral("QTY_QUANTITY"), ftFMTBcd, 8, false},
                                  {QStringLiteral("DIM_X"), ftFMTBcd, 8, false},
                                  {QStringLiteral("DIM_Y"), ftFMTBcd, 8, false},
                                  {QStringLiteral("DIM_Z"), ftFMTBcd, 8, false},
                                  {QStringLiteral("CD_COLOR"), ftString, 3, false}};
        const TFieldKind kinds[] = {ftWideString, ftInteger, ftFMTBcd, ftCurrency, ftLargeint};
        for (int i = 0; columns.size() < 150; ++i)
            columns << TOrmColumn{QStringLiteral("F_%1").arg(i, 3, 10, QLatin1Char('0')), kinds[i % 5], 8,
                                  false};
        DeclareColumns(columns);
    }
};

std::unique_ptr<TBenchItem> Item() {
    auto item = std::make_unique<TBenchItem>();
    item->New();
    item->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("MESA"));
    item->Field(QStringLiteral("QTY_QUANTITY")).SetAsFloat(2);
    item->Field(QStringLiteral("DIM_X")).SetAsFloat(1200);
    item->Field(QStringLiteral("DIM_Y")).SetAsFloat(800);
    item->Field(QStringLiteral("DIM_Z")).SetAsFloat(750);
    item->Field(QStringLiteral("CD_COLOR")).SetAsString(QStringLiteral("NOG"));
    item->Post();
    return item;
}

const char* const Formulas[] = {"QTY_QUANTITY*4",
                                "IFTE(DIM_Z > 700, \"PATA ALTA\", \"PATA\")",
                                "DIM_X/2 - 18",
                                "DIM_Y - 36",
                                "DIM_Z - 25",
                                "0",
                                "90",
                                "0",
                                "18",
                                "18",
                                "0",
                                "0",
                                "0",
                                "0",
                                "DIM_X - 36",
                                "18",
                                "0",
                                "0",
                                "0",
                                "90",
                                "DIM_X/2",
                                "DIM_Y/2",
                                "DIM_Z - 25",
                                "CD_COLOR",
                                "\"P\" + CD_ITEM",
                                "PRICE*QTY_QUANTITY + SUM_PRICES",
                                "COST*QTY_QUANTITY + SUM_COSTS",
                                "\"Pata de \" + CD_ITEM"};

QString ThirtyLines(const char* first) {
    QString script = QString::fromLatin1(first);
    for (int i = 1; i < 30; ++i)
        script += QStringLiteral("if PARENT_DIM_X > %1 then DIM_Y := PARENT_DIM_Y - %1;\n").arg(i * 10);
    return script;
}

std::unique_ptr<TConfigMemberOrm> Member(bool scripted) {
    auto member = std::make_unique<TConfigMemberOrm>(TDisplayFormats());
    member->New();
    member->Field(QStringLiteral("CD_PARENT")).SetAsString(QStringLiteral("MESA"));
    member->Field(QStringLiteral("NM_COMPONENT")).SetAsInteger(1);
    size_t i = 0;
    for (const TCalcPair& pair : member->CalcPairs())
        pair.Formula->SetAsString(scripted ? QString() : QString::fromLatin1(Formulas[i++]));
    if (scripted) {
        member->Field(QStringLiteral("SCRIPT_INITIAL"))
            .SetAsString(ThirtyLines("DIM_X := PARENT_DIM_X / 2;\n"));
        member->Field(QStringLiteral("SCRIPT_FINAL"))
            .SetAsString(ThirtyLines("if ComponentCount = 0 then PRICE := PARENT_QTY_QUANTITY * 10;\n"));
    }
    return member; // left in edit, as the expansion holds it
}

// Thirty synonyms, as a workshop's SYNONYMS table may hold.
std::shared_ptr<const TSynonymDictionary> Synonyms() {
    auto dictionary = std::make_shared<TSynonymDictionary>();
    const QStringList& fields = ConfigMemberFormulaFieldNames();
    for (int i = 0; i < 30; ++i)
        dictionary->insert(fields.at(i % fields.size()) +
                               (i < fields.size() ? QString() : QStringLiteral("_B")),
                           {QStringLiteral("SYN_%1").arg(i), QStringLiteral("OTHER_%1").arg(i)});
    return dictionary;
}

void RunFormulas(benchmark::State& state, TConfigEvaluationContext* context, bool synonyms = false) {
    const auto item = Item();
    const auto member = Member(false);
    if (synonyms) member->SetSynonyms(Synonyms());
    for (auto _ : state) {
        member->Evaluate(item.get(), context);
        member->EvaluateEconomic(item.get(), TFixed::FromInteger(10), TFixed::FromInteger(6), context);
        benchmark::DoNotOptimize(member->Field(QStringLiteral("PRICE")).AsFixed());
    }
}

void RunScripts(benchmark::State& state, TConfigEvaluationContext* context) {
    const auto item = Item();
    const auto member = Member(true);
    for (auto _ : state) {
        member->Evaluate(item.get(), context);
        member->EvaluateScriptFinal(item.get(), member->Field(QStringLiteral("SCRIPT_FINAL")), context);
        benchmark::DoNotOptimize(member->Field(QStringLiteral("PRICE")).AsFixed());
    }
}

void BM_MemberFormulasFresh(benchmark::State& state) {
    RunFormulas(state, nullptr);
}

void BM_MemberFormulasCached(benchmark::State& state) {
    TConfigEvaluationContext context;
    RunFormulas(state, &context);
}

void BM_MemberFormulasSynonymsFresh(benchmark::State& state) {
    RunFormulas(state, nullptr, true);
}

void BM_MemberFormulasSynonymsCached(benchmark::State& state) {
    TConfigEvaluationContext context;
    RunFormulas(state, &context, true);
}

void BM_MemberScriptsFresh(benchmark::State& state) {
    RunScripts(state, nullptr);
}

void BM_MemberScriptsCached(benchmark::State& state) {
    TConfigEvaluationContext context;
    RunScripts(state, &context);
}

} // namespace

BENCHMARK(BM_MemberFormulasFresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemberFormulasCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemberFormulasSynonymsFresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemberFormulasSynonymsCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemberScriptsFresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemberScriptsCached)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
