// The grouped conditional writes of the bulk tools, embedded and through a server: another
// user's change or delete of some rows between the read and the save leaves those rows as he
// left them, and each is told; the other rows are written, in groups and their short tail. So
// in a snapshot and in read committed, for updates, deletes and new rows alike.
#include "Corvelan.CheckedWrites.h"
#include "Corvelan.Query.h"
#include "FirebirdServer.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int Rows = 75; // two full groups and a short one
const QString Table = QStringLiteral("LISTED");

QString Code(int ARow) {
    return QStringLiteral("R%1").arg(ARow, 3, 10, QLatin1Char('0'));
}

class CheckedWritesTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        QString reason;
        FDatabase = FreshDatabase(QStringLiteral("CHECKED"), GetParam(), reason);
        if (!FDatabase) GTEST_FAIL() << reason.toStdString();
        FDatabase->Exec(QStringLiteral("CREATE TABLE LISTED (CD VARCHAR(10) NOT NULL PRIMARY KEY, "
                                       "NAME VARCHAR(300), NOTE VARCHAR(40), QTY INTEGER)"));
        for (int row = 0; row < Rows; ++row)
            FDatabase->Exec(
                QStringLiteral("INSERT INTO LISTED (CD, NAME, NOTE, QTY) VALUES (:c, :n, :o, :q)"),
                {{QStringLiteral("c"), Code(row)},
                 {QStringLiteral("n"), row % 3 ? QVariant(QStringLiteral("Name %1").arg(row)) : QVariant()},
                 {QStringLiteral("o"), QStringLiteral("Note")},
                 {QStringLiteral("q"), row}});
    }

    // What the list read of every row, as a bulk tool keeps it.
    QList<QHash<QString, QVariant>> Read() {
        QList<QHash<QString, QVariant>> versions;
        auto query =
            FDatabase->DB().GetQuery({QStringLiteral("SELECT CD, NAME, NOTE, QTY FROM LISTED ORDER BY CD")});
        for (query->Open(); !query->Eof(); query->Next())
            versions << ReadVersion(*query, {QStringLiteral("CD"), QStringLiteral("NAME"),
                                             QStringLiteral("NOTE"), QStringLiteral("QTY")});
        return versions;
    }

    QString Stored(int ARow, const QString& AColumn) {
        const QStringList value = FDatabase->Column(
            QStringLiteral("SELECT COALESCE(%1, '<null>') FROM LISTED WHERE CD = :c").arg(AColumn),
            {{QStringLiteral("c"), Code(ARow)}});
        return value.value(0, QStringLiteral("<gone>"));
    }

    std::unique_ptr<TestDatabase> FDatabase;
};

const TCheckedWrite Write{Table,
                          {QStringLiteral("CD")},
                          {QStringLiteral("NAME"), QStringLiteral("NOTE"), QStringLiteral("QTY")},
                          {QStringLiteral("NAME"), QStringLiteral("NOTE"), QStringLiteral("QTY")},
                          true};

