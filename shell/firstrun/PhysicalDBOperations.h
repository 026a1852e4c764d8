#pragma once

#include "Corvelan.DBTypes.h"
#include "Corvelan.LanguageLocation.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TDBController;

// The password of the engine's administrator account; an installation setting.
QString FirebirdAdminPassword();
// The account the program suggests on a Firebird server: one of its own with rights on
// its own databases only, never the server's administrator; an installation setting.
QString FirebirdServerUser();

// Creates one empty database before the database program fills it: a database file
// for Firebird and InterBase, a database on the server for SQL Server.
class TPhysicalDBOperations {
public:
    using TShowMessage = std::function<void(const QString& Text)>;

    TDBType DBType() const { return FDBType; }
    void SetDBType(TDBType Value) { FDBType = Value; }
    TDBSubtype DBSubtype() const { return FDBSubtype; }
    void SetDBSubtype(TDBSubtype Value) { FDBSubtype = Value; }
    QString DataFolder() const { return FDataFolder; }
    void SetDataFolder(const QString& Value) { FDataFolder = Value; }
    QString DBName() const { return FDBName; }
    void SetDBName(const QString& Value) { FDBName = Value; }
    QString HostName() const { return FHostName; }
    void SetHostName(const QString& Value) { FHostName = Value; }
    QString UserName() const { return FUserName; }
    void SetUserName(const QString& Value) { FUserName = Value; }
    // Plain form.
    void SetPassword(const QString& Value) { FPassword = Value; }
    bool RemoveFile() const { return FRemoveFile; }
    void SetRemoveFile(bool Value) { FRemoveFile = Value; }
    TLanguageLocation Language() const { return FLanguage; }
    void SetLanguage(TLanguageLocation Value) { FLanguage = Value; }
    // The refusals (file exists, file not removable, database not created) go here;
    // without a receiver they are thrown.
    void SetOnShowMessage(TShowMessage Value) { FOnShowMessage = std::move(Value); }

    // The database file: data folder, name and the engine's extension. On a Firebird
    // server the folder is the server's.
    QString GetFileName() const;
    // Whether the database file exists; on a Firebird server, the server is asked.
    bool DatabaseExists() const;
    // Removes the database file; on a Firebird server, through the server. Failures
    // are thrown.
    void RemoveDatabase() const;
    // True when the database was created. Engine and connection errors are thrown;
    // the refusals are shown and answer false.
    bool CreatePhysicalDB();

    // The SQL Server statements, as sent.
    static QStringList MasterDataFolderSQL();
    static QString CreateMSSQLDatabaseSQL(const QString& ADBName, const QString& AFolder);
    static QStringList SnapshotIsolationSQL(const QString& ADBName);

private:
    void CheckDBName() const;
    bool OnFirebirdServer() const;
    bool CreateDatabaseFile();
    bool CreateMSSQLDatabase();
    std::unique_ptr<TDBController> OpenMaster() const;
    void ShowMessage(const QString& Text) const;

    TDBType FDBType = TDBType::dbtNone;
    TDBSubtype FDBSubtype = TDBSubtype::dbstNone;
    QString FDataFolder;
    QString FDBName;
    QString FHostName;
    QString FUserName;
    QString FPassword;
    bool FRemoveFile = false;
    TLanguageLocation FLanguage = TLanguageLocation::en_GB;
    TShowMessage FOnShowMessage;
};
