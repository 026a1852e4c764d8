#include "ORMDeliveryNSls.h"

#include "CalcsDocuments.h"
#include "ControllerSeries.h"
#include "SalesDocumentRecords.h"

namespace {

void CalcLine(TCustomOrm& ALine, const THeaderOrm&) {
    TCalcsDocuments::CalcLinDeliveryNSales(ALine);
}

TDocumentKind MakeKind() {
    // The serial number of a delivered line is kept by the table alone.
    TDocumentKind kind = SalesKind(DocumentTypes::DlnSls, {QStringLiteral("SERIAL_NUMBER")});
    // A delivery note is only invoiced.
    kind.LaterTables = {QStringLiteral("LIN_INV_SLS")};
    kind.LaterLineTables = kind.LaterTables;
    kind.CalcLine = &CalcLine;
    kind.HeaderOperation = &TCalcsDocuments::CalcDocDeliveryNSales;
    kind.TotalsRule = TTotalsRule::Priced;
    kind.LoadSeries = &TSeriesController::LoadSeriesForDlnSls;
    kind.Caption = QStringLiteral("Albarán (vta)");
    kind.CardStyle = QStringLiteral("AlbVtaStyle");
    kind.LineStyle = QStringLiteral("AlbVtaLineStyle");
    kind.StateStyle = QStringLiteral("AlbVtaStateStyle");
    return kind;
}

} // namespace

const TDocumentKind& DlnSlsKind() {
    static const TDocumentKind kind = MakeKind();
    return kind;
}
