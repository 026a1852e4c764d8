// The formula and script replacement: the whole-word replacement, the selection on an
// embedded enterprise database, the simulation's limit and the write in one transaction.
#include "BulkComponentsDatabase.h"
#include "ModelBulkItemsTools.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.ProgressMonitor.h"

#include <gtest/gtest.h>

namespace {

struct TReplaceCase {
    const char* Text;
    const char* Current;
    const char* New;
    const char* Expected;
};

TEST(BulkItemsToolsReplace, ReplacesWholeWordsInAnyCaseAndTakesTheNewTextAsItStands) {
    const TReplaceCase cases[] = {
        {"A+DIM_X*2+dim_x", "DIM_X", "ANCHO", "A+ANCHO*2+ANCHO"},
        {"DIM_XX+1", "DIM_X", "ANCHO", "DIM_XX+1"},
        {"ANCHO/2+ancho_total", "ancho", "W", "W/2+ancho_total"},
        {"ANCHO-1", "ancho", "\\1", "\\1-1"},
        {"ANCHO-1", "ANCHO", "$0&", "$0&-1"},
        {"A + B", "B", "", "A + "},
        // Letters beyond ASCII belong to the word.
        {"AÑO + A", "A", "X", "AÑO + X"},
        // The current text is an expression: alternatives are replaced each.
        {"L + H", "L|H", "K", "K + K"},
    };
    for (const TReplaceCase& c : cases) {
        const QRegularExpression pattern = TBulkItemsToolsModel::WordPattern(QString::fromUtf8(c.Current));
        ASSERT_TRUE(pattern.isValid()) << c.Current;
        EXPECT_EQ(
            TBulkItemsToolsModel::ReplaceWord(QString::fromUtf8(c.Text), pattern, QString::fromUtf8(c.New)),
            QString::fromUtf8(c.Expected))
            << c.Text << " / " << c.Current;
    }
    EXPECT_FALSE(TBulkItemsToolsModel::WordPattern(QStringLiteral("(")).isValid());
}

// Records the steps and cancels at the step asked for.
class TStoppingProgress : public TCancellableProgress {
public:
    explicit TStoppingProgress(int ACancelAt = -1) : FCancelAt(ACancelAt) {}
    void SetMax(int AMax) override { Max = AMax; }
    void StepUp(const QString&) override { ++Steps; }
    bool CancelRequested() const override { return Steps == FCancelAt; }

    int Max = 0;
    int Steps = 0;

private:
    int FCancelAt;
};

class BulkItemsToolsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.AddRow(QStringLiteral("P1"), 3,
                  {{QStringLiteral("FORMULA_DIM_Y"), QStringLiteral("ANCHO/2+ancho_total")}});
        db.AddRow(QStringLiteral("P2"), 2, {{QStringLiteral("FORMULA_DIM_Y"), QStringLiteral("ancho - 4")}});
        db.AddRow(QStringLiteral("P2"), 3, {{QStringLiteral("FORMULA_DIM_Y"), QStringLiteral("anchos")}});
        db.AddRow(QStringLiteral("P2"), 4, {{QStringLiteral("FORMULA_DIM_Y"), QStringLiteral("L")}});
    }

    std::vector<TBulkItemsToolsChange> Changes(const char* AColumn, const QString& ACurrent,
                                               const QString& ANew) {
        return model.Changes(*BulkItemsToolsColumn(QLatin1String(AColumn)), ACurrent,
                             TBulkItemsToolsModel::WordPattern(ACurrent), ANew);
    }

    static QStringList Keys(const std::vector<TBulkItemsToolsChange>& AChanges) {
        QStringList keys;
        for (const TBulkItemsToolsChange& change : AChanges)
            keys << RowKey(change.Parent, change.Component) + u' ' + change.Current + QStringLiteral(" => ") +
                        change.New;
        keys.sort();
        return keys;
    }

    // 1,500 rows of the parent BULK whose width is "L + 1".
    void AddManyRows() {
        db.DB().ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1500) DO BEGIN "
            "INSERT INTO CONFIGURATIONS (CD_PARENT, NM_COMPONENT, FORMULA_CD_COMPONENT, FORMULA_DIM_X) "
            "VALUES ('BULK', :I, '\"PART\"', 'L + 1'); I = I + 1; END END"));
    }

    BulkComponentsDatabase db;
    TBulkItemsToolsModel model{db.DB(), TDisplayFormats(), true};
};

