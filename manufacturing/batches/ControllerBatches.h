#pragma once

#include "ControllerOrderGroups.h"
#include "IntlBatches.h"
#include "ModelBatches.h"

#include <memory>

class TBatchesView;

// The batches screen: the batches searched by number; the shown batch's header, figures,
// notes, orders and previous states; New, Modify, Accept (number fixed and identifier
// computed on the insert), Cancel and Delete (its orders freed); the move to a next state
// of the batch workflow; its orders attached through the orders picker and removed one by
// one; its factory reports and its report list. Opened by the name "TBatchesController".
class TBatchesController : public TOrderGroupsControllerOf<TBatchesModel, TBatchOrm> {
    Q_OBJECT

public:
    explicit TBatchesController(TSetup& ASetup);
    ~TBatchesController() override;

    TBatchesView* BatchesView() const;
    // The open report list; nullptr when none is.
    TReportingController* ReportList() const { return FReportList.get(); }
    void OnClick_FactoryReports();

protected:
    TOrderGroupsView* NewView() override;
    std::unique_ptr<THeaderOrm> NewGroup() override;
    bool StoreEdits(THeaderOrm& AGroup, const THeaderOrm* AOld) override;
    std::vector<TGroupColumn> ListColumns() const override;
    std::vector<TGroupColumn> OrderColumns() const override;
    QLineEdit* NumberEdit() const override;
    QWidget* DescriptionEdit() const override;
    QString AskForDeleteText() const override { return FIntl->TextAskForDelete; }
    void ApplyKindTexts() override;
    void RegisterKindControls() override;
    void OpenReports(bool ADesign) override;
    void SetPickerTarget(TCustomController& APicker, const QString& AIdGroup) override;
    void ShowRecord(const THeaderOrm* AGroup) override;

private:
    void FillColors();

    std::unique_ptr<TIntlBatches> FIntl;
    // The printed batch, for the report list and the designer.
    std::unique_ptr<TBatchReportsModel> FPrinted;
};
