// Timings of the manufacturing catalogue loader of the database program: the shipped
// folder, and a large generated folder beside the desktop import of the same files, each
// on its own copy of the enterprise template. Prints one line per measure.
#include "BasicDataFormat.h"
#include "BenchEnvironment.h"
#include "CatalogueTemplate.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.ProgressMonitor.h"
#include "DB_ManufacturingBasicData.h"
#include "EnterpriseTables.h"
#include "ModelImportData.h"
#include "TestDatabase.h"
#include "TestTemplates.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int ItemCount = 10000;

double Seconds(const QElapsedTimer& ATimer) {
    return double(ATimer.nsecsElapsed()) / 1e9;
}

void WriteTable(const QString& AFolder, const QString& ATable, int ACount,
                const std::function<QVariantList(int)>& ARow) {
    const TBasicLayout& layout = BasicLayout(ATable);
    QStringList lines{layout.Legend, layout.DashLine()};
    for (int i = 0; i < ACount; ++i)
        lines << layout.Row(ARow(i));
    QFile file(QDir(AFolder).filePath(layout.FileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(TextFileBytes(lines)) < 0) std::abort();
}

QString ItemCode(int AItem) {
    return QStringLiteral("BENCH-%1").arg(AItem, 5, 10, QLatin1Char('0'));
}

// Items, two prices each, three configuration members each and two property values each.
void GenerateFolder(const QString& AFolder, const QString& ATax, const QStringList& ASchemas,
                    const QStringList& ATypes) {
    WriteTable(AFolder, QStringLiteral("ITEMS"), ItemCount, [&](int AItem) {
        QVariantList row(BasicLayout(QStringLiteral("ITEMS")).Columns.size());
        row[0] = ItemCode(AItem);
        row[3] = QStringLiteral("Tablero generado %1").arg(AItem);
        row[4] = ATax;
        row[6] = QVariant::fromValue(TFixed::FromInteger(500 + AItem % 300));
        row[12] = QStringLiteral("DIM_X * 0.2");
        return row;
    });
    WriteTable(AFolder, QStringLiteral("PRICE_LIST"), ItemCount * 2, [&](int ARow) {
        return QVariantList{ASchemas[ARow % 2], ItemCode(ARow / 2),
                            QVariant::fromValue(TFixed::Parse(u"80.25"))};
    });
    const int columns = int(BasicLayout(QStringLiteral("CONFIGURATIONS")).Columns.size());
    WriteTable(AFolder, QStringLiteral("CONFIGURATIONS"), ItemCount * 3, [&](int ARow) {
        QVariantList row(columns);
        row[0] = ItemCode(ARow / 3);
        row[1] = ARow % 3 + 1;
        row[6] = ItemCode((ARow + 1) % ItemCount);
        row[7] = QStringLiteral("2");
        return row;
    });
    WriteTable(AFolder, QStringLiteral("ITEM_PROPERTIES"), ItemCount * 2, [&](int ARow) {
        return QVariantList{ItemCode(ARow / 2), ATypes[ARow % 2], QStringLiteral("Haya")};
    });
}

// The time of each step of the load, by its label, and of the per-item passes.
class TStepTimes : public TProgressMonitor {
public:
    TStepTimes() { FTimer.start(); }
    void SetMax(int) override {}
    void StepUp(const QString& AText) override {
        const bool pass = AText.startsWith(QStringLiteral("Updating Script : ")) ||
                          AText.startsWith(QStringLiteral("Updating Prices : "));
        const QString name = pass ? AText.section(QLatin1Char(':'), 0, 0).trimmed() : AText.trimmed();
        if (!AText.startsWith(QStringLiteral("Inserting Data into ")) && !pass) return;
        if (name == FCurrent) return;
        Close();
        FCurrent = name;
    }
    void Close() {
        if (!FCurrent.isEmpty()) std::printf("    %-40s %6.2f s\n", qPrintable(FCurrent), Seconds(FTimer));
        FTimer.restart();
    }

private:
    QElapsedTimer FTimer;
    QString FCurrent;
};

double Load(TDBController& ADB, const QString& ARequest, int& AProblems) {
    TDB_ManufacturingBasicData step;
    TStepTimes times;
    step.FProgress = &times;
    QStringList log;
    step.FLanguage = QStringLiteral("es_ES");
    step.FDBType = TDBType::dbtFirebird;
    step.FDB = &ADB;
    step.FDBController = &ADB;
    step.FLog = &log;
    step.FDataPath = ARequest;
    step.SetAllSwitches(true);
    QElapsedTimer timer;
    timer.start();
    step.Execute();
    times.Close();
    const double seconds = Seconds(timer);
    AProblems = int(log.filter(QStringLiteral("There is a problem")).size());
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareBenchEnvironment();
    {
        EnterpriseCopy database;
        int problems = 0;
        const QString request =
            QDir(ShippedCatalogueFolder(true) + QStringLiteral("/..")).filePath("Shuttle.INI");
        const double seconds = Load(database.DB(), request, problems);
        std::printf("INSERT_MNF_DATA shipped BasicDataES: %.2f s, %d problem lines (goal: under 3 s)\n",
                    seconds, problems);
    }
    // The synthetic folder on a new enterprise with the two schemas and property types it names.
    const QStringList schemas{QStringLiteral("PVP"), QStringLiteral("WHOLESALE")};
    const QStringList types{QStringLiteral("WOOD"), QStringLiteral("FINISH")};
    const auto prepared = [&](TestDatabase& ADatabase) {
        for (const QString& schema : schemas)
            InsertRow(ADatabase.DB(), QStringLiteral("PRICE_SCHEMA"),
                      {{QStringLiteral("CD_SCHEMA"), schema}});
        for (const QString& type : types)
            InsertRow(ADatabase.DB(), QStringLiteral("PROPERTY_TYPES"),
                      {{QStringLiteral("CD_PROPERTY_TYPE"), type}});
    };
    EnterpriseCopy first;
    prepared(first);
    const QString tax =
        first.Column(QStringLiteral("SELECT FIRST 1 CD_TAX FROM TAXES ORDER BY CD_TAX")).value(0);
    QTemporaryDir root;
    const QString folder = QDir(root.path()).filePath(QStringLiteral("BasicDataES"));
    QDir().mkpath(folder);
    GenerateFolder(folder, tax, schemas, types);

    int problems = 0;
    const double loader =
        Load(first.DB(), QDir(root.path()).filePath(QStringLiteral("Shuttle.INI")), problems);
    EnterpriseCopy second;
    prepared(second);
    TImportDataModel model(second.DB(), TDisplayFormats(), true);
    QStringList messages;
    model.FMessages = &messages;
    QElapsedTimer timer;
    timer.start();
    model.ImportItems(folder);
    model.ImportPrices(folder);
    model.ImportConfigurations(folder);
    model.ImportItemProperties(folder);
    const double import = Seconds(timer);
    std::printf("synthetic folder, %d items (%d prices, %d members, %d property values):\n", ItemCount,
                ItemCount * 2, ItemCount * 3, ItemCount * 2);
    std::printf("  INSERT_MNF_DATA %.2f s, %d problem lines (goal: under 20 s)\n", loader, problems);
    std::printf("  desktop import  %.2f s, %lld message lines\n", import,
                static_cast<long long>(messages.size()));
    return 0;
}
