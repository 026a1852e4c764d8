// The basic rows of a new enterprise, written into a database that has its tables
// and keys but no rows.

#include "BasicDataDatabase.h"
#include "BasicDataProbes.h"
#include "Corvelan.Exceptions.h"
#include "DB_Invoicing_Pantone.h"
#include "QtPrinters.h"
#include "RecordingProgress.h"
#include "SchemaQueries.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

class BasicData : public ::testing::Test {
protected:
    void SetUp() override { FDatabase = std::make_unique<EnterpriseWithoutRowsCopy>(); }

    TDBController& DB() { return FDatabase->DB(); }

    // A step in the language that reports to this test's log and progress.
    TDB_Invoicing_InsertBasicData& Step(const QString& language = QStringLiteral("en_GB")) {
        FStep = std::make_unique<TDB_Invoicing_InsertBasicData>();
        Prepare(*FStep, DB(), language, &FLog, &FProgress);
        return *FStep;
    }

    void Load(const QString& language = QStringLiteral("en_GB")) { Step(language).Execute(); }

    QStringList Rows(const QString& sql) { return Column(DB(), sql); }
    QString Text(const QString& sql) { return Rows(sql).value(0); }
    qint64 Count(const QString& table) {
        return Scalar(DB(), QStringLiteral("SELECT COUNT(*) FROM ") + table);
    }

    std::unique_ptr<TestDatabase> FDatabase;
    std::unique_ptr<TDB_Invoicing_InsertBasicData> FStep;
    QStringList FLog;
    TRecordingProgress FProgress;
};

class BasicDataRun : public BasicData, public ::testing::WithParamInterface<QString> {};

} // namespace

TEST_P(BasicDataRun, WritesEveryTableWithTheTextsOfItsLanguage) {
    Load(GetParam());
    ExpectBasicRows(DB(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, BasicDataRun, ::testing::Values("es_MX", "en_GB"),
                         [](const auto& info) { return info.param.toStdString(); });

TEST_F(BasicData, AnnouncesItsTwentyStepsAndItsRowsInOrderUnderAMaximumOf14) {
    Load();
    const auto numbered = [](const QString& table, int from, int to) {
        QStringList texts;
        for (int n = from; n <= to; ++n)
            texts << QStringLiteral("%1: %2").arg(table).arg(n);
        return texts;
    };
    QStringList expected{"Inserting Basic Data into CONTROL",       "Inserting Basic Data into USERS",
                         "Inserting Basic Data into REPORT_GROUPS", "Inserting Basic Data into REPORTS",
                         "Inserting Basic Data into FORMS",         "Inserting Basic Data TAXES",
                         "Inserting Basic Data DOC_STATES"};
    for (int n = 0; n < 20; ++n)
        expected << "DOC_STATES: 0";
    expected << "Inserting Basic Data DOC_TYPES" << numbered("DOC_TYPES", 1, 15)
             << "Altering Basic Data DOC_TYPES"
             << "DOC_TYPES: 1"
             << "Inserting Basic Data WORKFLOWS" << numbered("WORKFLOWS", 1, 106)
             << "Inserting Basic Data WF_CONSTRAINTS";
    for (int n = 0; n < 285; ++n)
        expected << "WF_CONSTRAINTS: -1";
    expected << "Inserting Basic Data WF_NEXT_STATES" << numbered("WF_NEXT_STATES", 1, 165)
             << "Inserting Basic Data PARAMETERS"
             << "Inserting Basic Data FREE_FIELDS"
             << "Inserting Basic Data CONFIG_USER"
             << "Inserting Basic Data PARAMS_MNF"
             << "Inserting Basic Data CONNECT_OLD_ACCOUNTING"
             << "Inserting Basic Data MOVEMENT_TYPES"
             << "Inserting Basic Data COUNTERS"
             << "Inserting Basic Data PNTN" << numbered("PNTN", 1, 937) << "Inserting Basic Data SERIES";
    EXPECT_EQ(FLog, expected);
    EXPECT_EQ(FProgress.Events, QStringList{"max 14"} + expected);
}

TEST_F(BasicData, WithoutLogOrWindowTheSameRowsAreWritten) {
    TDB_Invoicing_InsertBasicData step;
    Prepare(step, DB(), "es_ES");
    step.Execute();
    for (const auto& [table, rows] : BasicRowCounts())
        EXPECT_EQ(Count(table), rows) << table.toStdString();
    EXPECT_EQ(Text("SELECT DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = 'IN_COURSE'"), "EN CURSO");
}

TEST_F(BasicData, ASecondRunAddsAControlRowAndStopsAtTheDefaultUser) {
    Load();
    FLog.clear();
    try {
        Step().Execute();
        FAIL() << "the second run went through";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("Inserting Basic Data into USERS: ")) << e.Message().toStdString();
    }
    EXPECT_EQ(FLog, (QStringList{"Inserting Basic Data into CONTROL", "Inserting Basic Data into USERS"}));
    EXPECT_EQ(Count("CONTROL"), 2);
    EXPECT_EQ(Count("USERS"), 1);
    EXPECT_EQ(Count("REPORT_GROUPS"), 73);
}

// The series step is one transaction: a clash leaves none of its series, and the
// steps before it stay.
TEST_F(BasicData, AnExistingSeriesStopsTheSeriesStepWithoutHalfItsSeries) {
    DB().ExecuteDirect("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) "
                       "VALUES ('OS1', 'ORD_SLS', 'Mine', 'N', 'Y')");
    try {
        Load();
        FAIL() << "the load went through";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("Inserting Basic Data SERIES: ")) << e.Message().toStdString();
    }
    EXPECT_EQ(Rows("SELECT CD_SERIES || ' ' || DS_SERIES FROM SERIES"), QStringList{"OS1 Mine"});
    EXPECT_EQ(Count("PNTN"), 937);
    EXPECT_EQ(FLog.last(), "Inserting Basic Data SERIES");
}

