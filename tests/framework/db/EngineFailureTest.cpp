// Engine failures are told by the codes of the engine's status vector, whatever words the
// user's values put into its message.
#include "Corvelan.DBController.h"
#include "Corvelan.DamagedDatabase.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.SaveRefusal.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ibase.h>
#include <optional>
#include <stdexcept>

namespace {

// A failure as the layer raised it.
struct TRaised {
    TDatabaseFailure Failure = TDatabaseFailure::Other;
    QList<long> Codes;
    bool LockConflict = false;
    bool UniqueKey = false;
    std::string Text;

    std::string CodesText() const {
        QStringList codes;
        for (const long code : Codes)
            codes << QString::number(code);
        return codes.join(u' ').toStdString();
    }
};

TRaised RaisedBy(const EDatabaseError& AFailure) {
    const auto* firebird = dynamic_cast<const EFirebirdError*>(&AFailure);
    return {FailureOf(AFailure), firebird ? firebird->EngineCodes() : QList<long>(),
            AFailure.IsLockConflict(), AFailure.IsUniqueKeyViolation(), AFailure.what()};
}

const char* Name(TDatabaseFailure AFailure) {
    switch (AFailure) {
    case TDatabaseFailure::Other:
        return "other";
    case TDatabaseFailure::Damage:
        return "damage";
    case TDatabaseFailure::LockConflict:
        return "lock conflict";
    case TDatabaseFailure::UpdateConflict:
        return "update conflict";
    case TDatabaseFailure::Deadlock:
        return "deadlock";
    case TDatabaseFailure::UniqueKey:
        return "unique key";
    case TDatabaseFailure::ForeignKey:
        return "foreign key";
    case TDatabaseFailure::ConnectionLost:
        return "connection lost";
    case TDatabaseFailure::ServerUnreachable:
        return "server unreachable";
    case TDatabaseFailure::LoginRefused:
        return "login refused";
    case TDatabaseFailure::FileMissing:
        return "file missing";
    case TDatabaseFailure::Shutdown:
        return "shutdown";
    }
    return "?";
}

// The failure the work raises; none when it raises nothing.
std::optional<TRaised> Raised(const std::function<void()>& AWork) {
    try {
        AWork();
    } catch (const EDatabaseError& e) {
        return RaisedBy(e);
    }
    return std::nullopt;
}

// One statement through the client library alone, in a transaction that does not wait
// for a lock another holds (and may reserve a table for itself alone): the engine's own
// failure, as the layer classes it.
std::optional<TRaised> NoWaitStatement(const QString& APath, const QString& AStatement,
                                       const QByteArray& AReserved = {}) {
    QByteArray parameters(1, char(isc_dpb_version1));
    parameters += char(isc_dpb_user_name);
    parameters += char(6);
    parameters += "SYSDBA";
    const QByteArray path = QFile::encodeName(APath);
    ISC_STATUS_ARRAY status{};
    isc_db_handle attachment = 0;
    if (isc_attach_database(status, 0, path.constData(), &attachment, short(parameters.size()),
                            parameters.constData()))
        return RaisedBy(FirebirdFailure(status, QStringLiteral("attach")));
    QByteArray options;
    for (const char option : {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version})
        options += option;
    options += char(isc_tpb_nowait);
    if (!AReserved.isEmpty()) {
        options += char(isc_tpb_lock_write);
        options += char(AReserved.size());
        options += AReserved;
        options += char(isc_tpb_exclusive);
    }
    isc_tr_handle transaction = 0;
    std::optional<TRaised> failure;
    if (isc_start_transaction(status, &transaction, 1, &attachment,
                              static_cast<unsigned short>(options.size()), options.constData()))
        failure = RaisedBy(FirebirdFailure(status, QStringLiteral("start")));
    else if (isc_dsql_execute_immediate(status, &attachment, &transaction, 0, AStatement.toUtf8().constData(),
                                        SQL_DIALECT_V6, nullptr))
        failure = RaisedBy(FirebirdFailure(status, QStringLiteral("execute")));
    if (transaction) isc_rollback_transaction(status, &transaction);
    isc_detach_database(status, &attachment);
    return failure;
}

// Shuts the database down with Firebird's own tool: attachments are then refused.

class EngineFailures : public ::testing::Test {
protected:
    void SetUp() override {
        Database.Exec(QStringLiteral("CREATE TABLE CUSTOMERS (CODE VARCHAR(40) NOT NULL PRIMARY KEY, "
                                     "NAME VARCHAR(60) NOT NULL UNIQUE)"));
        Database.Exec(QStringLiteral("CREATE TABLE QUOTES (ID INTEGER NOT NULL PRIMARY KEY, CUSTOMER "
                                     "VARCHAR(40) REFERENCES CUSTOMERS (CODE), NOTE VARCHAR(60))"));
        Database.Exec(
            QStringLiteral("INSERT INTO CUSTOMERS (CODE, NAME) VALUES ('C1', 'Damaged Goods Ltd')"));
        Database.Exec(QStringLiteral("INSERT INTO QUOTES (ID, CUSTOMER, NOTE) VALUES (1, 'C1', 'checksum')"));
    }

