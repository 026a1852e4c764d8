// The list actions of the bulk screens: passes, marks, clean-ups, text rules and the
// cancellable pass.
#include "ColumnsOrm.h"
#include "Corvelan.BulkListActions.h"
#include "Corvelan.Exceptions.h"

#include <gtest/gtest.h>

namespace {

enum { cMark, cCode, cText, cExists, cModified };

// Counts the announcements; only whole updates may reach the view during a pass.
class TCountingObserver : public TMemTableObserver {
public:
    void UpdateStarted() override { ++Started; }
    void UpdateEnded() override { ++Ended; }
    void RowsAboutToBeInserted(int, int) override { ++Other; }
    void RowsInserted() override {}
    void RowAboutToBeRemoved(int) override { ++Other; }
    void RowRemoved() override {}
    void ValuesChanged(int, int, int) override { ++Other; }
    int Started = 0;
    int Ended = 0;
    int Other = 0;
};

// Steps recorded; asks to stop once AStopAfter rows are done.
class TStoppingProgress : public TCancellableProgress {
public:
    explicit TStoppingProgress(int AStopAfter) : FStopAfter(AStopAfter) {}
    void SetMax(int MaxValue) override { Max = MaxValue; }
    void StepUp(const QString& CurrentProc) override { Steps << CurrentProc; }
    bool CancelRequested() const override { return Steps.size() >= FStopAfter; }
    int Max = -1;
    QStringList Steps;

private:
    int FStopAfter;
};

class BulkListActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FTable.AddText(QStringLiteral("CHECK_MARK"), 1);
        FTable.AddText(QStringLiteral("CD_ITEM"), 18, true);
        FTable.AddText(QStringLiteral("DS_ITEM"), 100);
        FTable.AddText(QStringLiteral("EXISTS_PREVIOUSLY"), 1);
        FTable.AddText(QStringLiteral("WAS_MODIFIED"), 1);
        // A description edit flags its row, as the grid's edits do.
        FTable.SetOnValidate(cText,
                             [](TMemTable& table, int) { table.SetField(cModified, QStringLiteral("Y")); });
        const struct {
            const char* Code;
            const char* Text;
            const char* Exists;
        } rows[] = {{"AB12", "CAJON ALTO", "Y"},
                    {"MESA01", "Cajon alto", "N"},
                    {"AB", "MLXALX", "Y"},
                    {"X9", "MESA", "N"}};
        std::vector<TMemRow> values;
        for (const auto& row : rows)
            values.push_back({QStringLiteral("N"), QLatin1String(row.Code), QLatin1String(row.Text),
                              QLatin1String(row.Exists), QStringLiteral("N")});
        FTable.AppendRows(std::move(values));
        FTable.SetObserver(&FObserver);
    }

    QStringList Column(int AColumn) const {
        QStringList values;
        for (int row = 0; row < FTable.RowCount(); ++row)
            values << FTable.Text(row, AColumn);
        return values;
    }

    TMemTable FTable;
    TCountingObserver FObserver;
    TBulkListActions FActions{FTable};
    // A bulk item copy: the columns of the table and nothing else.
    TColumnsOrm FCopy{{{QStringLiteral("CHECK_MARK"), ftWideString, 1},
                       {QStringLiteral("CD_ITEM"), ftWideString, 18, true},
                       {QStringLiteral("DS_ITEM"), ftWideString, 100},
                       {QStringLiteral("EXISTS_PREVIOUSLY"), ftWideString, 1},
                       {QStringLiteral("WAS_MODIFIED"), ftWideString, 1}}};
};

