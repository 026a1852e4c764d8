#include "Corvelan.CheckedWrites.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.StoredRow.h"
#include "ModelDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

const QString RoutesExpression = QStringLiteral("UPPER( TRIM(COALESCE(CD_ROUTE, '')) COLLATE UTF8 || '|' || "
                                                "TRIM(COALESCE(DS_ROUTE, '')) COLLATE UTF8 || '|' )");

// The codes of the model's list for a condition, in the list's order.
QStringList OrderedCodes(TRoutesTestModel& model, QStringList lines, const QVariantMap& params) {
    lines << QStringLiteral("ORDER BY ") + model.GetOrderByText();
    auto query = model.DBController().GetQuery(lines);
    query->SetParams(params);
    query->Open();
    return Codes(*query);
}

// The list's search as first written: one LIKE alternative per order of the words,
// kept to check that the cheaper statement finds the same rows.
QStringList PermutationSearch(TRoutesTestModel& model, const QString& text) {
    TCombinations combinations;
    const TDBType type = model.DBController().DBType();
    combinations.SetLikeLiteral([type](const QString& AWord) { return LikeLiteral(AWord, type); });
    QStringList lines = model.OriginalQuery();
    QVariantMap patterns;
    if (combinations.SetTextToSearch(text) && combinations.Count() > 0) {
        lines << QStringLiteral("WHERE (");
        for (qsizetype i = 0; i < combinations.Count(); ++i) {
            const QString name = QStringLiteral("prmORDER%1").arg(i);
            lines << QStringLiteral("%1%2 LIKE UPPER(:%3)%4")
                         .arg(i == 0 ? QString() : QStringLiteral("OR "), model.StringOfValues(), name,
                              LikeEscape(type));
            patterns.insert(name, u'%' + combinations.Results()[i] + u'%');
        }
        lines << QStringLiteral(")");
    }
    if (!model.FilterText().trimmed().isEmpty()) {
        if (patterns.isEmpty()) lines << QStringLiteral("WHERE (1 = 1)");
        lines << model.FilterText();
    }
    return OrderedCodes(model, lines, patterns);
}

class SearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Db.AddRoute(QStringLiteral("R1"), QStringLiteral("Red oak road"));
        Db.AddRoute(QStringLiteral("R2"), QStringLiteral("O'Hara street"));
        Db.AddRoute(QStringLiteral("R3"), QStringLiteral("Oak red lane"));
        Db.AddRoute(QStringLiteral("R4"), QStringLiteral("Pine road"));
        Db.AddRoute(QStringLiteral("OAK"), QStringLiteral("Red barn")); // the words in two columns
        Model = std::make_unique<TRoutesTestModel>(Db.DB());
        Model->SetShowMessage([this](const QString& text) { Messages << text; });
    }

    ModelDatabase Db;
    std::unique_ptr<TRoutesTestModel> Model;
    QStringList Messages;
};

} // namespace

TEST_F(SearchTest, EachWordIsRequiredAndOrdersRemainOnlyWhereWordsOverlap) {
    const auto like = [](const char* number, int width) {
        return RoutesExpression + QStringLiteral(" LIKE UPPER(CAST(:prmSEARCH%1 AS VARCHAR(%2))) ESCAPE '\\'")
                                      .arg(number)
                                      .arg(width);
    };
    EXPECT_EQ(Model->Search(QStringLiteral("red oak")), (QStringList{"OAK", "R1", "R3"}));
    EXPECT_EQ(Model->Main->SQL(),
              (QStringList{"SELECT CD_ROUTE, DS_ROUTE FROM ROUTES", "WHERE (", like("000", 7),
                           "AND " + like("001", 7), ")", "ORDER BY CD_ROUTE COLLATE UTF8 "}));

    Model->Search(QStringLiteral("ab ba"));
    EXPECT_EQ(Model->Main->SQL(),
              (QStringList{"SELECT CD_ROUTE, DS_ROUTE FROM ROUTES", "WHERE (", like("000", 6),
                           "AND " + like("001", 6), "AND (", like("002", 9), "OR " + like("003", 9), ")", ")",
                           "ORDER BY CD_ROUTE COLLATE UTF8 "}));
}

TEST_F(SearchTest, ATextLongerThanANarrowExpressionFindsNothing) {
    // One three-character column as the whole search expression.
    Model->SetStringOfValues(QStringLiteral("UPPER(CD_ROUTE)"));
    EXPECT_EQ(Model->Search(QStringLiteral("r1")), QStringList{"R1"});
    EXPECT_EQ(Model->Search(QStringLiteral("abcdefghijk")), QStringList{});
    EXPECT_EQ(Model->Search(QStringLiteral("r1 longerword")), QStringList{});
}

