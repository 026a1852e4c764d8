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

// The row under that item's code; an empty code leaves it as it is.
template <class TRow> void SetRowItem(TRow& ARow, const QString& AItem) {
    if (AItem.isEmpty() || ARow.FCD_ITEM->AsString() == AItem) return;
    WithinEdit(ARow, [&] {
        ARow.FCD_ITEM->SetAsString(AItem);
        return 0;
    });
}

// Writes each row by its state in one transaction (joining the caller's): rsNew
// inserted, rsModified updated, rsDeleted deleted when AStored says the row is in the
// database. A non-empty AItem writes the rows under that code (a new item's).
template <class TRow, class TStored>
void WriteRowsByState(TItemsModel& AModel, const std::vector<std::unique_ptr<TRow>>& ARows,
                      const QString& AItem, const TRowWrites<TRow>& AWrites, TStored AStored) {
    TTransaction transaction(AModel.DBController());
    for (const auto& row : ARows) {
        SetRowItem(*row, AItem);
        if (row->LineState == rsNew)
            (AModel.*AWrites.Insert)(*row);
        else if (row->LineState == rsModified)
            (AModel.*AWrites.Update)(*row);
        else if (row->LineState == rsDeleted && AStored(*row))
            (AModel.*AWrites.Delete)(*row);
    }
    transaction.Commit();
}

// Inserts under AItem, in one transaction (joining the caller's), every row AHolds keeps,
// whatever its state: the rows a clone's table shows, all new to the clone.
template <class TRow, class THolds>
void InsertRows(TItemsModel& AModel, const std::vector<std::unique_ptr<TRow>>& ARows, const QString& AItem,
                void (TItemsModel::*AInsert)(const TRow&), THolds AHolds) {
    TTransaction transaction(AModel.DBController());
    for (const auto& row : ARows) {
        if (!AHolds(*row)) continue;
        SetRowItem(*row, AItem);
        (AModel.*AInsert)(*row);
    }
    transaction.Commit();
}
