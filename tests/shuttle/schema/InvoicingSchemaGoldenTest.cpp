#include "GoldenText.h"
#include "InvoicingSteps.h"

#include <gtest/gtest.h>

namespace {

QString StepsScript(TDBType type) {
    QString text;
    for (const TInvoicingStep& step : StepsA())
        text += TableStepScript(step.Text, step.Tables, type);
    return text;
}

QStringList ColumnNames(const TTableDef& table, TSqlDialect dialect) {
    QStringList names;
    for (const TColumnDef& column : table.Columns)
        if (!column.Type.TypeIn(dialect).isEmpty()) names << column.Name;
    return names;
}

} // namespace

TEST(InvoicingSchemaGolden, TablesInEachDialect) {
    EXPECT_TRUE(
        MatchesGolden(QStringLiteral("invoicing_tables_a.mssql.sql"), StepsScript(TDBType::dbtMSSQL)));
    EXPECT_TRUE(
        MatchesGolden(QStringLiteral("invoicing_tables_a.firebird.sql"), StepsScript(TDBType::dbtFirebird)));
    EXPECT_TRUE(MatchesGolden(QStringLiteral("invoicing_tables_a.interbase.sql"),
                              StepsScript(TDBType::dbtInterbase)));
}

TEST(InvoicingSchemaGolden, BothDialectsHaveTheSameColumnsInTheSameOrder) {
    for (const TInvoicingStep& step : StepsA())
        for (const TTableDef* table : step.Tables)
            EXPECT_EQ(ColumnNames(*table, TSqlDialect::MSSQL), ColumnNames(*table, TSqlDialect::Firebird))
                << table->Name.toStdString();
}
