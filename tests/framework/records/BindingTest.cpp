#include "Corvelan.BindDataSet.h"
#include "Corvelan.Exceptions.h"
#include "SampleOrm.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A record bound to a screen dataset whose hook computes the total and counts its runs.
class BindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDisplayLocale(QLocale::c());
        Screen.DefineFieldsFrom(Record);
        Record.SetOnCalculate([this](TCustomOrm& record) {
            ++HookRuns;
            const TFixed total = FixedProduct(record.Field(QStringLiteral("QTY_UNITS")).AsFixed(),
                                              record.Field(QStringLiteral("PRI_UNIT")).AsFixed());
            record.Field(QStringLiteral("IMP_TOTAL")).SetAsFixed(total);
        });
        QObject::connect(&Screen, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             ++Refreshes;
                             LastRefresh = {from.column(), to.column()};
                         });
        QObject::connect(&Screen, &TBindDataSet::editFailed,
                         [this](const QString& text) { Failures << text; });
    }

    bool Type(const char* field, const QVariant& value) {
        return Screen.setData(Screen.index(0, Screen.ColumnOf(QLatin1String(field))), value);
    }
    QString Shown(const char* field, int role = Qt::DisplayRole) {
        return Screen.index(0, Screen.ColumnOf(QLatin1String(field))).data(role).toString();
    }
    QString Stored(const char* field) { return Record.Field(QLatin1String(field)).AsString(); }

    TSampleOrm Record;
    TBindDataSet Screen;
    int HookRuns = 0;
    int Refreshes = 0;
    std::pair<int, int> LastRefresh{-1, -1};
    QStringList Failures;
};

} // namespace

TEST_F(BindingTest, BindingAnEmptyScreenAppendsTheRecordsRow) {
    EXPECT_EQ(Screen.rowCount(), 0);
    Record.New();
    Record.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("T1"));
    Record.SetBindDataSet(&Screen);
    EXPECT_EQ(Screen.rowCount(), 1);
    EXPECT_EQ(Screen.columnCount(), Record.DataSet().FieldCount());
    EXPECT_EQ(Screen.State(), dsInsert);
    EXPECT_EQ(Shown("CD_ITEM"), QStringLiteral("T1"));
    EXPECT_EQ(HookRuns, 0); // pushing values does not run the hook
    EXPECT_EQ(Screen.headerData(0, Qt::Horizontal).toString(), QStringLiteral("CD_ITEM"));
}

TEST_F(BindingTest, AnEditReachesTheRecordAndRunsTheHookOnce) {
    Record.New();
    Record.SetBindDataSet(&Screen);
    EXPECT_TRUE(Type("QTY_UNITS", QStringLiteral("3")));
    EXPECT_TRUE(Type("PRI_UNIT", QStringLiteral("12.50")));
    EXPECT_EQ(HookRuns, 2);
    EXPECT_EQ(Stored("PRI_UNIT"), QStringLiteral("12.5"));
    EXPECT_EQ(Stored("IMP_TOTAL"), QStringLiteral("37.5"));
    EXPECT_EQ(Shown("IMP_TOTAL"), QStringLiteral("37.5"));
    EXPECT_EQ(Shown("IMP_TOTAL", Qt::EditRole), QStringLiteral("37.5"));

    // The same value again changes nothing.
    EXPECT_TRUE(Type("PRI_UNIT", QStringLiteral("12.5")));
    EXPECT_EQ(HookRuns, 2);
}

TEST_F(BindingTest, WritesBackAreOneRefreshAndNeverReenterTheHandler) {
    Record.New();
    Record.SetBindDataSet(&Screen);
    Refreshes = 0;
    Type("QTY_UNITS", QStringLiteral("2"));
    EXPECT_EQ(HookRuns, 1);
    EXPECT_EQ(Refreshes, 2); // one batch for the values written back, then the edited cell
    EXPECT_EQ(LastRefresh.first, 1);

    Record.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("P"));
    Record.SendUpdates();
    EXPECT_EQ(HookRuns, 1);
    EXPECT_EQ(Shown("CD_ITEM"), QStringLiteral("P"));
}

TEST_F(BindingTest, WhileCalculationsAreDisabledEditsReachTheRecordOnly) {
    Record.New();
    Record.SetBindDataSet(&Screen);
    Record.DisableCalcs();
    Refreshes = 0;
    Type("QTY_UNITS", QStringLiteral("2"));
    Type("PRI_UNIT", QStringLiteral("5"));
    EXPECT_EQ(Stored("PRI_UNIT"), QStringLiteral("5"));
    EXPECT_EQ(HookRuns, 0);
    EXPECT_EQ(Refreshes, 2); // only the edited cells
    EXPECT_TRUE(Record.Field(QStringLiteral("IMP_TOTAL")).IsNull());

    Record.SendUpdates();
    EXPECT_TRUE(Record.CalcsAllowed());
    Type("QTY_UNITS", QStringLiteral("3"));
    EXPECT_EQ(Stored("IMP_TOTAL"), QStringLiteral("15"));
}

TEST_F(BindingTest, UserTextFollowsTheLocale) {
    Screen.SetLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    Record.New();
    Record.SetBindDataSet(&Screen);
    EXPECT_TRUE(Type("PRI_UNIT", QStringLiteral("1.234,5")));
    EXPECT_EQ(Stored("PRI_UNIT"), QStringLiteral("1234.5"));
    EXPECT_EQ(Shown("PRI_UNIT", Qt::EditRole), QStringLiteral("1234,5"));
    EXPECT_TRUE(Type("QTY_UNITS", 2));
    EXPECT_EQ(Shown("IMP_TOTAL"), QStringLiteral("2469"));
}

