#pragma once

#include "ControllerPurchaseBrowse.h"
#include "ModelInvoicesPrs.h"

// The purchase invoices' screen, browsed only. Opened by the name "TInvoicesPrsController", and
// located by ID_INV_PRS.
class TInvoicesPrsController final : public TPurchaseBrowseController<TInvPrsModel, TInvoicePrsOrm> {
    Q_OBJECT

public:
    explicit TInvoicesPrsController(TSetup& ASetup);

protected:
    TDocumentView* NewView() const override;
    QString Caption() const override { return Text("Invoices (Management)", "Facturas (Gestión)"); }
    QString ExpectedDateColumn() const override { return {}; }
    QString SeriesScreen() const override { return QStringLiteral("TSeriesInvPrsController"); }
};
