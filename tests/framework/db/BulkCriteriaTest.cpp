// The criteria language of the bulk searches: the shared functions, the conditions as
// golden text, the refusals, and the conditions run on an embedded Firebird database.
#include "ColumnsOrm.h"
#include "Corvelan.BulkCriteria.h"
#include "TestDatabase.h"
#include "TestFailures.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

const QList<TCriterionColumn> Columns{
    {QStringLiteral("V"), QStringLiteral("V"), TCriterionForm::Pattern, 20},
    {QStringLiteral("N"), QStringLiteral("N"), TCriterionForm::Number, 0},
    {QStringLiteral("TV"), QStringLiteral("V"), TCriterionForm::CompareText, 20},
    {QStringLiteral("CV"), QStringLiteral("V"), TCriterionForm::ChosenCode, 20}};

QString Lines(const TBulkConditions& AConditions) {
    return AConditions.Lines().join(QLatin1Char('\n'));
}

TEST(BulkCriteria, PatternsBecomeTheEnginesLikePatterns) {
    const struct {
        QString Typed;
        QString Firebird;
        QString SQLServer;
    } cases[] = {
        {QStringLiteral("A?_*"), QStringLiteral("A_\\_%"), QStringLiteral("A_[_]%")},
        {QStringLiteral("O'K*"), QStringLiteral("O'K%"), QStringLiteral("O'K%")},
        {QStringLiteral("50%"), QStringLiteral("50%"), QStringLiteral("50%")},
        {QStringLiteral("a\\b"), QStringLiteral("a\\\\b"), QStringLiteral("a\\b")},
        {QStringLiteral("[A]_"), QStringLiteral("[A]\\_"), QStringLiteral("[[]A][_]")},
        {QStringLiteral("??"), QStringLiteral("__"), QStringLiteral("__")},
        {QStringLiteral("   "), QStringLiteral("   "), QStringLiteral("   ")},
        {QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BulkCriteria::Jockers(c.Typed, TDBType::dbtFirebird), c.Firebird) << c.Typed.toStdString();
        EXPECT_EQ(BulkCriteria::Jockers(c.Typed, TDBType::dbtInterbase), c.Firebird) << c.Typed.toStdString();
        EXPECT_EQ(BulkCriteria::Jockers(c.Typed, TDBType::dbtMSSQL), c.SQLServer) << c.Typed.toStdString();
    }
}

TEST(BulkCriteria, TextsAreClassifiedInTheirOrder) {
    const struct {
        const char* Text;
        bool Comparison, Range, List;
    } cases[] = {
        {"> 2000", true, false, false},        {"1000 AND 2000", false, true, false},
        {"1000 and 2000", false, true, false}, {"600,800", false, false, true},
        {"750", false, false, false},          {">=100 AND <=200", true, true, false},
        {"   ", false, false, false},          {"BRANDON", false, true, false},
    };
    for (const auto& c : cases) {
        const QString text = QLatin1String(c.Text);
        EXPECT_EQ(BulkCriteria::IsComparation(text), c.Comparison) << c.Text;
        EXPECT_EQ(BulkCriteria::IsBetween(text), c.Range) << c.Text;
        EXPECT_EQ(BulkCriteria::IsARange(text), c.List) << c.Text;
    }
}

