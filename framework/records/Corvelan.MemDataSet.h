#pragma once

#include "Corvelan.ORMField.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

enum TDataSetState : quint8 { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey };

// A one-row in-memory table: the storage of a record and of a screen's dataset.
// It owns its fields, in definition order. States as in any dataset: Append/Edit
// start a change, Post keeps it (after the required-field check), Cancel restores
// the row as it was before (an append on an empty table empties it again). Edit on
// an empty table starts an append.
class TMemDataSet {
public:
    TMemDataSet() = default;
    virtual ~TMemDataSet();
    TMemDataSet(const TMemDataSet&) = delete;
    TMemDataSet& operator=(const TMemDataSet&) = delete;

    // Takes the field; names are unique regardless of case. Allowed at any time:
    // a field added to an open table starts null.
    TOrmField& AddField(std::unique_ptr<TOrmField> field);
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    TOrmField& Field(int index) const { return *FFields[static_cast<size_t>(index)]; }
    // Case-insensitive lookups; FieldByName throws when the field is missing.
    TOrmField* FindField(const QString& name) const;
    TOrmField& FieldByName(const QString& name) const;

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
    void CheckActive() const;
    void SetHasRow(bool hasRow);
    void ClearValues();
    void MarkChanged(int first, int last);
    void SaveRow();

    std::vector<std::unique_ptr<TOrmField>> FFields;
    QHash<QString, int> FIndexByName; // upper-case names
    TDataSetState FState = dsInactive;
    bool FHasRow = false;
    bool FModified = false;
    std::vector<TFieldValue> FSavedValues;
    bool FSavedHasRow = false;
    int FDisableCount = 0;
    int FChangedFirst = -1;
    int FChangedLast = -1;
};
