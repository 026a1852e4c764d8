#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the families screen.
class TIntlFamilies {
public:
    explicit TIntlFamilies(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString Caption;
    QString LabelCode;
    QString LabelDescription;
    QString LabelPropertyGroup;
    QString ReportCaption;
    // The context menu's entries, the same in both languages.
    QString MenuItemInsertAsChilds;
    QString MenuItemSetItemToRoot;
};
