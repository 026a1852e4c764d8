#include "IntlColors.h"

#include "Corvelan.IntlTable.h"

namespace {

const TIntlText<TIntlColors> Texts[] = {
    {&TIntlColors::LabelCode, "Code", "Código"},
    {&TIntlColors::LabelDescription, "Description", "Descripción"},
    {&TIntlColors::CheckBoxHasOrientation, "Has orientation", "Tiene orientación"},
    {&TIntlColors::DropTargetImage, "Image file", "Archivo de imagen"},
    {&TIntlColors::MsgFileImported, "File Imported", "Arechivo Importado"},
    {&TIntlColors::MsgAtLeastOnfFile, "Sould be at least one file to be imported",
     "Debe haber al menos un archivo que importar"},
    {&TIntlColors::MsgNotAPicture, "The file is not a picture that can be read: %s",
     "El archivo no es una imagen que pueda leerse: %s"},
    {&TIntlColors::MsgPictureTooLarge, "The picture is too large: %s", "La imagen es demasiado grande: %s"},
    {&TIntlColors::LabelAlphaColor, "Color (#AARRGGBB)", "Color (#AARRGGBB)"},
    {&TIntlColors::MsgBadAlphaColor,
     "The color must be \"#\" and eight hexadecimal digits (alpha, red, green, blue): %s",
     "El color debe ser \"#\" y ocho dígitos hexadecimales (alfa, rojo, verde, azul): %s"},
};

} // namespace

void TIntlColors::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
