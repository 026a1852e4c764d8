// The basic rows of a new enterprise, written into a database that has its tables
// and keys but no rows.

#include "BasicDataDatabase.h"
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
    void SetUp() override { FDatabase = NewBasicDataDatabase(); }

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

const QList<QPair<QString, qint64>> RowCounts{
    {"CONTROL", 1},
    {"USERS", 1},
    {"REPORT_GROUPS", 71},
    {"FORMS_APPLICATION", 32},
    {"TAXES", 4},
    {"DOC_STATES", 20},
    {"DOC_TYPES", 15},
    {"WORKFLOWS", 106},
    {"WF_NEXT_STATES", 165},
    {"WF_CONSTRAINTS", 285},
    {"PARAMETERS", 1},
    {"FREE_FIELDS", 1},
    {"CONFIG_USER", 1},
    {"PARAMS_MNF", 1},
    {"MOVEMENT_TYPES", 10},
    {"COUNTERS", 1},
    {"PNTN", 937},
    {"SERIES", 22},
};

// A query and what it answers after a Spanish run and after an English run.
struct TProbe {
    QString SQL;
    QString Spanish;
    QString English;
};

const QList<TProbe> LanguageProbes{
    {"SELECT DB_LANGUAGE FROM CONTROL", "es_MX", "en_GB"},
    {"SELECT DS_ENTERPRISE FROM PARAMETERS", "Empresa para pruebas", "Test Data Enterprise"},
    {"SELECT COUNTRY FROM PARAMETERS", "COMPUTACIÓN", "COMPUTER"},
    {"SELECT DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = 'IN_COURSE'", "EN CURSO", "IN COURSE"},
    {"SELECT DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = 'COMMITTED'", "ENTREGADO", "COMMITED"},
    {"SELECT DS_DOC_TYPE FROM DOC_TYPES WHERE CD_DOC_TYPE = 'ORD_MNF'", "Pedido de Manufacturing",
     "Order Manufacturing"},
    {"SELECT DS_SERIES FROM SERIES WHERE CD_SERIES = 'IS1'", "Facturas Venta 01", "Invoices Sales 01"},
    {"SELECT DS_SERIES FROM SERIES WHERE CD_SERIES = 'OS1'", "Pedidos de Venta 01", "Orders Purchases 01"},
    {"SELECT CD_FORM FROM FORMS_APPLICATION WHERE DS_FORM IN ('Formas de Pago', 'Payment Forms')",
     "FORMASPAGO", "PÀYMENTFORMS"},
    {"SELECT DS_REPORTGROUP FROM REPORT_GROUPS WHERE CD_REPORTGROUP = 'INV_SLS_REPORTS'",
     "Facturas Venta (Informes)", "Invoices Sale (Reports)"},
    {"SELECT DS_REPORTGROUP FROM REPORT_GROUPS WHERE CD_REPORTGROUP = 'EVT_COL_REPORTS'",
     "Eventos_Cobro (Informes)", "Events Collection (Reports)"},
    {"SELECT DS_TAX FROM TAXES WHERE CD_TAX = '4'", "Exento", "Exent"},
    {"SELECT DS_MOVEMENT_TYPE FROM MOVEMENT_TYPES WHERE CD_MOVEMENT_TYPE = 'OUMNF'", "Salida a Fabricación",
     "Output by Manufacturing"},
};

