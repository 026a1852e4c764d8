// The default search definitions written into an embedded enterprise database.
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "EnterpriseTables.h"
#include "ModelToolsSearchs.h"

#include <gtest/gtest.h>

namespace {

TListQuery RoutesQuery(const QString& ACode, const QString& ADescription = {}) {
    return {
        ACode,
        ADescription,
        {QStringLiteral("SELECT RT.CD_ROUTE, RT.DS_ROUTE, RT.NM_STOPS"), QStringLiteral("FROM ROUTES RT")},
        {{QStringLiteral("CD_ROUTE"), ftWideString},
         {QStringLiteral("DS_ROUTE"), ftWideString},
         {QStringLiteral("NM_STOPS"), ftInteger}}};
}

class SearchDefaults : public ::testing::Test {
protected:
    SearchDefaults() : FDB({QStringLiteral("USERS"), QStringLiteral("SEARCHS")}) {
        for (const char* user : {"DEFAULT", "ANA"})
            FDB.Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES (:prmU)"),
                     {{QStringLiteral("prmU"), QLatin1String(user)}});
    }

    int Check() { return Model().CheckEmptySearchInformation(); }
    TToolsSearchsModel Model() { return TToolsSearchsModel(FDB.DB(), TDisplayFormats(), false, FRegistry); }

    // "code|user|description", ordered.
    QStringList Searchs() {
        return FDB.Column(QStringLiteral(
            "SELECT TRIM(CD_SEARCH) || '|' || TRIM(CD_USER) || '|' || DS_SEARCH FROM SEARCHS ORDER BY 1"));
    }
    // "user|field|name|order|type|use" of one search, ordered.
    QStringList Fields(const QString& ASearch) {
        return FDB.Column(
            QStringLiteral("SELECT TRIM(CD_USER) || '|' || TRIM(CD_FIELD) || '|' || DS_FIELD || '|' "
                           "|| FIELD_ORDER || '|' || DATA_TYPE || '|' || USE_IN_SEARCH "
                           "FROM SEARCH_FIELDS WHERE CD_SEARCH = :prmS ORDER BY 1"),
            {{QStringLiteral("prmS"), ASearch}});
    }
    qint64 CountOf(const QString& ATable) {
        return FDB.Count(QStringLiteral("SELECT COUNT(1) FROM ") + ATable);
    }

    // Inserting a column row of that search fails inside the database.
    void BreakFieldsOf(const QString& ASearch) {
        FDB.DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_BROKEN 'broken search rows'"));
        FDB.DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER T_BROKEN FOR SEARCH_FIELDS BEFORE INSERT AS "
                                              "BEGIN IF (NEW.CD_SEARCH = '%1') THEN EXCEPTION E_BROKEN; END")
                                   .arg(ASearch));
    }
    void Mend() {
        FDB.DB().ExecuteDirect(QStringLiteral("DROP TRIGGER T_BROKEN"));
        FDB.DB().ExecuteDirect(QStringLiteral("DROP EXCEPTION E_BROKEN"));
    }

    EnterpriseTables FDB;
    TListQueryRegistry FRegistry;
};

const QStringList FirstFields{"DEFAULT|RT.CD_ROUTE|CD_ROUTE|1|VARCHAR|Y",
                              "DEFAULT|RT.DS_ROUTE|DS_ROUTE|2|VARCHAR|Y",
                              "DEFAULT|RT.NM_STOPS|NM_STOPS|3|NUMERIC|N"};

} // namespace

// A start writes the searches that have no default yet, whatever else SEARCHS holds;
// a failure writes nothing of its run, and the next start completes it.
TEST_F(SearchDefaults, EachStartAddsOnlyTheMissingSearchsAndAFailedOneIsCompletedLater) {
    FDB.Exec(
        QStringLiteral("INSERT INTO SEARCHS (CD_SEARCH, CD_USER, DS_SEARCH) VALUES ('OWN', 'ANA', 'Own')"));
    FRegistry.Register(RoutesQuery(QStringLiteral("FIRST"), QStringLiteral("Routes 'one' | more")));
    FRegistry.Register(RoutesQuery(QStringLiteral("SECOND")));
    EXPECT_EQ(Check(), 2);
    EXPECT_EQ(Searchs(),
              (QStringList{"FIRST|DEFAULT|Routes 'one' | more", "OWN|ANA|Own", "SECOND|DEFAULT|SECOND"}));
    EXPECT_EQ(Fields(QStringLiteral("FIRST")), FirstFields);
    EXPECT_EQ(Fields(QStringLiteral("SECOND")).size(), 3);
    EXPECT_EQ(Check(), 0);

    // The written defaults are never touched again.
    FDB.Exec(QStringLiteral("UPDATE SEARCH_FIELDS SET USE_IN_SEARCH = 'N' WHERE CD_SEARCH = 'FIRST'"));
    FDB.Exec(QStringLiteral("DELETE FROM SEARCH_FIELDS WHERE CD_SEARCH = 'SECOND'"));
    FRegistry.Register(RoutesQuery(QStringLiteral("THIRD")));
    BreakFieldsOf(QStringLiteral("THIRD"));
    EXPECT_THROW(Check(), Exception);
    EXPECT_EQ(Searchs(),
              (QStringList{"FIRST|DEFAULT|Routes 'one' | more", "OWN|ANA|Own", "SECOND|DEFAULT|SECOND"}));
    EXPECT_TRUE(Fields(QStringLiteral("THIRD")).isEmpty());
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(1) FROM SEARCH_FIELDS WHERE USE_IN_SEARCH = 'N'")), 3);

    Mend();
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(CountOf(QStringLiteral("SEARCHS")), 4);
    EXPECT_EQ(Fields(QStringLiteral("THIRD")).size(), 3);
    EXPECT_TRUE(Fields(QStringLiteral("SECOND")).isEmpty());
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(1) FROM SEARCH_FIELDS WHERE CD_SEARCH = 'FIRST' "
                                       "AND USE_IN_SEARCH = 'N'")),
              3);
}

