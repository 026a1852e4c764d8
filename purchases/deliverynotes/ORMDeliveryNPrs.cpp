#include "ORMDeliveryNPrs.h"

#include "CalcsDocuments.h"
#include "ControllerSeries.h"
#include "PurchaseDocumentRecords.h"

namespace {

void CalcLine(TCustomOrm& ALine, const THeaderOrm&) {
    TCalcsDocuments::CalcLinDeliveryNPurchases(ALine);
}

TDocumentKind MakeKind() {
    TDocumentKind kind = PurchaseKind(DocumentTypes::DlnPrs);
    // A delivery note is only invoiced.
    kind.LaterTables = {QStringLiteral("LIN_INV_PRS")};
    kind.LaterLineTables = kind.LaterTables;
    kind.CalcLine = &CalcLine;
    kind.HeaderOperation = &TCalcsDocuments::CalcDocDeliveryNPurchases;
    kind.TotalsRule = TTotalsRule::Priced;
    kind.LoadSeries = &TSeriesController::LoadSeriesForDlnPrs;
    kind.Caption = QStringLiteral("Albarán (com)");
    return kind;
}

} // namespace

const TDocumentKind& DlnPrsKind() {
    static const TDocumentKind kind = MakeKind();
    return kind;
}
