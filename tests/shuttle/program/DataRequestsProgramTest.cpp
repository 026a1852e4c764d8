// INSERT_AUX_DATA and INSERT_SHEET_DATA as the data wizards send them: a request file
// beside a copy of an enterprise database, the real database program started on it.

#include "Corvelan.ShuttleFiles.h"
#include "EmbeddedRequest.h"
#include "QtPrinters.h"
#include "SchemaQueries.h"
#include "TestTemplates.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString RequestOf(const TestDatabase& database) {
    return QDir(database.Folder()).filePath(QStringLiteral("Shuttle.INI"));
}

TShuttleRunResult Request(const TestDatabase& database, const QString& operation,
                          const TShuttleDataChoices& choices) {
    CreateShuttleFile(
        RequestOf(database),
        EmbeddedRequestKeys(operation, database.Name(), database.Folder(), QStringLiteral("es_ES")), choices);
    return RunDBShuttle(QStringLiteral(SHUTTLE_PROGRAM), RequestOf(database), {50, 120000});
}

TShuttleDataChoices NoChoices() {
    TShuttleDataChoices choices;
    choices.SheetCounts.fill(-1);
    choices.DocumentCounts.fill(-1);
    return choices;
}

} // namespace

TEST(DataRequestsProgram, TheCataloguesAskedForAreWrittenAndNoLogIsLeft) {
    EnterpriseCopy database;
    TShuttleDataChoices choices = NoChoices();
    choices.Auxiliary[7] = true; // ZONES
    const TShuttleRunResult result = Request(database, QStringLiteral("INSERT_AUX_DATA"), choices);
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(Scalar(database.DB(), "SELECT COUNT(*) FROM ZONES"), 6);
    EXPECT_EQ(Scalar(database.DB(), "SELECT COUNT(*) FROM CURRENCIES"), 0);
    EXPECT_FALSE(QFile::exists(RequestOf(database)));
    EXPECT_EQ(QDir(database.Folder()).entryList({QStringLiteral("Log*")}, QDir::Files), QStringList());
}

TEST(DataRequestsProgram, SampleDataEndsWithExitOneWhenAPreconditionFailsAndZeroOtherwise) {
    EnterpriseCopy database;
    TShuttleDataChoices choices = NoChoices();
    choices.Sheets[1] = true; // suppliers, and no payment form yet
    choices.SheetCounts[1] = 2;
    const TShuttleRunResult refused = Request(database, QStringLiteral("INSERT_SHEET_DATA"), choices);
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_TRUE(
        refused.Error.contains("Must exists at least one Payment Term type to insert Suppliers sample data"))
        << refused.Error.toStdString();

    TShuttleDataChoices catalogues = NoChoices();
    catalogues.Auxiliary.fill(true);
    ASSERT_TRUE(Request(database, QStringLiteral("INSERT_AUX_DATA"), catalogues).Ok);
    choices.Sheets[5] = true; // one warehouse
    choices.SheetCounts[5] = 0;
    const TShuttleRunResult done = Request(database, QStringLiteral("INSERT_SHEET_DATA"), choices);
    ASSERT_TRUE(done.Ok) << done.Error.toStdString();
    EXPECT_EQ(Scalar(database.DB(), "SELECT COUNT(*) FROM SUPPLIERS"), 3);
    EXPECT_EQ(Scalar(database.DB(), "SELECT COUNT(*) FROM WAREHOUSES"), 1);
    EXPECT_EQ(Scalar(database.DB(), "SELECT COUNT(*) FROM WH_LOCATIONS"), 252);
}

// A failure that is no refused row ends the run with its reason; the rows before stay.
TEST(DataRequestsProgram, AnExceptionOfATriggerEndsTheRunWithExitOneAndTheError) {
    EnterpriseCopy database;
    TShuttleDataChoices choices = NoChoices();
    choices.Auxiliary.fill(true);
    ASSERT_TRUE(Request(database, QStringLiteral("INSERT_AUX_DATA"), choices).Ok);
    TDBController& db = database.DB();
    db.ExecuteDirect("CREATE EXCEPTION E_FIFTH 'The fifth customer is refused'");
    db.ExecuteDirect("CREATE GENERATOR G_CUSTOMERS_SEEN");
    db.ExecuteDirect("CREATE TRIGGER TR_FIFTH FOR CUSTOMERS BEFORE INSERT AS BEGIN "
                     "IF (GEN_ID(G_CUSTOMERS_SEEN, 1) = 5) THEN EXCEPTION E_FIFTH; END");
    choices = NoChoices();
    choices.Sheets[0] = true;
    choices.SheetCounts[0] = 9;
    const TShuttleRunResult result = Request(database, QStringLiteral("INSERT_SHEET_DATA"), choices);
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(result.Error.contains("The fifth customer is refused")) << result.Error.toStdString();
    EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM CUSTOMERS"), 4);
}

// A database the engine finds damaged takes nothing, whether the damage lies where the
// request writes or anywhere else: the program ends with 1 and says, in the request's
// language, which database is damaged and what to do.
TEST(DataRequestsProgram, ADamagedDatabaseTakesNothingAndTheProgramSaysSo) {
    for (const char* spoiled : {"ZONES", "ITEMS"}) {
        SCOPED_TRACE(spoiled);
        EnterpriseCopy database;
        DamageTable(database, QLatin1String(spoiled));
        TShuttleDataChoices choices = NoChoices();
        choices.Auxiliary.fill(true);
        const TShuttleRunResult result = Request(database, QStringLiteral("INSERT_AUX_DATA"), choices);
        EXPECT_EQ(result.ExitCode, 1);
        EXPECT_TRUE(result.Error.contains(QStringLiteral("La base de datos «%1» está dañada")
                                              .arg(QDir::toNativeSeparators(database.Path()))))
            << result.Error.toStdString();
        EXPECT_EQ(Scalar(database.DB(), "SELECT COUNT(*) FROM CURRENCIES"), 0);
        EXPECT_EQ(Scalar(database.DB(), "SELECT COUNT(*) FROM ACTIVITIES"), 0);
    }
}
