#include "ModelBulkParties.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.ProgressMonitor.h"
#include "Corvelan.StoredRow.h"
#include "DB_SchemaTables.h"
#include "DB_TableKeys.h"
#include "ModelCustomers.h"
#include "ModelSuppliers.h"

#include <algorithm>

namespace {

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");
const QString CheckMark = QStringLiteral("CHECK_MARK");
const QString WasModified = QStringLiteral("WAS_MODIFIED");
const QString ExistsPreviously = QStringLiteral("EXISTS_PREVIOUSLY");
const QString OriginalCode = QStringLiteral("ORIGINAL_CODE");

TMemValue TextValue(const QVariant& AValue) {
    return AValue.isNull() ? TMemValue() : TMemValue(AValue.toString());
}

// The engine's null for an empty text.
QVariant StoredText(const QString& AText) {
    return AText.isEmpty() ? QVariant() : QVariant(AText);
}

} // namespace

const QString TBulkPartiesModel::TakenCodeMarker =
    QStringLiteral("{0EDCAC9E-B700-4165-B458-F2E68F51A1DE}").left(18);

TBulkPartiesModel::TBulkPartiesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                     const TBulkPartyDef& ADef, bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats), FDef(ADef) {
    for (const TBulkPartyColumn& column : FDef.RowColumns)
        FTable.AddText(QString::fromLatin1(column.Name), column.Width, column.Required);
    FKey = FTable.ColumnOf(FDef.KeyField);
    FCheckMark = FTable.ColumnOf(CheckMark);
    FWasModified = FTable.ColumnOf(WasModified);
    FExistsPreviously = FTable.ColumnOf(ExistsPreviously);
    FOriginalCode = FTable.ColumnOf(OriginalCode);
    if (AInitialize) DoInitialize();
}

TBulkPartiesModel::~TBulkPartiesModel() = default;

void TBulkPartiesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    FTable.Clear();
    HookWatchedColumns();
}

void TBulkPartiesModel::HookWatchedColumns() {
    const int wasModified = FWasModified;
    for (const QString& name : FDef.Watched)
        FTable.SetOnValidate(FTable.ColumnOf(name), [wasModified](TMemTable& ATable, int) {
            ATable.SetField(wasModified, Yes);
            ATable.SetChangedAnything(true);
        });
}

bool TBulkPartiesModel::ExecuteSearch(const TCustomOrm& ACriteria, QStringList& AMemo,
                                      const QString& AOrderBy, int& ACount) {
    const DMBulkParties::TSearchStatements statements =
        DMBulkParties::SearchStatements(FDef, ACriteria, AOrderBy, DBController().DBType());
    {
        auto count = DBController().GetQuery(statements.Count);
        count->SetParams(statements.Params);
        count->Open();
        ACount = static_cast<int>(count->AsInteger(QStringLiteral("HOW_MANY")));
    }
    auto query = DBController().GetQuery(statements.Rows);
    query->SetParams(statements.Params);
    std::vector<TMemRow> rows;
    std::vector<TMemTable::TVersion> versions;
    rows.reserve(size_t(std::max(ACount, 0)));
    versions.reserve(rows.capacity());
    // With the row's place in the table, where the search reads it: the save's order.
    QStringList versionColumns = VersionColumns();
    if (statements.ReadsPlaces) versionColumns << QLatin1String(RecordPlaceColumn);
    try {
        for (query->Open(); !query->Eof(); query->Next()) {
            rows.push_back(RowOf(*query));
            versions.push_back(ReadVersion(*query, versionColumns));
        }
    } catch (...) {
        // The rows read before the failure stay listed.
        FTable.AppendRows(std::move(rows), std::move(versions));
        throw;
    }
    FTable.AppendRows(std::move(rows), std::move(versions));
    AMemo = statements.Memo;
    GoFirst();
    FTable.SetChangedAnything(false);
    return true;
}

TMemRow TBulkPartiesModel::RowOf(const TQuery& AQuery) const {
    TMemRow row(size_t(FTable.ColumnCount()));
    row[size_t(FCheckMark)] = No;
    for (const TBulkPartyWrite& read : FDef.Read)
        row[size_t(FTable.ColumnOf(QLatin1String(read.Row)))] =
            TextValue(AQuery.Value(QLatin1String(read.Column)));
    row[size_t(FWasModified)] = No;
    row[size_t(FExistsPreviously)] = Yes;
    return row;
}

