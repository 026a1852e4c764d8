// The enterprise parameters screens' heavy paths: storing and viewing a 50 MB
// attachment (time and growth of the peak memory), listing 500 attachments in the
// attachment panel, and reading the row in force among 10,000 history rows.
// Prints its timings.

#include "AdminTestSupport.h"
#include "BenchEnvironment.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.DBController.h"
#include "Milliseconds.h"
#include "ModelParameters.h"
#include "MonitoredTransactions.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <sys/resource.h>

namespace {

// The process's peak resident memory in MB.
double PeakMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

QString WriteFile(const QString& AFolder, const QString& AName, qint64 ASize) {
    const QString path = QDir(AFolder).filePath(AName);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const QByteArray block(1 << 20, 'x');
    for (qint64 written = 0; written < ASize; written += block.size())
        file.write(block.constData(), qMin<qint64>(block.size(), ASize - written));
    return path;
}

TAttachmentStore FilesOf(TParametersModel& AModel) {
    TAttachmentStore store;
    store.List = [&AModel] {
        QList<TAttachmentStore::TEntry> entries;
        for (AModel.RefreshFiles(); !AModel.FilesEOF(); AModel.NextFile()) {
            const auto file = AModel.GetCurrentFile();
            entries.append({file->Field(QStringLiteral("ID_FILE_ENTERPRISE")).AsInteger(),
                            file->Field(QStringLiteral("DS_FILE_ENTERPRISE")).AsString(),
                            file->Field(QStringLiteral("DTE_INSERT")).AsDateTime().date()});
        }
        return entries;
    };
    return store;
}

// The CPU time of the whole process, the engine's threads among it.
double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    QTemporaryDir files;
    EnterpriseWithoutRowsCopy enterprise;
    AddParameters(enterprise);
    TParametersModel model(enterprise.DB(), TDisplayFormats(), true);

    // The storing time depends on these: each page is written synchronously with
    // forced writes, and a small cache writes some of them many times.
    const QStringList database = enterprise.Column(QStringLiteral(
        "SELECT MON$PAGE_SIZE || ' bytes a page, ' || MON$PAGE_BUFFERS || ' pages cached, forced "
        "writes ' || MON$FORCED_WRITES FROM MON$DATABASE"));
    std::printf("database: %s\n", qPrintable(database.value(0)));

    constexpr qint64 Size = 50LL << 20;
    const QString big = WriteFile(files.path(), QStringLiteral("big.pdf"), Size);
    const double before = PeakMegabytes();
    const qint64 writesBefore = PageWrites(enterprise.DB());
    const qint64 allWritesBefore = DatabasePageWrites(enterprise.DB());
    const double cpuBefore = CpuMilliseconds();
    const double import = Milliseconds([&] { model.ImportFile(big); });
    const double importCpu = CpuMilliseconds() - cpuBefore;
    const qint64 importWrites = PageWrites(enterprise.DB()) - writesBefore;
    const qint64 allImportWrites = DatabasePageWrites(enterprise.DB()) - allWritesBefore;
    const qint64 id =
        enterprise.Count(QStringLiteral("SELECT MAX(ID_FILE_ENTERPRISE) FROM FILES_ENTERPRISE"));
    const double view = Milliseconds([&] { model.ExportFileTemp(files.path(), id); });
    const double growth = PeakMegabytes() - before;
    // A server writes many pages in the background, told to no connection; the embedded
    // engine tells the database's count to none.
    std::printf("%-44s %9.1f ms (goal < 2000), %.0f ms CPU, %lld page writes\n", "import of a 50 MB file",
                import, importCpu, static_cast<long long>(std::max(importWrites, allImportWrites)));
    std::printf("%-44s %9.1f ms (goal < 2000)\n", "view of a 50 MB file", view);
    std::printf("%-44s %9.1f MB (goal < 150, 3x the file)\n", "growth of the peak memory", growth);

    model.DeleteFile(id);
    {
        TTransaction transaction(enterprise.DB());
        for (int file = 0; file < 500; ++file)
            model.ImportFile(WriteFile(files.path(), QStringLiteral("f%1.pdf").arg(file), 2048));
        transaction.Commit();
    }
    TAttachmentsPanel panel;
    panel.SetStore(FilesOf(model));
    const double list = Milliseconds([&] { panel.Reload(); });
    std::printf("%-44s %9.1f ms (goal < 200)\n", "list of 500 attached files", list);

    {
        TTransaction transaction(enterprise.DB());
        for (int row = 0; row < 10000; ++row)
            AddParameters(enterprise, {{QStringLiteral("CD_PARAMETERS"), QVariant()}});
        transaction.Commit();
    }
    const double newest = Milliseconds([&] {
        model.Refresh();
        model.GetCurrent();
    });
    std::printf("%-44s %9.1f ms (goal < 20)\n", "row in force among 10,000 rows", newest);
    return 0;
}