TEST_F(BasicData, TheColourCodesAreSafeToLoadAgainAndGetTheirColoursBack) {
    Load();
    DB().ExecuteDirect("UPDATE PNTN SET HEX_CODE = '#FF000000' WHERE CODE IN ('100', '2995')");
    FLog.clear();
    Step().InsertData_PNTN();
    EXPECT_EQ(Count("PNTN"), 937);
    EXPECT_EQ(Rows("SELECT HEX_CODE FROM PNTN WHERE CODE IN ('100', '2995') ORDER BY CODE"),
              (QStringList{"#FFF4ED7C", "#FF00A5DB"}));
    EXPECT_EQ(FLog.size(), 937);
    EXPECT_EQ(FLog.last(), "PNTN: 937");
    EXPECT_EQ(Scalar(DB(), "SELECT COUNT(*) FROM PNTN WHERE CODE <> TRIM(CODE)"), 0);
}

TEST(PantoneTable, HoldsUniqueCodesWithOpaqueColoursAndTheReferenceRowsAtBothEnds) {
    const QList<TPantoneEntry>& entries = InvoicingPantone::Entries();
    ASSERT_EQ(entries.size(), 937);
    QSet<QString> codes;
    int plain = 0;
    int doubled = 0;
    const QRegularExpression number("^[0-9]+$");
    const QRegularExpression doubleHit("^[0-9]+ 2X$");
    const QRegularExpression colour("^#FF[0-9A-F]{6}$");
    for (const TPantoneEntry& entry : entries) {
        const QString padded = QString::fromLatin1(entry.Code);
        const QString code = padded.trimmed();
        EXPECT_EQ(padded.size(), 7) << entry.Code;
        EXPECT_TRUE(colour.match(entry.Hex).hasMatch()) << entry.Hex;
        codes.insert(code);
        plain += number.match(code).hasMatch() ? 1 : 0;
        doubled += doubleHit.match(code).hasMatch() ? 1 : 0;
    }
    EXPECT_EQ(codes.size(), 937);
    EXPECT_EQ(plain, 908);
    EXPECT_EQ(doubled, 29);
    const auto row = [&](qsizetype index) {
        return QString::fromLatin1(entries[index].Code).trimmed() + ' ' + entries[index].Hex;
    };
    EXPECT_EQ(
        (QStringList{row(0), row(1), row(2), row(3), row(4)}),
        (QStringList{"100 #FFF4ED7C", "200 #FFC41E3A", "300 #FF0072C6", "400 #FFD1C6B5", "500 #FFCE898C"}));
    EXPECT_EQ((QStringList{row(934), row(935), row(936)}),
              (QStringList{"5875 #FFE0DBB5", "299 #FF00A3DD", "2995 #FF00A5DB"}));
}

