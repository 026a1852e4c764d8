// Timings of the basic-data files: formatting and parsing rows in memory, and the import
// of a synthetic folder into an embedded database, and the export of that database. Prints one line per
// measure.
#include "BasicDataFormat.h"
#include "BenchEnvironment.h"
#include "Corvelan.Cp1252.h"
#include "Corvelan.DisplayFormats.h"
#include "EnterpriseTables.h"
#include "ModelExportData.h"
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

constexpr int Items = 10000;
constexpr int PricesPerItem = 2;
constexpr int MembersPerItem = 3;
constexpr int PropertiesPerItem = 2;

QString Code(int AItem) {
    return QStringLiteral("ITEM-%1").arg(AItem, 6, 10, QLatin1Char('0'));
}

QVariantList ItemRow(int AItem, const QString& ATax) {
    const QVariant null;
    return {Code(AItem),
            null,
            null,
            QStringLiteral("Mesa de roble número %1").arg(AItem),
            ATax,
            null,
            QVariant::fromValue(TFixed::FromInteger(600 + AItem % 100)),
            QVariant::fromValue(TFixed::Parse(u"12.5")),
            null,
            null,
            QVariant::fromValue(TFixed::FromInteger(1)),
            null,
            QStringLiteral("DIM_X * 0.12"),
            null};
}

QVariantList MemberRow(int AItem, int AMember) {
    const TBasicLayout& layout = BasicLayout(QStringLiteral("CONFIGURATIONS"));
    QVariantList row;
    for (int i = 0; i < layout.Columns.size(); ++i)
        row << QVariant();
    row[0] = Code(AItem);
    row[1] = AMember;
    row[5] = QStringLiteral("Pieza %1").arg(AMember);
    row[6] = QStringLiteral("TABLERO");
    row[7] = QStringLiteral("1");
    for (int i = 8; i <= 10; ++i)
        row[i] = QStringLiteral("PARENT.DIM_X - 2 * %1").arg(i);
    return row;
}

QStringList Lines(const QString& ATable, int ACount, const std::function<QVariantList(int)>& ARow) {
    const TBasicLayout& layout = BasicLayout(ATable);
    QStringList lines{layout.Legend, layout.DashLine()};
    lines.reserve(ACount + 2);
    for (int i = 0; i < ACount; ++i)
        lines << layout.Row(ARow(i));
    return lines;
}

double Seconds(const QElapsedTimer& ATimer) {
    return double(ATimer.nsecsElapsed()) / 1e9;
}

void FormatAndParse(const QString& ATable, int ACount, const std::function<QVariantList(int)>& ARow) {
    QElapsedTimer timer;
    timer.start();
    const QByteArray bytes = TextFileBytes(Lines(ATable, ACount, ARow));
    const double format = Seconds(timer);
    timer.restart();
    const TBasicLayout& layout = BasicLayout(ATable);
    qsizetype cells = 0;
    const QStringList lines = SplitBasicLines(FromCp1252(bytes));
    for (qsizetype i = 2; i < lines.size(); ++i)
        cells += layout.Cut(lines[i]).size();
    const double parse = Seconds(timer);
    const double mb = double(bytes.size()) / 1e6;
    std::printf("format %-15s %7d rows %7.1f MB: %7.1f MB/s written, %7.1f MB/s parsed (%lld cells)\n",
                qPrintable(ATable), ACount, mb, mb / format, mb / parse, static_cast<long long>(cells));
}

void Write(const QString& AFolder, const QString& ATable, int ACount,
           const std::function<QVariantList(int)>& ARow) {
    QFile file(QDir(AFolder).filePath(BasicLayout(ATable).FileName));
    if (!file.open(QIODevice::WriteOnly)) std::abort();
    file.write(TextFileBytes(Lines(ATable, ACount, ARow)));
}

