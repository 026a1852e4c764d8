#include "Corvelan.Exceptions.h"
#include "ModelDatabase.h"
#include "ModelSearchs.h"

#include <gtest/gtest.h>

namespace {

const QString RoutesExpression = QStringLiteral("UPPER( TRIM(COALESCE(CD_ROUTE, '')) COLLATE UTF8 || '|' || "
                                                "TRIM(COALESCE(DS_ROUTE, '')) COLLATE UTF8 || '|' )");

// A column of each searchable type; the last one is switched off.
const QList<TSearchColumn> EveryType{
    {"CD_ROUTE", "VARCHAR", true}, {"NM_STOPS", "INTEGER", true}, {"IMP_TOLL", "NUMERIC", true},
    {"DTE_OPEN", "DATE", true},    {"DS_NOTE", "CHAR", false},
};

const char* const FirebirdEveryType =
    "UPPER( TRIM(COALESCE(CD_ROUTE, '')) COLLATE UTF8 || '|' || TRIM(COALESCE(CAST(NM_STOPS AS CHAR(30)), "
    "'')) || "
    "'|' || TRIM(COALESCE(CAST(IMP_TOLL AS CHAR(30)), '')) || '|' || (COALESCE(SUBSTRING(100 + EXTRACT(DAY "
    "FROM "
    "DTE_OPEN) FROM 2 FOR 2) || '/' || SUBSTRING(100 + EXTRACT(MONTH FROM DTE_OPEN) FROM 2 FOR 2) || '/' || "
    "EXTRACT(YEAR FROM DTE_OPEN), '')) || '|' )";

const char* const InterbaseEveryType =
    "UPPER( COALESCE(UPPER(CD_ROUTE), '') || '|' || (COALESCE(CAST(NM_STOPS AS CHAR(30)), '')) || '|' || "
    "(COALESCE(CAST(IMP_TOLL AS CHAR(30)), '')) || '|' || (COALESCE(CASE EXTRACT(DAY FROM DTE_OPEN)"
    " WHEN 1 THEN '01' WHEN 2 THEN '02' WHEN 3 THEN '03' WHEN 4 THEN '04' WHEN 5 THEN '05' WHEN 6 THEN '06'"
    " WHEN 7 THEN '07' WHEN 8 THEN '08' WHEN 9 THEN '09' WHEN 10 THEN '10' WHEN 11 THEN '11' WHEN 12 THEN "
    "'12'"
    " WHEN 13 THEN '13' WHEN 14 THEN '14' WHEN 15 THEN '15' WHEN 16 THEN '16' WHEN 17 THEN '17' WHEN 18 THEN "
    "'18'"
    " WHEN 19 THEN '19' WHEN 20 THEN '20' WHEN 21 THEN '21' WHEN 22 THEN '22' WHEN 23 THEN '23' WHEN 24 THEN "
    "'24'"
    " WHEN 25 THEN '25' WHEN 26 THEN '26' WHEN 27 THEN '27' WHEN 28 THEN '28' WHEN 29 THEN '29' WHEN 30 THEN "
    "'30'"
    " WHEN 31 THEN '31' END || '/' || CASE EXTRACT(MONTH FROM DTE_OPEN)"
    " WHEN 1 THEN '01' WHEN 2 THEN '02' WHEN 3 THEN '03' WHEN 4 THEN '04' WHEN 5 THEN '05' WHEN 6 THEN '06'"
    " WHEN 7 THEN '07' WHEN 8 THEN '08' WHEN 9 THEN '09' WHEN 10 THEN '10' WHEN 11 THEN '11' WHEN 12 THEN "
    "'12'"
    " END || '/' || CAST(EXTRACT(YEAR FROM DTE_OPEN) AS CHAR(4)), '')) || '|' )";

const char* const MSSQLEveryType = "RTRIM(LTRIM(COALESCE(CD_ROUTE, ''))) + '|' + "
                                   "RTRIM(LTRIM(COALESCE(CAST(NM_STOPS AS CHAR(30)), ''))) + '|' + "
                                   "RTRIM(LTRIM(COALESCE(CAST(ROUND(IMP_TOLL, 2) AS CHAR(30)), ''))) + '|' + "
                                   "RTRIM(LTRIM(COALESCE(CONVERT(CHAR, DTE_OPEN, 103), ''))) + '|'";

std::unique_ptr<TSearchsModel> LoadedSearch(TDBController& db,
                                            const QString& search = QStringLiteral("ROUTES")) {
    auto model = std::make_unique<TSearchsModel>(db, TDisplayFormats(), false);
    model->SetSearchName(search);
    model->DoInitialize();
    return model;
}

qint64 UserRows(ModelDatabase& db, const QString& table, const QString& user) {
    return db.Count(QStringLiteral("SELECT COUNT(1) FROM %1 WHERE CD_USER = :prmU").arg(table),
                    {{QStringLiteral("prmU"), user}});
}

QString UseInSearch(ModelDatabase& db, const QString& user, const QString& field) {
    auto query = db.DB().GetQuery(
        {QStringLiteral("SELECT USE_IN_SEARCH FROM SEARCH_FIELDS "
                        "WHERE CD_USER = :prmU AND CD_SEARCH = 'ROUTES' AND CD_FIELD = :prmF")});
    query->SetParam(QStringLiteral("prmU"), user);
    query->SetParam(QStringLiteral("prmF"), field);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("USE_IN_SEARCH"));
}

} // namespace

