// Accept of an item clone that takes everything from its origin: 500 configuration
// rows, 20 images, prices and properties, in one transaction.
#include "ItemEditing.h"
#include "ItemsDatabase.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ConfigurationRows = 500;
constexpr int Images = 20;

struct TCloneFixture {
    TCloneFixture() {
        db.AddProperty(QStringLiteral("WIDTH"), QStringLiteral("N"));
        db.AddItem(QStringLiteral("PART"));
        db.AddItem(QStringLiteral("ORIGIN"));
        db.AddPrice(QStringLiteral("DEF"), QStringLiteral("ORIGIN"), 120);
        db.AddPropertyValue(QStringLiteral("ORIGIN"), QStringLiteral("WIDTH"), 80);
        for (int row = 1; row <= ConfigurationRows; ++row)
            db.AddConfigurationRow(QStringLiteral("ORIGIN"), row);
        const QByteArray picture(64 * 1024, 'x');
        for (int image = 1; image <= Images; ++image)
            db.Add(QStringLiteral("IMAGES_ITEM"),
                   {{QStringLiteral("CD_ITEM"), QStringLiteral("ORIGIN")},
                    {QStringLiteral("ID_IMAGE_ITEM"), QVariant()},
                    {QStringLiteral("DS_IMAGE_ITEM"), QStringLiteral("photo%1.png").arg(image)},
                    {QStringLiteral("BLOB_FILE"), picture}});
        model = std::make_unique<TItemsModel>(db.DB(), TDisplayFormats(), true);
        editing = std::make_unique<TItemEditing>(*model);
        clone = editing->PrepareClone(*model->GetCurrent(QStringLiteral("ORIGIN")));
    }

    ItemsDatabase db;
    std::unique_ptr<TItemsModel> model;
    std::unique_ptr<TItemEditing> editing;
    std::unique_ptr<TItemOrm> clone;
};

void AcceptOfAClone(benchmark::State& state, const TCloneOptions& all) {
    TCloneFixture fixture;
    int copy = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.clone->Edit();
        fixture.clone->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("COPY%1").arg(++copy));
        fixture.clone->Post();
        state.ResumeTiming();
        fixture.editing->Accept({TItemEditState::Insert, fixture.clone.get(), nullptr, nullptr, nullptr,
                                 QStringLiteral("ORIGIN"), all});
    }
    state.counters["rows"] = double(fixture.clone->Configuration().size());
}
void AcceptOfACloneWithEverything(benchmark::State& state) {
    AcceptOfAClone(state, {true, true, true, true, true});
}
BENCHMARK(AcceptOfACloneWithEverything)->Unit(benchmark::kMillisecond)->Iterations(10);

// The parts: the configuration rows alone, the rows copied by statements alone.
void AcceptOfACloneWithItsConfiguration(benchmark::State& state) {
    AcceptOfAClone(state, {true, false, false, false, false});
}
BENCHMARK(AcceptOfACloneWithItsConfiguration)->Unit(benchmark::kMillisecond)->Iterations(10);

void AcceptOfACloneWithItsImages(benchmark::State& state) {
    AcceptOfAClone(state, {false, true, true, true, true});
}
BENCHMARK(AcceptOfACloneWithItsImages)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
