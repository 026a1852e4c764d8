// The derivation of default search columns from a list query's SQL text, and the
// registry the data modules hand their list queries to. No database.
#include "Corvelan.ListQueries.h"
#include "ModelToolsSearchs.h"
#include "ORMSearch.h"

#include <gtest/gtest.h>

namespace {

struct TTokenizerCase {
    const char* Name;
    QStringList SQL;
    QStringList Columns;
};

const TTokenizerCase TokenizerCases[] = {
    {"aliases", {"SELECT C.CD_CUSTOMER, C.DS_CUSTOMER FROM CUSTOMERS C"}, {"C.CD_CUSTOMER", "C.DS_CUSTOMER"}},
    {"a column without alias is no candidate", {"SELECT CD_ROUTE, R.DS_ROUTE FROM ROUTES R"}, {"R.DS_ROUTE"}},
    {"an expression with an AS name",
     {"SELECT (L.QTY * L.PRICE) AS IMP_LINE, L.CD_ITEM FROM LINES L"},
     {"L.QTY", "L.PRICE", "L.CD_ITEM"}},
    {"an alias behind a column is not seen",
     {"SELECT FA2.DS_FAMILY DS_FAMILY_PARENT FROM FAMILIES FA2"},
     {"FA2.DS_FAMILY"}},
    {"quoted identifiers leave a lone dot", {"SELECT \"C\".\"CD_X\", C.DS_X FROM T C"}, {".", "C.DS_X"}},
    {"a concatenation",
     {"SELECT P.NAME || ' ' || P.SURNAME AS FULL_NAME FROM PEOPLE P"},
     {"P.NAME", "P.SURNAME"}},
    {"a sub-select in the select list",
     {"SELECT I.CD_ITEM, (SELECT COUNT(*) FROM COMPONENTS COM WHERE COM.CD_PARENT = I.CD_ITEM) AS N,",
      "I.DS_ITEM FROM ITEMS I"},
     {"I.CD_ITEM", "COM.CD_PARENT", "I.DS_ITEM"}},
    {"comments are read as text",
     {"SELECT A.X, -- B.Y is gone", "/* C.Z */ A.W FROM T A"},
     {"A.X", "B.Y", "C.Z", "A.W"}},
    {"a FROM in a literal after the real one reads the conditions too",
     {"SELECT A.X FROM T A WHERE A.NOTE <> 'FROM'"},
     {"A.X", "A.NOTE"}},
    {"a FROM in a literal of the select list", {"SELECT 'FROM HERE' AS T, A.X FROM T A"}, {"A.X"}},
    {"keywords and CASE",
     {"SELECT CASE WHEN A.F = 'Y' THEN A.G ELSE B.H END FROM T A"},
     {"A.F", "A.G", "B.H"}},
    {"the first spelling of a name in any letter case",
     {"SELECT A.CD_X, a.cd_x, A.Cd_X FROM T A"},
     {"A.CD_X"}},
    {"at most 30 characters",
     {"SELECT ABCDEFGHIJ.ABCDEFGHIJKLMNOPQRSTU, ABCDEFGHI.ABCDEFGHIJKLMNOPQRST FROM T"},
     {"ABCDEFGHI.ABCDEFGHIJKLMNOPQRST"}},
    {"a decimal number leaves its fraction", {"SELECT 12.5 * A.P, 3 FROM T A"}, {".5", "A.P"}},
    {"lines joined", {"SELECT A.X,", "A.Y", "FROM T A"}, {"A.X", "A.Y"}},
    {"two dots", {"SELECT S.T.C FROM X"}, {"S.T.C"}},
    {"a letter outside A-Z ends the word", {"SELECT A.NOMBRÉ, A.ŁAD FROM T A"}, {"A.NOMBR", "A."}},
    {"without FROM", {"SELECT A.X"}, {}},
    {"a lower-case from is no FROM", {"select a.x from t a"}, {}},
    {"FROM at the very beginning", {"FROM A.X"}, {}},
    {"the last FROM inside a longer word cuts it", {"SELECT A.X, T.CD_FROMAGE"}, {"A.X", "T.CD_"}},
    {"empty", {}, {}},
    {"blank and control characters", {"  ", "\t\x01"}, {}},
};

TListQuery Query(const QStringList& ASQL, const QList<TListQueryField>& AFields) {
    return TListQuery{QStringLiteral("TEST"), {}, ASQL, AFields};
}

TListQueryField Text(const char* AName) {
    return {QLatin1String(AName), ftWideString};
}

} // namespace

TEST(ToolsSearchsTokenizer, PicksTheQualifiedNamesOfTheSelectList) {
    for (const TTokenizerCase& example : TokenizerCases)
        EXPECT_EQ(TToolsSearchsModel::GetColumns(example.SQL), example.Columns) << example.Name;
}

