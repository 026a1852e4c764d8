#include "IntlMnfStations.h"

#include "Corvelan.IntlTable.h"

namespace {

const TIntlText<TIntlMnfStations> Texts[] = {
    {&TIntlMnfStations::LabelCode, "Code", "Código"},
    {&TIntlMnfStations::LabelDescription, "Description", "Descripción"},
    {&TIntlMnfStations::CheckBoxActive, "Currently Active", "Actualmente Activo"},
    {&TIntlMnfStations::DropTargetImage, "Image file", "Archivo de Imagen"},
    {&TIntlMnfStations::MsgFileImported, "File Imported", "Archivo Importado"},
    {&TIntlMnfStations::MsgAtLeastOnfFile, "Sould be at least one file to be imported",
     "Debe haber al menos un archivo que importar"},
    {&TIntlMnfStations::MsgNotAPicture, "The file is not a picture that can be read: %s",
     "El archivo no es una imagen que pueda leerse: %s"},
    {&TIntlMnfStations::MsgPictureTooLarge, "The picture is too large: %s",
     "La imagen es demasiado grande: %s"},
};

} // namespace

void TIntlMnfStations::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
