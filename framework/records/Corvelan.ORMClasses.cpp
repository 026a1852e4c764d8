#include "Corvelan.ORMClasses.h"

#include "Corvelan.BindDataSet.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.Tools.h"

#include <algorithm>
#include <deque>
#include <mutex>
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

// The formats given, shared with the records made with the same ones.
std::shared_ptr<const TDisplayFormats> SharedAmongThreads(const TDisplayFormats& formats) {
    static std::mutex guard;
    static std::deque<std::shared_ptr<const TDisplayFormats>> known; // the last used first
    const std::lock_guard lock(guard);
    auto found = std::find_if(known.begin(), known.end(), [&formats](const auto& AKnown) {
        return AKnown.get() == &formats; // mostly another record's
    });
    if (found == known.end())
        found = std::find_if(known.begin(), known.end(),
                             [&formats](const auto& AKnown) { return *AKnown == formats; });
    if (found != known.end() && found == known.begin()) return known.front();
    std::shared_ptr<const TDisplayFormats> shared =
        found == known.end() ? std::make_shared<const TDisplayFormats>(formats) : *found;
    if (found != known.end()) known.erase(found);
    known.push_front(shared);
    if (known.size() > 16) known.pop_back();
    return shared;
}

std::shared_ptr<const TDisplayFormats> SharedFormats(const TDisplayFormats& formats) {
    // Records are mostly made one after another with the same formats, often another
    // record's own.
    thread_local std::shared_ptr<const TDisplayFormats> last;
    if (last.get() != &formats) last = SharedAmongThreads(formats);
    return last;
}

bool SameColumns(const QList<TOrmColumn>& a, const QList<TOrmColumn>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TOrmColumn& x, const TOrmColumn& y) {
        return x.Kind == y.Kind && x.Size == y.Size && x.Required == y.Required && x.Name == y.Name;
    });
}

// The definitions of the columns with the display formats applied, as Construct applies
// them: made once for a list and formats, then found by the list's place (a list kept by
// the class) or else by its columns.
std::shared_ptr<const TOrmFieldDefs>
ColumnDefinitions(const QList<TOrmColumn>& columns, const std::shared_ptr<const TDisplayFormats>& formats) {
    struct TEntry {
        QList<TOrmColumn> Columns; // keeps the list's place from being taken by another
        std::shared_ptr<const TDisplayFormats> Formats;
        std::shared_ptr<const TOrmFieldDefs> Defs;
    };
    static std::mutex guard;
    static std::deque<TEntry> known; // the last used first
    {
        const std::lock_guard lock(guard);
        auto found = std::find_if(known.begin(), known.end(), [&](const TEntry& AEntry) {
            return AEntry.Formats == formats && AEntry.Columns.constData() == columns.constData() &&
                   AEntry.Columns.size() == columns.size();
        });
        if (found == known.end())
            found = std::find_if(known.begin(), known.end(), [&](const TEntry& AEntry) {
                return AEntry.Formats == formats && SameColumns(AEntry.Columns, columns);
            });
        if (found != known.end()) {
            if (found != known.begin()) {
                TEntry entry = std::move(*found);
                known.erase(found);
                known.push_front(std::move(entry));
            }
            return known.front().Defs;
        }
    }
    auto defs = std::make_shared<TOrmFieldDefs>();
    defs->Fields.reserve(static_cast<size_t>(columns.size()));
    for (const TOrmColumn& column : columns) {
        TOrmField field(column.Name, column.Kind, column.Size, column.Required);
        field.SetDisplayFormat(DefaultDisplayFormat(column.Kind));
        if (column.Name.size() > 3) TTools::AssignFormatField(field, *formats);
        defs->Fields.push_back(field.Definition());
    }
    defs->Index();
    defs->Formatted = true;
    const std::lock_guard lock(guard);
    known.push_front({columns, formats, defs});
    if (known.size() > 256) known.pop_back();
    return defs;
}

