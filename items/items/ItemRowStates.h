#pragma once

#include "ConfigEditBracket.h"
#include "ModelItems.h"

#include <memory>
#include <vector>

// What saving does with one of an item's rows (a price, a property value) by its state.
template <class TRow> struct TRowWrites {
    void (TItemsModel::*Insert)(const TRow&);
    void (TItemsModel::*Update)(const TRow&);
    void (TItemsModel::*Delete)(const TRow&);
};

// Writes each row by its state in one transaction (joining the caller's): rsNew
// inserted, rsModified updated, rsDeleted deleted when AStored says the row is in the
// database. A non-empty AItem writes the rows under that code (a new item's).
template <class TRow, class TStored>
void WriteRowsByState(TItemsModel& AModel, const std::vector<std::unique_ptr<TRow>>& ARows,
                      const QString& AItem, const TRowWrites<TRow>& AWrites, TStored AStored) {
    TTransaction transaction(AModel.DBController());
    for (const auto& row : ARows) {
        if (!AItem.isEmpty() && row->FCD_ITEM->AsString() != AItem)
            WithinEdit(*row, [&] {
                row->FCD_ITEM->SetAsString(AItem);
                return 0;
            });
        if (row->LineState == rsNew)
            (AModel.*AWrites.Insert)(*row);
        else if (row->LineState == rsModified)
            (AModel.*AWrites.Update)(*row);
        else if (row->LineState == rsDeleted && AStored(*row))
            (AModel.*AWrites.Delete)(*row);
    }
    transaction.Commit();
}
