// A page of each kind damaged in a copy of an enterprise: neither the database program nor
// the desktop program's validation after the login goes down with the engine, and the
// damage is told before anything is written (the kinds the engine's validation finds).
#include "Corvelan.DBController.h"
#include "Corvelan.DamagedDatabase.h"
#include "Corvelan.ShuttleFiles.h"
#include "EmbeddedRequest.h"
#include "QtPrinters.h"
#include "TestTemplates.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QScopeGuard>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The first bytes of every page: its type, flags, checksum, generation, SCN and number.
constexpr int PageHeaderBytes = 16;
enum TPageType : char {
    HeaderPage = 1,
    TransactionPage = 3,
    PointerPage = 4,
    DataPage = 5,
    IndexRootPage = 6,
    IndexPage = 7,
    BlobPage = 8,
    GeneratorPage = 9
};

// The relation a page belongs to, where its kind records one.
std::optional<quint16> RelationOf(const char* APage) {
    const auto at = [APage](int AOffset) { return qFromLittleEndian<quint16>(APage + AOffset); };
    switch (APage[0]) {
    case DataPage:
        return at(20);
    case PointerPage:
        return at(26);
    case IndexRootPage:
        return at(16);
    case IndexPage:
        return at(28);
    default:
        return std::nullopt;
    }
}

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

// Scribbled and filled keep the page's header; filled with ones, an index root page
// crashes the engine's validation.
enum class TSpoil { Scribbled, Filled, Zeroed };

// Spoils the page of that kind (of the table where its kind names one); false if none.
bool SpoilPage(const QString& APath, char AType, quint16 ARelation, TSpoil AHow) {
    QFile file(APath);
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = file.readAll();
    const int pageSize = qFromLittleEndian<quint16>(bytes.constData() + 16);
    std::vector<qsizetype> found;
    for (qsizetype at = 0; at + pageSize <= bytes.size(); at += pageSize) {
        if (bytes[at] != AType) continue;
        const std::optional<quint16> relation = RelationOf(bytes.constData() + at);
        if (!relation || *relation == ARelation) found.push_back(at);
    }
    if (found.empty()) return false;
    // A data page in the middle of the table, the first page of another kind.
    const qsizetype at = AType == DataPage ? found[found.size() / 2] : found.front();
    for (int i = AHow == TSpoil::Zeroed ? 0 : PageHeaderBytes; i < pageSize; ++i)
        bytes[at + i] = AHow == TSpoil::Zeroed   ? '\0'
                        : AHow == TSpoil::Filled ? '\xFF'
                                                 : char((i * 37 + 11) & 0xFF);
    file.seek(0);
    return file.write(bytes) == bytes.size();
}

// What the desktop program's validation after the login tells.
QStringList ValidationAfterLogin(TDBController& ADB) {
    QStringList told;
    TBackgroundValidation validation(ADB.DamageName(), ADB.Validation());
    QObject::connect(&validation, &TBackgroundValidation::Damaged,
                     [&told](const QString& AMessage) { told << AMessage; });
    QEventLoop loop;
    QObject::connect(&validation, &TBackgroundValidation::Finished, &loop, &QEventLoop::quit);
    loop.exec();
    return told;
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

QString CurrenciesRows(TDBController& ADB) {
    try {
        auto query = ADB.GetQuery({QStringLiteral("SELECT COUNT(*) FROM CURRENCIES")});
        query->Open();
        return query->Value(0).toString();
    } catch (const Exception& e) {
        return e.Message();
    }
}

} // namespace

TEST(DamagedPages, NoDamagedPageTakesAProgramDownAndTheDamageIsToldBeforeAWrite) {
    // Built with AddressSanitizer, a program would turn the engine's crash into an
    // ordinary exit; the programs started here crash as they do in a normal build.
    const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS",
            (sanitizer.isEmpty() ? sanitizer : sanitizer + ':') + "handle_segv=0:handle_sigbus=0");
    const auto restore = qScopeGuard([&sanitizer] { qputenv("ASAN_OPTIONS", sanitizer); });
    struct TCase {
        const char* Name;
        char Type;
        TSpoil How;
        bool FoundBeforeWriting; // by the database program's validation (the full one)
        bool FoundAfterLogin;    // by the online validation, beside the user's attachment
    };
    const TCase cases[] = {
        {"header", HeaderPage, TSpoil::Scribbled, true, true},
        {"pointer", PointerPage, TSpoil::Scribbled, true, true},
        {"data", DataPage, TSpoil::Scribbled, true, true},
        {"zeroed data", DataPage, TSpoil::Zeroed, true, true},
        {"index root", IndexRootPage, TSpoil::Filled, true, true},
        {"index", IndexPage, TSpoil::Scribbled, true, true},
        {"zeroed index", IndexPage, TSpoil::Zeroed, true, true},
        {"transaction inventory", TransactionPage, TSpoil::Scribbled, true, false},
        {"generator", GeneratorPage, TSpoil::Scribbled, false, false},
        {"blob", BlobPage, TSpoil::Scribbled, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterpriseCopy database;
        const quint16 relation = SpoiledTable(database.DB());
        database.DB().Disconnect();
        ASSERT_TRUE(SpoilPage(database.Path(), c.Type, relation, c.How));
        const QString named =
            QStringLiteral("The database \"%1\" is damaged: ").arg(QDir::toNativeSeparators(database.Path()));

        // The database program: it ends by itself, says the damage and writes nothing.
        const TShuttleRunResult run = AuxiliaryDataRequest(database);
        EXPECT_NE(run.End, TShuttleRunEnd::reCrashed) << run.Error.toStdString();
        if (c.FoundBeforeWriting) {
            EXPECT_EQ(run.ExitCode, 1) << run.Error.toStdString();
            EXPECT_TRUE(run.Error.contains(named)) << run.Error.toStdString();
        }

        // The desktop program: the login, then the validation on its own thread.
        try {
            database.DB().OpenConnection();
        } catch (const EDatabaseDamaged& e) {
            EXPECT_TRUE(e.Message().startsWith(named)) << e.what();
            continue;
        }
        const QStringList told = ValidationAfterLogin(database.DB());
        if (!c.FoundAfterLogin) continue;
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(named)) << told[0].toStdString();
        EXPECT_EQ(CurrenciesRows(database.DB()), QStringLiteral("0"));
    }
}
