#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportOutput.h"
#include "Corvelan.ReportParameters.h"
#include "Corvelan.ReportTemplate.h"
#include "ORMReport.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TCustomModel;
class TDBController;
class TReportDataRegistry;
class TSetup;

// Where a store keeps its templates: the table, its key columns (the store's own key, then
// the template's code) and the statement that writes a row's template (prmREPORT,
// prmDTT_MODIFY and the parameters of the key).
struct TTemplateTable {
    QString Name;
    QStringList Key;
    QStringList UpdateTemplate;
};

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
// is the store's own key (a report group, a station). The engine that loads, designs and
// outputs the templates, with the enterprise parameters of the report variables, is the same
// for every store and stands here.
class TReportStore {
public:
    // The report variables take the enterprise parameters from that connection.
    explicit TReportStore(TDBController& ADBController);
    virtual ~TReportStore();

    TSetup* Setup() const { return FSetup; }
    // The logged user and the private folder of the output files come from it.
    void SetSetup(TSetup* ASetup);

    // The model behind the store: its language and message channel.
    virtual TCustomModel& StoreModel() = 0;
    virtual TReportStoreWindows Windows() const { return {}; }

    // The list, from its first row.
    virtual void Refresh() = 0;
    // Whether the list holds the templates of every language or those of the model's
    // language first (the print list); read by the next Refresh.
    void ListEveryLanguage(bool AEvery) { FEveryLanguage = AEvery; }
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
    // The file name an export proposes for the loaded template.
    virtual QString GetCurrentReportName(const TReportOrm& AReport) const = 0;

    // A missing file leaves the engine as it is.
    void LoadFromFile(const QString& APath);
    void SaveToFile(const QString& APath);
    void SetDesigner(TReportDesigner ADesigner) { FDesigner = std::move(ADesigner); }
    void DesignReport();
    // The caller's datasets and the report variables of the logged user and the enterprise.
    void AssignDataToReport(TSetup* ASetup, const TReportDataRegistry& AData);
    // Prepares the loaded template and writes the file; answers its path.
    QString ShowReport(TPrintMethod APrintMethod, bool AShowDialog, bool AOpenAfterExport, int NumCopies);
    void PrepareContinuosPDF(int ANumCopies);
    // Appends the loaded template run over the data assigned last.
    void AddToContinuosPDF();
    QString FinishContinuosPDF();
    // The continuous PDF's copies per document.
    int ContinuosNumCopies() const { return FContinuosNumCopies; }

    // Where the report variables take the enterprise parameters from.
    void SetParameters(std::shared_ptr<TReportParameters> AParameters) {
        FParameters = std::move(AParameters);
    }
    TReportParameters& Parameters() const { return *FParameters; }
    TReportEngine& Engine() { return FEngine; }
    TReportOutput& Output() { return FOutput; }

protected:
    // "[KEY][VERSION]" and the name of the template held by the engine.
    QString ExportName(const QString& AKey, const QString& AVersion) const;
    // The row's template into the engine; a row without one gives an empty template named
    // after the row's description.
    void LoadTemplate(const QByteArray& ATemplate, const QString& ADescription);
    // The engine's template written over the row the record names, with the record's
    // DTT_MODIFY, in one transaction and only over the design as it was read: another
    // user's later save stays. A template without a name takes the row's description.
    void SaveTemplateRow(TDBCustomModel& AModel, const TTemplateTable& ATable, const TCustomOrm& ARow,
                         const QString& ADescription, const QVariantMap& AKey);
    // A record without template gets an empty one named after its description.
    template <class TRow> void GiveEmptyTemplate(TRow& AItem) {
        if (AItem.HasTemplate()) return;
        FEngine.Clear();
        FEngine.SetReportName(AItem.FDS_REPORT->AsString());
        AItem.Edit();
        AItem.FREPORT->SetAsBytes(FEngine.SaveTemplate());
        AItem.Post();
    }
    // The print list keeps the rows of that language when it has any (rows naming no language
    // stay); the designer's list keeps every row. `ALanguageOf` gives a row's language code.
    template <class TRow, class TLanguageOf>
    void KeepLanguageRows(std::vector<TRow>& ARows, TLanguageLocation ALanguage,
                          const TLanguageOf& ALanguageOf) const {
        if (FEveryLanguage || ALanguage == TLanguageLocation::n___n) return;
        const QString wanted = ReportLanguageCode(ALanguage);
        if (std::none_of(ARows.cbegin(), ARows.cend(),
                         [&](const TRow& ARow) { return ALanguageOf(ARow) == wanted; }))
            return;
        std::erase_if(ARows, [&](const TRow& ARow) {
            const QString language = ALanguageOf(ARow);
            return !language.isEmpty() && language != wanted;
        });
    }

    TReportEngine FEngine;
    TReportOutput FOutput;

private:
    TSetup* FSetup = nullptr;
    std::shared_ptr<TReportParameters> FParameters;
    TReportDesigner FDesigner;
    int FContinuosNumCopies = 1;
    bool FEveryLanguage = false;
};

// A store whose templates are the rows of a table: its model, whose list Refresh reads
// whole, walked from the first row and handed out a copy at a time.
template <class TRow> class TTemplateStoreModel : public TDBCustomModel, public TReportStore {
public:
    TTemplateStoreModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats)
        : TDBCustomModel(ADBController, ADisplayFormats), TReportStore(ADBController) {
        OrderBy() << TOrderField{QStringLiteral("ORDER_POSITION"), ftInteger};
    }

    void Next() override {
        if (!Eof()) ++FCursor;
    }
    bool Eof() const override { return FCursor >= int(FRows.size()); }
    bool TableIsEmpty() const override { return FRows.empty(); }
    int RowCount() const { return int(FRows.size()); }
    std::unique_ptr<TRow> GetCurrent() const { return CurrentRow().Clone(); }
    // Refills the record from the current row.
    void GetCurrent(TRow& AItem) const {
        const TRow& row = CurrentRow();
        AItem.Edit();
        AItem.AssignDataFrom(row);
        AItem.Post();
    }
    TCustomModel& StoreModel() override { return *this; }

protected:
    // "Record not found. ReportingModel" past the last row.
    const TRow& CurrentRow() const {
        if (Eof()) throw EcvModelRecordNotFound(QStringLiteral("Record not found. ReportingModel"));
        return *FRows[FCursor];
    }

    std::vector<std::unique_ptr<TRow>> FRows;
    int FCursor = 0;
};
