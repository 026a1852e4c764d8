#include "CreateENTERPRISEMethods.h"
#include "DB_Invoicing_Create_Constraints.h"
#include "DB_Invoicing_Create_ES_Views.h"
#include "DB_Invoicing_Sequencers.h"
#include "GoldenText.h"
#include "QtPrinters.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QStringList LogLines(const QList<TPlannedStep>& plan) {
    QStringList lines;
    for (const TPlannedStep& step : plan) {
        lines << step.Text;
        if (!step.LoggedAfter.isEmpty()) lines << step.LoggedAfter;
    }
    return lines;
}

} // namespace

TEST(EnterpriseBuildScript, SqlServerTextOfTheWholeBuild) {
    EXPECT_TRUE(
        MatchesGolden("enterprise_build.mssql.sql", TEnterprise_Methods::BuildScript(TDBType::dbtMSSQL)));
}

// On SQL Server the tables draw their keys from sequences, which must exist first.
TEST(EnterpriseBuildScript, SqlServerMakesEachSequenceBeforeTheTablesThatNameIt) {
    const QString script = TEnterprise_Methods::BuildScript(TDBType::dbtMSSQL);
    EXPECT_LT(script.indexOf("-- Creating SQ_ID_FILE_BGD_SLS    \n-- SQ_ID_FILE_BDG_SLS: 1503\n"),
              script.indexOf("-- Creating Table CONTROL\n"));
    EXPECT_FALSE(script.contains("CREATE GENERATOR"));
    EXPECT_FALSE(script.contains("CREATE TRIGGER"));
    QStringList named;
    for (const QRegularExpressionMatch& match :
         QRegularExpression("NEXT VALUE FOR (\\w+)").globalMatch(script)) {
        const QString sequence = match.captured(1);
        named << sequence;
        const qsizetype created = script.indexOf("CREATE SEQUENCE " + sequence + '\n');
        EXPECT_GE(created, 0) << sequence.toStdString();
        EXPECT_LT(created, match.capturedStart()) << sequence.toStdString();
    }
    EXPECT_TRUE(named.contains("SQ_CD_CONTROL"));
    EXPECT_TRUE(named.contains("SQ_ID_FILE_AGENT"));
}

TEST(EnterpriseBuildScript, GeneratorRowsAnnounceTheirStatementsPerEngine) {
    const QList<TPlannedStep> firebird = TDB_Invoicing_Sequencers::Plan(TDBType::dbtFirebird);
    EXPECT_EQ(
        LogLines(firebird).mid(0, 5),
        (QStringList{"Creating SQ_ID_FILE_BGD_SLS    ", "Creating FOREIGN KEY Number: 1501",
                     "Creating FOREIGN KEY Number: 1502", "SQ_ID_FILE_BDG_SLS: 1503", "SQ_ID_FILE_BDG_SLS"}));
    EXPECT_EQ(firebird[1].Statements, QStringList{"CREATE GENERATOR SQ_ID_FILE_BDG_SLS;"});
    EXPECT_EQ(firebird[2].Statements, QStringList{"SET    GENERATOR SQ_ID_FILE_BDG_SLS TO 0;"});
    EXPECT_TRUE(firebird[3].Whole);
    EXPECT_TRUE(firebird[3].Statements[0].startsWith("/* Trigger: FILE_BDG_SLS */\n"
                                                     "CREATE TRIGGER TR_SQ_FILE_BDG_SLS FOR FILES_BDG_SLS\n"
                                                     "ACTIVE BEFORE INSERT POSITION 0\n"));
    EXPECT_EQ(firebird.size(), 37 * 4);

    const QList<TPlannedStep> mssql = TDB_Invoicing_Sequencers::Plan(TDBType::dbtMSSQL);
    const QStringList mssqlLog = LogLines(mssql);
    EXPECT_EQ(mssqlLog.mid(0, 3), (QStringList{"Creating SQ_ID_FILE_BGD_SLS    ", "SQ_ID_FILE_BDG_SLS: 1503",
                                               "SQ_ID_FILE_BDG_SLS"}));
    EXPECT_TRUE(mssqlLog.contains("SQ_ID_FILE_EVT_COLº: 1503"));
    EXPECT_TRUE(mssqlLog.contains("SQ_CD_CONTROL: 1503"));
    EXPECT_EQ(
        mssql[1].Statements,
        QStringList{"CREATE SEQUENCE SQ_ID_FILE_BDG_SLS\n    START     WITH 1\n    INCREMENT BY   1 ;"});
    // 33 rows and the remittances; the attachments of batches, load sheets and
    // shipments draw from SQ_ID_FILE_INV_SLS there and are not announced.
    EXPECT_EQ(mssql.size(), 34 * 2);
    EXPECT_FALSE(mssqlLog.join('\n').contains("FILE_BATCH"));

    // Without a dialect every row is announced and nothing runs.
    const QList<TPlannedStep> none = TDB_Invoicing_Sequencers::Plan(TDBType::dbtNone);
    EXPECT_EQ(none.size(), 37);
    for (const TPlannedStep& step : none)
        EXPECT_TRUE(step.Statements.isEmpty()) << step.Text.toStdString();
    for (const TPlannedStep& step : none)
        EXPECT_EQ(step.Text.size(), 31) << step.Text.toStdString(); // filled with blanks to 31 characters
}