TEST(BulkCriteria, SQLServerConditionsAsGoldenText) {
    TBulkConditions conditions(Columns, TDBType::dbtMSSQL, TBulkConditions::TJoin::CheckFirst);
    EXPECT_TRUE(conditions.Add(QStringLiteral("V"), QStringLiteral("A_B*")));
    EXPECT_TRUE(conditions.Add(QStringLiteral("N"), QStringLiteral("40 and 90")));
    EXPECT_TRUE(conditions.Add(QStringLiteral("TV"), QStringLiteral(">= B12")));
    EXPECT_FALSE(conditions.Add(QStringLiteral("CV"), QStringLiteral("  ")));
    EXPECT_EQ(Lines(conditions), QStringLiteral("WHERE\n"
                                                "V LIKE :prmV\n"
                                                "AND\n"
                                                "N BETWEEN CAST(:prmN_1 AS DECIMAL(18,4)) AND "
                                                "CAST(:prmN_2 AS DECIMAL(18,4))\n"
                                                "AND\n"
                                                "V >= :prmTV"));
    EXPECT_EQ(conditions.Params(), (QVariantMap{{QStringLiteral("prmV"), QStringLiteral("A[_]B%")},
                                                {QStringLiteral("prmN_1"), QStringLiteral("40.0000")},
                                                {QStringLiteral("prmN_2"), QStringLiteral("90.0000")},
                                                {QStringLiteral("prmTV"), QStringLiteral("B12")}}));
    EXPECT_EQ(conditions.Memo().join(QLatin1Char('\n')),
              QStringLiteral("WHERE\n"
                             "V LIKE N'A[_]B%'\n"
                             "AND\n"
                             "N BETWEEN CAST(40 AS DECIMAL(18,4)) AND CAST(90 AS DECIMAL(18,4))\n"
                             "AND\n"
                             "V >= N'B12'"));

    // After the base query's active-row condition: one "AND (...)" per criterion.
    TBulkConditions after(Columns, TDBType::dbtMSSQL, TBulkConditions::TJoin::AfterActiveRow);
    after.Add(QStringLiteral("V"), QStringLiteral("[*"), true);
    after.Add(QStringLiteral("N"), QStringLiteral(" 40 , 120 ,7.5"));
    after.Add(QStringLiteral("CV"), QStringLiteral(" C1 "));
    after.Add(QStringLiteral("V"), QStringLiteral("ignored"), false, true);
    after.AddFixed(QStringLiteral("NOT EXISTS (SELECT 1 FROM X)"));
    EXPECT_EQ(Lines(after),
              QStringLiteral("AND (V NOT LIKE :prmV)\n"
                             "AND (N IN (CAST(:prmN_1 AS DECIMAL(18,4)), CAST(:prmN_2 AS DECIMAL(18,4)), "
                             "CAST(:prmN_3 AS DECIMAL(18,4))))\n"
                             "AND (V = :prmCV)\n"
                             "AND (V IS NULL)\n"
                             "AND (NOT EXISTS (SELECT 1 FROM X))"));
    EXPECT_EQ(after.Params().value(QStringLiteral("prmV")).toString(), QStringLiteral("[[]%"));
    EXPECT_EQ(after.Params().value(QStringLiteral("prmN_3")).toString(), QStringLiteral("7.5000"));
    EXPECT_EQ(after.Params().value(QStringLiteral("prmCV")).toString(), QStringLiteral("C1"));
}

TEST(BulkCriteria, FirebirdEscapesTheUnderscoreAndWidensTheOperands) {
    TBulkConditions conditions(Columns, TDBType::dbtFirebird, TBulkConditions::TJoin::CheckFirst);
    conditions.Add(QStringLiteral("V"), QStringLiteral("O'Neil*"));
    conditions.Add(QStringLiteral("TV"), QStringLiteral("<> a value longer than its column"));
    conditions.Add(QStringLiteral("N"), QStringLiteral("<= 60"));
    EXPECT_EQ(Lines(conditions), QStringLiteral("WHERE\n"
                                                "V LIKE CAST(:prmV AS VARCHAR(40)) ESCAPE '\\'\n"
                                                "AND\n"
                                                "V <> CAST(:prmTV AS VARCHAR(30))\n"
                                                "AND\n"
                                                "N <= CAST(:prmN AS DECIMAL(18,4))"));
    // The memo shows the values written in, quotes doubled; for display only.
    EXPECT_EQ(conditions.Memo().at(1), QStringLiteral("V LIKE CAST('O''Neil%' AS VARCHAR(40)) ESCAPE '\\'"));
    EXPECT_EQ(conditions.Params().value(QStringLiteral("prmV")).toString(), QStringLiteral("O'Neil%"));
}

