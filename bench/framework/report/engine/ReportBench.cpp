// Report engine timings: a 2,000-line list (about 40 pages) to PDF, and a continuous PDF of
// 500 one-page documents. Prints wall time and the peak resident memory after each case.
// Usage: bench_report [folder to keep the PDFs in]
#include "Corvelan.ReportDefaults.h"
#include "Corvelan.ReportOutput.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

long PeakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

std::shared_ptr<TMemoryDataset> Items(int rows) {
    auto items = std::make_shared<TMemoryDataset>(QStringLiteral("Items"));
    items->AddField(QStringLiteral("CD_ITEM"));
    items->AddField(QStringLiteral("DS_ITEM"));
    items->AddField(QStringLiteral("CD_FAMILY"));
    items->AddField(QStringLiteral("PRICE"), TReportFieldType::Number);
    items->AddField(QStringLiteral("DTE_CREATION"), TReportFieldType::Date);
    for (int i = 1; i <= rows; ++i)
        items->AppendRow({QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0')),
                          QStringLiteral("Pine shelf %1x%2").arg(400 + i % 800).arg(200 + i % 300),
                          QStringLiteral("FAM%1").arg(i / 100),
                          QStringLiteral("%1.%2").arg(10 + i % 90).arg(i % 100, 2, 10, QLatin1Char('0')),
                          QDate(2023, 1, 1).addDays(i % 365)});
    return items;
}

std::shared_ptr<TMemoryDataset> Invoice(int number) {
    auto header = std::make_shared<TMemoryDataset>(QStringLiteral("Invoice"));
    header->AddField(QStringLiteral("NUMBER"));
    header->AddField(QStringLiteral("CUSTOMER"));
    header->AddField(QStringLiteral("TOTAL"), TReportFieldType::Number);
    header->AppendRow({QStringLiteral("F-%1").arg(number, 5, 10, QLatin1Char('0')),
                       QStringLiteral("Customer %1").arg(number), QStringLiteral("%1.50").arg(number * 3)});
    return header;
}

void Report(const char* name, qint64 ms, int pages) {
    std::printf("%-44s %7lld ms  %4d pages  peak %ld MB\n", name, static_cast<long long>(ms), pages,
                PeakKilobytes() / 1024);
    std::fflush(stdout);
}

// An output into `folder` that opens nothing.
std::unique_ptr<TReportOutput> QuietOutput(TReportEngine& engine, const QString& folder) {
    auto output = std::make_unique<TReportOutput>(engine);
    output->SetOutputFolder(folder);
    output->SetFileOpener({});
    return output;
}

void ListToPdf(const QString& folder) {
    const auto items = Items(2000);
    TReportEngine engine;
    engine.SetTemplate(DefaultListTemplate(*items, QStringLiteral("Items")));
    engine.Datasets().Add(items);
    const auto output = QuietOutput(engine, folder);
    QElapsedTimer timer;
    timer.start();
    output->ShowReport(TPrintMethod::pmPDF, false, false, 1);
    Report("2,000-line list to PDF", timer.elapsed(), int(engine.PreparedPages().Pages.size()));
}

void ContinuousPdf(const QString& folder) {
    TReportEngine engine;
    auto lines = std::make_shared<TMemoryDataset>(QStringLiteral("Lines"));
    lines->AddField(QStringLiteral("TEXT"));
    for (int i = 1; i <= 5; ++i)
        lines->AppendRow({QStringLiteral("Service line %1").arg(i)});
    engine.SetTemplate(DefaultDocumentTemplate(*Invoice(1), *lines, QStringLiteral("Invoice")));
    engine.Datasets().Add(lines);
    const auto output = QuietOutput(engine, folder);
    QElapsedTimer timer;
    timer.start();
    output->PrepareContinuousPdf(1);
    for (int number = 1; number <= 500; ++number) {
        engine.Datasets().Add(Invoice(number));
        output->AddToContinuousPdf();
    }
    output->FinishContinuousPdf();
    Report("continuous PDF of 500 one-page documents", timer.elapsed(),
           int(engine.PreparedPages().Pages.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    ListToPdf(folder);
    ContinuousPdf(folder);
    return 0;
}
