#include "Corvelan.MemDataSet.h"

#include "Corvelan.Exceptions.h"

#include <new>

TMemDataSet::~TMemDataSet() {
    FFields.clear();
    FAddedFields.clear();
    for (size_t i = FBlockCount; i > 0; --i)
        FBlockFields[i - 1].~TOrmField();
    ::operator delete(FBlockFields, std::align_val_t(alignof(TOrmField)));
}

TOrmField& TMemDataSet::AddField(std::unique_ptr<TOrmField> field) {
    if (field->FDataSet)
        throw Exception(QStringLiteral("Field '%1' already belongs to a dataset").arg(field->FieldName()));
    Added(*field);
    FAddedFields.push_back(std::move(field));
    return *FFields.back();
}

// A field made for this table takes its place after the others.
void TMemDataSet::Added(TOrmField& field) {
    const QString key = field.FieldName().toUpper();
    if (FIndexByName.contains(key))
        throw Exception(QStringLiteral("Duplicate field name '%1'").arg(field.FieldName()));
    const int index = FieldCount();
    FieldAboutToBeAdded(index);
    field.FDataSet = this;
    field.FIndex = index;
    field.FValue = {};
    FIndexByName.insert(key, index);
    FFields.push_back(&field);
    FRequiredKnown = false;
    FRequiredHeld = false;
    FieldAdded(index);
}

void TMemDataSet::NewBlock(size_t count) {
    if (!FFields.empty() || FBlockFields) throw Exception(QStringLiteral("The table already has columns"));
    if (count == 0) return;
    FBlockFields = static_cast<TOrmField*>(
        ::operator new(count * sizeof(TOrmField), std::align_val_t(alignof(TOrmField))));
    FFields.reserve(count);
}

void TMemDataSet::AddFields(size_t count, const std::function<TOrmField*(void*, size_t)>& make) {
    NewBlock(count);
    FIndexByName.reserve(static_cast<qsizetype>(count));
    for (size_t i = 0; i < count; ++i) {
        TOrmField* field = make(FBlockFields + i, i);
        ++FBlockCount;
        Added(*field);
    }
}

void TMemDataSet::CopyFrom(const TMemDataSet& source, bool asNewRow) {
    const size_t count = source.FFields.size();
    NewBlock(count);
    FSharedTexts = source.SharedTexts();
    for (const TOrmField* from : source.FFields) {
        TOrmField* field = new (FBlockFields + FBlockCount)
            TOrmField(TOrmField::TDefinitionOf{*from}, (*FSharedTexts)[FBlockCount]);
        ++FBlockCount;
        field->FDataSet = this;
        field->FIndex = from->FIndex;
        field->FValue = from->FValue;
        FFields.push_back(field);
    }
    FIndexByName = source.FIndexByName;
    FRequiredKnown = false;
    FRequiredHeld = false;
    ForgetSavedValues();
    // A cancel of the new row empties the table again.
    FRowSaved = asNewRow;
    FSavedHasRow = false;
    FModified = false;
    FState = asNewRow ? dsInsert : source.Active() ? dsBrowse : dsInactive;
    FHasRow = asNewRow || source.FHasRow;
}

const std::shared_ptr<const std::vector<TOrmFieldTexts>>& TMemDataSet::SharedTexts() const {
    if (FSharedTexts && FSharedTexts->size() == FFields.size() && !FTextsChanged) return FSharedTexts;
    auto texts = std::make_shared<std::vector<TOrmFieldTexts>>();
    texts->reserve(FFields.size());
    for (const TOrmField* field : FFields)
        texts->push_back(*field->FTexts);
    // The fields here read them too, so that the next copy finds them current; their own
    // texts stay as they were (a name read before still reads the same).
    for (size_t i = 0; i < FFields.size(); ++i)
        FFields[i]->FTexts = &(*texts)[i];
    FSharedTexts = std::move(texts);
    FTextsChanged = false;
    return FSharedTexts;
}

TOrmField* TMemDataSet::FindField(const QString& name) const {
    // Names are mostly asked for as they are kept, upper-case: found without a copy.
    auto found = FIndexByName.constFind(name);
    if (found == FIndexByName.cend()) found = FIndexByName.constFind(name.toUpper());
    return found == FIndexByName.cend() ? nullptr : &Field(*found);
}

TOrmField& TMemDataSet::FieldByName(const QString& name) const {
    if (TOrmField* field = FindField(name)) return *field;
    throw Exception(QStringLiteral("Field '%1' not found").arg(name));
}

