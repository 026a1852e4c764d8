#pragma once

#include "ORMConfigMember.h"

#include <QList>
#include <QString>
#include <QStringList>

class TCustomOrm;
class TDisplayFormats;
class TItemOrm;

// What the editor's header shows of the configured item, in the display formats.
struct TItemHeaderTexts {
    QString Code, Description, Dimensions, Props, Price, Cost;
    // The calculated price and cost; marked incomplete when the item's formula adds up the
    // rows' sums and a row is in error.
    QString CalcPrice, CalcCost;
    bool CalcPriceIncomplete = false, CalcCostIncomplete = false;
    QString FormulaPrice, FormulaCost;
    QString Unit; // "/UD"

    static TItemHeaderTexts Of(const TItemOrm& AItem);
    // "600 x 400 x 19": the measures in whole units.
    static QString DimensionsOf(const TCustomOrm& AItem);
    // "F = F01, T = T1, M = UD, C = BLA, ": family, type, unit and colour.
    static QString PropsOf(const TCustomOrm& AItem);
};

// One entry of a script tab's help list: a function, or a variable with the type a script
// sees it with and whether the script may change it.
struct TScriptHelpEntry {
    QString Name;
    QString Type;
    QString Mode;
    // "NAME   Type (Mode)".
    QString Text() const;
};
// The initial script sees the member's values and its parent's (PARENT_...); the final
// script also the functions over the member's components.
QList<TScriptHelpEntry> ScriptHelpEntries(bool AFinal, const TDisplayFormats& AFormats);

// The fields whose synonyms the form shows beside their formulas.
const QStringList& SynonymCaptionFields();
// "(WIDTH/W)": the field's synonym with its second name, or "(DIM_X)" without a synonym.
QString SynonymCaption(const QString& AField, const TSynonymDictionary& ASynonyms);
