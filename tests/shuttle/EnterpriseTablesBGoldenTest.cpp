#include "DB_TableEmitter.h"
#include "GoldenText.h"
#include "TablesBSteps.h"

#include <gtest/gtest.h>

namespace {

QString TablesScript(TDBType type) {
    const TDBController dialect(type, TDBSubtype::dbstNone);
    QString text;
    for (const TTableStep& step : TablesBSteps())
        for (const TTableDef* table : step.Tables)
            text += QStringLiteral("-- %1\n").arg(table->Name) +
                    TableScript(*table, type, [&](bool last) { return ControllerCollate(dialect, last); }) +
                    QLatin1Char('\n');
    return text;
}

} // namespace

TEST(EnterpriseTablesBGolden, SQLServerAndInterBaseTexts) {
    EXPECT_TRUE(
        MatchesGolden(QStringLiteral("enterprise_tables_b.mssql.sql"), TablesScript(TDBType::dbtMSSQL)));
    EXPECT_TRUE(MatchesGolden(QStringLiteral("enterprise_tables_b.interbase.sql"),
                              TablesScript(TDBType::dbtInterbase)));
}

TEST(EnterpriseTablesBGolden, ItemsLeaveOutTheScriptsOnSQLServer) {
    const TTableDef* items = InvoicingTablesB::Items().first();
    EXPECT_EQ(items->ColumnCount(TSqlDialect::Firebird), 41);
    EXPECT_EQ(items->ColumnCount(TSqlDialect::MSSQL), 39);
    EXPECT_EQ(items->ColumnsIn(TSqlDialect::MSSQL).at(1).Name, QStringLiteral("CD_CATALOGUE"));
    EXPECT_EQ(items->FieldLabels().at(1).Field, QStringLiteral("CD_CATALOGUE"));
}
