#include "ModelSettlCommWizard.h"

#include "Corvelan.Fixed.h"
#include "Corvelan.Query.h"
#include "ModelAgents.h"

namespace {

TMemValue TextValue(const TQuery& AQuery, const char* AColumn) {
    const QVariant value = AQuery.Value(QLatin1String(AColumn));
    if (value.isNull()) return {};
    return value.toString();
}

TMemValue AmountValue(const TQuery& AQuery, const char* AColumn) {
    const QVariant value = AQuery.Value(QLatin1String(AColumn));
    if (value.isNull()) return {};
    return TFixed::Parse(value.toString()).Raw();
}

void SetCell(TMemTable& ATable, const char* AColumn, const TMemValue& AValue) {
    ATable.SetField(ATable.ColumnOf(QLatin1String(AColumn)), AValue);
}

const std::array<const char*, 5> IdentityColumns = {"ID_FISCAL", "DS_AGENT", "CITY", "PHONE_1", "IS_GROUP"};

} // namespace

TSettlCommWizardModel::TSettlCommWizardModel(TDBController& ADBController,
                                             const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats),
      FDM(std::make_unique<TDataModuleSettlCommWizard>(ADBController)) {
    if (AInitialize) DoInitialize();
}

TSettlCommWizardModel::~TSettlCommWizardModel() = default;

void TSettlCommWizardModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    RefreshAgents();
    RefreshSeries();
    Agents().Clear();
    DocsToPay().Clear();
    DocsToDiscount().Clear();
}

void TSettlCommWizardModel::RefreshAgents() {
    for (TQuery* query : {FDM->QAgentsSince.get(), FDM->QAgentsUntil.get()}) {
        query->Close();
        query->Open();
    }
}

void TSettlCommWizardModel::RefreshSeries() {
    FDM->QSeries->Close();
    FDM->QSeries->Open();
}

QString TSettlCommWizardModel::DocCommissions() const {
    auto query = DBController().GetQuery({QStringLiteral("SELECT FIRST 1 DOC_COMMISSIONS FROM PARAMETERS")});
    query->Open();
    return query->Eof() ? QString() : query->Value(0).toString().trimmed();
}

void TSettlCommWizardModel::FillData(const TFilterSettlCommWizardOrm& AFilter) {
    Agents().Clear();
    DocsToPay().Clear();
    const DMSettlCommWizard::TConditions conditions = DMSettlCommWizard::PendingInvoices(AFilter);
    FillAgents(conditions);
    FillDocuments(conditions);
}

void TSettlCommWizardModel::FillAgents(const DMSettlCommWizard::TConditions& AConditions) {
    auto sums = DBController().GetQuery(DMSettlCommWizard::AgentSums(AConditions));
    sums->SetParams(AConditions.Params);
    sums->Open();
    if (sums->Eof()) return;
    const TAgentIdentities identities = AgentIdentities();
    TMemTable& table = Agents();
    for (; !sums->Eof(); sums->Next()) {
        const QString code = sums->Value(0).toString();
        table.Append();
        SetCell(table, "CD_AGENT", code);
        // An agent whose row is gone keeps only its code.
        if (const auto found = identities.constFind(code); found != identities.constEnd())
            for (size_t i = 0; i < IdentityColumns.size(); ++i)
                SetCell(table, IdentityColumns[i], (*found)[i]);
        SetCell(table, "IMP_SUM_NET", AmountValue(*sums, "IMP_SUM_NET"));
        table.Post();
    }
}

TSettlCommWizardModel::TAgentIdentities TSettlCommWizardModel::AgentIdentities() const {
    // One agents model for the whole fill, its list read once.
    TAgentsModel agents(DBController(), DisplayFormats(), true);
    TAgentIdentities identities;
    for (agents.First(); !agents.Eof(); agents.Next()) {
        const std::unique_ptr<TAgentOrm> agent = agents.GetCurrent();
        TAgentIdentity& identity = identities[agent->FCD_AGENT->AsString()];
        for (size_t i = 0; i < IdentityColumns.size(); ++i) {
            const TOrmField& field = agent->Field(QLatin1String(IdentityColumns[i]));
            identity[i] = field.IsNull() ? TMemValue() : TMemValue(field.AsString());
        }
    }
    return identities;
}

void TSettlCommWizardModel::FillDocuments(const DMSettlCommWizard::TConditions& AConditions) {
    auto documents = DBController().GetQuery(DMSettlCommWizard::Documents(AConditions));
    documents->SetParams(AConditions.Params);
    documents->Open();
    std::vector<TMemRow> rows;
    TMemTable& table = DocsToPay();
    const int agent = table.ColumnOf(QStringLiteral("CD_AGENT"));
    const int invoice = table.ColumnOf(QStringLiteral("ID_INV_SLS"));
    const int customer = table.ColumnOf(QStringLiteral("CD_CUSTOMER"));
    const int base = table.ColumnOf(QStringLiteral("IMP_BASE"));
    for (; !documents->Eof(); documents->Next()) {
        TMemRow row(size_t(table.ColumnCount()));
        row[size_t(agent)] = TextValue(*documents, "CD_AGENT");
        row[size_t(invoice)] = TextValue(*documents, "ID_INV_SLS");
        row[size_t(customer)] = TextValue(*documents, "CD_CUSTOMER");
        row[size_t(base)] = AmountValue(*documents, "IMP_NET");
        rows.push_back(std::move(row));
    }
    table.AppendRows(std::move(rows));
}
