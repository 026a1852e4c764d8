#include "Corvelan.MemDataSet.h"

#include "Corvelan.Exceptions.h"

#include <new>

namespace {

// The index of the name in a lookup by upper-case names; `upper` is made once when needed.
int FindUpper(const QHash<QString, int>& names, const QString& name, QString& upper) {
    auto found = names.constFind(name);
    if (found != names.cend()) return *found;
    if (upper.isNull()) upper = name.toUpper();
    found = names.constFind(upper);
    return found == names.cend() ? -1 : *found;
}

} // namespace

TMemDataSet::~TMemDataSet() {
    FMore.reset();
    // Only a field holding a definition of its own has anything to free.
    if (FCustomized)
        for (int i = FBlockCount; i > 0; --i)
            FBlock[i - 1].~TOrmField();
    if (FBlock) ::operator delete(FBlock - 1, std::align_val_t(alignof(TOrmField)));
}

TOrmField& TMemDataSet::AddField(std::unique_ptr<TOrmField> field) {
    if (field->DataSet())
        throw Exception(QStringLiteral("Field '%1' already belongs to a dataset").arg(field->FieldName()));
    TOrmField& added = *field;
    Adopt(added, std::move(field));
    return added;
}

void TMemDataSet::Adopt(TOrmField& field, std::unique_ptr<TOrmField> owner) {
    if (IndexOf(field.FieldName()) >= 0)
        throw Exception(QStringLiteral("Duplicate field name '%1'").arg(field.FieldName()));
    const int index = FieldCount();
    FieldAboutToBeAdded(index);
    OwnValues();
    FValues->emplace_back();
    ValuesMoved();
    if (TOrmField::TValidateEvent handler = field.Join(this, index, !owner))
        SetHandler(index, std::move(handler));
    More().ByUpperName.insert(field.FieldName().toUpper(), index);
    More().ByName.insert(field.FieldName(), index);
    if (owner)
        More().Added.push_back(std::move(owner));
    else
        ++FBlockCount;
    ++FFieldCount;
    FCustomized = true;
    FDefsChanged = true;
    FRequiredKnown = false;
    FRequiredHeld = false;
    FieldAdded(index);
}

void TMemDataSet::NewBlock(size_t count) {
    if (FieldCount() > 0 || FBlock) throw Exception(QStringLiteral("The table already has columns"));
    if (count == 0) return;
    // One slot more, in front: the table and its values, which the fields of the block find
    // there.
    FBlock = static_cast<TOrmField*>(
                 ::operator new((count + 1) * sizeof(TOrmField), std::align_val_t(alignof(TOrmField)))) +
             1;
    new (static_cast<void*>(FBlock - 1)) TOrmField::TBlockHead{this, FValueData};
}

void TMemDataSet::ValuesMoved() {
    FValueData = FValues->data();
    if (FBlock) (reinterpret_cast<TOrmField::TBlockHead*>(FBlock) - 1)->Values = FValueData;
}

void TMemDataSet::AddFields(size_t count, const std::function<TOrmField*(void*, size_t)>& make) {
    NewBlock(count);
    for (size_t i = 0; i < count; ++i) {
        TOrmField* field = make(FBlock + i, i);
        try {
            Adopt(*field, nullptr);
        } catch (...) {
            field->~TOrmField();
            throw;
        }
    }
}

void TMemDataSet::MakeFields(TDefsPtr defs, std::shared_ptr<TValues> values) {
    const size_t count = defs->Fields.size();
    NewBlock(count);
    for (size_t i = 0; i < count; ++i)
        new (FBlock + i) TOrmField(&defs->Fields[i], static_cast<int>(i));
    FBlockCount = static_cast<int>(count);
    FFieldCount = FBlockCount;
    SetValues(values ? std::move(values) : std::make_shared<TValues>(count));
    FDefs = std::move(defs);
    FDefsChanged = false;
    FRequiredKnown = false;
    FRequiredHeld = false;
}

void TMemDataSet::CopyFrom(const TMemDataSet& source, bool asNewRow) {
    // The values stay shared until one of the two tables writes.
    source.FValuesShared = true;
    MakeFields(source.SharedDefinitions(), source.FValues);
    ForgetSavedValues();
    // A cancel of the new row empties the table again.
    FRowSaved = asNewRow;
    FSavedHasRow = false;
    FModified = false;
    FState = asNewRow ? dsInsert : source.Active() ? dsBrowse : dsInactive;
    FHasRow = asNewRow || source.FHasRow;
}

TMemDataSet::TMore& TMemDataSet::More() const {
    if (!FMore) FMore = std::make_unique<TMore>();
    return *FMore;
}

const TMemDataSet::TDefsPtr& TMemDataSet::SharedDefinitions() const {
    if (FDefs && !FCustomized) return FDefs;
    if (FMore && FMore->CopyDefs && !FDefsChanged) return FMore->CopyDefs;
    auto defs = std::make_shared<TOrmFieldDefs>();
    defs->Fields.reserve(static_cast<size_t>(FieldCount()));
    for (int i = 0; i < FieldCount(); ++i)
        defs->Fields.push_back(*Field(i).FDef);
    defs->Index();
    // The fields here keep reading their own: a name read before still reads the same.
    More().CopyDefs = std::move(defs);
    FDefsChanged = false;
    return FMore->CopyDefs;
}

