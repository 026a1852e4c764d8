#include "Corvelan.ConfigInvoicing.h"

#include "AdminSetupAccess.h"
#include "ControllerConfigUser.h"
#include "ControllerFreeFields.h"
#include "ControllerParameters.h"
#include "ControllerProfiles.h"
#include "Corvelan.BuildMark.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ToolTipsModel.h"
#include "ProfileScreenOptions.h"

#include <QDir>

std::unique_ptr<TConfiguration> AppConfig;

QString EnterpriseParameter(const QString& AColumn) {
    return AppConfig && AppConfig->Parameters() ? AppConfig->Parameters()->Field(AColumn).AsString()
                                                : QString();
}

TConfiguration::TConfiguration(TSetup& ASetup) : FSetup(ASetup) {}

TConfiguration::~TConfiguration() = default;

void TConfiguration::InitializeDBController(const QString& prmDBName) {
    LoadUserProfile();
    LoadToolTips();
    SystemConnection(FSetup).Disconnect();
    OpenEnterpriseConnection(prmDBName);
    LoadParameters();
    ApplyDisplayFormats();
    ReloadFreeFields();
    LoadConfigUser();
}

void TConfiguration::OpenEnterpriseConnection(const QString& prmDBName) {
    std::unique_ptr<TDBController> enterprise = SystemConnection(FSetup).Clone(prmDBName);
    enterprise->SetUserLogged(LoggedUserCode(FSetup));
    enterprise->OpenConnection();
    if (!IsBuildComplete(*enterprise))
        throw Exception(
            QStringLiteral("The enterprise database \"%1\" was not built completely and cannot be "
                           "opened. Build it again (remove its file and let the first run of "
                           "Corvelan create it) or restore it from a copy.")
                .arg(prmDBName));
    FSetup.SetDBController(std::move(enterprise));
}

void TConfiguration::LoadParameters() {
    TParametersController parameters(FSetup);
    parameters.CheckUserInDB();
    parameters.CheckUserInDocStatesConstraints();
    parameters.CheckParametersExist();
    FParameters = parameters.GetCurrentParameters();
}

void TConfiguration::ApplyDisplayFormats() {
    FSetup.SetDisplayFormats(DisplayFormatsOf(*FParameters));
}

void TConfiguration::LoadConfigUser() {
    TConfigUserController configUser(FSetup);
    configUser.CheckUserInDB();
    configUser.CheckConfigUserExist();
    FConfigUser = configUser.GetCurrentConfigUser();
}

void TConfiguration::ReloadParameters() {
    FParameters = TParametersController(FSetup).GetCurrentParameters();
    ApplyDisplayFormats();
}

void TConfiguration::ReloadFreeFields() {
    FFreeFields = TFreeFieldsController(FSetup).GetCurrentFreeFields();
}

void TConfiguration::ReloadConfigUser() {
    FConfigUser = TConfigUserController(FSetup).GetCurrentConfigUser();
}

void TConfiguration::AssignExternalParameters(std::unique_ptr<TParametersOrm> AParameters) {
    FParameters = std::move(AParameters);
}

void TConfiguration::AssignExternalConfigUser(std::unique_ptr<TConfigUserOrm> AConfigUser) {
    FConfigUser = std::move(AConfigUser);
}

// Profiles stored before a screen was built get its option first.
void TConfiguration::LoadUserProfile() {
    TProfilesController profiles(FSetup);
    AddMissingScreenOptions(SystemConnection(FSetup), FSetup.GetApplicationText(), FSetup.Language());
    FProfile = profiles.GetProfile();
}

void TConfiguration::LoadToolTips() const {
    TToolTipsModel::LoadFromDB(SystemConnection(FSetup));
}

void TConfiguration::CloseAndFreeDBController() {
    if (TDBController* enterprise = FSetup.DBController()) enterprise->Disconnect();
    FSetup.SetDBController(nullptr);
}

TOptionOrm* TConfiguration::GetOption(const QString& AOptionName, bool& Found) const {
    return ::GetOption(FProfile, AOptionName, Found);
}

TMode TConfiguration::GetOptionStatus(const QString& AOptionName, TMode ADefault) const {
    return ::GetOptionStatus(FProfile, AOptionName, ADefault);
}

TOptionStatusFunc TConfiguration::OptionStatusFunc() const {
    return
        [this](const QString& AOptionName, TMode ADefault) { return GetOptionStatus(AOptionName, ADefault); };
}

QString TConfiguration::GetExportReportName() const {
    return QDir(FSetup.GetTemporalFolder()).filePath(TfwTools::GetUIDReportFilename(QString()));
}

QString TConfiguration::GetDBVersion() const {
    TDBController* system = FSetup.MainDBController();
    if (!system) return QStringLiteral("not connect");
    if (!system->IsConnected()) return QStringLiteral("DB not connected");
    const auto query = system->GetQuery(
        {QStringLiteral("SELECT VERSION_DB FROM INSTALLATION"),
         QStringLiteral("WHERE CD_INSTALLATION = (SELECT MAX(CD_INSTALLATION) FROM INSTALLATION)")});
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("VERSION_DB"));
}