TEST_F(SearchDefaults, TheStartUpReportsAFailureAndGoesOn) {
    QList<TFailureReport> reports;
    TExceptionGuard::SetHandler([&reports](const TFailureReport& report) { reports << report; });
    FRegistry.Register(RoutesQuery(QStringLiteral("FIRST")));
    BreakFieldsOf(QStringLiteral("FIRST"));
    EXPECT_FALSE(CheckSearchDefinitionsAtStartUp(FDB.DB(), TDisplayFormats(), FRegistry));
    TExceptionGuard::SetHandler({});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].Sender, QStringLiteral("TToolsSearchsModel"));
    EXPECT_TRUE(reports[0].Message.contains(QStringLiteral("broken search rows")))
        << reports[0].Message.toStdString();
    EXPECT_EQ(CountOf(QStringLiteral("SEARCHS")), 0);
    EXPECT_FALSE(FDB.DB().InTransaction());

    Mend();
    EXPECT_TRUE(CheckSearchDefinitionsAtStartUp(FDB.DB(), TDisplayFormats(), FRegistry));
    EXPECT_EQ(Fields(QStringLiteral("FIRST")), FirstFields);
}

TEST_F(SearchDefaults, RegeneratingASearchReplacesOnlyItsDefaultRows) {
    FRegistry.Register(RoutesQuery(QStringLiteral("FIRST")));
    FRegistry.Register(RoutesQuery(QStringLiteral("SECOND")));
    Check();
    FDB.Exec(
        QStringLiteral("INSERT INTO SEARCHS (CD_SEARCH, CD_USER, DS_SEARCH) VALUES ('FIRST', 'ANA', 'x')"));
    FDB.Exec(QStringLiteral(
        "INSERT INTO SEARCH_FIELDS VALUES ('ANA', 'FIRST', 'RT.GONE', 'GONE', 9, 'VARCHAR', 'Y')"));
    FDB.Exec(QStringLiteral(
        "INSERT INTO SEARCH_FIELDS VALUES ('DEFAULT', 'FIRST', 'RT.GONE', 'GONE', 9, 'VARCHAR', "
        "'Y')"));
    FDB.Exec(QStringLiteral("UPDATE SEARCH_FIELDS SET USE_IN_SEARCH = 'N' WHERE CD_SEARCH = 'SECOND'"));

    TListQuery narrower = RoutesQuery(QStringLiteral("FIRST"));
    narrower.SQL = QStringList{QStringLiteral("SELECT RT.DS_ROUTE FROM ROUTES RT")};
    Model().RegenerateSearchFields(narrower);
    EXPECT_EQ(Fields(QStringLiteral("FIRST")),
              (QStringList{"ANA|RT.GONE|GONE|9|VARCHAR|Y", "DEFAULT|RT.DS_ROUTE|DS_ROUTE|1|VARCHAR|Y"}));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(1) FROM SEARCH_FIELDS WHERE CD_SEARCH = 'SECOND' "
                                       "AND USE_IN_SEARCH = 'N'")),
              3);
}

// The clean-up and the check run as one: afterwards exactly the defaults, or on a
// failure everything as it was.
TEST_F(SearchDefaults, RegeneratingTheDefaultsDropsEveryUsersCopyOrNothing) {
    FRegistry.Register(RoutesQuery(QStringLiteral("FIRST")));
    Check();
    FDB.Exec(
        QStringLiteral("INSERT INTO SEARCHS (CD_SEARCH, CD_USER, DS_SEARCH) VALUES ('FIRST', 'ANA', 'x')"));
    FDB.Exec(QStringLiteral("INSERT INTO SEARCH_FIELDS VALUES ('ANA', 'FIRST', 'RT.CD_ROUTE', 'CD_ROUTE', 1, "
                            "'VARCHAR', 'N')"));
    FDB.Exec(QStringLiteral("UPDATE SEARCH_FIELDS SET FIELD_ORDER = 7 WHERE CD_USER = 'DEFAULT'"));

    BreakFieldsOf(QStringLiteral("FIRST"));
    EXPECT_THROW(Model().RegenerateDefaults(), Exception);
    EXPECT_EQ(CountOf(QStringLiteral("SEARCHS")), 2);
    EXPECT_EQ(CountOf(QStringLiteral("SEARCH_FIELDS")), 4);

    Mend();
    Model().RegenerateDefaults();
    EXPECT_EQ(Searchs(), QStringList{"FIRST|DEFAULT|FIRST"});
    EXPECT_EQ(Fields(QStringLiteral("FIRST")), FirstFields);

    Model().CleanupCurrentValues();
    EXPECT_EQ(CountOf(QStringLiteral("SEARCHS")) + CountOf(QStringLiteral("SEARCH_FIELDS")), 0);
}
