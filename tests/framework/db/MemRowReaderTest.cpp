#include "Corvelan.FirebirdStatement.h"
#include "Corvelan.MemRowReader.h"
#include "Corvelan.Query.h"
#include "TestDatabase.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr qint64 Day = TMemRowReader::MsecsPerDay;

qint64 DayOf(int AYear, int AMonth, int ADay) {
    return QDate(AYear, AMonth, ADay).toJulianDay() * Day;
}

// One column of every kind a list reads, and the cell each is read into.
struct TReaderDatabase {
    TReaderDatabase() {
        database.Exec(QStringLiteral(
            "CREATE TABLE NOTES (N INTEGER NOT NULL, CODE VARCHAR(15), FIXED CHAR(4), AMOUNT NUMERIC(15, 3), "
            "SMALL SMALLINT, BIG BIGINT, STAMP TIMESTAMP, A_DATE DATE, A_TIME TIME, REMARK BLOB SUB_TYPE "
            "TEXT)"));
        const char* const rows[] = {
            "1, 'Ñandú € 😀', 'ñu', 1234.565, -32768, -9000000000000000000, TIMESTAMP '2024-03-05 "
            "13:45:30.1234', "
            "DATE '1999-12-31', TIME '23:59:59.9999', 'first'",
            "2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
            "3, '', 'abcd', -0.005, 0, 9000000000000000000, TIMESTAMP '1900-01-01 00:00:00', DATE "
            "'2100-02-28', "
            "TIME '00:00:00', ''",
            "4, 'Ñandú € 😀', 'ñu', 0.015, 7, 1, TIMESTAMP '2024-03-05 00:00:00.0001', DATE '2024-02-29', "
            "TIME '12:00:00.0005', 'fourth'"};
        for (const char* row : rows)
            database.Exec(QStringLiteral("INSERT INTO NOTES VALUES (%1)").arg(QString::fromUtf8(row)));
        // Repeated texts after the first rows, past the few a column keeps.
        database.Exec(QStringLiteral("INSERT INTO NOTES (N, CODE, FIXED) SELECT 10 + N, IIF(MOD(N, 7) = 0, "
                                     "'Ñandú € 😀', 'C' || MOD(N, 5)), 'x' FROM NOTES"));
        database.Exec(QStringLiteral("INSERT INTO NOTES (N, CODE, FIXED) SELECT 100 + N, 'C' || MOD(N, 3), "
                                     "'y' FROM NOTES"));
    }

    std::unique_ptr<TQuery> Open(const QString& AColumns = Columns) {
        auto query =
            BoundQuery(database.DB(), QStringLiteral("SELECT %1 FROM NOTES ORDER BY N").arg(AColumns));
        query->Open();
        return query;
    }

    // The rows as the query's values give them, cell by cell.
    std::vector<TMemRow> ByValues() {
        std::vector<TMemRow> rows;
        for (auto query = Open(); !query->Eof(); query->Next()) {
            TMemRow& row = rows.emplace_back(Sources.size());
            for (const TCellSource& source : Sources)
                row[size_t(source.Cell)] =
                    TMemRowReader::CellOf(source.Kind, source.Scale, query->Value(source.Column));
        }
        return rows;
    }

    static inline const QString Columns = QStringLiteral(
        "CODE, FIXED, AMOUNT, AMOUNT, SMALL, BIG, STAMP, STAMP, A_DATE, A_DATE, A_TIME, STAMP, N, REMARK");
    const std::vector<TCellSource> Sources = {
        {0, 0, TCellKind::Text},         {1, 1, TCellKind::Text},    {2, 2, TCellKind::Decimal, 2},
        {3, 3, TCellKind::Decimal, 4},   {4, 4, TCellKind::Integer}, {5, 5, TCellKind::Integer},
        {6, 6, TCellKind::DateTime},     {7, 7, TCellKind::Date},    {8, 8, TCellKind::Date},
        {9, 9, TCellKind::DateTime},     {10, 10, TCellKind::Time},  {11, 11, TCellKind::Time},
        {12, 12, TCellKind::Decimal, 1}, {13, 13, TCellKind::Text}};

    TestDatabase database;
};

