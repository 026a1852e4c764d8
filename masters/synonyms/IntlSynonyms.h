#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the synonyms screen and of its rules.
class TIntlSynonyms {
public:
    explicit TIntlSynonyms(TLanguageLocation ALang = TLanguageLocation::en_GB) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelFieldName;
    QString LabelSynonymName;
    QString LabelSynonymTwo;
    QString LabelNotAssignedFields;
    QString TextFielNameMustExists;
    QString TextSynonymMustNotBeAField;
    QString TextSynonymMustNotBeRepeated;
    QString TextFieldNameMustNotBeEmpty;
    QString TextSynonymMustNotBeEmpty;
};
