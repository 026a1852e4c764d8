// What a Firebird connection runs in the engine: the transactions its reads and writes
// take, how long they last, and the values its statements carry.
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdSession.h"
#include "MonitoredTransactions.h"
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <gtest/gtest.h>

namespace {

struct TSessionFixture {
    TSessionFixture() {
        database.DB().ExecuteDirect(QStringLiteral("CREATE TABLE T (ID INTEGER, TXT BLOB SUB_TYPE TEXT)"));
        database.Exec(QStringLiteral("INSERT INTO T (ID, TXT) SELECT 1, 'one' FROM RDB$DATABASE"));
        self = AttachmentOf(database.DB());
    }
    QList<TMonitoredTransaction> Own() { return OpenTransactions(*observer, self); }
    // What the other connection counts: what is committed.
    int Observed(const QString& ACount) {
        auto query = BoundQuery(*observer, ACount);
        query->Open();
        return query->Value(0).toInt();
    }

    TestDatabase database;
    std::unique_ptr<TDBController> observer = database.OpenController();
    qint64 self = 0;
};

int WritingOrSnapshot(const QList<TMonitoredTransaction>& ATransactions) {
    int count = 0;
    for (const TMonitoredTransaction& transaction : ATransactions)
        count += transaction.HoldsVersions();
    return count;
}

} // namespace

// Reading outside a transaction runs in one read-only read-committed transaction: it sees
// every commit as it comes, holds the oldest active transaction back from nobody, and ends
// with the reading. A write outside a transaction commits by itself and leaves nothing.
TEST(FirebirdSession, ReadingHoldsNothingBackAndEndsWithTheReading) {
    TSessionFixture f;
    f.database.DB().EndReading();
    EXPECT_EQ(f.database.Count(QStringLiteral("SELECT COUNT(*) FROM T")), 1);
    QList<TMonitoredTransaction> open = f.Own();
    ASSERT_EQ(open.size(), 1);
    EXPECT_TRUE(open[0].ReadOnly);
    EXPECT_EQ(open[0].Isolation, 2);
    const qint64 reading = open[0].Id;

    ExecOn(*f.observer, QStringLiteral("INSERT INTO T (ID) VALUES (2)"));
    ExecOn(*f.observer, QStringLiteral("INSERT INTO T (ID) VALUES (3)"));
    EXPECT_EQ(f.database.Count(QStringLiteral("SELECT COUNT(*) FROM T")), 3);
    EXPECT_GT(TransactionMarks(*f.observer).OldestActive, reading);

    f.database.Exec(QStringLiteral("UPDATE T SET ID = ID + 10 WHERE ID = 2"));
    EXPECT_EQ(f.Observed(QStringLiteral("SELECT COUNT(*) FROM T WHERE ID = 12")), 1);
    EXPECT_EQ(WritingOrSnapshot(f.Own()), 0);

    f.database.DB().EndReading();
    EXPECT_TRUE(f.Own().isEmpty());
}

// A write of several statements holds one read-write transaction until its commit; what it
// wrote is seen by its own reads at once, by other connections only once committed.
TEST(FirebirdSession, AnExplicitTransactionWritesAndEndsWithItsCommit) {
    TSessionFixture f;
    {
        TTransaction transaction(f.database.DB());
        f.database.Exec(QStringLiteral("INSERT INTO T (ID) VALUES (2)"));
        EXPECT_EQ(f.database.Count(QStringLiteral("SELECT COUNT(*) FROM T")), 2);
        EXPECT_EQ(WritingOrSnapshot(f.Own()), 1);
        EXPECT_EQ(f.Observed(QStringLiteral("SELECT COUNT(*) FROM T")), 1);
        transaction.Commit();
    }
    EXPECT_EQ(WritingOrSnapshot(f.Own()), 0);
    EXPECT_EQ(f.Observed(QStringLiteral("SELECT COUNT(*) FROM T")), 2);
}

