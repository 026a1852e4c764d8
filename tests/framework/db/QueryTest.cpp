#include "Corvelan.Exceptions.h"
#include "Corvelan.Query.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

TEST(RoundDecimalText, RecoversExactValues) {
    struct Case {
        const char* text;
        int scale;
        const char* expected;
    };
    const Case cases[] = {
        {"8.681684299999999", 7, "8.6816843"},
        {"677803204211.9401", 3, "677803204211.940"},
        {"-4.9440276999999995", 7, "-4.9440277"},
        {"0.125", 3, "0.125"},
        {"-1e+14", 4, "-100000000000000.0000"},
        {"1.5e-3", 3, "0.002"},
        {"9.9995", 3, "10.000"},
        {"-0.0004", 3, "0.000"},
        {"12", 2, "12.00"},
        {"abc", 2, "abc"},
        // Texts already as the rounding writes them, and those one step off.
        {"12.340", 3, "12.340"},
        {"-0.500", 3, "-0.500"},
        {"0.000", 3, "0.000"},
        {"-0.000", 3, "0.000"},
        {"007.500", 3, "7.500"},
        {"+1.000", 3, "1.000"},
        {" 1.000", 3, "1.000"},
        {"1.00", 3, "1.000"},
        {"1.0000", 3, "1.000"},
        {"42", 0, "42"},
        {"42.", 0, "42"},
        {"-", 2, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundDecimalText(QString::fromLatin1(c.text), c.scale), QString::fromLatin1(c.expected))
            << c.text;
}

// The driver's double of a scaled NUMERIC gives the same text read directly as printed
// and rounded; a double with more decimals than the scale, or too large, is left to
// the rounding of its text.
TEST(RoundDecimalText, AScaledDoubleReadsAsItsPrintedText) {
    std::mt19937_64 random(20261218);
    for (int i = 0; i < 20000; ++i) {
        const int scale = static_cast<int>(random() % 8);
        const qint64 units = static_cast<qint64>(random() % 1999999999999999ULL) - 999999999999999LL;
        const qint64 magnitude = i % 3 == 0 ? units : units % 100000000; // small values too
        const double value = static_cast<double>(magnitude) / std::pow(10.0, scale);
        const QString direct = ScaledIntegerText(value, scale);
        // Up to 12 digits the double is always read directly; beyond, it may fall back.
        if (direct.isEmpty()) {
            EXPECT_GE(std::llabs(magnitude), 1000000000000LL) << magnitude << " at " << scale;
            continue;
        }
        ASSERT_EQ(direct, RoundDecimalText(QVariant(value).toString(), scale))
            << magnitude << " at " << scale;
    }
    for (const auto& [value, scale] : {std::pair{1.005, 2}, std::pair{2e15, 0}, std::pair{std::nan(""), 2}})
        EXPECT_EQ(ScaledIntegerText(value, scale), QString()) << value;
    EXPECT_EQ(ScaledIntegerText(0.1 + 0.2, 4), QStringLiteral("0.3000"));
    EXPECT_EQ(ScaledIntegerText(-0.0, 3), QStringLiteral("0.000"));
    EXPECT_EQ(ScaledIntegerText(-12.5, 1), QStringLiteral("-12.5"));
}

TEST(Placeholders, NamedBecomePositionalOutsideQuotesAndComments) {
    QStringList names;
    const QString sql = ToPositionalPlaceholders(
        QStringLiteral(
            "SELECT ':prmNo' FROM T -- :prmNo\nWHERE A = :prmA /* :x */ AND B = :prmB OR A = :prmA"),
        &names);
    EXPECT_EQ(sql,
              QStringLiteral("SELECT ':prmNo' FROM T -- :prmNo\nWHERE A = ? /* :x */ AND B = ? OR A = ?"));
    EXPECT_EQ(names, (QStringList{"PRMA", "PRMB", "PRMA"}));
}

// In an EXECUTE BLOCK only the parameter list takes values; a ":NAME" of the body is one
// of the block's own variables and reaches the engine as written.
TEST(Placeholders, AnExecuteBlockBodyKeepsItsOwnVariables) {
    struct TCase {
        const char* Sql;
        const char* Expected;
        QStringList Names;
    };
    const TCase cases[] = {
        {"EXECUTE BLOCK (K INTEGER = :prmK, V VARCHAR(10) = :prmV) RETURNS (N INTEGER)\nAS DECLARE M "
         "INTEGER = 1; BEGIN SELECT COUNT(*) FROM T WHERE K = :K AND V = :V INTO :N; SUSPEND; END",
         "EXECUTE BLOCK (K INTEGER = ?, V VARCHAR(10) = ?) RETURNS (N INTEGER)\nAS DECLARE M "
         "INTEGER = 1; BEGIN SELECT COUNT(*) FROM T WHERE K = :K AND V = :V INTO :N; SUSPEND; END",
         {"PRMK", "PRMV"}},
        {"  execute /* a block */ block (a TYPE OF COLUMN T.K = :p) returns (b varchar(3)) as begin b = :a; "
         "end",
         "  execute /* a block */ block (a TYPE OF COLUMN T.K = ?) returns (b varchar(3)) as begin b = :a; "
         "end",
         {"P"}},
        {"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (:I < 3) DO I = :I + 1; END",
         "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (:I < 3) DO I = :I + 1; END",
         {}},
        // No block: AS and the words around it change nothing.
        {"SELECT K AS EXECUTE FROM T WHERE K = :prmK AS BLOCK",
         "SELECT K AS EXECUTE FROM T WHERE K = ? AS BLOCK",
         {"PRMK"}},
        {"EXECUTE PROCEDURE AS_BLOCK :prmA, :prmB", "EXECUTE PROCEDURE AS_BLOCK ?, ?", {"PRMA", "PRMB"}},
    };
    for (const TCase& c : cases) {
        QStringList names;
        EXPECT_EQ(ToPositionalPlaceholders(QString::fromUtf8(c.Sql), &names), QString::fromUtf8(c.Expected))
            << c.Sql;
        EXPECT_EQ(names, c.Names) << c.Sql;
    }
}

TEST(Query, AnExecuteBlockReadsItsParametersThroughUnquotedVariables) {
    TestDatabase database;
    database.DB().ExecuteDirect(
        QStringLiteral("CREATE TABLE T (K INTEGER NOT NULL PRIMARY KEY, V VARCHAR(10))"));
    database.DB().ExecuteDirect(QStringLiteral("INSERT INTO T (K, V) VALUES (7, 'seven')"));
    auto block = database.DB().GetQuery(
        {QStringLiteral("EXECUTE BLOCK (K INTEGER = :prmK) RETURNS (V VARCHAR(10))"),
         QStringLiteral("AS BEGIN SELECT V FROM T WHERE K = :K INTO :V; SUSPEND; END")});
    EXPECT_EQ(block->ParamNames(), QStringList{QStringLiteral("PRMK")});
    block->SetParam(QStringLiteral("prmK"), 7);
    block->Open();
    ASSERT_FALSE(block->Eof());
    EXPECT_EQ(block->AsString(QStringLiteral("V")), QStringLiteral("seven"));
}

TEST(Query, NumericValuesTravelExactly) {
    TestDatabase database;
    database.DB().ExecuteDirect(
        QStringLiteral("CREATE TABLE N (ID INTEGER, P NUMERIC(15,7), A NUMERIC(15,3))"));
    auto insert =
        database.DB().GetQuery({QStringLiteral("INSERT INTO N (ID, P, A) VALUES (:prmID, :prmP, :prmA)")});
    const QStringList prices = {"1234567.1234567", "8.6816843",        "-4.9440277",
                                "0.0000001",       "99999999.9999999", "-0.0000001"};
    const QStringList amounts = {"0.125", "1.005", "677803204211.940", "-999999999999.999",
                                 "0.000", "-0.005"};
    for (int i = 0; i < prices.size(); ++i) {
        insert->SetParam(QStringLiteral("prmID"), i);
        insert->SetParam(QStringLiteral("prmP"), prices[i]);
        insert->SetParam(QStringLiteral("prmA"), amounts[i]);
        insert->ExecSQL();
    }
    auto select = database.DB().GetQuery({QStringLiteral("SELECT P, A FROM N ORDER BY ID")});
    select->Open();
    for (int i = 0; i < prices.size(); ++i, select->Next()) {
        ASSERT_FALSE(select->Eof());
        EXPECT_EQ(select->AsString(QStringLiteral("P")), prices[i]);
        EXPECT_EQ(select->AsString(QStringLiteral("A")), amounts[i]);
    }
    EXPECT_TRUE(select->Eof());
}

TEST(Query, ReportsErrorsAndMissingParameters) {
    TestDatabase database;
    auto bad = database.DB().GetQuery({QStringLiteral("SELEC 1 FROM RDB$DATABASE")});
    EXPECT_THROW(bad->Open(), Exception);
    auto unbound = database.DB().GetQuery({QStringLiteral("SELECT 1 FROM RDB$DATABASE WHERE 1 = :prmX")});
    try {
        unbound->Open();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("PRMX")));
    }
}

