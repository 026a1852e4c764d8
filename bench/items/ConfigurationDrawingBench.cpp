// Drawing a configuration: deploying 500 members over 500 items (colour, price and cost
// read for each), and the whole draw request handed to a recording viewer.
#include "ConfigEditBracket.h"
#include "ConfigurationDrawing.h"
#include "Corvelan.Setup.h"
#include "ItemsDatabase.h"
#include "ModelItems.h"
#include "ORMParamsMnf.h"
#include "RecordingOpenSCADViewer.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Members = 500;
constexpr int FanOut = 4;

struct TDrawingFixture {
    TDrawingFixture() {
        db.AddItem(QStringLiteral("ROOT"));
        std::vector<TConfigMemberOrm*> made;
        for (int i = 0; i < Members; ++i) {
            const QString code = QStringLiteral("N%1").arg(i);
            db.AddItem(code,
                       {{QStringLiteral("CD_COLOR"), i % 2 ? QStringLiteral("WHT") : QStringLiteral("BLK")}});
            db.AddPrice(QStringLiteral("DEF"), code, QStringLiteral("12.5"));
            auto member = std::make_unique<TConfigMemberOrm>(TDisplayFormats());
            member->New();
            member->Field(QStringLiteral("CD_COMPONENT")).SetAsString(code);
            member->Field(QStringLiteral("DIM_X")).SetAsString(QStringLiteral("600"));
            member->TagFloat = i == 1 ? 1 : 0;
            PostAllowingMissingValues(*member);
            // Each member goes below the one made FanOut places before it: a tree of
            // five levels.
            TConfigMemberOrm* raw = member.get();
            auto& list = i < FanOut ? members : made[static_cast<size_t>(i / FanOut - 1)]->Configuration();
            list.push_back(std::move(member));
            made.push_back(raw);
        }
        model = std::make_unique<TConfigurationsModel>(db.DB(), TDisplayFormats(), true);
        root = TItemsModel(db.DB(), TDisplayFormats(), true).GetCurrent(QStringLiteral("ROOT"));
        parameters.New();
        parameters.Field(QStringLiteral("SHOW_SELECTED_ONE")).SetAsString(QStringLiteral("Y"));
        PostAllowingMissingValues(parameters);
    }

    ItemsDatabase db;
    TConfigMemberOrm::TMembers members;
    std::unique_ptr<TConfigurationsModel> model;
    std::unique_ptr<TItemOrm> root;
    TParamsMnfOrm parameters{TDisplayFormats()};
};

TDrawingFixture& Fixture() {
    static TDrawingFixture fixture;
    return fixture;
}

void SetDeployFiveHundredMembers(benchmark::State& state) {
    TDrawingFixture& fixture = Fixture();
    TConfigurationDeploy deploy(*fixture.model);
    for (auto _ : state) {
        TComponentOrm::TComposition tree;
        deploy.SetDeploy(tree, fixture.members);
        benchmark::DoNotOptimize(tree);
    }
    state.counters["items read"] = deploy.LastItemReads();
}
BENCHMARK(SetDeployFiveHundredMembers)->Unit(benchmark::kMillisecond);

// The floor of both: making 500 empty nodes.
void MakeFiveHundredNodes(benchmark::State& state) {
    for (auto _ : state) {
        TComponentOrm::TComposition nodes;
        for (int i = 0; i < Members; ++i)
            nodes.push_back(std::make_unique<TComponentOrm>(TDisplayFormats()));
        benchmark::DoNotOptimize(nodes);
    }
}
BENCHMARK(MakeFiveHundredNodes)->Unit(benchmark::kMillisecond);

void DrawRequestFiveHundredMembers(benchmark::State& state) {
    TDrawingFixture& fixture = Fixture();
    TConfigurationDeploy deploy(*fixture.model);
    TSetup setup;
    TRecordingOpenSCADViewer viewer(setup);
    const TDrawRequest request{*fixture.root, fixture.members, fixture.parameters, 1, false, false};
    for (auto _ : state)
        ConfigurationDrawing::Draw(
            deploy, &viewer, [&]() -> TOpenSCADViewer& { return viewer; }, request);
    state.counters["draws"] = viewer.Draws();
}
BENCHMARK(DrawRequestFiveHundredMembers)->Unit(benchmark::kMillisecond);

} // namespace
