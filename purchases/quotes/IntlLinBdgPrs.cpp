#include "IntlLinBdgPrs.h"

#include "ViewDocumentLines.h"

namespace IntlLinBdgPrs {

const QString Caption = QStringLiteral("Lineas de Presupuestos de Compra");

QHash<QString, QString> Texts(TLanguageLocation ALanguage) {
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
        {"LabelImportRaw", "Import Raw", "Importe Bruto"},
        {"LabelImportDiscounts", "Imp. Variation", "Imp. Variación"},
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

} // namespace IntlLinBdgPrs
