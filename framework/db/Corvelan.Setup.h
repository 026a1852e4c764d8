#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.DBTypes.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ORMOption.h"
#include "Corvelan.ORMUser.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

enum class TTypeOfApplication {
    taNone,
    taInvoicing,
    taAccounting,
    taAdministration,
    taMaintenance,
    taSupervision,
    taStub,
    taManufacturing,
    taTIApplication,
    taTessarine
};

// The user's private folder (mode 0700) for temporary copies; empty when it cannot be made.
QString PrivateTemporaryFolder();

class TSetup;

// A handler that the active screen registers to design its report templates.
using TSetupNotifyEvent = std::function<void(TSetup& Sender)>;
// Shows an error to the user; the desktop program installs a message box.
using TErrorNotifier = std::function<void(const QString& Message)>;

// The settings and state of a running program: connection values, data folder and
// the files beside it, language, application type, logged user with enterprise and
// profile, the two database connections and the report-design handlers.
class TSetup {
public:
    TSetup();
    ~TSetup();
    TSetup(const TSetup&) = delete;
    TSetup& operator=(const TSetup&) = delete;

    TDBController* MainDBController() const { return FMainDBController.get(); }
    void SetMainDBController(std::unique_ptr<TDBController> Value) { FMainDBController = std::move(Value); }
    TDBController* DBController() const { return FDBController.get(); }
    void SetDBController(std::unique_ptr<TDBController> Value) { FDBController = std::move(Value); }
    // Gives the enterprise connection back to the caller, which owns it from then on.
    std::unique_ptr<TDBController> TakeDBController() { return std::move(FDBController); }

    TUserOrm* UserLogged() const { return FUserLogged.get(); }
    void SetUserLogged(std::unique_ptr<TUserOrm> Value) { FUserLogged = std::move(Value); }
    // The enterprise's formats, taken by every screen opened afterwards.
    const TDisplayFormats& DisplayFormats() const { return FDisplayFormats; }
    void SetDisplayFormats(const TDisplayFormats& ADisplayFormats) { FDisplayFormats = ADisplayFormats; }

    TTypeOfApplication APPLICATION() const { return FAPPLICATION; }
    void SetApplication(const QString& AApplication);
    QString GetApplicationText() const;

    QString CD_ENTERPRISE() const { return FCD_ENTERPRISE; }
    void SetCD_ENTERPRISE(const QString& Value) { FCD_ENTERPRISE = Value; }
    QString CD_PROFILE() const { return FCD_PROFILE; }
    void SetCD_PROFILE(const QString& Value) { FCD_PROFILE = Value; }
    const QStringList& EntUserList() const { return FEntUserList; }
    void SetEntUserList(const QStringList& Value) { FEntUserList = Value; }
    // The option tree of the logged user's profile, loaded at the login; the menus
    // and the screens apply its rights.
    const TOptionList& ProfileOptions() const { return FProfileOptions; }
    void SetProfileOptions(TOptionList Value) { FProfileOptions = std::move(Value); }

    // Connection values as the configuration file holds them: names of the
    // enumerations and the password in its encoded form.
    void SetDBConfiguration(const QString& ALang, const QString& ADBType, const QString& ADBSubType,
                            const QString& AHostName, const QString& ADatabase, const QString& AUserName,
                            const QString& APassword, const QString& ADataFolder);
    TDBType DBType() const { return FDBType; }
    TDBSubtype DBSubtype() const { return FDBSubtype; }
    QString HostName() const { return FHostName; }
    QString Database() const { return FDatabase; }
    QString UserName() const { return FUserName; }
    // The password goes in and out encoded; the plain form stays inside.
    void SetPassword(const QString& Value);
    QString GetPassword() const;

    // The data folder is decided on first use and kept for the life of the object.
    // The configuration and the request files lie beside it.
    QString GetDataFolder();
    // The folder of the database files as the engine sees it: the data folder, or on a
    // Firebird server the server's folder of the configuration.
    QString DatabaseFolder();
    void SetDataFolder(const QString& Value);
    void ForceDataFolder();

    QString GetConfigFileName();
    // A request file of its own for each run of the database program, beside the
    // configuration file (NewShuttleFileName).
    QString GetShuttleFileName();
    // Where the request files go.
    QString GetShuttleFolder();
    QString GetINIFileName();
    // The database program's answer to the last request file handed out, beside it.
    QString GetAnswerFileName();