TEST_F(BulkItemsToolsModelTest, SelectsRowsHoldingTheTextAndReplacesOnlyWholeWords) {
    EXPECT_EQ(Keys(Changes("FORMULA_DIM_Y", QStringLiteral("ancho"), QStringLiteral("W"))),
              (QStringList{"P1/3 ANCHO/2+ancho_total => W/2+ancho_total", "P2/2 ancho - 4 => W - 4",
                           "P2/3 anchos => anchos"}));
    EXPECT_EQ(model.FCount, 3);
    EXPECT_TRUE(model.FEOF);
    EXPECT_TRUE(Changes("FORMULA_DIM_Y", QStringLiteral("FONDO"), QStringLiteral("W")).empty());
    // Every typed character is found as itself: "_" and "%" are no wildcards.
    EXPECT_EQ(Changes("MNF_PATH", QStringLiteral("ST1-"), QStringLiteral("X")).size(), std::size_t(2));
    EXPECT_TRUE(Changes("MNF_PATH", QStringLiteral("ST1_"), QStringLiteral("X")).empty());
    EXPECT_TRUE(Changes("MNF_PATH", QStringLiteral("%"), QStringLiteral("X")).empty());
    db.AddRow(QStringLiteral("P3"), 1, {{QStringLiteral("MNF_PATH"), QStringLiteral("ST1_%\\")}});
    EXPECT_EQ(Keys(Changes("MNF_PATH", QStringLiteral("1_%\\"), QStringLiteral("X"))),
              QStringList{"P3/1 ST1_%\\ => ST1_%\\"});
    // A text wider than the column selects nothing instead of failing.
    EXPECT_TRUE(Changes("MNF_PATH", QString(45, u'S'), QStringLiteral("X")).empty());
}

TEST_F(BulkItemsToolsModelTest, ScriptsAreOneEntryEachAndWrittenWhole) {
    db.AddRow(QStringLiteral("P2"), 5,
              {{QStringLiteral("SCRIPT_INITIAL"), QStringLiteral("X := 1;\nY := x + 2;")}});
    const auto changes = Changes("SCRIPT_INITIAL", QStringLiteral("X"), QStringLiteral("W"));
    EXPECT_EQ(Keys(changes),
              (QStringList{"P1/1 X := 1; => W := 1;", "P2/5 X := 1;\nY := x + 2; => W := 1;\nY := W + 2;"}));
    ASSERT_TRUE(model.WriteChanges(*BulkItemsToolsColumn(QStringLiteral("SCRIPT_INITIAL")), changes, nullptr)
                    .Written);
    EXPECT_EQ(db.Value(QStringLiteral("SELECT SCRIPT_INITIAL FROM CONFIGURATIONS WHERE CD_PARENT = 'P2' AND "
                                      "NM_COMPONENT = 5")),
              QStringLiteral("W := 1;\nY := W + 2;"));
}

TEST_F(BulkItemsToolsModelTest, ARowAnotherUserChangedMeanwhileKeepsHisTextAndIsNamed) {
    const auto changes = Changes("FORMULA_DIM_Y", QStringLiteral("ancho"), QStringLiteral("W"));
    ASSERT_EQ(changes.size(), std::size_t(3));
    db.DB().ExecuteDirect(QStringLiteral("UPDATE CONFIGURATIONS SET FORMULA_DIM_Y = 'ancho * 3' "
                                         "WHERE CD_PARENT = 'P2' AND NM_COMPONENT = 2"));
    db.DB().ExecuteDirect(
        QStringLiteral("DELETE FROM CONFIGURATIONS WHERE CD_PARENT = 'P2' AND NM_COMPONENT = 3"));
    const TBulkItemsToolsWriteResult result =
        model.WriteChanges(*BulkItemsToolsColumn(QStringLiteral("FORMULA_DIM_Y")), changes, nullptr);
    EXPECT_TRUE(result.Written);
    EXPECT_EQ(result.ChangedMeanwhile, QStringList({"P2 / 2", "P2 / 3"}));
    EXPECT_EQ(db.Stored(QStringLiteral("P2"), 2, QStringLiteral("FORMULA_DIM_Y")),
              QStringLiteral("ancho * 3"));
    EXPECT_EQ(db.Stored(QStringLiteral("P1"), 3, QStringLiteral("FORMULA_DIM_Y")),
              QStringLiteral("W/2+ancho_total"));
}

