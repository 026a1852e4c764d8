#include "Corvelan.Exceptions.h"
#include "DB_DataLoadingStep.h"
#include "QtPrinters.h"
#include "RecordingProgress.h"
#include "SchemaQueries.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Records messages too, apart from the steps.
class TMessageProgress : public TRecordingProgress {
public:
    void ShowMessage(const QString& Message) override { Messages << Message; }
    QStringList Messages;
};

const QStringList InsertCode{"INSERT INTO CODES (CODE, NAME)", "VALUES (:prmCODE, :prmNAME)"};
const QStringList RenameCode{"UPDATE CODES SET NAME = :prmNAME", "WHERE CODE = :prmCODE"};
const QStringList CountCode{"SELECT COUNT(*) HOW_MANY FROM CODES WHERE CODE = :prmCODE"};

QVariantMap Code(const QString& code, const QString& name) {
    return {{"prmCODE", code}, {"prmNAME", name}};
}

class DataLoadingStep : public ::testing::Test {
protected:
    void SetUp() override {
        FDatabase.DB().ExecuteDirect(
            QStringLiteral("CREATE TABLE CODES (CODE VARCHAR(5) NOT NULL PRIMARY KEY, NAME VARCHAR(10))"));
    }

    std::unique_ptr<TDB_DataLoadingStep> Step(TRowFailure onFailure, bool reporting = true) {
        auto step = std::make_unique<TDB_DataLoadingStep>(onFailure);
        step->FDBType = TDBType::dbtFirebird;
        step->FDB = &FDatabase.DB();
        if (reporting) {
            step->FLog = &FLog;
            step->FProgress = &FProgress;
        }
        return step;
    }

    // Three rows, the second refused for its duplicate code.
    void WriteThreeRows(TDB_DataLoadingStep& step) {
        step.InsertRow(1, "CODES", InsertCode, Code("A", "First"));
        step.InsertRow(2, "CODES", InsertCode, Code("A", "Again"));
        step.InsertRow(3, "CODES", InsertCode, Code("B", "Third"));
    }

    QStringList Codes() {
        return Column(FDatabase.DB(), "SELECT CODE || '=' || NAME FROM CODES ORDER BY CODE");
    }

    TestDatabase FDatabase;
    QStringList FLog;
    TMessageProgress FProgress;
};

} // namespace

TEST(DataLoadingLanguage, SpanishLocalesGiveSpanishRowsAndEveryOtherValueEnglish) {
    TDB_DataLoadingStep step(TRowFailure::Propagate);
    const QList<QPair<QString, bool>> cases{
        {"es_MX", true},  {"es_ES", true},  {"es_AR", true},  {"es_VE", true},  {"en_US", false},
        {"pt_BR", false}, {"n___n", false}, {"eu_ES", false}, {"ca_ES", false}, {"gl_ES", false},
    };
    for (const auto& [name, spanish] : cases) {
        step.FLanguage = name;
        EXPECT_EQ(step.IsSpanish(), spanish) << name.toStdString();
    }
}

TEST_F(DataLoadingStep, EachRowIsAnnouncedWithItsNumberInTheWindowAndTheLog) {
    auto step = Step(TRowFailure::Propagate);
    step->SetMax(2);
    step->InsertRow(-1, "WF_CONSTRAINTS", InsertCode, Code("A", "One"));
    step->UpdateRow(0, "DOC_STATES", RenameCode, Code("A", "Two"));
    step->InsertRow(937, "PNTN", TRowInsert("CODES").Set("CODE", "B").Set("NAME", "Three").Statement());
    const QStringList rows{"WF_CONSTRAINTS: -1", "DOC_STATES: 0", "PNTN: 937"};
    EXPECT_EQ(FProgress.Events, QStringList{"max 2"} + rows);
    EXPECT_EQ(FLog, rows);
    EXPECT_EQ(Codes(), (QStringList{"A=Two", "B=Three"}));
}

TEST_F(DataLoadingStep, WithoutLogOrWindowTheSameRowsAreWrittenAndRefusedTheSameWay) {
    auto step = Step(TRowFailure::Propagate, false);
    step->SetMax(3);
    EXPECT_THROW(WriteThreeRows(*step), Exception);
    EXPECT_EQ(Codes(), QStringList{"A=First"});
    EXPECT_TRUE(FLog.isEmpty());
    EXPECT_TRUE(FProgress.Events.isEmpty());
}

TEST_F(DataLoadingStep, ARefusedRowEndsAStepThatPropagatesAndTheRowsBeforeStay) {
    auto step = Step(TRowFailure::Propagate);
    EXPECT_THROW(WriteThreeRows(*step), Exception);
    EXPECT_EQ(Codes(), QStringList{"A=First"});
    EXPECT_EQ(FLog, (QStringList{"CODES: 1", "CODES: 2"}));
}

