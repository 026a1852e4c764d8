#pragma once

#include "ControllerIssuingInvSlsFilter.h"
#include "ControllerIssuingInvSlsProgress.h"
#include "Corvelan.ModuleController.h"
#include "IntlIssuingInvSls.h"
#include "IssuingInvSlsSelection.h"
#include "ModelIssuingInvSls.h"

#include <memory>

class TIssuingInvSlsPrinting;
class TIssuingInvSlsView;
class TReportingController;
class TWorkflowsController;

// The sales invoice issuing tool. In selection (view mode) the user chooses a state, which
// is required, and the filter, and runs the query; in processing (edit mode) he marks
// invoices of the list and applies one batch run to the marked ones: the change to a next
// state, printing into one continuous PDF, the receivables, or the journal entries. The
// screen hands the work to its parts: the filter panel, the selection, the runs (without
// widgets) and the printing; a processed invoice leaves the list, a skipped one stays with
// its reason in the results memo. Opened by the name "TIssuingInvSlsController".
class TIssuingInvSlsController : public TViewController {
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("TIssuingInvSlsController");

    explicit TIssuingInvSlsController(TSetup& ASetup);
    ~TIssuingInvSlsController() override;

    void Run() override;
    void BringToFront() override;

    TIssuingInvSlsModel& Model() const { return *FModel; }
    TIssuingInvSlsView* IssuingView() const;
    TFilterIssuingInvSlsOrm& Filter() const { return FFilter.Filter(); }
    // The tool's texts, in the language its window is drawn in.
    const TIntlIssuingInvSls& Texts() const { return FTexts; }

    TIssuingInvSlsSelection& Selection() { return FSelection; }
    int DocumentCount() const { return FSelection.Count(); }
    const TIssuingInvSlsOrm& Document(int ARow) const { return FSelection.Document(ARow); }
    bool Marked(int ARow) const { return FSelection.Marked(ARow); }
    int MarkedCount() const { return FSelection.MarkedCount(); }
    // The report list open to choose the printed document; nullptr when none is.
    TReportingController* ReportList() const;

    // Makes the record the current filter and shows it.
    void SetFilter(std::unique_ptr<TFilterIssuingInvSlsOrm> AFilter) {
        FFilter.SetFilter(std::move(AFilter));
    }
    // The message line.
    void ShowMessage(const QString& AText);
    // What the runs report goes to the window: the progress area, the results memo, the
    // message line and the list.
    TIssuingInvSlsReport Report();

    // "Realizar la consulta" (F9).
    void OnClick_Query();
    // Back to selection.
    void OnClick_Cancel();
    void SetMark(int ARow, bool AMarked);
    // Every row marked (1), unmarked (0) or swapped (-1).
    void MarkAll(int AHow);
    // The next states of the current state in the popup menu beside its button.
    void OnClick_NextState();
    // The marked invoices moved to the state, each with its history row.
    void ChangeStateOfMarked(const QString& AState);
    void OnClick_Print();
    // The marked invoices printed with the report into one continuous PDF.
    void PrintAllSelected(const QString& AReport, int ACopies);
    void OnClick_GenerateEvents();
    void OnClick_GenerateBookEntries();
    // The picker of the filter's pair (0 series, 1 customer, 2 agent, 3 payment form).
    void OpenPicker(int APair, bool AForceNew);

protected:
    void ViewClosing() override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    static inline const QString DocType = QStringLiteral("INV_SLS");
    void SetUpView();
    void WireView();
    // The states with their counts read again, the chosen one kept.
    void RefreshStates();
    void ApplyReadyChecks();
    void ShowDocuments();
    void RemoveRow(int ARow);
    void AddResult(const QString& AText);
    // The shared end of the batch runs.
    void EndRun();

    const TIntlIssuingInvSls FTexts;
    std::unique_ptr<TIssuingInvSlsModel> FModel;
    TIssuingInvSlsProgress FProgress;
    std::unique_ptr<TWorkflowsController> FWorkflow;
    // Set while the program itself fills the window's lists.
    bool FFence = false;
    TIssuingInvSlsFilterPanel FFilter;
    TIssuingInvSlsSelection FSelection;
    std::unique_ptr<TIssuingInvSlsPrinting> FPrinting;
    bool FQueried = false;
    // The state chosen when the query ran.
    QString FCurrentState;
};