    // The running executable unless set; tests point it elsewhere.
    void SetProgramFile(const QString& AFileName) { FProgramFile = AFileName; }
    QString GetAppFolder() const;
    QString GetDocumentFolder() const;
    // A private folder of the user (mode 0700) for temporary copies.
    QString GetTemporalFolder() const;
    // A new, empty file of the user's own in the temporary folder.
    QString GetTemporalFileName() const;
    // Empties the temporary folder: the copies of an earlier run are not needed.
    void CleanTemporalFolder() const;

    void SetDataDefLibrary(const QString& AFileName) { FDataDefLibrary = AFileName; }
    QString GetDataDefLibrary() const;
    bool ExistDataDefLibrary() const;
    void SetDataDBShuttle(const QString& AFileName) { FDataDBShuttle = AFileName; }
    QString GetDataDBSuttle() const;
    bool ExistDataDBSuttle() const;

    void SetSMTPConfiguration(const QString& AHost, const QString& APort, const QString& AUser,
                              const QString& APassword);
    QString SMTP_Host() const { return FSMTP_Host; }
    QString SMTP_Port() const { return FSMTP_Port; }
    QString SMTP_User() const { return FSMTP_User; }
    QString SMTP_Pass() const { return FSMTP_Pass; }

    // Web roots of the help pages and of the site for the current language.
    QString GetRootHelpPath() const;
    QString GetRootWebPath() const;

    TLanguageLocation Language() const { return FLanguage; }
    // The numbers of every screen opened afterwards follow the language's locale too.
    void SetLanguage(TLanguageLocation Value);
    TIntlCommon* Intl() const { return FIntl.get(); }
    void SetIntl(std::unique_ptr<TIntlCommon> Value) { FIntl = std::move(Value); }
    // Replaces the common texts with those of the current language.
    void RenewIntl();

    const TSetupNotifyEvent& OnInvReportDesign() const { return FOnInvReportDesign; }
    void SetOnInvReportDesign(TSetupNotifyEvent Value) { FOnInvReportDesign = std::move(Value); }
    const TSetupNotifyEvent& OnInvDocumentDesign() const { return FOnInvDocumentDesign; }
    void SetOnInvDocumentDesign(TSetupNotifyEvent Value) { FOnInvDocumentDesign = std::move(Value); }
    const TSetupNotifyEvent& OnAccReportDesign() const { return FOnAccReportDesign; }
    void SetOnAccReportDesign(TSetupNotifyEvent Value) { FOnAccReportDesign = std::move(Value); }
    const TSetupNotifyEvent& OnAccDocumentDesign() const { return FOnAccDocumentDesign; }
    void SetOnAccDocumentDesign(TSetupNotifyEvent Value) { FOnAccDocumentDesign = std::move(Value); }

    // Run the registered handler; without one, or when it fails, tell the user.
    void DoOnInvReportDesign();
    void DoOnInvDocumentDesign();
    void DoOnAccReportDesign();
    // Without a notifier the error travels as an exception to the caller.
    void SetErrorNotifier(TErrorNotifier Value) { FErrorNotifier = std::move(Value); }

private:
    enum class TDesignKind { Reports, Documents };

    bool IsUsbDeploy() const;
    QString FileBesideDataFolder(const QString& AFileName);
    QString ProgramBaseName() const;
    void DispatchDesign(const TSetupNotifyEvent& AHandler, TDesignKind AKind);
    void NotifyError(const QString& AMessage) const;

    std::unique_ptr<TDBController> FMainDBController;
    std::unique_ptr<TDBController> FDBController;
    TDBType FDBType = TDBType::dbtNone;
    TDBSubtype FDBSubtype = TDBSubtype::dbstNone;
    QString FHostName;
    QString FDataFolder;
    QString FServerDataFolder;
    QString FDatabase;
    QString FUserName;
    QString FPassword;
    QString FDataDefLibrary;
    QString FDataDBShuttle;
    QString FLastShuttleFileName;
    QString FSMTP_Host;
    QString FSMTP_Port;
    QString FSMTP_User;
    QString FSMTP_Pass;
    TLanguageLocation FLanguage = TLanguageLocation::n___n;
    std::unique_ptr<TIntlCommon> FIntl;
    TDisplayFormats FDisplayFormats;
    std::unique_ptr<TUserOrm> FUserLogged;
    QString FCD_ENTERPRISE;
    QString FCD_PROFILE;
    QStringList FEntUserList;
    TOptionList FProfileOptions;
    TTypeOfApplication FAPPLICATION = TTypeOfApplication::taNone;
    TSetupNotifyEvent FOnInvReportDesign;
    TSetupNotifyEvent FOnInvDocumentDesign;
    TSetupNotifyEvent FOnAccReportDesign;
    TSetupNotifyEvent FOnAccDocumentDesign;
    TErrorNotifier FErrorNotifier;
    QString FProgramFile;
};
