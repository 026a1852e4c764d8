#include "Corvelan.ORMClasses.h"

#include "Corvelan.BindDataSet.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Tools.h"

#include <new>

namespace {

QString DefaultDisplayFormat(TFieldKind kind) {
    if (IsIntegerKind(kind)) return QStringLiteral("###,##0");
    if (kind == ftFloat || kind == ftCurrency || kind == ftFMTBcd) return QStringLiteral("###,##0.00");
    if (kind == ftDateTime || kind == ftTimeStamp || kind == ftDate) return QStringLiteral("dd/mm/yyyy");
    if (kind == ftTime) return QStringLiteral("hh:nn");
    return QString();
}

// Runs an action on every way out of a scope.
template <class TAction> class TFinally {
public:
    explicit TFinally(TAction action) : FAction(std::move(action)) {}
    ~TFinally() { FAction(); }
    TFinally(const TFinally&) = delete;
    TFinally& operator=(const TFinally&) = delete;

private:
    TAction FAction;
};

// The field named as `named`, found first at the same position (records of one class).
TOrmField* SameNamedField(const TMemDataSet& dataSet, int index, const TOrmField& named) {
    if (index < dataSet.FieldCount() && dataSet.Field(index).NamedAs(named)) return &dataSet.Field(index);
    TOrmField* field = dataSet.FindField(named.FieldName());
    return field && field->FieldName() == named.FieldName() ? field : nullptr;
}

// A column's key in the stored version: its name in upper case, as it is mostly given already.
QString StoredKey(const QString& column) {
    return column.isUpper() ? column : column.toUpper();
}

} // namespace

TCustomOrm::TCustomOrm(const TDisplayFormats& formats)
    : FDisplayFormats(formats), FAlive(std::make_shared<TCustomOrm*>(this)) {}

TCustomOrm::~TCustomOrm() {
    *FAlive = nullptr;
    CancelBoundChange();
}

void TCustomOrm::Construct() {
    if (FConstructed) throw Exception(QStringLiteral("The record's columns are already declared"));
    FConstructed = true;
    Initialize();
    for (int i = 0; i < FDataSet.FieldCount(); ++i) {
        TOrmField& field = FDataSet.Field(i);
        if (field.FRegistered && field.FieldName().size() > 3)
            TTools::AssignFormatField(field, FDisplayFormats);
    }
}

void TCustomOrm::ConstructAsCopyOf(const TCustomOrm& source, bool asNewRow) {
    if (FConstructed) throw Exception(QStringLiteral("The record's columns are already declared"));
    FConstructed = true;
    FDataSet.CopyFrom(source.FDataSet, asNewRow);
    // The source's names lead to the same places here: its table of names is shared until
    // a name is asked for (see Names).
    FFields = source.FFields;
    FFieldsOfSource = true;
    for (int i = 0; i < FDataSet.FieldCount(); ++i)
        FDataSet.Field(i).FRegistered = true;
    FStoredVersion = source.FStoredVersion;
    if (asNewRow) Post();
}

const QHash<QString, TOrmField*>& TCustomOrm::Names() const {
    if (!FFieldsOfSource) return FFields;
    FFieldsOfSource = false;
    // The source's fields may be gone: its table gives the names, this table the fields.
    for (auto it = FFields.begin(); it != FFields.end(); ++it)
        it.value() = FDataSet.FindField(it.key());
    for (int i = 0; i < FDataSet.FieldCount(); ++i) {
        TOrmField& field = FDataSet.Field(i);
        if (!FFields.contains(field.FieldName())) FFields.insert(field.FieldName(), &field);
    }
    return FFields;
}

TOrmField& TCustomOrm::CreateField(TMemDataSet& dataSet, TFieldKind kind, const QString& name, int size,
                                   bool required) {
    auto field = std::make_unique<TOrmField>(name, kind, size, required);
    field->SetDisplayFormat(DefaultDisplayFormat(kind));
    return dataSet.AddField(std::move(field));
}

