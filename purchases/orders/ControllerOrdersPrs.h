#pragma once

#include "ControllerPurchaseBrowse.h"
#include "ModelOrdersPrs.h"

// The purchase orders' screen, browsed only. Opened by the name "TOrdersPrsController", and
// located by ID_ORD_PRS.
class TOrdersPrsController final : public TPurchaseBrowseController<TOrdPrsModel, TOrderPrsOrm> {
    Q_OBJECT

public:
    explicit TOrdersPrsController(TSetup& ASetup);

protected:
    TDocumentView* NewView() const override;
    QString Caption() const override { return Text("Orders (Management)", "Pedidos (Gestión)"); }
    QString ExpectedDateColumn() const override { return QStringLiteral("DTE_ESTIMATED"); }
    QString SeriesScreen() const override { return QStringLiteral("TSeriesOrdPrsController"); }
};
