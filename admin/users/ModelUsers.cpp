#include "ModelUsers.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.UserPassword.h"
#include "DMUserEnterpriseProfiles.h"
#include "DMUsers.h"

#include <QRegularExpression>

namespace {

const QString RecordNotFound = QStringLiteral("Record not found!");

} // namespace

TUsersModel::TUsersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                         bool AInitialize)
    : TDBListModel(ADBController, ADisplayFormats, DMUsers::Users) {
    OrderBy() << TOrderField{QStringLiteral("CD_USER"), ftWideString};
    if (AInitialize) DoInitialize();
}

TUsersModel::~TUsersModel() = default;

void TUsersModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    // No referring table: a user's assignments are the database's own check.
    DBIntegrity()->AddRefOrigin(QStringLiteral("USERS"), {QStringLiteral("CD_USER")});
    SetStringOfValues(DMUsers::SearchExpression(DBController().DBType(), Collate()));
    OpenList();
}

std::unique_ptr<TUserOrm> TUsersModel::GetCurrent() const {
    auto user = std::make_unique<TUserOrm>(DisplayFormats());
    GetCurrent(*user);
    return user;
}

void TUsersModel::GetCurrent(TUserOrm& AUser) const {
    CopyRow(List(), AUser);
}

void TUsersModel::SetDefaultValues(TUserOrm& AUser) const {
    AUser.FCONFIGURATOR->SetAsString(QStringLiteral("N"));
    AUser.FRESET_PWD_NT->SetAsString(QStringLiteral("Y"));
    AUser.FACCESS_COUNTER->SetAsInteger(0);
}

void TUsersModel::RequireDigest(const TUserOrm& AUser) {
    static const QRegularExpression oldDigest(QStringLiteral("^[0-9A-F]{40}$"));
    const QString stored = AUser.FTHE_PASSWORD->AsString();
    if (!IsSaltedPasswordDigest(stored) && !oldDigest.match(stored).hasMatch())
        throw Exception(
            QStringLiteral("The password of the user \"%1\" must be stored as its digest, never as typed.")
                .arg(AUser.FCD_USER->AsString()));
}

QString TUsersModel::SameCodeIgnoringCase(const QString& ACode, const QString& AOldCode) const {
    auto query = DBController().GetQuery(DMUsers::SameCodeIgnoringCase);
    query->SetParam(QStringLiteral("prmCD_USER"), ACode);
    query->SetParam(QStringLiteral("prmOLD_CD_USER"), AOldCode);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("CD_USER"));
}

bool TUsersModel::CodeTaken(const QString& ACode, const QString& AOldCode) const {
    return !SameCodeIgnoringCase(ACode, AOldCode).isEmpty();
}

void TUsersModel::RefuseTakenCode(const QString& ACode, const QString& AOldCode) const {
    const QString other = SameCodeIgnoringCase(ACode, AOldCode);
    if (other.isEmpty()) return;
    if (other == ACode) throw Exception(QStringLiteral("The user \"%1\" exists already.").arg(ACode));
    throw Exception(QStringLiteral("The user code \"%1\" differs only in letter case from the user \"%2\"; "
                                   "the login could not tell them apart. Choose another code.")
                        .arg(ACode, other));
}

// A configurator who is the only one may not go: nobody could administer the users then.
void TUsersModel::RefuseLosingLastConfigurator(const QString& ACode, const QString& AAction) const {
    auto stored = DBController().GetQuery(DMUsers::Configurator);
    stored->SetParam(QStringLiteral("prmCD_USER"), ACode);
    stored->Open();
    if (stored->Eof() || stored->AsString(QStringLiteral("CONFIGURATOR")) != u"Y") return;
    auto others = DBController().GetQuery(DMUsers::OtherConfigurators);
    others->SetParam(QStringLiteral("prmCD_USER"), ACode);
    others->Open();
    if (others->Value(0).toLongLong() > 0) return;
    throw Exception(QStringLiteral("\"%1\" is the last configurator and cannot %2: make another user a "
                                   "configurator first.")
                        .arg(ACode, AAction));
}

void TUsersModel::Insert(const TUserOrm& AUser) {
    RequireDigest(AUser);
    TTransaction transaction(DBController());
    // An empty old code excludes nobody: the exact code counts as taken too.
    RefuseTakenCode(AUser.FCD_USER->AsString(), QString());
    auto insert = DBController().GetQuery(DMUsers::Insert);
    BindRecord(*insert, AUser);
    insert->ExecSQL();
    transaction.Commit();
}

void TUsersModel::Update(const TUserOrm& AUser, const TUserOrm& AOldUser) {
    RequireDigest(AUser);
    const QString oldCode = AOldUser.FCD_USER->AsString();
    TTransaction transaction(DBController());
    RefuseTakenCode(AUser.FCD_USER->AsString(), oldCode);
    if (AUser.FCONFIGURATOR->AsString() != u"Y")
        RefuseLosingLastConfigurator(oldCode, QStringLiteral("stop being one"));
    RequireStoredRowUnchanged(QStringLiteral("USERS"), AOldUser, {}, {QStringLiteral("CD_USER")});
    auto update = DBController().GetQuery(DMUsers::Update);
    BindRecord(*update, AUser);
    update->SetParam(QStringLiteral("prmOLD_CD_USER"), oldCode);
    update->ExecSQL();
    if (update->RowsAffected() == 0) throw Exception(RecordNotFound);
    transaction.Commit();
    KeepWrittenOnceCommitted(AOldUser, AUser);
}

void TUsersModel::Delete(const TUserOrm& AUser) {
    const QString code = AUser.FCD_USER->AsString();
    TTransaction transaction(DBController());
    RefuseLosingLastConfigurator(code, QStringLiteral("be deleted"));
    auto query = DBController().GetQuery(DMUsers::Delete);
    query->SetParam(QStringLiteral("prmCD_USER"), code);
    try {
        query->ExecSQL();
    } catch (const Exception&) {
        throw Exception(QStringLiteral("Delete Imposible!  There is a problem with this operation"));
    }
    if (query->RowsAffected() == 0) throw Exception(RecordNotFound);
    transaction.Commit();
}

TUserEnterpriseProfileList TUsersModel::LoadUserEnterpriseProfiles(const QString& AUser) const {
    return DMUserEnterpriseProfiles::Read(DBController(), QStringLiteral("CD_USER"), AUser, DisplayFormats());
}

void TUsersModel::InsertProfile(const TUserEnterpriseProfileOrm& AProfile) {
    DMUserEnterpriseProfiles::Execute(DBController(), DMUserEnterpriseProfiles::Insert, AProfile);
}

void TUsersModel::DeleteProfile(const TUserEnterpriseProfileOrm& AProfile) {
    DMUserEnterpriseProfiles::Execute(DBController(), DMUserEnterpriseProfiles::Delete, AProfile);
}

void TUsersModel::DeleteAllProfiles(const TUserOrm& AUser) {
    auto query = DBController().GetQuery(DMUsers::DeleteAllProfiles);
    query->SetParam(QStringLiteral("prmCD_USER"), AUser.FCD_USER->AsString());
    query->ExecSQL();
}
