// The multi-row in-memory table: typed columns, hooks, cursor, edits and write-backs.
#include "ColumnsOrm.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.MemTable.h"
#include "TestFailures.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// Records what the table tells its view.
class TRecordingObserver : public TMemTableObserver {
public:
    void UpdateStarted() override { Events << QStringLiteral("update"); }
    void UpdateEnded() override { Events << QStringLiteral("updated"); }
    void RowsAboutToBeInserted(int AFirst, int ALast) override {
        Events << QStringLiteral("insert %1-%2").arg(AFirst).arg(ALast);
    }
    void RowsInserted() override { Events << QStringLiteral("inserted"); }
    void RowAboutToBeRemoved(int ARow) override { Events << QStringLiteral("remove %1").arg(ARow); }
    void RowRemoved() override { Events << QStringLiteral("removed"); }
    void ValuesChanged(int ARow, int AFirst, int ALast) override {
        Events << QStringLiteral("changed %1:%2-%3").arg(ARow).arg(AFirst).arg(ALast);
    }
    QStringList Events;
};

enum { cMark, cPrice, cCode, cCount, cState, cModified };

// A result table as the bulk screens keep it: a price hook that flags its row.
class MemTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        FTable.AddText(QStringLiteral("CHECK_MARK"), 1);
        FTable.AddDecimal(QStringLiteral("PRICE"), 7);
        FTable.AddText(QStringLiteral("CD_ITEM"), 6, true);
        FTable.AddInteger(QStringLiteral("COUNT"));
        FTable.AddText(QStringLiteral("STATE"), 10, false, true);
        FTable.AddText(QStringLiteral("WAS_MODIFIED"), 1);
        FTable.SetOnValidate(cPrice, [](TMemTable& table, int column) {
            if (table.FieldValue(column) == TMemValue(qint64(-1)))
                throw Exception(QStringLiteral("no negative"));
            table.SetField(cModified, QStringLiteral("Y"));
            table.SetChangedAnything(true);
        });
        std::vector<TMemRow> rows;
        for (const char* code : {"A1", "A2", "A3"})
            rows.push_back({QStringLiteral("N"), qint64(35000000), QLatin1String(code), qint64(2),
                            QStringLiteral("STORED"), QStringLiteral("N")});
        FTable.AppendRows(std::move(rows));
        FTable.SetObserver(&FObserver);
    }

    TMemTable FTable;
    TRecordingObserver FObserver;
};

