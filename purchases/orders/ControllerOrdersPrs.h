#pragma once

#include "ControllerPurchaseBrowse.h"
#include "ModelOrdersPrs.h"

// The purchase orders' screen, browsed and converted into delivery notes and invoices. Opened
// by the name "TOrdersPrsController", and located by ID_ORD_PRS.
class TOrdersPrsController final : public TPurchaseBrowseController<TOrdPrsModel, TOrderPrsOrm> {
    Q_OBJECT

public:
    explicit TOrdersPrsController(TSetup& ASetup);

protected:
    TDocumentView* NewView() const override;
    QString Caption() const override { return Text("Orders (Management)", "Pedidos (Gestión)"); }
    QString ExpectedDateColumn() const override { return QStringLiteral("DTE_ESTIMATED"); }
    QString SeriesScreen() const override { return QStringLiteral("TSeriesOrdPrsController"); }
    // "Convertir en Albarán" and "Convertir en Factura", in that order.
    std::vector<TConversionCommand> ConversionCommands() override;
};
