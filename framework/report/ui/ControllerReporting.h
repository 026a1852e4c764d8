#pragma once

#include "Corvelan.AppModules.h"
#include "Corvelan.CustomController.h"
#include "Corvelan.IntlFramework.h"
#include "Corvelan.ReportData.h"
#include "ModelReporting.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QTreeWidget;
class TReportItemView;
class TReportSelectView;
class TReportingView;
class TSelectUsersView;

// Told that a window of the controller closed: the window and the result (1 a report chosen
// in hand-back mode, 2 cancelled, 0 closed otherwise). The caller may free the controller here.
using TReportResultEvent = std::function<void(QObject* Sender, int Result)>;
// The datasets a caller's templates read, gathered when they run.
using TReportDataProvider = std::function<TReportDataRegistry()>;

// The one way into reporting for every screen that prints. A screen creates it for one report
// group with the model whose registered datasets the templates read, and either
// - opens the report manager (Run): create, import (dialog or dropped files), preview,
//   export, design, share, download and delete the user's templates;
// - opens the selection window (ShowReports): print the chosen template in a chosen format
//   and number of copies, or only hand the choice back;
// - prints one named report at once (RunReport), loads one (GetReport) or gathers many
//   documents into one PDF, without a window.
// Only one report window may be open in the program at a time. The caller frees the
// controller, normally in its result handler.
class TReportingController : public TCustomController {
    Q_OBJECT

public:
    static constexpr int ResultChosen = 1;
    static constexpr int ResultCancelled = 2;

    // `ADM` may be none: the templates then see only the report variables.
    TReportingController(TSetup& ASetup, const TDBCustomModel* ADM, const QString& AReportGroup);
    ~TReportingController() override;

    // The manager, captioned "Report Design (<caption>)"; false, after telling the user,
    // while another report window is open.
    bool Run(const QString& ASpecificCaption);
    // The selection window, captioned "Reports of <caption>"; false as Run.
    bool ShowReports(const QString& ASpecificCaption);
    // Prints the named report as PDF with the caller's data, opened afterwards.
    void RunReport(const QString& AReportName, int ANumCopies);
    // Loads the named report into the store's engine; the caller owns the record.
    std::unique_ptr<TReportOrm> GetReport(const QString& AReportName);
    void PrepareContinuosPDF(const QString& AReportName, int ANumCopies);
    // Appends the loaded report run over the data of `ADM`.
    void AddToContinuosPDF(const TDBCustomModel* ADM);
    void AddToContinuosPDF(const TReportDataRegistry& AData);
    QString FinishContinuosPDF();

    void CloseView() override;
    void CloseViewList();
    void BringToFront() override;
    void MessageListener(int ASenderID, int AMessageID) override;

    void SetOnResult(TReportResultEvent AHandler) { FOnResult = std::move(AHandler); }
    // The caller's caption in the window's title, taken at the next change of language.
    void SetCaption(const QString& ACaption) { FCaption = ACaption; }
    // The selection window serves printed documents: the copies start at the enterprise's default.
    void SetIsDocuments(bool Value) { FIsDocuments = Value; }
    // The copies the selection window starts with, in place of that default (the user's own
    // number of copies of the kind of document).
    void SetCopies(int ACopies) { FCopies = ACopies; }
    // The report the selection window starts on when the list holds it (the user's default
    // document); otherwise the first.
    void SetDefaultReport(const QString& AName) { FDefaultReport = AName.trimmed(); }
    // The same once the window is open: the default report becomes the selected one.
    void SelectDefaultReport(const QString& AName);
    // The document's series and number, named in the files written after the report's name.
    void SetDocumentTitle(const QString& ATitle) { FStore->Output().SetDocumentTitle(ATitle); }
    // The selection window only hands the chosen report back.
    void SetOnlyGetReport(bool Value) { FOnlyGetReport = Value; }
    int ResultState() const { return FResultState; }
    // The report chosen in hand-back mode; the controller keeps it.
    const TReportOrm* SelectedReport() const { return FSelectedReport.get(); }
    int CurRepNCopies() const { return FCurRepNCopies; }
    // A copy of the report selected in the open window.
    const TReportOrm* CurrentItem() const { return FCurrentItem.get(); }

    // The report manager's store; only a controller made for a report group has one.
    TReportingModel& Model() const { return *FReports; }
    TReportStore& Store() const { return *FStore; }
    TReportingView* View() const;
    TReportSelectView* ViewSelectReport() const;
    TSelectUsersView* ViewSelectUsers() const;

