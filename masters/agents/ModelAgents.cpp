#include "ModelAgents.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.ListQueries.h"
#include "DMAgents.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The agents screen shows a model's failure by its text alone.
template <class AWrite> void AsPlainFailure(AWrite AWriteCall) {
    try {
        AWriteCall();
    } catch (const EcvModelException& e) {
        throw Exception(e.Message());
    }
}

} // namespace

TAgentsModel::TAgentsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           bool AInitialize)
    : TPartyModel(ADBController, ADisplayFormats, DMAgents::Definition()),
      FCustFixReport(ADBController.GetQuery(DMAgents::QAgentsCustFix())) {
    SetOrderByOwnCollation(true);
    if (AInitialize) DoInitialize();
}

TAgentsModel::~TAgentsModel() = default;

std::unique_ptr<TCustomOrm> TAgentsModel::NewRecord() const {
    return std::make_unique<TAgentOrm>(DisplayFormats());
}

std::unique_ptr<TCustomOrm> TAgentsModel::NewFileRecord() const {
    return std::make_unique<TFileAgentOrm>(DisplayFormats());
}

void TAgentsModel::InitializeLeadingReports() {
    FCustFixReport->Close();
    FCustFixReport->SetParam(QStringLiteral("prmCD_AGENT"), QString());
    FCustFixReport->Open();
    ConfigureReporting(QStringLiteral("AGENTS_CUST_FIX"), *FCustFixReport);
    ConfigureFilesReporting();
}

void TAgentsModel::LocateAgent(const QString& ACode) {
    const QString current = TableIsEmpty() || Eof() ? QString() : GetCurrent()->FCD_AGENT->AsString();
    if (Situate(ACode)) return;
    if (current.isEmpty() || !Situate(current)) First();
}

void TAgentsModel::SetDefaultValues(TAgentOrm& AAgent) const {
    AAgent.FACTIVE->SetAsString(QStringLiteral("Y"));
    AAgent.FIS_GROUP->SetAsString(QStringLiteral("N"));
    AAgent.Field(QStringLiteral("NCOPIES_STT_COMMISSION")).SetAsInteger(1);
    // The one-character column keeps the first letter.
    AAgent.Field(QStringLiteral("REPORT_BY_STT_COMMISSION")).SetAsString(QStringLiteral("printer"));
}

void TAgentsModel::Insert(TAgentOrm& AAgent) {
    AsPlainFailure([&] { TPartyModel::Insert(AAgent); });
}

void TAgentsModel::Update(TAgentOrm& AAgent, TAgentOrm& AOld) {
    AsPlainFailure([&] { TPartyModel::Update(AAgent, AOld); });
}

void TAgentsModel::Delete(TAgentOrm& AAgent) {
    AsPlainFailure([&] { TPartyModel::Delete(AAgent); });
}

void TAgentsModel::Store(TAgentOrm& AAgent, TAgentOrm* AOld, const TAgentCustFixList& ASpecials) {
    TTransaction transaction(DBController());
    if (AOld)
        Update(AAgent, *AOld);
    else
        Insert(AAgent);
    const QString code = AAgent.FCD_AGENT->AsString();
    TCustFixWrites writes;
    for (const auto& row : ASpecials)
        StoreAgentCustFix(*row, code, writes);
    transaction.Commit();
}

void TAgentsModel::StoreAgentCustFix(const TAgentCustFixOrm& ARow, const QString& AAgent,
                                     TCustFixWrites& AWrites) const {
    QStringList sql;
    switch (ARow.LineState) {
    case rsModified:
        sql = DMAgents::UpdateAgentCustFix();
        break;
    case rsNew:
        sql = DMAgents::InsertAgentCustFix();
        break;
    case rsDeleted:
        sql = DMAgents::DeleteAgentCustFix();
        break;
    default:
        return;
    }
    std::unique_ptr<TQuery>& query = AWrites[ARow.LineState];
    if (!query) query = DBController().GetQuery(sql);
    if (ARow.LineState == rsModified)
        UpdateReadAgentCustFix(*query, ARow, AAgent);
    else
        WriteAgentCustFix(*query, ARow, AAgent, ARow.LineState != rsNew);
}

QString TAgentsModel::GetDS_AGENT(const QString& ACode) const {
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT DS_AGENT FROM AGENTS"), QStringLiteral("WHERE CD_AGENT = :prmCD_AGENT")});
    query->SetKeyParam(QStringLiteral("prmCD_AGENT"), ACode, 10);
    query->Open();
    return query->Eof() ? QString() : query->Value(0).toString();
}

void TAgentsModel::GetFirstAndLast(std::unique_ptr<TAgentOrm>& AFirst,
                                   std::unique_ptr<TAgentOrm>& ALast) const {
    // The code alone first, so that only one whole row is read.
    const auto edge = [&](const char* AOrder) {
        auto agent = std::make_unique<TAgentOrm>(DisplayFormats());
        auto code = DBController().GetQuery(
            {QStringLiteral("SELECT CD_AGENT FROM AGENTS WHERE ACTIVE = 'Y' ORDER BY CD_AGENT %1 ROWS 1")
                 .arg(QLatin1String(AOrder))});
        code->Open();
        if (code->Eof() || code->Value(0).isNull()) return agent;
        auto query = DBController().GetQuery(
            DMAgents::QAgents() + QStringList{QStringLiteral("WHERE AGE.CD_AGENT = :prmCD_AGENT")});
        query->SetParam(QStringLiteral("prmCD_AGENT"), code->Value(0));
        query->Open();
        if (!query->Eof()) CopyRow(*query, *agent);
        return agent;
    };
    AFirst = edge("ASC");
    ALast = edge("DESC");
}