TEST_F(BulkListActionsTest, ARowPassKeepsTheCopysFlagsAndRepaintsOnce) {
    // Replace "cajon" by "gaveta": rows holding it in another case are flagged unchanged.
    const TBulkPassResult result = FActions.RowPass(FCopy, [](TCustomOrm& row) {
        TOrmField& text = row.Field(QStringLiteral("DS_ITEM"));
        if (const auto replaced = TBulkListActions::ReplaceEvery(text.AsString(), QStringLiteral("cajon"),
                                                                 QStringLiteral("gaveta"))) {
            text.SetAsString(*replaced);
            row.Field(QStringLiteral("WAS_MODIFIED")).SetAsString(QStringLiteral("Y"));
        }
    });
    EXPECT_EQ(result.Rows, 4);
    EXPECT_FALSE(result.Cancelled);
    EXPECT_EQ(Column(cText), (QStringList{QStringLiteral("GAVETA ALTO"), QStringLiteral("Cajon alto"),
                                          QStringLiteral("MLXALX"), QStringLiteral("MESA")}));
    // The hook flagged every written row, but each copy's own WAS_MODIFIED is what stays.
    EXPECT_EQ(Column(cModified), (QStringList{QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("N"),
                                              QStringLiteral("N")}));
    EXPECT_TRUE(FTable.ChangedAnything());
    EXPECT_EQ(FObserver.Started, 1);
    EXPECT_EQ(FObserver.Ended, 1);
    EXPECT_EQ(FObserver.Other, 0);
    EXPECT_EQ(FTable.CurrentRow(), 0);
}

TEST_F(BulkListActionsTest, AFailingChangeWritesItsRowAndEndsThePassOnTheFirstRow) {
    int seen = 0;
    try {
        FActions.RowPass(FCopy, [&](TCustomOrm& row) {
            row.Field(QStringLiteral("CHECK_MARK")).SetAsString(QStringLiteral("Y"));
            if (++seen == 2) throw Exception(QStringLiteral("refused in row 2"));
        });
        ADD_FAILURE() << "the pass went on";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("refused in row 2"));
    }
    EXPECT_EQ(Column(cMark), (QStringList{QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("N"),
                                          QStringLiteral("N")}));
    EXPECT_EQ(FTable.CurrentRow(), 0);
    EXPECT_EQ(FTable.State(), TMemTable::msBrowse);
    EXPECT_EQ(FObserver.Ended, 1);
}

TEST_F(BulkListActionsTest, MarksOnlyChooseTheRowsToDrop) {
    FTable.SetValue(1, cMark, QStringLiteral("Y"));
    FTable.SetValue(2, cMark, QString()); // anything but "N" toggles to "N"
    EXPECT_FALSE(FTable.ChangedAnything());
    FActions.ToggleChecks(cMark);
    EXPECT_EQ(Column(cMark), (QStringList{QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("N"),
                                          QStringLiteral("Y")}));
    EXPECT_TRUE(FTable.ChangedAnything());
    FActions.ToggleChecks(cMark);
    FActions.ToggleChecks(cMark);
    FActions.RemoveFlagged(cMark);
    EXPECT_EQ(Column(cCode), (QStringList{QStringLiteral("MESA01"), QStringLiteral("AB")}));
    FActions.CheckAll(cMark);
    EXPECT_EQ(Column(cMark), (QStringList{QStringLiteral("Y"), QStringLiteral("Y")}));
    FActions.UncheckAll(cMark);
    EXPECT_EQ(Column(cMark), (QStringList{QStringLiteral("N"), QStringLiteral("N")}));
    // The rows that existed before leave the list; the database is not touched here.
    FActions.RemoveFlagged(cExists);
    EXPECT_EQ(Column(cCode), QStringList{QStringLiteral("MESA01")});
    EXPECT_EQ(FTable.CurrentRow(), 0);
    EXPECT_EQ(FObserver.Started, 7);
    EXPECT_EQ(FObserver.Ended, 7);
    EXPECT_EQ(FObserver.Other, 2); // the two marks set one by one
}

TEST_F(BulkListActionsTest, ACancelledPassStopsBeforeTheNextRow) {
    TStoppingProgress progress(2);
    FActions.SetProgress(&progress, cCode);
    const TBulkPassResult result = FActions.CheckAll(cMark);
    EXPECT_EQ(result.Rows, 2);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(progress.Max, 4);
    EXPECT_EQ(progress.Steps, (QStringList{QStringLiteral("AB12"), QStringLiteral("MESA01")}));
    EXPECT_EQ(Column(cMark), (QStringList{QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("N"),
                                          QStringLiteral("N")}));
    EXPECT_EQ(FTable.CurrentRow(), 0);
    EXPECT_EQ(FObserver.Ended, 1);
}