TEST_P(CheckedWritesTest, RowsAnotherUserChangedOrDeletedAreLeftAsHeLeftThemAndTold) {
    const QList<QHash<QString, QVariant>> read = Read();
    ASSERT_EQ(read.size(), Rows);
    // Another user, before the save: a written column of row 5, a compared one of row 40
    // (to null), row 70 deleted; and during the save's transaction, row 33.
    const std::unique_ptr<TDBController> other = FDatabase->OpenController();
    ExecOn(*other, QStringLiteral("UPDATE LISTED SET NAME = 'Theirs' WHERE CD = 'R005'"));
    ExecOn(*other, QStringLiteral("UPDATE LISTED SET NOTE = NULL WHERE CD = 'R040'"));
    ExecOn(*other, QStringLiteral("DELETE FROM LISTED WHERE CD = 'R070'"));
    QList<TCheckedRow> rows;
    const QString longName = QString(250, QChar(0x00F1)); // ñ, longer than a short group's texts
    for (int row = 0; row < Rows; ++row) {
        QHash<QString, QVariant> values{{QStringLiteral("NAME"), QStringLiteral("Mine %1 ñ").arg(row)},
                                        {QStringLiteral("NOTE"), QVariant()}, // kept as stored
                                        {QStringLiteral("QTY"), row * 10}};
        if (row == 7) values.insert(QStringLiteral("NAME"), longName);
        rows << TCheckedRow{read.at(row), values};
    }
    QList<qsizetype> told;
    QList<TCheckedRowResult> results;
    {
        TTransaction transaction(FDatabase->DB());
        EXPECT_EQ(FDatabase->Count(QStringLiteral("SELECT COUNT(*) FROM LISTED")), Rows - 1);
        ExecOn(*other, QStringLiteral("UPDATE LISTED SET QTY = -1 WHERE CD = 'R033'"));
        results = WriteCheckedRows(FDatabase->DB(), Write, rows, [&told](qsizetype ADone) {
            told << ADone;
            return true;
        });
        transaction.Commit();
    }
    ASSERT_EQ(results.size(), Rows);
    EXPECT_EQ(told.last(), Rows);
    for (int row = 0; row < Rows; ++row) {
        SCOPED_TRACE(Code(row).toStdString());
        const TStoredRowState expected = row == 70                            ? TStoredRowState::Missing
                                         : row == 5 || row == 33 || row == 40 ? TStoredRowState::Changed
                                                                              : TStoredRowState::Unchanged;
        EXPECT_EQ(results.at(row).State, expected);
        if (expected != TStoredRowState::Unchanged) continue;
        EXPECT_EQ(Stored(row, QStringLiteral("NAME")),
                  row == 7 ? longName : QStringLiteral("Mine %1 ñ").arg(row));
        EXPECT_EQ(Stored(row, QStringLiteral("NOTE")), QStringLiteral("Note"));
        EXPECT_EQ(Stored(row, QStringLiteral("QTY")), QString::number(row * 10));
        // The version told is what the row holds now.
        const QHash<QString, QVariant> now =
            CurrentVersion(FDatabase->DB(), Table, {{QStringLiteral("CD"), Code(row)}}, read.at(row).keys());
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            EXPECT_EQ(results.at(row).Version.value(it.key()).toString(), it.value().toString())
                << it.key().toStdString();
    }
    EXPECT_EQ(Stored(5, QStringLiteral("NAME")), QStringLiteral("Theirs"));
    EXPECT_EQ(Stored(33, QStringLiteral("QTY")), QStringLiteral("-1"));
    EXPECT_EQ(Stored(33, QStringLiteral("NAME")), QStringLiteral("<null>"));
    EXPECT_EQ(Stored(40, QStringLiteral("NOTE")), QStringLiteral("<null>"));
    EXPECT_EQ(Stored(40, QStringLiteral("NAME")), QStringLiteral("Name 40"));
    EXPECT_EQ(Stored(70, QStringLiteral("NAME")), QStringLiteral("<gone>"));
}

// A save whose rows change nothing writes nothing, and still tells the row another user
// changed; a stop after the first group leaves the others unreached.
TEST_P(CheckedWritesTest, ASaveThatChangesNothingStillTellsAnotherUsersChangeAndAStopEndsIt) {
    const QList<QHash<QString, QVariant>> read = Read();
    QList<TCheckedRow> rows;
    for (const QHash<QString, QVariant>& version : read)
        rows << TCheckedRow{version, version};
    const std::unique_ptr<TDBController> other = FDatabase->OpenController();
    ExecOn(*other, QStringLiteral("UPDATE LISTED SET NOTE = 'Theirs' WHERE CD = 'R010'"));
    TTransaction transaction(FDatabase->DB());
    const QList<TCheckedRowResult> results = WriteCheckedRows(FDatabase->DB(), Write, rows);
    for (int row = 0; row < Rows; ++row)
        EXPECT_EQ(results.at(row).State, row == 10 ? TStoredRowState::Changed : TStoredRowState::Unchanged)
            << row;
    EXPECT_EQ(Stored(10, QStringLiteral("NOTE")), QStringLiteral("Theirs"));

    rows.first().Values.insert(QStringLiteral("NOTE"), QStringLiteral("Mine"));
    const QList<TCheckedRowResult> stopped =
        WriteCheckedRows(FDatabase->DB(), Write, rows, [](qsizetype) { return false; });
    EXPECT_EQ(stopped.first().State, TStoredRowState::Unchanged);
    EXPECT_EQ(stopped.last().State, TStoredRowState::NotRead);
}

