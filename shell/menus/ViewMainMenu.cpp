#include "ViewMainMenu.h"

#include "ConfigFileModule.h"
#include "ControllerIssueReporting.h"
#include "ControllerLogin.h"
#include "ControllerMain.h"
#include "ControllerStartUp.h"
#include "ControllerWizardBrenolit.h"
#include "ControllerWizardFirebird.h"
#include "ControllerWizardStubData.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllerShowProgress.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.DBController.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.ShuttleFiles.h"
#include "Corvelan.UserPassword.h"
#include "Corvelan.XPlatformTools.h"
#include "FinanceSearchTexts.h"
#include "FirstRunCreation.h"
#include "IntlWizardBrenolit.h"
#include "ItemSearchTexts.h"
#include "MainMenus.h"
#include "MastersSearchTexts.h"
#include "ModelBudgetsSls.h"
#include "ModelEnterprises.h"
#include "ModelOrdersMnfScreen.h"
#include "ModelToolsSearchs.h"
#include "ProgramEnd.h"
#include "PurchasesListQueries.h"
#include "ShellAddresses.h"
#include "ViewWaitForDatabase.h"
#include "ViewWizardBrenolit.h"
#include "ViewWizardConnection.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QShortcut>
#include <QTimer>
#include <QtDebug>

namespace {

const QString ProductTitle = QStringLiteral("Corvelan Brenolit Ver 0.91");
const QString WorkingEnterprise = QStringLiteral("ENT_01");
const QString Invoicing = QStringLiteral("INVOICING");
constexpr int StripHeight = 64;

// Hands the finished controller of a dialog to the event loop to free: it is still
// on the stack when it reports its result.
template <class T> void FreeLater(std::unique_ptr<T>& AController) {
    if (AController) AController.release()->deleteLater();
}

// The menu bar takes Alt alone as the key to its first menu, whatever the style says.
class TAltKeyMenuStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint AHint, const QStyleOption* AOption, const QWidget* AWidget,
                  QStyleHintReturn* AReturn) const override {
        if (AHint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(AHint, AOption, AWidget, AReturn);
    }
};

TOptionList CopyOfOptions(const TOptionList& AOptions) {
    TOptionList copy;
    for (const auto& option : AOptions)
        copy.push_back(option->Clone());
    return copy;
}

} // namespace

TFormMainMenu::TFormMainMenu(const QString& AProgramFile) {
    setObjectName(QStringLiteral("FormMainMenu"));
    setWindowTitle(ProductTitle);
    // Forms placed at the centre of the main form centre on this window.
    TFormCustomView::SetMainForm(this);
    FMainController = std::make_unique<TMainController>(
        AProgramFile.isEmpty() ? QCoreApplication::applicationFilePath() : AProgramFile);
    FSetup = &FMainController->Setup();
    FControllers = &FMainController->Controllers();
    FSetup->SetDataDefLibrary(QStringLiteral("libCorvelanDBDD.so"));
    FSetup->SetDataDBShuttle(QStringLiteral("CorvelanDBShuttle"));
    // The report-design commands tell the user in a box when no screen can take them.
    FSetup->SetErrorNotifier([this](const QString& AMessage) { TMessage::Error(this, AMessage); });
    FControllers->SetOnClosedLastForm([this](const QString&) { LaunchGraphicMenu(); });
    FMenus = std::make_unique<TMainMenus>(
        *this, *FSetup, *FControllers,
        TMainMenuHooks{[this] { close(); }, [this] { LaunchGraphicMenu(); },
                       [this](const QString& ALanguage) { SaveLanguageOnConfigFile(ALanguage); }});
    connect(FMenus.get(), &TMainMenus::MenuBarChanged, this, &TFormMainMenu::FitStripToMenuBar);
    ReachMenusByKeyboard();
    FMainController->LockDataFolder();
    CheckCorrectShuttleVersion();
    SetDatabaseFailureLanguage([this] { return FSetup->Language(); });
    InstallWaitForDatabase([this] { return FSetup->Language(); },
                           [](int AExitCode) { TProgramEnd::Current().EndNow(AExitCode); });
    InstallCheckBeforeOpening([this] { return FSetup->Language(); },
                              [](int AExitCode) { TProgramEnd::Current().EndNow(AExitCode); },
                              [this](const QString& AMessage) { TMessage::Attention(this, AMessage); });
    TExceptionGuard::SetHandler(
        [this](const TFailureReport& AFailure) { GeneralExceptionManagement(AFailure); });
    TIssueReportingController::SetMailAccountProvider(&TFormMainMenu::UserMailAccount);
    TXPlatform::SetOnNoBrowser([this](const QString& AAddress) {
        TMessage::Error(this, NoBrowserMessage(FSetup->Language(), AAddress));
    });
}

