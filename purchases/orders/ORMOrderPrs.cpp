#include "ORMOrderPrs.h"

#include "CalcsDocuments.h"
#include "ControllerSeries.h"
#include "PurchaseDocumentRecords.h"

namespace {

void CalcLine(TCustomOrm& ALine, const THeaderOrm& AHeader) {
    TCalcsDocuments::CalcLinOrderPurchases(ALine, AHeader.Field(QStringLiteral("PRICE_TYPE")),
                                           AHeader.Field(QStringLiteral("PRI_POINT_VALUE")));
}

TDocumentKind MakeKind() {
    TDocumentKind kind = PurchaseKind(DocumentTypes::OrdPrs);
    // A purchase order is received and invoiced.
    kind.LaterTables = {QStringLiteral("LIN_DLN_PRS"), QStringLiteral("LIN_INV_PRS")};
    kind.LaterLineTables = kind.LaterTables;
    kind.CalcLine = &CalcLine;
    kind.HeaderOperation = &TCalcsDocuments::CalcDocOrderPurchases;
    kind.TotalsRule = TTotalsRule::Priced;
    kind.LoadSeries = &TSeriesController::LoadSeriesForOrdPrs;
    kind.Caption = QStringLiteral("Pedido (com)");
    return kind;
}

} // namespace

const TDocumentKind& OrdPrsKind() {
    static const TDocumentKind kind = MakeKind();
    return kind;
}
