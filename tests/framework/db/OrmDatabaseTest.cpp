#include "Corvelan.ORMUser.h"
#include "Corvelan.Query.h"
#include "SampleOrm.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace {

const QStringList Columns = {"CD_ITEM",    "QTY_UNITS",    "PRI_UNIT",  "IMP_TOTAL",
                             "DEC_WEIGHT", "DTE_DELIVERY", "IS_URGENT", "ID"};

void Store(TDBController& db, const TCustomOrm& record) {
    QStringList names;
    QStringList params;
    for (const QString& column : Columns) {
        names << column;
        params << QStringLiteral(":prm") + column;
    }
    auto insert = db.GetQuery({QStringLiteral("INSERT INTO ITEMS (%1)").arg(names.join(u',')),
                               QStringLiteral("VALUES (%1)").arg(params.join(u','))});
    for (const QString& column : Columns)
        insert->SetParam(QStringLiteral("prm") + column, record.Field(column).SQLValue());
    insert->ExecSQL();
}

void Load(TDBController& db, TCustomOrm& record) {
    auto select = db.GetQuery({QStringLiteral("SELECT %1 FROM ITEMS").arg(Columns.join(u','))});
    select->Open();
    record.New();
    for (const QString& column : Columns)
        record.Field(column).SetAsVariant(select->Value(column));
    record.Post();
}

} // namespace

TEST(OrmDatabase, ValuesTravelThroughTheDatabaseAtTheirColumnScale) {
    TestDatabase database;
    database.DB().ExecuteDirect(QStringLiteral(
        "CREATE TABLE ITEMS (CD_ITEM VARCHAR(5) NOT NULL, QTY_UNITS NUMERIC(15,3), PRI_UNIT NUMERIC(15,7), "
        "IMP_TOTAL NUMERIC(15,3), DEC_WEIGHT DOUBLE PRECISION, DTE_DELIVERY TIMESTAMP, IS_URGENT CHAR(1), ID "
        "INTEGER)"));
    TSampleOrm written;
    written.New();
    written.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("ñandú"));
    written.Field(QStringLiteral("QTY_UNITS")).SetAsString(QStringLiteral("1.0015"));
    written.Field(QStringLiteral("PRI_UNIT")).SetAsString(QStringLiteral("1234567.1234567"));
    written.Field(QStringLiteral("IMP_TOTAL")).SetAsString(QStringLiteral("2.0005"));
    written.Field(QStringLiteral("DEC_WEIGHT")).SetAsFloat(0.1);
    written.Field(QStringLiteral("DTE_DELIVERY"))
        .SetAsDateTime(QDateTime(QDate(2024, 2, 29), QTime(8, 15, 30)));
    written.Field(QStringLiteral("IS_URGENT")).SetAsBoolean(true);
    written.Post(); // ID stays null
    Store(database.DB(), written);

    TSampleOrm read;
    Load(database.DB(), read);
    EXPECT_EQ(read.Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("ñandú"));
    EXPECT_EQ(read.Field(QStringLiteral("QTY_UNITS")).AsString(), QStringLiteral("1.002")); // half to even
    EXPECT_EQ(read.Field(QStringLiteral("IMP_TOTAL")).AsString(), QStringLiteral("2"));     // 2.0005 -> 2.000
    EXPECT_EQ(read.Field(QStringLiteral("PRI_UNIT")).AsString(), QStringLiteral("1234567.1234567"));
    EXPECT_DOUBLE_EQ(read.Field(QStringLiteral("DEC_WEIGHT")).AsFloat(), 0.1);
    EXPECT_EQ(read.Field(QStringLiteral("DTE_DELIVERY")).AsDateTime(),
              QDateTime(QDate(2024, 2, 29), QTime(8, 15, 30)));
    EXPECT_TRUE(read.Field(QStringLiteral("IS_URGENT")).AsBoolean());
    EXPECT_TRUE(read.Field(QStringLiteral("ID")).IsNull());
}
