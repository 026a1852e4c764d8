#include "Corvelan.Exceptions.h"
#include "DocumentFamilies.h"
#include "GoldenText.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QString FamilyScript(const TDocumentFamily& family, TDBType type) {
    QString text;
    for (const TDocumentTable& table : family.Tables)
        text += TableStepScript(table.StepText(), {&table.Table}, type);
    return text;
}

QString GoldenName(const TDocumentFamily& family, const QString& dialect) {
    return QStringLiteral("documents_%1.%2.sql").arg(family.Code.toLower(), dialect);
}

QStringList Names(const QList<TColumnDef>& columns) {
    QStringList names;
    for (const TColumnDef& column : columns)
        names << column.Name;
    return names;
}

} // namespace

TEST(DocumentTablesGolden, EachFamilyOnFirebirdAndSqlServer) {
    for (const TDocumentFamily* family : AllDocumentFamilies()) {
        EXPECT_TRUE(MatchesGolden(GoldenName(*family, QStringLiteral("firebird")),
                                  FamilyScript(*family, TDBType::dbtFirebird)));
        EXPECT_TRUE(MatchesGolden(GoldenName(*family, QStringLiteral("mssql")),
                                  FamilyScript(*family, TDBType::dbtMSSQL)));
    }
}

// InterBase writes the Firebird statements with numbered BLOB sub-types, nothing else.
TEST(DocumentTablesGolden, InterbaseDiffersFromFirebirdInTheBlobSubTypesOnly) {
    for (const TDocumentFamily* family : AllDocumentFamilies()) {
        QString expected = FamilyScript(*family, TDBType::dbtFirebird);
        expected.replace(QStringLiteral("SUB_TYPE TEXT"), QStringLiteral("SUB_TYPE 1"))
            .replace(QStringLiteral("SUB_TYPE BINARY"), QStringLiteral("SUB_TYPE 2"));
        EXPECT_EQ(FamilyScript(*family, TDBType::dbtInterbase), expected) << family->Code.toStdString();
    }
}

// The payment event names its two document columns after the dialect; the counts match.
TEST(DocumentTablesGolden, PaymentEventNamesItsDocumentColumnsPerDialect) {
    const TTableDef& header = PaymentEventTables().first().Table;
    QStringList firebird, mssql;
    for (const TColumnDef& column : header.Columns) {
        if (!column.Type.TypeIn(TSqlDialect::Firebird).isEmpty()) firebird << column.Name;
        if (!column.Type.TypeIn(TSqlDialect::MSSQL).isEmpty()) mssql << column.Name;
    }
    EXPECT_EQ(firebird.mid(28, 2), (QStringList{"REF_DOCUMENTO", "DTE_DOCUMENTO"}));
    EXPECT_EQ(mssql.mid(28, 2), (QStringList{"REF_DOCUMENT", "DTE_DOCUMENT"}));
    EXPECT_EQ(header.ColumnCount(TSqlDialect::Firebird), 44);
    EXPECT_EQ(header.ColumnCount(TSqlDialect::MSSQL), 44);
}

TEST(ColumnEdits, ChangeTheListInPlace) {
    const QList<TColumnDef> model{{"A", Integer()}, {"B", Varchar(3)}, {"C", Integer()}, {"D", Integer()}};
    const QList<TColumnDef> edited = TColumnEdits(model)
                                         .Rename("A", "A2")
                                         .InsertAfter("B", {{"B1", Integer()}, {"B2", Integer()}})
                                         .Replace("C", {{"C1", Integer()}, {"C2", Integer()}})
                                         .Retype("B", Varchar(50))
                                         .Drop({"D", "B1"})
                                         .Columns();
    EXPECT_EQ(Names(edited), (QStringList{"A2", "B", "B2", "C1", "C2"}));
    EXPECT_EQ(edited[1].Type.Firebird, QStringLiteral("VARCHAR(50)"));
    EXPECT_EQ(Names(model), (QStringList{"A", "B", "C", "D"}));
}

TEST(ColumnEdits, RefuseAColumnTheListLacks) {
    TColumnEdits edits({{"A", Integer()}});
    EXPECT_THROW(edits.Rename("X", "Y"), Exception);
    EXPECT_THROW(edits.Retype("X", Integer()), Exception);
    EXPECT_THROW(edits.Replace("X", {}), Exception);
    EXPECT_THROW(edits.InsertAfter("X", {}), Exception);
    EXPECT_THROW(edits.Drop({"A", "A"}), Exception);
}
