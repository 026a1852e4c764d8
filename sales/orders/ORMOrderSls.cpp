#include "ORMOrderSls.h"

#include "CalcsDocuments.h"
#include "ControllerSeries.h"
#include "SalesDocumentRecords.h"

namespace {

void CalcLine(TCustomOrm& ALine, const THeaderOrm& AHeader) {
    TCalcsDocuments::CalcLinOrderSales(ALine, AHeader.Field(QStringLiteral("PRICE_TYPE")),
                                       AHeader.Field(QStringLiteral("PRI_POINT_VALUE")));
}

TDocumentKind MakeKind() {
    TDocumentKind kind = SalesKind(DocumentTypes::OrdSls);
    kind.LaterTables = {QStringLiteral("LIN_DLN_SLS"), QStringLiteral("LIN_INV_SLS")};
    kind.LaterLineTables = kind.LaterTables;
    kind.CalcLine = &CalcLine;
    kind.HeaderOperation = &TCalcsDocuments::CalcDocOrderSales;
    kind.TotalsRule = TTotalsRule::PricedGrossInCents;
    kind.LoadSeries = &TSeriesController::LoadSeriesForOrdSls;
    kind.Caption = QStringLiteral("Pedido (vta)");
    kind.CardStyle = QStringLiteral("PedVtaStyle");
    kind.LineStyle = QStringLiteral("PedVtaLineStyle");
    kind.StateStyle = QStringLiteral("PedVtaStateStyle");
    return kind;
}

} // namespace

const TDocumentKind& OrdSlsKind() {
    static const TDocumentKind kind = MakeKind();
    return kind;
}
