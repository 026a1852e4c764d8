#include "Corvelan.MemDataSet.h"

#include "Corvelan.Exceptions.h"

#include <new>

TMemDataSet::~TMemDataSet() {
    FFields.clear();
    FAddedFields.clear();
    for (size_t i = FCopiedCount; i > 0; --i)
        FCopiedFields[i - 1].~TOrmField();
    ::operator delete(FCopiedFields);
}

TOrmField& TMemDataSet::AddField(std::unique_ptr<TOrmField> field) {
    if (field->FDataSet)
        throw Exception(QStringLiteral("Field '%1' already belongs to a dataset").arg(field->FieldName()));
    const QString key = field->FieldName().toUpper();
    if (FIndexByName.contains(key))
        throw Exception(QStringLiteral("Duplicate field name '%1'").arg(field->FieldName()));
    const int index = FieldCount();
    FieldAboutToBeAdded(index);
    field->FDataSet = this;
    field->FIndex = index;
    field->FValue = {};
    FIndexByName.insert(key, index);
    FFields.push_back(field.get());
    FAddedFields.push_back(std::move(field));
    FieldAdded(index);
    return *FFields.back();
}

void TMemDataSet::CopyFrom(const TMemDataSet& source, bool asNewRow) {
    if (!FFields.empty()) throw Exception(QStringLiteral("The table already has columns"));
    const size_t count = source.FFields.size();
    FSharedTexts = source.SharedTexts();
    FCopiedFields = static_cast<TOrmField*>(::operator new(count * sizeof(TOrmField)));
    FFields.reserve(count);
    for (const TOrmField* from : source.FFields) {
        TOrmField* field = new (FCopiedFields + FCopiedCount)
            TOrmField(TOrmField::TDefinitionOf{*from}, (*FSharedTexts)[FCopiedCount]);
        ++FCopiedCount;
        field->FDataSet = this;
        field->FIndex = from->FIndex;
        field->FValue = from->FValue;
        FFields.push_back(field);
    }
    FIndexByName = source.FIndexByName;
    FSavedValues.clear();
    FSavedHasRow = false;
    FModified = false;
    FState = asNewRow ? dsInsert : source.Active() ? dsBrowse : dsInactive;
    FHasRow = asNewRow || source.FHasRow;
}

const std::shared_ptr<const std::vector<TOrmFieldTexts>>& TMemDataSet::SharedTexts() const {
    bool current = FSharedTexts && FSharedTexts->size() == FFields.size();
    for (size_t i = 0; current && i < FFields.size(); ++i)
        current = FFields[i]->FTexts == &(*FSharedTexts)[i];
    if (current) return FSharedTexts;
    auto texts = std::make_shared<std::vector<TOrmFieldTexts>>();
    texts->reserve(FFields.size());
    for (const TOrmField* field : FFields)
        texts->push_back(*field->FTexts);
    // The fields here read them too, so that the next copy finds them current; their own
    // texts stay as they were (a name read before still reads the same).
    for (size_t i = 0; i < FFields.size(); ++i)
        FFields[i]->FTexts = &(*texts)[i];
    FSharedTexts = std::move(texts);
    return FSharedTexts;
}

TOrmField* TMemDataSet::FindField(const QString& name) const {
    const auto found = FIndexByName.constFind(name.toUpper());
    return found == FIndexByName.cend() ? nullptr : FFields[static_cast<size_t>(*found)];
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
    FSavedValues.clear();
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
    for (const auto& field : FFields)
        field->FValue = {};
    MarkChanged(0, FieldCount() - 1);
}

void TMemDataSet::SaveRow() {
    FSavedValues.clear();
    FSavedValues.reserve(FFields.size());
    for (const auto& field : FFields)
        FSavedValues.push_back(field->FValue);
    FSavedHasRow = FHasRow;
    FModified = false;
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
    SaveRow();
    FState = dsEdit;
}

void TMemDataSet::Post() {
    CheckActive();
    if (!CanModify()) return;
    for (const auto& field : FFields)
        if (field->Required() && field->IsNull() && field->AutoGenerateValue() != arAutoInc)
            throw Exception(QStringLiteral("Field '%1' must have a value").arg(field->FieldName()));
    FState = dsBrowse;
    FModified = false;
    FSavedValues.clear();
}

void TMemDataSet::Cancel() {
    if (!CanModify()) return;
    for (size_t i = 0; i < FFields.size(); ++i)
        FFields[i]->FValue = i < FSavedValues.size() ? FSavedValues[i] : TFieldValue();
    FSavedValues.clear();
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
