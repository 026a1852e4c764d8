#pragma once

#include "ControllerMasterData.h"
#include "IntlBatches.h"
#include "ModelBatches.h"

#include <QList>
#include <QStandardItemModel>

#include <memory>
#include <vector>

class QAction;
class QTreeWidgetItem;
class TBatchesView;
class TReportingController;
class TWorkflowsController;

// The batches screen: the batches searched by number; the shown batch's header, figures,
// notes, orders and previous states; New, Modify, Accept (number fixed and identifier
// computed on the insert), Cancel and Delete (its orders freed); the move to a next state
// of the batch workflow; its orders attached through the orders picker and removed one by
// one; its factory reports and its report list. Opened by the name "TBatchesController".
class TBatchesController : public TModelController<TBatchesModel> {
    Q_OBJECT

public:
    explicit TBatchesController(TSetup& ASetup);
    ~TBatchesController() override;

    void Run() override;
    void Locate(const QString& KeyFields, const QVariant& KeyValues, TLocateOptions Options) override;
    void MessageListener(int ASenderID, int AMessageID) override;

    TBatchesView* BatchesView() const;
    // The batch shown on the edit page (the edit copy while editing); none without batches.
    const TBatchOrm* Shown() const;
    TEditState DocState() const { return FDocState; }
    QStandardItemModel& ListModel() { return FListModel; }
    QStandardItemModel& LinesModel() { return FLinesModel; }
    // The open report list; nullptr when none is.
    TReportingController* ReportList() const { return FReportList.get(); }
    TWorkflowsController& Workflow() const { return *FWorkflow; }

    void OnClick_NextState();
    void OnClick_ChangeState(const QString& ANewState);
    // AShift: a new picker, not the open one.
    void OnClick_AttachOrders(bool AShift);
    void OnClick_RemoveOrder();
    void OnClick_FactoryReports();
    void OnClick_ReportsDesign();
    void OnClick_Refresh();
    void GoTo(int ARow);

protected:
    TFormModuleView* CreateModuleView() override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;
    void Search(const QString& AText) override;
    TCustomOrm* SelectedRecord() override;
    void ViewClosing() override;

    void OnClick_New() override;
    void OnClick_Modify() override;
    void OnClick_Delete() override;
    void OnClick_Report() override;
    void OnClick_Accept() override;
    void OnClick_Cancel() override;

private:
    void WireView();
    void FillColors();
    void ApplyColumns();
    int CurrentRow() const;
    QString ShownId() const;
    // Searches again with the box's text and selects the batch of that identifier (the
    // first one when it is gone).
    void SearchAndLocate(const QString& AIdBatch);
    void ShowRow(int ARow);
    void RefreshEditPage();
    void ShowRecord(const TBatchOrm* ABatch);
    void FillLines();
    void FillPreviousStates();
    bool Editing() const;
    void ShowEditPageOnLines();
    bool SaveEdits();

    std::unique_ptr<TIntlBatches> FIntl;
    // The printed batch, for the report list and the designer.
    std::unique_ptr<TBatchReportsModel> FPrinted;
    std::unique_ptr<TWorkflowsController> FWorkflow;
    std::vector<std::unique_ptr<TBatchOrm>> FList;
    std::unique_ptr<TBatchOrm> FShowItem;
    std::unique_ptr<TBatchOrm> FEditItem;
    std::vector<std::unique_ptr<TBatchStateOrm>> FHistory;
    QList<QAction*> FNextStateItems;
    QStandardItemModel FListModel;
    QStandardItemModel FLinesModel;
    std::vector<TEditorBinding> FBindings;
    std::vector<TEditorBinding> FEditBindings;
    std::vector<TEditorBinding> FFigureBindings;
    std::unique_ptr<TReportingController> FReportList;
    std::unique_ptr<TReportingController> FReportDesign;
    TEditState FDocState = TEditState::esNone;
    QString FSavedID_BATCH;
};