TEST_F(SearchTest, FindsTheRowsOfThePermutationSearch) {
    const std::pair<const char*, const char*> rows[] = {
        {"O1", "oak oaks"}, {"O2", "Oaks"}, {"O3", "oak-oak"},        {"A1", "aba"},
        {"A2", "ab ba"},    {"A3", "abba"}, {"C1", "Café Ñandú"},     {"C2", "CAFE NANDU"},
        {"H1", "O'Hara"},   {"E1", ""},     {"S1", "Straße strasse"},
    };
    for (const auto& [code, name] : rows)
        Db.AddRoute(QLatin1String(code), QString::fromUtf8(name));
    struct Case {
        const char* text;
        const char* filter;
        QStringList found;
        bool tooManyWords = false;
    };
    const Case cases[] = {
        {"oak", "", {"O1", "O2", "O3", "OAK", "R1", "R3"}},
        {"OAK oak", "", {"O1", "O3"}},
        {"oak oaks", "", {"O1"}},
        {"oaks oak", "", {"O1"}},
        {"ab ba", "", {"A2", "A3"}},
        {"aba", "", {"A1"}},
        {"a b", "", {"A1", "A2", "A3", "OAK"}},
        {"o'hara", "", {"H1", "R2"}},
        {"o'hara street", "", {"R2"}},
        {"CAFÉ ñandú", "", {"C1"}},
        {"café", "", {"C1"}},
        {"cafe nandu", "", {"C2"}},
        {"ß s", "", {"S1"}},
        // No typed character is a wildcard.
        {"a?a", "", {}},
        {"a?a r", "", {}},
        {"p*road", "", {}},
        {"red oak", "AND CD_ROUTE <> 'R1'", {"OAK", "R3"}},
        {"",
         "AND CD_ROUTE <> 'R1'",
         {"A1", "A2", "A3", "C1", "C2", "E1", "H1", "O1", "O2", "O3", "OAK", "R2", "R3", "R4", "S1"}},
        {"a b c d e f", "AND CD_ROUTE STARTING 'A'", {"A1", "A2", "A3"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Messages.clear();
        Model->SetFilterText(QLatin1String(c.filter));
        const QString text = QString::fromUtf8(c.text);
        const QStringList found = Model->Search(text);
        EXPECT_EQ(found, PermutationSearch(*Model, text));
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(Messages.size(), c.tooManyWords ? 1 : 0);
    }
}

// Every word of the list held somewhere in the row, overlaps allowed: what the
// search would find if the orders did not matter.
QStringList RowsHoldingEveryWord(TRoutesTestModel& model, const QString& text) {
    TCombinations combinations;
    combinations.SetTextToSearch(text);
    QStringList lines = model.OriginalQuery();
    QVariantMap patterns;
    for (const QString& word : combinations.Tokens()) {
        const QString name = QStringLiteral("prmWORD%1").arg(patterns.size());
        lines << (patterns.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) +
                     model.StringOfValues() + QStringLiteral(" LIKE UPPER(:") + name + u')';
        patterns.insert(name, u'%' + word + u'%');
    }
    return OrderedCodes(model, lines, patterns);
}

TEST(DBCustomModel, RandomWordListsFindTheRowsOfThePermutationSearch) {
    ModelDatabase db;
    db.Exec(QStringLiteral("CREATE TABLE PHRASES (ID INTEGER NOT NULL, TXT VARCHAR(60))"));
    // Few, short words that contain, overlap and repeat one another, run together or apart.
    const QStringList rowWords =
        QString::fromUtf8("ab ba aba b oak oaks ko k red re ed é e ss ß").split(u' ');
    const QStringList searchWords = rowWords + QString::fromUtf8("a?b OAK É d").split(u' ');
    const QStringList separators{QString(), QStringLiteral(" "), QStringLiteral("-")};
    std::mt19937 random(32);
    const auto pick = [&random](const QStringList& from) { return from[random() % from.size()]; };
    {
        TTransaction transaction(db.DB());
        auto insert =
            db.DB().GetQuery({QStringLiteral("INSERT INTO PHRASES (ID, TXT) VALUES (:prmID, :prmTXT)")});
        for (int id = 1; id <= 2000; ++id) {
            QString text = pick(rowWords);
            for (int n = random() % 6; n > 0; --n)
                text += pick(separators) + pick(rowWords);
            insert->SetParam(QStringLiteral("prmID"), id);
            insert->SetParam(QStringLiteral("prmTXT"), text);
            insert->ExecSQL();
        }
        transaction.Commit();
    }
    TRoutesTestModel model(db.DB(), false);
    model.SetOriginalQuery({QStringLiteral("SELECT ID AS CD_ROUTE, TXT FROM PHRASES")});
    model.OrderBy() = {TOrderField{QStringLiteral("CD_ROUTE"), ftInteger}};
    model.SetStringOfValues(QStringLiteral("UPPER( TRIM(COALESCE(TXT, '')) COLLATE UTF8 || '|' )"));
    int ordersMattered = 0;
    for (int list = 0; list < 300; ++list) {
        QStringList words;
        for (int n = 1 + random() % 5; n > 0; --n)
            words << pick(searchWords);
        const QString text = words.join(u' ');
        const QStringList found = model.Search(text);
        ASSERT_EQ(found, PermutationSearch(model, text)) << text.toStdString();
        if (found != RowsHoldingEveryWord(model, text)) ++ordersMattered;
    }
    // The lists must have met rows where holding every word was not enough.
    EXPECT_GT(ordersMattered, 30);
}

TEST(DBCustomModel, SqlServerSearchKeepsEveryOrderBehindTheRequiredWords) {
    TDBController mssql(TDBType::dbtMSSQL, TDBSubtype::dbstNone);
    TRoutesTestModel model(mssql, false);
    const QString expression = QStringLiteral("RTRIM(LTRIM(COALESCE(CD_ROUTE, ''))) + '|' + "
                                              "RTRIM(LTRIM(COALESCE(DS_ROUTE, ''))) + '|'");
    model.SetStringOfValues(expression);
    model.SetFilterText(QStringLiteral("AND CD_ROUTE <> :prmEXCLUDED"));
    model.ApplySearchQuery(*model.Main, QStringLiteral("red oak"));
    const QString like = expression + QStringLiteral(" LIKE UPPER(:prmSEARCH%1)");
    EXPECT_EQ(
        model.Main->SQL(),
        (QStringList{"SELECT CD_ROUTE, DS_ROUTE FROM ROUTES", "WHERE (", like.arg("000"),
                     "AND " + like.arg("001"), "AND (", like.arg("002"), "OR " + like.arg("003"), ")", ")",
                     "AND CD_ROUTE <> :prmEXCLUDED", "ORDER BY CD_ROUTE COLLATE Modern_Spanish_BIN"}));
}

TEST_F(SearchTest, QuotesAndWildcardCharactersAreSearchedAsThemselves) {
    EXPECT_EQ(Model->Search(QStringLiteral("o'hara")), QStringList{"R2"});
    EXPECT_FALSE(Model->Main->SQLText().contains(QStringLiteral("hara"), Qt::CaseInsensitive));
    const std::pair<const char*, const char*> rows[] = {
        {"P1", "100% oak"}, {"P2", "1000 oak"}, {"P3", "a_c"},  {"P4", "abc"},
        {"P5", "x*y?z"},    {"P6", "xay?z"},    {"P7", "a\\b"}, {"P8", "a[b]c"},
    };
    for (const auto& [code, name] : rows)
        Db.AddRoute(QLatin1String(code), QString::fromUtf8(name));
    const std::pair<const char*, QStringList> cases[] = {
        {"100%", {"P1"}},  {"%", {"P1"}},    {"0%", {"P1"}},      {"a_c", {"P3"}},   {"_", {"P3"}},
        {"x*y?z", {"P5"}}, {"*", {"P5"}},    {"?", {"P5", "P6"}}, {"y?z *", {"P5"}}, {"p*road", {}},
        {"?2", {}},        {"a\\b", {"P7"}}, {"\\", {"P7"}},      {"[b]", {"P8"}},   {"100% oak", {"P1"}},
    };
    for (const auto& [text, found] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Model->Search(QString::fromUtf8(text)), found);
        EXPECT_EQ(PermutationSearch(*Model, QString::fromUtf8(text)), found);
    }
}

TEST(DBCustomModel, SqlServerSearchWritesTypedWildcardsAsThemselves) {
    TDBController mssql(TDBType::dbtMSSQL, TDBSubtype::dbstNone);
    TRoutesTestModel model(mssql, false);
    model.SetStringOfValues(QStringLiteral("DS_ROUTE"));
    model.ApplySearchQuery(*model.Main, QStringLiteral("100%_[x]"));
    EXPECT_EQ(model.Main->SQL()[2], QStringLiteral("DS_ROUTE LIKE UPPER(:prmSEARCH000)"));
    EXPECT_EQ(model.Main->Params().value(QStringLiteral("PRMSEARCH000")).toString(),
              QStringLiteral("%%100[%][_][[]x]%%"));
}

TEST_F(SearchTest, FilterWithoutSearchConditionRestrictsEveryRow) {
    struct Case {
        const char* text;
        const char* filter;
        QStringList between; // lines between the original query and the ordering
        QStringList found;
        bool tooManyWords;
    };
    const QString filter = QStringLiteral("AND CD_ROUTE <> 'R4'");
    const Case cases[] = {
        {"", "AND CD_ROUTE <> 'R4'", {"WHERE (1 = 1)", filter}, {"OAK", "R1", "R2", "R3"}, false},
        {"   ", "AND CD_ROUTE <> 'R4'", {"WHERE (1 = 1)", filter}, {"OAK", "R1", "R2", "R3"}, false},
        {"", "", {}, {"OAK", "R1", "R2", "R3", "R4"}, false},
        {"a b c d e f", "AND CD_ROUTE <> 'R4'", {"WHERE (1 = 1)", filter}, {"OAK", "R1", "R2", "R3"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Messages.clear();
        Model->SetFilterText(QLatin1String(c.filter));
        EXPECT_EQ(Model->Search(QLatin1String(c.text)), c.found);
        EXPECT_EQ(Model->Main->SQL(), TRoutesTestModel::MainSQL + c.between +
                                          QStringList{QStringLiteral("ORDER BY CD_ROUTE COLLATE UTF8 ")});
        EXPECT_EQ(Messages,
                  c.tooManyWords ? QStringList{"Too many words in the text to search!"} : QStringList());
    }
}

TEST_F(SearchTest, AStoredSearchTextIsReadInPlaceOfTheExpression) {
    Db.Exec(QStringLiteral("CREATE TABLE ROUTES_TEXT (ROUTE_KEY VARCHAR(10), SEARCH_TEXT VARCHAR(200))"));
    Db.Exec(QStringLiteral("INSERT INTO ROUTES_TEXT SELECT CD_ROUTE, %1 FROM ROUTES").arg(RoutesExpression));
    // Texts made to differ from their rows show what is read: R1's lost a word, R4's holds
    // other words than its row. The texts alone decide; the expression is not computed.
    Db.Exec(QStringLiteral("UPDATE ROUTES_TEXT SET SEARCH_TEXT = 'R1|OAK ROAD|' WHERE ROUTE_KEY = 'R1'"));
    Db.Exec(QStringLiteral("UPDATE ROUTES_TEXT SET SEARCH_TEXT = 'RED OAK' WHERE ROUTE_KEY = 'R4'"));
    const QStringList joined{QStringLiteral("SELECT CD_ROUTE, DS_ROUTE FROM ROUTES"),
                             QStringLiteral("JOIN ROUTES_TEXT ON ROUTE_KEY = CD_ROUTE")};
    Model->SetStoredSearchText(joined, QStringLiteral("SEARCH_TEXT"));
    EXPECT_EQ(Model->Search(QStringLiteral("red oak")), (QStringList{"OAK", "R3", "R4"}));
    EXPECT_EQ(Model->Main->SQL().mid(0, 3), joined + QStringList{QStringLiteral("WHERE (")});
    EXPECT_TRUE(Model->Main->SQL()[3].startsWith(QStringLiteral("SEARCH_TEXT LIKE UPPER(")));
    EXPECT_FALSE(Model->Main->SQL().join(u'\n').contains(RoutesExpression));
    EXPECT_EQ(Model->Search(QStringLiteral("road")), QStringList{"R1"});
    // Without a search text the list is the original one, every row.
    EXPECT_EQ(Model->Search(QString()), (QStringList{"OAK", "R1", "R2", "R3", "R4"}));
    EXPECT_EQ(Model->Main->SQL(), TRoutesTestModel::MainSQL + QStringList{"ORDER BY CD_ROUTE COLLATE UTF8 "});

    Model->SetStoredSearchText({}, QStringLiteral("SEARCH_TEXT"));
    EXPECT_EQ(Model->Search(QStringLiteral("red oak")), (QStringList{"OAK", "R1", "R3"}));
}

TEST_F(SearchTest, AFilterRestrictsEveryAlternative) {
    Model->SetFilterText(QStringLiteral("AND CD_ROUTE <> 'R1'"));
    EXPECT_EQ(Model->Search(QStringLiteral("red oak")), (QStringList{"OAK", "R3"}));
}

TEST_F(SearchTest, SearchWithoutExpressionOrTooLongFailsAndLeavesTheQuery) {
    Model->Search(QStringLiteral("pine"));
    const QStringList before = Model->Main->SQL();

    Model->SetStringOfValues(QStringLiteral("  "));
    try {
        Model->ApplySearchQuery(*Model->Main, QStringLiteral("red"));
        FAIL() << "no expression accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(
            e.Message(),
            QStringLiteral("It's necessary initialize StringOfValues before call ExecuteSearch method"));
    }
    EXPECT_EQ(Model->Main->SQL(), before);

    // Five words that can all overlap keep 120 orders of a wide expression, past the
    // engine's statement limit; five that cannot are five terms.
    QStringList wide;
    for (int i = 0; i < 12; ++i)
        wide << QStringLiteral("TRIM(COALESCE(DS_ROUTE, '')) COLLATE UTF8 || '|'");
    Model->SetStringOfValues(QStringLiteral("UPPER( %1 )").arg(wide.join(QStringLiteral(" || "))));
    try {
        Model->ApplySearchQuery(*Model->Main, QStringLiteral("ab ba aa bb aab"));
        FAIL() << "an oversized statement accepted";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The search is too long for the database")))
            << e.what();
    }
    EXPECT_EQ(Model->Main->SQL(), before);
    EXPECT_EQ(Model->Search(QStringLiteral("ab ba aa bb")), QStringList{}); // four words fit
    EXPECT_EQ(Model->Search(QStringLiteral("a b c d e")), QStringList{});
}

TEST(DBCustomModel, OrderingFollowsEngineAndFieldKind) {
    TestDatabase database;
    TDBController interbase(TDBType::dbtInterbase, TDBSubtype::dbstIBServer);
    TDBController mssql(TDBType::dbtMSSQL, TDBSubtype::dbstNone);
    TDBController oracle(TDBType::dbtORACLE, TDBSubtype::dbstNone);
    struct Case {
        TDBController* db;
        QList<TOrderField> fields;
        QString expected; // or the error text
        bool fails;
    };
    const TOrderField code{QStringLiteral("CD_ROUTE"), ftWideString};
    const Case cases[] = {
        {&database.DB(), {}, QString(), false},
        {&database.DB(), {code, {"NM_ORDER", ftInteger}}, "CD_ROUTE COLLATE UTF8 , NM_ORDER", false},
        {&interbase, {{"DS_MEMO", ftWideMemo}}, "DS_MEMO COLLATE UTF8 ", false},
        {&mssql, {code}, "CD_ROUTE COLLATE Modern_Spanish_BIN", false},
        {&database.DB(),
         {{"IMP_TOTAL", ftFMTBcd}, {"DTE_DAY", ftDate}, {"DTT_AT", ftTimeStamp}},
         "IMP_TOTAL, DTE_DAY, DTT_AT",
         false},
        {&oracle, {{"NM_ORDER", ftInteger}}, "NM_ORDER", false},
        {&oracle, {code}, "cvFramework: Database type still not implemented", true},
        {&database.DB(),
         {{"ID_BIG", ftLargeint}},
         "TGetOrderByText: Field DataType not Valid for a ORDER BY clause",
         true},
        {&database.DB(),
         {{"PICTURE", ftBlob}},
         "TGetOrderByText: Field DataType not Valid for a ORDER BY clause",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        TRoutesTestModel model(*c.db, false);
        model.OrderBy() = c.fields;
        try {
            EXPECT_EQ(model.GetOrderByText(), c.expected);
            EXPECT_FALSE(c.fails);
        } catch (const Exception& e) {
            EXPECT_TRUE(c.fails);
            EXPECT_EQ(e.Message(), c.expected);
        }
    }
}

TEST(DBCustomModel, OrderingByAnExactDecimalRunsLikeAnyNumber) {
    ModelDatabase db;
    db.Exec(QStringLiteral("CREATE TABLE PRICES (CD_PRICE VARCHAR(3), IMP_PRICE NUMERIC(15,3))"));
    db.Exec(QStringLiteral("INSERT INTO PRICES VALUES ('A', 10.5)"));
    db.Exec(QStringLiteral("INSERT INTO PRICES VALUES ('B', -2)"));
    db.Exec(QStringLiteral("INSERT INTO PRICES VALUES ('C', 3.25)"));
    TRoutesTestModel model(db.DB());
    model.SetOriginalQuery({QStringLiteral("SELECT CD_PRICE FROM PRICES")});
    model.OrderBy() = {TOrderField{QStringLiteral("IMP_PRICE"), ftFMTBcd}};
    model.ApplySearchQuery(*model.Main, QString());
    model.Main->Open();
    EXPECT_EQ(Codes(*model.Main, QStringLiteral("CD_PRICE")), (QStringList{"B", "C", "A"}));
}

TEST(DBCustomModel, QualifiedNamesComeFromTheDefaultDefinitionAndAreChecked) {
    ModelDatabase db;
    db.AddSearch(QStringLiteral("DEFAULT"), QStringLiteral("ROUTES_Q"));
    db.AddSearchField(QStringLiteral("DEFAULT"), QStringLiteral("ROUTES_Q"), QStringLiteral("R.CD_ROUTE"),
                      QStringLiteral("CD_ROUTE"), 1, QStringLiteral("VARCHAR"));
    db.AddSearchField(QStringLiteral("DEFAULT"), QStringLiteral("ROUTES_Q"),
                      QStringLiteral("X; DROP TABLE Y"), QStringLiteral("DS_ROUTE"), 2,
                      QStringLiteral("VARCHAR"), QStringLiteral("N"));
    TRoutesTestModel model(db.DB());
    model.SetSearchTableName(QStringLiteral("ROUTES_Q"));
    model.SetQualifiedNames(true);

    EXPECT_EQ(model.GetQualifiedFieldName(QStringLiteral("CD_ROUTE")), QStringLiteral("R.CD_ROUTE"));
    EXPECT_EQ(model.GetQualifiedFieldName(QStringLiteral("NM_ORDER")), QString());
    model.OrderBy() << TOrderField{QStringLiteral("NM_ORDER"), ftInteger};
    EXPECT_EQ(model.GetOrderByText(), QStringLiteral("R.CD_ROUTE COLLATE UTF8 , NM_ORDER"));

    model.OrderBy() = {TOrderField{QStringLiteral("DS_ROUTE"), ftWideString}};
    try {
        model.GetOrderByText();
        FAIL() << "a stored statement reached the ordering";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("\"X; DROP TABLE Y\", which is not a column name")))
            << e.what();
    }
}

TEST(DBCustomModel, LocalizedNamesFollowTheNewestControlRow) {
    struct Case {
        QVariant language;
        QString table;
        QString field;
    };
    const Case cases[] = {
        {QStringLiteral("es_MX"), "Rutas", "Nombre Ruta"},
        {QStringLiteral("es_ES"), "Rutas", "Nombre Ruta"},
        {QStringLiteral("en_GB"), "Routes", "Route Name"},
        {QStringLiteral("fr_FR"), "Routes", "Route Name"},
        {QStringLiteral("xx_YY"), "Routes", "Route Name"},
        {QVariant(QMetaType(QMetaType::QString)), "Routes", "Route Name"},
    };
    ModelDatabase db;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.toString().toStdString());
        db.Exec(QStringLiteral("DELETE FROM CONTROL"));
        db.AddControl(QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QStringLiteral("es_ES")); // older
        db.AddControl(QDateTime(QDate(2024, 5, 1), QTime(9, 0)), c.language);
        TRoutesTestModel model(db.DB());
        EXPECT_EQ(model.GetLocalizedTableName(QStringLiteral("ROUTES")), c.table);
        EXPECT_EQ(model.GetLocalizedFieldName(QStringLiteral("ROUTES"), QStringLiteral("DS_ROUTE")), c.field);
        EXPECT_EQ(model.GetLocalizedTableName(QStringLiteral("NO_TABLE")), QStringLiteral("NO_TABLE"));
        EXPECT_EQ(model.GetLocalizedFieldName(QStringLiteral("ROUTES"), QStringLiteral("NO_FIELD")),
                  QStringLiteral("NO_FIELD"));
    }
}

