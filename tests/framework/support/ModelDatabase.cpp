#include "ModelDatabase.h"

ModelDatabase::ModelDatabase()
    : FDatabase({QStringLiteral("CONTROL"), QStringLiteral("INTL_TABLES"), QStringLiteral("INTL_FIELDS"),
                 QStringLiteral("USERS"), QStringLiteral("SEARCHS"), QStringLiteral("ROUTES")},
                QStringLiteral("TEST")) {
    AddUser(QStringLiteral("DEFAULT"));
    AddUser(QStringLiteral("ANA"));
    AddSearch(QStringLiteral("DEFAULT"), QStringLiteral("ROUTES"));
    AddSearchField(QStringLiteral("DEFAULT"), QStringLiteral("ROUTES"), QStringLiteral("CD_ROUTE"),
                   QStringLiteral("CD_ROUTE"), 1, QStringLiteral("VARCHAR"));
    AddSearchField(QStringLiteral("DEFAULT"), QStringLiteral("ROUTES"), QStringLiteral("DS_ROUTE"),
                   QStringLiteral("DS_ROUTE"), 2, QStringLiteral("VARCHAR"));
}

void ModelDatabase::AddUser(const QString& user) {
    Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES (:prmUSER)"),
         {{QStringLiteral("prmUSER"), user}});
}

void ModelDatabase::AddSearch(const QString& user, const QString& search) {
    Exec(QStringLiteral("INSERT INTO SEARCHS (CD_SEARCH, CD_USER, DS_SEARCH) VALUES (:prmS, :prmU, :prmD)"),
         {{QStringLiteral("prmS"), search},
          {QStringLiteral("prmU"), user},
          {QStringLiteral("prmD"), search + QStringLiteral(" search")}});
}

void ModelDatabase::AddSearchField(const QString& user, const QString& search, const QString& column,
                                   const QString& name, int order, const QString& dataType,
                                   const QString& use) {
    Exec(QStringLiteral(
             "INSERT INTO SEARCH_FIELDS (CD_USER, CD_SEARCH, CD_FIELD, DS_FIELD, FIELD_ORDER, DATA_TYPE, "
             "USE_IN_SEARCH) VALUES (:prmU, :prmS, :prmC, :prmN, :prmO, :prmT, :prmY)"),
         {{QStringLiteral("prmU"), user},
          {QStringLiteral("prmS"), search},
          {QStringLiteral("prmC"), column},
          {QStringLiteral("prmN"), name},
          {QStringLiteral("prmO"), order},
          {QStringLiteral("prmT"), dataType},
          {QStringLiteral("prmY"), use}});
}

void ModelDatabase::AddRoute(const QString& code, const QString& name) {
    Exec(QStringLiteral("INSERT INTO ROUTES (CD_ROUTE, DS_ROUTE) VALUES (:prmC, :prmN)"),
         {{QStringLiteral("prmC"), code}, {QStringLiteral("prmN"), name}});
}

void ModelDatabase::AddControl(const QDateTime& updated, const QVariant& language) {
    const qint64 next = Count(QStringLiteral("SELECT COUNT(1) FROM CONTROL")) + 1;
    Exec(QStringLiteral(
             "INSERT INTO CONTROL (CD_CONTROL, DTT_UPDATE, DB_LANGUAGE) VALUES (:prmC, :prmD, :prmL)"),
         {{QStringLiteral("prmC"), next},
          {QStringLiteral("prmD"), updated},
          {QStringLiteral("prmL"), language}});
}

const QStringList TRoutesTestModel::MainSQL{QStringLiteral("SELECT CD_ROUTE, DS_ROUTE FROM ROUTES")};

TRoutesTestModel::TRoutesTestModel(TDBController& db, bool Initialize)
    : TDBCustomModel(db, TDisplayFormats()), Main(db.GetQuery(MainSQL)) {
    OrderBy() << TOrderField{QStringLiteral("CD_ROUTE"), ftWideString};
    SetOriginalQuery(MainSQL);
    if (Initialize) DoInitialize();
}

void TRoutesTestModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    SetSearchTableName(QStringLiteral("ROUTES"));
}

QStringList TRoutesTestModel::Search(const QString& text) {
    ApplySearchQuery(*Main, text);
    Main->Open();
    return Codes(*Main);
}

QStringList Codes(TQuery& query, const QString& column) {
    QStringList codes;
    for (; !query.Eof(); query.Next())
        codes << query.AsString(column);
    return codes;
}
