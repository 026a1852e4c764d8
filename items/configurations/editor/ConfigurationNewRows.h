#pragma once

#include "ORMConfigMember.h"

#include <memory>

class TConfiguredItem;
class TDBController;
class TDisplayFormats;
class TItemOrm;

// The members of new first-level rows of the configured item: one for a component item,
// set up by the component's kind; a clone of a row; a paste of the copy kept. Each comes
// evaluated against the configured item, its formula error kept on it.
class TConfigurationNewRows {
public:
    TConfigurationNewRows(TConfiguredItem& AItem, TDBController& ADBController,
                          const TDisplayFormats& AFormats);
    ~TConfigurationNewRows();
    TConfigurationNewRows(const TConfigurationNewRows&) = delete;
    TConfigurationNewRows& operator=(const TConfigurationNewRows&) = delete;

    // The component's formulas with the synonyms in force; a board is laid down with the
    // named dimensions, other kinds take the component's stored measures; its own rows
    // come with it. Read in one transaction.
    std::unique_ptr<TConfigMemberOrm> For(const TItemOrm& AComponent);
    std::unique_ptr<TConfigMemberOrm> CloneOf(const TConfigMemberOrm& ARow) const;

    // The copy kept for pasting, as the member was when kept.
    void Keep(const TConfigMemberOrm& AMember) { FKept = AMember.Clone(); }
    TConfigMemberOrm* Kept() const { return FKept.get(); }
    // A new member from the kept copy, which stays as it is for the next paste.
    std::unique_ptr<TConfigMemberOrm> Paste() const;

private:
    TConfiguredItem& FItem;
    TDBController& FDBController;
    const TDisplayFormats& FFormats;
    std::unique_ptr<TConfigMemberOrm> FKept;
};