    TestDatabase Database;
};

} // namespace

// Each kind of failure with the engine's real error, the values a user typed holding the
// words a damaged file's message holds.
TEST_F(EngineFailures, EachFailureIsToldByItsCodesWhateverItsWords) {
    TDBController& db = Database.DB();
    const std::unique_ptr<TDBController> other = Database.OpenController();
    const QString path = Database.Path();
    struct TCase {
        const char* Name;
        std::function<std::optional<TRaised>()> Provoke;
        TDatabaseFailure Expected;
    };
    const TCase cases[] = {
        {"a duplicate name that reads as damage",
         [&] {
             return Raised([&] {
                 ExecOn(db, QStringLiteral(
                                "INSERT INTO CUSTOMERS (CODE, NAME) VALUES ('C2', 'Damaged Goods Ltd')"));
             });
         },
         TDatabaseFailure::UniqueKey},
        {"a duplicate key that reads as a corrupt file",
         [&] {
             return Raised([&] {
                 ExecOn(db, QStringLiteral("INSERT INTO CUSTOMERS (CODE, NAME) VALUES ('C1', 'x')"));
             });
         },
         TDatabaseFailure::UniqueKey},
        {"a reference to a customer whose code reads as damage",
         [&] {
             return Raised([&] {
                 ExecOn(db,
                        QStringLiteral("INSERT INTO QUOTES (ID, CUSTOMER) VALUES (2, 'file appears corrupt "
                                       "(checksum)')"));
             });
         },
         TDatabaseFailure::ForeignKey},
        {"a customer still referred to",
         [&] {
             return Raised([&] { ExecOn(db, QStringLiteral("DELETE FROM CUSTOMERS WHERE CODE = 'C1'")); });
         },
         TDatabaseFailure::ForeignKey},
        {"a row another changed since the snapshot began",
         [&] {
             return Raised([&] {
                 TTransaction snapshot(db);
                 ExecOn(db, QStringLiteral("SELECT COUNT(*) FROM QUOTES"));
                 ExecOn(*other, QStringLiteral("UPDATE QUOTES SET NOTE = 'corrupt' WHERE ID = 1"));
                 ExecOn(db, QStringLiteral("UPDATE QUOTES SET NOTE = 'damaged' WHERE ID = 1"));
             });
         },
         TDatabaseFailure::UpdateConflict},
        // The engine tells a row held by another, when it does not wait, as an update conflict.
        {"a row another holds, without waiting",
         [&] {
             TTransaction holding(*other);
             ExecOn(*other, QStringLiteral("UPDATE QUOTES SET NOTE = 'held' WHERE ID = 1"));
             return NoWaitStatement(path, QStringLiteral("UPDATE QUOTES SET NOTE = 'checksum' WHERE ID = 1"));
         },
         TDatabaseFailure::UpdateConflict},
        {"a table another writes in, reserved for one",
         [&] {
             TTransaction holding(*other);
             ExecOn(*other, QStringLiteral("UPDATE QUOTES SET NOTE = 'held' WHERE ID = 1"));
             return NoWaitStatement(path, QStringLiteral("UPDATE QUOTES SET NOTE = 'corrupt' WHERE ID = 1"),
                                    "QUOTES");
         },
         TDatabaseFailure::LockConflict},
        {"a database file that is not there",
         [&] {
             TDBController missing(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
             missing.SetDataFolder(Database.Folder());
             missing.SetDatabase(QStringLiteral("DAMAGED_CORRUPT"));
             return Raised([&] { missing.OpenConnection(); });
         },
         TDatabaseFailure::FileMissing},
    };
    for (const TCase& c : cases) {
        const std::optional<TRaised> failure = c.Provoke();
        ASSERT_TRUE(failure.has_value()) << c.Name;
        EXPECT_EQ(failure->Failure, c.Expected) << c.Name << ": " << Name(failure->Failure) << " ("
                                                << failure->CodesText() << ") - " << failure->Text;
        EXPECT_FALSE(failure->Codes.isEmpty()) << c.Name;
        const bool conflict =
            c.Expected == TDatabaseFailure::UpdateConflict || c.Expected == TDatabaseFailure::LockConflict;
        EXPECT_EQ(failure->LockConflict, conflict) << c.Name;
        EXPECT_EQ(failure->UniqueKey, c.Expected == TDatabaseFailure::UniqueKey) << c.Name;
    }
    // None of them made the database damaged: writes go on.
    EXPECT_FALSE(IsMarkedDamaged(db.DamageName()));
    {
        TTransaction save(db);
        ExecOn(db, QStringLiteral("INSERT INTO CUSTOMERS (CODE, NAME) VALUES ('C3', 'Damaged Goods Two')"));
        save.Commit();
    }
    EXPECT_EQ(Database.Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS")), 2);
}

// Every kind of failure the layer tells apart has words of its own in both languages; a
// damage is told with its file by the damage's own message.
TEST(EngineFailure, EveryKindOfFailureHasWordsOfItsOwnInBothLanguages) {
    const TDatabaseFailure kinds[] = {TDatabaseFailure::LockConflict,      TDatabaseFailure::UpdateConflict,
                                      TDatabaseFailure::Deadlock,          TDatabaseFailure::UniqueKey,
                                      TDatabaseFailure::ForeignKey,        TDatabaseFailure::ConnectionLost,
                                      TDatabaseFailure::ServerUnreachable, TDatabaseFailure::LoginRefused,
                                      TDatabaseFailure::FileMissing,       TDatabaseFailure::Shutdown};
    for (const TLanguageLocation language : {TLanguageLocation::es_ES, TLanguageLocation::en_GB}) {
        QStringList said;
        for (const TDatabaseFailure kind : kinds) {
            const QString meaning = DatabaseFailureMeaning(language, kind);
            EXPECT_FALSE(meaning.isEmpty()) << Name(kind);
            EXPECT_FALSE(said.contains(meaning)) << Name(kind) << ": " << meaning.toStdString();
            EXPECT_NE(meaning,
                      DatabaseFailureMeaning(TLanguageLocation::es_ES == language ? TLanguageLocation::en_GB
                                                                                  : TLanguageLocation::es_ES,
                                             kind))
                << Name(kind);
            said << meaning;
        }
        EXPECT_EQ(DatabaseFailureMeaning(language, TDatabaseFailure::Other), QString());
    }
}

// A list's search tells the database's failures the program words in the user's words and
// ends silently; a damage goes on to the program's message of its own, a fault of the
// program, or a database failure of no known kind, to the incident report.
TEST(EngineFailure, ASearchTellsTheDatabasesFailuresAndLeavesTheProgramsFaultsToTheIncidentReport) {
    const auto firebird = [](TDatabaseFailure AKind) {
        return [AKind] {
            throw EFirebirdError(QStringLiteral("Error reading data from the connection."),
                                 QStringLiteral("-902"), AKind, {isc_network_error});
        };
    };
    struct TCase {
        const char* Name;
        std::function<void()> Search;
        QString Told; // empty: the failure goes on
    };
    const TLanguageLocation language = TLanguageLocation::es_ES;
    const TCase cases[] = {
        {"connection lost", firebird(TDatabaseFailure::ConnectionLost),
         DatabaseFailureMeaning(language, TDatabaseFailure::ConnectionLost)},
        {"shut down", firebird(TDatabaseFailure::Shutdown),
         DatabaseFailureMeaning(language, TDatabaseFailure::Shutdown)},
        {"nested in another failure",
         [&] {
             try {
                 firebird(TDatabaseFailure::ServerUnreachable)();
             } catch (...) {
                 std::throw_with_nested(Exception(QStringLiteral("The list could not be read")));
             }
         },
         DatabaseFailureMeaning(language, TDatabaseFailure::ServerUnreachable)},
        {"database failure of no known kind", firebird(TDatabaseFailure::Other), QString()},
        {"damage, told by the program's own message", firebird(TDatabaseFailure::Damage), QString()},
        {"damaged database",
         [] { throw EDatabaseDamaged(QStringLiteral("The database \"x.fdb\" is damaged"), QString()); },
         QString()},
        {"fault of the program", [] { throw Exception(QStringLiteral("List index out of bounds")); },
         QString()},
        {"standard failure", [] { throw std::out_of_range("vector"); }, QString()},
    };
    for (const TCase& c : cases) {
        QStringList told;
        const auto tell = [&told](const QString& AText) { told << AText; };
        if (c.Told.isEmpty()) {
            EXPECT_THROW(
                {
                    try {
                        SearchTellingFailure(language, c.Search, tell);
                    } catch (const ESilentAbort&) {
                        ADD_FAILURE() << c.Name << ": ended silently";
                    }
                },
                std::exception)
                << c.Name;
            EXPECT_TRUE(told.isEmpty()) << c.Name;
            continue;
        }
        EXPECT_THROW(SearchTellingFailure(language, c.Search, tell), ESilentAbort) << c.Name;
        ASSERT_EQ(told.size(), 1) << c.Name;
        EXPECT_TRUE(told[0].startsWith(c.Told)) << c.Name << ": " << told[0].toStdString();
    }
    bool searched = false;
    SearchTellingFailure(
        language, [&searched] { searched = true; },
        [](const QString&) { ADD_FAILURE() << "told without a failure"; });
    EXPECT_TRUE(searched);
}

// Once the program tells its language, a refusal of the engine is said in it first, the
// engine's words after; the two sides of a foreign key apart.
TEST_F(EngineFailures, ARefusalIsSaidInTheProgramsLanguageBeforeTheEnginesWords) {
    SetDatabaseFailureLanguage([] { return TLanguageLocation::es_ES; });
    const auto speaksEnglishAgain = qScopeGuard([] { SetDatabaseFailureLanguage({}); });
    TDBController& db = Database.DB();
    struct TCase {
        const char* Statement;
        QString Said;
        const char* Engine;
    };
    const TCase cases[] = {
        {"INSERT INTO CUSTOMERS (CODE, NAME) VALUES ('C2', 'Damaged Goods Ltd')",
         DatabaseFailureMeaning(TLanguageLocation::es_ES, TDatabaseFailure::UniqueKey), "UNIQUE KEY"},
        {"INSERT INTO QUOTES (ID, CUSTOMER) VALUES (2, 'C9')",
         QStringLiteral(
             "Un valor al que se refiere este registro ya no existe (puede que otro usuario lo haya "
             "borrado): no se ha guardado nada."),
         "FOREIGN KEY"},
        {"DELETE FROM CUSTOMERS WHERE CODE = 'C1'",
         QStringLiteral(
             "Otros datos se refieren todavía a este registro: no se ha borrado ni cambiado nada."),
         "FOREIGN KEY"},
    };
    for (const TCase& c : cases) {
        const std::optional<TRaised> failure = Raised([&] { ExecOn(db, QLatin1String(c.Statement)); });
        ASSERT_TRUE(failure.has_value()) << c.Statement;
        const QString text = QString::fromStdString(failure->Text);
        EXPECT_TRUE(text.startsWith(c.Said + QStringLiteral("\n(La base de datos dijo: "))) << failure->Text;
        EXPECT_TRUE(text.contains(QLatin1String(c.Engine))) << failure->Text;
    }
}

// The duplicate of a user's value that reads as damage, refused inside a save: told as a
// duplicate, and the next save of the same connection is stored.
TEST_F(EngineFailures, ADuplicateThatReadsAsDamageLeavesLaterWritesGoingOn) {
    TDBController& db = Database.DB();
    try {
        TTransaction save(db);
        ExecOn(db, QStringLiteral("INSERT INTO CUSTOMERS (CODE, NAME) VALUES ('C2', 'Damaged Goods Ltd')"));
        save.Commit();
        FAIL() << "the duplicate was stored";
    } catch (const EDatabaseDamaged& e) {
        FAIL() << "told as damage: " << e.what();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.IsUniqueKeyViolation()) << e.what();
    }
    for (int id = 2; id <= 3; ++id) {
        TTransaction save(db);
        ExecOn(db, QStringLiteral("INSERT INTO QUOTES (ID, CUSTOMER) VALUES (:prmID, 'C1')"),
               {{QStringLiteral("prmID"), id}});
        save.Commit();
    }
    EXPECT_EQ(Database.Count(QStringLiteral("SELECT COUNT(*) FROM QUOTES")), 3);
}

// A file that is not a database, though it holds the words of a sound one, is told as
// damage; a database shut down is told as shut down, not as damage.
TEST(EngineFailure, AFileTheEngineCannotReadIsDamageAndAShutDownOneIsNot) {
    // Pages of words, and fewer bytes than the header page holds.
    for (const int repeats : {2000, 10}) {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("NOTADB.FDB"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("Duplicate key. No damage here. ").repeated(repeats));
        file.close();
        TDBController db(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
        db.SetDataFolder(folder.path());
        db.SetDatabase(QStringLiteral("NOTADB"));
        const std::optional<TRaised> failure = Raised([&] { db.OpenConnection(); });
        ASSERT_TRUE(failure.has_value()) << repeats;
        EXPECT_EQ(failure->Failure, TDatabaseFailure::Damage)
            << Name(failure->Failure) << " (" << failure->CodesText() << ") " << failure->Text;
        EXPECT_TRUE(IsMarkedDamaged(db.DamageName())) << repeats;
    }
    TestDatabase database(QStringLiteral("SHUT"));
    const QString path = database.Path();
    database.DB().Disconnect();
    if (!ShutDownDatabase(path)) GTEST_SKIP() << "gfix cannot shut the database down here";
    const std::unique_ptr<TDBController> db = database.NewController();
    const std::optional<TRaised> failure = Raised([&] { db->OpenConnection(); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Failure, TDatabaseFailure::Shutdown) << Name(failure->Failure) << failure->Text;
    EXPECT_FALSE(IsMarkedDamaged(db->DamageName()));
    ASSERT_TRUE(ShutDownDatabase(path, true));
    EXPECT_NO_THROW(db->OpenConnection());
}
