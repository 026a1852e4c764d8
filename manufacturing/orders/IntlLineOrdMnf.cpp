#include "IntlLineOrdMnf.h"

#include "ViewDocumentLines.h"

namespace {

const QList<TLineControlText> LineControlTexts = {
    {"BtnCancelLine", "Cancel", "Cancelar"},
    {"BtnAcceptLine", "Accept", "Aceptar"},
    {"LabelCode", "Code", "Código"},
    {"LabelDescription", "Description", "Descripción"},
    {"LabelQuantity", "Quantity", "Cantidad"},
    {"LabelColor", "Color", "Color"},
    {"CheckBoxANNULLED", "Annulled", "Anulado"},
    {"CheckBoxOK", "Ok", "Ok"},
    {"CheckBoxCalculatedPrice", "Calculated Price", "Precio Calculado"},
    {"LabelExplanation", "Explanation", "Explicación"},
    {"LabelPriceUnit", "Price/u.", "Precio/u."},
    {"LabelTax", "Tax", "Impuesto"},
    {"LabelPrcTax", "% Tax", "% IVA"},
    {"LabelPrcTaxB", "% Tax", "% IVA"},
    {"LabelPrcVariation", "%Inc/Dec", "%Inc/Dec"},
    {"LabelPrcVariationB", "%Inc/Dec", "%Inc/Dec"},
    {"LabelImpNet", "Import Net", "Importe Neto"},
    {"LabelImportTotal", "Tax Incl.", "IVA Incl."},
    {"LabelBatch", "Batch", "Lote"},
    {"GroupBoxItemProperties", "Item Properties", "Propiedades del Artículo"},
    {"TabLine", "Line", "Linea"},
    {"TabOtherData", "Other Data", "Otros Datos"},
    {"LabelImportRaw", "Import Raw", "Importe Bruto"},
    {"LabelmportVariation", "Imp. Variation", "Imp. Variación"},
    {"LabelImportTaxes", "Imp. Taxes", "Imp. Impuestos"},
    {"LabelImportSurcharge", "Imp. Surcharge", "Imp. Recargo"},
    {"LabelPrcSurcharge", "% Surcharge", "% Recargo"},
    {"LabelImportTotalB", "Import Total", "Importe Total"},
    {"LabelRealInformation", "Real Information", "Información Real"},
    {"LabelAppliedDocDiscs", "(Applied Document Discounts)", "(Aplicados Descuentos en el Documento)"},
    {"LabelRealNetImport", "Real Net Import", "Importe Neto Real"},
    {"LabelRealUnitPrice", "Real Unit Price", "Precio Unitario Real"},
    {"GroupBoxWhichDraw", "Draw in use", "Dibujo en uso"},
    {"RadioBtnDraw_1", "Draw 1", "Dibujo 1"},
    {"RadioBtnDraw_2", "Draw 2", "Dibujo 2"},
    {"RadioBtnDraw_3", "Draw 3", "Dibujo 3"},
    {"BtnAllowChanges", "Allow Changes", "Permitir Cambios"},
    {"BtnDeploy", "Deploy Config.", "Desplegar Config."},
    {"BtnGetLineItemImage", "Picture", "Imagen"},
    {"BtnNewComponent", "New", "Nuevo"},
    {"BtnModifyLine", "Modify", "Modificar"},
    {"BtnDeleteLine", "Delete", "Eliminar"},
    {"BtnCloneLine", "Clone", "Clonar"},
    {"SwitchAutoDrawing", "Auto Drawing", "Auto Drawing"},
    {"BtnDrawOpenSCAD", "Draw", "Dibujar"},
    {"DropTargetComponent", "Drop here the component to attach", "Suelte aquí el componente a añadir"},
    {"LabelDIM_X", "X", "X"},
    {"LabelDIM_Y", "Y", "Y"},
    {"LabelDIM_Z", "Z", "Z"},
};

const QList<TLineControlText> ComponentControlTexts = {
    {"BtnCancel", "Cancel", "Cancelar"},
    {"BtnAccept", "Accept", "Aceptar"},
    {"TabValues", "VALUES", "VALORES"},
    {"TabSpecificDraw", "Specific Draw", "Dibujo Específico"},
    {"LabelACD_COMPONENT", "Code", "Código"},
    {"LabelDescription", "Description", "Descripción"},
    {"LabelBatch", "Batch", "Lote"},
    {"LabelAQTY_QUANTITY", "Quantity", "Cantidad"},
    {"LabelAPACKAGE", "Package", "Bulto"},
    {"LabelAEXPLANATION", "Explanation", "Explicación"},
    {"LabelPriceUnit", "Price/u.", "Precio/u."},
    {"LabelACD_COLOR", "Color", "Color"},
    {"LabelDIM_AX", "X", "X"},
    {"LabelDIM_AY", "Y", "Y"},
    {"LabelDIM_AZ", "Z", "Z"},
    {"LabelPOS_X", "(POS_X)", "(POS_X)"},
    {"LabelPOS_Y", "(POS_Y)", "(POS_Y)"},
    {"LabelPOS_Z", "(POS_Z)", "(POS_Z)"},
    {"LabelROT_X", "(ROT_X)", "(ROT_X)"},
    {"LabelROT_Y", "(ROT_Y)", "(ROT_Y)"},
    {"LabelROT_Z", "(ROT_Z)", "(ROT_Z)"},
    {"GroupBoxLayout", "Layout", "Disposición"},
    {"GroupBoxOrientation", "Grain", "Veta"},
    {"RadioButtonNone", "None", "Ninguna"},
    {"RadioButtonUp", "Up", "Superior"},
    {"RadioButtonDown", "Down", "Inferior"},
    {"RadioButtonLeft", "Left", "Izquierda"},
    {"RadioButtonRight", "Right", "Derecha"},
    {"RadioButtonBack", "Back", "Trasera"},
    {"RadioButtonFront", "Front", "Frontal"},
    {"RadioButtonHorizontal", "Horizontal Grain", "Horizontal Veta"},
    {"RadioButtonVertical", "Vertical Grain", "Vertical Veta"},
    {"SwitchAutoDrawing", "Auto Drawing", "Auto Drawing"},
    {"BtnDrawOpenSCAD", "Draw", "Dibujar"},
};

} // namespace