int TMemDataSet::IndexOf(const QString& name) const {
    // Names are mostly asked for as they are kept, upper-case: found without a copy.
    QString upper;
    if (FDefs)
        if (const int index = FindUpper(FDefs->ByUpperName, name, upper); index >= 0) return index;
    return FMore ? FindUpper(FMore->ByUpperName, name, upper) : -1;
}

int TMemDataSet::IndexOfExact(const QString& name) const {
    if (FDefs)
        if (const auto found = FDefs->ByName.constFind(name); found != FDefs->ByName.cend()) return *found;
    if (!FMore) return -1;
    const auto found = FMore->ByName.constFind(name);
    return found == FMore->ByName.cend() ? -1 : *found;
}

TOrmField* TMemDataSet::FindField(const QString& name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &Field(index);
}

const std::shared_ptr<const TOrmFieldDefs>& TMemDataSet::PlainDefinitions() const {
    static const TDefsPtr none;
    return FCustomized ? none : FDefs;
}

TOrmField& TMemDataSet::FieldByName(const QString& name) const {
    if (TOrmField* field = FindField(name)) return *field;
    throw Exception(QStringLiteral("Field '%1' not found").arg(name));
}

void TMemDataSet::OwnValues() {
    if (FValues && !FValuesShared) return;
    FValuesShared = false;
    if (!FValues)
        FValues = std::make_shared<TValues>(static_cast<size_t>(FieldCount()));
    else if (FValues.use_count() > 1)
        FValues = std::make_shared<TValues>(*FValues);
    else
        return;
    ValuesMoved();
}

void TMemDataSet::SetValues(std::shared_ptr<TValues> values) {
    FValues = std::move(values);
    ValuesMoved();
    FValuesShared = FValues.use_count() > 1;
}

void TMemDataSet::RestoreValues(std::shared_ptr<TValues> values) {
    SetValues(std::move(values));
    if (FValues->size() < static_cast<size_t>(FieldCount())) {
        OwnValues();
        FValues->resize(static_cast<size_t>(FieldCount()));
        ValuesMoved();
    }
}

void TMemDataSet::SetHandler(int index, TOrmField::TValidateEvent handler) {
    const auto at = static_cast<size_t>(index);
    if (at >= FHandlers.size()) {
        if (!handler) return;
        FHandlers.resize(std::max(at + 1, static_cast<size_t>(FieldCount())));
    }
    FHandlers[at] = std::move(handler);
}

const TOrmField::TValidateEvent& TMemDataSet::HandlerOf(int index) const {
    static const TOrmField::TValidateEvent none;
    const auto at = static_cast<size_t>(index);
    return at < FHandlers.size() ? FHandlers[at] : none;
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
    // Values shared with another table are left to it: this one takes nulls.
    if (!FValues || (FValuesShared && FValues.use_count() > 1))
        SetValues(std::make_shared<TValues>(static_cast<size_t>(FieldCount())));
    else
        for (TFieldValue& value : *FValues)
            value = {};
    MarkChanged(0, FieldCount() - 1);
}

void TMemDataSet::SaveRow() {
    ForgetSavedValues();
    FSavedRow = FValues;
    FValuesShared = true;
    FRowSaved = true;
    FSavedHasRow = FHasRow;
    FModified = false;
}

void TMemDataSet::BeforeWrite(TOrmField& field) {
    if (field.Required()) FRequiredHeld = false;
    OwnValues();
    if (!CanModify() || FRowSaved || field.FSaved || field.DataSet() != this) return;
    FSavedValues.push_back({field.FIndex, FValueData[field.FIndex]});
    field.FSaved = true;
}

void TMemDataSet::ForgetSavedValues() {
    for (const TSavedValue& saved : FSavedValues)
        Field(saved.Index).FSaved = false;
    FSavedValues.clear();
    FSavedRow.reset();
    FRowSaved = false;
}

const std::vector<int>& TMemDataSet::RequiredFields() {
    if (FDefs && !FCustomized) return FDefs->Required;
    if (!FRequiredKnown) {
        FRequiredHeld = false;
        std::vector<int>& required = More().Required;
        required.clear();
        for (int i = 0; i < FieldCount(); ++i)
            if (Field(i).Required()) required.push_back(i);
        FRequiredKnown = true;
    }
    return More().Required;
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
        const TOrmField& field = Field(index);
        if (field.Required() && field.IsNull() && field.AutoGenerateValue() != arAutoInc)
            throw Exception(QStringLiteral("Field '%1' must have a value").arg(field.FieldName()));
    }
    FRequiredHeld = true;
}

void TMemDataSet::Cancel() {
    if (!CanModify()) return;
    if (FRowSaved) {
        if (FSavedRow)
            RestoreValues(std::move(FSavedRow));
        else
            SetValues(std::make_shared<TValues>(static_cast<size_t>(FieldCount())));
    } else if (!FSavedValues.empty()) {
        OwnValues();
        for (TSavedValue& saved : FSavedValues)
            FValueData[saved.Index] = std::move(saved.Value);
    }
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
