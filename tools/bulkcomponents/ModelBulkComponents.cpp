#include "ModelBulkComponents.h"

#include "Corvelan.BulkListActions.h"
#include "Corvelan.CheckedWrites.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Query.h"
#include "Corvelan.StoredRow.h"
#include "DB_SchemaTables.h"
#include "DB_TableKeys.h"
#include "DMBulkComponents.h"
#include "IntlBulkComponents.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace {

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");
constexpr int StoredPathWidth = TBulkComponentsModel::PathWidth;

TMemColumnKind KindOf(TFieldKind AKind) {
    switch (AKind) {
    case ftInteger:
        return TMemColumnKind::Integer;
    case ftFMTBcd:
        return TMemColumnKind::Decimal;
    default:
        return TMemColumnKind::Text;
    }
}

// The formula columns the search fills and the save writes, besides the package and the path.
QStringList FormulaFields() {
    QStringList fields{QStringLiteral("FORMULA_CD_COMPONENT"), QStringLiteral("FORMULA_QTY_QUANTITY"),
                       QStringLiteral("FORMULA_DIM_X"), QStringLiteral("FORMULA_DIM_Y"),
                       QStringLiteral("FORMULA_DIM_Z")};
    fields << BulkPlacementFormulas();
    fields << QStringLiteral("FORMULA_CD_COLOR") << QStringLiteral("FORMULA_PRICE")
           << QStringLiteral("FORMULA_COST") << QStringLiteral("FORMULA_PROGRAM_ID");
    return fields;
}

const QString ConfigurationsTable = QStringLiteral("CONFIGURATIONS");

// A save's write: each row by the key its table's definition gives, only over the values read
// of the columns it writes; a null value leaves the stored one.
const TCheckedWrite& CheckedWrite() {
    static const TCheckedWrite write = [] {
        TCheckedWrite checked = CheckedWriteOf(EnterpriseTable(ConfigurationsTable));
        checked.Compared = checked.Written = DMBulkComponents::UpdatedColumns();
        checked.NullKeepsStored = true;
        return checked;
    }();
    return write;
}

// The key and the columns a save writes: the stored version each listed row keeps.
const QStringList& VersionColumns() {
    static const QStringList columns = CheckedWrite().Key + DMBulkComponents::UpdatedColumns();
    return columns;
}

const QString Package = QStringLiteral("PACKAGE");
const QString Path = QStringLiteral("MNF_PATH");
const QString Explanation = QStringLiteral("FORMULA_EXPLANATION");

std::optional<int> WholeNumber(const QString& AText) {
    bool ok = false;
    const qlonglong value = AText.trimmed().toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

} // namespace

const QString TBulkComponentsModel::LoadingTitle = QStringLiteral("Cargando Componentes de Configuraciones");

TBulkComponentsModel::TBulkComponentsModel(TDBController& ADBController,
                                           const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats) {
    DeclareResults();
    if (AInitialize) DoInitialize();
}

TBulkComponentsModel::~TBulkComponentsModel() = default;

const QStringList& TBulkComponentsModel::EditableFields() {
    static const QStringList fields = FormulaFields() << Package << Path;
    return fields;
}

void TBulkComponentsModel::DeclareResults() {
    for (const TOrmColumn& column : BulkConfigCompColumns())
        FResults.AddColumn({column.Name, KindOf(column.Kind), column.Kind == ftInteger ? 0 : column.Size});
    FParentColumn = Column(QStringLiteral("CD_PARENT"));
    FNumberColumn = Column(QStringLiteral("NM_COMPONENT"));
    FModifiedColumn = Column(QStringLiteral("WAS_MODIFIED"));
    const int modified = FModifiedColumn;
    for (const QString& field : EditableFields())
        FResults.SetOnValidate(Column(field), [modified](TMemTable& ATable, int) {
            ATable.SetField(modified, Yes);
            ATable.SetChangedAnything(true);
        });
}

void TBulkComponentsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    FResults.Clear();
    for (const TBulkComponentsList list :
         {TBulkComponentsList::ItemTypes, TBulkComponentsList::Families, TBulkComponentsList::PackageTypes,
          TBulkComponentsList::Warnings, TBulkComponentsList::Colors})
        Refresh(list);
}

std::unique_ptr<TQuery>& TBulkComponentsModel::ListSlot(TBulkComponentsList AList) {
    switch (AList) {
    case TBulkComponentsList::ItemTypes:
        return FQItemTypes;
    case TBulkComponentsList::Families:
        return FQFamilies;
    case TBulkComponentsList::PackageTypes:
        return FQPackageTypes;
    case TBulkComponentsList::Warnings:
        return FQWarnings;
    case TBulkComponentsList::Colors:
        break;
    }
    return FQColors;
}