TEST(SearchsModel, AUserWithoutRowsGetsTheDefaultCopiedOnce) {
    ModelDatabase db;
    db.DB().SetUserLogged(QStringLiteral("ANA"));
    auto first = LoadedSearch(db.DB());
    EXPECT_EQ(first->UserName(), QStringLiteral("ANA"));
    EXPECT_EQ(UserRows(db, QStringLiteral("SEARCHS"), QStringLiteral("ANA")), 1);
    EXPECT_EQ(UserRows(db, QStringLiteral("SEARCH_FIELDS"), QStringLiteral("ANA")), 2);

    ASSERT_FALSE(first->Eof());
    const auto column = first->GetCurrent();
    EXPECT_EQ(column->FCD_USER->AsString(), QStringLiteral("ANA"));
    EXPECT_EQ(column->FCD_FIELD->AsString(), QStringLiteral("CD_ROUTE"));
    EXPECT_EQ(column->FFIELD_ORDER->AsInteger(), 1);
    EXPECT_EQ(column->Clone()->FDATA_TYPE->AsString(), QStringLiteral("VARCHAR"));
    first->Next();
    EXPECT_EQ(first->GetCurrent()->FDS_FIELD->AsString(), QStringLiteral("DS_ROUTE"));
    first->Next();
    EXPECT_TRUE(first->Eof());

    // The user's own choice stays: a second load finds the rows and copies nothing.
    db.Exec(QStringLiteral(
        "UPDATE SEARCH_FIELDS SET USE_IN_SEARCH = 'N' WHERE CD_USER = 'ANA' AND CD_FIELD = 'CD_ROUTE'"));
    auto second = LoadedSearch(db.DB());
    EXPECT_EQ(UserRows(db, QStringLiteral("SEARCH_FIELDS"), QStringLiteral("ANA")), 2);
    EXPECT_EQ(second->GetStringOfValues(),
              QStringLiteral("UPPER( TRIM(COALESCE(DS_ROUTE, '')) COLLATE UTF8 || '|' )"));
    EXPECT_TRUE(second->Eof());
}

TEST(SearchsModel, WithoutLoggedUserTheDefaultIsReadAndNothingCopied) {
    ModelDatabase db;
    db.DB().SetUserLogged(QStringLiteral("  "));
    auto model = LoadedSearch(db.DB());
    EXPECT_EQ(model->UserName(), QStringLiteral("DEFAULT"));
    EXPECT_EQ(model->GetStringOfValues(), RoutesExpression);
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(1) FROM SEARCH_FIELDS")), 2);

    auto unknown = LoadedSearch(db.DB(), QStringLiteral("NO_SEARCH"));
    EXPECT_TRUE(unknown->Eof());
    EXPECT_EQ(unknown->GetStringOfValues(), QString());
}