TEST_F(DataLoadingStep, ALoggingStepLogsARefusedRowInThreeLinesAndGoesOn) {
    auto step = Step(TRowFailure::LogAndSkip);
    WriteThreeRows(*step);
    step->UpdateRow(4, "CODES", RenameCode, Code("B", "Far too long a name"));
    EXPECT_EQ(Codes(), (QStringList{"A=First", "B=Third"}));
    ASSERT_EQ(FLog.size(), 10);
    EXPECT_EQ(FLog.mid(0, 2), (QStringList{"CODES: 1", "CODES: 2"}));
    EXPECT_EQ(FLog[2], "Error Inserting: CODES: 2");
    EXPECT_TRUE(FLog[3].contains("PRIMARY", Qt::CaseInsensitive)) << FLog[3].toStdString();
    EXPECT_EQ(FLog[4], QString(62, '-'));
    EXPECT_EQ(FLog.mid(5, 2), (QStringList{"CODES: 3", "CODES: 4"}));
    EXPECT_EQ(FLog[7], "Error Updating: CODES: 4");
    EXPECT_EQ(FLog[9], QString(62, '-'));
    EXPECT_TRUE(FProgress.Messages.isEmpty());
}

TEST_F(DataLoadingStep, AReportingStepShowsTheRefusedStatementInTheWindowAndTheLogAndGoesOn) {
    auto step = Step(TRowFailure::ReportAndSkip);
    WriteThreeRows(*step);
    step->UpdateRow(4, "CODES", RenameCode, Code("B", "Far too long a name"));
    EXPECT_EQ(Codes(), (QStringList{"A=First", "B=Third"}));
    const QString insert = InsertCode.join('\n');
    const QString update = RenameCode.join('\n');
    EXPECT_EQ(FProgress.Messages,
              (QStringList{"There is a problem with the next Insert instruction:", insert,
                           "There is a problem with the next Update instruction:", update}));
    EXPECT_EQ(FLog.mid(2, 2), (QStringList{"There is a problem with the next Insert instruction:", insert}));
    EXPECT_EQ(FProgress.Events.filter("CODES: ").size(), 4);
}

TEST_F(DataLoadingStep, ExistsRowCountsAndAFailingCountLeavesEveryStep) {
    for (const TRowFailure policy :
         {TRowFailure::Propagate, TRowFailure::LogAndSkip, TRowFailure::ReportAndSkip}) {
        auto step = Step(policy);
        step->DeleteRows({"DELETE FROM CODES"});
        EXPECT_FALSE(step->ExistsRow(CountCode, {{"prmCODE", "A"}}));
        step->InsertRow(1, "CODES", InsertCode, Code("A", "First"));
        EXPECT_TRUE(step->ExistsRow(CountCode, {{"prmCODE", "A"}}));
        EXPECT_THROW(step->ExistsRow({"SELECT COUNT(*) HOW_MANY FROM NO_SUCH_TABLE"}), Exception);
    }
}

TEST_F(DataLoadingStep, DeleteRowsRunsWithoutAProgressStep) {
    auto step = Step(TRowFailure::Propagate);
    step->InsertRow(1, "CODES", InsertCode, Code("A", "First"));
    step->DeleteRows({"DELETE FROM CODES"});
    EXPECT_TRUE(Codes().isEmpty());
    EXPECT_EQ(FLog, QStringList{"CODES: 1"});
}

TEST_F(DataLoadingStep, ACurrentTimeColumnTakesTheEnginesClock) {
    FDatabase.DB().ExecuteDirect("CREATE TABLE STAMPS (CODE VARCHAR(5), STAMP TIMESTAMP NOT NULL)");
    auto step = Step(TRowFailure::Propagate);
    step->InsertRow(1, "STAMPS", TRowInsert("STAMPS").Set("CODE", "A").Now("STAMP").Statement());
    EXPECT_EQ(Scalar(FDatabase.DB(), "SELECT COUNT(*) FROM STAMPS WHERE STAMP > CURRENT_TIMESTAMP - 1"), 1);
}