void TBulkComponentsModel::Refresh(TBulkComponentsList AList) {
    std::unique_ptr<TQuery>& query = ListSlot(AList);
    if (!query) {
        const QStringList* texts[] = {&DMBulkComponents::QItemTypes, &DMBulkComponents::QFamilies,
                                      &DMBulkComponents::QPackageTypes, &DMBulkComponents::QWarnings,
                                      &DMBulkComponents::QColors};
        query = DBController().GetQuery(*texts[int(AList)]);
    }
    query->Close();
    query->Open();
}

TQuery& TBulkComponentsModel::List(TBulkComponentsList AList) {
    Refresh(AList);
    return *ListSlot(AList);
}

// Where each read column of the row query goes in the result table, found once per search.
struct TBulkComponentsModel::TRowMap {
    std::vector<std::pair<int, int>> Texts; // query column, result column
    int NumberIndex = -1;
    int PackageIndex = -1;
    int PackageColumn = -1;
    std::vector<std::pair<int, int>> Scripts; // query column, result column of the script
    std::vector<int> HasScripts;              // result columns of the script flags
    std::vector<int> Unflagged;               // CHECK_MARK and WAS_MODIFIED
};

bool TBulkComponentsModel::ExecuteSearch(const TBulkConfigCompSearchOrm& ACriteria, QString& AMemo,
                                         const QString& AOrderBy, int& ACount,
                                         TCancellableProgress& AProgress, TLanguageLocation ALanguage) {
    const DMBulkComponents::TSearchStatements statements =
        DMBulkComponents::SearchStatements(ACriteria, AOrderBy, DBController().DBType(), ALanguage);
    AMemo = statements.Memo;
    {
        auto count = DBController().GetQuery(statements.Count);
        count->SetParams(statements.Params);
        count->Open();
        ACount = int(count->AsInteger(QStringLiteral("HOW_MANY")));
    }
    AProgress.SetMax(ACount);
    auto query = DBController().GetQuery(statements.Rows);
    query->SetParams(statements.Params);
    std::vector<TMemRow> rows;
    std::vector<TMemTable::TVersion> versions;
    rows.reserve(size_t(std::max(ACount, 0)));
    versions.reserve(rows.capacity());
    bool cancelled = false;
    const int parent = FParentColumn;
    const int description = Column(QStringLiteral("DS_PARENT"));
    query->Open();
    const TRowMap map = MapRows(*query);
    for (; !query->Eof(); query->Next()) {
        if (AProgress.CancelRequested()) {
            cancelled = true;
            break;
        }
        rows.push_back(RowOf(*query, map));
        versions.push_back(ReadVersion(*query, VersionColumns()));
        const TMemRow& row = rows.back();
        const auto text = [&row](int AColumn) {
            const auto* value = std::get_if<QString>(&row[size_t(AColumn)]);
            return value ? *value : QString();
        };
        AProgress.StepUp(QStringLiteral("%1 => %2").arg(text(parent), text(description)));
    }
    if (cancelled)
        FResults.Clear();
    else
        FResults.AppendRows(std::move(rows), std::move(versions));
    GoFirst();
    FResults.SetChangedAnything(false);
    return !cancelled;
}

TBulkComponentsModel::TRowMap TBulkComponentsModel::MapRows(const TQuery& AQuery) const {
    TRowMap map;
    QStringList texts{QStringLiteral("CD_PARENT"), QStringLiteral("DS_PARENT"), Path, Explanation};
    texts << FormulaFields();
    for (const QString& name : texts)
        map.Texts.emplace_back(AQuery.FieldIndex(name), Column(name));
    map.NumberIndex = AQuery.FieldIndex(QStringLiteral("NM_COMPONENT"));
    map.PackageIndex = AQuery.FieldIndex(Package);
    map.PackageColumn = Column(Package);
    for (const QString& script : {QStringLiteral("SCRIPT_INITIAL"), QStringLiteral("SCRIPT_FINAL")}) {
        map.Scripts.emplace_back(AQuery.FieldIndex(script), Column(script));
        map.HasScripts.push_back(Column(QStringLiteral("HAS_") + script));
    }
    map.Unflagged = {Column(QStringLiteral("CHECK_MARK")), FModifiedColumn};
    return map;
}

