#include "ORMBudgetPrs.h"

#include "CalcsDocuments.h"
#include "ControllerSeries.h"
#include "PurchaseDocumentRecords.h"

namespace {

void CalcLine(TCustomOrm& ALine, const THeaderOrm& AHeader) {
    TCalcsDocuments::CalcLinBudgetPurchases(ALine, AHeader.Field(QStringLiteral("PRICE_TYPE")),
                                            AHeader.Field(QStringLiteral("PRI_POINT_VALUE")));
}

TDocumentKind MakeKind() {
    TDocumentKind kind = PurchaseKind(DocumentTypes::BdgPrs);
    kind.LaterTables = {QStringLiteral("LIN_ORD_PRS"), QStringLiteral("LIN_DLN_PRS"),
                        QStringLiteral("LIN_INV_PRS")};
    kind.LaterLineTables = kind.LaterTables;
    kind.CalcLine = &CalcLine;
    kind.HeaderOperation = &TCalcsDocuments::CalcDocBudgetPurchases;
    kind.TotalsRule = TTotalsRule::Priced;
    kind.LoadSeries = &TSeriesController::LoadSeriesForBdgPrs;
    kind.Caption = QStringLiteral("Presupuesto (com)");
    kind.CardStyle = QStringLiteral("PtoComStyle");
    kind.LineStyle = QStringLiteral("PtoComLineStyle");
    kind.StateStyle = QStringLiteral("PtoComStateStyle");
    return kind;
}

} // namespace

const TDocumentKind& BdgPrsKind() {
    static const TDocumentKind kind = MakeKind();
    return kind;
}