TEST(SearchsModel, ExpressionsPerEngineAreGolden) {
    const QString name = QStringLiteral("ROUTES");
    EXPECT_EQ(TSearchsModel::StringOfValuesFor(TDBType::dbtFirebird, name, EveryType),
              QLatin1String(FirebirdEveryType));
    EXPECT_EQ(TSearchsModel::StringOfValuesFor(TDBType::dbtInterbase, name, EveryType),
              QLatin1String(InterbaseEveryType));
    EXPECT_EQ(TSearchsModel::StringOfValuesFor(TDBType::dbtMSSQL, name, EveryType),
              QLatin1String(MSSQLEveryType));
    EXPECT_EQ(TSearchsModel::StringOfValuesFor(TDBType::dbtSQLITE, name, EveryType), QString());
    EXPECT_EQ(TSearchsModel::StringOfValuesFor(TDBType::dbtFirebird, name, {{"CD_ROUTE", "VARCHAR", false}}),
              QString()); // nothing in use: no expression at all
    EXPECT_EQ(TSearchsModel::StringOfValuesFor(TDBType::dbtMSSQL, name, {{"R.DTT_AT", "DATETIME", true}}),
              QStringLiteral("RTRIM(LTRIM(COALESCE(CONVERT(CHAR, R.DTT_AT, 103), ''))) + '|'"));
}

TEST(SearchsModel, BothDialectExpressionsRunOnFirebird) {
    ModelDatabase db;
    db.Exec(
        QStringLiteral("CREATE TABLE STOPS (CD_ROUTE VARCHAR(3), NM_STOPS INTEGER, IMP_TOLL NUMERIC(15,3), "
                       "DTE_OPEN DATE, DS_NOTE CHAR(10))"));
    db.Exec(QStringLiteral("INSERT INTO STOPS VALUES ('r1', 12, 2.5, '2024-02-09', 'x')"));
    db.Exec(QStringLiteral("INSERT INTO STOPS (CD_ROUTE) VALUES (NULL)"));
    const auto values = [&](const char* expression) {
        auto query =
            db.DB().GetQuery({QStringLiteral("SELECT %1 AS S FROM STOPS ORDER BY CD_ROUTE NULLS LAST")
                                  .arg(QLatin1String(expression))});
        query->Open();
        return Codes(*query, QStringLiteral("S"));
    };
    EXPECT_EQ(values(FirebirdEveryType), (QStringList{"R1|12|2.500|09/02/2024|", "||||"}));
    const QStringList interbase = values(InterbaseEveryType);
    ASSERT_EQ(interbase.size(), 2);
    EXPECT_TRUE(interbase[0].startsWith(QStringLiteral("R1|12 "))) << interbase[0].toStdString();
    EXPECT_TRUE(interbase[0].endsWith(QStringLiteral("|09/02/2024|"))) << interbase[0].toStdString();
}

TEST(SearchsModel, StoredDefinitionsThatCannotBeSearchedAreRefused) {
    try {
        TSearchsModel::StringOfValuesFor(TDBType::dbtFirebird, QStringLiteral("ROUTES"),
                                         {{"CD_ROUTE", "VARCHAR2", true}});
        FAIL() << "unknown type accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("DATA_TYPE is of one type of data not managed still :VARCHAR2"));
    }

    ModelDatabase db;
    db.AddSearch(QStringLiteral("DEFAULT"), QStringLiteral("BAD"));
    db.AddSearchField(QStringLiteral("DEFAULT"), QStringLiteral("BAD"), QStringLiteral("X; DROP TABLE Y"),
                      QStringLiteral("DS_ROUTE"), 1, QStringLiteral("VARCHAR"));
    TRoutesTestModel model(db.DB(), false);
    try {
        model.SetSearchTableName(QStringLiteral("BAD"));
        FAIL() << "a statement accepted as a column";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("The search definition BAD holds \"X; DROP TABLE Y\", which is not a "
                                 "column name. Correct the search definition."));
    }
    EXPECT_THROW(model.ApplySearchQuery(*model.Main, QStringLiteral("red")), Exception);
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(1) FROM ROUTES")), 0); // the table is still there
}

TEST(SearchsModel, OnOffChoicesAreStoredForTheUserOnly) {
    ModelDatabase db;
    db.DB().SetUserLogged(QStringLiteral("ANA"));
    auto model = LoadedSearch(db.DB());
    model->UpdateSearch({{QStringLiteral("CD_ROUTE"), false}, {QStringLiteral("DS_ROUTE"), true}});
    EXPECT_EQ(UseInSearch(db, QStringLiteral("ANA"), QStringLiteral("CD_ROUTE")), QStringLiteral("N"));
    EXPECT_EQ(UseInSearch(db, QStringLiteral("ANA"), QStringLiteral("DS_ROUTE")), QStringLiteral("Y"));
    EXPECT_EQ(UseInSearch(db, QStringLiteral("DEFAULT"), QStringLiteral("CD_ROUTE")), QStringLiteral("Y"));
    model->LoadDataFromDB();
    EXPECT_EQ(model->GetStringOfValues(),
              QStringLiteral("UPPER( TRIM(COALESCE(DS_ROUTE, '')) COLLATE UTF8 || '|' )"));
}

