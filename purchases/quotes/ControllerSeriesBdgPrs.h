#pragma once

#include "ControllerSeriesEditor.h"
#include "ModelSeriesBdgPrs.h"

// The form of the purchase quote series: the tax regime and the target series of the
// purchase orders, delivery notes and invoices, each a combo with its picker button.
class TSeriesBdgPrsView final : public TSeriesEditorView {
    Q_OBJECT

public:
    explicit TSeriesBdgPrsView(QWidget* AOwner = nullptr);

    TVATRegimeGroup* GroupBoxVAT_REGIME = nullptr;
    QLabel* LabelRelOrders = nullptr;
    QComboBox* ComboBoxCD_SERIES_ORDERS = nullptr;
    QToolButton* BtnListSeriesOrdPrs = nullptr;
    QLabel* LabelRelDeliveryN = nullptr;
    QComboBox* ComboBoxCD_SERIES_DELIVERYN = nullptr;
    QToolButton* BtnListSeriesDlnPrs = nullptr;
    QLabel* LabelRelInvoices = nullptr;
    QComboBox* ComboBoxCD_SERIES_INVOICES = nullptr;
    QToolButton* BtnListSeriesInvPrs = nullptr;
};

// Purchase quotes' series: the tax regime and the series of the purchase orders, delivery
// notes and invoices made from the quotes, whose codes the rows show too. Opened by the
// name "TSeriesBdgPrsController", also as a picker of a series.
class TSeriesBdgPrsController final
    : public TSeriesEditorControllerOf<TSeriesBdgPrsModel, TSeriesBdgPrsView> {
    Q_OBJECT

public:
    explicit TSeriesBdgPrsController(TSetup& ASetup)
        : TSeriesEditorControllerOf(ASetup, SeriesBdgPrsKind()) {}

    TSeriesBdgPrsModel& BdgPrsModel() const { return KindModel(); }
    TSeriesBdgPrsView* BdgPrsView() const { return KindView(); }

protected:
    QList<TTarget> Targets() const override;
    TVATRegimeGroup* VATRegimeGroup() const override { return BdgPrsView()->GroupBoxVAT_REGIME; }
    TMasterRowStyle RowStyle() const override;
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
};