TEST(DBCustomModel, WithoutControlRowTheDatabaseIsEnglish) {
    ModelDatabase db;
    TRoutesTestModel model(db.DB());
    EXPECT_EQ(model.DBLanguage(), TLanguageLocation::en_GB);
    EXPECT_EQ(model.GetLocalizedTableName(QStringLiteral("ROUTES")), QStringLiteral("Routes"));
}

TEST(DBCustomModel, SearchTableNameLoadsTheExpressionOncePerName) {
    ModelDatabase db;
    db.DB().SetUserLogged(QStringLiteral("ANA"));
    TRoutesTestModel model(db.DB());
    EXPECT_EQ(model.StringOfValues(), RoutesExpression);
    db.Exec(QStringLiteral("UPDATE SEARCH_FIELDS SET USE_IN_SEARCH = 'N' WHERE CD_FIELD = 'CD_ROUTE'"));
    model.SetSearchTableName(QStringLiteral("ROUTES"));
    EXPECT_EQ(model.StringOfValues(), RoutesExpression);
}

TEST(DBCustomModel, ReportDatasetsCarryLocalizedOrPlainNames) {
    ModelDatabase db;
    db.AddControl(QDateTime(QDate(2024, 1, 1), QTime(0, 0)), QStringLiteral("es_ES"));
    db.AddRoute(QStringLiteral("R1"), QStringLiteral("North"));
    TRoutesTestModel model(db.DB());
    model.InitializeReports();
    auto extra = db.DB().GetQuery({QStringLiteral("SELECT CD_ROUTE, DS_ROUTE, 1 AS NM_EXTRA FROM ROUTES")});
    TReportDataSetLink& plain = model.ConfigureReporting(QStringLiteral("ROUTES"), *extra);
    model.SetNamesForReporting(QStringLiteral("ROUTES"), *extra, plain);
    ASSERT_EQ(model.ReportDataSets().size(), 2u);

    model.Main->Open();
    extra->Open();
    const TReportDataSetLink& localized = *model.ReportDataSets()[0];
    EXPECT_EQ(localized.UserName, QStringLiteral("Rutas"));
    EXPECT_EQ(localized.DataSet, model.Main.get());
    EXPECT_EQ(localized.FieldAliases(), (QStringList{"CD_ROUTE=Código Ruta", "DS_ROUTE=Nombre Ruta"}));
    EXPECT_EQ(plain.UserName, QStringLiteral("ROUTES"));
    EXPECT_EQ(plain.FieldAliases(),
              (QStringList{"CD_ROUTE=CD_ROUTE", "DS_ROUTE=DS_ROUTE", "NM_EXTRA=NM_EXTRA"}));

    model.CustomFinalizeReports();
    EXPECT_TRUE(model.ReportDataSets().empty());
}