// Answers that do not depend on the language.
const QList<QPair<QString, QString>> SharedProbes{
    {"SELECT APP_NAME || ' ' || VERSION_DB FROM CONTROL", "INVOCICING 1.00"},
    {"SELECT CD_USER FROM USERS", "DEFAULT"},
    {"SELECT COUNT(*) FROM TAXES WHERE CD_TAX = '1' AND PRC_TAX = 21 AND PRC_SURCHARGE = 5.2 "
     "AND DTE_INI_EFFECT = '2012-09-01' AND SPECIAL = 'N'",
     "1"},
    {"SELECT HEX_CODE FROM PNTN WHERE CODE = '100'", "#FFF4ED7C"},
    {"SELECT COUNT(*) FROM PNTN WHERE CODE = '306 2X'", "1"},
    {"SELECT COUNT(*) FROM PNTN WHERE CODE LIKE '% 2X'", "29"},
    {"SELECT EVT_PAY_CD_REPORTGROUP || ' ' || STT_CMM_CD_REPORTGROUP FROM PARAMETERS",
     "EVT_PAY_DOCUMS STT_CMM_DOCUMS"},
    {"SELECT COUNT(*) FROM REPORT_GROUPS WHERE CD_REPORTGROUP = 'EVT_PAY_DOCUMS'", "0"},
    {"SELECT FORMAT_ROTATIONS || ' ' || FORMAT_DATE_TIME || ' ' || NCOPIES_DEFAULT FROM PARAMETERS",
     "#,##0.0º;-#,##0.0º; dd/mm/yyyy hh:mm 2"},
    {"SELECT FILTER_DOCUMENTS FROM PARAMETERS", "Word|*.doc|PDF|*.pdf|Excel|*.xls|Texto|*.txt"},
    {"SELECT CD_USER || ' ' || INV_SLS_NM_COPIES || ' ' || STT_CMM_SHOW_REPORTS || ' ' || SMTP_CHECKED "
     "FROM CONFIG_USER",
     "DEFAULT 1 Y N"},
    {"SELECT CFG_DET_OPACITY || CMP_ORD_RESET_VIEW || CFG_DET_SHOW_MEASUREMENTS || MESASURES_UNIT_LENGTH "
     "FROM PARAMS_MNF",
     "50NYmm"},
    {"SELECT DIGITS_CUSTOMERS || ',' || DIGITS_SUPPLIERS || ',' || DIGITS_SHIPMENTS || ',' || DIGITS_BATCHES "
     "|| ',' "
     "|| DIGITS_LOAD_SHEETS || ',' || DIGITS_STT_COMMISSIONS || ',' || DIGITS_WH_ENTRIES || ',' || "
     "DIGITS_WH_OUTPUTS FROM COUNTERS",
     "8,6,6,6,6,6,10,10"},
    {"SELECT COUNTER_CUSTOMERS + COUNTER_SUPPLIERS + COUNTER_SHIPMENTS + COUNTER_BATCHES + "
     "COUNTER_LOAD_SHEETS "
     "+ COUNTER_STT_COMMISSIONS + COUNTER_WH_ENTRIES + COUNTER_WH_OUTPUTS FROM COUNTERS",
     "0"},
    {"SELECT COUNT(*) FROM MOVEMENT_TYPES WHERE DIRECTION = 'I' AND CD_MOVEMENT_TYPE LIKE 'IN%'", "5"},
    // Conversion targets: series 2 into series 2, except the purchase order OP2.
    {"SELECT CD_SERIES_ORDERS || CD_SERIES_DELIVERYN || CD_SERIES_INVOICES FROM SERIES WHERE CD_SERIES = "
     "'BS2'",
     "OS2WS2IS2"},
    {"SELECT COALESCE(CD_SERIES_ORDERS, '-') || CD_SERIES_DELIVERYN || CD_SERIES_INVOICES FROM SERIES "
     "WHERE CD_SERIES = 'OP2'",
     "-WP1IP1"},
    {"SELECT CD_SERIES_EVENTS FROM SERIES WHERE CD_SERIES = 'IS1'", "ES1"},
    {"SELECT COUNT(*) FROM SERIES WHERE COUNTER IS NULL AND IS_MANUAL = 'N' AND VAT_REGIME = 'N' AND ACTIVE "
     "= 'Y' "
     "AND NCOPIES IS NULL AND CD_REPORTGROUP IS NULL",
     "22"},
    {"SELECT LIST(CD_SERIES || PRIORITY, ' ') FROM (SELECT CD_SERIES, PRIORITY FROM SERIES "
     "WHERE DOCUMENT = 'STT_CMM' ORDER BY PRIORITY)",
     "L011 L022"},
};

class BasicDataRun : public BasicData, public ::testing::WithParamInterface<QPair<QString, bool>> {};

} // namespace

TEST_P(BasicDataRun, WritesEveryTableWithTheTextsOfItsLanguage) {
    const auto& [language, spanish] = GetParam();
    Load(language);
    for (const auto& [table, rows] : RowCounts)
        EXPECT_EQ(Count(table), rows) << table.toStdString();
    for (const TProbe& probe : LanguageProbes)
        EXPECT_EQ(Text(probe.SQL), spanish ? probe.Spanish : probe.English) << probe.SQL.toStdString();
    for (const auto& [sql, expected] : SharedProbes)
        EXPECT_EQ(Text(sql), expected) << sql.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, BasicDataRun,
                         ::testing::Values(QPair<QString, bool>{"es_MX", true},
                                           QPair<QString, bool>{"en_GB", false}),
                         [](const auto& info) { return info.param.first.toStdString(); });

TEST_F(BasicData, AnnouncesItsNineteenStepsAndItsRowsInOrderUnderAMaximumOf14) {
    Load();
    const auto numbered = [](const QString& table, int from, int to) {
        QStringList texts;
        for (int n = from; n <= to; ++n)
            texts << QStringLiteral("%1: %2").arg(table).arg(n);
        return texts;
    };
    QStringList expected{"Inserting Basic Data into CONTROL",
                         "Inserting Basic Data into USERS",
                         "Inserting Basic Data into REPORT_GROUPS",
                         "Inserting Basic Data into FORMS",
                         "Inserting Basic Data TAXES",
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
    for (const auto& [table, rows] : RowCounts)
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
    EXPECT_EQ(Count("REPORT_GROUPS"), 71);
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
    for (const auto& [table, rows] : RowCounts.mid(6, 4))
        EXPECT_EQ(Count(table), rows) << table.toStdString();
    // The manufacturing orders keep only their first converted state.
    EXPECT_EQ(Rows("SELECT CD_STATE_CONVERTED_01 || COALESCE(CD_STATE_CONVERTED_02, '-') FROM DOC_TYPES "
                   "WHERE CD_DOC_TYPE = 'ORD_MNF'"),
              QStringList{"ACCEPTED-"});

    // Over rows still there it fails at the first type and changes nothing.
    EXPECT_THROW(Step().InsertWorkflowInformation(), Exception);
    for (const auto& [table, rows] : RowCounts.mid(5, 5))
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