TEST(BulkTextRules, ReplaceRemoveAndAdd) {
    const struct {
        const char* Text;
        const char* Old;
        const char* New;
        std::optional<QString> Expected; // none: the row is not flagged
    } replaces[] = {
        {"CAJON ALTO", "cajon", "gaveta", QStringLiteral("GAVETA ALTO")},
        {"Cajon alto", "cajon", "gaveta", QStringLiteral("Cajon alto")},
        {"MESA ROBLE", "roble", "pino", QStringLiteral("MESA PINO")},
        {"Mesa roble", "roble", "pino", QStringLiteral("Mesa roble")},
        {"MESA", "roble", "pino", std::nullopt},
        {"MLXALX", "LX", "", QStringLiteral("MA")},
        {"AXBXC", "x", "", QStringLiteral("ABC")},
        {"ANY", "", "X", std::nullopt},
    };
    for (const auto& c : replaces)
        EXPECT_EQ(
            TBulkListActions::ReplaceEvery(QLatin1String(c.Text), QLatin1String(c.Old), QLatin1String(c.New)),
            c.Expected)
            << c.Text << " / " << c.Old;

    const QString beginning = QStringLiteral("BEGINNING");
    const QString final = QStringLiteral("END");
    EXPECT_EQ(TBulkListActions::ReadTextEnd(QStringLiteral("beginning"), beginning, final),
              TTextEnd::Beginning);
    EXPECT_EQ(TBulkListActions::ReadTextEnd(QStringLiteral("End"), beginning, final), TTextEnd::End);
    EXPECT_EQ(TBulkListActions::ReadTextEnd(QStringLiteral("final"), QStringLiteral("PRINCIPIO"),
                                            QStringLiteral("FINAL")),
              TTextEnd::End);
    EXPECT_EQ(TBulkListActions::ReadTextEnd(QStringLiteral("middle"), beginning, final), std::nullopt);
    EXPECT_EQ(TBulkListActions::AddText(QStringLiteral("DESK"), QStringLiteral("NEW "), TTextEnd::Beginning),
              QStringLiteral("NEW DESK"));
    EXPECT_EQ(TBulkListActions::AddText(QStringLiteral("DESK"), QStringLiteral("NEW "), TTextEnd::End),
              QStringLiteral("DESKNEW "));
}

TEST(BulkTextRules, CodeTemplatesAndPrompts) {
    const struct {
        const char* Code;
        const char* Template;
        const char* Expected;
    } codes[] = {{"AB12", "??Z", "ABZ2"}, {"MESA01", "??BIG", "MEBIG1"}, {"AB", "??BIG", "ABBIG"}};
    for (const auto& c : codes)
        EXPECT_EQ(TBulkListActions::CodeFromTemplate(QLatin1String(c.Code), QLatin1String(c.Template), 18),
                  QLatin1String(c.Expected))
            << c.Code;
    const QString placeholder = TBulkListActions::TemplatePlaceholder(18);
    EXPECT_EQ(placeholder, QString(18, QLatin1Char('?')));
    const struct {
        QString Template;
        TTemplateCheck Expected;
    } checks[] = {
        {placeholder, TTemplateCheck::NotSpecified},
        {QString(), TTemplateCheck::Empty},
        {QStringLiteral("?? Z"), TTemplateCheck::HasBlank},
        {placeholder + QLatin1Char('X'), TTemplateCheck::NotValid},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRS"), TTemplateCheck::NotValid}, // longer than the code
        {QStringLiteral("??Z"), TTemplateCheck::Valid},
    };
    for (const auto& c : checks)
        EXPECT_EQ(TBulkListActions::CheckTemplate(c.Template, 18), c.Expected) << c.Template.toStdString();

    EXPECT_EQ(TBulkListActions::GivenAnswer(true, QStringLiteral("gaveta")), QStringLiteral("gaveta"));
    EXPECT_EQ(TBulkListActions::GivenAnswer(true, TBulkListActions::Specify), std::nullopt);
    EXPECT_EQ(TBulkListActions::GivenAnswer(false, QStringLiteral("gaveta")), std::nullopt);
    EXPECT_EQ(TBulkListActions::GivenAnswer(true, QString()), QString());
}

} // namespace
