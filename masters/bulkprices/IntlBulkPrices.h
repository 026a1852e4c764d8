#pragma once

#include "Corvelan.IntlBulkScreen.h"
#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the bulk price editor.
class TIntlBulkPrices : public TIntlBulkScreen {
public:
    explicit TIntlBulkPrices(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString CheckBoxWITHOUT_CONFIGURATION;
    QString TextPercentages;
    QString TextValues;
    QString TextRounds;
    QString TextFormula;
    QString LabelPriceSchema;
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
    QString LabelPrice;
    QString LabelWasModified;
    QString LabelHasConfiguration;

    QString MenuItemIncrementPercentage;
    QString MenuItemDecrementPercentage;
    QString MenuItemAssignTheNextValue;
    QString MenuItemClearCurrentValue;
    QString MenuItemIncrementCurrenValue;
    QString MenuItemDecrementCurrentValue;
    QString MenuItemGenerateRandomValues;
    QString MenuItemRoundToInteger;
    QString MenuItemApplyTheFormula;

    QString TextIndicateAtLeastOneSearchCondition;
    QString TextYouMustSelectAPriceScheme;
    QString TextCancelWidthoutSaveChanges;
    QString TextUpdateNotReversible;
    QString TextAllThePricesAreGoingToSetToZero;
    QString TextAllThePricesIntegerRounded;
    QString TextTheValueMustBeAValidNumber;
    QString TextTheValueMustBeAValidInteger;
    QString TextInputAValue;
    QString TextInputValueRange;
    QString TextInputAFormula;
    QString TextTheRangeMustRespectTheTemplate;
    QString TextPricesNotSaved;
    QString TextPricesSaved;
};