void TCustomOrm::RegisterField(TOrmField& field) {
    if (field.DataSet() != &FDataSet)
        throw Exception(QStringLiteral("Field '%1' is not a column of this record").arg(field.FieldName()));
    if (Names().contains(field.FieldName()))
        throw Exception(QStringLiteral("Field '%1' is already registered").arg(field.FieldName()));
    FFields.insert(field.FieldName(), &field);
    field.FRegistered = true;
}

QStringList OrmColumnNames(const QList<TOrmColumn>& columns) {
    QStringList names;
    names.reserve(columns.size());
    for (const TOrmColumn& column : columns)
        names << column.Name;
    return names;
}

void TCustomOrm::DeclareColumns(const QList<TOrmColumn>& columns) {
    if (FDataSet.FieldCount() > 0) {
        for (const TOrmColumn& column : columns)
            RegisterField(CreateField(FDataSet, column.Kind, column.Name, column.Size, column.Required));
    } else {
        FDataSet.AddFields(static_cast<size_t>(columns.size()), [&columns](void* APlace, size_t AIndex) {
            const TOrmColumn& column = columns[static_cast<qsizetype>(AIndex)];
            auto* field = new (APlace) TOrmField(column.Name, column.Kind, column.Size, column.Required);
            field->SetDisplayFormat(DefaultDisplayFormat(column.Kind));
            return field;
        });
        FFields.reserve(columns.size());
        for (int i = 0; i < FDataSet.FieldCount(); ++i)
            RegisterField(FDataSet.Field(i));
    }
    FDataSet.CreateDataSet();
}

void TCustomOrm::TakeValuesOf(const TCustomOrm& source) {
    Edit();
    CopyNonNullValuesFrom(source, true);
    FStoredVersion = source.FStoredVersion;
    if (source.State() == dsBrowse) Post();
}

void TCustomOrm::KeepStoredVersion(const QStringList& columns) {
    FStoredVersion.clear();
    for (const QString& column : columns)
        if (const TOrmField* field = FindField(column))
            FStoredVersion.insert(StoredKey(column), field->SQLValue());
}

void TCustomOrm::KeepWrittenValues(const TCustomOrm& written, const QStringList& columns) const {
    for (auto it = FStoredVersion.begin(); it != FStoredVersion.end(); ++it) {
        if (!columns.isEmpty() && !columns.contains(it.key(), Qt::CaseInsensitive)) continue;
        if (const TOrmField* field = written.FindField(it.key())) it.value() = field->SQLValue();
    }
}

bool TCustomOrm::SameAsStored(const QString& column) const {
    const auto stored = FStoredVersion.constFind(StoredKey(column));
    const TOrmField* field = FindField(column);
    return stored != FStoredVersion.constEnd() && field && *stored == field->SQLValue();
}

TOrmField& TCustomOrm::AddField(TFieldKind kind, const QString& name, int size, bool required) {
    TOrmField& field = CreateField(FDataSet, kind, name, size, required);
    RegisterField(field);
    if (name.size() > 3) TTools::AssignFormatField(field, FDisplayFormats);
    return field;
}

TOrmField& TCustomOrm::Field(const QString& name) const {
    if (TOrmField* field = FindField(name)) return *field;
    throw Exception(QStringLiteral("Field '%1' not found").arg(name));
}

TOrmField& TCustomOrm::Field(TFieldHandle& handle) const {
    if (handle.FIndex >= 0 && handle.FIndex < FDataSet.FieldCount()) {
        TOrmField& field = FDataSet.Field(handle.FIndex);
        if (field.FRegistered && field.NamedAs(handle.FName)) return field;
    }
    TOrmField& field = Field(handle.FName);
    handle.FIndex = field.Index();
    handle.FName = field.FieldName();
    return field;
}

void TCustomOrm::PrefetchRecord() const {
    __builtin_prefetch(this);
    __builtin_prefetch(&FDataSet);
}

void TCustomOrm::PrefetchField(const TFieldHandle& handle) const {
    if (handle.FIndex >= 0 && handle.FIndex < FDataSet.FieldCount())
        __builtin_prefetch(&FDataSet.Field(handle.FIndex));
}

TBindDataSet* TCustomOrm::BindDataSet() const {
    return FBindDataSet;
}