TEST(BulkCriteria, ACriterionFittingNoFormIsRefusedBeforeAnySQL) {
    const struct {
        const char* Column;
        const char* Typed;
    } refused[] = {
        {"N", "60 and"},
        {"N", "4O"},
        {"N", "> 0 OR 1=1"},
        {"N", "1); DELETE FROM T; --"},
        {"N", ">=100 AND <=200"},
        {"N", "1 AND 2 AND 3"},
        {"N", "1,,2"},
        {"N", "40,"},
        {"N", "="},
        {"N", "4>3"},
        {"N", "=>5"},
        {"N", "1e3"},
        {"N", "12,5 and 20"},
        {"N", "99999999999999999999"},
        {"N", "100000000000000"},
        {"TV", ">"},
        {"TV", "A=B"},
    };
    for (const auto& c : refused) {
        TBulkConditions conditions(Columns, TDBType::dbtFirebird, TBulkConditions::TJoin::CheckFirst);
        const QString column = QLatin1String(c.Column);
        const QString typed = QLatin1String(c.Typed);
        EXPECT_EQ(MessageOf([&] { conditions.Add(column, typed); }),
                  QStringLiteral("The criterion of %1 is not valid: %2").arg(column, typed))
            << c.Typed;
        EXPECT_TRUE(conditions.IsEmpty()) << c.Typed;
        EXPECT_TRUE(conditions.Lines().isEmpty()) << c.Typed;
        EXPECT_TRUE(conditions.Params().isEmpty()) << c.Typed;
    }
    TBulkConditions spanish(Columns, TDBType::dbtFirebird, TBulkConditions::TJoin::CheckFirst,
                            TLanguageLocation::es_ES);
    try {
        spanish.Add(QStringLiteral("N"), QStringLiteral("4O"));
        ADD_FAILURE() << "accepted";
    } catch (const EInvalidCriterion& error) {
        EXPECT_EQ(error.Message(), QString::fromUtf8("El criterio de N no es válido: 4O"));
        EXPECT_EQ(error.Column(), QStringLiteral("N"));
        EXPECT_EQ(error.Typed(), QStringLiteral("4O"));
    }
    // Only the tool's own columns and order columns.
    EXPECT_EQ(MessageOf([&] { spanish.Add(QStringLiteral("N; DROP TABLE T"), QStringLiteral("1")); }),
              QStringLiteral("The search has no criterion 'N; DROP TABLE T'"));
    const QStringList order{QStringLiteral("V"), QStringLiteral("N")};
    EXPECT_EQ(BulkCriteria::OrderIndex(QStringLiteral(" N "), order), 1);
    EXPECT_EQ(BulkCriteria::OrderIndex(QStringLiteral("  "), order), -1);
    EXPECT_EQ(MessageOf([&] { BulkCriteria::OrderIndex(QStringLiteral("1 DESC"), order); }),
              QStringLiteral("The list cannot be ordered by '1 DESC'"));
}