// A screen open while the user switches the language shows and reads numbers the new way.
TEST_F(BindingTest, AnOpenScreenFollowsASwitchOfTheUsersLocale) {
    const auto restore = qScopeGuard([] { SetDisplayLocale(QLocale::c()); });
    Record.New();
    Record.SetBindDataSet(&Screen);
    SetDisplayLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_TRUE(Type("PRI_UNIT", QStringLiteral("-1.234,5")));
    EXPECT_EQ(Shown("PRI_UNIT", Qt::EditRole), QStringLiteral("-1234,5"));
    SetDisplayLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(Shown("PRI_UNIT", Qt::EditRole), QStringLiteral("-1234.5"));
    EXPECT_FALSE(Type("PRI_UNIT", QStringLiteral("1.234,5")));
    EXPECT_TRUE(Type("PRI_UNIT", QStringLiteral("1,234.25")));
    EXPECT_EQ(Stored("PRI_UNIT"), QStringLiteral("1234.25"));
}

TEST_F(BindingTest, ARejectedEditLeavesBothSidesAsTheyWere) {
    Record.New();
    Record.SetBindDataSet(&Screen);
    Type("QTY_UNITS", QStringLiteral("2"));
    EXPECT_FALSE(Type("QTY_UNITS", QStringLiteral("two")));
    EXPECT_FALSE(Type("ID", QStringLiteral("99999999999")));
    Record.SetOnCalculate([](TCustomOrm&) { throw Exception(QStringLiteral("no price list")); });
    EXPECT_FALSE(Type("QTY_UNITS", QStringLiteral("4")));
    EXPECT_EQ(Failures.size(), 3);
    EXPECT_EQ(Failures.last(), QStringLiteral("no price list"));
    EXPECT_EQ(Shown("QTY_UNITS"), QStringLiteral("2"));
    EXPECT_EQ(Stored("QTY_UNITS"), QStringLiteral("2")); // a failed hook undoes the edit in the record too
    EXPECT_EQ(Stored("IMP_TOTAL"), QStringLiteral("0"));
    EXPECT_FALSE(Record.Calculating());

    Record.Field(QStringLiteral("ID")).SetReadOnly(true);
    EXPECT_FALSE(Type("ID", QStringLiteral("5"))); // the record refuses, so the screen does too
    EXPECT_TRUE(Screen.Field(Screen.ColumnOf(QStringLiteral("ID"))).IsNull());
}

TEST_F(BindingTest, RowOperationsFollowTheRecord) {
    Record.New();
    Record.SetBindDataSet(&Screen);
    Type("CD_ITEM", QStringLiteral("A"));
    Record.Post();
    EXPECT_EQ(Record.State(), dsBrowse);
    EXPECT_TRUE(Screen.CanModify()); // the screen's dataset is never posted
    EXPECT_EQ(Shown("CD_ITEM"), QStringLiteral("A"));

    // Modifying works on a copy, as the screens do.
    TSampleOrm copy;
    TCustomOrm::CustomClone(Record, copy);
    Record.SetBindDataSet(nullptr);
    copy.Edit();
    copy.SetBindDataSet(&Screen);
    Type("CD_ITEM", QStringLiteral("B"));
    EXPECT_EQ(copy.Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("B"));
    EXPECT_EQ(Stored("CD_ITEM"), QStringLiteral("A"));
    copy.Cancel();
    EXPECT_EQ(copy.Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("A"));

    // After Cancel the screen's fields have no handler until a record is bound again.
    Screen.Edit();
    Type("CD_ITEM", QStringLiteral("C"));
    EXPECT_EQ(copy.Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("A"));
    Record.SetBindDataSet(&Screen);
    EXPECT_EQ(Shown("CD_ITEM"), QStringLiteral("A"));
    EXPECT_EQ(Record.BindDataSet(), &Screen);
}

TEST_F(BindingTest, ScreenFieldsTheRecordLacksAreLeftAlone) {
    TOrmField& note =
        Screen.AddField(std::make_unique<TOrmField>(QStringLiteral("SCREEN_NOTE"), ftWideString, 20));
    Record.New();
    Record.SetBindDataSet(&Screen);
    EXPECT_EQ(Screen.columnCount(), Record.DataSet().FieldCount() + 1);
    EXPECT_TRUE(Type("SCREEN_NOTE", QStringLiteral("hello")));
    EXPECT_EQ(note.AsString(), QStringLiteral("hello"));
    EXPECT_EQ(HookRuns, 0);
}

TEST_F(BindingTest, ARecordGoneBeforeItsScreenLeavesNoDanglingHandler) {
    auto record = std::make_unique<TSampleOrm>();
    record->New();
    record->SetBindDataSet(&Screen);
    record->ClearBindDataSet(); // the handlers stay on the screen's fields
    Type("CD_ITEM", QStringLiteral("A"));
    EXPECT_EQ(record->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("A"));
    record.reset();
    EXPECT_TRUE(Type("CD_ITEM", QStringLiteral("B")));
    EXPECT_EQ(Shown("CD_ITEM"), QStringLiteral("B"));
}

TEST_F(BindingTest, AScreenGoneBeforeItsRecordIsForgotten) {
    auto screen = std::make_unique<TBindDataSet>();
    screen->DefineFieldsFrom(Record);
    Record.New();
    Record.SetBindDataSet(screen.get());
    screen.reset();
    EXPECT_EQ(Record.BindDataSet(), nullptr);
    Record.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("X"));
    Record.Post();
}
