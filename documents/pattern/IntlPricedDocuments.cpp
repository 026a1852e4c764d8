#include "IntlPricedDocuments.h"

namespace IntlPricedDocuments {

QList<TControlText> ViewTexts(const QList<TControlText>& AParty) {
    static const QList<TControlText> texts{
        {"LabelPriceSchema", "Price Schema", "Esquema de Precios"},
        {"RadioBtnNational", "National", "Nacional"},
        {"RadioBtnExport", "Export", "Exportación"},
        {"RadioBtnIntraUE", "Intra. UE", "Intra. UE"},
        {"RadioBtnIntraVAT", "Intra. UE(VAT)", "Intra. UE(IVA)"},
        {"RadioBtnNULL", "Not Informed", "No Informado"},
        {"LabelPriceType", "Price Type", "Tipo de Precio"},
        {"LabelPointValue", "Point Value", "Valor del Punto"},
        {"LabelActivity", "Activity", "Actividad"},
        {"LabelZone", "Zone", "Zona"},
        {"LabelAgent", "Agent", "Agente"},
        {"LabelRoute", "Route", "Ruta"},
        {"LabelCurrency", "Currency", "Divisa"},
        {"LabelTransport", "Transport", "Transporte"},
        {"LabelPaymentForm", "Payment Form", "Forma de Pago"},
        {"LabelCode", "Code", "Código"},
        {"LabelIdFiscal", "Fiscal Id", "Id. Fiscal"},
        {"LabelHisCode", "His Code", "Su Código"},
        {"LabelContact", "Contact", "Contacto"},
        {"LabelAddress", "Address", "Dirección"},
        {"LabelCity", "City", "Población"},
        {"LabelProvince", "Province", "Provincia"},
        {"LabelPostalCode", "Postal Code", "Cód. Postal"},
        {"LabelCountry", "Country", "País"},
        {"CheckBoxSURCHARGE", "Surcharge", "Recargo Equivalencia"},
        {"LabelPhones", "Phones", "Teléfonos"},
        {"LabelWebPage", "Web Page", "Página Web"},
        {"LabelEmail", "email", "email"},
        {"LabelAccounting", "Accounting", "Cuenta Contab."},
        {"LabelSerialNumber", "Serial/Nº", "Serie/Nº"},
        {"LabelDate", "Date", "Fecha"},
        {"LabelHisDocument", "His Document", "Su Document"},
        {"LabelHisDate", "His Date", "Su Fecha"},
        {"LabelIdFiscalH", "Fiscal Id", "Id. Fiscal"},
        {"LabelCurrentState", "Current State", "Estado Actual"},
        {"ExpanderPreviousStates", "Show Previous States", "Muestra estados anteriores"},
        {"TabLines", "Lines", "Lineas"},
        {"TabGeneral", "General", "General"},
        {"TabEconomic", "Economic", "Económico"},
        {"TabFiles", "Documents", "Documentos"},
        {"LabelNewLine", "Line", "Línea"},
        {"LabelImportRaw", "Import Raw", "Importe Bruto"},
        {"LabelImpDiscounts", "Imp. Discs.", "Imp. Dtos."},
        {"LabelImportTaxes", "Imp. Taxes", "Imp. Impuestos"},
        {"LabelImportTotal", "Import Total", "Importe Total"},
        {"ExpanderBANK", "Bank Data", "Datos Bancarios"},
        {"ExpanderDiscounts", "Discounts", "Descuentos"},
        {"LabelDSBank", "Name", "Nombre"},
        {"LabelSwift", "Swift", "Swift"},
        {"LabelIBAN", "IBAN", "IBAN"},
        {"LabelAppliedDiscounts", "Applied Discounts", "Descuentos Aplicados"},
        {"CheckOVER_PREVIOUS_2", "Over Previous", "Sobre Anterior"},
        {"CheckOVER_PREVIOUS_3", "Over Previous", "Sobre Anterior"},
        {"LabelImpNet", "Import Net", "Importe Neto"},
        {"GroupBoxClone", "Clone...", "Duplicar..."},
        {"CheckBoxCloneDocuments", "Documents", "Documentos"},
        {"ExpanderTaxes", "Taxes", "Impuestos"},
        {"LabelImportBase", "Base Import", "Imp. Base"},
        {"LabelImpNetA", "Import Net", "Importe Neto"},
        {"LabelDiscountPercent", "% Disc.", "% Dto."},
        {"LabelDiscountImport", "Import Disc.", "Imp. Dto."},
        {"LabelTaxesBase", "Taxes Base", "Base Imponible"},
        {"LabelPercentTax", "% Tax", "% IVA"},
        {"LabelImpTax", "Tax Import", "Imp. IVA"},
        {"LabelPercentSurcharge", "% SC", "% RE"},
        {"LabelImpSurcharge", "Surch.Imp.", "Imp. RE"},
        {"LabelTaxes", "Taxes", "Impuestos"},
    };
    return texts + AParty;
}

QList<TDocumentColumn> ListColumns(const TDocumentKind& AKind, const QString& APartyCode,
                                   const QString& APartyName) {
    const auto column = [](const char* AField, const char* AEnglish, const char* ASpanish, int AWidth) {
        return TDocumentColumn{QLatin1String(AField), QString::fromUtf8(AEnglish),
                               QString::fromUtf8(ASpanish), AWidth};
    };
    const QString number = AKind.NumberColumn();
    const QString date = AKind.DateColumn();
    return {TDocumentColumn{AKind.IdColumn(), QString(), QString(), 0},
            column("CD_SERIES", "Series", "Series", 35),
            TDocumentColumn{number, QStringLiteral("Serial/Nº"), QStringLiteral("Serie/Nº"), 60},
            TDocumentColumn{date, QStringLiteral("Date"), QStringLiteral("Fecha"), 80},
            TDocumentColumn{APartyCode, QStringLiteral("Code"), QStringLiteral("Código"), 60},
            column("ID_FISCAL", "Fiscal Id", "Id. Fiscal", 80),
            TDocumentColumn{APartyName, QStringLiteral("Name"), QStringLiteral("Nombre"), 230},
            column("PHONE_1", "Phones", "Teléfonos", 80),
            column("EMAIL", "email", "email", 120),
            column("DS_DOC_STATE", "State", "Estado", 80),
            column("IMP_NET", "Import Net", "Importe Neto", 80),
            column("IMP_TOTAL", "Import Total", "Importe Total", 80)};
}

} // namespace IntlPricedDocuments
