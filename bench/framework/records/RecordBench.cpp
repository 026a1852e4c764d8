// The record layer on a 126-column record: copy by name, deep clone, change test,
// and the round trip of one keystroke in a bound screen.
#include "Corvelan.BindDataSet.h"
#include "Corvelan.ORMClasses.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// 30 texts, 40 decimals, 20 integers, 16 dates and 20 flags: the shape of a document header.
class TWideOrm final : public TCustomOrm {
public:
    TWideOrm() : TCustomOrm(TDisplayFormats()) { Construct(); }

protected:
    void Initialize() override {
        TMemDataSet& data = DataSet();
        auto add = [&](TFieldKind kind, const QString& name, int size) {
            RegisterField(CreateField(data, kind, name, size, false));
        };
        for (int i = 0; i < 30; ++i)
            add(ftWideString, QStringLiteral("DS_TEXT_%1").arg(i), 100);
        for (int i = 0; i < 40; ++i)
            add(ftFMTBcd, QStringLiteral("%1_%2").arg(i % 2 ? "QTY" : "PRI").arg(i), i % 2 ? 3 : 7);
        for (int i = 0; i < 20; ++i)
            add(ftInteger, QStringLiteral("NM_COUNT_%1").arg(i), 0);
        for (int i = 0; i < 16; ++i)
            add(ftTimeStamp, QStringLiteral("DTE_DAY_%1").arg(i), 0);
        for (int i = 0; i < 20; ++i)
            add(ftWideString, QStringLiteral("IS_FLAG_%1").arg(i), 1);
        data.CreateDataSet();
    }
};

void Fill(TWideOrm& record, const QString& decimalTail) {
    record.New();
    for (int i = 0; i < record.DataSet().FieldCount(); ++i) {
        TOrmField& field = record.DataSet().Field(i);
        switch (field.Kind()) {
        case ftWideString:
            field.SetAsString(field.Size() == 1 ? QStringLiteral("Y")
                                                : QStringLiteral("Text of column %1").arg(i));
            break;
        case ftFMTBcd:
            field.SetAsString(QString::number(i) + decimalTail);
            break;
        case ftInteger:
            field.SetAsInteger(i * 1000);
            break;
        default:
            field.SetAsDateTime(QDateTime(QDate(2024, 1, 1).addDays(i), QTime(9, 30)));
        }
    }
    record.Post();
}

void AssignDataFrom(benchmark::State& state) {
    TWideOrm source;
    TWideOrm target;
    Fill(source, QStringLiteral(".1234567"));
    target.New();
    for (auto _ : state)
        target.AssignDataFrom(source);
}
BENCHMARK(AssignDataFrom)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// Declaring the columns: part of every clone below.
void CreateRecord(benchmark::State& state) {
    for (auto _ : state) {
        TWideOrm record;
        benchmark::DoNotOptimize(record.DataSet().FieldCount());
    }
}
BENCHMARK(CreateRecord)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void CustomClone(benchmark::State& state) {
    TWideOrm source;
    Fill(source, QStringLiteral(".1234567"));
    for (auto _ : state) {
        TWideOrm clone;
        TCustomOrm::CustomClone(source, clone);
        benchmark::DoNotOptimize(clone.DataSet().FieldCount());
    }
}
BENCHMARK(CustomClone)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// Unchanged: the common case of a record opened and not changed. Hidden differences:
// every decimal differs beyond its shown decimals, so each is formatted twice.
void Modified(benchmark::State& state, const char* currentDecimals, const char* oldDecimals) {
    TWideOrm current;
    TWideOrm old;
    Fill(current, QLatin1String(currentDecimals));
    Fill(old, QLatin1String(oldDecimals));
    for (auto _ : state)
        benchmark::DoNotOptimize(current.Modified(old));
}
BENCHMARK_CAPTURE(Modified, Unchanged, ".1234567", ".1234567")
    ->Iterations(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Modified, HiddenDifferences, ".1201", ".1202")
    ->Iterations(10000)
    ->Unit(benchmark::kMicrosecond);

// One edit in a bound screen: the record takes it, the hook computes a total over
// the decimal columns into the last one, and every other column is written back to the screen.
void KeystrokeRoundTrip(benchmark::State& state) {
    TWideOrm record;
    Fill(record, QStringLiteral(".5"));
    record.SetOnCalculate([](TCustomOrm& self) {
        TFixed total;
        for (int i = 0; i < 38; i += 2)
            total = FixedSum(total, FixedProduct(self.DataSet().Field(30 + i).AsFixed(),
                                                 self.DataSet().Field(31 + i).AsFixed()));
        self.DataSet().Field(69).SetAsFixed(total);
    });
    TBindDataSet screen;
    screen.DefineFieldsFrom(record);
    record.Edit();
    record.SetBindDataSet(&screen);
    int dataChanged = 0;
    int failed = 0;
    QObject::connect(&screen, &QAbstractItemModel::dataChanged, [&] { ++dataChanged; });
    QObject::connect(&screen, &TBindDataSet::editFailed, [&] { ++failed; });
    const QModelIndex cell = screen.index(0, 31);
    const QString texts[] = {QStringLiteral("12.5"), QStringLiteral("13.25")};
    int keystroke = 0;
    for (auto _ : state)
        screen.setData(cell, texts[++keystroke % 2]);
    state.counters["dataChanged_per_keystroke"] = static_cast<double>(dataChanged) / keystroke;
    state.counters["failed_edits"] = failed;
}
BENCHMARK(KeystrokeRoundTrip)->Iterations(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
