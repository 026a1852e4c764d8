// A page of each kind damaged in a copy of an enterprise: both validations of the engine,
// the full and the online one, find the kinds they can, neither goes down with the engine,
// and neither changes a page beyond those a plain read-only attachment changes; the
// database program says the damage before it writes anything, and a statement that meets
// it names it.
#include "Corvelan.DBController.h"
#include "Corvelan.DamagedDatabase.h"
#include "Corvelan.ShuttleFiles.h"
#include "EmbeddedRequest.h"
#include "PageDamage.h"
#include "QtPrinters.h"
#include "TestTemplates.h"

#include <QDir>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

// A table of rows with a key, a long text each (blob pages) and a sequence.
quint16 SpoiledTable(TDBController& ADB) {
    ADB.ExecuteDirect(QStringLiteral(
        "CREATE TABLE SPOILED (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(60), NOTE BLOB SUB_TYPE TEXT)"));
    ADB.ExecuteDirect(QStringLiteral("CREATE SEQUENCE G_SPOILED"));
    ADB.ExecuteDirect(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 300) DO BEGIN "
        "INSERT INTO SPOILED VALUES (:I, 'name ' || :I, LPAD('', 6000, 'x')); I = I + 1; END END"));
    auto query = ADB.GetQuery(
        {QStringLiteral("SELECT RDB$RELATION_ID FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SPOILED'")});
    query->Open();
    return static_cast<quint16>(query->Value(0).toInt());
}

TShuttleRunResult AuxiliaryDataRequest(const TestDatabase& ADatabase) {
    const QString request = QDir(ADatabase.Folder()).filePath(QStringLiteral("Shuttle.INI"));
    TShuttleDataChoices choices;
    choices.SheetCounts.fill(-1);
    choices.DocumentCounts.fill(-1);
    choices.Auxiliary.fill(true);
    CreateShuttleFile(request,
                      EmbeddedRequestKeys(QStringLiteral("INSERT_AUX_DATA"), ADatabase.Name(),
                                          ADatabase.Folder(), QStringLiteral("en_GB")),
                      choices);
    return RunDBShuttle(QStringLiteral(SHUTTLE_PROGRAM), request, {50, 120000});
}

struct TCase {
    const char* Name;
    char Type;
    TSpoil How;
    bool FoundByFull;   // the validation the programs run before they open a database
    bool FoundByOnline; // the engine's online validation, as on a server
    // A statement that reads there takes the engine down with its program (or never
    // ends): only a validation apart may go there.
    bool ReadsTakeTheEngineDown = false;
};

std::ostream& operator<<(std::ostream& AOut, const TCase& ACase) {
    return AOut << ACase.Name;
}

class DamagedPages : public testing::TestWithParam<TCase> {};

} // namespace

TEST_P(DamagedPages, TheValidationsFindItWritingNothingAndTheDamageIsToldBeforeAWrite) {
    // Built with AddressSanitizer, a program would turn the engine's crash into an
    // ordinary exit; the programs started here crash as they do in a normal build.
    const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS",
            (sanitizer.isEmpty() ? sanitizer : sanitizer + ':') + "handle_segv=0:handle_sigbus=0");
    const auto restore = qScopeGuard([&sanitizer] { qputenv("ASAN_OPTIONS", sanitizer); });
    const TCase& c = GetParam();
    EnterpriseCopy database;
    const quint16 relation = SpoiledTable(database.DB());
    database.DB().Disconnect();
    ASSERT_TRUE(SpoilPage(database.Path(), c.Type, c.How, relation));
    const QByteArray spoiled = FileBytes(database.Path());
    const std::set<qsizetype> readOnly = ReadOnlyAttachmentChanges(database.Path());
    const auto changedNoMore = [&](const char* AAfter) {
        for (const qsizetype page : ChangedPages(spoiled, FileBytes(database.Path())))
            EXPECT_TRUE(readOnly.count(page)) << "page " << page << " changed by " << AAfter;
    };
    const QString named =
        QStringLiteral("The database \"%1\" is damaged: ").arg(QDir::toNativeSeparators(database.Path()));

    // Both validations, each in a process of its own.
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "full");
        const TValidation found =
            ValidateDatabaseApart(QString(), database.Path(), QStringLiteral("SYSDBA"), QString(), {online});
        EXPECT_EQ(found.Verdict, (online ? c.FoundByOnline : c.FoundByFull) ? TValidation::TVerdict::Damaged
                                                                            : TValidation::TVerdict::Sound)
            << found.Text.toStdString();
        EXPECT_LT(found.Text.size(), 600) << found.Text.toStdString();
        changedNoMore(online ? "the online validation" : "the full validation");
    }

    // The database program: it ends by itself, says the damage and writes nothing.
    const TShuttleRunResult run = AuxiliaryDataRequest(database);
    EXPECT_NE(run.End, TShuttleRunEnd::reCrashed) << run.Error.toStdString();
    if (c.FoundByFull) {
        EXPECT_EQ(run.ExitCode, 1) << run.Error.toStdString();
        EXPECT_TRUE(run.Error.contains(named)) << run.Error.toStdString();
        changedNoMore("the database program");
    }

    // Without a check first, whatever fails where the damage lies is named as damage.
    if (c.ReadsTakeTheEngineDown) return;
    try {
        database.DB().OpenConnection();
        for (const char* read :
             {"SELECT COUNT(*) FROM SPOILED", "SELECT COUNT(*) FROM SPOILED WHERE ID = 150",
              "SELECT MAX(OCTET_LENGTH(NOTE)) FROM SPOILED"})
            database.Count(QLatin1String(read));
    } catch (const EDatabaseDamaged& e) {
        EXPECT_TRUE(e.Message().startsWith(named)) << e.what();
    } catch (const Exception& e) {
        ADD_FAILURE() << "not told as damage: " << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPageKind, DamagedPages,
    testing::Values(TCase{"header", HeaderPage, TSpoil::Scribbled, true, true},
                    TCase{"pointer", PointerPage, TSpoil::Scribbled, true, true, true},
                    TCase{"data", DataPage, TSpoil::Scribbled, true, true},
                    TCase{"zeroed_data", DataPage, TSpoil::Zeroed, true, true},
                    TCase{"index_root", IndexRootPage, TSpoil::Filled, true, true, true},
                    TCase{"index", IndexPage, TSpoil::Scribbled, true, true, true},
                    TCase{"zeroed_index", IndexPage, TSpoil::Zeroed, true, true},
                    TCase{"transaction_inventory", TransactionPage, TSpoil::Scribbled, true, false},
                    TCase{"generator", GeneratorPage, TSpoil::Scribbled, false, false},
                    TCase{"blob", BlobPage, TSpoil::Scribbled, true, false}),
    [](const testing::TestParamInfo<TCase>& AInfo) { return std::string(AInfo.param.Name); });