TEST(BulkCriteria, RecordsGiveTheirCriteriaAndTwins) {
    // A criteria record with a pattern and its twins.
    TColumnsOrm criteria({{QStringLiteral("V"), ftWideString, 20},
                          {QStringLiteral("NOT_V"), ftWideString, 1},
                          {QStringLiteral("WITHOUT_V"), ftWideString, 1},
                          {QStringLiteral("N"), ftFMTBcd, 4}});
    criteria.New();
    criteria.Field(QStringLiteral("V")).SetAsString(QStringLiteral("M*"));
    criteria.Field(QStringLiteral("NOT_V")).SetAsString(QStringLiteral("Y"));
    criteria.Field(QStringLiteral("N")).SetAsString(QStringLiteral("-5"));
    criteria.Post();
    TBulkConditions conditions(Columns, TDBType::dbtMSSQL, TBulkConditions::TJoin::CheckFirst);
    EXPECT_TRUE(conditions.AddFrom(criteria, QStringLiteral("V")));
    EXPECT_TRUE(conditions.AddFrom(criteria, QStringLiteral("N")));
    EXPECT_EQ(Lines(conditions),
              QStringLiteral("WHERE\nV NOT LIKE :prmV\nAND\nN = CAST(:prmN AS DECIMAL(18,4))"));
    EXPECT_EQ(conditions.Params().value(QStringLiteral("prmN")).toString(), QStringLiteral("-5.0000"));
    // WITHOUT_ asks for the empty column whatever the pattern and its negation say.
    criteria.Edit();
    criteria.Field(QStringLiteral("WITHOUT_V")).SetAsString(QStringLiteral("Y"));
    criteria.Post();
    TBulkConditions without(Columns, TDBType::dbtMSSQL, TBulkConditions::TJoin::CheckFirst);
    without.AddFrom(criteria, QStringLiteral("V"));
    EXPECT_EQ(Lines(without), QStringLiteral("WHERE\nV IS NULL"));
}

// The table of the language's examples, on a real database.
class BulkCriteriaDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FDB = new TestDatabase();
        FDB->Exec(QStringLiteral("CREATE TABLE T (V VARCHAR(20), N NUMERIC(15,3))"));
        FDB->Exec(QStringLiteral("CREATE TABLE P (V VARCHAR(20))"));
        const struct {
            std::optional<QString> Text;
            const char* Number;
        } rows[] = {{QStringLiteral("MESA"), "12.5"},
                    {QStringLiteral("MESA_2"), "40"},
                    {QStringLiteral("MESAX2"), "60"},
                    {QStringLiteral("MES"), "90"},
                    {std::nullopt, "120"}};
        for (const auto& row : rows)
            FDB->Exec(QStringLiteral("INSERT INTO T (V, N) VALUES (:v, :n)"),
                      {{QStringLiteral("v"), row.Text ? QVariant(*row.Text) : QVariant()},
                       {QStringLiteral("n"), QLatin1String(row.Number)}});
        for (const char* text : {"O'Neil", "O'Neill", "ONeil"})
            FDB->Exec(QStringLiteral("INSERT INTO P (V) VALUES (:v)"),
                      {{QStringLiteral("v"), QLatin1String(text)}});
    }
    static void TearDownTestSuite() {
        delete FDB;
        FDB = nullptr;
    }

    // The column asked for of the rows the criterion selects, sorted; "<null>" for null.
    static QStringList Found(const QString& ATable, const QString& AColumn, const QString& AName,
                             const QString& ATyped, bool ANegated = false, bool AWithout = false) {
        TBulkConditions conditions(Columns, TDBType::dbtFirebird, TBulkConditions::TJoin::CheckFirst);
        conditions.Add(AName, ATyped, ANegated, AWithout);
        auto query = FDB->DB().GetQuery(
            QStringList{QStringLiteral("SELECT %1 FROM %2").arg(AColumn, ATable)} + conditions.Lines());
        query->SetParams(conditions.Params());
        QStringList values;
        for (query->Open(); !query->Eof(); query->Next())
            values << (query->IsNull(AColumn) ? QStringLiteral("<null>")
                                              : query->AsString(AColumn).trimmed());
        values.sort();
        return values;
    }

    static TestDatabase* FDB;
};

TestDatabase* BulkCriteriaDatabaseTest::FDB = nullptr;

QStringList Texts(std::initializer_list<const char*> AValues) {
    QStringList texts;
    for (const char* value : AValues)
        texts << QString::fromUtf8(value);
    texts.sort();
    return texts;
}

