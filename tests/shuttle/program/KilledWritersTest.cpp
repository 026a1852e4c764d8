// The database program killed again and again while it imports the catalogue, as power
// cuts end it: what it leaves is no damage to either program's check (the long runs, of
// both programs and a hundred kills each, are bench_kill_runs').
#include "CatalogueTemplate.h"
#include "Corvelan.DamagedDatabase.h"
#include "Corvelan.ShuttleFiles.h"
#include "EmbeddedRequest.h"
#include "TestTemplates.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The import on a fresh copy of the enterprise, killed after AKillAfterMs (never: < 0): how long
// the program ran.
qint64 Import(EnterpriseCopy& ADatabase, int AKillAfterMs) {
    ADatabase.DB().Disconnect();
    const QString shipped = ShippedCatalogueFolder(true);
    QFile::link(shipped, QDir(ADatabase.Folder()).filePath(QFileInfo(shipped).fileName()));
    const QString request = QDir(ADatabase.Folder()).filePath(QStringLiteral("Shuttle.INI"));
    CreateShuttleFile(request, EmbeddedRequestKeys(QStringLiteral("INSERT_MNF_DATA"), ADatabase.Name(),
                                                   ADatabase.Folder(), QStringLiteral("es_ES")));
    // The engine's shared memory of the killed program lies apart from this one's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString locks = QDir(ADatabase.Folder()).filePath(QStringLiteral("locks"));
    QDir().mkpath(locks);
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), locks);
    QProcess program;
    program.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    program.start(QStringLiteral(SHUTTLE_PROGRAM), {request});
    if (!program.waitForFinished(AKillAfterMs < 0 ? 120000 : AKillAfterMs)) {
        program.kill();
        program.waitForFinished();
    }
    return timer.elapsed();
}

} // namespace

TEST(KilledWriters, WhatAKilledImportLeavesIsNoDamage) {
    const qint64 whole = [] {
        EnterpriseCopy database;
        const qint64 took = Import(database, -1);
        database.DB().OpenConnection();
        EXPECT_GT(database.Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS")), 0)
            << "no catalogue was imported";
        return took;
    }();
    // Most of the run is the program's start and its check: the kills fall into its writes.
    for (const double part : {0.5, 0.6, 0.7, 0.8, 0.9, 0.97}) {
        SCOPED_TRACE(part);
        EnterpriseCopy database;
        Import(database, static_cast<int>(part * whole));
        // The next start of both programs: the same check before they write or open.
        const TValidation found =
            ValidateDatabaseApart(QString(), database.Path(), QStringLiteral("SYSDBA"), QString());
        EXPECT_EQ(found.Verdict, TValidation::TVerdict::Sound) << found.Text.toStdString();
        EXPECT_EQ(database.DB().RefuseIfDamaged(), QString());
        EXPECT_NO_THROW(database.DB().OpenConnection());
        EXPECT_FALSE(IsMarkedDamaged(database.DB().DamageName()));
    }
}