// Once the program waits for the user again the reading ends; a list left open keeps its
// transaction a while if its end is far, and when the reading ends under it, it reads on
// from what it kept. The same holds for a list read in a transaction that commits.
TEST(FirebirdSession, AListOutlivesTheTransactionItWasOpenedIn) {
    TSessionFixture f;
    const int rows = TFirebirdSession::ReadAheadRows + 100;
    f.database.Exec(
        QStringLiteral("INSERT INTO T (ID, TXT) SELECT ID, IIF(ID <= 40, LPAD('', 8000, 'x'), 'short') "
                       "FROM (SELECT 1 + ROW_NUMBER() OVER () AS ID FROM RDB$FIELDS A, RDB$FIELDS B "
                       "ROWS %1) MADE")
            .arg(rows - 1));
    const auto readAll = [](TQuery& AList) {
        int count = 0;
        for (; !AList.Eof(); AList.Next()) {
            const int id = AList.Value(0).toInt();
            count += AList.Value(1).toByteArray().size() == (id == 1 ? 3 : id <= 40 ? 8000 : 5);
        }
        return count;
    };
    EXPECT_EQ(f.database.Count(QStringLiteral("SELECT COUNT(*) FROM T")), rows);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.Own().isEmpty());

    auto list = f.database.DB().GetQuery({QStringLiteral("SELECT ID, TXT FROM T ORDER BY ID")});
    list->Open();
    list->Next();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Own().size(), 1); // the open list's
    f.database.DB().EndReading();
    EXPECT_TRUE(f.Own().isEmpty());
    EXPECT_EQ(readAll(*list) + 1, rows);

    // A lookup left open ends its reading once the program is idle.
    auto lookup = f.database.DB().GetQuery({QStringLiteral("SELECT ID FROM T WHERE ID < 3")});
    lookup->Open();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.Own().isEmpty());
    EXPECT_EQ(lookup->Value(0).toInt(), 1);
    lookup->Next();
    EXPECT_EQ(lookup->Value(0).toInt(), 2);

    TTransaction transaction(f.database.DB());
    list->Open();
    transaction.Commit();
    EXPECT_EQ(readAll(*list), rows);
}

// A select that writes (a block that inserts, a lock) cannot run in the reading's read-only
// transaction: outside a transaction it runs in one of its own, committed at once.
TEST(FirebirdSession, ASelectThatWritesRunsInATransactionOfItsOwn) {
    TSessionFixture f;
    auto block = f.database.DB().GetQuery(
        {QStringLiteral("EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN INSERT INTO T (ID) VALUES (7); "
                        "N = (SELECT COUNT(*) FROM T); SUSPEND; END")});
    block->Open();
    ASSERT_FALSE(block->Eof());
    EXPECT_EQ(block->Value(0).toInt(), 2);
    auto locked = f.database.DB().GetQuery({QStringLiteral("SELECT ID FROM T WHERE ID = 7 WITH LOCK")});
    locked->Open();
    ASSERT_FALSE(locked->Eof());
    EXPECT_EQ(f.Observed(QStringLiteral("SELECT COUNT(*) FROM T WHERE ID = 7")), 1);
    EXPECT_EQ(WritingOrSnapshot(f.Own()), 0);
}

// A statement with RETURNING, or a block without a result set, gives its one row, and what
// it wrote is committed with it.
TEST(FirebirdSession, AStatementReturningOneRowGivesIt) {
    TSessionFixture f;
    auto insert = f.database.DB().GetQuery(
        {QStringLiteral("INSERT INTO T (ID, TXT) VALUES (:prmID, :prmTXT) RETURNING ID * 2, TXT")});
    insert->SetParam(QStringLiteral("prmID"), 21);
    insert->SetParam(QStringLiteral("prmTXT"), QStringLiteral("año"));
    insert->Open();
    ASSERT_FALSE(insert->Eof());
    EXPECT_EQ(insert->Value(0).toInt(), 42);
    EXPECT_EQ(QString::fromUtf8(insert->Value(1).toByteArray()), QStringLiteral("año"));
    insert->Next();
    EXPECT_TRUE(insert->Eof());
    EXPECT_EQ(f.Observed(QStringLiteral("SELECT COUNT(*) FROM T WHERE ID = 21")), 1);

    auto update = f.database.DB().GetQuery({QStringLiteral("UPDATE T SET ID = ID + 1 WHERE ID < 100")});
    update->ExecSQL();
    EXPECT_EQ(update->RowsAffected(), 2);
    auto remove = f.database.DB().GetQuery({QStringLiteral("DELETE FROM T WHERE ID = 999")});
    remove->ExecSQL();
    EXPECT_EQ(remove->RowsAffected(), 0);
}