void Step(const char* AName, int ARows, const std::function<void()>& AStep, double& ATotal) {
    QElapsedTimer timer;
    timer.start();
    AStep();
    const double seconds = Seconds(timer);
    ATotal += seconds;
    std::printf("import %-15s %7d rows %7.2f s %9.0f rows/s\n", AName, ARows, seconds, ARows / seconds);
}

void Import() {
    // A whole enterprise database: its keys and references make the counts and writes real.
    EnterpriseCopy db;
    std::printf("forced writes %s\n", db.DB().ForcedWrites() ? "on" : "off");
    const QString tax =
        db.Column(QStringLiteral("SELECT FIRST 1 CD_TAX FROM TAXES ORDER BY CD_TAX")).value(0);
    for (const char* schema : {"PVP", "WHOLESALE"})
        InsertRow(db.DB(), QStringLiteral("PRICE_SCHEMA"),
                  {{QStringLiteral("CD_SCHEMA"), QLatin1String(schema)}});
    for (const char* type : {"WOOD", "FINISH"})
        InsertRow(db.DB(), QStringLiteral("PROPERTY_TYPES"),
                  {{QStringLiteral("CD_PROPERTY_TYPE"), QLatin1String(type)}});

    QTemporaryDir folder;
    Write(folder.path(), QStringLiteral("ITEMS"), Items, [&](int AItem) { return ItemRow(AItem, tax); });
    Write(folder.path(), QStringLiteral("PRICE_LIST"), Items * PricesPerItem, [](int ARow) {
        return QVariantList{ARow % 2 ? QStringLiteral("WHOLESALE") : QStringLiteral("PVP"), Code(ARow / 2),
                            QVariant::fromValue(TFixed::Parse(u"199.95"))};
    });
    Write(folder.path(), QStringLiteral("CONFIGURATIONS"), Items * MembersPerItem,
          [](int ARow) { return MemberRow(ARow / MembersPerItem, ARow % MembersPerItem + 1); });
    Write(folder.path(), QStringLiteral("ITEM_PROPERTIES"), Items * PropertiesPerItem, [](int ARow) {
        return QVariantList{Code(ARow / 2), ARow % 2 ? QStringLiteral("WOOD") : QStringLiteral("FINISH"),
                            QStringLiteral("Roble")};
    });

    TImportDataModel model(db.DB(), TDisplayFormats(), true);
    QStringList messages;
    model.FMessages = &messages;
    double total = 0;
    Step(
        "ITEMS", Items, [&] { model.ImportItems(folder.path()); }, total);
    Step(
        "PRICES", Items * PricesPerItem, [&] { model.ImportPrices(folder.path()); }, total);
    Step(
        "CONFIGURATIONS", Items * MembersPerItem, [&] { model.ImportConfigurations(folder.path()); }, total);
    Step(
        "ITEM_PROPERTIES", Items * PropertiesPerItem, [&] { model.ImportItemProperties(folder.path()); },
        total);
    std::printf("import total %.2f s, %lld message lines\n", total, static_cast<long long>(messages.size()));
    for (qsizetype i = 0; i < std::min<qsizetype>(messages.size(), 4); ++i)
        std::printf("  %s\n", qPrintable(messages[i].left(200)));

    // Everything the export screen writes when every items table is ticked.
    QTemporaryDir target;
    TExportDataModel exporter(db.DB(), TDisplayFormats(), true);
    QElapsedTimer timer;
    timer.start();
    exporter.ExportAll(target.path());
    std::printf("export whole database %.2f s, %lld files\n", Seconds(timer),
                static_cast<long long>(QDir(target.path()).entryList(QDir::Files).size()));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareBenchEnvironment();
    FormatAndParse(QStringLiteral("ITEMS"), 100000,
                   [](int AItem) { return ItemRow(AItem, QStringLiteral("1")); });
    FormatAndParse(QStringLiteral("CONFIGURATIONS"), 20000,
                   [](int ARow) { return MemberRow(ARow, ARow % 7); });
    Import();
    return 0;
}
