#include "ConfigFileModule.h"

#include "Corvelan.DBLiteController.h"
#include "Corvelan.DBTypes.h"
#include "Corvelan.Encode.h"
#include "Corvelan.Setup.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>

namespace {

const QString CreateTableSQL = QStringLiteral("CREATE TABLE CONNECTION ("
                                              "ID_LINE INTEGER NOT NULL, "
                                              "LANGLOCATION NVARCHAR(220) NOT NULL, "
                                              "DBTYPE NVARCHAR(220) NOT NULL, "
                                              "DBSUBTYPE NVARCHAR(220) NOT NULL, "
                                              "SERVER NVARCHAR(220), "
                                              "DATABASE NVARCHAR(220) NOT NULL, "
                                              "MASTERDB NVARCHAR(220), "
                                              "USER_NAME NVARCHAR(220) NOT NULL, "
                                              "PASSWORD NVARCHAR(220) NOT NULL, "
                                              "DATAFOLDER NVARCHAR(220))");

// Replaced by the real values before the new file is closed.
const QStringList InsertPlaceholderSQL{
    QStringLiteral("INSERT INTO CONNECTION (ID_LINE, LANGLOCATION, DBTYPE, DBSUBTYPE, SERVER, DATABASE,"),
    QStringLiteral("  USER_NAME, PASSWORD, DATAFOLDER)"),
    QStringLiteral(
        "VALUES (0, 'en_GB', 'dbtFirebird', 'dbstFBEmbedded', '.', 'CORVELAN', 'sysdba', '', '')")};

const QStringList UpdateConnectionSQL{
    QStringLiteral("UPDATE CONNECTION SET LANGLOCATION = :prmLANGLOCATION, DBTYPE = :prmDBTYPE,"),
    QStringLiteral("  DBSUBTYPE = :prmDBSUBTYPE, SERVER = :prmSERVER, DATABASE = :prmDATABASE,"),
    QStringLiteral("  USER_NAME = :prmUSER_NAME, PASSWORD = :prmPASSWORD, DATAFOLDER = :prmDATAFOLDER"),
    QStringLiteral("WHERE ID_LINE = 0")};

const QStringList UpdateLanguageSQL{QStringLiteral("UPDATE CONNECTION SET LANGLOCATION = :prmLANGLOCATION"),
                                    QStringLiteral("WHERE ID_LINE = 0")};

const QStringList SelectConnectionSQL{
    QStringLiteral(
        "SELECT LANGLOCATION, DBTYPE, DBSUBTYPE, SERVER, DATABASE, USER_NAME, PASSWORD, DATAFOLDER"),
    QStringLiteral("FROM CONNECTION"), QStringLiteral("WHERE ID_LINE = 0")};

const QString StoredServer = QStringLiteral(".");
const QString StoredDatabase = QStringLiteral("CORVELAN");

QString DefaultUserFor(const QString& dbType) {
    if (dbType == DBTypeToText(TDBType::dbtInterbase) || dbType == DBTypeToText(TDBType::dbtFirebird))
        return QStringLiteral("sysdba");
    if (dbType == DBTypeToText(TDBType::dbtMSSQL)) return QStringLiteral("sa");
    return QString();
}

QString UnreadableText(const QString& fileName) {
    const QString path = QDir::toNativeSeparators(fileName);
    if (QLocale::system().language() == QLocale::Spanish)
        return QStringLiteral("No se puede leer el archivo de configuración \"%1\": está dañado o no lo ha "
                              "escrito este programa. No se ha cambiado nada.\nRestaure el archivo desde una "
                              "copia de seguridad, o muévalo a otra carpeta para que el próximo inicio de "
                              "Corvelan vuelva a hacer la primera configuración.")
            .arg(path);
    return QStringLiteral(
               "The configuration file \"%1\" cannot be read: it is damaged or was not written by "
               "this program. Nothing has been changed.\nRestore the file from a backup, or move it "
               "to another folder so that the next start of Corvelan runs the first set-up again.")
        .arg(path);
}

} // namespace

EConfigFileUnreadable::EConfigFileUnreadable(const QString& AConfigFileName)
    : Exception(UnreadableText(AConfigFileName)) {}

TConfigFileModule::TConfigFileModule(const QString& AConfigFileName) : FConfigFileName(AConfigFileName) {}

TConfigFileModule::~TConfigFileModule() {
    CloseDB();
}

