// Configurations: expanding 500 components over 5 levels, the reference check of an item
// used in 10,000 rows, saving 200 first-level rows in one transaction, and cloning a
// 500-node deployed tree.
#include "Corvelan.DBIntegrity.h"
#include "ItemsDatabase.h"
#include "ModelConfigurations.h"
#include "ModelItems.h"

#include <benchmark/benchmark.h>

namespace {

// Level sizes under the root: fan-out 4, 4, 4, 3, then the rest to 500 components.
constexpr int LevelSizes[] = {4, 16, 64, 192, 224};

struct TConfigurationsFixture {
    TConfigurationsFixture() {
        db.AddItem(QStringLiteral("ROOT"));
        db.AddItem(QStringLiteral("SAVED"));
        QStringList parents{QStringLiteral("ROOT")};
        int made = 0;
        for (int level = 0; level < 5; ++level) {
            QStringList codes;
            for (int i = 0; i < LevelSizes[level]; ++i) {
                const QString code = QStringLiteral("N%1").arg(++made);
                const QString parent = parents.at(i % parents.size());
                db.AddItem(code);
                if (made % 3 == 0) db.AddPrice(QStringLiteral("DEF"), code, QStringLiteral("12.5"));
                QVariantMap row{{QStringLiteral("CD_PARENT"), parent},
                                {QStringLiteral("NM_COMPONENT"), i},
                                {QStringLiteral("FORMULA_CD_COMPONENT"), u'"' + code + u'"'},
                                {QStringLiteral("FORMULA_QTY_QUANTITY"), QStringLiteral("QTY_QUANTITY * 2")},
                                {QStringLiteral("FORMULA_DIM_X"), QStringLiteral("DIM_X - %1").arg(i % 20)},
                                {QStringLiteral("FORMULA_PRICE"), QStringLiteral("PRICE + SUM_PRICES")}};
                if (made % 10 == 0) {
                    row.insert(QStringLiteral("SCRIPT_INITIAL"), QStringLiteral("EXPLANATION := 'initial';"));
                    row.insert(QStringLiteral("SCRIPT_FINAL"), QStringLiteral("PROGRAM_ID := 'final';"));
                }
                db.Add(QStringLiteral("CONFIGURATIONS"), row);
                codes << code;
            }
            parents = codes;
        }
        model = std::make_unique<TConfigurationsModel>(db.DB(), TDisplayFormats(), true);
        root = TItemsModel(db.DB(), TDisplayFormats(), true).GetCurrent(QStringLiteral("ROOT"));
    }

    ItemsDatabase db;
    std::unique_ptr<TConfigurationsModel> model;
    std::unique_ptr<TItemOrm> root;
};

TConfigurationsFixture& Fixture() {
    static TConfigurationsFixture fixture;
    return fixture;
}

int Count(const TConfigurationsModel::TMembers& members) {
    int count = 0;
    for (const auto& member : members)
        count += 1 + Count(member->Configuration());
    return count;
}

void ExpandFiveHundredComponents(benchmark::State& state) {
    TConfigurationsFixture& fixture = Fixture();
    TConfigurationsModel::TMembers members;
    for (auto _ : state)
        fixture.model->LoadConfiguration(*fixture.root, members, QStringLiteral("A1"), QString(),
                                         QStringLiteral("A1"));
    state.counters["members"] = Count(members);
    state.counters["queries"] = fixture.model->LastExpansionStats().Queries;
    state.counters["formulas"] = fixture.model->LastExpansionStats().Formulas;
    state.counters["scripts"] = fixture.model->LastExpansionStats().Scripts;
}
BENCHMARK(ExpandFiveHundredComponents)->Unit(benchmark::kMillisecond);

// An item named as a component by 10,000 configuration rows (20 under each of 500 parents):
// the reference check before it is deleted, and that of an item no row names.
struct TReferencesFixture {
    TReferencesFixture() {
        db.AddItem(QStringLiteral("SHELF"));
        db.AddItem(QStringLiteral("UNUSED"));
        db.DB().ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE P INTEGER = 1; DECLARE N INTEGER; BEGIN WHILE (P <= 500) DO BEGIN "
            "INSERT INTO ITEMS (CD_ITEM, DS_ITEM, CD_TAX, ACTIVE) VALUES ('W' || :P, 'Wardrobe', 'G', 'Y'); "
            "N = 0; WHILE (N < 20) DO BEGIN INSERT INTO CONFIGURATIONS (CD_PARENT, NM_COMPONENT, "
            "FORMULA_CD_COMPONENT, FORMULA_QTY_QUANTITY) VALUES ('W' || :P, :N, '\"SHELF\"', '3'); N = N + "
            "1; "
            "END P = P + 1; END END"));
        items = std::make_unique<TItemsModel>(db.DB(), TDisplayFormats(), true);
    }

    ItemsDatabase db;
    std::unique_ptr<TItemsModel> items;
};

TReferencesFixture& References() {
    static TReferencesFixture fixture;
    return fixture;
}

void ReferenceCheck(benchmark::State& state, const QString& ACode) {
    TDBIntegrity& integrity = *References().items->DBIntegrity();
    bool referenced = false;
    for (auto _ : state) {
        integrity.ClearOriginalValues();
        integrity.AddOriginalValue(ACode);
        referenced = integrity.IsReferenced();
    }
    state.counters["referenced"] = referenced ? 1 : 0;
}

void ReferenceCheckOfAnItemInTenThousandRows(benchmark::State& state) {
    ReferenceCheck(state, QStringLiteral("SHELF"));
}
BENCHMARK(ReferenceCheckOfAnItemInTenThousandRows)->Unit(benchmark::kMillisecond);

void ReferenceCheckOfAnUnusedItemBesideThem(benchmark::State& state) {
    ReferenceCheck(state, QStringLiteral("UNUSED"));
}
BENCHMARK(ReferenceCheckOfAnUnusedItemBesideThem)->Unit(benchmark::kMillisecond);

void SaveTwoHundredRows(benchmark::State& state) {
    TConfigurationsFixture& fixture = Fixture();
    TConfigurationsModel::TMembers members;
    for (int i = 0; i < 200; ++i) {
        auto member = std::make_unique<TConfigMemberOrm>(TDisplayFormats());
        fixture.model->SetDefaultValues(*member);
        member->Edit();
        member->Field(QStringLiteral("CD_PARENT")).SetAsString(QStringLiteral("SAVED"));
        member->Field(QStringLiteral("FORMULA_CD_COMPONENT")).SetAsString(QStringLiteral("\"N2\""));
        member->Field(QStringLiteral("FORMULA_DIM_X")).SetAsString(QStringLiteral("DIM_X - %1").arg(i));
        member->Post();
        members.push_back(std::move(member));
    }
    for (auto _ : state)
        fixture.model->SaveConfiguration(QStringLiteral("SAVED"), members);
}
BENCHMARK(SaveTwoHundredRows)->Unit(benchmark::kMillisecond);

void CloneDeployedTree(benchmark::State& state) {
    TConfigurationsFixture& fixture = Fixture();
    TConfigurationsModel::TMembers members;
    fixture.model->LoadConfiguration(*fixture.root, members, QString(), QString(), QString());
    TComponentOrm tree{TDisplayFormats()};
    fixture.model->CompositionToDeploy(TDisplayFormats(), tree, members);
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.Clone());
}
BENCHMARK(CloneDeployedTree)->Unit(benchmark::kMillisecond);

} // namespace