void TCustomOrm::CancelBoundChange() {
    if (FBindDataSet && FBindDataSet->CanModify()) FBindDataSet->Cancel();
}

void TCustomOrm::New() {
    FStoredVersion.clear(); // a new row is no row that was read
    FDataSet.Append();
    if (FBindDataSet) {
        CancelBoundChange();
        FBindDataSet->Append();
    }
}

void TCustomOrm::Edit() {
    FDataSet.Edit();
    if (FBindDataSet) {
        CancelBoundChange();
        FBindDataSet->Edit();
    }
}

void TCustomOrm::Post() {
    FDataSet.Post();
    if (FBindDataSet && FBindDataSet->Active()) {
        RemoveHandlers(*FBindDataSet);
        SendUpdates();
    }
}

void TCustomOrm::Cancel() {
    if (FBindDataSet) {
        FBindDataSet->Cancel();
        RemoveHandlers(*FBindDataSet);
    }
    FDataSet.Cancel();
}

void TCustomOrm::Clear() {
    for (int i = 0; i < FDataSet.FieldCount(); ++i)
        if (FDataSet.Field(i).FRegistered) FDataSet.Field(i).Clear();
    // An empty record holds no row that was read.
    FStoredVersion.clear();
}

bool TCustomOrm::Calculate() {
    if (FCalculating || !FOnCalculate) return false;
    FCalculating = true;
    TFinally done([this] { FCalculating = false; });
    FOnCalculate(*this);
    return true;
}

TOrmField::TValidateEvent TCustomOrm::ValidationHandler() const {
    return [alive = FAlive](TOrmField& sender) {
        if (*alive) (*alive)->HandleFieldsValidation(sender);
    };
}

void TCustomOrm::RemoveHandlers(TMemDataSet& dataSet) const {
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        dataSet.Field(i).SetOnValidate({});
}

void TCustomOrm::SetBindDataSet(TBindDataSet* dataSet) {
    if (!dataSet) {
        if (FBindDataSet) RemoveHandlers(*FBindDataSet);
        FBindDataSet = nullptr;
        return;
    }
    FBindDataSet = dataSet;
    SendUpdates();
    const TOrmField::TValidateEvent handler = ValidationHandler();
    for (int i = 0; i < dataSet->FieldCount(); ++i)
        dataSet->Field(i).SetOnValidate(handler);
}

void TCustomOrm::ClearBindDataSet() {
    FBindDataSet = nullptr;
    FOnCalculate = nullptr;
}

void TCustomOrm::SendUpdates() {
    if (!FBindDataSet) return;
    TBindDataSet& bound = *FBindDataSet;
    if (bound.IsEmpty())
        bound.Append();
    else if (!bound.CanModify())
        bound.Edit();
    bound.DisableControls();
    DisableCalcs();
    TFinally done([this, &bound] {
        EnableCalcs();
        bound.EnableControls();
    });
    const TOrmField::TValidateEvent handler = ValidationHandler();
    for (int i = 0; i < bound.FieldCount(); ++i) {
        TOrmField& target = bound.Field(i);
        const TOrmField* own = MatchingField(i, target);
        if (!own || target.ReadOnly()) continue;
        target.AssignSilently(*own);
        target.SetOnValidate(handler);
    }
}

void TCustomOrm::HandleFieldsValidation(TOrmField& sender) {
    TOrmField* own = FindField(sender.FieldName());
    if (!own) return;
    if (!FCalcsAllowed) {
        own->Assign(sender);
        return;
    }
    // A failing hook rejects the edit: the record goes back to what the screen shows.
    std::vector<TFieldValue> before;
    before.reserve(static_cast<size_t>(FDataSet.FieldCount()));
    for (int i = 0; i < FDataSet.FieldCount(); ++i)
        before.push_back(FDataSet.Field(i).FValue);
    try {
        own->Assign(sender);
        Calculate();
    } catch (...) {
        for (size_t i = 0; i < before.size() && i < static_cast<size_t>(FDataSet.FieldCount()); ++i)
            FDataSet.Field(static_cast<int>(i)).FValue = std::move(before[i]);
        throw;
    }
    if (TMemDataSet* dataSet = sender.DataSet()) WriteBackInto(*dataSet, &sender);
}