TFormMainMenu::~TFormMainMenu() {
    InstallWaitForDatabase({}, {});
    InstallCheckBeforeOpening({}, {}, {});
    SetDatabaseFailureLanguage({});
    TExceptionGuard::SetHandler({});
    TIssueReportingController::SetMailAccountProvider({});
    TXPlatform::SetOnNoBrowser({});
    if (FLoginController) delete FLoginController.data();
    FWizardFirstTime.reset();
    FWizardFirebird.reset();
    AppConfig.reset();
    FMenus.reset();
    FMainController.reset();
}

void TFormMainMenu::CheckCorrectShuttleVersion() {
    const TShuttleVersionCheck check =
        ::CheckCorrectShuttleVersion(FSetup->GetDataDBSuttle(), FSetup->GetShuttleFileName());
    if (check.Matches()) return;
    QString message = check.MismatchMessage();
    if (!check.Run.Ok) message += u'\n' + check.Run.Error;
    throw EProgramEnd(2, message);
}

bool TFormMainMenu::GetLogged() const {
    return FSetup && FSetup->UserLogged();
}

void TFormMainMenu::showEvent(QShowEvent* AEvent) {
    QMainWindow::showEvent(AEvent);
    if (FShown) return;
    FShown = true;
    QTimer::singleShot(0, this, [this] { TExceptionGuard::Run(objectName(), [this] { FormShow(); }); });
}

void TFormMainMenu::FormShow() {
    move(0, 0);
    FitStripToMenuBar();
    if (TFirstRunCreation::IncompleteRunFound(*FSetup)) {
        TMessage::Information(this, TFirstRunCreation::IncompleteRunMessage());
        TFirstRunCreation::RemoveIncompleteRun(*FSetup);
    }
    if (!QFileInfo::exists(FSetup->GetConfigFileName())) {
        try {
            CheckInitialUserPassword();
        } catch (const Exception& refused) {
            TMessage::Error(this, refused.Message());
            EndProgram(1);
            return;
        }
        StartFirstRun();
        return;
    }
    if (!GetLogged()) Login();
}

void TFormMainMenu::StartFirstRun() {
    FWizardFirstTime = std::make_unique<TWizardBrenolitController>();
    FWizardFirstTime->SetOnResult([this](QObject*, int AResult) {
        TExceptionGuard::Run(objectName(), [this, AResult] { ResultOfWizardFirstTime(AResult); });
    });
    FWizardFirstTime->Run();
}

void TFormMainMenu::ResultOfWizardFirstTime(int AReturnValue) {
    if (AReturnValue == 2) {
        FreeLater(FWizardFirstTime);
        EndProgram(0);
        return;
    }
    if (AReturnValue != 1 || !FWizardFirstTime) return;
    FSetup->SetLanguage(FWizardFirstTime->Language());
    FTempDBType = FWizardFirstTime->DBType();
    FTempDBSubtype = FWizardFirstTime->DBSubtype();
    FreeLater(FWizardFirstTime);
    FWizardFirebird = std::make_unique<TWizardFirebirdController>();
    FWizardFirebird->SetLanguage(FSetup->Language());
    FWizardFirebird->SetDBSubtype(FTempDBSubtype);
    FWizardFirebird->SetDataFolder(FSetup->GetDataFolder());
    FWizardFirebird->SetOnResult([this](QObject*, int AResult) {
        TExceptionGuard::Run(objectName(), [this, AResult] { ResultOfDBConnection(AResult); });
    });
    if (FTempDBSubtype == TDBSubtype::dbstFBServer) {
        // The server, its folder and its account are the user's to give and test.
        FWizardFirebird->Run();
        return;
    }
    ShowFirstRunProgress();
    // Also when a step fails on the way.
    const auto closeProgress = qScopeGuard([this] { FFirstRunProgress.reset(); });
    FWizardFirebird->Execute();
    if (FWizardFirebird->OKConnect()) {
        ResultOfDBConnection(1);
        return;
    }
    FFirstRunProgress.reset();
    TMessage::Error(this, FWizardFirebird->ConnectErrorMessage());
}

