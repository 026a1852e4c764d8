// Formula evaluation speed against muparser on the same ten expressions: a parser created
// per formula with 150 variables (how the configurator uses it), and a re-run after one
// variable changed (one formula over many members or prices).
#include "MathParser.h"

#include <QString>
#include <QStringList>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <muParser.h>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr int VariableCount = 150;

// The same computation in both languages.
struct TExpression {
    const char* Ours;
    const char* MuParser;
};

constexpr std::array<TExpression, 10> Expressions = {{
    {"(WIDTH * 2 + HEIGHT) * QTY / 1000 + PRICE * 1.21 - DISCOUNTS",
     "(WIDTH * 2 + HEIGHT) * QTY / 1000 + PRICE * 1.21 - DISCOUNTS"},
    {"WIDTH * HEIGHT / 1000000", "WIDTH * HEIGHT / 1000000"},
    {"PRICE * QTY * (1 - DISCOUNTS / 100)", "PRICE * QTY * (1 - DISCOUNTS / 100)"},
    {"SQRT(WIDTH ^ 2 + HEIGHT ^ 2)", "sqrt(WIDTH ^ 2 + HEIGHT ^ 2)"},
    {"IFTE(WIDTH > 600, PRICE * 1.1, PRICE)", "WIDTH > 600 ? PRICE * 1.1 : PRICE"},
    {"ABS(WIDTH - HEIGHT) / 2", "abs(WIDTH - HEIGHT) / 2"},
    {"SUM(WIDTH, HEIGHT, QTY, PRICE, DISCOUNTS)", "sum(WIDTH, HEIGHT, QTY, PRICE, DISCOUNTS)"},
    {"(WIDTH + 2 * 18) * (HEIGHT + 2 * 18) * QTY / 1000000 * PRICE",
     "(WIDTH + 2 * 18) * (HEIGHT + 2 * 18) * QTY / 1000000 * PRICE"},
    {"WIDTH * SIN(0.5) + HEIGHT * COS(0.5)", "WIDTH * sin(0.5) + HEIGHT * cos(0.5)"},
    {"(WIDTH > 500) AND (HEIGHT < 2000)", "(WIDTH > 500) && (HEIGHT < 2000)"},
}};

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

std::vector<double> InitialValues() {
    std::vector<double> values(Names.size());
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = 1.5 + static_cast<double>(i);
    return values;
}

const TExpression& ExpressionOf(const benchmark::State& state) {
    return Expressions[static_cast<size_t>(state.range(0))];
}

void PrepareMathParser(TMathParser& parser, const QStringList& names, const char* expression) {
    for (int i = 0; i < names.size(); ++i)
        parser.SetVar(names[i], 1.5 + i);
    parser.SetFormula(QString::fromLatin1(expression));
}

void PrepareMuParser(mu::Parser& parser, std::vector<double>& values, const char* expression) {
    for (size_t i = 0; i < Names.size(); ++i)
        parser.DefineVar(Names[i], &values[i]);
    parser.SetExpr(expression);
}

void MathParserCompileAndRun(benchmark::State& state) {
    const QStringList names = QNames();
    const char* expression = ExpressionOf(state).Ours;
    for (auto _ : state) {
        TMathParser parser;
        PrepareMathParser(parser, names, expression);
        if (!parser.Evaluate()) state.SkipWithError("formula failed");
        benchmark::DoNotOptimize(parser.AsFloat());
    }
    state.SetItemsProcessed(state.iterations());
}

void MathParserReRun(benchmark::State& state) {
    const QStringList names = QNames();
    const QString width = names.front();
    TMathParser parser;
    PrepareMathParser(parser, names, ExpressionOf(state).Ours);
    double value = 0;
    for (auto _ : state) {
        parser.SetVar(width, value += 1);
        if (!parser.Evaluate()) state.SkipWithError("formula failed");
        benchmark::DoNotOptimize(parser.AsFloat());
    }
    state.SetItemsProcessed(state.iterations());
}

void MuParserCompileAndRun(benchmark::State& state) {
    std::vector<double> values = InitialValues();
    const char* expression = ExpressionOf(state).MuParser;
    for (auto _ : state) {
        mu::Parser parser;
        PrepareMuParser(parser, values, expression);
        benchmark::DoNotOptimize(parser.Eval());
    }
    state.SetItemsProcessed(state.iterations());
}

