#include "FirebirdProbe.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "PhysicalDBOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

namespace {

bool PathIsTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

bool TFirebirdProbe::ConnectionIsPossible() {
    const QString file = QDir(DataFolder).filePath(Database);
    const bool onServer = DBSubtype == TDBSubtype::dbstFBServer && !HostName.isEmpty();
    // A creation that fails half-way may leave a file; a file that was there before is
    // not ours to remove. A server's files are the server's to clean.
    const bool takenBefore = onServer || PathIsTaken(file);
    auto removeThrowAway = qScopeGuard([&] {
        if (!takenBefore && PathIsTaken(file)) QFile::remove(file);
    });
    TDBController connection(TDBType::dbtFirebird, DBSubtype);
    connection.SetHostName(HostName);
    connection.SetDataFolder(DataFolder);
    connection.SetDatabase(Database);
    connection.SetUserName(Username);
    connection.SetPlainPassword(Password);
    try {
        CreateAndDropFirebirdDatabase(onServer ? FirebirdServerPath(HostName, file) : file, Username,
                                      Password);
        OKConnect = true;
        ConnectErrorMessage.clear();
        CreateCORVELAN = !connection.DatabaseExists(QStringLiteral("CORVELAN"));
        return true;
    } catch (const Exception& e) {
        OKConnect = false;
        ConnectErrorMessage = e.Message();
        return false;
    }
}

void TFirebirdProbe::Execute(const QString& ADataFolder) {
    HostName.clear();
    Database = NewDatabaseName();
    DataFolder = ADataFolder;
    Username = QStringLiteral("sysdba");
    Password = FirebirdAdminPassword();
    ConnectionIsPossible();
    CreateENT_01 = true;
}

QString TFirebirdProbe::NewDatabaseName() {
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}
