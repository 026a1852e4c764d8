#include "ModelOrdersMnfScreen.h"

#include "DMOrdersMnf.h"

TOrdersMnfScreenModel::TOrdersMnfScreenModel(TDBController& ADBController,
                                             const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TSalesDocumentsModel(ADBController, ADisplayFormats, DMOrdersMnf::ScreenStatements) {
    if (AInitialize) DoInitialize();
}

TOrdersMnfScreenModel::~TOrdersMnfScreenModel() = default;

TFilterDocsSlsColumns TOrdersMnfScreenModel::FilterColumns() {
    return TSalesDocumentsModel::FilterColumns(DMOrdersMnf::ScreenStatements);
}

QList<TDocumentReportLookup> TOrdersMnfScreenModel::ReportLookups() const {
    QList<TDocumentReportLookup> lookups = TSalesDocumentsModel::ReportLookups();
    for (TDocumentReportLookup& lookup : lookups)
        if (lookup.Key == DMOrdersMnf::CutListKey || lookup.Key == DMOrdersMnf::LineDrawingsKey)
            lookup.PartyColumn = QStringLiteral("ID_ORD_MNF");
    return lookups;
}

TSearchTextSource OrdersMnfSearchTextSource() {
    return SalesSearchTextSource(OrdMnfKind(), DMOrdersMnf::ScreenStatements);
}

const TDocumentConversionKind& OrderMnfToDeliveryNoteConversion() {
    static const TDocumentConversionKind kind{
        QStringLiteral("Convertir en Albarán"),
        QStringLiteral("OrderMnfToDeliveryNSls"),
        1,
        {{QStringLiteral("LIN_INV_SLS"),
          QStringLiteral("Ya existen líneas de este PEDIDO MANNUFACTURING en alguna FACTURA. No es posible "
                         "continuar.")}},
        {{QStringLiteral("LIN_DLN_SLS"),
          QStringLiteral("Ya existen líneas de este PEDIDO MANUFACTURING en algún ALBARÁN ¿Continuar?")}},
        QStringLiteral("Para generar la ALBARÁN el estado debe ser ")};
    return kind;
}
