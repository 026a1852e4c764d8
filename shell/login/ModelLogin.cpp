#include "ModelLogin.h"

#include "Corvelan.DBController.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.UserPassword.h"
#include "DMLogin.h"

namespace {

const QString PrmUser = QStringLiteral("prmCD_USER");
const QString PrmPassword = QStringLiteral("prmTHE_PASSWORD");

bool IsYes(const QString& AFlag) {
    return AFlag == QLatin1String("Y");
}

} // namespace

TLoginModel::TLoginModel(TDBController& AConnection, const TDisplayFormats& AFormats)
    : FConnection(AConnection), FFormats(AFormats) {
    CheckExistenceOfAConfigurator();
}

QString TLoginModel::InitialPasswordDigest() {
    return SaltedPasswordDigest(InitialUserPassword());
}

bool TLoginModel::IsInitialDigest(const std::optional<QString>& ADigest) const {
    if (!ADigest) return false;
    const auto known = FInitialDigests.constFind(*ADigest);
    if (known != FInitialDigests.constEnd()) return *known;
    return *FInitialDigests.insert(*ADigest, UserPasswordMatches(InitialUserPassword(), *ADigest));
}

std::optional<TLoginModel::TUserRow> TLoginModel::ReadUser(const QString& User) const {
    auto query = FConnection.GetQuery(DMLogin::UserRow);
    query->SetKeyParam(PrmUser, User, TUserOrm::CD_USER_Size);
    query->Open();
    if (query->Eof()) return std::nullopt;
    TUserRow row;
    row.CD_USER = query->AsString(QStringLiteral("CD_USER"));
    row.DS_USER = query->AsString(QStringLiteral("DS_USER"));
    if (!query->IsNull(QStringLiteral("THE_PASSWORD")))
        row.THE_PASSWORD = query->AsString(QStringLiteral("THE_PASSWORD"));
    row.ACCESS_COUNTER = query->AsInteger(QStringLiteral("ACCESS_COUNTER"));
    row.RESET_PWD_NT = query->AsString(QStringLiteral("RESET_PWD_NT"));
    row.CONFIGURATOR = query->AsString(QStringLiteral("CONFIGURATOR"));
    return row;
}

bool TLoginModel::UserCorrect(const QString& User, const QString& Password) const {
    const auto row = ReadUser(User);
    return row && row->THE_PASSWORD && UserPasswordMatches(Password, *row->THE_PASSWORD);
}

void TLoginModel::RenewPasswordDigest(const QString& User, const QString& Password) {
    const auto row = ReadUser(User);
    if (!row || !row->THE_PASSWORD || !UserPasswordDigestIsOutdated(*row->THE_PASSWORD) ||
        !UserPasswordMatches(Password, *row->THE_PASSWORD))
        return;
    const QString renewed = SaltedPasswordDigest(Password);
    // The new digest stands for the same password.
    FInitialDigests.insert(renewed, IsInitialDigest(row->THE_PASSWORD));
    auto query = FConnection.GetQuery(DMLogin::RenewPasswordDigest);
    query->SetKeyParam(PrmUser, User, TUserOrm::CD_USER_Size);
    query->SetParam(PrmPassword, renewed);
    query->SetParam(QStringLiteral("prmOLD_THE_PASSWORD"), *row->THE_PASSWORD);
    query->ExecSQL();
}

bool TLoginModel::PasswordShallBeChanged(const QString& User) {
    const auto row = ReadUser(User);
    bool mustChange = false;
    if (row) {
        const bool initial = IsInitialDigest(row->THE_PASSWORD);
        if (IsYes(row->CONFIGURATOR) && initial && row->ACCESS_COUNTER > 4)
            mustChange = true;
        else if (row->CONFIGURATOR == QLatin1String("N") && initial && row->ACCESS_COUNTER > 9)
            mustChange = true;
        else
            mustChange = IsYes(row->RESET_PWD_NT);
    }
    if (!mustChange) IncAccessCounter(User);
    return mustChange;
}

void TLoginModel::IncAccessCounter(const QString& User) {
    auto query = FConnection.GetQuery(DMLogin::IncAccessCounter);
    query->SetKeyParam(PrmUser, User, TUserOrm::CD_USER_Size);
    query->ExecSQL();
}

void TLoginModel::IncreaseInstallationAccessCounter() {
    FConnection.GetQuery(DMLogin::IncInstallationAccessCounter)->ExecSQL();
}

bool TLoginModel::UserIsConfigurator(const QString& User) const {
    const auto row = ReadUser(User);
    return row && IsYes(row->CONFIGURATOR);
}

void TLoginModel::UpdatePassword(const QString& User, const QString& Password) {
    auto query = FConnection.GetQuery(DMLogin::UpdatePassword);
    query->SetKeyParam(PrmUser, User, TUserOrm::CD_USER_Size);
    query->SetParam(PrmPassword, Password);
    query->ExecSQL();
}

std::unique_ptr<TUserOrm> TLoginModel::GetUserLoggedData(const QString& User) const {
    const auto row = ReadUser(User);
    if (!row) return nullptr;
    auto user = std::make_unique<TUserOrm>(FFormats);
    user->Edit();
    user->FCD_USER->SetAsString(row->CD_USER);
    user->FDS_USER->SetAsString(row->DS_USER);
    user->FTHE_PASSWORD->SetAsString(row->THE_PASSWORD.value_or(QString()));
    user->FCONFIGURATOR->SetAsString(row->CONFIGURATOR);
    user->Post();
    return user;
}

bool TLoginModel::HasInitialPassword(const QString& User) const {
    const auto row = ReadUser(User);
    return row && IsInitialDigest(row->THE_PASSWORD);
}

bool TLoginModel::GetMasterPasswordInitial() const {
    return HasInitialPassword(QStringLiteral("MASTER"));
}

bool TLoginModel::GetUserPasswordInitial() const {
    return HasInitialPassword(QStringLiteral("USER"));
}

void TLoginModel::CheckExistenceOfAConfigurator() {
    auto configurators = FConnection.GetQuery(DMLogin::Configurators);
    configurators->Open();
    if (!configurators->Eof() && !configurators->AsString(QStringLiteral("CD_USER")).isEmpty()) return;
    const bool masterExists = ReadUser(QStringLiteral("MASTER")).has_value();
    auto restore =
        FConnection.GetQuery(masterExists ? DMLogin::RestoreConfigurator : DMLogin::InsertConfigurator);
    restore->SetParam(PrmPassword, InitialPasswordDigest());
    restore->ExecSQL();
}