// From Finish on the user sees what happens, before the engine is first asked.
void TFormMainMenu::ShowFirstRunProgress() {
    const TIntlWizardBrenolit texts(FSetup->Language());
    FFirstRunProgress = std::make_unique<TShowProgressController>();
    FFirstRunProgress->Run();
    FFirstRunProgress->SetTitle(texts.ProgressTitle);
    FFirstRunProgress->SetDescription(texts.ProgressDescription);
    FFirstRunProgress->SetMax(2);
    FFirstRunProgress->StepUp(texts.ProgressCheckEngine);
    FFirstRunProgress->ShowNow();
}

void TFormMainMenu::ResultOfDBConnection(int AReturnValue) {
    if (AReturnValue == 2) {
        FreeLater(FWizardFirebird);
        EndProgram(0);
        return;
    }
    if (AReturnValue != 1 || !FWizardFirebird || FTempDBType != TDBType::dbtFirebird) return;
    const bool onServer = FTempDBSubtype == TDBSubtype::dbstFBServer;
    // A server's folder lies on the server; the configuration stays in the local one.
    if (!onServer) {
        FSetup->SetDataFolder(FWizardFirebird->DataFolder());
        try {
            FMainController->LockDataFolder(FSetup->GetDataFolder());
        } catch (const EProgramEnd& taken) {
            FreeLater(FWizardFirebird);
            FFirstRunProgress.reset();
            TMessage::Error(this, taken.Message());
            EndProgram(taken.ExitCode());
            return;
        }
    }
    if (!FFirstRunProgress) ShowFirstRunProgress();
    TFirstRunRequest request;
    request.Language = FWizardFirebird->Language();
    request.DBType = FTempDBType;
    request.DBSubtype = FTempDBSubtype;
    request.UserName = FWizardFirebird->Username();
    request.Password = FWizardFirebird->Password();
    request.DataFolder = FWizardFirebird->DataFolder();
    if (onServer) request.HostName = FirebirdServerHost(FWizardFirebird->HostName());
    request.CreateCORVELAN = FWizardFirebird->CreateCORVELAN();
    request.CreateENT_01 = FWizardFirebird->CreateENT_01();
    FreeLater(FWizardFirebird);
    if (FFirstRunProgress)
        FFirstRunProgress->StepUp(TIntlWizardBrenolit(FSetup->Language()).ProgressCreateDatabases);
    TFirstRunCreation creation(*FSetup, request);
    creation.SetOnShowMessage([this](const QString& AText) { TMessage::Information(this, AText); });
    creation.SetOnAskRebuild([this](const QString& AText) {
        return TMessage::Confirmation(this, AText, TBtnMessage::mbNo) == TModalResult::mrYes;
    });
    try {
        creation.Execute();
    } catch (const Exception& failure) {
        FFirstRunProgress.reset();
        TMessage::Error(this, failure.Message());
        EndProgram(1);
        return;
    }
    // The tables and triggers of the lists' search texts are made here, while the progress
    // window shows, and not at the first login; a failure leaves them to that login.
    if (request.CreateENT_01)
        TExceptionGuard::Run(objectName(), [this, &request] {
            PrepareFirstEnterpriseSearches(request, FSetup->DisplayFormats());
        });
    FFirstRunProgress.reset();
    if (!GetLogged()) Login();
}

