#pragma once

#include "Corvelan.DBTypes.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.LanguageLocation.h"
#include "IntlFirstRun.h"
#include "PhysicalDBOperations.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TDBController;
class TSetup;

// What the first run builds once the language is chosen and the engine probed.
struct TFirstRunRequest {
    TLanguageLocation Language = TLanguageLocation::en_GB;
    TDBType DBType = TDBType::dbtFirebird;
    TDBSubtype DBSubtype = TDBSubtype::dbstFBEmbedded;
    QString UserName;
    QString Password; // plain
    // The Firebird server ("host" or "host/port"); empty for the embedded engine.
    QString HostName;
    // The folder of the database files; a folder of the server's on a server.
    QString DataFolder;
    bool CreateCORVELAN = false;
    bool CreateENT_01 = false;
};

// The creation road of the first run: the files of the system database and of
// "ENT_01", their structure built by the database program, the first enterprise with
// the profile of the user USER in it, and the configuration file last.
//
// The run keeps a journal beside the configuration file of every local file it creates;
// only its removal at the very end makes the run complete. A run that stops in any
// way (a failure, a killed program, a power loss) leaves the journal, and the next
// start removes exactly the files listed there and runs the first run again. The
// databases of a Firebird server are not listed: the next run finds them on the server
// and offers those whose build did not complete for building again.
//
// A database whose file exists already and whose build completed is left as it is
// (with a message) and still registered. One whose build did not complete is offered
// for building again; refused, the run stops with a message that says what to do.
class TFirstRunCreation {
public:
    using TShowMessage = std::function<void(const QString& AText)>;
    using TAskQuestion = std::function<bool(const QString& AText)>;

    TFirstRunCreation(TSetup& ASetup, TFirstRunRequest ARequest);
    void SetOnShowMessage(TShowMessage Value) { FOnShowMessage = std::move(Value); }
    // Asked whether an incomplete database is to be built again; unset answers no.
    void SetOnAskRebuild(TAskQuestion Value) { FOnAskRebuild = std::move(Value); }

    void Execute();

    // A further enterprise of the installation, outside the first run: its database
    // built by the database program; a build that fails removes the file it made and
    // raises with the log's path.
    void BuildEnterprise(const QString& ACode, const QString& AName);
    // Its row and the profile of the user USER in it, in one transaction.
    void RegisterEnterprise(const QString& ACode, const QString& AName);

    static QString EnterpriseCode() { return QStringLiteral("ENT_01"); }
    static QString EnterpriseName() { return QStringLiteral("(Change this name!)"); }

    // A first run that started and never completed.
    static bool IncompleteRunFound(TSetup& ASetup);
    static QString IncompleteRunMessage();
    // Removes the files that run created, its configuration file and its journal.
    static void RemoveIncompleteRun(TSetup& ASetup);

private:
    struct TDatabaseStep {
        QString Name;
        QString Operation;
        QString LogFile;
        QString ExistsMessage;
        QString EntCode;
        QString EntName;
    };

    void RunSteps();
    void CreateConfigFile();
    // True when the structure is to be built: the file was missing and is made now.
    bool CreateDatabaseFile(const TDatabaseStep& AStep);
    // An existing file that is not a completed build is replaced when the user agrees.
    bool KeepExistingFile(const TDatabaseStep& AStep, const QString& AFileName);
    bool IsCompleteDatabase(const QString& AName) const;
    // A connection, not yet open, with the request's engine and account.
    std::unique_ptr<TDBController> Connection(const QString& AName) const;
    bool OnServer() const { return FRequest.DBSubtype == TDBSubtype::dbstFBServer; }
    // Where the database program writes the log of a step.
    QString LogFileName(const TDatabaseStep& AStep) const;
    void BuildStructure(const TDatabaseStep& AStep);
    TDatabaseStep EnterpriseStep(const QString& ACode, const QString& AName) const;
    // The creator of that database, set up with the request's engine and account.
    TPhysicalDBOperations PhysicalDB(const QString& AName) const;
    void ShowMessage(const QString& AText) const;
    TIntlFirstRun Texts() const;
    // A failure as the user reads it, in the run's language.
    QString Reason(const Exception& AFailure) const;
    void Journal(const QString& AFileName);

    TSetup& FSetup;
    TFirstRunRequest FRequest;
    TShowMessage FOnShowMessage;
    TAskQuestion FOnAskRebuild;
    QStringList FCreated;
    // Only the first run keeps a journal.
    bool FJournalling = false;
};
