// Saves quotes in a series (A unless named) of the database named on the command line,
// as a second program does while another program numbers the same series, each with
// `lines` lines (none unless given). Prints the start and end of the saving, in
// milliseconds since the epoch. With NUMBERING_SERVER ("host/port") in the environment
// it connects through that Firebird server, as SYSDBA with NUMBERING_PASSWORD.
//   numbering_helper <database file> <identifier prefix> <count> [series [lines]]
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.Setup.h"
#include "NumberingSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
    if (argc < 4) return 2;
    const QFileInfo file(QString::fromLocal8Bit(argv[1]));
    try {
        const QString server = qEnvironmentVariable("NUMBERING_SERVER");
        auto db = std::make_unique<TDBController>(
            TDBType::dbtFirebird, server.isEmpty() ? TDBSubtype::dbstFBEmbedded : TDBSubtype::dbstFBServer);
        db->SetHostName(server);
        db->SetDataFolder(file.absolutePath());
        db->SetDatabase(file.completeBaseName());
        db->SetUserName(QStringLiteral("SYSDBA"));
        db->SetPlainPassword(qEnvironmentVariable("NUMBERING_PASSWORD"));
        db->OpenConnection();
        TSetup setup;
        setup.SetDBController(std::move(db));
        const QString series = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("A");
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        const int lines = argc > 5 ? QString(argv[5]).toInt() : 0;
        const QStringList failures =
            SaveQuotes(setup, QString::fromLocal8Bit(argv[2]), QString(argv[3]).toInt(), series, lines);
        std::printf("%lld %lld\n", static_cast<long long>(start),
                    static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        for (const QString& failure : failures)
            std::fprintf(stderr, "%s\n", qPrintable(failure));
        return failures.isEmpty() ? 0 : 1;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