TMemRow TBulkComponentsModel::RowOf(const TQuery& AQuery, const TRowMap& AMap) const {
    TMemRow row(size_t(FResults.ColumnCount()));
    for (const auto& [field, column] : AMap.Texts) {
        const QVariant value = AQuery.Value(field);
        if (!value.isNull()) row[size_t(column)] = value.toString();
    }
    const QVariant number = AQuery.Value(AMap.NumberIndex);
    if (!number.isNull()) row[size_t(FNumberColumn)] = number.toLongLong();
    const QVariant package = AQuery.Value(AMap.PackageIndex);
    if (!package.isNull()) row[size_t(AMap.PackageColumn)] = QString::number(package.toLongLong());
    for (size_t i = 0; i < AMap.Scripts.size(); ++i) {
        const QVariant value = AQuery.Value(AMap.Scripts[i].first);
        const bool present = !value.isNull();
        row[size_t(AMap.HasScripts[i])] = present ? Yes : No;
        if (present) row[size_t(AMap.Scripts[i].second)] = value.toString();
    }
    for (const int column : AMap.Unflagged)
        row[size_t(column)] = No;
    return row;
}

std::unique_ptr<TBulkConfigCompOrm> TBulkComponentsModel::GetCurrent() const {
    auto record = std::make_unique<TBulkConfigCompOrm>(DisplayFormats());
    FResults.ReadCurrent(*record);
    return record;
}

void TBulkComponentsModel::UpdateCurrent(const TBulkConfigCompOrm& ARecord) {
    FResults.WriteCurrent(ARecord);
}

QString TBulkComponentsModel::FieldOf(TValueChanged AMember) {
    using V = TValueChanged;
    // The first member of each column with actions and its field.
    static const std::pair<V, const char*> columns[] = {{V::vcQTY_QUANTITY_REPLACE, "FORMULA_QTY_QUANTITY"},
                                                        {V::vcDIM_X_REPLACE, "FORMULA_DIM_X"},
                                                        {V::vcDIM_Y_REPLACE, "FORMULA_DIM_Y"},
                                                        {V::vcDIM_Z_REPLACE, "FORMULA_DIM_Z"},
                                                        {V::vcCD_COLOR_REPLACE, "FORMULA_CD_COLOR"},
                                                        {V::vcPACKAGE_REPLACE, "PACKAGE"},
                                                        {V::vcPROGRAM_ID_REPLACE, "FORMULA_PROGRAM_ID"},
                                                        {V::vcMNF_PATH_REPLACE, "MNF_PATH"},
                                                        {V::vcPRICE_REPLACE, "FORMULA_PRICE"},
                                                        {V::vcEXPLANATION_REPLACE, "FORMULA_EXPLANATION"}};
    if (AMember == V::vcCOMPONENT_REPLACE || AMember == V::vcCOMPONENT_ADD)
        return QStringLiteral("FORMULA_CD_COMPONENT");
    for (const auto& [first, field] : columns)
        if (int(AMember) >= int(first) && int(AMember) < int(first) + 3) return QLatin1String(field);
    return QString();
}

TBulkComponentsModel::TChangeRefusal
TBulkComponentsModel::ChangeValue(TValueChanged AMember, const QString& AFirst, const QString& ASecond) {
    using V = TValueChanged;
    const QString field = FieldOf(AMember);
    if (field.isEmpty()) return TChangeRefusal::None;
    const int kind = AMember == V::vcCOMPONENT_ADD ? 1 : (int(AMember) - int(V::vcQTY_QUANTITY_REPLACE)) % 3;
    const bool upperNew =
        AMember == V::vcQTY_QUANTITY_NEW || AMember == V::vcDIM_X_NEW || AMember == V::vcDIM_Y_NEW;
    const bool atBeginning = ASecond.toUpper() == QLatin1String("PRINCIPIO");
    // The row's new text; none for a row the change leaves alone.
    const auto changed = [&](const QString& AText) -> std::optional<QString> {
        switch (kind) {
        case 0:
            return TBulkListActions::ReplaceEvery(AText, AFirst, ASecond);
        case 1:
            return atBeginning ? AFirst.toUpper() + AText.toUpper() : AText.toUpper() + AFirst.toUpper();
        default:
            return upperNew ? AFirst.toUpper() : AFirst;
        }
    };
    const int column = Column(field);
    if (field == Package || field == Path) {
        for (int row = 0; row < FResults.RowCount(); ++row) {
            const std::optional<QString> text = changed(FResults.Text(row, column));
            if (!text) continue;
            if (field == Package && !text->trimmed().isEmpty() && !WholeNumber(*text))
                return TChangeRefusal::NotWhole;
            if (field == Path && text->size() > StoredPathWidth) return TChangeRefusal::TooLong;
        }
    }
    TBulkConfigCompOrm copy(DisplayFormats());
    TBulkListActions(FResults).RowPass(copy, [&](TCustomOrm& ARow) {
        TOrmField& value = ARow.Field(field);
        const std::optional<QString> text = changed(value.AsString());
        if (!text) return;
        if (field == Package && text->trimmed().isEmpty())
            value.Clear();
        else
            value.SetAsString(field == Package ? text->trimmed() : *text);
        ARow.Field(QStringLiteral("WAS_MODIFIED")).SetAsString(Yes);
    });
    return TChangeRefusal::None;
}

