#include "ControllerSeriesPrs.h"

#include "DocumentTypes.h"

TSeriesPrsTargetsView::TSeriesPrsTargetsView(const QString& AName, bool ADeliveryNotes, bool AInvoices)
    : TSeriesEditorView(nullptr) {
    setObjectName(AName);
    GroupBoxVAT_REGIME = new TVATRegimeGroup;
    AddEditor(GroupBoxVAT_REGIME, QStringLiteral("GroupBoxVAT_REGIME"));
    if (ADeliveryNotes)
        LabelRelDeliveryN = AddTarget(QStringLiteral("LabelRelDeliveryN"), ComboBoxCD_SERIES_DELIVERYN,
                                      QStringLiteral("ComboBoxCD_SERIES_DELIVERYN"), BtnListSeriesDlnPrs,
                                      QStringLiteral("BtnListSeriesDlnPrs"));
    if (AInvoices)
        LabelRelInvoices = AddTarget(QStringLiteral("LabelRelInvoices"), ComboBoxCD_SERIES_INVOICES,
                                     QStringLiteral("ComboBoxCD_SERIES_INVOICES"), BtnListSeriesInvPrs,
                                     QStringLiteral("BtnListSeriesInvPrs"));
}
