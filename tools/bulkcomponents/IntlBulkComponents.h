#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QHash>
#include <QString>

// The texts of the configuration-components bulk screen.
class TIntlBulkComponents {
public:
    explicit TIntlBulkComponents(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    // The grid header of a result column; empty for the mark column and for a field
    // the grid does not show.
    QString Column(const QString& AField) const { return FColumns.value(AField); }

    QString TextTitle;
    QString TextExecuteSelect;
    QString TextSaveChanges;
    QString TextCancelQuery;
    QString TextCleanupMarked;
    QString GroupBoxPARENT_DATA;
    QString GroupBoxMoreProperties;
    QString TabDraw1;
    QString TabDraw2;
    QString TabDraw3;
    QString LabelCode;
    QString LabelDescription;
    QString LabelOrderDescrParent;
    QString LabelFamily;
    QString LabelItemType;
    QString LabelPackageType;
    QString LabelColor;
    QString LabelWarning;
    QString LabelComponent;
    QString LabelQuantity;
    QString LabelDIM_X;
    QString LabelDIM_Y;
    QString LabelDIM_Z;
    QString LabelPOS_X;
    QString LabelPOS_Y;
    QString LabelPOS_Z;
    QString LabelROT_X;
    QString LabelROT_Y;
    QString LabelROT_Z;
    QString LabelFormulaCOLOR;
    QString LabelPACKAGE;
    QString LabelPROGRAM_ID;
    QString LabelMNF_PATH;
    QString LabelPRICE;
    QString LabelCOST;
    QString LabelEXPLANATION;
    QString LabelNOT;
    QString LabelWITHOUT;
    QString LabelFixScript;
    QString LabelApplyScriptToAll;
    QString LabelApplyScriptToMarked;
    QString TextWarmScriptUse;
    QString MessageUpdateCanceled;

    QString MessageSelectCriteriaNeeded;
    QString TextChangesNotReversibles;
    QString TextDiscardChangesWarning;
    // The same text in both languages.
    QString MessageComponentUpdateIgnored;

    QString TextSaving;
    QString TextSaved;
    QString TextSaveCancelled;
    QString TextNothingSaved;
    QString TextPackageNotWhole;
    QString TextPathTooLong;
    QString TextChangingConfigurations;
    QString TextCommandCancelled;
    QString TextMustEnterWholeNumber;
    // %1: the most characters.
    QString TextLongerThan;

private:
    QHash<QString, QString> FColumns;
};
