#include "ControllerSeriesBdgPrs.h"

#include "DocumentTypes.h"

TSeriesBdgPrsView::TSeriesBdgPrsView(QWidget* AOwner) : TSeriesEditorView(AOwner) {
    setObjectName(QStringLiteral("SeriesBdgPrsView"));
    GroupBoxVAT_REGIME = new TVATRegimeGroup;
    AddEditor(GroupBoxVAT_REGIME, QStringLiteral("GroupBoxVAT_REGIME"));
    LabelRelOrders = AddTarget(QStringLiteral("LabelRelOrders"), ComboBoxCD_SERIES_ORDERS,
                               QStringLiteral("ComboBoxCD_SERIES_ORDERS"), BtnListSeriesOrdPrs,
                               QStringLiteral("BtnListSeriesOrdPrs"));
    LabelRelDeliveryN = AddTarget(QStringLiteral("LabelRelDeliveryN"), ComboBoxCD_SERIES_DELIVERYN,
                                  QStringLiteral("ComboBoxCD_SERIES_DELIVERYN"), BtnListSeriesDlnPrs,
                                  QStringLiteral("BtnListSeriesDlnPrs"));
    LabelRelInvoices = AddTarget(QStringLiteral("LabelRelInvoices"), ComboBoxCD_SERIES_INVOICES,
                                 QStringLiteral("ComboBoxCD_SERIES_INVOICES"), BtnListSeriesInvPrs,
                                 QStringLiteral("BtnListSeriesInvPrs"));
}

QList<TSeriesEditorController::TTarget> TSeriesBdgPrsController::Targets() const {
    const TSeriesBdgPrsView* view = BdgPrsView();
    return {{QStringLiteral("CD_SERIES_ORDERS"), DocumentTypes::OrdPrs,
             QStringLiteral("TSeriesOrdPrsController"), view->ComboBoxCD_SERIES_ORDERS,
             view->BtnListSeriesOrdPrs, view->LabelRelOrders, &TIntlSeries::LabelRelOrders},
            {QStringLiteral("CD_SERIES_DELIVERYN"), DocumentTypes::DlnPrs,
             QStringLiteral("TSeriesDlnPrsController"), view->ComboBoxCD_SERIES_DELIVERYN,
             view->BtnListSeriesDlnPrs, view->LabelRelDeliveryN, &TIntlSeries::LabelRelDeliveryN},
            {QStringLiteral("CD_SERIES_INVOICES"), DocumentTypes::InvPrs,
             QStringLiteral("TSeriesInvPrsController"), view->ComboBoxCD_SERIES_INVOICES,
             view->BtnListSeriesInvPrs, view->LabelRelInvoices, &TIntlSeries::LabelRelInvoices}};
}

TMasterRowStyle TSeriesBdgPrsController::RowStyle() const {
    return TargetsRowStyle(QStringLiteral("SerieBdgStyle"), true, true);
}

void TSeriesBdgPrsController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TSeriesEditorController::FillRow(ARow, ARecord);
    FillTargetCodes(ARow, ARecord, true, true);
}