void TCustomOrm::WriteBackInto(TMemDataSet& dataSet, const TOrmField* except) {
    dataSet.DisableControls();
    TFinally done([&dataSet] { dataSet.EnableControls(); });
    for (int i = 0; i < FDataSet.FieldCount(); ++i) {
        const TOrmField& own = FDataSet.Field(i);
        if (!own.FRegistered) continue;
        TOrmField* target = SameNamedField(dataSet, i, own);
        if (!target || target == except || target->ReadOnly() || target->AutoGenerateValue() == arAutoInc)
            continue;
        target->AssignSilently(own);
    }
}

const TOrmField* TCustomOrm::MatchingField(int index, const TOrmField& named) const {
    const TOrmField* field = SameNamedField(FDataSet, index, named);
    return field && field->FRegistered ? field : nullptr;
}

void TCustomOrm::AssignDataFrom(const TCustomOrm& origin) {
    for (int i = 0; i < FDataSet.FieldCount(); ++i) {
        TOrmField& target = FDataSet.Field(i);
        if (!target.FRegistered || TTools::NoAssign(target)) continue;
        if (const TOrmField* source = origin.MatchingField(i, target)) target.Assign(*source);
    }
}

void TCustomOrm::CopyNonNullValuesFrom(const TCustomOrm& source, bool intoReadOnly) {
    for (int i = 0; i < source.FDataSet.FieldCount(); ++i) {
        const TOrmField& from = source.FDataSet.Field(i);
        if (from.IsNull()) continue;
        TOrmField* found = SameNamedField(FDataSet, i, from);
        TOrmField& to = found ? *found : FDataSet.FieldByName(from.FieldName());
        const bool readOnly = std::exchange(to.FReadOnly, to.FReadOnly && !intoReadOnly);
        TFinally restore([&to, readOnly] { to.FReadOnly = readOnly; });
        to.Assign(from);
    }
}

std::unique_ptr<TOrmField> TCustomOrm::CloneField(const TOrmField& source) {
    return source.CloneDefinition();
}

void TCustomOrm::CustomClone(const TCustomOrm& source, TCustomOrm& result) {
    result.FDataSet.Close();
    {
        TFinally reopen([&result] { result.FDataSet.CreateDataSet(); });
        for (int i = 0; i < source.FDataSet.FieldCount(); ++i) {
            const TOrmField& field = source.FDataSet.Field(i);
            if (!result.FDataSet.FindField(field.FieldName()))
                result.RegisterField(result.FDataSet.AddField(CloneField(field)));
        }
    }
    result.New();
    result.CopyNonNullValuesFrom(source, true);
    result.Post();
    result.FStoredVersion = source.FStoredVersion;
}

bool TCustomOrm::Modified(const TCustomOrm& oldValues) const {
    const QLocale locale = DisplayLocale();
    for (int i = 0; i < FDataSet.FieldCount(); ++i) {
        const TOrmField& field = FDataSet.Field(i);
        if (!field.FRegistered || field.FieldName().startsWith(QLatin1String("IMP_"))) continue;
        const TOrmField* old = oldValues.MatchingField(i, field);
        if (!old) throw Exception(QStringLiteral("Field '%1' not found").arg(field.FieldName()));
        if (!field.SameValueAndFormat(*old) && field.DisplayText(locale) != old->DisplayText(locale))
            return true;
    }
    return false;
}

void TCustomOrm::ShowMessage(const QString& value) const {
    if (FShowMessage) FShowMessage(value);
}

QStringList ChangedColumns(const TCustomOrm& AEdited, const TCustomOrm& AOriginal,
                           const QStringList& AColumns) {
    QStringList changed;
    for (const QString& column : AColumns) {
        const TOrmField* edited = AEdited.FindField(column);
        const TOrmField* original = AOriginal.FindField(column);
        if (!edited || !original || edited->SQLValue() != original->SQLValue()) changed << column;
    }
    return changed;
}
