#include "IntlSalesDocuments.h"

#include "IntlPricedDocuments.h"
#include "ViewDocumentLines.h"

namespace IntlSalesDocuments {

const QList<TControlText>& ViewTexts() {
    static const QList<TControlText> texts = IntlPricedDocuments::ViewTexts({
        {"LabelCustomerType", "Customer Type", "Tipo de Cliente"},
        {"LabelDSCustomer", "Name", "Nombre"},
        {"LabelCustomer", "Customer", "Cliente"},
        {"LabelDSCustomerH", "Name", "Nombre"},
    });
    return texts;
}

QList<TDocumentColumn> ListColumns(const TDocumentKind& AKind) {
    return IntlPricedDocuments::ListColumns(AKind, QStringLiteral("CD_CUSTOMER"),
                                            QStringLiteral("DS_CUSTOMER"));
}

QHash<QString, QString> LineTexts(TLanguageLocation ALanguage) {
    static const QList<TLineControlText> texts = {
        {"BtnCancelLine", "Cancel", "Cancelar"},
        {"BtnAcceptLine", "Accept", "Aceptar"},
        {"LabelCode", "Code", "Código"},
        {"LabelDescription", "Description", "Descripción"},
        {"LabelQuantity", "Quantity", "Cantidad"},
        {"LabelPriceUnit", "Price/u.", "Precio/u."},
        {"LabelTax", "Tax", "Impuesto"},
        {"LabelPrcTax", "% Tax", "% IVA"},
        {"LabelDiscountPercent", "%Inc/Dec", "%Inc/Dec"},
        {"LabelImpNet", "Import Net", "Importe Neto"},
        {"LabelImportTotal", "Tax Incl.", "IVA Incl."},
        {"TabLine", "Line", "Linea"},
        {"TabOtherData", "Other Data", "Otros Datos"},
        {"TabFreeFields", "Free Fields", "Campos Libres"},
        {"LabelImportRaw", "Import Raw", "Importe Bruto"},
        {"LabelImportVariation", "Imp. Variation", "Imp. Variación"},
        {"LabelImportTaxes", "Imp. Taxes", "Imp. Impuestos"},
        {"LabelImportSurcharge", "Imp. Surcharge", "Imp. Recargo"},
        {"LabelImportTotalB", "Import Total", "Importe Total"},
        {"LabelRealInformation", "Real Information", "Información Real"},
        {"LabelAppliedDocDiscs", "(Applied Document Discounts)", "(Aplicados Descuentos en el Documento)"},
        {"LabelRealNetImport", "Real Net Import", "Importe Neto Real"},
        {"LabelRealUnitPrice", "Real Unit Price", "Precio Unitario Real"},
    };
    return LineTextsIn(texts, ALanguage);
}

} // namespace IntlSalesDocuments
