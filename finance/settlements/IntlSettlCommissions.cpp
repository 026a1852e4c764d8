#include "IntlSettlCommissions.h"

#include "IntlPricedDocuments.h"
#include "SttCmmKind.h"

namespace TIntlSettlCommissions {

QString Caption(TLanguageLocation ALanguage) {
    return IsSpanishLanguage(ALanguage) ? QStringLiteral("Liquidación de Comisiones")
                                        : QStringLiteral("Settlement Commissions");
}

const QList<TControlText>& ViewTexts() {
    static const QList<TControlText> texts = IntlPricedDocuments::ViewTexts({
        {"LabelAgent", "Agent", "Agente"},
        {"LabelAgentH", "Agent", "Agente"},
        {"LabelDSAgent", "Name", "Nombre"},
        {"LabelDSAgentH", "Name", "Nombre"},
        {"LabelHisCodeH", "His Code", "Su Código"},
        {"LabelPhone2", "Phone 2", "Teléfono 2"},
        {"LabelAddress2", "Address 2", "Dirección 2"},
        {"LabelTax", "Tax", "Impuesto"},
        {"LabelCategory", "Category", "Categoría"},
        {"LabelContractType", "Contract Type", "Tipo de Contrato"},
        {"LabelImpNetE", "Import Net", "Importe Neto"},
        {"LabelPrcTaxE", "% Tax", "% Impuesto"},
        {"LabelImpTaxE", "Tax Import", "Imp. Impuesto"},
    });
    return texts;
}

QList<TDocumentColumn> ListColumns() {
    return IntlPricedDocuments::ListColumns(SttCmmKind(), QStringLiteral("CD_AGENT"),
                                            QStringLiteral("DS_AGENT"));
}

QHash<QString, QString> LineTexts(TLanguageLocation ALanguage) {
    static const QList<TLineControlText> texts = {
        {"BtnAcceptLine", "Accept", "Aceptar"},
        {"BtnCancelLine", "Cancel", "Cancelar"},
        {"LabelCode", "Code", "Código"},
        {"LabelDescription", "Description", "Descripción"},
        {"LabelImpBase", "Base Import", "Imp. Base"},
        {"LabelPrcCommission", "% Commiss.", "% Comisión"},
        {"LabelImpCommission", "Imp. Comm.", "Imp. Comisión"},
        {"CheckBoxToPay", "To Pay", "A Pagar"},
        {"TabLine", "Line", "Linea"},
    };
    return LineTextsIn(texts, ALanguage);
}

QString ToDiscountMark(TLanguageLocation ALanguage) {
    return IsSpanishLanguage(ALanguage) ? QStringLiteral("A descontar") : QStringLiteral("To discount");
}

} // namespace TIntlSettlCommissions
