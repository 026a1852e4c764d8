#pragma once

#include "Corvelan.Exceptions.h"

#include <QString>

#include <memory>

class TDBLiteController;
class TSetup;

// The values of the configuration file's one row as stored: names of the enumeration
// values and the password in its encoded form.
struct TConfigFileValues {
    QString Language;
    QString DBType;
    QString DBSubtype;
    QString Server;
    QString Database;
    QString UserName;
    QString Password;
    QString DataFolder;
};

// The configuration file exists but cannot be read (damaged, not encrypted with our
// key, not a database at all). The message names the file, says that nothing was
// changed and what to do, in the language of the system.
class EConfigFileUnreadable : public Exception {
public:
    explicit EConfigFileUnreadable(const QString& AConfigFileName);
};

// The configuration file <executable>.CFG: one encrypted row with the connection to
// the system database, the data folder and the language. Made for one operation;
// the file is open only while an operation runs.
class TConfigFileModule {
public:
    explicit TConfigFileModule(const QString& AConfigFileName);
    ~TConfigFileModule();
    TConfigFileModule(const TConfigFileModule&) = delete;
    TConfigFileModule& operator=(const TConfigFileModule&) = delete;

    QString ConfigFileName() const { return FConfigFileName; }

    // Creates the file and its row; refuses an existing file. Password in plain form.
    // The server is stored for a Firebird server; "." stands for none.
    void CreateNewEmptyCFGFile(const QString& Language, const QString& DBType, const QString& DBSubType,
                               const QString& Username, const QString& Password, const QString& DataFolder,
                               const QString& Server = QString());
    // Rewrites the connection values of the row; the password is given plain.
    void SaveToConfigFile(const QString& Language, const QString& DBType, const QString& DBSubType,
                          const QString& Username, const QString& Password, const QString& DataFolder,
                          const QString& Server = QString());
    // The stored values, trimmed, with the defaults in place of NULL (or of a missing row).
    // EConfigFileUnreadable when the file cannot be read; the file is left as it is.
    TConfigFileValues ReadValues();
    void LoadValuesFromConfigFile(TSetup& Setup);
    void SaveLanguageToConfigFile(const QString& Language);

private:
    void CreateDB();
    void CreateModel();
    void CreateTable_CONNECTION();
    void LoadDBFromDisk();
    void CloseDB();

    QString FConfigFileName;
    std::unique_ptr<TDBLiteController> FDBLite;
};