void TFormMainMenu::Login() {
    try {
        FMainController->ConfigureConnection();
    } catch (const EConfigFileUnreadable& unreadable) {
        TMessage::Error(this, unreadable.Message());
        EndProgram(1);
        return;
    }
    AppConfig = std::make_unique<TConfiguration>(*FSetup);
    if (!FSetup->MainDBController()->DatabaseExists()) {
        TMessage::Error(
            this, QStringLiteral("Database \"Corvelan\" not found.\rContact with program administrator."));
        EndProgram(0);
        return;
    }
    QString reason;
    bool connected = false;
    try {
        connected = FMainController->ConnectToDatabase(&reason);
    } catch (const EDatabaseDamaged& damage) {
        TMessage::Error(this, damage.Message());
        EndProgram(1);
        return;
    }
    if (!connected) {
        // Which file, and what the engine found in it.
        const QString file = QDir::toNativeSeparators(FSetup->MainDBController()->DatabasePath());
        if (!reason.contains(file)) reason = QStringLiteral("\"%1\": %2").arg(file, reason);
        TMessage::Error(this, QStringLiteral("Error : There is not possible connect with Control Database.") +
                                  u'\n' + reason);
        EndProgram(0);
        return;
    }
    if (GetLogged()) return;
    RunFirstData();
    auto* login = new TLoginController(*FSetup);
    FLoginController = login;
    login->SetSaveLanguage([this](const QString& ALanguage) { SaveLanguageOnConfigFile(ALanguage); });
    login->SetOnResult([this](QObject*, int AResult) { ResultOfLogin(AResult); });
    login->Run();
}

void TFormMainMenu::RunFirstData() {
    if (!TWizardStubDataController::NeedStubGeneration(*FSetup)) return;
    TWizardStubDataController wizard(*FSetup);
    setEnabled(false);
    const auto enable = qScopeGuard([this] { setEnabled(true); });
    // A phase that fails is said whole, in the user's language; the next start goes on
    // with it. The login follows either way.
    try {
        wizard.Run();
    } catch (const EFirstDataFailed& failure) {
        TMessage::Error(this, failure.Message());
        return;
    }
    const QStringList& problems = wizard.ImportProblems();
    if (problems.isEmpty()) return;
    constexpr int shown = 20;
    QString text = IsSpanishLanguage(FSetup->Language())
                       ? QStringLiteral("La carga del catálogo básico no pudo tomar todas las filas:\n")
                       : QStringLiteral("The basic catalogue could not take every row:\n");
    text += problems.mid(0, shown).join(u'\n');
    if (problems.size() > shown) text += QStringLiteral("\n(+%1)").arg(problems.size() - shown);
    TMessage::Attention(this, text);
}

void TFormMainMenu::SaveLanguageOnConfigFile(const QString& ALanguage) {
    TConfigFileModule(FSetup->GetConfigFileName()).SaveLanguageToConfigFile(ALanguage);
}

void TFormMainMenu::ResultOfLogin(int AReturnValue) {
    TLoginController* login = FLoginController;
    FLoginController = nullptr;
    if (!login) return;
    login->deleteLater();
    if (AReturnValue == 2) {
        EndProgram(0);
        return;
    }
    if (AReturnValue != 1) return;
    switch (login->Option()) {
    case TMenuShowed::msAdmin:
        FSetup->SetApplication(QStringLiteral("ADMINISTRATION"));
        AppConfig->LoadToolTips();
        ConfigureMenus();
        LaunchGraphicMenu();
        break;
    case TMenuShowed::msMain:
        StartWorkingRoad();
        break;
    default:
        break;
    }
}

void TFormMainMenu::StartWorkingRoad() {
    // Users who are not configurators always work in the first enterprise.
    FSetup->SetCD_ENTERPRISE(WorkingEnterprise);
    FSetup->SetApplication(Invoicing);
    // The databases are checked before they are opened: a damaged one is said, and the
    // program ends before it writes into it.
    try {
        LoadProfileInEnterprise();
        ApplicationStartUp();
    } catch (const EDatabaseDamaged& damage) {
        TMessage::Error(this, damage.Message());
        EndProgram(1);
        return;
    }
    LaunchCurrentDevelopmentModule();
}