std::unique_ptr<TCustomOrm> TBulkPartiesModel::GetCurrentRow() const {
    auto record = NewRow();
    GetCurrent(*record);
    return record;
}

void TBulkPartiesModel::GetCurrent(TCustomOrm& ARecord) const {
    if (Eof()) throw Exception(QStringLiteral("The list has no current row"));
    FTable.ReadCurrent(ARecord);
}

void TBulkPartiesModel::UpdateCurrent(const TCustomOrm& ARecord) {
    if (Eof()) throw Exception(QStringLiteral("The list has no current row"));
    FTable.WriteCurrent(ARecord);
}

bool TBulkPartiesModel::ExistsCode(const QString& ACode) const {
    auto query = DBController().GetQuery(DMBulkParties::CountOfCode(FDef));
    query->SetKeyParam(QStringLiteral("prm") + FDef.KeyField, ACode.trimmed(), CodeWidth);
    query->Open();
    return query->AsInteger(QStringLiteral("HOW_MANY")) > 0;
}

bool TBulkPartiesModel::ExistsInCatalogue(const QString& AColumn, const QString& ACode) const {
    for (const TBulkPartyDef::TCatalogue& catalogue : FDef.Catalogues) {
        if (AColumn != QLatin1String(catalogue.Row)) continue;
        auto query = DBController().GetQuery(DMBulkParties::CountInCatalogue(catalogue));
        query->SetKeyParam(QStringLiteral("prmCODE"), ACode.trimmed(), FTable.Column(ColumnOf(AColumn)).Size);
        query->Open();
        return query->AsInteger(QStringLiteral("HOW_MANY")) > 0;
    }
    return true;
}

TTemplateCheck TBulkPartiesModel::CopyToNewCodes(const QString& ATemplate) {
    const TTemplateCheck check = TBulkListActions::CheckTemplate(ATemplate, CodeWidth);
    if (check != TTemplateCheck::Valid) return check;
    const auto row = NewRow();
    TBulkListActions(FTable).RowPass(*row, [&](TCustomOrm& ARow) {
        TOrmField& code = ARow.Field(FDef.KeyField);
        const QString current = code.AsString().trimmed();
        const QString made = TBulkListActions::CodeFromTemplate(current, ATemplate, CodeWidth).trimmed();
        if (ExistsCode(made)) {
            code.SetAsString(made);
            ARow.Field(OriginalCode).SetAsString(TakenCodeMarker);
            ARow.Field(ExistsPreviously).SetAsString(Yes);
            return;
        }
        ARow.Field(OriginalCode).SetAsString(current);
        code.SetAsString(made);
        ARow.Field(ExistsPreviously).SetAsString(No);
        ARow.Field(WasModified).SetAsString(Yes);
    });
    return check;
}

QString TBulkPartiesModel::Code(int ARow) const {
    return FTable.Text(ARow, FKey).trimmed();
}

bool TBulkPartiesModel::IsSkipped(int ARow) const {
    return FTable.Text(ARow, FOriginalCode) == TakenCodeMarker;
}

TBulkPartySavePlan TBulkPartiesModel::PlanSave() const {
    TBulkPartySavePlan plan;
    for (int row = 0; row < FTable.RowCount(); ++row) {
        if (IsSkipped(row)) {
            ++plan.Skipped;
            continue;
        }
        if (!FTable.IsFlagSet(row, FWasModified)) continue;
        ++(ExistsCode(Code(row)) ? plan.Updates : plan.Inserts);
    }
    return plan;
}

QStringList TBulkPartiesModel::VersionColumns() const {
    QStringList columns{FDef.KeyField.toUpper()};
    for (const TBulkPartyWrite& write : FDef.Written)
        columns << QString::fromLatin1(write.Column).toUpper();
    return columns;
}

bool TBulkPartiesModel::IsListedParty(int ARow) const {
    const TMemTable::TVersion& version = FTable.StoredVersion(ARow);
    return !version.isEmpty() && version.value(FDef.KeyField.toUpper()).toString().trimmed() == Code(ARow);
}