// Each change applies only over what was read: an update or delete over the row as read, a
// new row where none is stored, a row read as absent only while it stays absent. Another
// user's change, delete or new row comes first for some of each kind.
TEST_P(CheckedWritesTest, EachChangeAppliesOnlyOverWhatWasRead) {
    const QList<QHash<QString, QVariant>> read = Read();
    const std::unique_ptr<TDBController> other = FDatabase->OpenController();
    const auto absent = [](const QString& ACode) {
        return QHash<QString, QVariant>{{QStringLiteral("CD"), ACode}};
    };
    const struct {
        TCheckedRow Row;
        const char* Theirs; // before the save, or nothing
        TStoredRowState Expected;
        const char* Name; // stored after the save; "<gone>" when no row is
    } cases[] = {
        {{read.at(1), {{QStringLiteral("NAME"), QStringLiteral("Mine")}}, TCheckedChange::Update},
         nullptr,
         TStoredRowState::Unchanged,
         "Mine"},
        {{read.at(2), {{QStringLiteral("NAME"), QStringLiteral("Mine")}}, TCheckedChange::Update},
         "UPDATE LISTED SET QTY = 0 WHERE CD = 'R002'",
         TStoredRowState::Changed,
         "Name 2"},
        {{read.at(4), {}, TCheckedChange::Delete}, nullptr, TStoredRowState::Unchanged, "<gone>"},
        {{read.at(5), {}, TCheckedChange::Delete},
         "UPDATE LISTED SET NOTE = 'Theirs' WHERE CD = 'R005'",
         TStoredRowState::Changed,
         "Name 5"},
        {{read.at(7), {}, TCheckedChange::Delete},
         "DELETE FROM LISTED WHERE CD = 'R007'",
         TStoredRowState::Missing,
         "<gone>"},
        {{absent(QStringLiteral("N1")),
          {{QStringLiteral("NAME"), QStringLiteral("New")}},
          TCheckedChange::Insert},
         nullptr,
         TStoredRowState::Unchanged,
         "New"},
        {{absent(QStringLiteral("N2")),
          {{QStringLiteral("NAME"), QStringLiteral("New")}},
          TCheckedChange::Insert},
         "INSERT INTO LISTED (CD, NAME) VALUES ('N2', 'Theirs')",
         TStoredRowState::Changed,
         "Theirs"},
        {{absent(QStringLiteral("N3")), {}, TCheckedChange::StaysAbsent},
         nullptr,
         TStoredRowState::Unchanged,
         "<gone>"},
        {{absent(QStringLiteral("N4")), {}, TCheckedChange::StaysAbsent},
         "INSERT INTO LISTED (CD, NAME) VALUES ('N4', 'Theirs')",
         TStoredRowState::Changed,
         "Theirs"},
    };
    QList<TCheckedRow> rows;
    for (const auto& c : cases) {
        if (c.Theirs) ExecOn(*other, QLatin1String(c.Theirs));
        rows << c.Row;
    }
    TTransaction transaction(FDatabase->DB());
    const QList<TCheckedRowResult> results = WriteCheckedRows(FDatabase->DB(), Write, rows);
    transaction.Commit();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString code = rows.at(i).Read.value(QStringLiteral("CD")).toString();
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(results.at(i).State, cases[i].Expected);
        const QStringList name =
            FDatabase->Column(QStringLiteral("SELECT COALESCE(NAME, '<null>') FROM LISTED WHERE CD = :c"),
                              {{QStringLiteral("c"), code}});
        EXPECT_EQ(name.value(0, QStringLiteral("<gone>")), QLatin1String(cases[i].Name));
        if (cases[i].Expected == TStoredRowState::Unchanged && rows.at(i).Change != TCheckedChange::Delete) {
            EXPECT_EQ(results.at(i).Version.value(QStringLiteral("NAME")).toString(),
                      name.value(0, QString()).replace(QStringLiteral("<gone>"), QString()));
        }
    }
}