void TFormMainMenu::LoadProfileInEnterprise() {
    const QString user = FSetup->UserLogged()->FCD_USER->AsString();
    TEnterprisesModel enterprises(*FSetup->MainDBController(), FSetup->DisplayFormats(), false);
    const QString profile = enterprises.GetProfileCodeForThis(Invoicing, user, WorkingEnterprise);
    FSetup->SetCD_PROFILE(profile);
    enterprises.SetApplicationType(FSetup->GetApplicationText());
    FSetup->SetEntUserList(enterprises.GetListOfEntUsers(WorkingEnterprise, user));
    if (profile.trimmed().isEmpty()) throw Exception(QStringLiteral("The user must have a profile assigned"));
}

void TFormMainMenu::ApplicationStartUp() {
    AppConfig->InitializeDBController(FSetup->CD_ENTERPRISE());
    FSetup->SetProfileOptions(CopyOfOptions(AppConfig->Profile()));
    AppConfig->InstallOptionCheck(*FControllers);
    if (const auto language = LanguageLocationFromText(AppConfig->ConfigUser()->FID_LANGUAGE->AsString()))
        FSetup->SetLanguage(*language);
    PrepareEnterpriseSearches(*FSetup->DBController(), FSetup->DisplayFormats());
    SynchronizeReports();
    ConfigureMenus();
    SetIntlViewTexts();
    LaunchGraphicMenu();
}

// The strip offers no window buttons while the start-up window works.
void TFormMainMenu::SynchronizeReports() {
    const Qt::WindowFlags flags = windowFlags();
    setWindowFlags(
        flags & ~(Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    show();
    const auto restoreButtons = qScopeGuard([this, flags] {
        setWindowFlags(flags);
        show();
    });
    RunStartUpSynchronisation(*FControllers, *FSetup);
}

std::optional<TUserMailAccount> TFormMainMenu::UserMailAccount() {
    const TConfigUserOrm* configUser = AppConfig ? AppConfig->ConfigUser() : nullptr;
    if (!configUser) return std::nullopt;
    const auto text = [configUser](const char* AName) {
        return configUser->Field(QLatin1String(AName)).AsString();
    };
    TUserMailAccount account;
    account.Checked = text("SMTP_CHECKED") == QLatin1String("Y");
    account.From = text("MAIL_FROM");
    account.CC = text("MAIL_CC");
    account.Host = text("SMTP_ADDRESS");
    account.Port = static_cast<int>(configUser->Field(QStringLiteral("SMTP_PORT")).AsInteger());
    account.User = text("SMTP_USERNAME");
    account.Password = text("SMTP_PASSWORD");
    return account;
}

void TFormMainMenu::LaunchCurrentDevelopmentModule() {
    if (FSetup->APPLICATION() == TTypeOfApplication::taInvoicing)
        OpenRegistered(QStringLiteral("TInvoicesSlsController"));
}

void TFormMainMenu::LaunchGraphicMenu() {
    // Nothing of the program is offered before the login.
    if (GetLogged()) ::LaunchGraphicMenu(*FControllers, *FSetup, this);
}

bool TFormMainMenu::OpenRegistered(const QString& AClassName) {
    // A screen that is not built yet opens nothing.
    if (!TControllerClass::IsRegistered(AClassName)) return false;
    FControllers->Instantiate(TControllerClass::Named(AClassName), *FSetup, false);
    return true;
}

void TFormMainMenu::ConfigureMenus() {
    FMenus->ConfigureMenus();
}

// The strip is as wide as its menu bar, so that every menu shows.
void TFormMainMenu::FitStripToMenuBar() {
    const int width = menuBar()->sizeHint().width() + 10;
    setMinimumWidth(width);
    resize(width, StripHeight);
}

// Alt alone or F10 puts the keyboard on the first menu, Alt with a letter opens its menu.
void TFormMainMenu::ReachMenusByKeyboard() {
    auto* style = new TAltKeyMenuStyle;
    style->setParent(menuBar());
    menuBar()->setStyle(style);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        for (QAction* action : menuBar()->actions())
            if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
                menuBar()->setActiveAction(action);
                return;
            }
    });
}

