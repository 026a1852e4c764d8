#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// Every text of the item screen by name; the messages with "%s" take one text.
// clang-format off
#define CORVELAN_ITEMS_TEXTS(X)                                                                              \
    X(BtnOrderBy) X(BtnFilteredBy) X(BtnCreateConfiguration) X(BtnCopyConfigFrom) X(BtnDeleteConfiguration)  \
    X(BtnShowConfiguration) X(LabelCode) X(LabelDescription) X(LabelDIM_X) X(LabelDIM_Y) X(LabelDIM_Z)       \
    X(LabelSwitchLinkConfigs) X(LabelActive) X(LabelWithConfig) X(DropTargetImages) X(DropTargetFiles)       \
    X(TabGeneral) X(TabStatistics) X(TabDescriptions) X(TabVarious) X(TabFreeFields) X(TabImages)            \
    X(TabDocuments) X(CheckBoxActive) X(CheckBoxCloneConfiguration) X(CheckBoxClonePrices)                   \
    X(CheckBoxCloneProperties) X(CheckBoxCloneImages) X(GroupBoxItemProperties) X(HeaderItemProperty)        \
    X(HeaderItemName) X(HeaderItemValue) X(HeaderItemSchema) X(HeaderItemPrice)                              \
    X(TextThereIsAProblemWithTheProperty) X(TextPropertyEmptyNotAllowed) X(TextNotValidPropertyValue)        \
    X(TextValueGreaterThanMax) X(TextValueLessThanMin) X(TextValueCuttedToMaxLength)                         \
    X(TextSelectAPropertyFirst) X(TextThisPropertyExits) X(TextFamilyMustBeAssigned)                         \
    X(TextAskDeleteCurrenProperties) X(TextBeforeDeleteConfiguration) X(TextOpenSCADScripMustExist)          \
    X(TextThisItemHasConfiguration) X(TextModuleNameMissing) X(TextTheItemTypeMustBeSpecificDrawing)         \
    X(TextNotAllowedIfHaveSpecificDrawing) X(TextNotAllowedIfHaveSTLGraphic) X(TextIndicateTheOrigin)        \
    X(TextItemCode) X(TextOriginCodeCantBeTheSame) X(TextTheOriginItemDoesNotExists)                         \
    X(TextTheOriginItemDoesNotHaveConfig) X(TextTheConfigHasBeenCopied) X(TextItemTypeMustBeNone)            \
    X(TextNotAnSTLFile) X(TextFileNotRead)                                                                   \
    X(BtnLoadSTL) X(BtnLoadPhoto) X(BtnCleanDrawing) X(BtnImportDrawing) X(BtnSaveDrawing) X(BtnEditDrawing)  \
    X(BtnProduceImage) X(BtnSynchronizeProperties) X(TextSaveDrawingNotAvailable)                         \
    X(TextEditDrawingNotAvailable)
// clang-format on

// The captions and messages of the item screens, one set for the whole program:
// creating an instance or changing the language on any instance rewrites the set.
class TIntlItems {
public:
    explicit TIntlItems(TLanguageLocation ALang) { ChangeLanguage(ALang); }

    static void ChangeLanguage(TLanguageLocation ALang);

#define CORVELAN_ITEMS_TEXT_FIELD(name) static inline QString name;
    CORVELAN_ITEMS_TEXTS(CORVELAN_ITEMS_TEXT_FIELD)
#undef CORVELAN_ITEMS_TEXT_FIELD
};
