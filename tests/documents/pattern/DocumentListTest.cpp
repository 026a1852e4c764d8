// The rows of a document list: the order a row read apart is placed in agrees with the
// engine's, the row is read through the list's own statement, and a list with placed rows
// read to its end holds every row once, in the engine's order.
#include "ControllerCustomDocuments.h"
#include "Corvelan.Query.h"
#include "DocumentListSearch.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

const QString Table = QStringLiteral("LISTED");

class DocumentListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Db.Exec(QStringLiteral("CREATE TABLE LISTED (ID VARCHAR(32) NOT NULL PRIMARY KEY, S VARCHAR(10), "
                               "N INTEGER, D TIMESTAMP, A NUMERIC(15, 3))"));
    }
    void Add(const QString& AId, const QVariant& AText, const QVariant& ANumber, const QVariant& ADate = {},
             const QVariant& AAmount = {}) {
        Db.Exec(QStringLiteral("INSERT INTO LISTED (ID, S, N, D, A) VALUES (:i, :s, :n, :d, :a)"),
                {{"i", AId}, {"s", AText}, {"n", ANumber}, {"d", ADate}, {"a", AAmount}});
    }
    // Documents A/2, A/4, ... A/<2 ACount>, identified by their number.
    void AddNumbered(int ACount) {
        if (ACount == 0) return;
        Db.Exec(QStringLiteral("INSERT INTO LISTED (ID, S, N) WITH RECURSIVE R AS (SELECT 1 AS I FROM "
                               "RDB$DATABASE UNION ALL SELECT I + 1 FROM R WHERE I < %1) "
                               "SELECT 'D' || (2 * I), 'A', 2 * I FROM R")
                    .arg(ACount));
    }
    std::unique_ptr<TQuery> Open(const QStringList& ASQL) {
        auto query = Db.DB().GetQuery(ASQL);
        query->Open();
        return query;
    }
    // The list's identifiers as the model holds them.
    static QStringList Ids(const TDocumentListModel& AList) {
        QStringList ids;
        for (int row = 0; row < AList.rowCount(); ++row)
            ids << AList.IdAt(row);
        return ids;
    }

    TestDatabase Db;
};

const QList<TDocumentColumn> Columns{{QStringLiteral("ID"), {}, {}},
                                     {QStringLiteral("S"), {}, {}},
                                     {QStringLiteral("N"), {}, {}},
                                     {QStringLiteral("D"), {}, {}}};
const QList<TOrderField> BySeriesAndNumber{{QStringLiteral("S"), ftWideString},
                                           {QStringLiteral("N"), ftInteger}};
const QStringList NumberedList{QStringLiteral("SELECT ID, S, N, D FROM LISTED"),
                               QStringLiteral("ORDER BY S, N")};

// Texts that a plain comparison orders otherwise than the engine (case, accents, trailing
// blanks, a control character before the blank, characters beyond the basic plane), nulls,
// and numbers, dates and exact decimals.
TEST_F(DocumentListTest, RowsCompareAsTheEngineOrdersThem) {
    const QDateTime day(QDate(2024, 3, 1), QTime(0, 0));
    const QList<QVariant> texts{QStringLiteral("a"),
                                QStringLiteral("A"),
                                QStringLiteral("B"),
                                QStringLiteral("b "),
                                QStringLiteral("á"),
                                QStringLiteral("Z"),
                                QStringLiteral("A\t"),
                                QStringLiteral("A "),
                                QStringLiteral("AB"),
                                QStringLiteral("\U0001F600"),
                                QStringLiteral("\uFFFD"),
                                QStringLiteral("€"),
                                QString(),
                                QStringLiteral("0"),
                                QStringLiteral("A!")};
    for (int i = 0; i < texts.size(); ++i)
        Add(QStringLiteral("R%1").arg(i), texts[i], i % 3 == 0 ? QVariant() : QVariant(7 - i),
            i % 4 == 0 ? QVariant() : QVariant(day.addDays(5 - i).addSecs(i)),
            i % 5 == 0 ? QVariant() : QVariant(QStringLiteral("%1.25").arg(3 - i)));
    struct Case {
        const char* Order;
        QList<TOrderField> Fields;
    };
    const QList<Case> cases{{"S COLLATE UTF8", {{QStringLiteral("S"), ftWideString}}},
                            {"S", {{QStringLiteral("S"), ftWideString}}},
                            {"N, S", {{QStringLiteral("N"), ftInteger}, {QStringLiteral("S"), ftWideString}}},
                            {"D", {{QStringLiteral("D"), ftTimeStamp}}},
                            {"A, N", {{QStringLiteral("A"), ftFMTBcd}, {QStringLiteral("N"), ftInteger}}}};
    for (const Case& c : cases) {
        auto query = Open({QStringLiteral("SELECT * FROM LISTED ORDER BY ") + QLatin1String(c.Order)});
        QList<QList<QVariant>> rows;
        for (; !query->Eof(); query->Next()) {
            QList<QVariant> key;
            for (const TOrderField& field : c.Fields)
                key << query->Value(field.FieldName);
            rows << key;
        }
        ASSERT_EQ(rows.size(), texts.size());
        // Shuffled and sorted again by the comparison, the keys come back in the engine's order.
        QList<QList<QVariant>> sorted = rows;
        std::shuffle(sorted.begin(), sorted.end(), std::mt19937(7));
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const QList<QVariant>& A, const QList<QVariant>& B) {
                             return CompareInListOrder(c.Fields, A, B) < 0;
                         });
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(CompareInListOrder(c.Fields, sorted[i], rows[i]), 0) << c.Order << ", row " << i;
    }
}