TEST_F(BasicData, EveryKindStartsInCourseAndMovesAlongItsWorkflow) {
    Load();
    EXPECT_EQ(Rows("SELECT DISTINCT INITIAL_STATE FROM DOC_TYPES"), QStringList{"IN_COURSE"});
    EXPECT_EQ(
        Rows(
            "SELECT CD_STATE_CONVERTED_01 || ' ' || CD_STATE_CONVERTED_02 || ' ' || CD_STATE_CONVERTED_03 "
            "|| ' ' || CD_STATE_CONVERTED_04 || ' ' || CD_STATE_CONVERTED_05 || ' ' || CD_STATE_READY_FOR_01 "
            "FROM DOC_TYPES WHERE CD_DOC_TYPE = 'ORD_MNF'"),
        QStringList{"ACCEPTED IN_PRODUCTION STARTED DONE SENT ACCEPTED"});
    EXPECT_EQ(Scalar(DB(), "SELECT COUNT(*) FROM DOC_TYPES WHERE CD_STATE_CONVERTED_02 IS NOT NULL"), 1);
    const QString next =
        "SELECT NEXT_STATE FROM WF_NEXT_STATES WHERE CD_DOC_TYPE = '%1' AND CD_DOC_STATE = '%2' "
        "ORDER BY NM_STATE";
    EXPECT_EQ(Rows(next.arg("ORD_SLS", "READY")), (QStringList{"COMMITTED", "ANNULLED"}));
    EXPECT_EQ(Rows(next.arg("BDG_SLS", "COMMITTED")),
              (QStringList{"REJECTED", "EXPIRED", "ANNULLED", "ACCEPTED"}));
    EXPECT_EQ(Rows(next.arg("EVT_PAY", "REJECTED")), (QStringList{"ACCEPTED", "REJECTED"}));
    EXPECT_TRUE(Rows(next.arg("SHIPMEN", "SENT")).isEmpty());
    EXPECT_EQ(Rows("SELECT NM_STATE FROM WF_NEXT_STATES WHERE CD_DOC_TYPE = 'BDG_SLS' AND CD_DOC_STATE = "
                   "'DISCARDED'"),
              QStringList{"3"});
    EXPECT_EQ(
        Rows("SELECT CD_DOC_STATE FROM WORKFLOWS WHERE CD_DOC_TYPE = 'SHIPMEN' AND NM_STEP = 3 ORDER BY 1"),
        (QStringList{"ANNULLED", "SENT"}));
    EXPECT_EQ(Rows("SELECT CD_DOC_STATE FROM WORKFLOWS WHERE CD_DOC_TYPE = 'INV_PRS' ORDER BY NM_STEP"),
              (QStringList{"IN_COURSE", "READY", "COMMITTED", "ACCEPTED", "REJECTED", "ANNULLED", "CONVERTED",
                           "SENT"}));
    // The same rights for every kind: editing only in four states, no row for STARTED.
    EXPECT_EQ(Rows("SELECT DISTINCT CD_DOC_STATE FROM WF_CONSTRAINTS WHERE ALLOW_EDIT = 'Y' ORDER BY 1"),
              (QStringList{"IN_COURSE", "IN_PRODUCTION", "IN_REVIEW", "REGENERATED"}));
    EXPECT_EQ(Scalar(DB(), "SELECT COUNT(*) FROM WF_CONSTRAINTS WHERE CD_DOC_STATE = 'STARTED'"), 0);
    EXPECT_EQ(
        Scalar(DB(), "SELECT COUNT(*) FROM WF_CONSTRAINTS WHERE ALLOW_CLONE = 'N' OR CD_USER <> 'DEFAULT'"),
        0);
    EXPECT_EQ(Scalar(DB(), "SELECT COUNT(DISTINCT CD_DOC_TYPE) FROM WF_CONSTRAINTS"), 15);
}

TEST_F(BasicData, CleaningUpAndReinsertingTheWorkflowsRestoresThemOverTheStates) {
    Load();
    FProgress.Events.clear();
    Step().CleanupWorkflow();
    for (const QString table : {"WF_NEXT_STATES", "WF_CONSTRAINTS", "WORKFLOWS", "DOC_TYPES"})
        EXPECT_EQ(Count(table), 0) << table.toStdString();
    EXPECT_EQ(Count("DOC_STATES"), 20);
    EXPECT_EQ(FProgress.Events,
              (QStringList{"max 5", "Delete Data From WF_NEXT_STATES", "Delete Data From WF_CONSTRAINTS",
                           "Delete Data From WORKFLOWS", "Delete Data From DOC_TYPES"}));

    FProgress.Events.clear();
    Step().InsertWorkflowInformation();
    EXPECT_EQ(FProgress.Events.filter("Inserting Basic Data").size(), 4);
    EXPECT_EQ(FProgress.Events.first(), "max 5");
    for (const auto& [table, rows] : BasicRowCounts().mid(6, 4))
        EXPECT_EQ(Count(table), rows) << table.toStdString();
    // The manufacturing orders keep only their first converted state.
    EXPECT_EQ(Rows("SELECT CD_STATE_CONVERTED_01 || COALESCE(CD_STATE_CONVERTED_02, '-') FROM DOC_TYPES "
                   "WHERE CD_DOC_TYPE = 'ORD_MNF'"),
              QStringList{"ACCEPTED-"});

    // Over rows still there it fails at the first type and changes nothing.
    EXPECT_THROW(Step().InsertWorkflowInformation(), Exception);
    for (const auto& [table, rows] : BasicRowCounts().mid(5, 5))
        EXPECT_EQ(Count(table), rows) << table.toStdString();
}

TEST_F(BasicData, AWorkflowLoadThatFailsHalfWayLeavesNothingBehind) {
    // Without the default user the constraints are refused, after the types and workflows.
    Step().InsertData_DOC_STATES();
    EXPECT_THROW(Step().InsertWorkflowInformation(), Exception);
    EXPECT_TRUE(FLog.contains("WORKFLOWS: 106"));
    for (const QString table : {"DOC_TYPES", "WORKFLOWS", "WF_CONSTRAINTS"})
        EXPECT_EQ(Count(table), 0) << table.toStdString();
    EXPECT_NO_THROW(Step().CleanupWorkflow());
    EXPECT_EQ(Count("DOC_STATES"), 20);
}
