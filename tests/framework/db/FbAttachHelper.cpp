// Attaches to the database named on the command line and inserts one row into T,
// while the test process holds the same file open.
#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
    if (argc < 2) return 2;
    const QFileInfo file(QString::fromLocal8Bit(argv[1]));
    try {
        TDBController db(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
        db.SetDataFolder(file.absolutePath());
        db.SetDatabase(file.completeBaseName());
        db.SetUserName(QStringLiteral("SYSDBA"));
        db.OpenConnection();
        db.ExecuteDirect(QStringLiteral("INSERT INTO T (A) VALUES (2)"));
        db.Disconnect();
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