TEST(ToolsSearchsTokenizer, BareNameIsTheSecondPiece) {
    EXPECT_EQ(TToolsSearchsModel::GetColumnName(QStringLiteral("ITM.CD_ITEM")), QStringLiteral("CD_ITEM"));
    EXPECT_EQ(TToolsSearchsModel::GetColumnName(QStringLiteral("A.B.C")), QStringLiteral("B"));
    EXPECT_EQ(TToolsSearchsModel::GetColumnName(QStringLiteral("A.")), QString());
    EXPECT_EQ(TToolsSearchsModel::GetColumnName(QStringLiteral(".X")), QStringLiteral("X"));
}

TEST(ToolsSearchsTokenizer, DataTypeFollowsTheDeclaredKind) {
    const QList<std::pair<TFieldKind, const char*>> kinds{
        {ftSmallint, "NUMERIC"},   {ftInteger, "NUMERIC"},  {ftLargeint, "NUMERIC"},  {ftAutoInc, "NUMERIC"},
        {ftFloat, "NUMERIC"},      {ftCurrency, "NUMERIC"}, {ftFMTBcd, "NUMERIC"},    {ftString, "VARCHAR"},
        {ftWideString, "VARCHAR"}, {ftWideMemo, "VARCHAR"}, {ftBlob, "VARCHAR"},      {ftDate, "VARCHAR"},
        {ftTime, "VARCHAR"},       {ftDateTime, "VARCHAR"}, {ftTimeStamp, "VARCHAR"},
    };
    for (const auto& [kind, type] : kinds)
        EXPECT_EQ(TToolsSearchsModel::GetColumnDataType(QStringLiteral("cd_x"), Query({}, {{"CD_X", kind}})),
                  QLatin1String(type))
            << int(kind);
    EXPECT_EQ(TToolsSearchsModel::GetColumnDataType(QStringLiteral("CD_Y"), Query({}, {Text("CD_X")})),
              QStringLiteral("NOT_FOUND"));
    EXPECT_EQ(TToolsSearchsModel::GetColumnDataType(QString(), Query({}, {Text("CD_X")})),
              QStringLiteral("NOT_FOUND"));
}

TEST(ToolsSearchsTokenizer, SearchableNamesAreComparedWithCase) {
    EXPECT_TRUE(TToolsSearchsModel::IsASearchableField(QStringLiteral("CD_ITEM")));
    EXPECT_TRUE(TToolsSearchsModel::IsASearchableField(QStringLiteral("DS_FAMILIY")));
    EXPECT_TRUE(TToolsSearchsModel::IsASearchableField(QStringLiteral("SHOE_CLOTHING_SIZE")));
    EXPECT_FALSE(TToolsSearchsModel::IsASearchableField(QStringLiteral("cd_item")));
    EXPECT_FALSE(TToolsSearchsModel::IsASearchableField(QStringLiteral("PRICE")));
}

TEST(ToolsSearchsDerivation, TheDiscountsExample) {
    const TListQuery discounts =
        Query({"SELECT DIS.CD_DISCOUNT, DIS.DS_DISCOUNT, DIS.PRC_DISCOUNT, DIS.OVER_PREVIOUS, DIS.FINANCIAL",
               "FROM DISCOUNTS DIS"},
              {Text("CD_DISCOUNT"),
               Text("DS_DISCOUNT"),
               {"PRC_DISCOUNT", ftFMTBcd},
               Text("OVER_PREVIOUS"),
               Text("FINANCIAL")});
    const QList<TSearchFieldRow> expected{
        {"DIS.CD_DISCOUNT", "CD_DISCOUNT", 1, "VARCHAR", "Y"},
        {"DIS.DS_DISCOUNT", "DS_DISCOUNT", 2, "VARCHAR", "Y"},
        {"DIS.PRC_DISCOUNT", "PRC_DISCOUNT", 3, "NUMERIC", "N"},
        {"DIS.OVER_PREVIOUS", "OVER_PREVIOUS", 4, "VARCHAR", "N"},
        {"DIS.FINANCIAL", "FINANCIAL", 5, "VARCHAR", "N"},
    };
    EXPECT_EQ(TToolsSearchsModel::DeriveSearchFields(discounts), expected);
}

TEST(ToolsSearchsDerivation, SameBareNameTwiceGivesTwoRows) {
    const TListQuery families = Query(
        {"SELECT FA1.CD_FAMILY, FA1.DS_FAMILY, FA2.DS_FAMILY DS_FAMILY_PARENT, PLCUST.PRICE, PLSALES.PRICE",
         "FROM FAMILIES FA1 LEFT JOIN FAMILIES FA2 ON FA2.CD_FAMILY = FA1.CD_FAMILY_PARENT"},
        {Text("CD_FAMILY"), Text("DS_FAMILY"), Text("DS_FAMILY_PARENT"), {"PRICE", ftFMTBcd}});
    const QList<TSearchFieldRow> expected{
        {"FA1.CD_FAMILY", "CD_FAMILY", 1, "VARCHAR", "Y"}, {"FA1.DS_FAMILY", "DS_FAMILY", 2, "VARCHAR", "Y"},
        {"FA2.DS_FAMILY", "DS_FAMILY", 3, "VARCHAR", "Y"}, {"PLCUST.PRICE", "PRICE", 4, "NUMERIC", "N"},
        {"PLSALES.PRICE", "PRICE", 5, "NUMERIC", "N"},
    };
    EXPECT_EQ(TToolsSearchsModel::DeriveSearchFields(families), expected);
}