void TMemDataSet::CheckActive() const {
    if (!Active()) throw Exception(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TMemDataSet::CreateDataSet() {
    Close();
    FState = dsBrowse;
}

void TMemDataSet::Close() {
    if (!Active()) return;
    SetHasRow(false);
    ClearValues();
    ForgetSavedValues();
    FModified = false;
    FState = dsInactive;
}

void TMemDataSet::SetHasRow(bool hasRow) {
    if (hasRow == FHasRow) return;
    RowCountAboutToChange(hasRow);
    FHasRow = hasRow;
    RowCountChanged(hasRow);
}

void TMemDataSet::ClearValues() {
    FRequiredHeld = false;
    for (const auto& field : FFields)
        field->FValue = {};
    MarkChanged(0, FieldCount() - 1);
}

void TMemDataSet::SaveRow() {
    ForgetSavedValues();
    FSavedRow.reserve(FFields.size());
    for (const auto& field : FFields)
        FSavedRow.push_back(field->FValue);
    FRowSaved = true;
    FSavedHasRow = FHasRow;
    FModified = false;
}

void TMemDataSet::BeforeWrite(TOrmField& field) {
    if (field.FRequired) FRequiredHeld = false;
    if (!CanModify() || FRowSaved || field.FSaved || field.FDataSet != this) return;
    FSavedValues.push_back({field.FIndex, field.FValue});
    field.FSaved = true;
}

void TMemDataSet::ForgetSavedValues() {
    for (const TSavedValue& saved : FSavedValues)
        FFields[static_cast<size_t>(saved.Index)]->FSaved = false;
    FSavedValues.clear();
    FSavedRow.clear();
    FRowSaved = false;
}

const std::vector<int>& TMemDataSet::RequiredFields() {
    if (!FRequiredKnown) {
        FRequiredHeld = false;
        FRequiredFields.clear();
        for (size_t i = 0; i < FFields.size(); ++i)
            if (FFields[i]->Required()) FRequiredFields.push_back(static_cast<int>(i));
        FRequiredKnown = true;
    }
    return FRequiredFields;
}

void TMemDataSet::Append() {
    CheckActive();
    if (CanModify()) {
        if (FModified)
            Post();
        else
            Cancel();
    }
    SaveRow();
    FState = dsInsert;
    ClearValues();
    SetHasRow(true);
}

void TMemDataSet::Edit() {
    CheckActive();
    if (CanModify()) return;
    if (!FHasRow) {
        Append();
        return;
    }
    ForgetSavedValues();
    FSavedHasRow = true;
    FModified = false;
    FState = dsEdit;
}

void TMemDataSet::Post() {
    CheckActive();
    if (!CanModify()) return;
    CheckRequiredFields();
    FState = dsBrowse;
    FModified = false;
    ForgetSavedValues();
}

// Only a write into a required field, or a change of what is required, can break what
// the last post found.
void TMemDataSet::CheckRequiredFields() {
    const std::vector<int>& required = RequiredFields();
    if (FRequiredHeld) return;
    for (const int index : required) {
        const TOrmField& field = *FFields[static_cast<size_t>(index)];
        if (field.Required() && field.IsNull() && field.AutoGenerateValue() != arAutoInc)
            throw Exception(QStringLiteral("Field '%1' must have a value").arg(field.FieldName()));
    }
    FRequiredHeld = true;
}

void TMemDataSet::Cancel() {
    if (!CanModify()) return;
    if (FRowSaved)
        for (size_t i = 0; i < FFields.size(); ++i)
            FFields[i]->FValue = i < FSavedRow.size() ? FSavedRow[i] : TFieldValue();
    else
        for (const TSavedValue& saved : FSavedValues)
            FFields[static_cast<size_t>(saved.Index)]->FValue = saved.Value;
    ForgetSavedValues();
    FState = dsBrowse;
    FModified = false;
    MarkChanged(0, FieldCount() - 1);
    SetHasRow(FSavedHasRow);
}

void TMemDataSet::FieldChanged(const TOrmField& field) {
    if (CanModify()) FModified = true;
    MarkChanged(field.Index(), field.Index());
}

void TMemDataSet::MarkChanged(int first, int last) {
    if (first > last) return;
    if (FDisableCount == 0) {
        ValuesChanged(first, last);
        return;
    }
    FChangedFirst = FChangedFirst < 0 ? first : std::min(FChangedFirst, first);
    FChangedLast = std::max(FChangedLast, last);
}

void TMemDataSet::EnableControls() {
    if (FDisableCount == 0 || --FDisableCount > 0) return;
    if (FChangedFirst < 0) return;
    const int first = std::exchange(FChangedFirst, -1);
    const int last = std::exchange(FChangedLast, -1);
    ValuesChanged(first, last);
}