// Another user changes the row of a save (one row of three), deletes it, or stores one where
// the save read none: before the save's transaction, after it began, or after the save's
// write while it is still open. In a snapshot and in read committed alike, one of the two
// changes is stored, never both: before the write his wins and the row is told, after it his
// waits for the save and gives up.
TEST_P(CheckedWritesTest, AnotherUsersChangeIsNeverWrittenOverInAnyIsolation) {
    const std::unique_ptr<TDBController> other = FDatabase->OpenController();
    enum class TWhen { BeforeTheTransaction, BeforeTheWrite, AfterTheWrite };
    int at = 100;
    for (const TIsolation isolation : {TIsolation::Snapshot, TIsolation::ReadCommitted})
        for (const TCheckedChange change :
             {TCheckedChange::Update, TCheckedChange::Delete, TCheckedChange::Insert})
            for (const TWhen when :
                 {TWhen::BeforeTheTransaction, TWhen::BeforeTheWrite, TWhen::AfterTheWrite}) {
                const QString code = QStringLiteral("R%1").arg(++at);
                SCOPED_TRACE(testing::Message()
                             << (isolation == TIsolation::Snapshot ? "snapshot" : "read committed") << ", "
                             << (change == TCheckedChange::Update   ? "update"
                                 : change == TCheckedChange::Delete ? "delete"
                                                                    : "new row")
                             << ", his "
                             << (when == TWhen::BeforeTheTransaction ? "before the transaction"
                                 : when == TWhen::BeforeTheWrite     ? "before the write"
                                                                     : "after the write"));
                const bool inserting = change == TCheckedChange::Insert;
                if (!inserting)
                    FDatabase->Exec(QStringLiteral("INSERT INTO LISTED (CD, NAME) VALUES (:c, 'Read')"),
                                    {{QStringLiteral("c"), code}});
                QHash<QString, QVariant> version{{QStringLiteral("CD"), code}};
                if (!inserting) {
                    version.insert(QStringLiteral("NAME"), QStringLiteral("Read"));
                    version.insert(QStringLiteral("NOTE"), QVariant());
                    version.insert(QStringLiteral("QTY"), QVariant());
                }
                bool theirsCommitted = false;
                const auto theirs = [&] {
                    try {
                        other->RunWithTimeout(300, [&] {
                            ExecOn(*other,
                                   inserting
                                       ? QStringLiteral("INSERT INTO LISTED (CD, NAME) VALUES (:c, 'Theirs')")
                                       : QStringLiteral("UPDATE LISTED SET NAME = 'Theirs' WHERE CD = :c"),
                                   {{QStringLiteral("c"), code}});
                        });
                        theirsCommitted = true;
                    } catch (const ELockWaitTimeout&) {
                    }
                };
                if (when == TWhen::BeforeTheTransaction) theirs();
                QList<TCheckedRowResult> results;
                {
                    TTransaction transaction(FDatabase->DB(), isolation);
                    // The transaction under way before his change.
                    EXPECT_EQ(
                        FDatabase->Count(QStringLiteral("SELECT COUNT(*) FROM LISTED WHERE CD = 'R001'")), 1);
                    if (when == TWhen::BeforeTheWrite) theirs();
                    const QList<QHash<QString, QVariant>> read = Read();
                    results = WriteCheckedRows(
                        FDatabase->DB(), Write,
                        {{read.at(10), {{QStringLiteral("QTY"), at}}},
                         {version, {{QStringLiteral("NAME"), QStringLiteral("Mine")}}, change},
                         {read.at(11), {{QStringLiteral("QTY"), at}}}});
                    if (when == TWhen::AfterTheWrite) theirs();
                    transaction.Commit();
                }
                const bool written = results.at(1).State == TStoredRowState::Unchanged;
                EXPECT_NE(theirsCommitted, written);
                EXPECT_EQ(written, when == TWhen::AfterTheWrite);
                EXPECT_EQ(results.at(0).State, TStoredRowState::Unchanged);
                EXPECT_EQ(results.at(2).State, TStoredRowState::Unchanged);
                EXPECT_EQ(Stored(10, QStringLiteral("QTY")), QString::number(at));
                const QString expected = theirsCommitted                    ? QStringLiteral("Theirs")
                                         : change == TCheckedChange::Delete ? QStringLiteral("<gone>")
                                                                            : QStringLiteral("Mine");
                EXPECT_EQ(FDatabase
                              ->Column(QStringLiteral("SELECT NAME FROM LISTED WHERE CD = :c"),
                                       {{QStringLiteral("c"), code}})
                              .value(0, QStringLiteral("<gone>")),
                          expected);
            }
}

