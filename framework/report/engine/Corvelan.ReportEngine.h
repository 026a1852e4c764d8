#pragma once

#include "Corvelan.ReportData.h"
#include "Corvelan.ReportPrepared.h"
#include "Corvelan.ReportTemplate.h"

#include <QHash>

#include <functional>
#include <memory>
#include <optional>

// Called with the pages done so far and the pages in all (0 while unknown); answering false
// cancels the work with ESilentAbort.
using TReportProgress = std::function<bool(int done, int total)>;

// Holds one template, the data handed over for it and the pages prepared from it. Each
// Prepare runs the template once more over the data and appends its pages, so copies and
// many documents gather into one output; page numbers and the page count restart with
// every run.
class TReportEngine {
public:
    TReportEngine();

    // An empty template without name.
    void Clear();
    // Raises EReportTemplateError, leaving the loaded template as it was, when the bytes are
    // not a valid template.
    void LoadTemplate(const QByteArray& bytes);
    QByteArray SaveTemplate() const { return FTemplate.ToXml(); }
    void LoadFromFile(const QString& path);
    void SaveToFile(const QString& path) const;
    const TReportTemplate& Template() const { return FTemplate; }
    void SetTemplate(const TReportTemplate& report);
    QString ReportName() const { return FTemplate.Name; }
    void SetReportName(const QString& name) { FTemplate.Name = name; }

    // The datasets the template may read, by user name.
    TReportDataRegistry& Datasets() { return FDatasets; }
    const TReportDataRegistry& Datasets() const { return FDatasets; }
    // Adds the caller's datasets, replacing those of the same name.
    void AssignData(const TReportDataRegistry& data) { FDatasets.AddAll(data); }
    TReportVariables& Variables() { return FVariables; }
    const TReportVariables& Variables() const { return FVariables; }
    // Number and date formats that win over the template's own (the enterprise's, say).
    void SetFormatSettings(std::optional<TReportFormatSettings> formats) { FFormats = std::move(formats); }
    // The display formats that texts name ("amount", "date", ...): the enterprise's, say;
    // the program's defaults until set.
    void SetDisplayFormats(const TDisplayFormats& formats) { FDisplayFormats = formats; }
    const std::optional<TDisplayFormats>& DisplayFormats() const { return FDisplayFormats; }
    // The user's locale: its decimal and thousands separators win over those of the
    // template and of the format settings.
    void SetLocale(std::optional<QLocale> locale) { FLocale = std::move(locale); }
    const std::optional<QLocale>& Locale() const { return FLocale; }
    void SetProgress(TReportProgress progress) { FProgress = std::move(progress); }

    void ClearPreparedPages();
    // Runs the template once more and appends its pages; `copy` is what the template sees
    // as Copy. Answers the number of pages added. Raises EReportTemplateError (missing
    // dataset or field, bad value) and leaves the pages prepared before as they were.
    int Prepare(int copy = 1);
    const TPreparedReport& PreparedPages() const { return *FPrepared; }
    // The prepared pages, shared with a preview that may outlive the next Clear.
    std::shared_ptr<const TPreparedReport> SharedPreparedPages() const { return FPrepared; }

private:
    int PrepareCopy(int copy);

    TReportTemplate FTemplate;
    TReportDataRegistry FDatasets;
    TReportVariables FVariables;
    std::optional<TReportFormatSettings> FFormats;
    std::optional<TDisplayFormats> FDisplayFormats;
    std::optional<QLocale> FLocale;
    TReportProgress FProgress;
    std::shared_ptr<TPreparedReport> FPrepared;
    QHash<const char*, QImage> FEmbeddedImages; // decoded pictures of the template
};
