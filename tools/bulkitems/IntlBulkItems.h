#pragma once

#include "Corvelan.IntlBulkScreen.h"
#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the bulk items screen and its actions, in the user's language.
class TIntlBulkItems : public TIntlBulkScreen {
public:
    explicit TIntlBulkItems(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString CheckBoxWITHOUT_CONFIGURATION;
    QString LabelCode;
    QString LabelDescription;
    QString LabelDIM_X;
    QString LabelDIM_Y;
    QString LabelDIM_Z;
    QString LabelItemType;
    QString LabelMNF_PATH;
    QString LabelFamily;
    QString LabelColor;
    QString LabelWarning;
    QString LabelConfiguration;
    QString LabelModified;
    QString LabelExists;
    QString TextAtLastASearchCondition;
    QString TextChangesNotReversibles;
    QString TextDiscardChangesWarning;
    QString TextValueDIM_X;
    QString TextValueDIM_Y;
    QString TextValueDIM_Z;
    QString TextValueITEM_TYPE;
    QString TextValueFAMILY;
    QString TextValueCOLOR;
    QString TextValueWARNING;
    QString TextChange;
    QString TextTheNewValueWillBe;
    QString TextMustEnterDecimal;
    QString TextCodeNotExists;
    QString TextConfirmClear;
    QString TextChangeDescription;
    QString TextChangePath;
    QString TextTextToRemove;
    QString TextOriginalText;
    QString TextNewText;
    QString TextUseRemove;
    QString TextWhere;
    QString TextToAdd;
    QString TextBeginning;
    QString TextFinal;
    QString TextMustEnterBeginningOrEnd;
    QString TextCopy;
    QString TextTemplate;
    QString TextTemplateNotSpecified;
    QString TextEmptyTemplate;
    QString TextSpacesInTemplate;
    QString TextTemplateNotValid;
    QString TextDeleteDefinitive;
    QString TextItemsRemoved;
    QString TextConfigurationsDeleted;
    QString TextCopyConfigurationOf;
    QString TextItemOrigin;
    QString TextItemNotExists;
    QString TextItemHasNoConfiguration;
    QString TextConfigurationsModified;
    QString TextBelongsToItemType;
    QString TextSavePlan;
    QString TextSaving;
    QString TextDeleting;
    QString TextNotSaved;
    QString TextSaveCancelled;
    QString TextSaved;
    QString TextNotDeleted;
    QString TextConfigurationNotCopied;
};
