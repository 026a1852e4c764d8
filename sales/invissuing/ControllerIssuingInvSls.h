#pragma once

#include "Corvelan.ModuleController.h"
#include "ModelIssuingInvSls.h"
#include "PacedProgressBar.h"

#include <QList>

#include <functional>
#include <memory>
#include <vector>

class ISalesBookEntry;
class TCancellableProgress;
class TInvSlsModel;
class TIssuingInvSlsView;
class TReportingController;
class TWorkflowsController;
namespace InvoiceSlsRuns {
class TBookEntryGroup;
}

// The sales invoice issuing tool. In selection (view mode) the user chooses a state, which
// is required, and the filter, and runs the query; in processing (edit mode) he marks
// invoices of the list and applies one batch run to the marked ones: the change to a next
// state, printing into one continuous PDF, the receivables, or the journal entries. Each
// run repeats the one-invoice step of the invoice screen; a processed invoice leaves the
// list, a skipped one stays with its reason in the results memo. Opened by the name
// "TIssuingInvSlsController".
class TIssuingInvSlsController : public TViewController {
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("TIssuingInvSlsController");
    static inline const QString Caption = QStringLiteral("Emisión de Facturas de Venta");
    static inline const QString BookEntryProgressTitle = QStringLiteral("Creando asiento contables");

    explicit TIssuingInvSlsController(TSetup& ASetup);
    ~TIssuingInvSlsController() override;

    void Run() override;
    void BringToFront() override;

    TIssuingInvSlsModel& Model() const { return *FModel; }
    TIssuingInvSlsView* IssuingView() const;
    TFilterIssuingInvSlsOrm& Filter() const { return *FFilter; }
    TWorkflowsController& Workflow() const { return *FWorkflow; }
    // The state chosen when the query ran.
    const QString& CurrentState() const { return FCurrentState; }

    int DocumentCount() const { return static_cast<int>(FRows.size()); }
    const TIssuingInvSlsOrm& Document(int ARow) const {
        return *FRows.at(static_cast<size_t>(ARow)).Document;
    }
    bool Marked(int ARow) const { return FRows.at(static_cast<size_t>(ARow)).Marked; }
    int MarkedCount() const;
    // The report list open to choose the printed document; nullptr when none is.
    TReportingController* ReportList() const { return FReports.get(); }

    // Makes the record the current filter and shows it.
    void SetFilter(std::unique_ptr<TFilterIssuingInvSlsOrm> AFilter);
    // Put the record's code into the filter and select it in the pair of lists.
    void SetSeries(const TCustomOrm& ASeries);
    void SetCustomer(const TCustomOrm& ACustomer);
    void SetAgent(const TCustomOrm& AAgent);
    void SetPaymentForm(const TCustomOrm& APaymentForm);

    // "Realizar la consulta" (F9).
    void OnClick_Query();
    // Back to selection.
    void OnClick_Cancel();
    void OnClick_SelectAll();
    void OnClick_UnselectAll();
    void OnClick_SwapSelection();
    void SetMark(int ARow, bool AMarked);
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
    struct TRow {
        std::unique_ptr<TIssuingInvSlsOrm> Document;
        bool Marked = false;
    };
    void SetUpView();
    void WireView();
    void ShowFilter();
    void FillPair(int APair, const QString& ACode);
    // The states with their counts read again, the chosen one kept.
    void RefreshStates();
    void FillStates();
    void TakeEditsIntoFilter();
    void OnPairChosen(int APair, bool AFromDescriptions, int AIndex);
    void ApplyPicked(int APair, const TCustomOrm* ARecord);
    void ApplyCode(int APair, const QString& ACode);
    // The pair of lists the widget belongs to; -1 for none.
    int PairOf(const QObject* AWatched) const;
    void ApplyReadyChecks();
    void ShowDocuments();
    void RemoveRow(int ARow);
    void AddResult(const QString& AText);
    void ShowMessage(const QString& AText);
    // The shared start and end of the batch runs.
    void StartRun(int AMax);
    void EndRun();
    void StepProgress(const QString& AText);
    std::unique_ptr<TCancellableProgress> OpenProgressWindow(const QString& ATitle, int AMax);
    // One invoice's journal entry written in the run's group; true when it was. The group is
    // committed (ACommitGroup) before the user is asked anything.
    bool WriteBookEntry(int ARow, TInvSlsModel& AInvoices, InvoiceSlsRuns::TBookEntryGroup& AGroup,
                        const std::function<void()>& ACommitGroup, TCancellableProgress& AProgress);
    void ChooseReportAndPrint();

    std::unique_ptr<TIssuingInvSlsModel> FModel;
    TPacedProgressBar FProgress;
    std::unique_ptr<TFilterIssuingInvSlsOrm> FFilter;
    std::unique_ptr<TWorkflowsController> FWorkflow;
    std::unique_ptr<TReportingController> FReports;
    std::vector<TRow> FRows;
    bool FQueried = false;
    bool FFence = false;
    QString FCurrentState;
    // The journal run's answers that hold for the rest of the run.
    bool FYesToAll = false;
    bool FNoToAll = false;
    bool FStop = false;
};
