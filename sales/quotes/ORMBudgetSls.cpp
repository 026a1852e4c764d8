#include "ORMBudgetSls.h"

#include "CalcsDocuments.h"
#include "ControllerSeries.h"
#include "SalesDocumentRecords.h"

namespace {

void CalcLine(TCustomOrm& ALine, const THeaderOrm& AHeader) {
    TCalcsDocuments::CalcLinBudgetSales(ALine, AHeader.Field(QStringLiteral("PRICE_TYPE")),
                                        AHeader.Field(QStringLiteral("PRI_POINT_VALUE")));
}

TDocumentKind MakeKind() {
    TDocumentKind kind = SalesKind(DocumentTypes::BdgSls);
    kind.LaterTables = {QStringLiteral("LIN_DLN_SLS"), QStringLiteral("LIN_INV_SLS"),
                        QStringLiteral("LIN_ORD_SLS"), QStringLiteral("LIN_ORD_MNF")};
    kind.LaterLineTables = kind.LaterTables;
    kind.CalcLine = &CalcLine;
    kind.HeaderOperation = &TCalcsDocuments::CalcDocBudgetSales;
    kind.TotalsRule = TTotalsRule::Priced;
    kind.LoadSeries = &TSeriesController::LoadSeriesForBdgSls;
    kind.Caption = QStringLiteral("Presupuesto (vta)");
    kind.SetStateInUserLanguage = true;
    return kind;
}

} // namespace

const TDocumentKind& BdgSlsKind() {
    static const TDocumentKind kind = MakeKind();
    return kind;
}
