#pragma once

#include "ModelItemPrices.h"
#include "ModelItemProperties.h"
#include "ModelItems.h"

#include <QString>

#include <memory>

// How the item screen is editing its item: a stored item modified, or a new or cloned
// one inserted.
enum class TItemEditState { None = 0, Modify = 1, Insert = 2 };

// What a clone takes from its origin besides the item row.
struct TCloneOptions {
    bool Configuration = false;
    bool Prices = false;
    bool Properties = false;
    bool Images = false;
    bool Documents = false;
};

// What Accept writes. The lists are the screen's; for a pending clone (CloneOrigin
// set) they hold the clone's rows as its tables show them (the origin's, as the options
// brought them, with what was typed); without lists a clone takes the origin's stored
// prices and properties by the options.
struct TItemAcceptance {
    TItemEditState State = TItemEditState::None;
    TItemOrm* Edited = nullptr;
    // The item as it was when the edit began; required for a modification.
    TItemOrm* Shown = nullptr;
    TItemPrices* Prices = nullptr;
    TItemProperties* Properties = nullptr;
    QString CloneOrigin;
    TCloneOptions CloneOptions;
};

// Why an item may not be deleted: the text and whether it is a warning box rather than
// a line on the message line. No text: it may be deleted.
struct TDeleteRefusal {
    QString Message;
    bool Warning = false;
};

// The editing operations of the item screen below the screen itself: the code lock of
// a used item, the duplicate-code check, the writes of Accept in one transaction, the
// reload after Cancel, the copy a clone starts from and the checks before a delete.
class TItemEditing {
public:
    explicit TItemEditing(TItemsModel& AModel) : FModel(AModel) {}

    // Modify: true when the item's code must stay as it is (the item is used on a
    // document line or has a configuration). Remembers the code for DuplicateCode.
    bool CodeLocked(const QString& ACode);
    // The refusal for a code another item has, formatted with the word "Code"; empty
    // when the code is free. A modified item whose code did not change is not queried.
    QString DuplicateCode(TItemEditState AState, const TItemOrm& AEdited);

    // Before the writes of Accept: an item with a family and no property takes over the
    // family's property types. Answers the message of the synchronisation, if any.
    QString TakeOverFamilyProperties(const TItemOrm& AEdited, TItemProperties& AProperties);
    // Writes prices, properties and the item by their states (modify), or the item and
    // then the clone's rows or the new item's lists under its code (insert), all in one
    // transaction: everything is stored or nothing.
    void Accept(const TItemAcceptance& AAcceptance);

    // Cancel: the lists as stored, so that a later Modify starts from the database.
    void Reload(const QString& ACode, TItemPrices& APrices, TItemProperties& AProperties);
    // New: one empty price per schema and no property.
    void ReloadForNew(TItemPrices& APrices, TItemProperties& AProperties);

    // The copy a clone edits: the shown item's values with its configuration loaded,
    // blank scripts cleared.
    std::unique_ptr<TItemOrm> PrepareClone(const TItemOrm& AShown);
    // A pending clone's prices and properties: the origin's stored ones when it takes them,
    // else none (one empty price per schema), as for a new item.
    void LoadClonePrices(const QString& AOrigin, bool ATake, TItemPrices& APrices);
    void LoadCloneProperties(const QString& AOrigin, bool ATake, TItemProperties& AProperties);
    // The clone's pictures are the origin's when it takes its images, else none; it shows a
    // configuration when it takes one the origin has.
    static void TakeCloneParts(const TItemOrm& AOrigin, const TCloneOptions& AOptions, TItemOrm& AClone);

    TDeleteRefusal DeleteRefusal(const TItemOrm& AShown);

    // The Delete key on a lookup: clears the column behind it in the edited item; the
    // family stays while the item has properties. False when nothing was cleared.
    static bool ClearLookup(TItemOrm& AEdited, const QString& AColumn, const TItemProperties& AProperties);

private:
    void CompleteClone(const TItemAcceptance& AAcceptance, const QString& ACode);

    TItemsModel& FModel;
    QString FOriginalCode;
};