void TBulkComponentsModel::CheckStorable(TLanguageLocation ALanguage) const {
    const TIntlBulkComponents texts(ALanguage);
    const int package = Column(Package);
    const int path = Column(Path);
    for (int row = 0; row < FResults.RowCount(); ++row) {
        if (!FResults.IsFlagSet(row, FModifiedColumn)) continue;
        const QString parent = FResults.Text(row, FParentColumn);
        const QString number = FResults.Text(row, FNumberColumn);
        if (const QString value = FResults.Text(row, package);
            !value.trimmed().isEmpty() && !WholeNumber(value))
            throw EBulkComponentRefused(texts.TextPackageNotWhole.arg(parent, number));
        if (FResults.Text(row, path).size() > StoredPathWidth)
            throw EBulkComponentRefused(texts.TextPathTooLong.arg(parent, number).arg(StoredPathWidth));
    }
}

TBulkComponentsModel::TSaveResult TBulkComponentsModel::SaveChanges(TCancellableProgress& AProgress,
                                                                    const std::function<void()>& ASkipped,
                                                                    TLanguageLocation ALanguage) {
    CheckStorable(ALanguage);
    std::vector<int> modified;
    for (int row = 0; row < FResults.RowCount(); ++row)
        if (FResults.IsFlagSet(row, FModifiedColumn)) modified.push_back(row);
    TSaveResult result;
    AProgress.SetMax(int(modified.size()));
    TTransaction transaction(DBController());
    // Written by the group, each row only over the stored one that still holds what the list
    // read; the stored row keeps what the list holds no value for.
    QList<TCheckedRow> checked;
    for (const int row : modified)
        checked << TCheckedRow{FResults.StoredVersion(row), WrittenValues(row)};
    const auto name = [this](int ARow) {
        return QStringLiteral("%1 / %2")
            .arg(FResults.Text(ARow, FParentColumn))
            .arg(FResults.Number(ARow, FNumberColumn).value_or(0));
    };
    qsizetype stepped = 0;
    const QList<TCheckedRowResult> results =
        WriteCheckedRows(DBController(), CheckedWrite(), checked, [&](qsizetype ADone) {
            for (; stepped < ADone; ++stepped)
                AProgress.StepUp(name(modified[size_t(stepped)]));
            return !AProgress.CancelRequested();
        });
    if (AProgress.CancelRequested()) {
        result.Cancelled = true;
        return result;
    }
    std::vector<std::pair<int, TMemTable::TVersion>> written;
    for (size_t at = 0; at < modified.size(); ++at) {
        const int row = modified[at];
        const TCheckedRowResult& done = results.at(static_cast<qsizetype>(at));
        if (done.State == TStoredRowState::Missing) {
            ++result.Skipped;
            if (ASkipped) ASkipped();
        } else if (done.State != TStoredRowState::Unchanged) {
            result.ChangedMeanwhile << name(row);
        } else {
            ++result.Written;
            written.emplace_back(row, done.Version);
        }
    }
    transaction.Commit();
    for (auto& [row, version] : written)
        FResults.SetStoredVersion(row, std::move(version));
    FResults.SetChangedAnything(false);
    return result;
}

TMemTable::TVersion TBulkComponentsModel::WrittenValues(int ARow) const {
    const int package = Column(Package);
    TMemTable::TVersion values;
    for (const QString& name : DMBulkComponents::UpdatedColumns()) {
        const int column = Column(name);
        QVariant value;
        if (column == package) {
            // A blank package keeps the stored one.
            if (const std::optional<int> whole = WholeNumber(FResults.Text(ARow, column))) value = *whole;
        } else if (!FResults.IsNull(ARow, column)) {
            value = FResults.Text(ARow, column);
        }
        values.insert(name, value);
    }
    return values;
}

int TBulkComponentsModel::Count(const QStringList& ASQL, const QVariantMap& AParams) const {
    auto query = DBController().GetQuery(ASQL);
    query->SetParams(AParams);
    query->Open();
    return int(query->AsInteger(QStringLiteral("HOW_MANY")));
}