TEST(Query, ARowTheEngineRefusesToFetchIsAnErrorNotTheEnd) {
    TestDatabase database;
    database.DB().ExecuteDirect(QStringLiteral("CREATE TABLE F (A INTEGER)"));
    database.DB().ExecuteDirect(QStringLiteral("INSERT INTO F (A) VALUES (1)"));
    database.DB().ExecuteDirect(QStringLiteral("INSERT INTO F (A) VALUES (0)"));
    // Firebird evaluates the select list while fetching: the second row fails.
    auto query = database.DB().GetQuery({QStringLiteral("SELECT 1 / A AS R FROM F ORDER BY A DESC")});
    query->Open();
    ASSERT_FALSE(query->Eof());
    EXPECT_THROW(query->Next(), EDatabaseError);
}

TEST(Query, RefusalsCarryTheEnginesCode) {
    TestDatabase database;
    database.DB().ExecuteDirect(QStringLiteral("CREATE TABLE K (A INTEGER NOT NULL PRIMARY KEY)"));
    auto insert = database.DB().GetQuery({QStringLiteral("INSERT INTO K (A) VALUES (1)")});
    insert->ExecSQL();
    try {
        insert->ExecSQL();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.NativeCode(), QStringLiteral("-803"));
        EXPECT_TRUE(e.IsUniqueKeyViolation());
        EXPECT_FALSE(e.IsLockConflict());
    }
    EXPECT_TRUE(EDatabaseError(QStringLiteral("deadlock"), QStringLiteral("-913")).IsLockConflict());
    EXPECT_TRUE(EDatabaseError(QStringLiteral("victim"), QStringLiteral("1205;3621")).IsLockConflict());
    EXPECT_TRUE(
        EDatabaseError(QStringLiteral("duplicate"), QStringLiteral("3621; 2627")).IsUniqueKeyViolation());
    EXPECT_FALSE(EDatabaseError(QStringLiteral("other"), QStringLiteral("-8030")).IsUniqueKeyViolation());
}

