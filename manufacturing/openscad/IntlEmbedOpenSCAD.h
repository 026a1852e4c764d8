#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the 3D viewer and its pictures: Spanish for every Spanish language code,
// English otherwise.
class TIntlEmbedOpenSCAD {
public:
    explicit TIntlEmbedOpenSCAD(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelCode;
    QString LabelDescription;
    QString Caption;
    QString GroupBoxOpacity;
    QString CheckBoxShowBigMeasures;
    QString CheckBoxShowGrainDirection;
    QString CheckBoxShowIdPart;
    QString CheckBoxShowPartMeasures;
    QString CheckBoxShowMeasurements;
    QString CheckBoxShowDescription;
    QString CheckBoxSolidOperations;
    QString CheckBoxShowAuxiliaryParts;
    QString BtnWindowSize;
    QString BtnResetView;
    QString BtnClose;
    QString BtnNarrow;
    QString BtnWide;
    QString BtnExplodedView;
    // %s: what OpenSCAD wrote, or the reason.
    QString MsgRenderFailed;
    QString MsgNotStarted;
    // %s: the seconds waited.
    QString MsgRenderTimedOut;
    QString MsgRenderCancelled;
    // The render ended well but left parts out. %s: the library, then the library folder.
    QString MsgLibraryMissing;
    // %s: the module.
    QString MsgUnknownModule;
    QString MsgBlankPicture;
    QString MsgRendering;
    QString MsgDrawingFailed;
    QString MsgStandalone;
};