// Values go in from what callers bind (texts, numbers, dates, bytes) and come out as Qt's
// driver gave them: exact texts for scaled numbers, Qt types for the rest, a typed null.
TEST(FirebirdSession, ValuesTravelInAndOutWithTheirTypes) {
    TestDatabase database;
    database.DB().ExecuteDirect(QStringLiteral(
        "CREATE TABLE V (K INTEGER, I INTEGER, B BIGINT, N NUMERIC(15,3), P NUMERIC(4,2), D DOUBLE "
        "PRECISION, "
        "DT DATE, TM TIME, TS TIMESTAMP, BO BOOLEAN, VC VARCHAR(10), C CHAR(3), BT BLOB SUB_TYPE TEXT, "
        "BB BLOB SUB_TYPE BINARY)"));
    const QString longText = QString(70000, u'ñ');
    const QByteArray bytes("\x00\xff\x10zero\x00", 8);
    struct TColumn {
        const char* Name;
        QVariant In;
        QVariant Out;
    };
    const QList<TColumn> columns = {
        {"I", QStringLiteral("42"), 42},
        {"B", Q_INT64_C(9000000000), Q_INT64_C(9000000000)},
        {"N", QStringLiteral("1.0005"), QStringLiteral("1.001")},
        {"P", 7, QStringLiteral("7.00")},
        {"D", QStringLiteral("2.5"), 2.5},
        {"DT", QDate(2024, 2, 29), QDate(2024, 2, 29)},
        {"TM", QTime(13, 14, 15, 123), QTime(13, 14, 15, 123)},
        {"TS", QStringLiteral("2024-02-29T13:14:15.678"),
         QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15, 678))},
        {"BO", true, true},
        {"VC", 12, QStringLiteral("12")},
        {"C", QStringLiteral("ab"), QStringLiteral("ab")},
        {"BT", longText, longText.toUtf8()},
        {"BB", bytes, bytes},
    };
    auto insert = database.DB().GetQuery({QStringLiteral("INSERT INTO V (K) VALUES (1)")});
    insert->ExecSQL();
    auto nulls = database.DB().GetQuery({QStringLiteral("SELECT * FROM V")});
    nulls->Open();
    for (const TColumn& column : columns) {
        const QVariant value = nulls->Value(QLatin1String(column.Name));
        EXPECT_TRUE(value.isNull()) << column.Name;
        // A null number with decimals comes as text, as the driver gave it.
        const QMetaType type =
            column.Out.typeId() == QMetaType::Double ? QMetaType::fromType<QString>() : column.Out.metaType();
        EXPECT_EQ(value.metaType(), type) << column.Name;
    }
    for (const TColumn& column : columns) {
        SCOPED_TRACE(column.Name);
        auto update = database.DB().GetQuery(
            {QStringLiteral("UPDATE V SET %1 = :prmV").arg(QLatin1String(column.Name))});
        update->SetParam(QStringLiteral("prmV"), column.In);
        update->ExecSQL();
        EXPECT_EQ(update->RowsAffected(), 1);
        auto select =
            database.DB().GetQuery({QStringLiteral("SELECT %1 FROM V").arg(QLatin1String(column.Name))});
        select->Open();
        const QVariant value = select->Value(0);
        EXPECT_EQ(value.metaType(), column.Out.metaType());
        if (value.typeId() == QMetaType::QString)
            EXPECT_EQ(value.toString().trimmed(), column.Out.toString());
        else
            EXPECT_EQ(value, column.Out);
    }
    auto tooLong = database.DB().GetQuery({QStringLiteral("UPDATE V SET VC = :prmV")});
    tooLong->SetParam(QStringLiteral("prmV"), QString(40000, u'x'));
    EXPECT_THROW(tooLong->ExecSQL(), EDatabaseError);
}

// The attachment number a connection keeps (to end an attachment it could no longer end) is
// the engine's own, and opening a connection leaves no transaction behind, not even a read.
TEST(FirebirdSession, OpeningKnowsItsAttachmentWithoutATransaction) {
    TestDatabase database;
    std::unique_ptr<TDBController> observer = database.OpenController();
    std::unique_ptr<TDBController> connection = database.NewController();
    EXPECT_EQ(TFirebirdSession::AttachmentIdOf(connection->DBConnection()), 0);
    connection->OpenConnection();
    const qint64 said = TFirebirdSession::AttachmentIdOf(connection->DBConnection());
    EXPECT_GT(said, 0);
    EXPECT_TRUE(OpenTransactions(*observer, said).isEmpty());
    EXPECT_EQ(said, AttachmentOf(*connection));
    connection->Disconnect();
    EXPECT_EQ(TFirebirdSession::AttachmentIdOf(connection->DBConnection()), 0);
}