// A column's key in the stored version: its name in upper case, as it is mostly given already.
QString StoredKey(const QString& column) {
    return column.isUpper() ? column : column.toUpper();
}

} // namespace

TCustomOrm::TCustomOrm(const TDisplayFormats& formats) : FDisplayFormats(SharedFormats(formats)) {}

TCustomOrm::~TCustomOrm() {
    if (FAlive) *FAlive = nullptr;
    CancelBoundChange();
}

void TCustomOrm::Construct() {
    if (FConstructed) throw Exception(QStringLiteral("The record's columns are already declared"));
    FConstructed = true;
    Initialize();
    for (int i = 0; i < FDataSet.FieldCount(); ++i) {
        TOrmField& field = FDataSet.Field(i);
        // Definitions made for the class have them already.
        const bool formatted = !field.FOwnsDef && FDataSet.FDefs && FDataSet.FDefs->Formatted;
        if (field.FRegistered && !formatted && field.FieldName().size() > 3)
            TTools::AssignFormatField(field, *FDisplayFormats);
    }
}

void TCustomOrm::ConstructAsCopyOf(const TCustomOrm& source, bool asNewRow) {
    if (FConstructed) throw Exception(QStringLiteral("The record's columns are already declared"));
    FConstructed = true;
    FDataSet.CopyFrom(source.FDataSet, asNewRow);
    for (int i = 0; i < FDataSet.FieldCount(); ++i)
        FDataSet.Field(i).FRegistered = true;
    FStoredVersion = source.FStoredVersion;
    if (asNewRow) Post();
}

const QHash<QString, TOrmField*>& TCustomOrm::Fields() const {
    // Fields are only ever registered, never unregistered, and keep their addresses: the
    // table stands while the count holds, so iterators taken from an earlier call stay valid.
    qsizetype registered = 0;
    for (int i = 0; i < FDataSet.FieldCount(); ++i)
        registered += FDataSet.Field(i).FRegistered ? 1 : 0;
    if (registered == FFields.size() &&
        (FFields.isEmpty() || FFields.cbegin().value()->DataSet() == &FDataSet))
        return FFields;
    FFields.clear();
    for (int i = 0; i < FDataSet.FieldCount(); ++i)
        if (TOrmField& field = FDataSet.Field(i); field.FRegistered)
            FFields.insert(field.FieldName(), &field);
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
    if (field.FRegistered)
        throw Exception(QStringLiteral("Field '%1' is already registered").arg(field.FieldName()));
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
        FDataSet.MakeFields(ColumnDefinitions(columns, FDisplayFormats));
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
    if (name.size() > 3) TTools::AssignFormatField(field, *FDisplayFormats);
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
    if (handle.FIndex >= 0 && handle.FIndex < FDataSet.FieldCount()) {
        __builtin_prefetch(&FDataSet.Field(handle.FIndex));
        __builtin_prefetch(FDataSet.FValueData + handle.FIndex);
    }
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
    if (!FAlive) FAlive = std::make_shared<TCustomOrm*>(const_cast<TCustomOrm*>(this));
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
    auto before = FDataSet.ShareValues();
    try {
        own->Assign(sender);
        Calculate();
    } catch (...) {
        FDataSet.RestoreValues(std::move(before));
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
        to.AssignFrom(from, true, intoReadOnly);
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
    // Fields of the same definitions take the values as they are, shared until written.
    const TMemDataSet& from = source.FDataSet;
    if (from.FDefs && from.FDefs == result.FDataSet.FDefs && !from.FCustomized &&
        !result.FDataSet.FCustomized)
        result.FDataSet.RestoreValues(from.ShareValues());
    else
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

QString RecordLine(const QString& APattern, const TCustomOrm& ARecord) {
    return ComposeLine(APattern,
                       [&ARecord](const QString& AField) { return ARecord.Field(AField).AsString(); });
}
