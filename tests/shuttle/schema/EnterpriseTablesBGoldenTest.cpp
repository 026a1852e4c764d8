#include "DB_Invoicing_TablesB.h"
#include "GoldenText.h"
#include "InvoicingSteps.h"

#include <gtest/gtest.h>

namespace {

QString TablesScript(TDBType type) {
    QString text;
    for (const TInvoicingStep& step : StepsB())
        text += TableStepScript(step.Text, step.Tables, type);
    return text;
}

} // namespace

TEST(EnterpriseTablesBGolden, TablesInEachDialect) {
    EXPECT_TRUE(
        MatchesGolden(QStringLiteral("invoicing_tables_b.mssql.sql"), TablesScript(TDBType::dbtMSSQL)));
    EXPECT_TRUE(
        MatchesGolden(QStringLiteral("invoicing_tables_b.firebird.sql"), TablesScript(TDBType::dbtFirebird)));
    EXPECT_TRUE(MatchesGolden(QStringLiteral("invoicing_tables_b.interbase.sql"),
                              TablesScript(TDBType::dbtInterbase)));
}

TEST(EnterpriseTablesBGolden, ItemsLeaveOutTheScriptsOnSQLServer) {
    const TTableDef* items = InvoicingTablesB::Items().first();
    EXPECT_EQ(items->ColumnCount(TSqlDialect::Firebird), 41);
    EXPECT_EQ(items->ColumnCount(TSqlDialect::MSSQL), 39);
    EXPECT_EQ(items->ColumnsIn(TSqlDialect::MSSQL).at(1).Name, QStringLiteral("CD_CATALOGUE"));
    EXPECT_EQ(items->FieldLabels().at(1).Field, QStringLiteral("CD_CATALOGUE"));
}