TBulkPartySaveResult TBulkPartiesModel::SaveChanges(TLanguageLocation ALanguage,
                                                    TCancellableProgress* AProgress) {
    TBulkPartySaveResult result;
    QList<int> rows;
    for (int row = 0; row < FTable.RowCount(); ++row)
        if (FTable.IsFlagSet(row, FWasModified) && !IsSkipped(row)) rows << row;
    if (rows.isEmpty()) {
        FTable.SetChangedAnything(false);
        result.Saved = true;
        return result;
    }
    if (AProgress) AProgress->SetMax(int(rows.size()));
    // By code; the stored ones are written in the order they lie in the table.
    {
        std::vector<std::pair<QString, int>> ordered;
        ordered.reserve(size_t(rows.size()));
        for (int row : rows)
            ordered.emplace_back(Code(row), row);
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& A, const auto& B) { return A.first < B.first; });
        for (qsizetype i = 0; i < rows.size(); ++i)
            rows[i] = ordered[size_t(i)].second;
    }
    TTransaction transaction(DBController());
    // The party model only for the inserts: a save of stored parties needs none.
    std::unique_ptr<TPartyModel> parties;
    // Told in the list's order.
    std::vector<std::pair<int, QString>> changed;
    const auto tell = [&result, &changed] {
        std::sort(changed.begin(), changed.end());
        for (const auto& entry : changed)
            result.ChangedMeanwhile << entry.second;
        return result;
    };
    // The listed parties are written by the group, each only over the stored row that still
    // holds what the list read; the new ones one by one through the party model.
    QList<int> listed;
    QList<TCheckedRow> checked;
    QList<int> inserted;
    for (int row : rows) {
        if (IsListedParty(row)) {
            listed << row;
            checked << TCheckedRow{FTable.StoredVersion(row), WrittenValues(row)};
            continue;
        }
        if (AProgress && AProgress->CancelRequested()) return tell();
        const QString code = Code(row);
        if (ExistsCode(code)) {
            // A party this row never read: nothing is written over it.
            changed.emplace_back(row, code);
        } else {
            if (!parties) parties = CreatePartyModel(ALanguage);
            InsertCopy(*parties, row);
            inserted << row;
        }
        if (AProgress) AProgress->StepUp(code);
    }
    qsizetype stepped = 0;
    const QList<TCheckedRowResult> results =
        WriteCheckedRows(DBController(), CheckedWrite(), checked, [&](qsizetype ADone) {
            for (; AProgress && stepped < ADone; ++stepped)
                AProgress->StepUp(Code(listed.at(stepped)));
            return !(AProgress && AProgress->CancelRequested());
        });
    if (AProgress && AProgress->CancelRequested()) return tell();
    std::vector<std::pair<int, TMemTable::TVersion>> written;
    for (qsizetype i = 0; i < listed.size(); ++i) {
        if (results.at(i).State == TStoredRowState::Unchanged)
            written.emplace_back(listed.at(i), results.at(i).Version);
        else
            changed.emplace_back(listed.at(i), Code(listed.at(i)));
    }
    // What each inserted party holds: the version a later save compares with.
    QList<TMemTable::TVersion> keys;
    for (int row : inserted)
        keys << TMemTable::TVersion{{FDef.KeyField.toUpper(), Code(row)}};
    const QList<TMemTable::TVersion> now =
        CurrentVersions(DBController(), FDef.Table, keys, VersionColumns());
    for (qsizetype i = 0; i < inserted.size(); ++i)
        written.emplace_back(inserted.at(i), now.at(i));
    transaction.Commit();
    tell();
    result.Written = static_cast<int>(written.size());
    for (auto& [row, version] : written)
        FTable.SetStoredVersion(row, std::move(version));
    FTable.SetChangedAnything(false);
    result.Saved = true;
    return result;
}

TCheckedWrite TBulkPartiesModel::CheckedWrite() const {
    TCheckedWrite write = CheckedWriteOf(EnterpriseTable(FDef.Table));
    write.Compared = write.Written = VersionColumns().mid(1);
    return write;
}

TMemTable::TVersion TBulkPartiesModel::WrittenValues(int ARow) const {
    TMemTable::TVersion values;
    for (const TBulkPartyWrite& write : FDef.Written) {
        QString value = FTable.Text(ARow, ColumnOf(QLatin1String(write.Row)));
        if (FDef.NameField == QLatin1String(write.Row)) value = value.trimmed();
        values.insert(QString::fromLatin1(write.Column).toUpper(), StoredText(value));
    }
    return values;
}

