#include "PhysicalDBOperations.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int PageSize = 4096;

QString Literal(const QString& text) {
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QStringLiteral("N'%1'").arg(doubled);
}

QString DelimitedIdentifier(const QString& name) {
    QString doubled = name;
    doubled.replace(QLatin1Char(']'), QLatin1String("]]"));
    return QLatin1Char('[') + doubled + QLatin1Char(']');
}

} // namespace

QString FirebirdAdminPassword() {
    return InstallationSettings::Text(QStringLiteral("Firebird/AdminPassword"), QStringLiteral("plovanite"));
}

QString FirebirdServerUser() {
    return InstallationSettings::Text(QStringLiteral("Firebird/ServerUser"), QStringLiteral("CORVELAN"));
}

QString TPhysicalDBOperations::GetFileName() const {
    return QDir(FDataFolder).filePath(FDBName + TDBController(FDBType, FDBSubtype).DBFileExtension());
}

bool TPhysicalDBOperations::CreatePhysicalDB() {
    if (IsInterbaseDialect(FDBType)) return CreateDatabaseFile();
    if (FDBType == TDBType::dbtMSSQL) return CreateMSSQLDatabase();
    return false;
}

// The name becomes part of a path: it must be a plain file name.
void TPhysicalDBOperations::CheckDBName() const {
    const QString name = FDBName.trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        throw Exception(QStringLiteral("The database name \"%1\" is not valid.").arg(FDBName));
}

bool TPhysicalDBOperations::OnFirebirdServer() const {
    return FDBType == TDBType::dbtFirebird && FDBSubtype == TDBSubtype::dbstFBServer;
}

bool TPhysicalDBOperations::DatabaseExists() const {
    if (!OnFirebirdServer()) return QFileInfo::exists(GetFileName());
    TDBController server(FDBType, FDBSubtype);
    server.SetHostName(FHostName);
    server.SetDataFolder(FDataFolder);
    server.SetUserName(FUserName);
    server.SetPlainPassword(FPassword);
    return server.DatabaseExists(FDBName);
}

void TPhysicalDBOperations::RemoveDatabase() const {
    const QString fileName = GetFileName();
    if (OnFirebirdServer()) {
        DropFirebirdDatabase(FirebirdServerPath(FHostName, fileName), FUserName, FPassword);
        return;
    }
    if (!QFile::remove(fileName))
        throw Exception(QStringLiteral("CreatePhysicalDB can't eliminate the file ") + fileName);
}

bool TPhysicalDBOperations::CreateDatabaseFile() {
    CheckDBName();
    const QString fileName = GetFileName();
    if (DatabaseExists()) {
        if (!FRemoveFile) {
            ShowMessage(QStringLiteral("While CreatePhysicalDb, the file ") + fileName +
                        QStringLiteral(" already exists."));
            return false;
        }
        try {
            RemoveDatabase();
        } catch (const Exception&) {
            ShowMessage(QStringLiteral("CreatePhysicalDB can't eliminate the file ") + fileName);
            return false;
        }
    }
    CreateFirebirdDatabase(OnFirebirdServer() ? FirebirdServerPath(FHostName, fileName) : fileName, FUserName,
                           FPassword, PageSize);
    return true;
}

std::unique_ptr<TDBController> TPhysicalDBOperations::OpenMaster() const {
    auto master = std::make_unique<TDBController>(FDBType, FDBSubtype);
    master->SetHostName(FHostName);
    master->SetUserName(FUserName);
    master->SetPlainPassword(FPassword);
    master->SetDataFolder(FDataFolder);
    master->SetDatabase(QStringLiteral("master"));
    master->OpenConnection();
    return master;
}

bool TPhysicalDBOperations::CreateMSSQLDatabase() {
    CheckDBName();
    auto master = OpenMaster();
    QString folder;
    {
        auto query = master->GetQuery(MasterDataFolderSQL());
        query->Open();
        if (!query->Eof()) folder = query->Value(0).toString();
    }
    bool created = true;
    try {
        master->ExecuteDirect(CreateMSSQLDatabaseSQL(FDBName, folder));
    } catch (const Exception&) {
        created = false;
        ShowMessage(QStringLiteral("Impossible create ") + FDBName +
                    QStringLiteral(" datababase. Possibl it exists previously"));
    }
    // On a connection of its own, so that the first one does not keep the database busy.
    auto second = OpenMaster();
    for (const QString& statement : SnapshotIsolationSQL(FDBName)) {
        try {
            second->ExecuteDirect(statement);
        } catch (const Exception&) {
            // Other sessions on the database refuse the change; the database works without it.
        }
    }
    return created;
}

void TPhysicalDBOperations::ShowMessage(const QString& Text) const {
    if (!FOnShowMessage) throw Exception(Text);
    FOnShowMessage(Text);
}

QStringList TPhysicalDBOperations::MasterDataFolderSQL() {
    return {QStringLiteral(
                "SELECT SUBSTRING(physical_name, 1, CHARINDEX(N'master.mdf', LOWER(physical_name)) - 1)"),
            QStringLiteral("FROM master.sys.master_files"),
            QStringLiteral("WHERE database_id = 1 AND file_id = 1")};
}

QString TPhysicalDBOperations::CreateMSSQLDatabaseSQL(const QString& ADBName, const QString& AFolder) {
    const QString dataFile = QStringLiteral("(NAME = %1, FILENAME = %2, SIZE = 10, FILEGROWTH = 5)")
                                 .arg(Literal(ADBName + QStringLiteral("_dat")),
                                      Literal(AFolder + ADBName + QStringLiteral(".mdf")));
    const QString logFile = QStringLiteral("(NAME = %1, FILENAME = %2, SIZE = 5MB, FILEGROWTH = 5MB)")
                                .arg(Literal(ADBName + QStringLiteral("_log")),
                                     Literal(AFolder + ADBName + QStringLiteral(".ldf")));
    return QStringLiteral("CREATE DATABASE %1\nON PRIMARY %2\nLOG ON %3")
        .arg(DelimitedIdentifier(ADBName), dataFile, logFile);
}

QStringList TPhysicalDBOperations::SnapshotIsolationSQL(const QString& ADBName) {
    const QString name = DelimitedIdentifier(ADBName);
    return {QStringLiteral("ALTER DATABASE %1 SET READ_COMMITTED_SNAPSHOT ON").arg(name),
            QStringLiteral("ALTER DATABASE %1 SET ALLOW_SNAPSHOT_ISOLATION ON").arg(name)};
}
