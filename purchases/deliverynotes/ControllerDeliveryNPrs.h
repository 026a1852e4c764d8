#pragma once

#include "ControllerPurchaseBrowse.h"
#include "ModelDeliveryNPrs.h"

// The purchase delivery notes' screen, browsed and converted into invoices. Opened by the name
// "TDeliveryNPrsController", and located by ID_DLN_PRS.
class TDeliveryNPrsController final : public TPurchaseBrowseController<TDlnPrsModel, TDeliveryNPrsOrm> {
    Q_OBJECT

public:
    explicit TDeliveryNPrsController(TSetup& ASetup);

protected:
    TDocumentView* NewView() const override;
    QString Caption() const override { return Text("Delivery Notes (Management)", "Albaranes (Gestión)"); }
    QString ExpectedDateColumn() const override { return {}; }
    QString SeriesScreen() const override { return QStringLiteral("TSeriesDlnPrsController"); }
    // "Convertir en Factura".
    std::vector<TConversionCommand> ConversionCommands() override;
};