TEST(Query, TextSurvivesUtf8AndQuotes) {
    TestDatabase database;
    database.DB().ExecuteDirect(QStringLiteral("CREATE TABLE S (T VARCHAR(40))"));
    auto insert = database.DB().GetQuery({QStringLiteral("INSERT INTO S (T) VALUES (:prmT)")});
    insert->SetParam(QStringLiteral("prmT"), QStringLiteral("O'Hara ñandú €"));
    insert->ExecSQL();
    auto select = database.DB().GetQuery({QStringLiteral("SELECT T FROM S")});
    select->Open();
    EXPECT_EQ(select->AsString(QStringLiteral("T")), QStringLiteral("O'Hara ñandú €"));
}

TEST(Query, NullParameterReachesTheEngineAsNull) {
    TestDatabase database;
    database.DB().ExecuteDirect(
        QStringLiteral("CREATE TABLE R (ID INTEGER NOT NULL, N NUMERIC(15,3), T VARCHAR(5))"));
    auto insert =
        database.DB().GetQuery({QStringLiteral("INSERT INTO R (ID, N, T) VALUES (:prmID, :prmN, :prmT)")});
    insert->SetParam(QStringLiteral("prmID"), QVariant());
    insert->SetParam(QStringLiteral("prmN"), QVariant());
    insert->SetParam(QStringLiteral("prmT"), QVariant());
    EXPECT_THROW(insert->ExecSQL(), Exception); // NOT NULL column: refused, not stored as 0
    insert->SetParam(QStringLiteral("prmID"), 1);
    insert->ExecSQL();
    auto select =
        database.DB().GetQuery({QStringLiteral("SELECT ID, N, T FROM R WHERE N IS NULL AND T IS NULL")});
    select->Open();
    ASSERT_FALSE(select->Eof());
    EXPECT_EQ(select->AsInteger(QStringLiteral("ID")), 1);
}

