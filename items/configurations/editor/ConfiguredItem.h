#pragma once

#include "ManufacturingTypes.h"
#include "ModelConfigurations.h"
#include "ORMItems.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>

class TDBController;
class TDisplayFormats;
class TItemTypesModel;

// The item the configuration editor works on: its own copy, expanded and evaluated with
// the synonyms in force, and the fingerprint of its stored rows as this editor last read
// or wrote them, so that a store never overwrites rows another window stored meanwhile.
// Holds the configurations model the editor's parts read and write through.
class TConfiguredItem {
public:
    using TMembers = TConfigMemberOrm::TMembers;

    TConfiguredItem(TDBController& ADBController, const TDisplayFormats& AFormats);
    ~TConfiguredItem();
    TConfiguredItem(const TConfiguredItem&) = delete;
    TConfiguredItem& operator=(const TConfiguredItem&) = delete;

    TConfigurationsModel& Model() const { return *FModel; }
    TItemOrm* Item() const { return FItem.get(); }
    // The item's code; empty without an item.
    QString Code() const;

    // The item becomes the configured one and its stored rows are remembered.
    void Adopt(std::unique_ptr<TItemOrm> AItem);
    // The item's configuration read from the stored rows when it holds none, then the
    // item evaluated; the evaluation's failure text, if any (the item is kept).
    std::optional<QString> ExpandAndEvaluate();
    // No item any more; its members go with it.
    void Release();

    // The item's own formulas with a fresh synonym table; failures reach the caller.
    // Evaluating the configured item itself tells the evaluated hook.
    void Evaluate(TItemOrm& AItem);
    void SetOnEvaluated(std::function<void()> AHook) { FOnEvaluated = std::move(AHook); }
    // The synonyms as stored now.
    TConfigMemberOrm::TSynonyms Synonyms() const;
    // Expands and evaluates any item, as the editor does, without taking it.
    QString Load(TItemOrm& AItem);
    // The stored item of that code; none when it is gone.
    std::unique_ptr<TItemOrm> Read(const QString& ACode) const;
    // The drawable kind of the component item's type; none without one.
    TCSGObject ComponentKind(const QString& AItemCode) const;
    // Whether the member, or a member of its branch, is the configured item itself.
    bool Composes(const TConfigMemberOrm& AMember) const;

    enum class TStoreResult { Stored, ChangedMeanwhile };
    // Writes the first-level members as the item's stored rows numbered 0, 1, 2 ... in one
    // transaction, unless the stored rows changed since they were remembered; a failure
    // of the database is thrown and leaves the stored rows as they were.
    TStoreResult Store();
    // The rows found by the last refused store count as read: the next store overwrites them.
    void TakeRowsStoredMeanwhile() { FStoredRows = FFoundRows; }
    // Remembers what the stored rows look like now.
    void RememberStoredRows();
    // A copy of the item without members, to be shown again with its stored rows; counted.
    std::unique_ptr<TItemOrm> CopyToReload();
    // Counts the reloads: a caller holding members checks it after a store.
    int Reloads() const { return FReloads; }

    // The formula of the item (FORMULA_CALC_PRICE or FORMULA_CALC_COST) tried on a copy and
    // stored when it evaluates; the reason when it does not, or when another user changed
    // the stored formula meanwhile (nothing is stored then).
    std::optional<QString> StoreFormula(const QString& AField, const QString& AFormula);
    // The stored formula taken into the item, which is evaluated again.
    void TakeFormula(const QString& AField, const QString& AFormula);
    // The calculated price (or cost) written as the item's price (cost) in the default
    // schema, and taken into the item.
    void ApplyCalculated(bool APrice);
    // The bill of materials of the item as now evaluated; its total is the calculated price.
    TBillOfMaterials BillOfMaterials() const;

private:
    TDBController& FDBController;
    const TDisplayFormats& FFormats;
    std::unique_ptr<TConfigurationsModel> FModel;
    // Only the kind of a component is read: the types' list and lookups stay closed.
    std::unique_ptr<TItemTypesModel> FItemTypes;
    std::unique_ptr<TItemOrm> FItem;
    QByteArray FStoredRows;
    QByteArray FFoundRows;
    int FReloads = 0;
    std::function<void()> FOnEvaluated;
};
