// Saves quotes in series A of the database named on the command line, as a second
// program does while the test's other program numbers the same series.
//   numbering_helper <database file> <identifier prefix> <count>
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.Setup.h"
#include "NumberingSupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
    if (argc < 4) return 2;
    const QFileInfo file(QString::fromLocal8Bit(argv[1]));
    try {
        auto db = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
        db->SetDataFolder(file.absolutePath());
        db->SetDatabase(file.completeBaseName());
        db->SetUserName(QStringLiteral("SYSDBA"));
        db->OpenConnection();
        TSetup setup;
        setup.SetDBController(std::move(db));
        const QStringList failures =
            SaveQuotes(setup, QString::fromLocal8Bit(argv[2]), QString(argv[3]).toInt());
        for (const QString& failure : failures)
            std::fprintf(stderr, "%s\n", qPrintable(failure));
        return failures.isEmpty() ? 0 : 1;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