namespace {

// A route as its screen shows it: the stored columns and a zone name joined in for display.
class TRouteOrm final : public TCustomOrm {
public:
    TRouteOrm() : TCustomOrm(TDisplayFormats()) { Construct(); }

protected:
    void Initialize() override {
        AddField(ftWideString, QStringLiteral("CD_ROUTE"), 3, true);
        AddField(ftWideString, QStringLiteral("DS_ROUTE"), 50, false);
        AddField(ftWideString, QStringLiteral("DS_ZONE"), 50, false);
        DataSet().CreateDataSet();
    }
};

const QStringList InsertRoute{QStringLiteral("INSERT INTO ROUTES (CD_ROUTE, DS_ROUTE)"),
                              QStringLiteral("VALUES (:prmCD_ROUTE, :prmDS_ROUTE)")};
const QStringList UpdateRoute{
    QStringLiteral("UPDATE ROUTES SET CD_ROUTE = :prmCD_ROUTE, DS_ROUTE = :prmDS_ROUTE"),
    QStringLiteral("WHERE CD_ROUTE = :prmOLD_CD_ROUTE")};
const QStringList DeleteRoute{QStringLiteral("DELETE FROM ROUTES WHERE CD_ROUTE = :prmCD_ROUTE")};

void Fill(TCustomOrm& record, const QString& code, const QVariant& name) {
    record.New();
    record.Field(QStringLiteral("CD_ROUTE")).SetAsString(code);
    record.Field(QStringLiteral("DS_ROUTE")).SetAsVariant(name);
    record.Field(QStringLiteral("DS_ZONE")).SetAsString(QStringLiteral("shown only"));
    record.Post();
}

} // namespace