// The row comes through the list's statement with its parameters, its order dropped: a row
// the statement's condition leaves out is not read.
TEST_F(DocumentListTest, ARowIsReadThroughTheListsOwnStatement) {
    Add(QStringLiteral("X1"), QStringLiteral("A"), 1);
    Add(QStringLiteral("X2"), QStringLiteral("B"), 2);
    const QStringList list{QStringLiteral("SELECT L.ID, L.S, L.N FROM LISTED L"),
                           QStringLiteral("WHERE L.S = :prmS"), QStringLiteral("ORDER BY L.N")};
    const QVariantMap params{{QStringLiteral("PRMS"), QStringLiteral("A")}};
    const auto found = ReadListRow(Db.DB(), list, params, QStringLiteral("ID"), QStringLiteral("X1"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->AsString(QStringLiteral("S")), QStringLiteral("A"));
    EXPECT_EQ(found->AsInteger(QStringLiteral("N")), 1);
    EXPECT_EQ(ReadListRow(Db.DB(), list, params, QStringLiteral("ID"), QStringLiteral("X2")), nullptr);
    EXPECT_EQ(ReadListRow(Db.DB(), list, params, QStringLiteral("ID"), QStringLiteral("NONE")), nullptr);
}

// Rows placed among the rows read, past them, changed where they stand or moved by a new
// key, and dropped: read to its end, the list holds each document once, in the engine's order.
TEST_F(DocumentListTest, PlacedRowsKeepTheListsOrderAsItIsReadOn) {
    AddNumbered(450);
    auto list = Open(NumberedList);
    TDocumentListModel rows(nullptr);
    rows.Reset(list.get(), Columns, BySeriesAndNumber, false, TDisplayFormats());
    ASSERT_EQ(rows.rowCount(), TDocumentListModel::FetchBlock);
    const auto place = [&](const QString& AId) {
        const auto row = ReadListRow(Db.DB(), NumberedList, {}, QStringLiteral("ID"), AId);
        return row ? rows.Place(*row) : -2;
    };
    // Stored after the list was opened: among the rows read, and past them.
    Add(QStringLiteral("D3"), QStringLiteral("A"), 3);
    Add(QStringLiteral("D601"), QStringLiteral("A"), 601);
    Add(QStringLiteral("D2000"), QStringLiteral("A"), 2000);
    EXPECT_EQ(place(QStringLiteral("D3")), 1);
    EXPECT_EQ(place(QStringLiteral("D2000")), 201);
    EXPECT_EQ(place(QStringLiteral("D601")), 201);
    // Stored before and not read yet: the list's own copy is passed when it comes.
    EXPECT_EQ(place(QStringLiteral("D700")), 202);
    // Changed beside its key: in place. A new number moves it, here past the rows read.
    Db.Exec(QStringLiteral("UPDATE LISTED SET D = '2024-05-06' WHERE ID = 'D10'"));
    EXPECT_EQ(place(QStringLiteral("D10")), 5);
    EXPECT_EQ(rows.ValueAt(5, QStringLiteral("D")).toDate(), QDate(2024, 5, 6));
    Db.Exec(QStringLiteral("UPDATE LISTED SET N = 5000 WHERE ID = 'D20'"));
    EXPECT_EQ(place(QStringLiteral("D20")), 203);
    EXPECT_EQ(rows.ReadRowOfId(QStringLiteral("D700")), 201);
    // Left out of the list.
    Db.Exec(QStringLiteral("DELETE FROM LISTED WHERE ID = 'D800'"));
    rows.Drop(QStringLiteral("D800"));
    rows.Drop(QStringLiteral("D6"));
    EXPECT_EQ(rows.rowCount(), 203);
    EXPECT_EQ(rows.ReadRowOfId(QStringLiteral("D6")), -1);
    rows.FetchAll();
    auto stored = Open({QStringLiteral("SELECT ID FROM LISTED WHERE ID <> 'D6' ORDER BY S, N")});
    QStringList expected;
    for (; !stored->Eof(); stored->Next())
        expected << stored->AsString(QStringLiteral("ID")).trimmed();
    EXPECT_EQ(Ids(rows), expected);
}

// A list read to its end takes a placed row where it sorts; an empty list takes it as its first.
TEST_F(DocumentListTest, AListReadToItsEndOrEmptyTakesThePlacedRowInOrder) {
    for (const int stored : {0, 3}) {
        SCOPED_TRACE(stored);
        Db.Exec(QStringLiteral("DELETE FROM LISTED"));
        AddNumbered(stored);
        auto list = Open(NumberedList);
        TDocumentListModel rows(nullptr);
        rows.Reset(list.get(), Columns, BySeriesAndNumber, false, TDisplayFormats());
        Add(QStringLiteral("D5"), QStringLiteral("A"), 5);
        const auto row = ReadListRow(Db.DB(), NumberedList, {}, QStringLiteral("ID"), QStringLiteral("D5"));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(rows.Place(*row), stored == 0 ? 0 : 2);
        EXPECT_EQ(rows.rowCount(), stored + 1);
    }
}

// A list ordered by a column the row lacks cannot place it, and says so.
TEST_F(DocumentListTest, ARowWithoutTheOrderColumnsIsNotPlaced) {
    AddNumbered(3);
    auto list = Open(NumberedList);
    TDocumentListModel rows(nullptr);
    rows.Reset(list.get(), Columns, {{QStringLiteral("A"), ftFMTBcd}}, false, TDisplayFormats());
    const auto row = ReadListRow(Db.DB(), NumberedList, {}, QStringLiteral("ID"), QStringLiteral("D2"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(rows.Place(*row), -1);
    EXPECT_EQ(rows.rowCount(), 3);
}

} // namespace