bool TBulkComponentsModel::ExistsOnItemsTable(const QString& ACode) const {
    return Count(DMBulkComponents::CountItem, {{QStringLiteral("prmCD_ITEM"), ACode}}) > 0;
}

bool TBulkComponentsModel::ExistsOnConfigurations(const QString& AParent, int ANumber) const {
    return Count(DMBulkComponents::CountConfigurationRow, {{QStringLiteral("prmCD_PARENT"), AParent},
                                                           {QStringLiteral("prmNM_COMPONENT"), ANumber}}) > 0;
}

void TBulkComponentsModel::DeleteElementFromConfiguration(const QString& AParent, int ANumber) {
    auto query = DBController().GetQuery(DMBulkComponents::DeleteConfigurationRow);
    query->SetParam(QStringLiteral("prmCD_PARENT"), AParent);
    query->SetParam(QStringLiteral("prmNM_COMPONENT"), ANumber);
    query->ExecSQL();
}

bool TBulkComponentsModel::Step(TCancellableProgress* AProgress, const QString& AName) {
    if (!AProgress) return true;
    if (AProgress->CancelRequested()) return false;
    AProgress->StepUp(AName);
    return true;
}

bool TBulkComponentsModel::DeleteListedFromConfigurations(TCancellableProgress* AProgress) {
    if (AProgress) AProgress->SetMax(FResults.RowCount());
    TTransaction transaction(DBController());
    QString previous;
    for (int row = 0; row < FResults.RowCount(); ++row) {
        if (!Step(AProgress, FResults.Text(row, FParentColumn))) return false;
        QString parent = FResults.Text(row, FParentColumn).trimmed();
        // A row without its parent code belongs to the last parent met.
        if (parent.isEmpty())
            parent = previous;
        else
            previous = parent;
        DeleteElementFromConfiguration(parent, int(FResults.Text(row, FNumberColumn).toLongLong()));
    }
    transaction.Commit();
    FResults.Clear();
    return true;
}

bool TBulkComponentsModel::ChangeElementFromConfigurations(const QString& AOld, const QString& ANew,
                                                           TCancellableProgress* AProgress) {
    if (AProgress) AProgress->SetMax(FResults.RowCount());
    TTransaction transaction(DBController());
    auto query = DBController().GetQuery(DMBulkComponents::ChangeComponent);
    for (int row = 0; row < FResults.RowCount(); ++row) {
        const QString parent = FResults.Text(row, FParentColumn).trimmed();
        if (!Step(AProgress, parent)) return false;
        if (parent.isEmpty()) continue;
        query->SetParam(QStringLiteral("prmCD_PARENT"), parent);
        query->SetParam(QStringLiteral("prmOLD_COMPONENT"), u'"' + AOld.trimmed() + u'"');
        query->SetParam(QStringLiteral("prmNEW_COMPONENT"), u'"' + ANew.trimmed() + u'"');
        query->ExecSQL();
    }
    transaction.Commit();
    GoFirst();
    return true;
}

bool TBulkComponentsModel::InsertNewElementToConfiguration(const QString& ACode,
                                                           TCancellableProgress* AProgress) {
    if (AProgress) AProgress->SetMax(FResults.RowCount());
    TTransaction transaction(DBController());
    auto query = DBController().GetQuery(DMBulkComponents::InsertComponent);
    const QString code = u'"' + ACode.trimmed() + u'"';
    // One new row per parent, however often it is listed.
    QSet<QString> done;
    for (int row = 0; row < FResults.RowCount(); ++row) {
        const QString parent = FResults.Text(row, FParentColumn).trimmed();
        if (!Step(AProgress, parent)) return false;
        if (parent.isEmpty() || done.contains(parent)) continue;
        done.insert(parent);
        query->SetParam(QStringLiteral("prmCD_PARENT"), parent);
        query->SetParam(QStringLiteral("prmNM_COMPONENT"), GetNextNM_COMPONENT(parent));
        query->SetParam(QStringLiteral("prmFORMULA_CD_COMPONENT"), code);
        query->SetParam(QStringLiteral("prmFORMULA_QTY_QUANTITY"), QStringLiteral("QTY_QUANTITY * 1"));
        query->ExecSQL();
    }
    transaction.Commit();
    GoFirst();
    return true;
}

int TBulkComponentsModel::GetNextNM_COMPONENT(const QString& AParent) const {
    auto query = DBController().GetQuery(DMBulkComponents::HighestNumber);
    query->SetParam(QStringLiteral("prmCD_PARENT"), AParent);
    query->Open();
    return query->IsNull(QStringLiteral("NEXT_NM")) ? 1
                                                    : int(query->AsInteger(QStringLiteral("NEXT_NM"))) + 1;
}
