#pragma once

#include "Corvelan.DBTypes.h"
#include "Corvelan.LanguageLocation.h"
#include "PhysicalDBOperations.h"

#include <QString>

#include <functional>

class TSetup;

// What the first run builds once the language is chosen and the engine probed.
struct TFirstRunRequest {
    TLanguageLocation Language = TLanguageLocation::en_GB;
    TDBType DBType = TDBType::dbtFirebird;
    TDBSubtype DBSubtype = TDBSubtype::dbstFBEmbedded;
    QString UserName;
    QString Password; // plain
    QString DataFolder;
    bool CreateCORVELAN = false;
    bool CreateENT_01 = false;
};

// The creation road of the first run: the configuration file, the files of the system
// database and of "ENT_01", their structure built by the database program, and the
// first enterprise with the profile of the user USER in it. A database whose file
// exists already is left as it is (with a message) and still registered.
//
// When the database program fails, the run stops with an Exception naming the log;
// nothing is registered for the database that was not built, and what this run made
// for it (its new file, the configuration file) is removed again, so that the next
// start runs the first run once more.
class TFirstRunCreation {
public:
    using TShowMessage = std::function<void(const QString& AText)>;

    TFirstRunCreation(TSetup& ASetup, TFirstRunRequest ARequest);
    void SetOnShowMessage(TShowMessage Value) { FOnShowMessage = std::move(Value); }

    void Execute();

    static QString EnterpriseCode() { return QStringLiteral("ENT_01"); }
    static QString EnterpriseName() { return QStringLiteral("(Change this name!)"); }

private:
    struct TDatabaseStep {
        QString Name;
        QString Operation;
        QString LogFile;
        QString ExistsMessage;
        QString EntCode;
        QString EntName;
    };

    void CreateConfigFile();
    // True when the structure is to be built: the file was missing and is made now.
    bool CreateDatabaseFile(const TDatabaseStep& AStep);
    void BuildStructure(const TDatabaseStep& AStep);
    void Undo(const QString& ADatabaseFile);
    void RegisterFirstEnterprise();
    // The creator of that database, set up with the request's engine and account.
    TPhysicalDBOperations PhysicalDB(const QString& AName) const;
    void ShowMessage(const QString& AText) const;

    TSetup& FSetup;
    TFirstRunRequest FRequest;
    TShowMessage FOnShowMessage;
};
