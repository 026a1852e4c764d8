#pragma once

#include "ControllerOrderGroups.h"
#include "IntlShipments.h"
#include "ModelShipments.h"

#include <memory>

class TShipmentsView;

// The shipments screen: the shipments searched by carrier, number and destination; the
// shown shipment's header, figures, notes, orders and previous states; New, Modify, Accept
// (number fixed on the insert), Cancel and Delete (its orders freed); its carrier chosen in
// the carriers screen or dropped from it while editing; the move to a next state of the
// shipment workflow; its orders attached through the orders picker and removed one by one;
// its report list. Opened by the name "TShipmentsController".
class TShipmentsController : public TOrderGroupsControllerOf<TShipmentsModel, TShipmentOrm> {
    Q_OBJECT

public:
    explicit TShipmentsController(TSetup& ASetup);
    ~TShipmentsController() override;

    TShipmentsView* ShipmentsView() const;
    // AShift: a new carriers window, not the open one.
    void OnClick_ListTransports(bool AShift);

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
    TConfirmSearchEvent PickerHook() override;
    void ShowRecord(const THeaderOrm* AGroup) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void SetTransport(const QString& ACode, const QString& AName);

    std::unique_ptr<TIntlShipments> FIntl;
    QList<QWidget*> FDropTargets;
};