    // The manager's commands. Item commands act on row ARow of the open tree (the row whose
    // button was pressed), or on the selected row for -1.
    void NewReport();
    void ImportReport();
    void DropFiles(const QStringList& APaths);
    void PreviewReport(int ARow = -1);
    void ExportReport(int ARow = -1);
    void DesignReport(int ARow = -1);
    void DuplicateReport(int ARow = -1);
    void ShareReport(int ARow = -1);
    void DownloadReport(int ARow = -1);
    void DeleteReport(int ARow = -1);
    // The selection window's buttons. Preview shows the chosen report in the preview window.
    void PreviewSelected();
    void PrintReport();
    void CancelSelection();

protected:
    // The windows over another store of templates, whose templates read what `AData` gathers.
    TReportingController(TSetup& ASetup, std::unique_ptr<TReportStore> AStore, TReportDataProvider AData);

private:
    QTreeWidget* OpenTree() const;
    void BuildTree();
    void FitRowsInView();
    void FitShownRows();
    void FillRow(TReportItemView& ARow, const TReportOrm& ARecord, int AIndex);
    void WireRowButtons(TReportItemView& ARow, int AIndex);
    void FollowSelection();
    void SelectRow(int AIndex);
    // The row of the default report, else the first; -1 for an empty list.
    int StartingRow() const;
    // The record of the row, which becomes the selected one; none when there is no such row.
    TReportOrm* RowRecord(int ARow);
    // The record an item command acts on; none, after telling the user, when it has none.
    TReportOrm* ItemCommandRecord(int ARow);
    // The report chosen in the selection window; none, after telling the user, without one.
    TReportOrm* ChosenReport();
    bool RightGranted(const QString& AOption);
    void ShowText(const QString& AText);
    void LoadWithData(const TReportOrm& ARecord);
    // Loads the report with the caller's data and runs the output; a template that does not
    // load or does not run is told to the user as damaged, and nothing is opened. False then.
    bool OutputWithData(const TReportOrm& ARecord, const std::function<void()>& AOutput);
    void TellDamaged(const TReportOrm& ARecord, const QString& AReason);
    // The loaded report, prepared, in the preview window.
    void ShowPreview();
    QWidget* OpenWindow() const;
    QString ExportFolder() const;
    // A file written to be opened at once; where the desktop has no program for it, the user
    // is told where it is and may save a copy where he chooses.
    void OpenWritten(const QString& APath);
    void OfferCopy(const QString& APath);
    // Runs an output of the store with its progress shown over the open window.
    void WithProgress(const std::function<void()>& AOutput);
    void InsertFromFile(const QString& APath);
    // Stores a report under the name with `AInsert`: the user's own report of that name is
    // replaced once the user agrees; a name another user owns is refused. False when nothing
    // was stored.
    bool ImportUnderName(const QString& AName, const std::function<void()>& AInsert);
    void ImportDropped(const QString& AName, const QString& APath);
    void AskForDeletion(TReportOrm& ARecord, int ARow);
    void SaveDesign(TReportOrm& ARecord);
    void OpenDesigner(TReportEngine& AEngine);
    void OpenShareWindow(const TReportOrm& ARecord);
    void ApplySharing(const QString& AReportName);
    void CloseShareWindow();
    void SetManagerTexts();
    void SetSelectionTexts();
    void SetShareTexts();
    void WireManager();
    void WireSelection();
    void ShowHelp(TAppGroup AGroup, TAppModule AModule);
    void WindowClosed(QObject* AWindow);
    bool RefuseSecondWindow();

    std::unique_ptr<TIntlFramework> FIntl;
    TReportDataProvider FData;
    std::unique_ptr<TReportStore> FStore;
    TReportingModel* FReports = nullptr; // FStore when it is the report manager's
    TReportStoreWindows FWindows;
    QPointer<TReportingView> FView;
    QPointer<TSelectUsersView> FViewSelectUsers;
    QPointer<TReportSelectView> FViewSelectReport;
    QString FCaption;
    QString FDefaultReport;
    std::vector<std::unique_ptr<TReportOrm>> FRows; // the records of the open tree, by row
    std::unique_ptr<TReportOrm> FCurrentItem;
    std::unique_ptr<TReportOrm> FSelectedReport;
    TReportOrm* FDesigned = nullptr; // the report in the designer, saved with each save there
    TReportResultEvent FOnResult;
    bool FIsDocuments = false;
    bool FOnlyGetReport = false;
    int FResultState = 0;
    int FCurRepNCopies = 1;
    int FCopies = 0; // 0: the enterprise's default for documents, 1 for lists
};