namespace IntlLineOrdMnf {

QString Text(TLanguageLocation ALanguage, const char* AEnglish, const char* ASpanish) {
    return QString::fromUtf8(IsSpanishLanguage(ALanguage) ? ASpanish : AEnglish);
}

QHash<QString, QString> LineTexts(TLanguageLocation ALanguage) {
    return LineTextsIn(LineControlTexts, ALanguage);
}

QHash<QString, QString> ComponentTexts(TLanguageLocation ALanguage) {
    return LineTextsIn(ComponentControlTexts, ALanguage);
}

QString LineCaption(TLanguageLocation ALanguage) {
    return Text(ALanguage, "Line of Order -Manufacturing-", "Linea de Pedido -Manufacturing-");
}

QStringList CompositionHeaders(TLanguageLocation ALanguage) {
    if (IsSpanishLanguage(ALanguage))
        return {QStringLiteral("Componente"), QStringLiteral("X"),     QStringLiteral("Y"),
                QStringLiteral("Z"),          QStringLiteral("Pos X"), QStringLiteral("Pos Y"),
                QStringLiteral("Pos Z"),      QStringLiteral("Disp."), QStringLiteral("Bulto"),
                QStringLiteral("Color"),      QStringLiteral("Error")};
    return {QStringLiteral("Component"), QStringLiteral("X"),      QStringLiteral("Y"),
            QStringLiteral("Z"),         QStringLiteral("Pos X"),  QStringLiteral("Pos Y"),
            QStringLiteral("Pos Z"),     QStringLiteral("Layout"), QStringLiteral("Package"),
            QStringLiteral("Color"),     QStringLiteral("Error")};
}

QString ComponentCaption(TLanguageLocation ALanguage) {
    return Text(ALanguage, "Component of Order -Manufacturing-", "Componente de Pedido -Manufacturing-");
}

} // namespace IntlLineOrdMnf