TEST(DBCustomModel, RecordsAreWrittenWithTheirStoredColumnsAndReadBack) {
    ModelDatabase db;
    db.Exec(QStringLiteral("ALTER TABLE ROUTES ADD CONSTRAINT PK_ROUTES PRIMARY KEY (CD_ROUTE)"));
    TRoutesTestModel model(db.DB());
    TRouteOrm route;
    Fill(route, QStringLiteral("R1"), QStringLiteral("North"));
    model.InsertRecord(InsertRoute, route);

    auto byKey =
        db.DB().GetQuery({QStringLiteral("SELECT CD_ROUTE, DS_ROUTE FROM ROUTES WHERE CD_ROUTE = :prmC")});
    byKey->SetParam(QStringLiteral("prmC"), QStringLiteral("R1"));
    ASSERT_TRUE(model.ReadRecord(*byKey, route));
    route.Edit();
    route.Field(QStringLiteral("CD_ROUTE")).SetAsString(QStringLiteral("R9"));
    route.Field(QStringLiteral("DS_ROUTE")).SetAsString(QStringLiteral("West"));
    route.Post();
    model.UpdateRecord(UpdateRoute, route, {{QStringLiteral("prmOLD_CD_ROUTE"), QStringLiteral("R1")}});

    byKey->Close();
    byKey->SetParam(QStringLiteral("prmC"), QStringLiteral("R9"));
    TRouteOrm read;
    Fill(read, QStringLiteral("XX"), QStringLiteral("stale"));
    ASSERT_TRUE(model.ReadRecord(*byKey, read));
    EXPECT_EQ(read.Field(QStringLiteral("CD_ROUTE")).AsString(), QStringLiteral("R9"));
    EXPECT_EQ(read.Field(QStringLiteral("DS_ROUTE")).AsString(), QStringLiteral("West"));
    EXPECT_EQ(read.Field(QStringLiteral("DS_ZONE")).AsString(),
              QStringLiteral("shown only")); // not in the row
    EXPECT_EQ(read.State(), dsBrowse);

    byKey->SetSQL({QStringLiteral("SELECT CD_ROUTE, CAST(NULL AS VARCHAR(50)) AS DS_ROUTE FROM ROUTES "
                                  "WHERE CD_ROUTE = :prmC")});
    ASSERT_TRUE(model.ReadRecord(*byKey, read));
    EXPECT_TRUE(read.Field(QStringLiteral("DS_ROUTE")).IsNull()); // a null column clears the field

    model.DeleteRecord(DeleteRoute, route);
    EXPECT_FALSE(model.ReadRecord(*byKey, read));
}

namespace {

// A record of the columns given, declared as the entity records declare theirs.
class TShapeOrm final : public TCustomOrm {
public:
    explicit TShapeOrm(QList<TOrmColumn> AColumns)
        : TCustomOrm(TDisplayFormats()), FColumns(std::move(AColumns)) {
        Construct();
    }

protected:
    void Initialize() override { DeclareColumns(FColumns); }

private:
    QList<TOrmColumn> FColumns;
};

} // namespace

