#include "IntlLinBdgSls.h"

#include "ViewDocumentLines.h"

namespace {

const QList<TLineControlText> ControlTexts = {
    {"BtnCancelLine", "Cancel", "Cancelar"},
    {"BtnAcceptLine", "Accept", "Aceptar"},
    {"LabelCode", "Code", "Código"},
    {"LabelDescription", "Description", "Descripción"},
    {"LabelQuantity", "Quantity", "Cantidad"},
    {"LabelPriceUnit", "Price/u.", "Precio/u."},
    {"LabelTax", "Tax", "Impuesto"},
    {"LabelPrcTax", "% Tax", "% IVA"},
    {"LabelPrcTaxB", "% Tax", "% IVA"},
    {"LabelDiscountPercent", "% Disc.", "% Dto."},
    {"LabelDiscountPercentB", "% Disc.", "% Dto."},
    {"LabelImpNet", "Import Net", "Importe Neto"},
    {"LabelImportTotal", "Tax Incl.", "IVA Incl."},
    {"TabLine", "Line", "Linea"},
    {"TabOtherData", "Other Data", "Otros Datos"},
    {"LabelImportRaw", "Import Raw", "Importe Bruto"},
    {"LabelImportDiscounts", "Imp. Diccounts", "Imp. Dtos"},
    {"LabelImportTaxes", "Imp. Taxes", "Imp. Impuestos"},
    {"LabelImportSurcharge", "Imp. Surcharge", "Imp. Recargo"},
    {"LabelPrcSurcharge", "% Surcharge", "% Recargo"},
    {"LabelImportTotalB", "Import Total", "Importe Total"},
    {"LabelRealInformation", "Real Information", "Información Real"},
    {"LabelAppliedDocDiscs", "(Applied Document Discounts)", "(Aplicados Descuentos en el Documento)"},
    {"LabelRealNetImport", "Real Net Import", "Importe Neto Real"},
    {"LabelRealUnitPrice", "Real Unit Price", "Precio Unitario Real"},
};

} // namespace

const QString TIntlLinBdgSls::Caption = QStringLiteral("Lineas de Presupuestos de Venta");

QHash<QString, QString> TIntlLinBdgSls::Texts(TLanguageLocation ALanguage) {
    return LineTextsIn(ControlTexts, ALanguage);
}
