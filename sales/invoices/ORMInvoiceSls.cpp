#include "ORMInvoiceSls.h"

#include "CalcsDocuments.h"
#include "ControllerSeries.h"
#include "SalesDocumentRecords.h"

namespace {

void CalcLine(TCustomOrm& ALine, const THeaderOrm&) {
    TCalcsDocuments::CalcLinInvoiceSales(ALine);
}

TDocumentKind MakeKind() {
    // The serial number of an invoiced line is kept by the table alone; the delivery note
    // a line came from is read beside it.
    TDocumentKind kind =
        SalesKind(DocumentTypes::InvSls, {QStringLiteral("SERIAL_NUMBER")},
                  {{"LN_DLN_SLS", "DLN_CD_SERIES", "DELIVERYN_SLS", "DLN.CD_SERIES"},
                   {"DLN_CD_SERIES", "NM_DLN_SLS", "DELIVERYN_SLS", "DLN.NM_DLN_SLS"},
                   {"NM_DLN_SLS", "HIS_DOCUMENT", "DELIVERYN_SLS", "DLN.HIS_DOCUMENT"},
                   {"HIS_DOCUMENT", "DTE_DLN_SLS", "DELIVERYN_SLS", "DLN.DTE_DLN_SLS"}},
                  {QStringLiteral("LEFT JOIN DELIVERYN_SLS DLN ON DLN.ID_DLN_SLS = LIN.ID_DLN_SLS")});
    // An invoice leads to its receivables alone.
    kind.LaterTables = {QStringLiteral("EVENTS_COLLECTION")};
    kind.CalcLine = &CalcLine;
    kind.HeaderOperation = &TCalcsDocuments::CalcDocInvoiceSales;
    kind.TotalsRule = TTotalsRule::Priced;
    kind.LoadSeries = &TSeriesController::LoadSeriesForInvSls;
    kind.Caption = QStringLiteral("Factura (vta)");
    kind.CardStyle = QStringLiteral("FraVtaStyle");
    kind.LineStyle = QStringLiteral("FraVtaLineStyle");
    kind.StateStyle = QStringLiteral("FraVtaStateStyle");
    return kind;
}

} // namespace

const TDocumentKind& InvSlsKind() {
    static const TDocumentKind kind = MakeKind();
    return kind;
}

const QStringList& InvoiceOriginCodes() {
    static const QStringList codes = {QStringLiteral("BDG_SLS"), QStringLiteral("ORD_SLS"),
                                      QStringLiteral("ORD_MNF"), QStringLiteral("DLN_SLS")};
    return codes;
}

void ClearInvoiceOrigins(TCustomOrm& ARecord) {
    QStringList columns;
    for (const QString& code : InvoiceOriginCodes())
        columns << QStringLiteral("ID_") + code << QStringLiteral("LN_") + code;
    // Read from the note beside a line; the header's own HIS_DOCUMENT stays.
    if (ARecord.FindField(QStringLiteral("LN_INV_SLS")))
        columns << QStringLiteral("DLN_CD_SERIES") << QStringLiteral("NM_DLN_SLS")
                << QStringLiteral("HIS_DOCUMENT") << QStringLiteral("DTE_DLN_SLS");
    for (const QString& column : columns)
        if (TOrmField* field = ARecord.FindField(column)) field->Clear();
}
