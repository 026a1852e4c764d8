#include "ORMInvoicePrs.h"

#include "CalcsDocuments.h"
#include "ControllerSeries.h"
#include "PurchaseDocumentRecords.h"

namespace {

void CalcLine(TCustomOrm& ALine, const THeaderOrm&) {
    TCalcsDocuments::CalcLinInvoicePurchases(ALine);
}

TDocumentKind MakeKind() {
    TDocumentKind kind = PurchaseKind(DocumentTypes::InvPrs);
    kind.CalcLine = &CalcLine;
    kind.HeaderOperation = &TCalcsDocuments::CalcDocInvoicePurchases;
    kind.TotalsRule = TTotalsRule::Priced;
    kind.LoadSeries = &TSeriesController::LoadSeriesForInvPrs;
    kind.Caption = QStringLiteral("Factura (com)");
    return kind;
}

} // namespace

const TDocumentKind& InvPrsKind() {
    static const TDocumentKind kind = MakeKind();
    return kind;
}
