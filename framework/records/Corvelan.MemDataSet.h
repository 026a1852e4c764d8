#pragma once

#include "Corvelan.ORMField.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

enum TDataSetState : quint8 { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey };

// A one-row in-memory table: the storage of a record and of a screen's dataset.
// It owns its fields, in definition order, and holds their values side by side. States
// as in any dataset: Append/Edit start a change, Post keeps it (after the required-field
// check), Cancel restores the row as it was before (an append on an empty table empties
// it again). Edit on an empty table starts an append. An edit keeps the former value of
// each field as it is first written, so a change costs what it writes, not the width of
// the row.
//
// A copy (CopyFrom) shares the definitions of its source's fields and, until one of the
// two writes, its values.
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
    // field of each index at the place given.
    void AddFields(size_t count, const std::function<TOrmField*(void* place, size_t index)>& make);
    int FieldCount() const { return FFieldCount; }
    TOrmField& Field(int index) const {
        return index < FBlockCount ? FBlock[index] : *FMore->Added[static_cast<size_t>(index - FBlockCount)];
    }
    // Case-insensitive lookups; FieldByName throws when the field is missing.
    TOrmField* FindField(const QString& name) const;
    TOrmField& FieldByName(const QString& name) const;
    // The definitions every field of the table was made from, in order, with no field
    // holding one of its own or added beside them; otherwise null. Tables that answer the
    // same have the same fields at the same indices.
    const std::shared_ptr<const TOrmFieldDefs>& PlainDefinitions() const;

    // Takes the column definitions (not the handlers) and the values of `source` into a
    // table without columns: a cheap copy for a record of the same columns. AsNewRow:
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
    friend class TOrmField;
    friend class TCustomOrm;

    using TValues = std::vector<TFieldValue>;
    using TDefsPtr = std::shared_ptr<const TOrmFieldDefs>;

    // The fields of `defs`, into a table without columns, holding `values` (one per
    // field; none: null).
    void MakeFields(TDefsPtr defs, std::shared_ptr<std::vector<TFieldValue>> values = nullptr);
    // The definitions of every field, for a copy: those the fields were made from while no
    // field has changed its own and none was added, otherwise made again.
    const TDefsPtr& SharedDefinitions() const;
    void DefinitionChanged() {
        FDefsChanged = true;
        FCustomized = true;
    }
    // The index of the field of that name: regardless of case, or as written.
    int IndexOf(const QString& name) const;
    int IndexOfExact(const QString& name) const;

    // The values become this table's alone before it writes them.
    void OwnValues();
    void SetValues(std::shared_ptr<TValues> values);
    std::shared_ptr<TValues> ShareValues() const {
        FValuesShared = true;
        return FValues;
    }
    // Puts back values shared before (a field added since goes back to null).
    void RestoreValues(std::shared_ptr<TValues> values);

    void SetHandler(int index, TOrmField::TValidateEvent handler);
    const TOrmField::TValidateEvent& HandlerOf(int index) const;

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

    // Room for the block of the first fields, for a table without columns.
    void NewBlock(size_t count);
    // FValues holds its values elsewhere now: the fields are told.
    void ValuesMoved();
    // Takes a field made for this table after the others; `owner` holds a field made alone.
    void Adopt(TOrmField& field, std::unique_ptr<TOrmField> owner);

    // What finding a field, reading and writing it read comes first.
    TOrmField* FBlock = nullptr; // the first fields, made at once
    TFieldValue* FValueData = nullptr;
    int FBlockCount = 0;
    int FFieldCount = 0;
    TDataSetState FState = dsInactive;
    bool FHasRow = false;
    bool FModified = false;
    bool FRowSaved = false;
    bool FSavedHasRow = false;
    bool FRequiredKnown = false;
    // The required fields held values at the last post and none was written since.
    bool FRequiredHeld = false;
    // A field holds a definition of its own or was added beyond FDefs.
    bool FCustomized = false;
    mutable bool FDefsChanged = false;
    // Another may hold FValues too: a write asks, and copies them if so.
    mutable bool FValuesShared = false;
    std::shared_ptr<TValues> FValues;
    // The definitions the block was made from, which also find its names.
    TDefsPtr FDefs;
    // What a table whose fields are not all those of FDefs holds besides: most hold none.
    struct TMore {
        std::vector<std::unique_ptr<TOrmField>> Added; // made alone, after the block
        // The names of the fields that FDefs does not hold: upper-case, and as written.
        QHash<QString, int> ByUpperName;
        QHash<QString, int> ByName;
        std::vector<int> Required;
        // What copies take (see SharedDefinitions).
        TDefsPtr CopyDefs;
    };
    TMore& More() const;
    mutable std::unique_ptr<TMore> FMore;
    // Before an append, the whole row (shared); before an edit, each field written since.
    std::shared_ptr<TValues> FSavedRow;
    struct TSavedValue {
        int Index;
        TFieldValue Value;
    };
    std::vector<TSavedValue> FSavedValues;
    std::vector<TOrmField::TValidateEvent> FHandlers;
    int FDisableCount = 0;
    int FChangedFirst = -1;
    int FChangedLast = -1;
};
