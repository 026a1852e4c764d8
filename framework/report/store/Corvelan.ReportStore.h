#pragma once

#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportOutput.h"
#include "Corvelan.ReportParameters.h"
#include "ORMReport.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>

class TCustomModel;
class TReportDataRegistry;
class TSetup;

// Opens a designer on the engine's template and returns when it is closed.
using TReportDesigner = std::function<void(TReportEngine& AEngine)>;

// What a store of report templates shows in the report windows besides the list.
struct TReportStoreWindows {
    bool Sharing = true;          // the share and download buttons of a row
    bool Drops = true;            // the drop area takes template files
    bool HelpLinks = true;        // the manager's links to the help on creating and buying reports
    bool SelectionPreview = true; // the selection window's Preview button
    bool PreviewToFile = false;   // a row's Preview writes a PDF and opens it, not the preview window
};

// What the report windows and the printing without a window ask of a store of templates,
// whichever table keeps them. The rows are handed over as report records: the record's group
// is the store's own key (a report group, a station).
class TReportStore {
public:
    virtual ~TReportStore() = default;

    // The model behind the store: its language and message channel.
    virtual TCustomModel& StoreModel() = 0;
    virtual TReportStoreWindows Windows() const { return {}; }

    // The list, from its first row.
    virtual void Refresh() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    virtual bool TableIsEmpty() const = 0;
    virtual std::unique_ptr<TReportOrm> CurrentReport() const = 0;
    // The two texts of a list row: the name shown and the detail beside it.
    virtual QString RowName(const TReportOrm& AReport, bool AManager) const;
    virtual QString RowDetail(const TReportOrm& AReport) const;
    // A record naming the store's template of that code, as callers print by code.
    virtual std::unique_ptr<TReportOrm> NamedReport(const QString& AName) const = 0;

    // Why a typed name cannot name a template; empty when it can.
    virtual QString NameRefusal(const QString& AText) const { return {}; }
    virtual bool ReportExistsPreviously(const QString& AName) = 0;
    // Another user keeps a template of that name.
    virtual bool ReportExistsForOthers(const QString& AName) { return false; }
    // A new record with the store's key, version "00.00" and the next position.
    virtual void SetDefaultValues(TReportOrm& AItem) = 0;
    // Adds the row; a record without template gets an empty one named after its description.
    virtual void Insert(TReportOrm& AItem) = 0;
    virtual void Delete(const TReportOrm& AItem) = 0;
    // A dropped template file stored under the name.
    virtual void ImportAReport(const QString& AName, const QString& APath) = 0;
    // Replaces the template of that name by what `AInsertReplacement` adds, in one transaction.
    virtual void ReplaceReport(const QString& AName, const std::function<void()>& AInsertReplacement) = 0;

    virtual void LoadReport(const TReportOrm& AReport) = 0;
    virtual void SaveReport(const TReportOrm& AReport) = 0;
    virtual void SaveToFile(const QString& APath) = 0;
    virtual void SetDesigner(TReportDesigner ADesigner) = 0;
    virtual void DesignReport() = 0;
    virtual void AssignDataToReport(TSetup* ASetup, const TReportDataRegistry& AData) = 0;
    virtual QString ShowReport(TPrintMethod APrintMethod, bool AShowDialog, bool AOpenAfterExport,
                               int NumCopies) = 0;
    virtual void PrepareContinuosPDF(int ANumCopies) = 0;
    virtual void AddToContinuosPDF() = 0;
    virtual QString FinishContinuosPDF() = 0;
    // The file name an export proposes for the loaded template.
    virtual QString GetCurrentReportName(const TReportOrm& AReport) const = 0;

    virtual TReportParameters& Parameters() const = 0;
    virtual TReportEngine& Engine() = 0;
    virtual TReportOutput& Output() = 0;
};
