#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the formula and script replacement tool.
class TIntlBulkItemsTools {
public:
    explicit TIntlBulkItemsTools(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelCurrentText;
    QString LabelNewText;
    QString LabelCurrentFormula;
    QString LabelNewFormula;
    QString CaptionChangeAFormula;
    QString CaptionWhichFormula;
    QString CaptionBtnSimulation;
    QString CaptionBtnChangeOnDB;
    QString CaptionBtnDiscard;
    // %1: the reason the expression engine gives.
    QString TextInvalidCurrentText;
    QString TextChangingFormulas;
    QString TextChangeCancelled;

    // The same texts in both languages.
    static const QString TextSelectAFormula;
    static const QString TextTypeTheCurrentText;
    static const QString CaptionCD_PARENT;
};