TEST_F(MemTableTest, ColumnsKeepTheirKindWidthAndRules) {
    EXPECT_EQ(FTable.ColumnOf(QStringLiteral("cd_item")), cCode);
    EXPECT_EQ(FTable.ColumnOf(QStringLiteral("NOPE")), -1);
    EXPECT_EQ(FTable.Text(0, cPrice), QStringLiteral("3.5"));
    EXPECT_EQ(FTable.Number(0, cPrice), std::optional<qint64>(35000000));
    EXPECT_EQ(FTable.Text(0, cCount), QStringLiteral("2"));
    // Texts are cut to their width; a wrong kind, a read-only column and a missing
    // required value are refused.
    FTable.SetValue(0, cCode, QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(FTable.Text(0, cCode), QStringLiteral("ABCDEF"));
    EXPECT_EQ(MessageOf([&] { FTable.SetValue(0, cCount, QStringLiteral("two")); }),
              QStringLiteral("Field 'COUNT' holds numbers only"));
    EXPECT_EQ(MessageOf([&] { FTable.SetValue(0, cCode, qint64(5)); }),
              QStringLiteral("Field 'CD_ITEM' holds texts only"));
    EXPECT_EQ(MessageOf([&] { FTable.SetValue(0, cState, QStringLiteral("NEW")); }),
              QStringLiteral("Field 'STATE' cannot be modified"));
    EXPECT_EQ(MessageOf([&] { FTable.SetValue(1, cCode, TMemValue()); }),
              QStringLiteral("Field 'CD_ITEM' must have a value"));
    EXPECT_EQ(FTable.Text(1, cCode), QStringLiteral("A2"));
    EXPECT_EQ(FTable.State(), TMemTable::msBrowse);
    EXPECT_EQ(MessageOf([&] { FTable.AddText(QStringLiteral("LATE"), 3); }),
              QStringLiteral("Column 'LATE' cannot be added to a table with rows"));
    EXPECT_EQ(MessageOf([&] { FTable.AppendRows({{QStringLiteral("N")}}); }),
              QStringLiteral("A row of 1 values for a table of 6 columns"));
}

TEST_F(MemTableTest, HooksFlagTheRowAndAFailingHookUndoesItsWrite) {
    FTable.SetValue(1, cPrice, qint64(10));
    EXPECT_TRUE(FTable.IsFlagSet(1, cModified));
    EXPECT_TRUE(FTable.ChangedAnything());
    EXPECT_EQ(FObserver.Events, QStringList{QStringLiteral("changed 1:1-5")});
    FTable.SetChangedAnything(false);
    EXPECT_EQ(MessageOf([&] { FTable.SetValue(2, cPrice, qint64(-1)); }), QStringLiteral("no negative"));
    EXPECT_EQ(FTable.Number(2, cPrice), std::optional<qint64>(35000000));
    EXPECT_FALSE(FTable.IsFlagSet(2, cModified));
    EXPECT_FALSE(FTable.ChangedAnything());
    // A mark has no hook: nothing to save.
    FTable.SetValue(2, cMark, QStringLiteral("Y"));
    EXPECT_FALSE(FTable.ChangedAnything());
}

TEST_F(MemTableTest, TheCursorWalksEditsAppendsAndRemoves) {
    QStringList codes;
    for (FTable.First(); !FTable.Eof(); FTable.Next())
        codes << FTable.Text(FTable.CurrentRow(), cCode);
    EXPECT_EQ(codes, (QStringList{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}));
    EXPECT_EQ(MessageOf([&] { FTable.Edit(); }), QStringLiteral("The table has no current row"));

    FTable.Append();
    FTable.SetField(cCode, QStringLiteral("B1"));
    FTable.Cancel();
    EXPECT_EQ(FTable.RowCount(), 3);
    FTable.Append();
    EXPECT_EQ(MessageOf([&] { FTable.Post(); }), QStringLiteral("Field 'CD_ITEM' must have a value"));
    EXPECT_EQ(FTable.State(), TMemTable::msInsert);
    FTable.SetField(cCode, QStringLiteral("B1"));
    FTable.Post();
    EXPECT_EQ(FTable.RowCount(), 4);
    EXPECT_EQ(FTable.CurrentRow(), 3);
    EXPECT_TRUE(FTable.IsNull(3, cPrice));

    FTable.First();
    FTable.Next();
    FTable.Edit();
    FTable.SetField(cPrice, qint64(1));
    EXPECT_EQ(FTable.FieldValue(cModified), TMemValue(QStringLiteral("Y")));
    FTable.Cancel();
    EXPECT_FALSE(FTable.IsFlagSet(1, cModified));
    EXPECT_FALSE(FTable.ChangedAnything());

    FTable.RemoveCurrent();
    EXPECT_EQ(FTable.Text(FTable.CurrentRow(), cCode), QStringLiteral("A3"));
    FTable.Next();
    FTable.Next();
    FTable.RemoveCurrent(); // past the end: nothing
    EXPECT_EQ(FTable.RowCount(), 3);
    EXPECT_EQ(FObserver.Events, (QStringList{QStringLiteral("insert 3-3"), QStringLiteral("inserted"),
                                             QStringLiteral("remove 1"), QStringLiteral("removed")}));
}

TEST_F(MemTableTest, AnUpdateIsAnnouncedOnceWhateverItDoes) {
    FTable.BeginUpdate();
    FTable.BeginUpdate();
    FTable.SetValue(0, cMark, QStringLiteral("Y"));
    FTable.First();
    FTable.RemoveCurrent();
    FTable.AppendRows({{QStringLiteral("N"), TMemValue(), QStringLiteral("C1"), TMemValue(), TMemValue(),
                        QStringLiteral("N")}});
    FTable.EndUpdate();
    EXPECT_EQ(FObserver.Events, QStringList{QStringLiteral("update")});
    FTable.EndUpdate();
    FTable.Clear();
    EXPECT_EQ(FObserver.Events, (QStringList{QStringLiteral("update"), QStringLiteral("updated"),
                                             QStringLiteral("update"), QStringLiteral("updated")}));
    EXPECT_TRUE(FTable.IsEmpty());
}

TEST_F(MemTableTest, WriteBackFollowsTheTablesColumnOrder) {
    // The row record of the table, with its columns in another order.
    TColumnsOrm row({{QStringLiteral("WAS_MODIFIED"), ftWideString, 1},
                     {QStringLiteral("CD_ITEM"), ftWideString, 18, true},
                     {QStringLiteral("PRICE"), ftFMTBcd, 7},
                     {QStringLiteral("COUNT"), ftInteger},
                     {QStringLiteral("STATE"), ftWideString, 10},
                     {QStringLiteral("CHECK_MARK"), ftWideString, 1},
                     {QStringLiteral("EXTRA"), ftWideString, 5}});
    FTable.First();
    FTable.ReadCurrent(row);
    EXPECT_EQ(row.Field(QStringLiteral("PRICE")).AsString(), QStringLiteral("3.5"));
    EXPECT_EQ(row.Field(QStringLiteral("COUNT")).AsInteger(), 2);
    EXPECT_EQ(row.State(), dsBrowse);
    // The price hook flags the row, but the copy's own WAS_MODIFIED comes later and wins.
    row.Edit();
    row.Field(QStringLiteral("PRICE")).SetAsString(QStringLiteral("4.1234567"));
    row.Field(QStringLiteral("STATE")).SetAsString(QStringLiteral("CHANGED"));
    row.Post();
    FTable.WriteCurrent(row);
    EXPECT_EQ(FTable.Text(0, cPrice), QStringLiteral("4.1234567"));
    EXPECT_EQ(FTable.Text(0, cModified), QStringLiteral("N"));
    EXPECT_EQ(FTable.Text(0, cState), QStringLiteral("STORED")); // read-only: passed over
    EXPECT_TRUE(FTable.ChangedAnything());
    // A write-back the table refuses leaves the row and the changed flag as they were.
    FTable.SetChangedAnything(false);
    row.Edit();
    row.Field(QStringLiteral("PRICE")).SetAsString(QStringLiteral("-0.0000001"));
    row.Field(QStringLiteral("CHECK_MARK")).SetAsString(QStringLiteral("Y"));
    row.Post();
    EXPECT_EQ(MessageOf([&] { FTable.WriteCurrent(row); }), QStringLiteral("no negative"));
    EXPECT_EQ(FTable.Text(0, cPrice), QStringLiteral("4.1234567"));
    EXPECT_EQ(FTable.Text(0, cMark), QStringLiteral("N"));
    EXPECT_FALSE(FTable.ChangedAnything());
    FTable.Next();
    FTable.Next();
    FTable.Next();
    EXPECT_EQ(MessageOf([&] { FTable.ReadCurrent(row); }), QStringLiteral("The table has no current row"));
}

// Values read from the database keep their column's kind; a date-time becomes the text
// the grid's date format reads.
TEST(MemValueOf, ValuesFromTheDatabaseTakeTheirColumnsKind) {
    const TMemColumn text{QStringLiteral("T"), TMemColumnKind::Text, 20};
    const TMemColumn decimal{QStringLiteral("D"), TMemColumnKind::Decimal, 3};
    const TMemColumn integer{QStringLiteral("I"), TMemColumnKind::Integer};
    const struct {
        const TMemColumn* Column;
        QVariant Value;
        TMemValue Expected;
    } cases[] = {
        {&text, QVariant(), TMemValue()},
        {&decimal, QVariant(), TMemValue()},
        {&text, QStringLiteral("Roble"), QStringLiteral("Roble")},
        {&decimal, QStringLiteral("1234.5"), qint64(1234500)},
        {&decimal, QStringLiteral("-0.125"), qint64(-125)},
        {&integer, 42, qint64(42)},
        {&text, QDateTime(QDate(2025, 3, 10), QTime(8, 30)), QStringLiteral("2025-03-10 08:30:00")},
        {&text, QDate(2025, 3, 10), QStringLiteral("2025-03-10")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemValueOf(*c.Column, c.Value), c.Expected) << c.Value.toString().toStdString();
}

} // namespace