void TConfigFileModule::CreateNewEmptyCFGFile(const QString& Language, const QString& DBType,
                                              const QString& DBSubType, const QString& Username,
                                              const QString& Password, const QString& DataFolder,
                                              const QString& Server) {
    CreateDB();
    // From here on the file is ours: a failure must not leave a half-made file that the
    // next start would take for a finished set-up.
    auto removeHalfMadeFile = qScopeGuard([this] {
        CloseDB();
        QFile::remove(FConfigFileName);
    });
    LoadDBFromDisk();
    CreateModel();
    SaveToConfigFile(Language, DBType, DBSubType, Username, Password, DataFolder, Server);
    removeHalfMadeFile.dismiss();
    CloseDB();
}

void TConfigFileModule::SaveToConfigFile(const QString& Language, const QString& DBType,
                                         const QString& DBSubType, const QString& Username,
                                         const QString& Password, const QString& DataFolder,
                                         const QString& Server) {
    const QString encodedPassword = EncodePassword(Password);
    const bool openedHere = !FDBLite;
    if (openedHere) LoadDBFromDisk();
    auto closeWhenOpenedHere = qScopeGuard([&] {
        if (openedHere) CloseDB();
    });
    auto query = FDBLite->CreateQuery(UpdateConnectionSQL);
    query->SetParam(QStringLiteral("prmLANGLOCATION"), Language);
    query->SetParam(QStringLiteral("prmDBTYPE"), DBType);
    query->SetParam(QStringLiteral("prmDBSUBTYPE"), DBSubType);
    query->SetParam(QStringLiteral("prmSERVER"),
                    Server.trimmed().isEmpty() ? StoredServer : Server.trimmed());
    query->SetParam(QStringLiteral("prmDATABASE"), StoredDatabase);
    query->SetParam(QStringLiteral("prmUSER_NAME"), Username);
    query->SetParam(QStringLiteral("prmPASSWORD"), encodedPassword);
    query->SetParam(QStringLiteral("prmDATAFOLDER"), DataFolder);
    query->ExecSQL();
}

TConfigFileValues TConfigFileModule::ReadValues() {
    auto close = qScopeGuard([this] { CloseDB(); });
    std::unique_ptr<TLiteQuery> query;
    try {
        LoadDBFromDisk();
        query = FDBLite->CreateQuery(SelectConnectionSQL);
        query->Open();
    } catch (const Exception&) {
        throw EConfigFileUnreadable(FConfigFileName);
    }
    const auto read = [&](const char* column, const QString& fallback) {
        if (query->Eof()) return fallback;
        const QVariant value = query->Value(QLatin1String(column));
        return value.isNull() ? fallback : value.toString().trimmed();
    };
    TConfigFileValues values;
    values.Language = read("LANGLOCATION", QStringLiteral("en_GB"));
    values.DBType = read("DBTYPE", DBTypeToText(TDBType::dbtNone));
    values.DBSubtype = read("DBSUBTYPE", DBSubtypeToText(TDBSubtype::dbstNone));
    values.Server = read("SERVER", StoredServer);
    values.Database = read("DATABASE", StoredDatabase);
    values.UserName = read("USER_NAME", DefaultUserFor(values.DBType));
    values.Password = read("PASSWORD", QString());
    values.DataFolder = read("DATAFOLDER", QString());
    return values;
}

void TConfigFileModule::LoadValuesFromConfigFile(TSetup& Setup) {
    const TConfigFileValues values = ReadValues();
    Setup.SetDBConfiguration(values.Language, values.DBType, values.DBSubtype, values.Server, values.Database,
                             values.UserName, values.Password, values.DataFolder);
}

void TConfigFileModule::SaveLanguageToConfigFile(const QString& Language) {
    LoadDBFromDisk();
    auto close = qScopeGuard([this] { CloseDB(); });
    auto query = FDBLite->CreateQuery(UpdateLanguageSQL);
    query->SetParam(QStringLiteral("prmLANGLOCATION"), Language);
    query->ExecSQL();
}

void TConfigFileModule::CreateDB() {
    TDBLiteController creator;
    creator.SetDatabase(FConfigFileName);
    creator.CreateEmptyDBFile();
}

void TConfigFileModule::CreateModel() {
    CreateTable_CONNECTION();
}

void TConfigFileModule::CreateTable_CONNECTION() {
    FDBLite->ExecuteScript(CreateTableSQL);
    FDBLite->CreateQuery(InsertPlaceholderSQL)->ExecSQL();
}

void TConfigFileModule::LoadDBFromDisk() {
    CloseDB();
    auto connection = std::make_unique<TDBLiteController>();
    connection->SetDatabase(FConfigFileName);
    connection->OpenConnection();
    FDBLite = std::move(connection);
}

void TConfigFileModule::CloseDB() {
    if (FDBLite) FDBLite->Disconnect();
    FDBLite.reset();
}
