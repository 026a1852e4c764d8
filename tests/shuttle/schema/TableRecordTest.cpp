#include "Corvelan.Exceptions.h"
#include "DB_RecordColumns.h"

#include <gtest/gtest.h>

namespace {

struct TMappedCase {
    const char* Name;
    TColumnDef Column;
    TFieldKind Kind;
    int Size;
    bool Required;
};

TEST(OrmColumnOf, MapsEachKindOfColumnOnce) {
    const TMappedCase cases[] = {
        {"text", {"CD_CUSTOMER", Varchar(15), NotNull}, ftWideString, 15, true},
        {"fixed text", {"VERSION", Char(5), NotNullOnFirebird}, ftWideString, 5, true},
        {"another engine's width", {"STATE", Varchar(50).OnMSSQL("NVARCHAR(30)")}, ftWideString, 50, false},
        {"integer", {"NM_COPIES", Integer()}, ftInteger, 0, false},
        {"numbered key", {"ID_FILE", Identity("SQ_ID_FILE"), NotNull}, ftInteger, 0, true},
        {"amount", {"IMP_TOTAL", Numeric(15, 3)}, ftFMTBcd, 3, false},
        {"price", {"PRI_UNIT", Numeric(15, 7)}, ftFMTBcd, 7, false},
        {"moment", {"DTE_DAY", Timestamp(), NotNull}, ftTimeStamp, 0, true},
        {"long text", {"REMARKS", TextBlob().Segment(400)}, ftWideMemo, 0, false},
        {"bytes", {"IMG_PHOTO", BinaryBlob()}, ftBlob, 0, false},
        {"untyped object", {"NOTES", RawBlob()}, ftBlob, 0, false},
    };
    for (const TMappedCase& c : cases) {
        const TOrmColumn column = OrmColumnOf(c.Column);
        EXPECT_EQ(column.Name, c.Column.Name) << c.Name;
        EXPECT_EQ(column.Kind, c.Kind) << c.Name;
        EXPECT_EQ(column.Size, c.Size) << c.Name;
        EXPECT_EQ(column.Required, c.Required) << c.Name;
    }
}

const TTableDef& Codes() {
    static const TTableDef table{
        .Name = "CODES", .Columns = {{"CD_CODE", Varchar(3), NotNull}, {"DS_CODE", Varchar(40), NotNull}}};
    return table;
}

const TTableDef& Orders() {
    static const TTableDef table{.Name = "ORDERS",
                                 .Columns = {{"ID_ORDER", Identity("SQ_ID_ORDER"), NotNull},
                                             {"CD_CODE", Varchar(3)},
                                             {"DTE_ORDER", Timestamp(), NotNull},
                                             {"IMP_TOTAL", Numeric(15, 3)},
                                             {"PASSWORD", Varchar(40)},
                                             {"NOTES", RawBlob()}}};
    return table;
}

QStringList Names(const TRecordColumns& columns) {
    QStringList names;
    for (const TRecordColumn& column : columns)
        names << column.Name();
    return names;
}

TEST(TableRecord, TakesTheTableAndStatesOnlyItsDifferences) {
    const TRecordColumns columns = TTableRecord(Orders())
                                       .Without({QStringLiteral("IMP_TOTAL")})
                                       .Move({QStringLiteral("DTE_ORDER")}, QStringLiteral("ID_ORDER"))
                                       .HeldAs(QStringLiteral("NOTES"), ftWideMemo)
                                       .Optional({QStringLiteral("ID_ORDER")})
                                       .Secret({QStringLiteral("PASSWORD")})
                                       .Joined(QStringLiteral("DS_CODE"), Codes(), QStringLiteral("DS_CODE"),
                                               QStringLiteral("COD.DS_CODE"))
                                       .After(QStringLiteral("CD_CODE"))
                                       .Computed({QStringLiteral("SHOW_CODE"), ftWideString, 44})
                                       .Columns();
    EXPECT_EQ(Names(columns),
              (QStringList{"ID_ORDER", "DTE_ORDER", "CD_CODE", "DS_CODE", "PASSWORD", "NOTES", "SHOW_CODE"}));
    EXPECT_EQ(StoredNames(columns), (QStringList{"ID_ORDER", "DTE_ORDER", "CD_CODE", "PASSWORD", "NOTES"}));

    const TRecordColumn& id = columns[0];
    EXPECT_FALSE(id.Column.Required);
    EXPECT_EQ(id.Table, &Orders());
    EXPECT_TRUE(columns[1].Column.Required);
    // A joined column takes its source's shape, never required, and is read by its expression.
    const TRecordColumn& description = columns[3];
    EXPECT_EQ(description.Origin, TColumnOrigin::Joined);
    EXPECT_EQ(description.Table, &Codes());
    EXPECT_EQ(description.Column.Size, 40);
    EXPECT_FALSE(description.Column.Required);
    EXPECT_EQ(SelectItem(description, QStringLiteral("ORD")), QStringLiteral("COD.DS_CODE"));
    EXPECT_EQ(SelectItem(columns[2], QStringLiteral("ORD")), QStringLiteral("ORD.CD_CODE"));
    EXPECT_TRUE(columns[4].Secret);
    EXPECT_EQ(columns[5].Column.Kind, ftWideMemo);
    EXPECT_TRUE(columns[5].Reshaped);
    EXPECT_EQ(columns[6].Origin, TColumnOrigin::Computed);
    EXPECT_TRUE(SelectItem(columns[6], QStringLiteral("ORD")).isEmpty());
}

TEST(TableRecord, AnOwnOrderLeavesOutTheRestAndKeepsPlacesForTheReadColumns) {
    const TRecordColumns columns =
        TTableRecord(Orders(),
                     {QStringLiteral("CD_CODE"), QStringLiteral("DS_CODE"), QStringLiteral("ID_ORDER")})
            .Joined(QStringLiteral("DS_CODE"), Codes(), QStringLiteral("DS_CODE"))
            .Columns();
    EXPECT_EQ(Names(columns), (QStringList{"CD_CODE", "DS_CODE", "ID_ORDER"}));
    EXPECT_EQ(columns[1].Origin, TColumnOrigin::Joined);
}

TEST(TableRecord, AWrongDescriptionThrows) {
    const auto wrong = [](const std::function<void()>& describe) {
        try {
            describe();
        } catch (const Exception&) {
            return true;
        }
        return false;
    };
    EXPECT_TRUE(wrong([] { TTableRecord(Orders()).Without({QStringLiteral("DS_ORDER")}); }));
    EXPECT_TRUE(wrong([] { TTableRecord(Orders()).HeldAs(QStringLiteral("DS_ORDER"), ftWideMemo); }));
    EXPECT_TRUE(wrong([] { TTableRecord(Orders(), {QStringLiteral("DS_CODE")}).Columns(); }));
    EXPECT_TRUE(wrong([] {
        TTableRecord(Orders()).Joined(QStringLiteral("CD_CODE"), Codes(), QStringLiteral("CD_CODE"));
    }));
    EXPECT_TRUE(wrong(
        [] { TTableRecord(Orders()).Joined(QStringLiteral("DS_X"), Codes(), QStringLiteral("DS_X")); }));
    EXPECT_TRUE(wrong([] { TTableRecord(Orders()).After(QStringLiteral("CD_CODE")); }));
}

} // namespace
