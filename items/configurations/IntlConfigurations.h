#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The configuration editor's own texts, shared by every editor window (class-level):
// changing the language of one holder changes them for all.
class TIntlConfigurations {
public:
    explicit TIntlConfigurations(TLanguageLocation ALanguage) { ChangeLanguage(ALanguage); }
    static void ChangeLanguage(TLanguageLocation ALanguage);
    // The caption of the window's button of that name (a script tool's without its tab's
    // suffix) in the language last chosen; empty for a button without one.
    static QString ButtonCaption(const QString& AName);

    static inline QString TextYouMustFirstAcceptOrCancel;
    static inline QString TextAcceptOrCancelFirst;
    static inline QString TextThereIsNotConfiguaration;
    static inline QString TextBranchReconstructed;
    static inline QString TextAllChangesHaveBeenSaved;
    static inline QString TextAskDeleteConfiguration;
    static inline QString TextItemIsAtTheTop;
    static inline QString TextItemIsAtTheBottom;
    static inline QString TextThePropertyExistsPreviously;
    static inline QString TextInputAFormula;
    static inline QString FormulaPriceItem;
    static inline QString FormulaCostItem;
    static inline QString TextUpgradable;
    static inline QString TextReadOnly;

    static inline QString LabelScriptInitial;
    static inline QString LabelFormulas;
    static inline QString LabelScriptFinal;
    static inline QString TextAvailableVarsAndFunctions;
    static inline QString TextDropTargetInsertComponent;
    static inline QString LabelProductConfiguration;
    static inline QString LabelPosition;
    static inline QString LabelDimensions;
    static inline QString LabelLayout;
    static inline QString LabelRotation;
    static inline QString LabelHeadPrice;
    static inline QString LabelHeadCost;
    static inline QString LabelSumPrices;
    static inline QString LabelSumCosts;
    static inline QString MenuItemOpenInANewInstance;
    static inline QString MenuItemShowItem;
    static inline QString MenuItemCopyComponent;
    static inline QString MenuItemPasteComponent;
    static inline QString MenuItemLocateItem;
    static inline QString MenuItemInheritProperties;
    static inline QString MenuItemAddProperty;
    static inline QString MenuItemAddPropertiesGroup;
    static inline QString HeaderItemStack;
    static inline QString TabItemDrawing1;
    static inline QString TabItemDrawing2;
    static inline QString TabItemDrawing3;
    static inline QString TabItemDeploy;
    static inline QString TabItemBillOfMaterials;
    static inline QString TabItemWorks;
    static inline QString TextQTY_QUANTITY;
    static inline QString TextCD_DS_COMPONENT;
    static inline QString TextLAYOUT;
    static inline QString TextPOSITION;
    static inline QString TextDIMENSIONS;

    static inline QString LabelCD_COMPONENT;
    static inline QString LabelDescription;
    static inline QString LabelQTY_QUANTITY;
    static inline QString LabelPROGRAM_ID;
    static inline QString LabelCD_COLOR;
    static inline QString LabelPACKAGE;
    static inline QString LabelPRICE;
    static inline QString LabelCOST;
    static inline QString LabelMNF_PATH;
    static inline QString LabelCD_MNF_STATION;
    static inline QString LabelEXPLANATION;
    static inline QString LabelDIM_X;
    static inline QString LabelDIM_Y;
    static inline QString LabelDIM_Z;
    static inline QString LabelPOS_X;
    static inline QString LabelPOS_Y;
    static inline QString LabelPOS_Z;
    static inline QString LabelROT_X;
    static inline QString LabelROT_Y;
    static inline QString LabelROT_Z;

    static inline QString TextRowsChangedMeanwhile;
    static inline QString TextNotPossibleSaveConfiguration;
    static inline QString TextForbiddenDrop;

    static inline QString TextFormulaRefused;
    static inline QString TextFormulaFailsAt;
    static inline QString TextScriptRefused;
    static inline QString TextIncomplete;
    static inline QString TextIncompleteHint;
    static inline QString TextBOMPiece;
    static inline QString TextBOMPrice;
    static inline QString TextBOMAmount;
    static inline QString TextBOMTotal;
    static inline QString TextBOMPriceFormulas;
    static inline QString TextBOMRowsInError;
    static inline QString TextBOMReportTitle;
};
