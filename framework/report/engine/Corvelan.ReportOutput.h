#pragma once

#include "Corvelan.CommonTypes.h"
#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportExport.h"

#include <QStringList>

#include <functional>
#include <optional>

// The output methods of a report engine: each writes a new file in the output folder, named
// after the report and the document it shows ("Factura IS1-7.pdf", "Factura IS1-7 (2).pdf"
// when that one exists; a fresh temporary name for a report without a name), private to the
// user, and may open it afterwards.
// PDF holds the prepared pages once per copy; every other method holds one copy.
class TReportOutput {
public:
    using TFileOpener = std::function<void(const QString& path)>;
    // Lets the user adjust the options of an export of `pageCount` prepared pages; false
    // cancels it.
    using TOptionsDialog =
        std::function<bool(TReportExportFormat format, int pageCount, TReportExportOptions& options)>;

    explicit TReportOutput(TReportEngine& engine);

    // Where the files go; the system's temporary folder unless set.
    void SetOutputFolder(const QString& folder) { FFolder = folder; }
    QString OutputFolder() const;
    // How a file is opened; the default is the desktop opener (TXPlatform).
    void SetFileOpener(TFileOpener opener) { FOpener = std::move(opener); }
    void SetOptionsDialog(TOptionsDialog dialog) { FOptionsDialog = std::move(dialog); }
    void SetProgress(TReportProgress progress) { FProgress = std::move(progress); }
    // What the files written name after the report's name: the document's series and number.
    void SetDocumentTitle(const QString& title) { FDocumentTitle = title; }
    TReportExportOptions& Options() { return FOptions; }

    // The export format of a method; none for pmError, pmXLS and pmEMail.
    static std::optional<TReportExportFormat> FormatOf(TPrintMethod method);

    // Prepares the loaded template and writes it with `method`; answers the file written
    // (the first one for pictures of several pages, see WrittenFiles). Raises
    // "Method of exporting still not allowed" for a method without a format.
    QString ShowReport(TPrintMethod method, bool showDialog, bool openAfterExport, int numCopies);
    // Every file of the last output.
    const QStringList& WrittenFiles() const { return FWritten; }
    // Prepares the loaded template for a preview, without writing a file.
    std::shared_ptr<const TPreparedReport> PreparePages(int numCopies);

    // One PDF gathered from many runs of the template: the caller points the datasets at
    // the next document before each Add.
    void PrepareContinuousPdf(int numCopies);
    void AddToContinuousPdf();
    QString FinishContinuousPdf();

private:
    QString NewFileName(const QString& extension) const;
    QString NamedFile(const QString& title, const QString& extension) const;
    void PrepareCopies(int copies);
    QString Write(TReportExportFormat format, const QString& path, bool openAfterExport);

    TReportEngine& FEngine;
    QString FFolder;
    TFileOpener FOpener;
    TOptionsDialog FOptionsDialog;
    TReportProgress FProgress;
    TReportExportOptions FOptions;
    QStringList FWritten;
    QString FDocumentTitle;
    QString FContinuousPath;
    int FContinuousCopies = 0;
};