void TFormMainMenu::SetIntlViewTexts() {
    FMenus->SetIntlViewTexts();
}

void TFormMainMenu::GeneralExceptionManagement(const TFailureReport& AFailure) {
    // A database program of another edition (checked again whenever the profiles are
    // read) ends the program after its message, as at start.
    if (AFailure.ClassName == QLatin1String("EShuttleVersionMismatch")) {
        TMessage::Error(this, AFailure.Message);
        EndProgram(EShuttleVersionMismatch::ExitCode);
        return;
    }
    // A damage is said as such, in a message of its own: it is no fault of the program.
    if (AFailure.ClassName == QLatin1String("EDatabaseDamaged")) {
        TMessage::Error(this, AFailure.Message);
        return;
    }
    // A failure while a report opens is only logged: it would open the report again.
    if (FReporting || !FControllers) {
        qCritical().noquote() << AFailure.ClassName << "in" << AFailure.Sender << ":" << AFailure.Message;
        return;
    }
    FReporting = true;
    const auto done = qScopeGuard([this] { FReporting = false; });
    ShowIssueReport(*FControllers, *FSetup, AFailure);
}

void TFormMainMenu::EndProgram(int AExitCode) {
    FExitCode = AExitCode;
    FDoNotQueryForClose = true;
    close();
}

void TFormMainMenu::closeEvent(QCloseEvent* AEvent) {
    if (!FDoNotQueryForClose) {
        for (int i = 0; i < FControllers->Count(); ++i)
            if (!FControllers->Controllers(i).QueryProgramClose()) {
                AEvent->ignore();
                return;
            }
        const QString question = TIntlCommon(FSetup->Language()).TextAskCloseApplication;
        if (TMessage::MessageFormRef(question, TMessageType::mtConfirmation, mbAceptarCancelar,
                                     TDefaultBtn::dbSecond, this) != TModalResult::mrOk) {
            AEvent->ignore();
            return;
        }
    }
    FControllers->SetOnClosedLastForm({});
    AEvent->accept();
    TProgramEnd::Current().End(FExitCode);
}

void PrepareEnterpriseSearches(TDBController& AEnterprise, const TDisplayFormats& AFormats) {
    // Modules built since the last start get their default searches; a failure is reported.
    CheckSearchDefinitionsAtStartUp(AEnterprise, AFormats);
    TExceptionGuard::Run(QStringLiteral("TSearchTexts"), [&] { SynchronizeMastersSearchTexts(AEnterprise); });
    TExceptionGuard::Run(QStringLiteral("TSearchTexts"), [&] { SynchronizeItemsSearchTexts(AEnterprise); });
    TExceptionGuard::Run(QStringLiteral("TSearchTexts"), [&] { SynchronizeSalesSearchTexts(AEnterprise); });
    TExceptionGuard::Run(QStringLiteral("TSearchTexts"), [&] { SynchronizeFinanceSearchTexts(AEnterprise); });
    TExceptionGuard::Run(QStringLiteral("TSearchTexts"),
                         [&] { SynchronizePurchasesSearchTexts(AEnterprise); });
    TExceptionGuard::Run(QStringLiteral("TSearchTexts"),
                         [&] { SynchronizeSearchTexts(AEnterprise, {OrdersMnfSearchTextSource()}); });
}

void PrepareFirstEnterpriseSearches(const TFirstRunRequest& ARequest, const TDisplayFormats& AFormats) {
    TDBController enterprise(ARequest.DBType, ARequest.DBSubtype);
    enterprise.SetHostName(ARequest.HostName);
    enterprise.SetDatabase(WorkingEnterprise);
    enterprise.SetUserName(ARequest.UserName);
    enterprise.SetDataFolder(ARequest.DataFolder);
    enterprise.SetPlainPassword(ARequest.Password);
    enterprise.OpenConnection();
    PrepareEnterpriseSearches(enterprise, AFormats);
    enterprise.Disconnect();
}