// One statement bound in turn with records of one class, of another class that holds the
// same names elsewhere, with a field added at run time and declared one by one: each run
// writes the record's own values.
TEST(DBCustomModel, OneStatementBindsEachRecordWithItsOwnFields) {
    ModelDatabase db;
    const QList<TOrmColumn> routeFirst{{QStringLiteral("CD_ROUTE"), ftWideString, 3, true},
                                       {QStringLiteral("DS_ROUTE"), ftWideString, 50},
                                       {QStringLiteral("DS_ZONE"), ftWideString, 50}};
    const QList<TOrmColumn> zoneFirst{{QStringLiteral("DS_ZONE"), ftWideString, 50},
                                      {QStringLiteral("DS_ROUTE"), ftWideString, 50},
                                      {QStringLiteral("CD_ROUTE"), ftWideString, 3, true}};
    const QList<TOrmColumn> noName{{QStringLiteral("CD_ROUTE"), ftWideString, 3, true},
                                   {QStringLiteral("DS_ZONE"), ftWideString, 50}};
    std::vector<std::unique_ptr<TCustomOrm>> records;
    records.push_back(std::make_unique<TShapeOrm>(routeFirst));
    records.push_back(std::make_unique<TShapeOrm>(routeFirst));
    records.push_back(std::make_unique<TShapeOrm>(zoneFirst));
    records.push_back(std::make_unique<TShapeOrm>(noName));
    records.back()->AddField(ftWideString, QStringLiteral("DS_ROUTE"), 50);
    records.push_back(std::make_unique<TRouteOrm>());
    records.push_back(std::make_unique<TShapeOrm>(routeFirst));
    for (size_t i = 0; i < records.size(); ++i)
        Fill(*records[i], QStringLiteral("R%1").arg(i), QStringLiteral("Route %1").arg(i));

    auto insert = db.DB().GetQuery(InsertRoute);
    {
        TTransaction transaction(db.DB());
        for (const auto& record : records) {
            TDBCustomModel::BindRecord(*insert, *record);
            insert->ExecSQL();
        }
        transaction.Commit();
    }
    auto read = db.DB().GetQuery({QStringLiteral("SELECT CD_ROUTE, DS_ROUTE FROM ROUTES ORDER BY CD_ROUTE")});
    read->Open();
    for (size_t i = 0; i < records.size(); ++i, read->Next()) {
        ASSERT_FALSE(read->Eof());
        EXPECT_EQ(read->AsString(QStringLiteral("CD_ROUTE")), QStringLiteral("R%1").arg(i));
        EXPECT_EQ(read->AsString(QStringLiteral("DS_ROUTE")), QStringLiteral("Route %1").arg(i));
    }
    EXPECT_TRUE(read->Eof());
}

// A map found once fills row after row by position: the columns in another order than
// the fields, a column the record lacks and a read-only field left alone, a null clearing.
TEST(DBCustomModel, AColumnMapFillsEachRowByPosition) {
    ModelDatabase db;
    TRoutesTestModel model(db.DB());
    TRouteOrm route;
    Fill(route, QStringLiteral("R1"), QStringLiteral("North"));
    model.InsertRecord(InsertRoute, route);
    Fill(route, QStringLiteral("R2"), QStringLiteral("West"));
    model.InsertRecord(InsertRoute, route);

    auto query =
        db.DB().GetQuery({QStringLiteral("SELECT 7 AS NM_EXTRA, 'read' AS DS_ZONE, "
                                         "IIF(CD_ROUTE = 'R2', NULL, DS_ROUTE) AS DS_ROUTE, CD_ROUTE "
                                         "FROM ROUTES ORDER BY CD_ROUTE")});
    query->Open();
    TRouteOrm empty;
    empty.Field(QStringLiteral("DS_ZONE")).SetReadOnly(true);
    const TCustomModel::TColumnMap map = TCustomModel::ColumnMap(*query, empty);
    EXPECT_EQ(map, (TCustomModel::TColumnMap{{0, 3}, {1, 2}}));
    QStringList read;
    for (; !query->Eof(); query->Next()) {
        TRouteOrm row;
        Fill(row, QStringLiteral("XX"), QStringLiteral("stale"));
        row.Edit();
        TCustomModel::LetOrm(*query, row, map);
        row.Post();
        EXPECT_FALSE(row.HasStoredVersion());
        read << row.Field(QStringLiteral("CD_ROUTE")).AsString() + u'/' +
                    (row.Field(QStringLiteral("DS_ROUTE")).IsNull()
                         ? QStringLiteral("null")
                         : row.Field(QStringLiteral("DS_ROUTE")).AsString()) +
                    u'/' + row.Field(QStringLiteral("DS_ZONE")).AsString();
    }
    EXPECT_EQ(read, (QStringList{"R1/North/shown only", "R2/null/shown only"}));
}

TEST(DBCustomModel, RefusedOrMissingWritesRaiseTheModelExceptions) {
    ModelDatabase db;
    db.Exec(QStringLiteral("ALTER TABLE ROUTES ADD CONSTRAINT PK_ROUTES PRIMARY KEY (CD_ROUTE)"));
    db.Exec(QStringLiteral(
        "CREATE TABLE CUSTOMERS (CD_CUSTOMER VARCHAR(5), CD_ROUTE VARCHAR(3) REFERENCES ROUTES)"));
    db.AddRoute(QStringLiteral("R1"), QStringLiteral("North"));
    db.Exec(QStringLiteral("INSERT INTO CUSTOMERS VALUES ('C1', 'R1')"));
    TRoutesTestModel model(db.DB());
    TRouteOrm route;

    Fill(route, QStringLiteral("R1"), QStringLiteral("Again"));
    try {
        model.InsertRecord(InsertRoute, route);
        FAIL() << "a duplicate key inserted";
    } catch (const EcvModelInsertImpossible& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Insert impossible!"));
        EXPECT_TRUE(e.Reason().contains(QStringLiteral("PK_ROUTES"))) << e.Reason().toStdString();
    }
    try {
        model.DeleteRecord(DeleteRoute, route);
        FAIL() << "a referenced row deleted";
    } catch (const EcvModelDeleteImpossible& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Delete Impossible!"));
    }
    Fill(route, QStringLiteral("R7"), QStringLiteral("Nowhere"));
    EXPECT_THROW(
        model.UpdateRecord(UpdateRoute, route, {{QStringLiteral("prmOLD_CD_ROUTE"), QStringLiteral("R7")}}),
        EcvRecordNotRead);
    EXPECT_THROW(model.DeleteRecord(DeleteRoute, route), EcvModelRecordNotFound);
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(1) FROM ROUTES")), 1);
}