// A row the engine refuses for its own sake (here a trigger) is told as the failing row, its
// group gone row by row to find it; the failure goes on to the caller.
TEST_P(CheckedWritesTest, ARowsOwnFailureIsToldWithTheRow) {
    FDatabase->Exec(QStringLiteral("CREATE EXCEPTION E_LISTED_REFUSED 'row refused'"));
    FDatabase->DB().ExecuteDirect(
        QStringLiteral("CREATE TRIGGER T_REFUSE_LISTED FOR LISTED BEFORE UPDATE AS "
                       "BEGIN IF (OLD.CD = 'R040') THEN EXCEPTION E_LISTED_REFUSED; END"));
    const QList<QHash<QString, QVariant>> read = Read();
    QList<TCheckedRow> rows;
    for (const QHash<QString, QVariant>& version : read)
        rows << TCheckedRow{version, {{QStringLiteral("QTY"), -5}}};
    qsizetype failed = -1;
    TTransaction transaction(FDatabase->DB());
    try {
        WriteCheckedRows(FDatabase->DB(), Write, rows, {},
                         [&failed](qsizetype ARow, const std::exception&) { failed = ARow; });
        FAIL() << "the refused row went through";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("row refused"))) << e.what();
    }
    EXPECT_EQ(failed, 40);
    // The teller may throw a failure of its own instead.
    EXPECT_THROW(WriteCheckedRows(FDatabase->DB(), Write, rows, {},
                                  [](qsizetype, const std::exception&) { throw std::runtime_error("told"); }),
                 std::runtime_error);
}

// Rows that bring their place in the table go in that order, whatever the list's order.
TEST_P(CheckedWritesTest, RowsGoInTheOrderTheyLieInTheTable) {
    FDatabase->Exec(QStringLiteral("CREATE TABLE WRITTEN_ORDER (SEQ INTEGER, CD VARCHAR(10))"));
    FDatabase->Exec(QStringLiteral("CREATE SEQUENCE SQ_WRITTEN_ORDER"));
    FDatabase->DB().ExecuteDirect(QStringLiteral(
        "CREATE TRIGGER T_WRITTEN_ORDER FOR LISTED AFTER UPDATE AS BEGIN "
        "INSERT INTO WRITTEN_ORDER (SEQ, CD) VALUES (NEXT VALUE FOR SQ_WRITTEN_ORDER, NEW.CD); END"));
    const QString place = RecordPlaceItem(FDatabase->DB().DBType());
    ASSERT_FALSE(place.isEmpty());
    QList<TCheckedRow> rows;
    auto query = FDatabase->DB().GetQuery(
        {QStringLiteral("SELECT CD, NAME, NOTE, QTY, %1 FROM LISTED ORDER BY CD DESC").arg(place)});
    for (query->Open(); !query->Eof(); query->Next())
        rows << TCheckedRow{
            ReadVersion(*query, {QStringLiteral("CD"), QStringLiteral("NAME"), QStringLiteral("NOTE"),
                                 QStringLiteral("QTY"), QLatin1String(RecordPlaceColumn)}),
            {{QStringLiteral("QTY"), -1}}};
    query.reset();
    ASSERT_EQ(rows.size(), Rows);
    TTransaction transaction(FDatabase->DB());
    const QList<TCheckedRowResult> results = WriteCheckedRows(FDatabase->DB(), Write, rows);
    transaction.Commit();
    for (const TCheckedRowResult& result : results)
        EXPECT_EQ(result.State, TStoredRowState::Unchanged);
    QStringList stored;
    for (int row = 0; row < Rows; ++row)
        stored << Code(row);
    EXPECT_EQ(FDatabase->Column(QStringLiteral("SELECT CD FROM WRITTEN_ORDER ORDER BY SEQ")), stored);
}

INSTANTIATE_TEST_SUITE_P(EmbeddedAndServer, CheckedWritesTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& AInfo) {
                             return AInfo.param ? "Server" : "Embedded";
                         });

} // namespace