TEST_F(BulkCriteriaDatabaseTest, PatternsMatchAsTheUserMeantThem) {
    const struct {
        const char* Typed;
        bool Negated, Without;
        QStringList Expected;
    } cases[] = {
        {"MES*", false, false, Texts({"MESA", "MESA_2", "MESAX2", "MES"})},
        {"MESA?2", false, false, Texts({"MESA_2", "MESAX2"})},
        {"MESA_2", false, false, Texts({"MESA_2"})},
        {"ME%A", false, false, Texts({"MESA"})},
        {"MES?", true, false, Texts({"MES", "MESA_2", "MESAX2"})},
        {"MES*", false, true, Texts({"<null>"})},
        {"MES", false, false, Texts({"MES"})},
        {"*", true, false, {}},
        {"M\\*", false, false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Found(QStringLiteral("T"), QStringLiteral("V"), QStringLiteral("V"), QLatin1String(c.Typed),
                        c.Negated, c.Without),
                  c.Expected)
            << c.Typed;
}

TEST_F(BulkCriteriaDatabaseTest, NumbersCompareRangeAndList) {
    const struct {
        const char* Typed;
        QStringList Expected;
    } cases[] = {
        {"<= 60", Texts({"12.500", "40.000", "60.000"})},
        {"40 and 90", Texts({"40.000", "60.000", "90.000"})},
        {"40 AND 90", Texts({"40.000", "60.000", "90.000"})},
        {" 40 , 120 ", Texts({"40.000", "120.000"})},
        {"<> 40", Texts({"12.500", "60.000", "90.000", "120.000"})},
        {"12.5", Texts({"12.500"})},
        {">120", {}},
        {"=.5", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            Found(QStringLiteral("T"), QStringLiteral("N"), QStringLiteral("N"), QLatin1String(c.Typed)),
            c.Expected)
            << c.Typed;
    for (const char* typed : {"60 and", "4O"})
        EXPECT_EQ(MessageOf([&] {
                      Found(QStringLiteral("T"), QStringLiteral("N"), QStringLiteral("N"),
                            QLatin1String(typed));
                  }),
                  QStringLiteral("The criterion of N is not valid: ") + QLatin1String(typed));
}

TEST_F(BulkCriteriaDatabaseTest, TypedSQLIsRefusedOrMatchedLiterally) {
    const QStringList nonNull = Texts({"MESA", "MESA_2", "MESAX2", "MES"});
    const struct {
        const char* Name;
        const char* Typed;
        QStringList Expected;
    } literal[] = {
        {"V", "> 0 OR 1=1", {}},
        {"TV", "> 0 OR 1=1", nonNull}, // every text after "0 OR 1=1"
        {"CV", "> 0 OR 1=1", {}},
        {"V", "1); DELETE FROM T; --", {}},
        {"TV", "1); DELETE FROM T; --", {}},
        {"CV", "1); DELETE FROM T; --", {}},
    };
    for (const auto& c : literal)
        EXPECT_EQ(
            Found(QStringLiteral("T"), QStringLiteral("V"), QLatin1String(c.Name), QLatin1String(c.Typed)),
            c.Expected)
            << c.Name << ' ' << c.Typed;
    for (const char* typed : {"> 0 OR 1=1", "1); DELETE FROM T; --"})
        EXPECT_FALSE(MessageOf([&] {
                         Found(QStringLiteral("T"), QStringLiteral("N"), QStringLiteral("N"),
                               QLatin1String(typed));
                     }).isEmpty())
            << typed;
    EXPECT_EQ(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM T")), 5);
    EXPECT_EQ(Found(QStringLiteral("P"), QStringLiteral("V"), QStringLiteral("V"), QStringLiteral("O'Neil*")),
              Texts({"O'Neil", "O'Neill"}));
    EXPECT_EQ(
        Found(QStringLiteral("P"), QStringLiteral("V"), QStringLiteral("TV"), QStringLiteral("> O'Neil")),
        Texts({"O'Neill", "ONeil"}));
    // A value longer than the column compares instead of failing.
    EXPECT_EQ(Found(QStringLiteral("P"), QStringLiteral("V"), QStringLiteral("CV"),
                    QStringLiteral("O'Neil and a text far longer than the column")),
              QStringList());
}

} // namespace