// A record read from its table, and a copy of it, is written only over the row it read:
// a change another connection stored meanwhile is refused (in the model's language) and
// kept, a row deleted meanwhile is not found, and a column the record took from a join
// does not count. A record never read is refused: nothing shows what it would overwrite.
TEST(DBCustomModel, AnUpdateOverARowChangedMeanwhileIsRefused) {
    ModelDatabase db;
    db.Exec(QStringLiteral("ALTER TABLE ROUTES ADD CONSTRAINT PK_ROUTES PRIMARY KEY (CD_ROUTE)"));
    db.AddRoute(QStringLiteral("R1"), QStringLiteral("North"));
    db.AddRoute(QStringLiteral("R2"), QStringLiteral("South"));
    TRoutesTestModel model(db.DB());
    model.Language = TLanguageLocation::es_ES;
    const auto other = db.NewController();
    const auto name = [&db](const char* code) {
        return db.Count(
                   QStringLiteral("SELECT COUNT(*) FROM ROUTES WHERE CD_ROUTE = '%1' AND DS_ROUTE = 'Mine'")
                       .arg(QLatin1String(code))) == 1;
    };
    // Read with a name joined in for display, as a list reads it; edited on a copy.
    const auto edit = [&model](const char* code) {
        auto byKey = model.DBController().GetQuery(
            {QStringLiteral("SELECT CD_ROUTE, DS_ROUTE, 'joined ' || CD_ROUTE AS DS_ZONE FROM ROUTES"),
             QStringLiteral("WHERE CD_ROUTE = :prmC")});
        byKey->SetParam(QStringLiteral("prmC"), QLatin1String(code));
        TRouteOrm read;
        EXPECT_TRUE(model.ReadRecord(*byKey, read));
        auto edited = std::make_unique<TRouteOrm>();
        TCustomOrm::CustomClone(read, *edited);
        edited->Edit();
        edited->Field(QStringLiteral("DS_ROUTE")).SetAsString(QStringLiteral("Mine"));
        edited->Field(QStringLiteral("DS_ZONE")).SetAsString(QStringLiteral("shown only"));
        edited->Post();
        return edited;
    };
    const auto update = [&model](const TRouteOrm& ARoute) {
        model.UpdateRecord(
            UpdateRoute, ARoute,
            {{QStringLiteral("prmOLD_CD_ROUTE"), ARoute.Field(QStringLiteral("CD_ROUTE")).AsString()}});
    };

    auto first = edit("R1");
    other->ExecuteDirect(QStringLiteral("UPDATE ROUTES SET DS_ROUTE = 'Theirs' WHERE CD_ROUTE = 'R1'"));
    try {
        update(*first);
        FAIL() << "the other connection's change was overwritten";
    } catch (const EcvRecordChangedByAnotherUser& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral(
                      "Otro usuario ha cambiado el registro. Se muestra de nuevo con su estado actual."));
    }
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM ROUTES WHERE DS_ROUTE = 'Theirs'")), 1);
    EXPECT_FALSE(db.DB().InTransaction());

    update(*edit("R1")); // read again, it is written
    EXPECT_TRUE(name("R1"));

    auto gone = edit("R2");
    other->ExecuteDirect(QStringLiteral("DELETE FROM ROUTES WHERE CD_ROUTE = 'R2'"));
    EXPECT_THROW(update(*gone), EcvModelRecordNotFound);

    TRouteOrm fresh; // never read: no row to compare with
    Fill(fresh, QStringLiteral("R1"), QStringLiteral("Mine again"));
    try {
        update(fresh);
        FAIL() << "a record never read was written";
    } catch (const EcvRecordNotRead& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("El registro no se leyó de la base de datos y no puede escribirse "
                                 "sobre el guardado. Léalo de nuevo y repita el cambio."));
    }
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM ROUTES WHERE DS_ROUTE = 'Mine again'")), 0);
    EXPECT_TRUE(name("R1"));
}

namespace {

// The one checked write of the routes' descriptions, by their code.
TCheckedWrite RouteDescriptionWrite() {
    TCheckedWrite write;
    write.Table = QStringLiteral("ROUTES");
    write.Key = QStringList{QStringLiteral("CD_ROUTE")};
    write.Compared = write.Written = QStringList{QStringLiteral("DS_ROUTE")};
    return write;
}

} // namespace

// A list row checked and written by one statement: another user's change of it, committed
// before the save or only after the save's transaction began, keeps the row as he left it;
// an unchanged row is written.
TEST(DBCustomModel, ARowCheckedForItsWriteIsNeverWrittenOverAnotherUsersChange) {
    ModelDatabase db;
    db.Exec(QStringLiteral("ALTER TABLE ROUTES ADD CONSTRAINT PK_ROUTES PRIMARY KEY (CD_ROUTE)"));
    for (const char* code : {"R1", "R2", "R3"})
        db.AddRoute(QLatin1String(code), QStringLiteral("North"));
    const auto other = db.NewController();
    const QHash<QString, QVariant> read{{QStringLiteral("CD_ROUTE"), QStringLiteral("R1")},
                                        {QStringLiteral("DS_ROUTE"), QStringLiteral("North")}};
    const auto save = [&db, &read](const char* ACode, const std::function<void()>& ABetween) {
        QHash<QString, QVariant> version = read;
        version.insert(QStringLiteral("CD_ROUTE"), QLatin1String(ACode));
        TTransaction transaction(db.DB());
        ABetween();
        const bool written =
            WriteCheckedRows(db.DB(), RouteDescriptionWrite(),
                             {{version, {{QStringLiteral("DS_ROUTE"), QStringLiteral("Mine")}}}})
                .first()
                .State == TStoredRowState::Unchanged;
        transaction.Commit();
        return written;
    };
    EXPECT_TRUE(save("R1", [] {}));
    other->ExecuteDirect(QStringLiteral("UPDATE ROUTES SET DS_ROUTE = 'Theirs' WHERE CD_ROUTE = 'R2'"));
    EXPECT_FALSE(save("R2", [] {}));
    EXPECT_FALSE(save("R3", [&other] {
        other->ExecuteDirect(QStringLiteral("UPDATE ROUTES SET DS_ROUTE = 'Theirs' WHERE CD_ROUTE = 'R3'"));
    }));
    EXPECT_EQ(
        db.Count(QStringLiteral("SELECT COUNT(*) FROM ROUTES WHERE CD_ROUTE = 'R1' AND DS_ROUTE = 'Mine'")),
        1);
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM ROUTES WHERE DS_ROUTE = 'Theirs'")), 2);
}

