#include "ModelEnterprises.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMUser.h"
#include "DMEnterprises.h"
#include "DMUserEnterpriseProfiles.h"

namespace {

const QString Administration = QStringLiteral("ADMINISTRATION");

// Runs the write; any refusal becomes the plain exception with the message.
void ExecRefusedAs(TQuery& AQuery, const QString& AMessage) {
    try {
        AQuery.ExecSQL();
    } catch (const Exception&) {
        throw Exception(AMessage);
    }
}

// The key values of a lookup, each no longer than its column.
void BindLookup(TQuery& AQuery, const QString& AApplication, const QString& AUser,
                const QString& AEnterprise) {
    AQuery.SetKeyParam(QStringLiteral("prmAPPLICATION"), AApplication, TEnterpriseOrm::APPLICATION_Size);
    AQuery.SetKeyParam(QStringLiteral("prmCD_USER"), AUser, TUserOrm::CD_USER_Size);
    AQuery.SetKeyParam(QStringLiteral("prmCD_ENTERPRISE"), AEnterprise, TEnterpriseOrm::CD_ENTERPRISE_Size);
}

void BindKey(TQuery& AQuery, const TEnterpriseOrm& AEnterprise) {
    AQuery.SetParam(QStringLiteral("prmCD_ENTERPRISE"), AEnterprise.FCD_ENTERPRISE->AsString());
    AQuery.SetParam(QStringLiteral("prmAPPLICATION"), AEnterprise.FAPPLICATION->AsString());
}

} // namespace

TEnterprisesModel::TEnterprisesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                     bool AInitialize)
    : TDBListModel(ADBController, ADisplayFormats, DMEnterprises::Enterprises) {
    OrderBy() << TOrderField{QStringLiteral("CD_ENTERPRISE"), ftWideString};
    if (AInitialize) DoInitialize();
}

TEnterprisesModel::~TEnterprisesModel() = default;

void TEnterprisesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(QStringLiteral("ENTERPRISES"),
                                {QStringLiteral("APPLICATION"), QStringLiteral("CD_ENTERPRISE")});
    SetStringOfValues(DMEnterprises::SearchExpression(DBController().DBType(), Collate()));
    OpenList();
}

void TEnterprisesModel::Refresh() {
    SetFilterText(FApplicationType == Administration ? QString() : DMEnterprises::ApplicationFilter);
    ExecuteSearch(SearchText());
}

void TEnterprisesModel::BindFilter(TQuery& AList) const {
    if (!FilterText().isEmpty()) AList.SetParam(QStringLiteral("prmAPPLICATION"), FApplicationType);
}

std::unique_ptr<TEnterpriseOrm> TEnterprisesModel::GetCurrent() const {
    auto enterprise = std::make_unique<TEnterpriseOrm>(DisplayFormats());
    GetCurrent(*enterprise);
    return enterprise;
}

void TEnterprisesModel::GetCurrent(TEnterpriseOrm& AEnterprise) const {
    CopyRow(List(), AEnterprise);
}

void TEnterprisesModel::Insert(const TEnterpriseOrm& AEnterprise) {
    auto insert = DBController().GetQuery(DMEnterprises::Insert);
    BindRecord(*insert, AEnterprise);
    ExecRefusedAs(*insert, QStringLiteral("Insert imposible!  There is a problem with this operation"));
}

void TEnterprisesModel::Update(const TEnterpriseOrm& AEnterprise, const TEnterpriseOrm& AOldEnterprise) {
    TTransaction transaction(DBController());
    RequireStoredRowUnchanged(QStringLiteral("ENTERPRISES"), AOldEnterprise, {},
                              {QStringLiteral("CD_ENTERPRISE"), QStringLiteral("APPLICATION")});
    auto update = DBController().GetQuery(DMEnterprises::Update);
    BindRecord(*update, AEnterprise);
    update->SetParam(QStringLiteral("prmOLD_CD_ENTERPRISE"), AOldEnterprise.FCD_ENTERPRISE->AsString());
    update->SetParam(QStringLiteral("prmOLD_APPLICATION"), AOldEnterprise.FAPPLICATION->AsString());
    ExecRefusedAs(*update, QStringLiteral("Update Imposible!  There is a problem with this operation"));
    if (update->RowsAffected() == 0) throw Exception(QStringLiteral("Record not found!"));
    transaction.Commit();
    KeepWrittenOnceCommitted(AOldEnterprise, AEnterprise);
}

void TEnterprisesModel::Delete(const TEnterpriseOrm& AEnterprise) {
    TTransaction transaction(DBController());
    auto located = DBController().GetQuery(DMEnterprises::ByKey);
    BindKey(*located, AEnterprise);
    located->Open();
    if (located->Eof()) throw Exception(QStringLiteral("Record not found!"));
    const QString refused = QStringLiteral("Delete Imposible!  There is a problem with this operation");
    for (const QStringList& sql : {DMEnterprises::DeleteAssignments, DMEnterprises::Delete}) {
        auto query = DBController().GetQuery(sql);
        BindKey(*query, AEnterprise);
        ExecRefusedAs(*query, refused);
    }
    transaction.Commit();
}