// One statement run again and again, its values null in turn, and its text changed: each
// run writes its own values, and the parameters are those of the text as it stands.
TEST(Query, ARepeatedStatementBindsEachRunsValuesWhateverIsNull) {
    TestDatabase database;
    database.DB().ExecuteDirect(
        QStringLiteral("CREATE TABLE R (ID INTEGER NOT NULL, N NUMERIC(15,3), T VARCHAR(5))"));
    auto insert =
        database.DB().GetQuery({QStringLiteral("INSERT INTO R (ID, N, T) VALUES (:prmID, :prmN, :prmT)")});
    const struct {
        int Id;
        QVariant N;
        QVariant T;
    } rows[] = {{1, QStringLiteral("1.5"), QStringLiteral("a")}, {2, QVariant(), QStringLiteral("b")},
                {3, QStringLiteral("3.25"), QVariant()},         {4, QVariant(), QVariant()},
                {5, QStringLiteral("5"), QStringLiteral("e")},   {6, QVariant(), QStringLiteral("f")}};
    {
        TTransaction transaction(database.DB());
        for (const auto& row : rows) {
            insert->SetParams({{QStringLiteral("prmID"), row.Id},
                               {QStringLiteral("prmN"), row.N},
                               {QStringLiteral("prmT"), row.T}});
            insert->ExecSQL();
        }
        transaction.Commit();
    }
    auto select = database.DB().GetQuery({QStringLiteral("SELECT ID, N, T FROM R ORDER BY ID")});
    select->Open();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Id);
        ASSERT_FALSE(select->Eof());
        EXPECT_EQ(select->AsInteger(QStringLiteral("ID")), row.Id);
        EXPECT_EQ(select->IsNull(QStringLiteral("N")), row.N.isNull());
        if (!row.N.isNull()) {
            EXPECT_EQ(select->AsString(QStringLiteral("N")).toDouble(), row.N.toString().toDouble());
        }
        EXPECT_EQ(select->IsNull(QStringLiteral("T")), row.T.isNull());
        EXPECT_EQ(select->AsString(QStringLiteral("T")), row.T.toString());
        select->Next();
    }
    EXPECT_TRUE(select->Eof());

    auto count = database.DB().GetQuery({QStringLiteral("SELECT COUNT(*) AS C FROM R WHERE ID > :prmFROM")});
    EXPECT_EQ(count->ParamNames(), QStringList{QStringLiteral("PRMFROM")});
    count->SetParam(QStringLiteral("prmFROM"), 2);
    count->Open();
    EXPECT_EQ(count->AsInteger(QStringLiteral("C")), 4);
    count->AddSQL(QStringLiteral("AND ID < :prmTO"));
    EXPECT_EQ(count->ParamNames(), (QStringList{QStringLiteral("PRMFROM"), QStringLiteral("PRMTO")}));
    EXPECT_THROW(count->Open(), Exception); // the new parameter has no value
    count->SetParam(QStringLiteral("prmTO"), 5);
    count->Open();
    EXPECT_EQ(count->AsInteger(QStringLiteral("C")), 2);
}

