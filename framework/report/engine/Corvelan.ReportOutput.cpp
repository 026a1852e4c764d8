#include "Corvelan.ReportOutput.h"

#include "Corvelan.FolderFiles.h"
#include "Corvelan.XPlatformTools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

TReportOutput::TReportOutput(TReportEngine& engine)
    : FEngine(engine), FOpener([](const QString& path) { TXPlatform::OpenURL(path); }) {}

QString TReportOutput::OutputFolder() const {
    return FFolder.isEmpty() ? QDir::tempPath() : FFolder;
}

std::optional<TReportExportFormat> TReportOutput::FormatOf(TPrintMethod method) {
    switch (method) {
    case TPrintMethod::pmPDF:
        return TReportExportFormat::Pdf;
    case TPrintMethod::pmHTML:
        return TReportExportFormat::Html;
    case TPrintMethod::pmRTF:
        return TReportExportFormat::Rtf;
    case TPrintMethod::pmBMP:
        return TReportExportFormat::Bmp;
    case TPrintMethod::pmJPG:
        return TReportExportFormat::Jpeg;
    case TPrintMethod::pmTIFF:
        return TReportExportFormat::Tiff;
    case TPrintMethod::pmTXT:
        return TReportExportFormat::Text;
    case TPrintMethod::pmCSV:
        return TReportExportFormat::Csv;
    case TPrintMethod::pmError:
    case TPrintMethod::pmXLS:
    case TPrintMethod::pmEMail:
        break;
    }
    return std::nullopt;
}

// Created here, so the name is ours alone and the file is private (mode 0600).
QString TReportOutput::NewFileName(const QString& extension) const {
    const QString title =
        FileNameFromTitle(FDocumentTitle.trimmed().isEmpty() ? FEngine.ReportName()
                                                             : FEngine.ReportName() + u' ' + FDocumentTitle);
    if (!title.isEmpty())
        if (QString path = NamedFile(title, extension); !path.isEmpty()) return path;
    QTemporaryFile file(QDir(OutputFolder()).filePath(QStringLiteral("corvelan-report-XXXXXX") + extension));
    file.setAutoRemove(false);
    if (!file.open())
        throw EReportError(QStringLiteral("No file can be created in %1 for the report: %2")
                               .arg(OutputFolder(), file.errorString()));
    return file.fileName();
}

// The first of "title.ext", "title (2).ext", ... that does not exist yet; empty when none
// can be made.
QString TReportOutput::NamedFile(const QString& title, const QString& extension) const {
    const QDir folder(OutputFolder());
    for (int n = 1; n <= 999; ++n) {
        QFile file(folder.filePath(n == 1 ? title + extension
                                          : QStringLiteral("%1 (%2)%3").arg(title).arg(n).arg(extension)));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            return file.fileName();
        }
        if (!file.exists()) return {};
    }
    return {};
}

void TReportOutput::PrepareCopies(int copies) {
    for (int copy = 1; copy <= std::max(copies, 1); ++copy)
        FEngine.Prepare(copy);
}

QString TReportOutput::Write(TReportExportFormat format, const QString& path, bool openAfterExport) {
    try {
        FWritten = ExportReport(FEngine.PreparedPages(), format, path, FOptions, FProgress);
    } catch (...) {
        QFile::remove(path);
        throw;
    }
    for (const QString& file : FWritten)
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (openAfterExport && FOpener) FOpener(FWritten.front());
    return FWritten.front();
}

QString TReportOutput::ShowReport(TPrintMethod method, bool showDialog, bool openAfterExport, int numCopies) {
    const auto format = FormatOf(method);
    if (!format) throw EReportError(QStringLiteral("Method of exporting still not allowed"));
    FEngine.SetProgress(FProgress);
    FEngine.ClearPreparedPages();
    PrepareCopies(*format == TReportExportFormat::Pdf ? numCopies : 1);
    TReportExportOptions options = FOptions;
    const int pages = int(FEngine.PreparedPages().Pages.size());
    if (showDialog && FOptionsDialog && !FOptionsDialog(*format, pages, options)) throw ESilentAbort();
    FOptions = options;
    return Write(*format, NewFileName(ReportExportExtension(*format)), openAfterExport);
}

std::shared_ptr<const TPreparedReport> TReportOutput::PreparePages(int numCopies) {
    FEngine.SetProgress(FProgress);
    FEngine.ClearPreparedPages();
    PrepareCopies(numCopies);
    return FEngine.SharedPreparedPages();
}

void TReportOutput::PrepareContinuousPdf(int numCopies) {
    FEngine.ClearPreparedPages();
    FContinuousPath = NewFileName(ReportExportExtension(TReportExportFormat::Pdf));
    FContinuousCopies = std::max(numCopies, 1);
}

void TReportOutput::AddToContinuousPdf() {
    if (FContinuousPath.isEmpty()) throw EReportError(QStringLiteral("The gathered PDF was not started"));
    FEngine.SetProgress(FProgress);
    PrepareCopies(FContinuousCopies);
}

QString TReportOutput::FinishContinuousPdf() {
    if (FContinuousPath.isEmpty()) throw EReportError(QStringLiteral("The gathered PDF was not started"));
    const QString path = std::exchange(FContinuousPath, QString());
    const TReportExportOptions saved = std::exchange(FOptions, TReportExportOptions());
    try {
        Write(TReportExportFormat::Pdf, path, true);
    } catch (...) {
        FOptions = saved;
        throw;
    }
    FOptions = saved;
    return path;
}