void TEnterprisesModel::InsertProfile(const TUserEnterpriseProfileOrm& AProfile) {
    DMUserEnterpriseProfiles::Execute(DBController(), DMUserEnterpriseProfiles::Insert, AProfile);
}

void TEnterprisesModel::DeleteProfile(const TUserEnterpriseProfileOrm& AProfile) {
    DMUserEnterpriseProfiles::Execute(DBController(), DMUserEnterpriseProfiles::Delete, AProfile);
}

TUserEnterpriseProfileList
TEnterprisesModel::LoadEnterprisesAssignedToUser(const QString& AEnterprise) const {
    return DMUserEnterpriseProfiles::Read(DBController(), QStringLiteral("CD_ENTERPRISE"), AEnterprise,
                                          DisplayFormats());
}

bool TEnterprisesModel::EnterpriseExists(const QString& AEnterprise) const {
    auto query = DBController().GetQuery(DMEnterprises::Exists);
    query->SetKeyParam(QStringLiteral("prmCD_ENTERPRISE"), AEnterprise, TEnterpriseOrm::CD_ENTERPRISE_Size);
    query->Open();
    return !query->Eof();
}

void TEnterprisesModel::AddExistingDB(const QString& AEnterprise, const QString& AApplication) {
    TEnterpriseOrm enterprise(DisplayFormats());
    enterprise.Edit();
    enterprise.FAPPLICATION->SetAsString(AApplication);
    enterprise.FCD_ENTERPRISE->SetAsString(AEnterprise.trimmed());
    enterprise.FDS_ENTERPRISE->SetAsString(QStringLiteral("Empresa adjuntada manualmente"));
    enterprise.FCLOSED->SetAsString(QStringLiteral("N"));
    enterprise.FBLOCKED->SetAsString(QStringLiteral("B"));
    enterprise.Post();
    Insert(enterprise);
}

bool TEnterprisesModel::MSSQL_DBExits(const QString& ADBName) const {
    static const QStringList systemDatabases{QStringLiteral("master"), QStringLiteral("tempdb"),
                                             QStringLiteral("model"), QStringLiteral("msdb")};
    if (systemDatabases.contains(ADBName.toLower())) return false;
    auto query = DBController().GetQuery(DMEnterprises::MSSQLDatabase);
    query->SetParam(QStringLiteral("prmDBName"), ADBName);
    query->Open();
    return !query->Eof();
}

QString TEnterprisesModel::GetProfileCodeForThis(const QString& AApplication, const QString& AUser,
                                                 const QString& AEnterprise) const {
    auto query = DBController().GetQuery(DMEnterprises::ProfileCodeForThis);
    BindLookup(*query, AApplication, AUser, AEnterprise);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("CD_PROFILE"));
}

QStringList TEnterprisesModel::GetListOfEntUsers(const QString& AEnterprise, const QString& AUser) const {
    auto query = DBController().GetQuery(DMEnterprises::EntUsers);
    BindLookup(*query, FApplicationType, AUser, AEnterprise);
    QStringList users;
    for (query->Open(); !query->Eof(); query->Next())
        users << query->AsString(QStringLiteral("CD_USER"));
    return users;
}

void TEnterprisesModel::InsertIntoEnterprises(const QString& AApplication, const QString& AEnterprise,
                                              const QString& ADescription) {
    const QVariantMap params{{QStringLiteral("prmAPPLICATION"), AApplication},
                             {QStringLiteral("prmCD_ENTERPRISE"), AEnterprise},
                             {QStringLiteral("prmDS_ENTERPRISE"), ADescription},
                             {QStringLiteral("prmCLOSED"), QStringLiteral("N")},
                             {QStringLiteral("prmBLOCKED"), QStringLiteral("N")}};
    InsertUnlessCounted(DMEnterprises::CountEnterprise, DMEnterprises::Insert, params);
}

void TEnterprisesModel::AssignProfileAndEnterpriseTo(const QString& AApplication, const QString& AUser,
                                                     const QString& AEnterprise, const QString& AProfile) {
    const QVariantMap params{{QStringLiteral("prmCD_USER"), AUser},
                             {QStringLiteral("prmCD_PROFILE"), AProfile},
                             {QStringLiteral("prmAPPLICATION"), AApplication},
                             {QStringLiteral("prmCD_ENTERPRISE"), AEnterprise}};
    InsertUnlessCounted(DMEnterprises::CountAssignment, DMUserEnterpriseProfiles::Insert, params);
}

void TEnterprisesModel::InsertUnlessCounted(const QStringList& ACount, const QStringList& AInsert,
                                            const QVariantMap& AParams) {
    TTransaction transaction(DBController());
    auto count = DBController().GetQuery(ACount);
    auto insert = DBController().GetQuery(AInsert);
    for (auto param = AParams.cbegin(); param != AParams.cend(); ++param) {
        count->SetParam(param.key(), param.value());
        insert->SetParam(param.key(), param.value());
    }
    count->Open();
    if (count->AsInteger(QStringLiteral("HOW_MANY")) == 0) insert->ExecSQL();
    transaction.Commit();
}
