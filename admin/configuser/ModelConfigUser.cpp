#include "ModelConfigUser.h"

#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMUser.h"
#include "DMConfigUser.h"
#include "ModelParameters.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

constexpr int StoredPasswordWidth = 50;

bool IsEncodedForm(const QString& AValue) {
    static const QRegularExpression encoded(QStringLiteral("^(#[0-9]{1,5})+$"));
    return encoded.match(AValue).hasMatch();
}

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
            configUser->Edit();
            configUser->FSMTP_PASSWORD->SetAsString(ClearPassword(configUser->FSMTP_PASSWORD->AsString()));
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

QString TConfigUserModel::ProtectedPassword(const QString& AClear) {
    const QString stored = EncodePassword(AClear);
    if (stored.size() > StoredPasswordWidth)
        throw Exception(
            QStringLiteral("The SMTP password is too long to be stored: its protected form takes %1 "
                           "characters and the column holds %2. Use a shorter password.")
                .arg(stored.size())
                .arg(StoredPasswordWidth));
    return stored;
}

QString TConfigUserModel::ClearPassword(const QString& AStored) {
    return IsEncodedForm(AStored) ? DecodePassword(AStored) : AStored;
}
