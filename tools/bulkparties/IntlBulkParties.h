#pragma once

#include "Corvelan.IntlBulkScreen.h"
#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the bulk customers and suppliers screens. Only the title, the three
// buttons, the code and name labels and the save question follow the user's language;
// the rest reads the same in both.
class TIntlBulkParties : public TIntlBulkScreen {
public:
    TIntlBulkParties(TLanguageLocation ALang, bool ASuppliers) : FSuppliers(ASuppliers) {
        ChangeLanguage(ALang);
    }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelCode;
    QString LabelDescription;
    QString TextChangesNotReversible;

    QString LabelHIS_CODE;
    QString LabelID_FISCAL;
    QString LabelDS_CONTACT;

    QString MenuItemRemoveFirstCaseOf;
    QString MenuItemReplaceTextBy;
    QString MenuItemAddATextAt;
    QString MenuItemAssignTheNextValue;
    QString MenuItemClearCurrentValue;
    QString MenuItemCopyCustomers;
    QString MenuItemDeleteCustomers;
    QString MenuItemCopySuppliers;
    QString MenuItemDeleteSuppliers;

    QString TextIndicateAtLeastOneSearchCondition;
    QString TextDiscardAllChanges;
    QString TextClearColumn;
    QString TextNewValue;
    QString TextChangeDescription;
    QString TextChangeTheDescription;
    QString TextTextToRemove;
    QString TextOriginalText;
    QString TextNewText;
    QString TextUseRemove;
    QString TextWhere;
    QString TextBeginning;
    QString TextFinal;
    QString TextTextToAdd;
    QString TextMustBeBeginningOrFinal;
    QString TextCodeDoesNotExist;
    QString TextTemplateCaption;
    QString TextTemplate;
    QString TextTemplateNotSpecified;
    QString TextTemplateEmpty;
    QString TextTemplateWithBlanks;
    QString TextTemplateNotValid;
    QString TextDeleteIsDefinitive;
    QString TextDeleteProgress;
    QString TextDeleted;
    QString TextNotDeleted;
    QString TextSavePlan;
    QString TextSaveProgress;
    QString TextSaved;
    QString TextSavedLeftOut; // %1 saved, %2 left out, %3 their codes
    QString TextSaveCancelled;
    QString TextNotSaved;

private:
    bool FSuppliers;
};
