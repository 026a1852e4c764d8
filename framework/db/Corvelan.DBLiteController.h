#pragma once

#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// A query on the encrypted configuration file: one statement, named parameters
// (":prmNAME"), Open/Next/Eof for rows, ExecSQL otherwise.
class TLiteQuery {
public:
    TLiteQuery(sqlite3* db, const QStringList& sql);
    ~TLiteQuery();
    TLiteQuery(const TLiteQuery&) = delete;
    TLiteQuery& operator=(const TLiteQuery&) = delete;

    void SetSQL(const QStringList& lines);
    QString SQLText() const { return FSQL.join(QLatin1Char('\n')); }
    void SetParam(const QString& name, const QVariant& value);

    void Open();
    void ExecSQL();
    void Close();
    bool Eof() const { return FEof; }
    void Next();

    int FieldCount() const;
    QString FieldName(int index) const;
    int FieldIndex(const QString& name) const;
    QVariant Value(int index) const;
    QVariant Value(const QString& name) const;
    QString AsString(const QString& name) const { return Value(name).toString(); }
    qint64 AsInteger(const QString& name) const { return Value(name).toLongLong(); }

private:
    void Run();
    void Fail() const;

    sqlite3* FDB;
    sqlite3_stmt* FStatement = nullptr;
    QStringList FSQL;
    QList<QPair<QString, QVariant>> FParams;
    bool FEof = true;
};

// The connection to the configuration file: a small SQLite database encrypted with
// AES-256. The key belongs to the installation (DefaultKey).
class TDBLiteController {
public:
    using TAskForConnection = std::function<void(QString&, QString&, QString&, QString&)>;

    TDBLiteController();
    ~TDBLiteController();
    TDBLiteController(const TDBLiteController&) = delete;
    TDBLiteController& operator=(const TDBLiteController&) = delete;

    void SetDatabase(const QString& value);
    QString DataBase() const { return FDatabase; }
    void SetPassword(const QString& value);

    void CreateEmptyDBFile();
    void OpenConnection();
    void Disconnect();
    bool IsConnected() const;
    bool DatabaseExists() const;
    std::unique_ptr<TLiteQuery> CreateQuery(const QStringList& lines) const;
    // Runs statements separated by ";" (table creation and the like).
    void ExecuteScript(const QString& script);
    std::unique_ptr<TDBLiteController> Clone(const QString& prmDBName) const;
    QString DBFileExtension() const { return QStringLiteral(".SQLite"); }
    QString GetCurrentDBVersion() const;
    void GetModelInfo();

    QString DataModel() const { return FDataModel; }
    QString DBVersion() const { return FDBVersion; }
    sqlite3* DBConnection() const { return FDBConnection; }
    TAskForConnection OnAskForConnection;

    // The key of every configuration file of the installation: its setting
    // ConfigFile/Key when it has one, else derived from a random secret the installation
    // makes for itself at its first use (ConfigFile.key beside its settings file).
    static QString DefaultKey();
    // The key files were written with before; such a file is still read with it, and
    // then encrypted again with the installation's key.
    static QString FormerKey();
    // Where the installation keeps the secret of its key.
    static QString InstallationKeyFile();

private:
    void RequireConnection() const;
    bool OpenWithFormerKey();

    sqlite3* FDBConnection = nullptr;
    bool FOpen = false;
    QString FDatabase = QStringLiteral(":memory:");
    QString FPassword;
    QString FDataModel = QStringLiteral("NOT CHECKED");
    QString FDBVersion = QStringLiteral("UNKNOW");
};