void MuParserReRun(benchmark::State& state) {
    std::vector<double> values = InitialValues();
    mu::Parser parser;
    PrepareMuParser(parser, values, ExpressionOf(state).MuParser);
    parser.Eval();
    values[0] = 0;
    for (auto _ : state) {
        values[0] += 1;
        benchmark::DoNotOptimize(parser.Eval());
    }
    state.SetItemsProcessed(state.iterations());
}

constexpr int LastExpression = static_cast<int>(Expressions.size()) - 1;

BENCHMARK(MathParserCompileAndRun)
    ->Name(std::string("MathParser/") + CompileAndRun)
    ->DenseRange(0, LastExpression);
BENCHMARK(MathParserReRun)->Name(std::string("MathParser/") + ReRun)->DenseRange(0, LastExpression);
BENCHMARK(MuParserCompileAndRun)
    ->Name(std::string("muparser/") + CompileAndRun)
    ->DenseRange(0, LastExpression);
BENCHMARK(MuParserReRun)->Name(std::string("muparser/") + ReRun)->DenseRange(0, LastExpression);

// Prints, after the table, each workload's rate against its goal and against muparser:
// per expression, and over the ten together (the time of one run of each). The table is in
// the format asked for; the summary goes to the standard error when that is not the console
// one, so that the standard output holds only the table.
template <class TBase> class TComparingReporter : public TBase {
public:
    using Run = benchmark::BenchmarkReporter::Run;

    void ReportRuns(const std::vector<Run>& runs) override {
        TBase::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.real_accumulated_time > 0 && !run.error_occurred)
                FSeconds[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
    }

    void Finalize() override {
        TBase::Finalize();
        FSummary = std::is_same_v<TBase, benchmark::ConsoleReporter> ? stdout : stderr;
        Summarize(CompileAndRun, 20'000, 0);
        Summarize(ReRun, 500'000, 2);
        std::fflush(FSummary);
    }

private:
    // Seconds per run of one expression, or 0 when it did not run.
    double SecondsOf(const char* engine, const std::string& workload, size_t expression) {
        return FSeconds[std::string(engine) + "/" + workload + "/" + std::to_string(expression)];
    }

    void Summarize(const std::string& workload, double goal, double ratioGoal) {
        double ours = 0;
        double theirs = 0;
        std::fprintf(FSummary, "%s:\n", workload.c_str());
        for (size_t i = 0; i < Expressions.size(); ++i) {
            const double a = SecondsOf("MathParser", workload, i);
            const double b = SecondsOf("muparser", workload, i);
            if (a <= 0 || b <= 0) continue;
            ours += a;
            theirs += b;
            std::fprintf(
                FSummary,
                "  %-62s TMathParser %11.0f/s  muparser %11.0f/s  TMathParser time/muparser's %6.2f\n",
                Expressions[i].Ours, 1 / a, 1 / b, a / b);
        }
        if (ours <= 0 || theirs <= 0) return;
        const double rate = static_cast<double>(Expressions.size()) / ours;
        std::fprintf(FSummary,
                     "  all ten: TMathParser %.0f/s (goal %.0f/s: %s), muparser %.0f/s, TMathParser "
                     "time/muparser's %.2f",
                     rate, goal, rate >= goal ? "met" : "NOT MET",
                     static_cast<double>(Expressions.size()) / theirs, ours / theirs);
        if (ratioGoal > 0)
            std::fprintf(FSummary, " (goal <= %.0f: %s)", ratioGoal,
                         ours / theirs <= ratioGoal ? "met" : "NOT MET");
        std::fprintf(FSummary, "\n");
    }

    std::map<std::string, double> FSeconds;
    std::FILE* FSummary = stdout;
};

// The format asked for as the benchmark library reads it: the option, else its variable.
std::string AskedFormat(int argc, char** argv) {
    const std::string option = "--benchmark_format=";
    std::string format;
    if (const char* variable = std::getenv("BENCHMARK_FORMAT")) format = variable;
    for (int i = 1; i < argc; ++i)
        if (std::string argument = argv[i]; argument.rfind(option, 0) == 0)
            format = argument.substr(option.size());
    return format;
}

template <class TBase> void RunWithSummary() {
    TComparingReporter<TBase> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

} // namespace

int main(int argc, char** argv) {
    // read before the library takes its own options out of the arguments
    const std::string format = AskedFormat(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (format == "json")
        RunWithSummary<benchmark::JSONReporter>();
    else
        RunWithSummary<benchmark::ConsoleReporter>();
    benchmark::Shutdown();
    return 0;
}
