#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>
#include <QStringList>

// The texts of the manufacturing parameters screen.
class TIntlParamsMnf {
public:
    explicit TIntlParamsMnf(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString Caption;
    QString LabelColorForSelectedPart;
    QString LabelColorForRawMaterial;
    QString CheckBoxSTANDALONE_OPENSCAD;
    QString LabelOPENSCAD_PATH;
    QString CheckBoxSHOW_SELECTED_ONE;
    QString LabelMEASURE_UNIT_LENGTH;
    QString LabelOPTIONS_ORDERS;
    QString LabelOPTIONS_LIN_ORD;
    QString LabelOPTIONS_CMP_ORD;
    QString LabelOPTIONS_ITEMS;
    QString LabelOPTIONS_CFG_TOP;
    QString LabelOPTIONS_CFG_DET;
    QString LabelOpacity;
    QString ShowGrainDirection;
    QString ShowIdPart;
    QString ShowPartMeasures;
    QString ShowMeasurements;
    QString ShowBigMeasures;
    QString ShowDescription;
    QString SolidOperations;
    QString ResetView;
    QString ShowAuxiliaries;
    QString TextNotImplemented;
    QString TextPercentOutOfRange;

    // The titles of the six contexts and the nine switches, in the record's order.
    QStringList ContextTitles() const;
    QStringList SwitchTexts() const;
};