TEST_F(BulkItemsToolsModelTest, ASimulationStopsAtAThousandRowsAndTheWriteTakesThemAll) {
    AddManyRows();
    model.FIsSimulation = true;
    EXPECT_EQ(Changes("FORMULA_DIM_X", QStringLiteral("L"), QStringLiteral("W")).size(), std::size_t(1000));
    EXPECT_TRUE(model.FEOF);
    model.FIsSimulation = false;
    const auto changes = Changes("FORMULA_DIM_X", QStringLiteral("L"), QStringLiteral("W"));
    ASSERT_EQ(changes.size(), std::size_t(1500));
    TStoppingProgress progress;
    ASSERT_TRUE(model.WriteChanges(*BulkItemsToolsColumn(QStringLiteral("FORMULA_DIM_X")), changes, &progress)
                    .Written);
    EXPECT_EQ(progress.Max, 1500);
    EXPECT_EQ(progress.Steps, 1500);
    EXPECT_EQ(db.Value(QStringLiteral("SELECT COUNT(*) FROM CONFIGURATIONS WHERE FORMULA_DIM_X = 'W + 1'")),
              QStringLiteral("1500"));
}

TEST_F(BulkItemsToolsModelTest, ACancelOrAFailureWritesNoRow) {
    const TBulkItemsToolsColumn& dimY = *BulkItemsToolsColumn(QStringLiteral("FORMULA_DIM_Y"));
    const auto changes = Changes("FORMULA_DIM_Y", QStringLiteral("ancho"), QStringLiteral("W"));
    TStoppingProgress cancelling(2);
    EXPECT_FALSE(model.WriteChanges(dimY, changes, &cancelling).Written);
    db.RefuseUpdatesOf(QStringLiteral("P2"));
    EXPECT_THROW(model.WriteChanges(dimY, changes, nullptr), Exception);
    EXPECT_EQ(db.Stored(QStringLiteral("P1"), 3, QStringLiteral("FORMULA_DIM_Y")),
              QStringLiteral("ANCHO/2+ancho_total"));
    EXPECT_EQ(db.Stored(QStringLiteral("P2"), 2, QStringLiteral("FORMULA_DIM_Y")),
              QStringLiteral("ancho - 4"));
}

TEST_F(BulkItemsToolsModelTest, OnlyTheToolsColumnsAreSelectedOrWritten) {
    EXPECT_THROW(model.SelectFormula(QStringLiteral("DS_PIECE"), QStringLiteral("A")), Exception);
    EXPECT_THROW(model.SelectFormula(QStringLiteral("SCRIPT_FINAL"), QStringLiteral("A")), Exception);
    EXPECT_THROW(model.UpdateScript(QStringLiteral("FORMULA_COST; DROP"), QStringLiteral("P1"), 1, QString(),
                                    QString()),
                 Exception);
    const QString cost = db.Stored(QStringLiteral("P1"), 2, QStringLiteral("FORMULA_COST"));
    EXPECT_TRUE(model.UpdateFormula(QStringLiteral("FORMULA_COST"), QStringLiteral("P1"), 2, cost,
                                    QStringLiteral("O'Hara")));
    EXPECT_EQ(db.Stored(QStringLiteral("P1"), 2, QStringLiteral("FORMULA_COST")), QStringLiteral("O'Hara"));
    // Only over the text it was read with.
    EXPECT_FALSE(model.UpdateFormula(QStringLiteral("FORMULA_COST"), QStringLiteral("P1"), 2, cost,
                                     QStringLiteral("Again")));
    EXPECT_EQ(db.Stored(QStringLiteral("P1"), 2, QStringLiteral("FORMULA_COST")), QStringLiteral("O'Hara"));
}

} // namespace
