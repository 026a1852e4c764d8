#pragma once

#include "Corvelan.CustomController.h"
#include "Corvelan.IntlFramework.h"
#include "Corvelan.ReportData.h"
#include "ModelMnfReporting.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QTreeWidget;
class TReportItemView;
class TReportSelectView;
class TReportingView;

// The factory forms of one station in the windows of the report manager: the design window
// (Run: create, import, preview, export, design and delete the station's templates) and the
// selection window (ShowReports: print the chosen one in a chosen format and copies). The
// templates read the datasets the caller hands over when they run. Not opened through the
// controllers manager: its creator owns it and frees it, normally in its result handler.
class TMnfReportingController : public TCustomController {
    Q_OBJECT

public:
    using TDataProvider = std::function<TReportDataRegistry()>;
    using TResultEvent = std::function<void(QObject* Sender, int ReturnValue)>;
    static constexpr int ResultCancelled = 2;

    // Raises the model's exception for a blank station.
    TMnfReportingController(TSetup& ASetup, TDataProvider AData, const QString& AStation);
    ~TMnfReportingController() override;

    // The design window; captioned "Report Design (<caption>)" when a caption is given.
    void Run();
    void Run(const QString& ACaption);
    // The selection window, captioned "Reports of <caption>".
    void ShowReports(const QString& ACaption);
    // Prints the template of that code as PDF with the caller's data, opened afterwards.
    void RunReport(const QString& AReportName, int ANumCopies);
    // Loads the template of that code; the caller owns the record.
    std::unique_ptr<TMnfReportOrm> GetReport(const QString& AReportName);
    void PrepareContinuosPDF(const QString& AReportName, int ANumCopies);
    void AddToContinuosPDF(const TReportDataRegistry& AData);
    QString FinishContinuosPDF();

    void CloseView() override;
    void CloseViewList();
    void BringToFront() override;
    void MessageListener(int ASenderID, int AMessageID) override;

    void SetOnResult(TResultEvent AHandler) { FOnResult = std::move(AHandler); }
    void SetCaller(const QString& AHelpGroup, const QString& AModuleName) {
        FCallerHelpGroup = AHelpGroup;
        FCallerModuleName = AModuleName;
    }
    int ResultState() const { return FResultState; }
    const TMnfReportOrm* CurrentReport() const { return FCurrentReport.get(); }

    TMnfReportingModel& Model() const { return *FModel; }
    TReportingView* View() const;
    TReportSelectView* ViewSelectReport() const;

    // The design window's commands; row commands act on row ARow, or the selected row for -1.
    void NewReport();
    void ImportReport();
    void PreviewReport(int ARow = -1);
    void ExportReport(int ARow = -1);
    void DesignReport(int ARow = -1);
    void DuplicateReport(int ARow = -1);
    void DeleteReport(int ARow = -1);
    void PrintReport();
    void CancelSelection();

private:
    QTreeWidget* OpenTree() const;
    void BuildTree();
    void SelectRow(int AIndex);
    void FollowSelection();
    TMnfReportOrm* ItemCommandRecord(int ARow);
    void LoadWithData(const TMnfReportOrm& ARecord);
    void ShowText(const QString& AText);
    void SetManagerTexts();
    void SetSelectionTexts();
    void OpenWritten(const QString& APath);
    void WindowClosed(QObject* AWindow);
    std::unique_ptr<TMnfReportOrm> NamedReport(const QString& AReportName) const;

    std::unique_ptr<TIntlFramework> FIntl;
    TDataProvider FData;
    std::unique_ptr<TMnfReportingModel> FModel;
    QPointer<TReportingView> FView;
    QPointer<TReportSelectView> FViewSelectReport;
    QString FCaption;
    std::vector<std::unique_ptr<TMnfReportOrm>> FRows;
    std::unique_ptr<TMnfReportOrm> FCurrentReport;
    TResultEvent FOnResult;
    QString FCallerHelpGroup;
    QString FCallerModuleName;
    int FResultState = 0;
};