TEST(EnterpriseBuildScript, DescendingIndexesTakeEachDialectsForm) {
    const auto indexes = [](TDBType type) { return TDB_Invoicing_Constraints::Plan(type)[3].Statements; };
    EXPECT_TRUE(
        indexes(TDBType::dbtFirebird)
            .contains("CREATE DESCENDING INDEX IDX_DTT_MOV_REGISTRY ON WH_MOVEMENTS (DTT_MOV_REGISTRY)"));
    EXPECT_TRUE(
        indexes(TDBType::dbtMSSQL)
            .contains("CREATE INDEX IDX_ID_DLN_SLSLINDES ON LIN_DLN_SLS (ID_DLN_SLS DESC, LN_DLN_SLS DESC)"));
    EXPECT_EQ(indexes(TDBType::dbtMSSQL).size(), 120);
    const QStringList none = indexes(TDBType::dbtNone);
    EXPECT_EQ(none.size(), 118);
    EXPECT_FALSE(none.join('\n').contains("IDX_DTT_MOV_REGISTRY"));
    EXPECT_FALSE(none.join('\n').contains("IDX_ID_DLN_SLSLINDES"));
    EXPECT_EQ(TDB_Invoicing_Constraints::Plan(TDBType::dbtNone)[2].Statements.size(), 399);
}

TEST(EnterpriseBuildScript, SpanishViewsComeFromFiftyMethods) {
    const QList<TViewMethod> methods = TDB_Invoicing_Create_ES_Views::Methods();
    EXPECT_EQ(methods.size(), 50);
    EXPECT_EQ(TDB_Invoicing_Create_ES_Views::Views().size(), 54);
    QStringList doubles;
    for (const TViewMethod& method : methods)
        if (method.Views.size() == 2) doubles << method.Views[0]->Name + '+' + method.Views[1]->Name;
    EXPECT_EQ(doubles,
              (QStringList{"ES_ESQUEMAS_PRECIOS+ES_LISTA_PRECIOS", "ES_TRANSPORTES+ES_FICHEROS_TRANSPORTES",
                           "ES_ENTRADAS_ALMACEN+ES_LINEAS_ENTRADAS_ALMACEN",
                           "ES_SALIDAS_ALMACEN+ES_LINEAS_SALIDAS_ALMACEN"}));
    EXPECT_EQ(methods.last().Text, "Creating View DEPLOYS");
    EXPECT_EQ(methods.last().Views[0]->Name, "ES_DESPIECES");
}
