// Formula evaluation speed: a parser created per formula with 150 variables (how the
// configurator uses it) and a re-run after one variable changed, each against muparser.
#include "MathParser.h"

#include <QString>
#include <QStringList>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <muParser.h>
#include <string>
#include <vector>

namespace {

constexpr int VariableCount = 150;
const char* const Expression = "(WIDTH * 2 + HEIGHT) * QTY / 1000 + PRICE * 1.21 - DISCOUNTS";
const char* const CompileAndRun = "compile and run";
const char* const ReRun = "re-run after SetVar";

std::vector<std::string> VariableNames() {
    std::vector<std::string> names = {"WIDTH", "HEIGHT", "QTY", "PRICE", "DISCOUNTS"};
    for (int i = static_cast<int>(names.size()); i < VariableCount; ++i)
        names.push_back("VAR_" + std::to_string(i));
    return names;
}

const std::vector<std::string> Names = VariableNames();

QStringList QNames() {
    QStringList names;
    for (const std::string& name : Names)
        names << QString::fromStdString(name);
    return names;
}

void PrepareMathParser(TMathParser& parser, const QStringList& names) {
    for (int i = 0; i < names.size(); ++i)
        parser.SetVar(names[i], 1.5 + i);
    parser.SetFormula(QString::fromLatin1(Expression));
}

void PrepareMuParser(mu::Parser& parser, std::vector<double>& values) {
    for (size_t i = 0; i < Names.size(); ++i)
        parser.DefineVar(Names[i], &values[i]);
    parser.SetExpr(Expression);
}

void MathParserCompileAndRun(benchmark::State& state) {
    const QStringList names = QNames();
    for (auto _ : state) {
        TMathParser parser;
        PrepareMathParser(parser, names);
        if (!parser.Evaluate()) state.SkipWithError("formula failed");
        benchmark::DoNotOptimize(parser.AsFloat());
    }
    state.SetItemsProcessed(state.iterations());
}

void MathParserReRun(benchmark::State& state) {
    const QStringList names = QNames();
    const QString width = names.front();
    TMathParser parser;
    PrepareMathParser(parser, names);
    double value = 0;
    for (auto _ : state) {
        parser.SetVar(width, value += 1);
        if (!parser.Evaluate()) state.SkipWithError("formula failed");
        benchmark::DoNotOptimize(parser.AsFloat());
    }
    state.SetItemsProcessed(state.iterations());
}

void MuParserCompileAndRun(benchmark::State& state) {
    std::vector<double> values(Names.size());
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = 1.5 + static_cast<double>(i);
    for (auto _ : state) {
        mu::Parser parser;
        PrepareMuParser(parser, values);
        benchmark::DoNotOptimize(parser.Eval());
    }
    state.SetItemsProcessed(state.iterations());
}

void MuParserReRun(benchmark::State& state) {
    std::vector<double> values(Names.size(), 1.5);
    mu::Parser parser;
    PrepareMuParser(parser, values);
    parser.Eval();
    for (auto _ : state) {
        values[0] += 1;
        benchmark::DoNotOptimize(parser.Eval());
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(MathParserCompileAndRun)->Name(std::string("MathParser/") + CompileAndRun);
BENCHMARK(MathParserReRun)->Name(std::string("MathParser/") + ReRun);
BENCHMARK(MuParserCompileAndRun)->Name(std::string("muparser/") + CompileAndRun);
BENCHMARK(MuParserReRun)->Name(std::string("muparser/") + ReRun);

// Prints, after the table, each workload's rate against its goal and against muparser.
class TComparingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.real_accumulated_time > 0)
                FRates[run.benchmark_name()] =
                    static_cast<double>(run.iterations) / run.real_accumulated_time;
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        Summarize(CompileAndRun, 20'000);
        Summarize(ReRun, 500'000);
    }

private:
    void Summarize(const std::string& workload, double goal) {
        const double ours = FRates[std::string("MathParser/") + workload];
        const double theirs = FRates[std::string("muparser/") + workload];
        if (ours <= 0 || theirs <= 0) return;
        std::printf(
            "%-20s TMathParser %12.0f/s (goal %.0f/s: %s), muparser %12.0f/s, muparser/TMathParser %.2f\n",
            workload.c_str(), ours, goal, ours >= goal ? "met" : "NOT MET", theirs, theirs / ours);
    }

    std::map<std::string, double> FRates;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