// Values set before the text names them, by a name only a later text holds, or by their
// place among the text's names all reach the engine under their own name.
TEST(Query, ValuesFollowTheirNamesThroughChangesOfTheText) {
    TestDatabase database;
    auto query = database.DB().GetQuery({});
    query->SetParam(QStringLiteral("prmB"), 2);
    query->SetParam(QStringLiteral(":prmA"), 1);
    query->SetParam(QStringLiteral("prmZ"), 9);
    const auto sum = [&] {
        query->Open();
        return query->AsInteger(QStringLiteral("S"));
    };
    query->SetSQL({QStringLiteral("SELECT CAST(:prmA AS INTEGER) + 10 * CAST(:prmB AS INTEGER) AS S"),
                   QStringLiteral("FROM RDB$DATABASE WHERE CAST(:prmA AS INTEGER) > 0")});
    EXPECT_EQ(query->ParamNames(), (QStringList{QStringLiteral("PRMA"), QStringLiteral("PRMB")}));
    EXPECT_EQ(sum(), 21);
    query->SetParam(1, 5);
    EXPECT_EQ(sum(), 51);
    query->SetParam(QStringLiteral("PRMa"), 3);
    EXPECT_EQ(sum(), 53);
    query->SetSQL({QStringLiteral("SELECT CAST(:prmZ AS INTEGER) + 10 * CAST(:prmA AS INTEGER) AS S"),
                   QStringLiteral("FROM RDB$DATABASE")});
    EXPECT_EQ(sum(), 39);
    EXPECT_EQ(query->Params(),
              (QMap<QString, QVariant>{
                  {QStringLiteral("PRMA"), 3}, {QStringLiteral("PRMB"), 5}, {QStringLiteral("PRMZ"), 9}}));
    query->ClearParams();
    EXPECT_TRUE(query->Params().isEmpty());
    EXPECT_THROW(query->Open(), Exception);
    query->SetParams({{QStringLiteral("prmA"), 1}, {QStringLiteral("prmZ"), 2}});
    EXPECT_EQ(sum(), 12);
}

// A key value longer than its column matches nothing: the engine, which would refuse
// it with a truncation error, never sees it. Columns count characters, not bytes.
TEST(Query, AKeyValueLongerThanItsColumnFindsAndChangesNothing) {
    TestDatabase database;
    database.DB().ExecuteDirect(QStringLiteral("CREATE TABLE U (CD VARCHAR(4) NOT NULL, N INTEGER)"));
    database.DB().ExecuteDirect(QStringLiteral("INSERT INTO U (CD, N) VALUES ('ñañá', 1)"));
    struct TCase {
        QString Value;
        bool Found;
    };
    for (const TCase& row : {TCase{QStringLiteral("ÑAÑÁ"), true}, TCase{QStringLiteral("ñañáx"), false},
                             TCase{QString(300, u'x'), false}, TCase{QStringLiteral("ñañ"), false}}) {
        SCOPED_TRACE(row.Value.toStdString());
        auto select =
            database.DB().GetQuery({QStringLiteral("SELECT N FROM U WHERE UPPER(CD) = UPPER(:prmCD)")});
        select->SetKeyParam(QStringLiteral("prmCD"), row.Value, 4);
        ASSERT_NO_THROW(select->Open());
        EXPECT_EQ(select->Eof(), !row.Found);
        auto update = database.DB().GetQuery(
            {QStringLiteral("UPDATE U SET N = N + 1 WHERE UPPER(CD) = UPPER(:prmCD)")});
        update->SetKeyParam(QStringLiteral("prmCD"), row.Value, 4);
        ASSERT_NO_THROW(update->ExecSQL());
        EXPECT_EQ(update->RowsAffected(), row.Found ? 1 : 0);
    }
    // Without the width the engine's refusal is what the caller gets.
    auto plain = database.DB().GetQuery({QStringLiteral("SELECT N FROM U WHERE UPPER(CD) = UPPER(:prmCD)")});
    plain->SetParam(QStringLiteral("prmCD"), QStringLiteral("ñañáx"));
    EXPECT_THROW(plain->Open(), EDatabaseError);
}

