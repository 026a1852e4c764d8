#pragma once

#include "Corvelan.IntlCommon.h"

#include <span>

// The groups of the search configuration screen, in their order.
enum class TConfigSearchsGroup { Sheets, SalesDocuments, PurchaseDocuments };

// One module tab of the search configuration screen: its widgets are
// "TabItem<Name>" and "TreeView<Name>"; its tree shows the logged user's columns of
// the search, and the profile option decides whether the user sees and uses it.
struct TConfigSearchsTab {
    const char* Name;
    TConfigSearchsGroup Group;
    const char* SearchCode;
    const char* Option;
    const QString* Caption; // a common text, filled for the language by TIntlCommon
};

// The sixteen tabs, group by group in the order they stand.
std::span<const TConfigSearchsTab> ConfigSearchsTabs();
