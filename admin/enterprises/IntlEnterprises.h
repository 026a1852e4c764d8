#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the enterprises screen, English or Spanish.
class TIntlEnterprises {
public:
    explicit TIntlEnterprises(TLanguageLocation ALang);
    void ChangeLanguage(TLanguageLocation ALang);

    QString Caption;
    QString BtnWizardNew;
    QString BtnAddExisting;
    QString LabelCode;
    QString LabelDescription;
    QString CheckBoxCLOSED;
    QString CheckBoxBLOCKED;
    QString LabelAssignedUsers;
    QString TextYes;
    QString TextNo;
    QString TextSelectAProfile;
    QString TextAskDeleteFile;
    QString TextImposibleDeleteFile;
    QString TextMustBeInDataFolder;
    QString TextMoreThan12Characters;
    QString TextAlreadyInTheApplication;
    QString TextEnterpriseAttachedManually;
};