TEST(SearchsModel, SynchronisingAUserFollowsTheDefaults) {
    ModelDatabase db;
    db.DB().SetUserLogged(QStringLiteral("ANA"));
    auto model = LoadedSearch(db.DB());
    model->UpdateFieldInDB(QStringLiteral("CD_ROUTE"), QStringLiteral("N"));
    db.AddSearchField(QStringLiteral("ANA"), QStringLiteral("ROUTES"), QStringLiteral("OLD_COL"),
                      QStringLiteral("OLD_COL"), 3, QStringLiteral("VARCHAR"));
    db.AddSearch(QStringLiteral("ANA"), QStringLiteral("GONE"));
    db.AddSearchField(QStringLiteral("ANA"), QStringLiteral("GONE"), QStringLiteral("X"), QStringLiteral("X"),
                      1, QStringLiteral("VARCHAR"));
    db.AddSearchField(QStringLiteral("DEFAULT"), QStringLiteral("ROUTES"), QStringLiteral("NM_KM"),
                      QStringLiteral("NM_KM"), 3, QStringLiteral("INTEGER"));
    db.AddSearch(QStringLiteral("DEFAULT"), QStringLiteral("ZONES"));
    db.AddSearchField(QStringLiteral("DEFAULT"), QStringLiteral("ZONES"), QStringLiteral("CD_ZONE"),
                      QStringLiteral("CD_ZONE"), 1, QStringLiteral("VARCHAR"));

    model->DeleteNotYetExistingFields(QStringLiteral("ANA"));
    EXPECT_EQ(UserRows(db, QStringLiteral("SEARCHS"), QStringLiteral("ANA")), 1);
    EXPECT_EQ(UserRows(db, QStringLiteral("SEARCH_FIELDS"), QStringLiteral("ANA")), 2);

    model->InsertNewFields(QStringLiteral("ANA"));
    EXPECT_EQ(UserRows(db, QStringLiteral("SEARCHS"), QStringLiteral("ANA")), 2);
    EXPECT_EQ(UserRows(db, QStringLiteral("SEARCH_FIELDS"), QStringLiteral("ANA")), 4);
    EXPECT_EQ(UseInSearch(db, QStringLiteral("ANA"), QStringLiteral("CD_ROUTE")), QStringLiteral("N"));
    EXPECT_EQ(UseInSearch(db, QStringLiteral("ANA"), QStringLiteral("NM_KM")), QStringLiteral("Y"));
}

namespace {

// Lets another session copy the same definition just before its own copy runs.
class TRacingSearchsModel : public TSearchsModel {
public:
    TRacingSearchsModel(TDBController& db, TDBController& other)
        : TSearchsModel(db, TDisplayFormats(), false), FOther(other) {}

    void CopyTheseFieldsFromDefault() override {
        LoadedSearch(FOther);
        TSearchsModel::CopyTheseFieldsFromDefault();
    }

private:
    TDBController& FOther;
};

} // namespace

TEST(SearchsModel, ASecondSessionCopyingAtOnceReadsTheOtherCopy) {
    ModelDatabase db;
    auto other = db.NewController();
    db.DB().SetUserLogged(QStringLiteral("ANA"));
    other->SetUserLogged(QStringLiteral("ANA"));
    TRacingSearchsModel model(db.DB(), *other);
    model.SetSearchName(QStringLiteral("ROUTES"));
    model.DoInitialize();
    EXPECT_EQ(UserRows(db, QStringLiteral("SEARCH_FIELDS"), QStringLiteral("ANA")), 2);
    EXPECT_EQ(model.GetStringOfValues(), RoutesExpression);

    // A copy that fails for its own reason still fails: ZED is no user.
    db.DB().SetUserLogged(QStringLiteral("ZED"));
    EXPECT_THROW(LoadedSearch(db.DB()), Exception);
    EXPECT_EQ(UserRows(db, QStringLiteral("SEARCHS"), QStringLiteral("ZED")), 0);
}
