#include "DB_Corvelan.h"
#include "DB_Corvelan_Sequencers.h"
#include "GoldenText.h"

#include <gtest/gtest.h>

namespace {

QString TablesScript(TDBType type) {
    QString text;
    for (const TTableDef& table : TDB_Corvelan::Tables())
        text += TableStepScript(table.Name, {&table}, type);
    return text;
}

QString GeneratorsScript(TDBType type) {
    QString text;
    for (const TGeneratorDef& def : TDB_Corvelan_Sequencers::Generators()) {
        text += QStringLiteral("-- %1\n").arg(def.Announce);
        for (const TGeneratorStatement& statement : GeneratorStatements(def, type))
            text += QStringLiteral("-- %1\n%2\n").arg(statement.ProgressText(), statement.SQL);
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace

TEST(SystemSchemaGolden, TablesInEachDialect) {
    EXPECT_TRUE(
        MatchesGolden(QStringLiteral("system_tables.firebird.sql"), TablesScript(TDBType::dbtFirebird)));
    EXPECT_TRUE(
        MatchesGolden(QStringLiteral("system_tables.interbase.sql"), TablesScript(TDBType::dbtInterbase)));
    EXPECT_TRUE(MatchesGolden(QStringLiteral("system_tables.mssql.sql"), TablesScript(TDBType::dbtMSSQL)));
}

TEST(SystemSchemaGolden, GeneratorsAndSequences) {
    EXPECT_TRUE(MatchesGolden(QStringLiteral("system_generators.interbase.sql"),
                              GeneratorsScript(TDBType::dbtInterbase)));
    EXPECT_TRUE(
        MatchesGolden(QStringLiteral("system_sequences.mssql.sql"), GeneratorsScript(TDBType::dbtMSSQL)));
}