// A candidate without a row keeps its position; a name too long for a row is no candidate at all.
TEST(ToolsSearchsDerivation, SkippedCandidatesLeaveGapsInTheOrder) {
    const TListQuery items = Query(
        {"SELECT ITM.CD_ITEM, (SELECT COUNT(*) FROM COMPOSITIONS COM WHERE COM.CD_PARENT = ITM.CD_ITEM)",
         "AS NM_COMPONENTS, ABCDEFGHIJ.ABCDEFGHIJKLMNOPQRSTU, ITM.DS_ITEM, ITM.DTE_UPDATE, ITM.QTY_PIECES,",
         "ITM.CD_ITEM_TYPE. , S.CD_ITEM_TYPE.X, CD_ALONE FROM ITEMS ITM"},
        {Text("CD_ITEM"),
         {"NM_COMPONENTS", ftInteger},
         Text("DS_ITEM"),
         {"DTE_UPDATE", ftDate},
         {"QTY_PIECES", ftInteger},
         Text("CD_ITEM_TYPE"),
         Text("CD_ALONE"),
         Text("ABCDEFGHIJKLMNOPQRSTU")});
    const QList<TSearchFieldRow> expected{
        {"ITM.CD_ITEM", "CD_ITEM", 1, "VARCHAR", "Y"},
        {"ITM.DS_ITEM", "DS_ITEM", 3, "VARCHAR", "Y"},
        {"ITM.DTE_UPDATE", "DTE_UPDATE", 4, "VARCHAR", "Y"},
        {"ITM.QTY_PIECES", "QTY_PIECES", 5, "NUMERIC", "Y"},
    };
    // "ITM.CD_ITEM_TYPE." and "S.CD_ITEM_TYPE.X" name a declared field but are no column names.
    EXPECT_EQ(TToolsSearchsModel::DeriveSearchFields(items), expected);
}

TEST(ListQueryRegistry, ACodeIsRegisteredOnceAndKeepsItsPlace) {
    TListQueryRegistry registry;
    EXPECT_EQ(registry.Find(QStringLiteral("CUSTOMERS")), nullptr);
    registry.Register({QStringLiteral("CUSTOMERS"), {}, {QStringLiteral("SELECT 1")}, {}});
    registry.Register({QStringLiteral("TAXES"), QStringLiteral("Taxes"), {}, {}});
    registry.Register({QStringLiteral("CUSTOMERS"), {}, {QStringLiteral("SELECT 2")}, {}});
    ASSERT_EQ(registry.Entries().size(), 2u);
    EXPECT_EQ(registry.Entries()[0].SQL, QStringList{QStringLiteral("SELECT 2")});
    EXPECT_EQ(registry.Entries()[1].SearchCode, QStringLiteral("TAXES"));
    EXPECT_FALSE(registry.Contains(QStringLiteral("customers")));

    EXPECT_EQ(registry.Find(QStringLiteral("CUSTOMERS"))->SearchDescription(), QStringLiteral("Customers"));
    EXPECT_EQ(registry.Find(QStringLiteral("TAXES"))->SearchDescription(), QStringLiteral("Taxes"));
    EXPECT_EQ(StandardSearchDescription(QStringLiteral("ORDERS_MNF")),
              QStringLiteral("Orders (Manufacturing)"));
    EXPECT_EQ(StandardSearchDescription(QStringLiteral("GET_LIN_DELIVERYN_SLS")),
              QStringLiteral("Lns Dlv Notes Sales"));
    EXPECT_EQ(StandardSearchDescription(QStringLiteral("PRICE_SCHEMAS")), QStringLiteral("PRICE_SCHEMAS"));
    registry.Clear();
    EXPECT_TRUE(registry.Entries().empty());
}

TEST(ListQueryRegistry, ARecordDeclaresItsFields) {
    const TListQuery query{
        QStringLiteral("SEARCHS"), {}, {}, ListQueryFieldsOf(TSearchOrm(TDisplayFormats()))};
    EXPECT_EQ(query.Fields.size(), 7);
    ASSERT_NE(query.FindField(QStringLiteral("field_order")), nullptr);
    EXPECT_EQ(query.FindField(QStringLiteral("field_order"))->Kind, ftInteger);
    EXPECT_EQ(TToolsSearchsModel::GetColumnDataType(QStringLiteral("CD_FIELD"), query),
              QStringLiteral("VARCHAR"));
}
