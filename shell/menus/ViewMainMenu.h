#pragma once

#include "ControllerLogin.h"
#include "Corvelan.DBTypes.h"
#include "Corvelan.ExceptionGuard.h"
#include "ModelIssueReporting.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class TDBController;
class TMainMenus;
struct TDisplayFormats;
struct TFirstRunRequest;
class TControllersManager;
class TMainController;
class TSetup;
class TShowProgressController;
class TWizardBrenolitController;
class TWizardFirebirdController;

// The main window: a strip at the top-left corner of the screen holding only the menu
// bar; every module opens in a window of its own. It leads the start: the version
// check of the database program (before it is shown), then the first run when there
// is no configuration file, the login, and the administration or working road. It
// hosts the application-wide failure handler, which opens the issue report. Closing it
// asks for confirmation (unless the road decided not to) and ends the program.
class TFormMainMenu : public QMainWindow {
    Q_OBJECT

public:
    // AProgramFile: the executable whose name and folder count (the running one when
    // empty). EProgramEnd when the program must not go on (version, second instance),
    // Exception for an executable name of no known application.
    explicit TFormMainMenu(const QString& AProgramFile = {});
    ~TFormMainMenu() override;

    TMainController& MainController() const { return *FMainController; }
    TSetup& Setup() const { return *FSetup; }
    TControllersManager& Controllers() const { return *FControllers; }
    TLoginController* LoginController() const { return FLoginController; }
    TWizardBrenolitController* WizardFirstTime() const { return FWizardFirstTime.get(); }
    TWizardFirebirdController* WizardFirebird() const { return FWizardFirebird.get(); }
    bool DoNotQueryForClose() const { return FDoNotQueryForClose; }
    // The code the program ends with.
    int ExitCode() const { return FExitCode; }

    bool GetLogged() const;
    void SaveLanguageOnConfigFile(const QString& ALanguage);
    void LaunchGraphicMenu();
    void GeneralExceptionManagement(const TFailureReport& AFailure);

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void CheckCorrectShuttleVersion();
    void FormShow();
    void StartFirstRun();
    void ResultOfWizardFirstTime(int AReturnValue);
    void ShowFirstRunProgress();
    void ResultOfDBConnection(int AReturnValue);
    void Login();
    // The first data of the first enterprise, once, before the first login.
    void RunFirstData();
    void ResultOfLogin(int AReturnValue);
    void StartWorkingRoad();
    void LoadProfileInEnterprise();
    void ApplicationStartUp();
    void SynchronizeReports();
    // The user's configuration of the running configuration, once there is one.
    static std::optional<TUserMailAccount> UserMailAccount();
    void LaunchCurrentDevelopmentModule();
    void ConfigureMenus();
    void FitStripToMenuBar();
    void ReachMenusByKeyboard();
    void SetIntlViewTexts();
    // Closes the window without asking; the program ends with the code.
    void EndProgram(int AExitCode);
    bool OpenRegistered(const QString& AClassName);

    std::unique_ptr<TMainController> FMainController;
    TSetup* FSetup = nullptr;
    TControllersManager* FControllers = nullptr;
    QPointer<TLoginController> FLoginController;
    std::unique_ptr<TWizardBrenolitController> FWizardFirstTime;
    std::unique_ptr<TWizardFirebirdController> FWizardFirebird;
    std::unique_ptr<TShowProgressController> FFirstRunProgress;
    TDBType FTempDBType = TDBType::dbtNone;
    TDBSubtype FTempDBSubtype = TDBSubtype::dbstNone;
    bool FDoNotQueryForClose = false;
    bool FShown = false;
    bool FReporting = false;
    int FExitCode = 0;
    std::unique_ptr<TMainMenus> FMenus;
    // The engine's validation of the databases of the work begun, while the user works.
};

// The enterprise's default searches and the texts its lists search, brought up to date as at
// every start of work; the search texts' failures are reported and the start goes on.
void PrepareEnterpriseSearches(TDBController& AEnterprise, const TDisplayFormats& AFormats);
// The same on the first run's new enterprise, opened for it: its search texts' tables and
// triggers are made while the first run shows its progress, not at the first login.
void PrepareFirstEnterpriseSearches(const TFirstRunRequest& ARequest, const TDisplayFormats& AFormats);