// A statement kept prepared across transactions sees what each run should: outside a
// transaction the latest commits, inside one its own changes.
TEST(Query, AStatementRunAgainSeesWhatEachRunShould) {
    TestDatabase database;
    database.DB().ExecuteDirect(QStringLiteral("CREATE TABLE R (ID INTEGER, V VARCHAR(10))"));
    database.Exec(QStringLiteral("INSERT INTO R VALUES (1, 'a')"));
    auto other = database.OpenController();
    auto select = database.DB().GetQuery({QStringLiteral("SELECT COUNT(*) FROM R WHERE V = :prmV")});
    auto count = [&](const QVariant& v) {
        select->SetParam(QStringLiteral("prmV"), v);
        select->Open();
        const qint64 n = select->Value(0).toLongLong();
        select->Close();
        return n;
    };
    EXPECT_EQ(count(QStringLiteral("a")), 1);
    ExecOn(*other, QStringLiteral("INSERT INTO R VALUES (2, 'a')"));
    EXPECT_EQ(count(QStringLiteral("a")), 2); // outside a transaction: the latest commits
    for (int round = 0; round < 2; ++round) {
        TTransaction transaction(database.DB());
        EXPECT_EQ(count(QStringLiteral("a")), 2 + round);
        EXPECT_EQ(count(QVariant()), 0); // a null parameter changes the text
        EXPECT_EQ(count(QStringLiteral("a")), 2 + round);
        EXPECT_EQ(count(QStringLiteral("b")), 0);
        ExecOn(database.DB(), QStringLiteral("INSERT INTO R VALUES (3, 'a')"));
        EXPECT_EQ(count(QStringLiteral("a")), 3 + round); // own changes seen
        EXPECT_THROW(
            {
                select->SetParam(QStringLiteral("prmV"), QStringLiteral("much too long value"));
                select->Open();
            },
            EDatabaseError);
        transaction.Commit();
    }
    EXPECT_EQ(count(QStringLiteral("a")), 4);
}

// The columns of a text are described once and kept while the text stays; a new text, or a
// null parameter written into it, is described again. A released statement holds nothing
// in the database: another connection may drop its table.
TEST(Query, DescribesTheColumnsOfEachTextItRuns) {
    TestDatabase database;
    database.DB().ExecuteDirect(
        QStringLiteral("CREATE TABLE N (ID INTEGER, P NUMERIC(15,7), A NUMERIC(15,3), T VARCHAR(5))"));
    database.Exec(QStringLiteral("INSERT INTO N VALUES (1, 8.6816843, 0.125, 'x')"));
    auto select = database.DB().GetQuery({QStringLiteral("SELECT P, A FROM N WHERE ID = :prmID")});
    select->SetParam(QStringLiteral("prmID"), 1);
    for (int round = 0; round < 2; ++round) {
        select->Open();
        ASSERT_FALSE(select->Eof());
        EXPECT_EQ(select->FieldCount(), 2);
        EXPECT_EQ(select->FieldScale(0), 7);
        EXPECT_EQ(select->FieldScale(1), 3);
        EXPECT_EQ(select->AsString(QStringLiteral("P")), QStringLiteral("8.6816843"));
        EXPECT_EQ(select->AsString(QStringLiteral("A")), QStringLiteral("0.125"));
        select->Release();
    }
    select->SetSQL({QStringLiteral("SELECT T, A, ID FROM N WHERE ID = :prmID")});
    select->Open();
    ASSERT_FALSE(select->Eof());
    EXPECT_EQ(select->FieldCount(), 3);
    EXPECT_EQ(select->FieldName(0), QStringLiteral("T"));
    EXPECT_EQ(select->FieldScale(0), 0);
    EXPECT_EQ(select->FieldScale(1), 3);
    EXPECT_EQ(select->AsString(QStringLiteral("T")), QStringLiteral("x"));
    EXPECT_EQ(select->AsString(QStringLiteral("A")), QStringLiteral("0.125"));
    select->SetParam(QStringLiteral("prmID"), QVariant());
    select->Open();
    EXPECT_TRUE(select->Eof());
    EXPECT_EQ(select->FieldIndex(QStringLiteral("ID")), 2);
    select->Release();
    auto other = database.OpenController();
    EXPECT_NO_THROW(ExecOn(*other, QStringLiteral("DROP TABLE N")));
}

namespace {

// The engine's id of the statement of that text on the connection, seen from another
// connection (the monitoring tables of a transaction keep the state of its start).
qint64 EngineStatementId(TDBController& AObserver, qint64 AAttachment, const QString& AText) {
    auto query = BoundQuery(AObserver,
                            QStringLiteral("SELECT MAX(MON$STATEMENT_ID) FROM MON$STATEMENTS WHERE "
                                           "MON$ATTACHMENT_ID = :prmA AND MON$SQL_TEXT CONTAINING :prmT"),
                            {{QStringLiteral("prmA"), AAttachment}, {QStringLiteral("prmT"), AText}});
    query->Open();
    return query->Value(0).toLongLong();
}

} // namespace