void TBulkPartiesModel::InsertCopy(TPartyModel& AModel, int ARow) const {
    const QString origin = FTable.Text(ARow, FOriginalCode).trimmed();
    std::unique_ptr<TCustomOrm> party = origin.isEmpty() ? nullptr : StoredParty(AModel, origin);
    if (party)
        party->Edit();
    else
        party = NewParty(AModel);
    party->Field(FDef.KeyField).SetAsString(Code(ARow));
    for (const TBulkPartyWrite& write : FDef.Written) {
        TOrmField& field = party->Field(QLatin1String(write.Column));
        QString value = FTable.Text(ARow, ColumnOf(QLatin1String(write.Row)));
        if (FDef.NameField == QLatin1String(write.Row)) value = value.trimmed();
        if (value.isEmpty())
            field.Clear();
        else
            field.SetAsString(value);
    }
    party->Field(QStringLiteral("ACTIVE")).SetAsString(Yes);
    for (const QString& name : FDef.NotCopied)
        if (TOrmField* field = party->FindField(name)) field->Clear();
    party->Post();
    AModel.Insert(*party);
}

TBulkPartyDeleteResult TBulkPartiesModel::DeleteListed(TLanguageLocation ALanguage,
                                                       TCancellableProgress* AProgress) {
    TBulkPartyDeleteResult result;
    if (AProgress) AProgress->SetMax(FTable.RowCount());
    const std::unique_ptr<TPartyModel> parties = CreatePartyModel(ALanguage);
    for (int row = 0; row < FTable.RowCount(); ++row) {
        if (AProgress && AProgress->CancelRequested()) {
            result.Cancelled = true;
            break;
        }
        const QString code = Code(row);
        std::unique_ptr<TCustomOrm> party = StoredParty(*parties, code);
        try {
            if (!party) throw Exception(QStringLiteral("Record not found!"));
            parties->Delete(*party);
            ++result.Deleted;
        } catch (const Exception& refusal) {
            result.Refused << code;
            result.Reasons << refusal.Message();
        }
        if (AProgress) AProgress->StepUp(code);
    }
    return result;
}

// Customers

std::unique_ptr<TBulkCustomerOrm> TBulkCustomersModel::GetCurrent() const {
    auto row = std::make_unique<TBulkCustomerOrm>(DisplayFormats());
    TBulkPartiesModel::GetCurrent(*row);
    return row;
}

std::unique_ptr<TCustomOrm> TBulkCustomersModel::NewRow() const {
    return std::make_unique<TBulkCustomerOrm>(DisplayFormats());
}

std::unique_ptr<TPartyModel> TBulkCustomersModel::CreatePartyModel(TLanguageLocation ALanguage) const {
    return std::make_unique<TCustomersModel>(DBController(), DisplayFormats(), ALanguage, true);
}

std::unique_ptr<TCustomOrm> TBulkCustomersModel::StoredParty(TPartyModel& AModel,
                                                             const QString& ACode) const {
    auto customer = static_cast<TCustomersModel&>(AModel).GetCurrent(ACode);
    if (customer->FCD_CUSTOMER->IsNull()) return nullptr;
    return customer;
}

std::unique_ptr<TCustomOrm> TBulkCustomersModel::NewParty(TPartyModel& AModel) const {
    auto customer = std::make_unique<TCustomerOrm>(DisplayFormats());
    customer->New();
    static_cast<TCustomersModel&>(AModel).SetDefaultValues(*customer);
    return customer;
}

// Suppliers

std::unique_ptr<TBulkSupplierOrm> TBulkSuppliersModel::GetCurrent() const {
    auto row = std::make_unique<TBulkSupplierOrm>(DisplayFormats());
    TBulkPartiesModel::GetCurrent(*row);
    return row;
}

std::unique_ptr<TCustomOrm> TBulkSuppliersModel::NewRow() const {
    return std::make_unique<TBulkSupplierOrm>(DisplayFormats());
}

std::unique_ptr<TPartyModel> TBulkSuppliersModel::CreatePartyModel(TLanguageLocation) const {
    return std::make_unique<TSuppliersModel>(DBController(), DisplayFormats(), true);
}

std::unique_ptr<TCustomOrm> TBulkSuppliersModel::StoredParty(TPartyModel& AModel,
                                                             const QString& ACode) const {
    auto supplier = static_cast<TSuppliersModel&>(AModel).GetCurrent(ACode);
    if (supplier->FCD_SUPPLIER->IsNull()) return nullptr;
    return supplier;
}

std::unique_ptr<TCustomOrm> TBulkSuppliersModel::NewParty(TPartyModel& AModel) const {
    auto supplier = std::make_unique<TSupplierOrm>(DisplayFormats());
    supplier->New();
    static_cast<TSuppliersModel&>(AModel).SetDefaultValues(*supplier);
    return supplier;
}