namespace {

// The failure a statement ends with, or none.
std::exception_ptr FailureOf(TDBController& db, const QString& sql) {
    try {
        db.ExecuteDirect(sql);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// The protected helpers, opened for the tests.
class TOpenStep : public TDB_DataLoadingStep {
public:
    TOpenStep() : TDB_DataLoadingStep(TRowFailure::Propagate) {}
    using TDB_DataLoadingStep::InCommittedTransaction;
    using TDB_DataLoadingStep::SkippedLine;
    using TDB_DataLoadingStep::UnlessRefused;
};

} // namespace

// Only the engine refusing the row itself is a refusal; the others end the steps that skip.
TEST_F(DataLoadingStep, ARowRefusalIsToldFromOtherFailuresByTheEnginesCode) {
    TDBController& db = FDatabase.DB();
    db.ExecuteDirect("CREATE TABLE AMOUNTS (CODE VARCHAR(5) NOT NULL REFERENCES CODES (CODE), "
                     "QTY INTEGER CHECK (QTY >= 0), PRICE NUMERIC(4, 2))");
    db.ExecuteDirect("CREATE EXCEPTION E_REFUSED 'Refused by the trigger'");
    db.ExecuteDirect("CREATE TRIGGER TR_REFUSE FOR CODES BEFORE INSERT AS BEGIN "
                     "IF (NEW.CODE = 'T') THEN EXCEPTION E_REFUSED; END");
    db.ExecuteDirect("INSERT INTO CODES (CODE, NAME) VALUES ('A', 'First')");
    const QList<QPair<const char*, bool>> cases{
        {"INSERT INTO CODES (CODE, NAME) VALUES ('A', 'Again')", true},        // primary key
        {"INSERT INTO AMOUNTS (CODE, QTY) VALUES ('Z', 1)", true},             // foreign key
        {"INSERT INTO CODES (CODE, NAME) VALUES (NULL, 'None')", true},        // missing value
        {"INSERT INTO AMOUNTS (CODE, QTY) VALUES ('A', -1)", true},            // check
        {"INSERT INTO CODES (CODE, NAME) VALUES ('B', 'Far too long')", true}, // truncation
        {"INSERT INTO AMOUNTS (CODE, PRICE) VALUES ('A', 123456)", true},      // overflow
        {"INSERT INTO AMOUNTS (CODE, QTY) VALUES ('A', 'many')", true},        // conversion
        {"INSERT INTO CODES (CODE, NAME) VALUES ('T', 'Trigger')", false},     // trigger exception
        {"INSERT INTO NO_SUCH_TABLE (CODE) VALUES ('A')", false},              // missing table
        {"INSERT INTO CODES (CODE, NO_SUCH_COLUMN) VALUES ('C', 'x')", false}, // missing column
    };
    for (const auto& [sql, refusal] : cases) {
        const std::exception_ptr failure = FailureOf(db, QLatin1String(sql));
        ASSERT_TRUE(failure) << sql;
        EXPECT_EQ(IsRowRefusal(failure), refusal) << sql;
        // A failure that wraps the engine's keeps its kind.
        try {
            try {
                std::rethrow_exception(failure);
            } catch (...) {
                std::throw_with_nested(Exception("Insert impossible!"));
            }
        } catch (...) {
            EXPECT_EQ(IsRowRefusal(std::current_exception()), refusal) << sql;
        }
    }
    EXPECT_FALSE(IsRowRefusal(std::make_exception_ptr(Exception("no engine"))));
    EXPECT_FALSE(IsRowRefusal(nullptr));
}

TEST_F(DataLoadingStep, ALoggingStepEndsAtAFailureThatIsNoRefusal) {
    FDatabase.DB().ExecuteDirect("CREATE EXCEPTION E_REFUSED 'Refused by the trigger'");
    FDatabase.DB().ExecuteDirect("CREATE TRIGGER TR_REFUSE FOR CODES BEFORE INSERT AS BEGIN "
                                 "IF (NEW.CODE = 'T') THEN EXCEPTION E_REFUSED; END");
    auto step = Step(TRowFailure::LogAndSkip);
    step->InsertRow(1, "CODES", InsertCode, Code("A", "First"));
    step->InsertRow(2, "CODES", InsertCode, Code("A", "Again"));
    EXPECT_EQ(step->Skipped(), 1);
    EXPECT_THROW(step->InsertRow(3, "CODES", InsertCode, Code("T", "Trigger")), Exception);
    EXPECT_EQ(Codes(), QStringList{"A=First"});
    EXPECT_EQ(FLog.filter("Error Inserting").size(), 1);
}

// The rows before a failure stay committed; refused rows are counted and the count
// reported once per table.
TEST_F(DataLoadingStep, ACommittedTransactionKeepsTheRowsWrittenBeforeAFailure) {
    TDBController& db = FDatabase.DB();
    TOpenStep step;
    step.FDB = &db;
    step.FProgress = &FProgress;
    const auto insert = [&](const char* code) {
        ExecOn(db, "INSERT INTO CODES (CODE, NAME) VALUES (:CODE, 'x')", {{"CODE", code}});
    };
    EXPECT_THROW(step.InCommittedTransaction(db,
                                             [&] {
                                                 EXPECT_TRUE(step.UnlessRefused([&] { insert("A"); }));
                                                 EXPECT_FALSE(step.UnlessRefused([&] { insert("A"); }));
                                                 EXPECT_TRUE(step.UnlessRefused([&] { insert("B"); }));
                                                 step.UnlessRefused([&] { insert("C"); });
                                                 throw Exception("lost");
                                             }),
                 Exception);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Column(db, "SELECT CODE FROM CODES ORDER BY CODE"), (QStringList{"A", "B", "C"}));
    EXPECT_THROW(step.UnlessRefused([&] { ExecOn(db, "INSERT INTO NO_SUCH_TABLE (CODE) VALUES ('A')"); }),
                 Exception);
    step.SkippedLine("CODES");
    step.SkippedLine("CODES");
    EXPECT_EQ(FProgress.Events, (QStringList{"CODES: 1 skipped", "CODES: 0 skipped"}));
}
