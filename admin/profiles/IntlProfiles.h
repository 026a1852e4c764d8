#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the profiles screen, English or Spanish.
class TIntlProfiles {
public:
    explicit TIntlProfiles(TLanguageLocation ALang);
    void ChangeLanguage(TLanguageLocation ALang);

    QString CaptionProfiles;
    QString BtnNew;
    QString BtnModify;
    QString BtnDelete;
    QString BtnCancel;
    QString BtnAccept;
    QString TextMandatoryField;
    QString TextAtLessOfThisLength;
    QString TextEditWindowCantClose;
    QString TextTheTableIsEmpty;
    QString TextTheLinkedWindowNoLongerExists;
    QString TextReferencedInTable;
    QString TextAskForDelete;
    QString TextExceptionRecordNotFound;
    QString TextExceptionImpossibleDelete;
    QString TextPKProvidedExists;
    QString TextNoteNewItemOutOfSearch;
    QString LabelCode;
    QString LabelDescription;
    QString CheckBoxEnabled;
    QString BtnCleanupProfileOptions;
    QString BtnUserProfileOptions;
    QString BtnAdminProfileOptions;
    QString BtnObserverProfileOptions;
};
