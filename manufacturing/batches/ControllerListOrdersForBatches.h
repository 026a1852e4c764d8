#pragma once

#include "Corvelan.BulkScreenController.h"
#include "IntlBatches.h"
#include "ModelListOrdersForBatches.h"

#include <QDate>

#include <functional>
#include <memory>
#include <optional>

class TListOrdersForBatchesView;
class TMemTableModel;
class TWorkflowsController;

// The group of orders (batch, shipment) the marked orders go to, through one model of
// the group for a whole add.
template <class TGroupsModel> class TOrderGroupPickTarget final : public TOrdersPickTarget {
public:
    TOrderGroupPickTarget(TDBController& ADBController, const TDisplayFormats& AFormats,
                          TLanguageLocation ALanguage)
        : FModel(ADBController, AFormats, ALanguage, false) {
        FModel.DoInitialize();
    }
    bool Exists(const QString& AIdTarget) const override { return FModel.Exists(AIdTarget); }
    bool AddFreeOrder(const QString& AIdOrder, const QString& AIdTarget,
                      const QString& AReadyState) override {
        return FModel.IncludeFreeOrder(AIdOrder, AIdTarget, AReadyState, QDate::currentDate());
    }

private:
    TGroupsModel FModel;
};

// What sets one orders picker apart: its identity, the screen whose changes make it
// search again (none: it searches only when asked), the orders' column of its target, its
// caption and the texts that name the target, the ready state and the target itself.
struct TOrdersPickerKind {
    TAppModule Module;
    std::optional<TAppModule> Opener;
    QString TargetColumn;
    QString ViewName;
    const QString* Caption; // a TIntlCommon text
    // The confirmation and the two refusals that name the target, in the user's language.
    std::function<void(TIntlListOrdersForBatches&, TLanguageLocation)> TargetTexts;
    // The state of "ORD_MNF" that makes an order ready for the target.
    std::function<QString(const TWorkflowsController&)> ReadyState;
    std::function<std::unique_ptr<TOrdersPickTarget>(TSetup&)> CreateTarget;
};

// The check-list of the orders free for a batch (ready, in none, not blocked), searched by
// text, series and flags; the marked ones are added to the batch the opener handed over
// (FID_BATCH), each in its own transaction and only while it is still free, and the
// screens are told (message 1). Opened by the name "TListOrdersForBatchesController".
class TListOrdersForBatchesController : public TBulkScreenController {
    Q_OBJECT

public:
    explicit TListOrdersForBatchesController(TSetup& ASetup);
    ~TListOrdersForBatchesController() override;

    void Run() override;
    void MessageListener(int ASenderID, int AMessageID) override;
    void SetIntlViewTexts() override;
    void ApplyColumnsPresentation() override;

    TListOrdersForBatchesModel& Model() const { return *FModel; }
    TListOrdersForBatchesView* PickerView() const;
    QString GetREADY_STATE() const;
    void Search();

    void OnClick_AddSelectedOrders();
    void OnClick_CleanupMarked();
    void OnClick_CheckAll();
    void OnClick_UncheckAll();
    void OnClick_ToggleChecks();
    void OnDblClick_Grid(int ARow);

    // The batch that receives the orders; written by the opener.
    QString FID_BATCH;

protected:
    TListOrdersForBatchesController(TSetup& ASetup, TOrdersPickerKind AKind);
    // The identifier of the target the opener handed over.
    virtual QString TargetId() const { return FID_BATCH; }

    void InitializeView() override;
    void ViewClosing() override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void WireView();
    void WithoutRepaint(const std::function<void()>& AChange);
    std::unique_ptr<TOrderForBatchSearchOrm> SearchRecord() const;
    void AddMarkedOrders();
    void ShowLeftOut(const TOrderForBatchSearchOrm& ASearch);
    bool GridOrSearchKey(QObject* AWatched, class QKeyEvent& AKey);

    TOrdersPickerKind FKind;
    std::unique_ptr<TListOrdersForBatchesModel> FModel;
    std::unique_ptr<TIntlListOrdersForBatches> FIntl;
    std::unique_ptr<TMemTableModel> FGridModel;
    mutable std::unique_ptr<TWorkflowsController> FWorkflow;
};