// Another user changes and commits a list row of a save, after the save's transaction began:
// before its write or after it, alone or among other rows. In a snapshot and in read
// committed alike, before the write his change wins and the row is told; after it his change
// gives up waiting while the save is pending. His committed value is never written over.
TEST(DBCustomModel, ACheckedWriteNeverOverwritesAnotherUsersCommitInAnyIsolation) {
    ModelDatabase db;
    db.Exec(QStringLiteral("ALTER TABLE ROUTES ADD CONSTRAINT PK_ROUTES PRIMARY KEY (CD_ROUTE)"));
    db.AddRoute(QStringLiteral("P"), QStringLiteral("North"));
    const auto other = db.NewController();
    // P keeps its description: each case reads it as it is.
    const auto rowOf = [](const QString& ACode, const QString& AWritten) {
        return TCheckedRow{
            {{QStringLiteral("CD_ROUTE"), ACode}, {QStringLiteral("DS_ROUTE"), QStringLiteral("North")}},
            {{QStringLiteral("DS_ROUTE"), AWritten}}};
    };
    int at = 0;
    for (const TIsolation isolation : {TIsolation::Snapshot, TIsolation::ReadCommitted})
        for (const bool many : {false, true})
            for (const bool before : {false, true}) {
                const QString code = QStringLiteral("R%1").arg(++at);
                SCOPED_TRACE(testing::Message()
                             << (isolation == TIsolation::Snapshot ? "snapshot" : "read committed")
                             << (many ? ", many rows" : ", one row")
                             << (before ? ", theirs before the write" : ", theirs after it"));
                db.AddRoute(code, QStringLiteral("North"));
                bool theirsCommitted = false;
                const auto theirs = [&] {
                    try {
                        other->RunWithTimeout(300, [&] {
                            other->ExecuteDirect(
                                QStringLiteral("UPDATE ROUTES SET DS_ROUTE = 'Theirs' WHERE CD_ROUTE = '%1'")
                                    .arg(code));
                        });
                        theirsCommitted = true;
                    } catch (const ELockWaitTimeout&) {
                    }
                };
                TTransaction transaction(db.DB(), isolation);
                // The transaction under way before his change.
                EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM ROUTES WHERE CD_ROUTE = 'P'")), 1);
                if (before) theirs();
                const QList<TCheckedRow> rows =
                    many ? QList<TCheckedRow>{rowOf(QStringLiteral("P"), QStringLiteral("North")),
                                              rowOf(code, QStringLiteral("Mine"))}
                         : QList<TCheckedRow>{rowOf(code, QStringLiteral("Mine"))};
                const QList<TCheckedRowResult> results =
                    WriteCheckedRows(db.DB(), RouteDescriptionWrite(), rows);
                const bool written = results.last().State == TStoredRowState::Unchanged;
                if (!before) theirs();
                transaction.Commit();
                // One of the two changes, never both.
                EXPECT_NE(theirsCommitted, written);
                EXPECT_EQ(written, !before);
                if (before) {
                    EXPECT_EQ(results.last().State, TStoredRowState::Changed);
                }
                if (many) {
                    EXPECT_EQ(results.first().State, TStoredRowState::Unchanged);
                }
                EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM ROUTES WHERE CD_ROUTE = :prmC AND "
                                                  "DS_ROUTE = :prmD"),
                                   {{QStringLiteral("prmC"), code},
                                    {QStringLiteral("prmD"),
                                     theirsCommitted ? QStringLiteral("Theirs") : QStringLiteral("Mine")}}),
                          1);
            }
}

// Without the caller's transaction nothing keeps a save's rows together: refused, nothing
// written.
TEST(DBCustomModel, ARowCheckedForItsWriteOutsideATransactionIsRefused) {
    ModelDatabase db;
    db.AddRoute(QStringLiteral("R1"), QStringLiteral("North"));
    const TCheckedRow row{{{QStringLiteral("CD_ROUTE"), QStringLiteral("R1")},
                           {QStringLiteral("DS_ROUTE"), QStringLiteral("North")}},
                          {{QStringLiteral("DS_ROUTE"), QStringLiteral("Mine")}}};
    EXPECT_THROW(WriteCheckedRows(db.DB(), RouteDescriptionWrite(), {row}), Exception);
    EXPECT_THROW(WriteCheckedRows(db.DB(), RouteDescriptionWrite(), {row, row}), Exception);
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM ROUTES WHERE DS_ROUTE = 'Mine'")), 0);
}

TEST(CustomModel, CopiesByNameSkipReadOnlyAndMissingFieldsAndClearOnNull) {
    TRouteOrm source;
    Fill(source, QStringLiteral("R1"), QVariant());
    TMemDataSet grid;
    grid.AddField(std::make_unique<TOrmField>(QStringLiteral("cd_route"), ftWideString, 3));
    grid.AddField(std::make_unique<TOrmField>(QStringLiteral("DS_ROUTE"), ftWideString, 50));
    grid.AddField(std::make_unique<TOrmField>(QStringLiteral("DS_ZONE"), ftWideString, 50)).SetReadOnly(true);
    grid.AddField(std::make_unique<TOrmField>(QStringLiteral("NM_ONLY_HERE"), ftInteger));
    grid.CreateDataSet();
    EXPECT_THROW(TCustomModel::LetDataSet(source, grid), Exception); // not in edit state

    grid.Append();
    grid.Field(1).SetAsString(QStringLiteral("old name"));
    grid.Field(3).SetAsInteger(7);
    TCustomModel::LetDataSet(source, grid);
    EXPECT_EQ(grid.Field(0).AsString(), QStringLiteral("R1"));
    EXPECT_TRUE(grid.Field(1).IsNull());
    EXPECT_TRUE(grid.Field(2).IsNull());
    EXPECT_EQ(grid.Field(3).AsInteger(), 7);
    EXPECT_EQ(grid.State(), dsInsert); // nothing posted

    TRouteOrm target;
    Fill(target, QStringLiteral("R2"), QStringLiteral("South"));
    target.Field(QStringLiteral("DS_ZONE")).SetReadOnly(true);
    target.Edit();
    grid.Field(1).SetAsString(QStringLiteral("East"));
    TCustomModel::LetOrm(grid, target);
    EXPECT_EQ(target.Field(QStringLiteral("CD_ROUTE")).AsString(), QStringLiteral("R1"));
    EXPECT_EQ(target.Field(QStringLiteral("DS_ROUTE")).AsString(), QStringLiteral("East"));
    EXPECT_EQ(target.Field(QStringLiteral("DS_ZONE")).AsString(), QStringLiteral("shown only"));

    TCustomModel::Let(source, target);
    EXPECT_TRUE(target.Field(QStringLiteral("DS_ROUTE")).IsNull());
}