TAgentCustFixList TAgentsModel::LoadAgentCustFix(const QString& AAgent) const {
    auto query = DBController().GetQuery(DMAgents::QAgentsCustFix());
    query->SetParam(QStringLiteral("prmCD_AGENT"), AAgent);
    query->Open();
    TAgentCustFixList rows;
    for (; !query->Eof(); query->Next()) {
        auto row = std::make_unique<TAgentCustFixOrm>(DisplayFormats());
        CopyRow(*query, *row);
        row->LineState = rsUnchanged;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::unique_ptr<TAgentCustFixOrm> TAgentsModel::NewAgentCustFix(const QString& AAgent,
                                                                const QString& ACustomer) const {
    auto query = DBController().GetQuery({QStringLiteral("SELECT CD_CUSTOMER, DS_CUSTOMER FROM CUSTOMERS"),
                                          QStringLiteral("WHERE CD_CUSTOMER = :prmCD_CUSTOMER")});
    query->SetKeyParam(QStringLiteral("prmCD_CUSTOMER"), ACustomer, 15);
    query->Open();
    if (query->Eof()) return nullptr;
    auto row = std::make_unique<TAgentCustFixOrm>(DisplayFormats());
    row->New();
    row->FCD_AGENT->SetAsString(AAgent);
    row->FCD_CUSTOMER->SetAsString(query->Value(0).toString());
    row->FDS_CUSTOMER->SetAsString(query->Value(1).toString());
    row->LineState = rsNew;
    return row;
}

void TAgentsModel::WriteAgentCustFix(TQuery& AQuery, const TAgentCustFixOrm& ARow, const QString& AAgent,
                                     bool AMustFindRow) const {
    AQuery.SetParam(QStringLiteral("prmCD_AGENT"), AAgent);
    AQuery.SetParam(QStringLiteral("prmCD_CUSTOMER"), ARow.FCD_CUSTOMER->AsString());
    if (AQuery.SQL().join(u' ').contains(QStringLiteral(":prmPRC_COMMISSION")))
        AQuery.SetParam(QStringLiteral("prmPRC_COMMISSION"), ARow.FPRC_COMMISSION->IsNull()
                                                                 ? QVariant(QStringLiteral("0"))
                                                                 : ARow.FPRC_COMMISSION->SQLValue());
    AQuery.ExecSQL();
    if (AMustFindRow && AQuery.RowsAffected() == 0)
        throw Exception(QStringLiteral("The special commission of customer %1 for agent %2 no longer exists")
                            .arg(ARow.FCD_CUSTOMER->AsString(), AAgent));
}

void TAgentsModel::UpdateReadAgentCustFix(TQuery& AQuery, const TAgentCustFixOrm& ARow,
                                          const QString& AAgent) const {
    // A changed percentage goes only over the one read: another user's stays.
    TTransaction transaction(DBController());
    RequireStoredRowUnchanged(QStringLiteral("AGENTS_CUST_FIX"), ARow, {QStringLiteral("PRC_COMMISSION")},
                              {QStringLiteral("CD_AGENT"), QStringLiteral("CD_CUSTOMER")});
    WriteAgentCustFix(AQuery, ARow, AAgent, true);
    transaction.Commit();
    KeepWrittenOnceCommitted(ARow, ARow);
}

void TAgentsModel::InsertAgentCustFix(const TAgentCustFixOrm& ARow, const QString& AAgent) const {
    WriteAgentCustFix(*DBController().GetQuery(DMAgents::InsertAgentCustFix()), ARow, AAgent, false);
}

void TAgentsModel::UpdateAgentCustFix(const TAgentCustFixOrm& ARow, const QString& AAgent) const {
    UpdateReadAgentCustFix(*DBController().GetQuery(DMAgents::UpdateAgentCustFix()), ARow, AAgent);
}

void TAgentsModel::DeleteAgentCustFix(const TAgentCustFixOrm& ARow, const QString& AAgent) const {
    WriteAgentCustFix(*DBController().GetQuery(DMAgents::DeleteAgentCustFix()), ARow, AAgent, true);
}

void PrepareCloneAgentCustFix(TAgentCustFixList& ASpecials) {
    std::erase_if(ASpecials, [](const auto& row) { return row->LineState == rsDeleted; });
    for (auto& row : ASpecials)
        row->LineState = rsNew;
}

bool ContainsCustomer(const TAgentCustFixList& ASpecials, const QString& ACustomer) {
    return std::any_of(ASpecials.cbegin(), ASpecials.cend(),
                       [&](const auto& row) { return row->FCD_CUSTOMER->AsString() == ACustomer; });
}

bool ReadTypedPercentage(const QString& AText, const QLocale& ALocale, TFixed& AValue) {
    const QString separator = ALocale.decimalPoint();
    QString cleaned;
    for (const QChar c : AText)
        if (c.isDigit() && c.unicode() < 128)
            cleaned += c;
        else if (separator == c)
            cleaned += u'.';
    if (cleaned.isEmpty()) {
        AValue = TFixed();
        return true;
    }
    static const QRegularExpression number(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!number.match(cleaned).hasMatch()) return false;
    AValue = TFixed::Parse(cleaned);
    return true;
}

void RegisterAgentsListQuery() {
    // The secret column is neither listed nor searched.
    QList<TListQueryField> fields = ListQueryFieldsOf(TAgentOrm(TDisplayFormats()));
    const QStringList secrets = PartyColumns::SecretNames(AgentColumns());
    fields.removeIf([&](const TListQueryField& field) { return secrets.contains(field.Name); });
    RegisterListQuery({QStringLiteral("AGENTS"), {}, DMAgents::QAgents(), fields});
}