std::vector<TMemRow> ReadAll(TQuery& AQuery, const std::vector<TCellSource>& ASources,
                             const std::function<void(const TMemRow&)>& AAfterRow = {}) {
    TMemRowReader reader(AQuery, ASources);
    std::vector<TMemRow> rows;
    for (; !AQuery.Eof(); AQuery.Next()) {
        reader.Read(rows.emplace_back(ASources.size()));
        if (AAfterRow) AAfterRow(rows.back());
    }
    return rows;
}

} // namespace

TEST(MemRowReader, ReadsEveryKindOfColumnAsTheQuerysValuesDo) {
    TReaderDatabase f;
    // Without the blob column the rows come from the message buffer.
    const QString columns = TReaderDatabase::Columns.left(TReaderDatabase::Columns.lastIndexOf(u','));
    std::vector<TCellSource> sources = f.Sources;
    sources.pop_back();
    auto query = f.Open(columns);
    std::vector<TMemRow> rows = ReadAll(*query, sources, [&](const TMemRow& ARow) {
        ASSERT_TRUE(query->FirebirdCursor() && query->FirebirdCursor()->RowInBuffer());
        // The query's values are still there, made when asked for.
        EXPECT_EQ(TMemValue(query->Value(12).toLongLong() * 10), ARow[12]);
    });
    std::vector<TMemRow> expected = f.ByValues();
    for (TMemRow& row : expected)
        row.pop_back();
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows, expected);

    const QString text = QString::fromUtf8("Ñandú € 😀");
    // A CHAR column's text keeps the engine's padding.
    EXPECT_EQ(std::get<QString>(rows[0][1]).trimmed(), QString::fromUtf8("ñu"));
    const TMemRow first = {text,
                           rows[0][1],
                           qint64{123456}, // 1234.565 to two places, half to even
                           qint64{12345650},
                           qint64{-32768},
                           qint64{-9000000000000000000},
                           DayOf(2024, 3, 5) + (13 * 3600 + 45 * 60 + 30) * 1000 + 123,
                           DayOf(2024, 3, 5),
                           DayOf(1999, 12, 31),
                           DayOf(1999, 12, 31),
                           qint64{86399999},
                           qint64{(13 * 3600 + 45 * 60 + 30) * 1000 + 123},
                           qint64{10}};
    EXPECT_EQ(rows[0], first);
    TMemRow nulls(first.size());
    nulls[12] = qint64{20};
    EXPECT_EQ(rows[1], nulls);
    EXPECT_EQ(rows[2][0], TMemValue(QStringLiteral(""))) << "an empty text is no null";
    EXPECT_EQ(rows[2][2], TMemValue(qint64{0})) << "-0.005 to two places";
    EXPECT_EQ(rows[3][2], TMemValue(qint64{2})) << "0.015 to two places";
    EXPECT_EQ(rows[3][6], TMemValue(DayOf(2024, 3, 5))) << "a tenth of a millisecond drops";
    EXPECT_EQ(rows[2][6], TMemValue(DayOf(1900, 1, 1)));
    // A text seen again is the one made before, not a copy.
    EXPECT_TRUE(std::get<QString>(rows[3][0]).isSharedWith(std::get<QString>(rows[0][0])));
}

TEST(MemRowReader, RowsKeptInMemoryOrWithABlobReadTheSame) {
    TReaderDatabase f;
    const std::vector<TMemRow> expected = f.ByValues();
    // The blob column: rows are made at each fetch and the reader takes the blob's text from them.
    auto blob = f.Open();
    EXPECT_EQ(ReadAll(*blob, f.Sources), expected);

    // The reading ends with a row fetched but not yet read: it is made from the buffer,
    // the rest are kept in memory.
    const QString columns = TReaderDatabase::Columns.left(TReaderDatabase::Columns.lastIndexOf(u','));
    std::vector<TCellSource> sources = f.Sources;
    sources.pop_back();
    std::vector<TMemRow> shorter = expected;
    for (TMemRow& row : shorter)
        row.pop_back();
    auto query = f.Open(columns);
    TMemRowReader reader(*query, sources);
    std::vector<TMemRow> rows;
    for (; !query->Eof(); query->Next()) {
        if (rows.size() == 3) {
            EXPECT_TRUE(query->FirebirdCursor()->RowInBuffer());
            f.database.DB().EndReading();
            EXPECT_FALSE(query->FirebirdCursor()->RowInBuffer());
        }
        reader.Read(rows.emplace_back(sources.size()));
    }
    EXPECT_EQ(rows, shorter);
}
