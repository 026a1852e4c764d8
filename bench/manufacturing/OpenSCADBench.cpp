// The OpenSCAD script of a 5,000-part tree with 200 instance files, on the tests'
// enterprise database: the time of GetDesign and the database reads it issues.
#include "ControllerOpenSCAD.h"
#include "OpenSCADTrees.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int Cabinets = 50;
constexpr int BoardsPerCabinet = 24;  // each with three operations below it
constexpr int ProfilesPerCabinet = 4; // each its own instance file
const char* const Layouts[] = {"L", "R", "U", "D", "B", "F"};

QVariantMap Placed(const char* ALayout, const char* AOrientation) {
    return {{QStringLiteral("DIM_X"), QStringLiteral("600")},
            {QStringLiteral("DIM_Y"), QStringLiteral("400")},
            {QStringLiteral("DIM_Z"), QStringLiteral("19")},
            {QStringLiteral("LAYOUT"), QLatin1String(ALayout)},
            {QStringLiteral("ORIENTATION"), QLatin1String(AOrientation)},
            {QStringLiteral("POS_X_1"), QStringLiteral("12.5")},
            {QStringLiteral("CD_COLOR"), QStringLiteral("OAK")}};
}

struct TTree {
    TTree() {
        const char* boards[] = {"01", "02", "03", "05"};
        const char* operations[] = {"50", "53", "55"};
        root = Part(QStringLiteral("BENCH"), {{QStringLiteral("DIM_X"), QStringLiteral("2400")},
                                              {QStringLiteral("DIM_Y"), QStringLiteral("600")},
                                              {QStringLiteral("DIM_Z"), QStringLiteral("2000")}});
        for (int c = 0; c < Cabinets; ++c) {
            TComponentOrm& cabinet = Add(*root, Part(QStringLiteral("K00"), Placed("D", "H")));
            ++parts;
            for (int b = 0; b < BoardsPerCabinet; ++b) {
                TComponentOrm& board =
                    Add(cabinet, Part(u'K' + QLatin1String(boards[b % 4]), Placed(Layouts[b % 6], "H")));
                ++parts;
                for (const char* operation : operations) {
                    Add(board, Part(u'K' + QLatin1String(operation), Placed("D", "H")));
                    ++parts;
                }
            }
            for (int p = 0; p < ProfilesPerCabinet; ++p) {
                QVariantMap values = Placed("U", "H");
                values.insert(QStringLiteral("SCRIPT_DRAWING"),
                              QStringLiteral("module ModK06() { square([10, 20]); }"));
                Add(cabinet, Part(QStringLiteral("K06"), values));
                ++parts;
            }
        }
        controller.SetDrawableTypes({TCSGObject::csgRawboard, TCSGObject::csgBoardOneSide,
                                     TCSGObject::csgBoardTwoSides, TCSGObject::csgEdge,
                                     TCSGObject::csgProfile, TCSGObject::csgCountersunk, TCSGObject::csgMark,
                                     TCSGObject::csgChannel});
    }

    OpenSCADDatabase db;
    QTemporaryDir folder;
    TOpenSCADController controller{db.DB(), TDisplayFormats(), folder.path(),
                                   QStringLiteral("https://www.corvelan.com/en/")};
    std::unique_ptr<TComponentOrm> root;
    int parts = 0;
};

TTree& Tree() {
    static TTree tree;
    return tree;
}

void BM_OpenSCADScriptOf5000Parts(benchmark::State& state) {
    TTree& tree = Tree();
    qsizetype lines = 0;
    for (auto _ : state) {
        const QStringList script = tree.controller.GetDesign(*tree.root);
        lines = script.size();
        benchmark::DoNotOptimize(lines);
    }
    const int files = int(QDir(tree.folder.path()).entryList({QStringLiteral("*.scad")}, QDir::Files).size());
    state.counters["parts"] = tree.parts;
    state.counters["instance_files"] = files;
    state.counters["queries"] = tree.controller.LastQueries();
    std::printf("OpenSCAD script of %d parts: %lld lines, %d instance files, %d database queries "
                "(one per distinct item and colour code, and the synonyms)\n",
                tree.parts, static_cast<long long>(lines), files, tree.controller.LastQueries());
}
BENCHMARK(BM_OpenSCADScriptOf5000Parts)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
