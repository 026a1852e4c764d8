#include "ModelConfigUser.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationKey.h"
#include "Corvelan.ORMUser.h"
#include "DMConfigUser.h"
#include "ModelParameters.h"

#include <QDateTime>

namespace {

constexpr int StoredPasswordWidth = 250;

} // namespace

TConfigUserModel::TConfigUserModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats), FConfigUser(ADBController, DMConfigUser::ConfigUser()) {
    for (const QString& kind : TConfigUserOrm::PrintKinds())
        if (kind != u"STT_CMM")
            FReports.insert(kind, std::shared_ptr<TQuery>(ADBController.GetQuery(DMConfigUser::Reports)));
    if (AInitialize) DoInitialize();
}

TConfigUserModel::~TConfigUserModel() = default;

void TConfigUserModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    FConfigUser.Refresh(FUserName);
    for (auto report = FReports.cbegin(); report != FReports.cend(); ++report) {
        TQuery& query = *report.value();
        query.Close();
        query.SetParam(QStringLiteral("prmCD_REPORTGROUP"), report.key() + QStringLiteral("_DOCUMS"));
        query.Open();
    }
}

TQuery& TConfigUserModel::Reports(const QString& AKind) const {
    const auto report = FReports.constFind(AKind);
    if (report == FReports.cend())
        throw Exception(QStringLiteral("No reports are kept for \"%1\".").arg(AKind));
    return *report.value();
}

std::unique_ptr<TConfigUserOrm> TConfigUserModel::GetCurrent() const {
    auto configUser = std::make_unique<TConfigUserOrm>(DisplayFormats());
    if (FConfigUser.ReadCurrent(*configUser)) {
        if (!configUser->FSMTP_PASSWORD->IsNull()) {
            const QString stored = configUser->FSMTP_PASSWORD->AsString();
            const std::optional<StoredSecret::TRead> read = StoredSecret::Read(stored);
            if (read && read->Outdated)
                RewritePassword(configUser->FCD_CONFIG_USER->AsInteger(), stored, read->Plain);
            configUser->Edit();
            configUser->FSMTP_PASSWORD->SetAsString(read ? read->Plain : QString());
            configUser->Post();
        }
        return configUser;
    }
    configUser->Edit();
    configUser->FCD_CONFIG_USER->SetAsInteger(1);
    configUser->FDTT_MODIFY->SetAsDateTime(QDateTime::currentDateTime());
    configUser->FCD_USER->SetAsString(FUserName);
    configUser->FSMTP_CHECKED->SetAsString(QStringLiteral("N"));
    configUser->Post();
    return configUser;
}

QVariantMap TConfigUserModel::PasswordOverride(const TConfigUserOrm& AConfigUser) const {
    QVariantMap overrides;
    if (!AConfigUser.FSMTP_PASSWORD->IsNull())
        overrides.insert(QStringLiteral("prmSMTP_PASSWORD"),
                         ProtectedPassword(AConfigUser.FSMTP_PASSWORD->AsString()));
    return overrides;
}

void TConfigUserModel::Save(const TConfigUserOrm& AConfigUser, const QString& AUser) {
    FConfigUser.Append(AConfigUser, AUser, PasswordOverride(AConfigUser));
    FConfigUser.Refresh(FUserName);
}

void TConfigUserModel::SaveOwnColumns(const TConfigUserOrm& AConfigUser, const QStringList& AOwnColumns,
                                      const QString& AUser) {
    // The newest row holds the password protected; the own columns bring it clear.
    const QVariantMap overrides =
        AOwnColumns.contains(QStringLiteral("SMTP_PASSWORD")) ? PasswordOverride(AConfigUser) : QVariantMap();
    TConfigUserOrm newest(DisplayFormats());
    FConfigUser.AppendOnNewest(newest, AConfigUser, AOwnColumns, AUser, overrides);
    FConfigUser.Refresh(FUserName);
}

void TConfigUserModel::CheckUserInDB(const QString& AUser) {
    InsertUnlessFound(DBController(), DMConfigUser::FindUser(DBController().DBType()),
                      DMConfigUser::InsertFirstRow, AUser);
}

void TConfigUserModel::CheckConfigUserRowExist() const {
    if (FConfigUser.RowCount() == 0)
        throw Exception(QStringLiteral("There isn't configuration of user information on Database"));
}

void TConfigUserModel::UpdateIdLanguage(const QString& AUser, TLanguageLocation ALanguage) {
    auto update = DBController().GetQuery(DMConfigUser::UpdateIdLanguage);
    update->SetParam(QStringLiteral("prmID_LANGUAGE"), LanguageLocationToText(ALanguage));
    update->SetKeyParam(QStringLiteral("prmCD_USER"), AUser, TUserOrm::CD_USER_Size);
    update->ExecSQL();
}

void TConfigUserModel::RewritePassword(qint64 ARow, const QString& AStored, const QString& AClear) const {
    // Only over the form read: a password saved meanwhile stays.
    try {
        TTransaction transaction(DBController());
        auto update = DBController().GetQuery(DMConfigUser::RewritePassword);
        update->SetParam(QStringLiteral("prmSMTP_PASSWORD"), ProtectedPassword(AClear));
        update->SetParam(QStringLiteral("prmCD_CONFIG_USER"), ARow);
        update->SetParam(QStringLiteral("prmREAD"), AStored);
        update->ExecSQL();
        transaction.Commit();
    } catch (const Exception&) {
        // Read again the next time: the clear password is handed out all the same.
    }
}

QString TConfigUserModel::ProtectedPassword(const QString& AClear) {
    const QString stored = StoredSecret::Encrypt(AClear);
    if (stored.size() > StoredPasswordWidth)
        throw Exception(
            QStringLiteral("The SMTP password is too long to be stored: its protected form takes %1 "
                           "characters and the column holds %2. Use a shorter password.")
                .arg(stored.size())
                .arg(StoredPasswordWidth));
    return stored;
}

QString TConfigUserModel::ClearPassword(const QString& AStored) {
    const std::optional<StoredSecret::TRead> read = StoredSecret::Read(AStored);
    return read ? read->Plain : QString();
}
