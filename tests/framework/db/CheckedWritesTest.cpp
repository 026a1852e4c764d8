// The grouped conditional writes of the bulk tools, embedded and through a server: another
// user's change or delete of some rows between the read and the save leaves those rows as he
// left them, and each is told; the other rows are written, in groups and their short tail.
#include "Corvelan.CheckedWrites.h"
#include "Corvelan.Query.h"
#include "FirebirdServer.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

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

INSTANTIATE_TEST_SUITE_P(EmbeddedAndServer, CheckedWritesTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& AInfo) {
                             return AInfo.param ? "Server" : "Embedded";
                         });

} // namespace