// A text opened again, by another query object too, takes the statement the engine
// already prepared on the connection, inside a transaction, outside one and across them;
// outside a transaction every run sees the latest commits. What the connection keeps
// prepared stops nobody: another connection may drop the table.
TEST(Query, AStatementIsPreparedOncePerConnection) {
    TestDatabase database;
    database.DB().ExecuteDirect(QStringLiteral("CREATE TABLE K (ID INTEGER, V NUMERIC(15,4))"));
    database.Exec(QStringLiteral("INSERT INTO K VALUES (1, 2.5)"));
    database.Exec(QStringLiteral("INSERT INTO K VALUES (2, 7.25)"));
    const QSqlDatabase connection = database.DB().DBConnection();
    auto observer = database.OpenController();
    auto attachment = database.DB().GetQuery({QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")});
    attachment->Open();
    const qint64 self = attachment->Value(0).toLongLong();
    const QString marker = QStringLiteral("FROM K WHERE ID");
    const auto value = [&](const QString& AParam, int AId) {
        auto query = database.DB().GetQuery({QStringLiteral("SELECT V FROM K WHERE ID = :%1").arg(AParam)});
        query->SetParam(AParam, AId);
        query->Open();
        return query->Eof() ? QString() : query->AsString(QStringLiteral("V"));
    };
    const int prepared = StatementCache::PrepareCount(connection);
    EXPECT_EQ(value(QStringLiteral("prmID"), 1), QStringLiteral("2.5000"));
    const qint64 first = EngineStatementId(*observer, self, marker);
    EXPECT_NE(first, 0);
    {
        TTransaction transaction(database.DB());
        // Another parameter name gives the same text once positional: bound by its own name.
        EXPECT_EQ(value(QStringLiteral("prmOTHER"), 2), QStringLiteral("7.2500"));
        // Two open at once each have their own statement, and read their own rows.
        auto outer = database.DB().GetQuery({QStringLiteral("SELECT ID FROM K ORDER BY ID")});
        QStringList pairs;
        for (outer->Open(); !outer->Eof(); outer->Next()) {
            auto inner = database.DB().GetQuery({QStringLiteral("SELECT ID FROM K ORDER BY ID")});
            for (inner->Open(); !inner->Eof(); inner->Next())
                pairs << outer->AsString(QStringLiteral("ID")) + inner->AsString(QStringLiteral("ID"));
        }
        EXPECT_EQ(pairs, (QStringList{"11", "12", "21", "22"}));
        // A query kept by its owner and released after each read, as a document load does
        // for every document of a batch, takes its statement back from the connection.
        auto kept = database.DB().GetQuery({QStringLiteral("SELECT V FROM K WHERE ID = :prmID")});
        const int before = StatementCache::PrepareCount(connection);
        for (int id : {1, 2, 1}) {
            kept->SetParam(QStringLiteral("prmID"), id);
            kept->Open();
            EXPECT_FALSE(kept->Eof());
            kept->Release();
        }
        EXPECT_EQ(StatementCache::PrepareCount(connection), before);
        transaction.Commit();
    }
    ExecOn(*observer, QStringLiteral("UPDATE K SET V = 3 WHERE ID = 1"));
    EXPECT_EQ(value(QStringLiteral("prmID"), 1), QStringLiteral("3.0000"));
    ExecOn(*observer, QStringLiteral("UPDATE K SET V = 4 WHERE ID = 1"));
    EXPECT_EQ(value(QStringLiteral("prmID"), 1), QStringLiteral("4.0000"));
    // The lookup and the list: each prepared once, whatever ran between.
    EXPECT_EQ(StatementCache::PrepareCount(connection), prepared + 3);
    EXPECT_EQ(EngineStatementId(*observer, self, marker), first);
    EXPECT_NO_THROW(ExecOn(*observer, QStringLiteral("DROP TABLE K")));
    EXPECT_EQ(EngineStatementId(*observer, self, marker), 0);
}
