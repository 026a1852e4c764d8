#pragma once

#include "Corvelan.ORMField.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

enum TDataSetState : quint8 { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey };

// A one-row in-memory table: the storage of a record and of a screen's dataset.
// It owns its fields, in definition order. States as in any dataset: Append/Edit
// start a change, Post keeps it (after the required-field check), Cancel restores
// the row as it was before (an append on an empty table empties it again). Edit on
// an empty table starts an append. An edit keeps the former value of each field as it
// is first written, so a change costs what it writes, not the width of the row.
class TMemDataSet {
public:
    TMemDataSet() = default;
    virtual ~TMemDataSet();
    TMemDataSet(const TMemDataSet&) = delete;
    TMemDataSet& operator=(const TMemDataSet&) = delete;

    // Takes the field; names are unique regardless of case. Allowed at any time:
    // a field added to an open table starts null.
    TOrmField& AddField(std::unique_ptr<TOrmField> field);
    // The same for `count` fields at once, into a table without columns: `make` builds the
    // field of each index at the place given. The fields lie together, as a copy's do, so
    // that a pass over many records reads less memory.
    void AddFields(size_t count, const std::function<TOrmField*(void* place, size_t index)>& make);
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    TOrmField& Field(int index) const {
        const auto at = static_cast<size_t>(index);
        return at < FBlockCount ? FBlockFields[at] : *FFields[at];
    }
    // Case-insensitive lookups; FieldByName throws when the field is missing.
    TOrmField* FindField(const QString& name) const;
    TOrmField& FieldByName(const QString& name) const;

    // Takes the column definitions (not the handlers) and the values of `source` into a
    // table without columns: a cheap copy for a record of the same columns, whose fields
    // share the texts of their definitions with the source's. AsNewRow:
    // the values form an appended row not posted yet; otherwise the table is open (or
    // closed) with or without a row as the source is, its change in progress not copied.
    void CopyFrom(const TMemDataSet& source, bool asNewRow);
    // Opens the table, empty (closing it first).
    void CreateDataSet();
    void Close();
    bool Active() const { return FState != dsInactive; }
    bool IsEmpty() const { return !FHasRow; }
    TDataSetState State() const { return FState; }
    bool CanModify() const { return FState == dsEdit || FState == dsInsert || FState == dsSetKey; }
    // A field was written since the change started.
    bool Modified() const { return FModified; }

    void Append();
    void Insert() { Append(); }
    void Edit();
    void Post();
    void Cancel();

    // While disabled, value changes are gathered and reported once on enabling.
    void DisableControls() { ++FDisableCount; }
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }

    // Called by the fields after each write.
    void FieldChanged(const TOrmField& field);

protected:
    // Notifications for views of the table.
    virtual void RowCountAboutToChange(bool willHaveRow) {}
    virtual void RowCountChanged(bool hasRow) {}
    virtual void ValuesChanged(int firstField, int lastField) {}
    virtual void FieldAboutToBeAdded(int index) {}
    virtual void FieldAdded(int index) {}

private:
    // The texts of every field's definition, read by the fields of this table and of its
    // copies: made again when a field has changed one or fields were added since.
    const std::shared_ptr<const std::vector<TOrmFieldTexts>>& SharedTexts() const;
    friend class TOrmField;

    void CheckActive() const;
    void SetHasRow(bool hasRow);
    void ClearValues();
    void MarkChanged(int first, int last);
    void SaveRow();
    // Called by the fields before each write: keeps the field's value before the change.
    void BeforeWrite(TOrmField& field);
    void ForgetSavedValues();
    // The fields that are required, in order.
    const std::vector<int>& RequiredFields();
    // Raises "Field 'X' must have a value" for the first required field without one.
    void CheckRequiredFields();

    // Makes the block of the first fields, for a table without columns.
    void NewBlock(size_t count);
    void Added(TOrmField& field);

    // What finding a field and writing it read comes first, in one cache line.
    std::vector<TOrmField*> FFields;
    // The owners: fields added one by one, and those a copy or AddFields made at once
    // (one block, the first fields in order).
    TOrmField* FBlockFields = nullptr;
    size_t FBlockCount = 0;
    TDataSetState FState = dsInactive;
    bool FHasRow = false;
    bool FModified = false;
    std::vector<std::unique_ptr<TOrmField>> FAddedFields;
    mutable std::shared_ptr<const std::vector<TOrmFieldTexts>> FSharedTexts;
    // A field took texts of its own since they were shared.
    mutable bool FTextsChanged = false;
    QHash<QString, int> FIndexByName; // upper-case names
    // Before an append, the whole row; before an edit, each field written since.
    std::vector<TFieldValue> FSavedRow;
    bool FRowSaved = false;
    struct TSavedValue {
        int Index;
        TFieldValue Value;
    };
    std::vector<TSavedValue> FSavedValues;
    bool FSavedHasRow = false;
    std::vector<int> FRequiredFields;
    bool FRequiredKnown = false;
    // The required fields held values at the last post and none was written since.
    bool FRequiredHeld = false;
    int FDisableCount = 0;
    int FChangedFirst = -1;
    int FChangedLast = -1;
};
