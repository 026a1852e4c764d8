#pragma once

#include "Corvelan.CommonTypes.h"
#include "Corvelan.ProfileOptions.h"
#include "Corvelan.ProfileRights.h"
#include "ORMConfigUser.h"
#include "ORMFreeFields.h"
#include "ORMParameters.h"

#include <memory>
#include <vector>

class TSetup;

// The running configuration of the desktop program after login: the option rights
// of the user's profile, and, once the user works in an enterprise, the enterprise
// connection with its parameters, free-field labels and the user's own
// configuration. The main window makes the one AppConfig at login and, once the
// user has entered an enterprise, runs InitializeDBController. Screens read the
// records here and ask how a profile option affects their controls
// (ApplyProfileToMenu and ApplyProfileToComponent take Profile()).
class TConfiguration {
public:
    explicit TConfiguration(TSetup& ASetup);
    ~TConfiguration();
    TConfiguration(const TConfiguration&) = delete;
    TConfiguration& operator=(const TConfiguration&) = delete;

    TParametersOrm* Parameters() const { return FParameters.get(); }
    TFreeFieldsOrm* FreeFields() const { return FFreeFields.get(); }
    const TOptionList& Profile() const { return FProfile; }
    TConfigUserOrm* ConfigUser() const { return FConfigUser.get(); }

    // In order: the profile's options (after the database program's version check)
    // and the tooltip texts, read while the system database is connected; the system
    // connection closed; the enterprise connection opened on prmDBName for the logged
    // user; the user made known to the enterprise; its parameters and display
    // formats, free-field labels and the user's configuration. A failure stops
    // the sequence where it occurs and reaches the caller.
    void InitializeDBController(const QString& prmDBName);
    // The parameters in force again, and the display formats taken from them.
    void ReloadParameters();
    void ReloadFreeFields();
    void ReloadConfigUser();
    void AssignExternalParameters(std::unique_ptr<TParametersOrm> AParameters);
    void AssignExternalConfigUser(std::unique_ptr<TConfigUserOrm> AConfigUser);
    // The option tree of the setup's application and profile, from the system database.
    void LoadUserProfile();
    // The tooltip texts of every module, read from the system database; both login
    // roads call it while that database is still connected.
    void LoadToolTips() const;
    void CloseAndFreeDBController();

    TOptionOrm* GetOption(const QString& AOptionName, bool& Found) const;
    TMode GetOptionStatus(const QString& AOptionName, TMode ADefault) const;
    // Lets the controllers manager refuse the screens the profile does not grant, and
    // every screen ask for its rights through TProfileRights:
    //   AppConfig->InstallOptionCheck(Manager);
    template <class TManager> void InstallOptionCheck(TManager& AManager) const {
        AManager.SetOptionStatus(OptionStatusFunc());
        TProfileRights::Set(std::make_shared<TProfileFunctionRights>(OptionStatusFunc()));
    }
    TOptionStatusFunc OptionStatusFunc() const;

    // A new unique report file name in the user's temporary folder.
    QString GetExportReportName() const;
    QString ExportReportName() const { return GetExportReportName(); }
    // The system database's version; "not connect" without a system connection,
    // "DB not connected" when it is closed.
    QString GetDBVersion() const;
    QString DBVersion() const { return GetDBVersion(); }
    static std::vector<TLapMonth> GetMonths(const QDateTime& ABegins, const QDateTime& AEnds) {
        return ::GetMonths(ABegins, AEnds);
    }

private:
    void OpenEnterpriseConnection(const QString& prmDBName);
    void LoadParameters();
    void ApplyDisplayFormats();
    void LoadConfigUser();

    TSetup& FSetup;
    std::unique_ptr<TParametersOrm> FParameters;
    std::unique_ptr<TFreeFieldsOrm> FFreeFields;
    TOptionList FProfile;
    std::unique_ptr<TConfigUserOrm> FConfigUser;
};

// The one running configuration of the desktop program, made at login.
extern std::unique_ptr<TConfiguration> AppConfig;

// A column of the enterprise's parameters as text; empty before they are loaded.
QString EnterpriseParameter(const QString& AColumn);
