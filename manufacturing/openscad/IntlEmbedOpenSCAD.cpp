#include "IntlEmbedOpenSCAD.h"

#include "Corvelan.IntlTable.h"

namespace {

using T = TIntlEmbedOpenSCAD;

const TIntlText<T> Texts[] = {
    {&T::LabelCode, "Code", "Código"},
    {&T::LabelDescription, "Description", "Descripción"},
    {&T::Caption, "OpenSCAD", "OpenSCAD"},
    {&T::GroupBoxOpacity, " Opacity ", " Opacidad "},
    {&T::CheckBoxShowBigMeasures, "Show Whole Measures", "Muestra Medidas Completas"},
    {&T::CheckBoxShowGrainDirection, "Show Grain Direction", "Muestra Dirección Veta"},
    {&T::CheckBoxShowIdPart, "Show Id. Part", "Muestra Id. Pieza"},
    {&T::CheckBoxShowPartMeasures, "Show Part Measures", "Muestra Medidas Pieza"},
    {&T::CheckBoxShowMeasurements, "Show Measurements", "Muestra Dimensiones"},
    {&T::CheckBoxShowDescription, "Show Description", "Muestra Descripción"},
    {&T::CheckBoxSolidOperations, "Solid Operations", "Operaciones como sólidos"},
    {&T::CheckBoxShowAuxiliaryParts, "Show Auxiliary Parts", "Muestra Piezas Auxiliares"},
    {&T::BtnWindowSize, "View all", "Ver todo"},
    {&T::BtnResetView, "Reset view", "Restablecer vista"},
    {&T::BtnClose, "Close", "Cerrar"},
    {&T::BtnNarrow, "Narrower", "Más estrecho"},
    {&T::BtnWide, "Wider", "Más ancho"},
    {&T::BtnExplodedView, "Exploded view", "Vista explosionada"},
    {&T::MsgRenderFailed, "OpenSCAD could not make the picture: %s", "OpenSCAD no pudo hacer la imagen: %s"},
    {&T::MsgNotStarted, "OpenSCAD could not be started: %s", "No se pudo iniciar OpenSCAD: %s"},
    {&T::MsgRenderTimedOut, "OpenSCAD had not finished the picture after %s seconds and was stopped.",
     "OpenSCAD no había terminado la imagen tras %s segundos y se detuvo."},
    {&T::MsgRenderCancelled, "The picture was cancelled.", "Se canceló la imagen."},
    {&T::MsgLibraryMissing,
     "OpenSCAD did not find the library \"%s\" in the folder %s: no picture was stored.",
     "OpenSCAD no encontró la biblioteca \"%s\" en la carpeta %s: no se guardó ninguna imagen."},
    {&T::MsgUnknownModule,
     "OpenSCAD does not know the module \"%s\" that the drawing calls: no picture was stored.",
     "OpenSCAD no conoce el módulo \"%s\" al que llama el dibujo: no se guardó ninguna imagen."},
    {&T::MsgBlankPicture, "OpenSCAD made a picture with nothing drawn on it: no picture was stored.",
     "OpenSCAD hizo una imagen sin nada dibujado: no se guardó ninguna imagen."},
    {&T::MsgRendering, "Making the picture with OpenSCAD...", "Haciendo la imagen con OpenSCAD..."},
    {&T::MsgDrawingFailed, "The drawing could not be made: %s", "No se pudo hacer el dibujo: %s"},
    {&T::MsgStandalone, "OpenSCAD runs in a window of its own: its window could not be placed here.",
     "OpenSCAD se ejecuta en su propia ventana: no se pudo colocar aquí."},
};

} // namespace

void TIntlEmbedOpenSCAD::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
