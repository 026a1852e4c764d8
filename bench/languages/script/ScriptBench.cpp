// Compiling and running configuration scripts as a configuration row does: a fresh
// engine per run with the row's outputs, its precursor's inputs and, for a final
// script, the child functions. Goal: a 30-line script in 0.5 ms or less.
#include "ScriptEngine.h"

#include <QCoreApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

const char* CurrencyOutputs[] = {"QTY_QUANTITY", "DIM_X",   "DIM_Y",   "DIM_Z",   "ROT_X_1", "ROT_Y_1",
                                 "ROT_Z_1",      "POS_X_1", "POS_Y_1", "POS_Z_1", "ROT_X_2", "ROT_Y_2",
                                 "ROT_Z_2",      "POS_X_2", "POS_Y_2", "POS_Z_2", "ROT_X_3", "ROT_Y_3",
                                 "ROT_Z_3",      "POS_X_3", "POS_Y_3", "POS_Z_3", "PRICE",   "COST"};
const char* TextOutputs[] = {"CD_COMPONENT",   "CD_COLOR",       "PROGRAM_ID",
                             "MNF_PATH",       "CD_MNF_STATION", "DS_MNF_STATION",
                             "CD_DESTINATION", "DS_DESTINATION", "EXPLANATION"};

const QString Script = QStringLiteral(R"(var
  i, n: Integer;
  total, widest: Currency;
  code: String;
begin
  n := ComponentCount;
  total := 0;
  widest := 0;
  for i := 0 to n - 1 do
  begin
    total := total + GetPRICE(i) * GetQTY_QUANTITY(i);
    if GetDIM_X(i) > widest then
      widest := GetDIM_X(i);
  end;
  if PARENT_HIDE_1 = 'Y' then
    PACKAGE := 2
  else
    PACKAGE := 1;
  DIM_X := PARENT_DIM_X / 3;
  DIM_Y := PARENT_DIM_Y - 2 * 19;
  DIM_Z := widest;
  code := UpperCase(Trim(PARENT_CD_ITEM));
  case Length(code) of
    0: CD_COLOR := 'WHITE';
    1..4: CD_COLOR := 'OAK';
  else
    CD_COLOR := Copy(code, 1, 4);
  end;
  PRICE := total * 1.21;
  EXPLANATION := Format('%d parts, %.2f', [n, Round(PRICE * 100) / 100]);
end.)");

QList<TScriptValue> NoArguments;

// The row's outputs, about forty precursor inputs and the child functions.
void RegisterRow(TScriptEngine& engine) {
    for (const char* name : CurrencyOutputs) {
        engine.AddVariable(QLatin1String(name), QStringLiteral("Currency"));
        engine.AddVariable(QStringLiteral("PARENT_") + QLatin1String(name), QStringLiteral("Extended"));
        engine.AddFunction(
            QStringLiteral("function Get%1(Index :Integer):Currency;").arg(QLatin1String(name)),
            [](const QList<TScriptValue>& args) { return TScriptValue(double(args.at(0).ToInteger())); });
    }
    for (const char* name : TextOutputs) {
        engine.AddVariable(QLatin1String(name), QStringLiteral("String"));
        engine.AddVariable(QStringLiteral("PARENT_") + QLatin1String(name), QStringLiteral("String"));
        engine.AddFunction(QStringLiteral("function Get%1(Index :Integer):String;").arg(QLatin1String(name)),
                           [](const QList<TScriptValue>&) { return TScriptValue("x"); });
    }
    engine.AddVariable(QStringLiteral("PACKAGE"), QStringLiteral("Integer"));
    engine.AddFunction(QStringLiteral("function GetPACKAGE(Index :Integer):Integer;"),
                       [](const QList<TScriptValue>&) { return TScriptValue(1); });
    engine.AddFunction(QStringLiteral("function ComponentCount:Integer;"),
                       [](const QList<TScriptValue>&) { return TScriptValue(6); });
    for (const char* name : {"PARENT_HIDE_1", "PARENT_CD_ITEM", "PARENT_DS_ITEM", "PARENT_IS_ACTIVE"})
        engine.AddVariable(QLatin1String(name), QStringLiteral("String"));
}

void PresetAndRun(TScriptEngine& engine) {
    engine.SetValue(QStringLiteral("PARENT_DIM_X"), 100.0);
    engine.SetValue(QStringLiteral("PARENT_DIM_Y"), 720.0);
    engine.SetValue(QStringLiteral("PARENT_HIDE_1"), "Y");
    engine.SetValue(QStringLiteral("PARENT_CD_ITEM"), " mod-600 ");
    for (const char* name : CurrencyOutputs)
        engine.SetValue(QLatin1String(name), -1);
    if (!engine.Execute()) throw std::runtime_error(engine.LastError().Text().toStdString());
    for (const char* name : CurrencyOutputs)
        benchmark::DoNotOptimize(engine.Value(QLatin1String(name)));
    for (const char* name : TextOutputs)
        benchmark::DoNotOptimize(engine.Value(QLatin1String(name)));
}

// The whole cost of one script run of a configuration row.
void ConfigurationRowRun(benchmark::State& state) {
    for (auto _ : state) {
        TScriptEngine engine;
        RegisterRow(engine);
        if (!engine.Compile(Script)) state.SkipWithError(engine.LastError().Text().toStdString().c_str());
        PresetAndRun(engine);
    }
}
BENCHMARK(ConfigurationRowRun)->Unit(benchmark::kMicrosecond);

void RegistrationOnly(benchmark::State& state) {
    for (auto _ : state) {
        TScriptEngine engine;
        RegisterRow(engine);
        benchmark::DoNotOptimize(engine.HasVariable(QStringLiteral("DIM_X")));
    }
}
BENCHMARK(RegistrationOnly)->Unit(benchmark::kMicrosecond);

void CompileOnly(benchmark::State& state) {
    TScriptEngine registered;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<TScriptEngine>();
        RegisterRow(*engine);
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine->Compile(Script));
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(CompileOnly)->Unit(benchmark::kMicrosecond);

void ExecuteOnly(benchmark::State& state) {
    TScriptEngine engine;
    RegisterRow(engine);
    engine.Compile(Script);
    for (auto _ : state)
        PresetAndRun(engine);
}
BENCHMARK(ExecuteOnly)->Unit(benchmark::kMicrosecond);

// 500 members with an initial and a final script each.
void FiveHundredMembersTwoScriptsEach(benchmark::State& state) {
    for (auto _ : state) {
        for (int run = 0; run < 1000; ++run) {
            TScriptEngine engine;
            RegisterRow(engine);
            engine.Compile(Script);
            PresetAndRun(engine);
        }
    }
}
BENCHMARK(FiveHundredMembersTwoScriptsEach)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
