#include "ModelSearchs.h"

#include "Corvelan.Exceptions.h"

namespace {

const QString DefaultUser = QStringLiteral("DEFAULT");

// CASE mapping 1..count to '01'..'NN', for the InterBase date text.
QString TwoDigitCase(const QString& extract, int count) {
    QString text = QStringLiteral("CASE ") + extract;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral(" WHEN %1 THEN '%2'").arg(i).arg(i, 2, 10, QLatin1Char('0'));
    return text + QStringLiteral(" END");
}

QString InterbaseTerm(const QString& f, const QString& type) {
    if (type == u"VARCHAR" || type == u"CHAR") return QStringLiteral("COALESCE(UPPER(%1), '') || '|'").arg(f);
    if (type == u"INTEGER" || type == u"NUMERIC")
        return QStringLiteral("(COALESCE(CAST(%1 AS CHAR(30)), '')) || '|'").arg(f);
    return QStringLiteral(
               "(COALESCE(%1 || '/' || %2 || '/' || CAST(EXTRACT(YEAR FROM %3) AS CHAR(4)), '')) || '|'")
        .arg(TwoDigitCase(QStringLiteral("EXTRACT(DAY FROM %1)").arg(f), 31),
             TwoDigitCase(QStringLiteral("EXTRACT(MONTH FROM %1)").arg(f), 12), f);
}

QString FirebirdTerm(const QString& f, const QString& type) {
    if (type == u"VARCHAR" || type == u"CHAR")
        return QStringLiteral("TRIM(COALESCE(%1, ''))").arg(f) +
               TDBCustomModel::CollateFor(TDBType::dbtFirebird) + QStringLiteral("|| '|'");
    if (type == u"INTEGER" || type == u"NUMERIC")
        return QStringLiteral("TRIM(COALESCE(CAST(%1 AS CHAR(30)), '')) || '|'").arg(f);
    return QStringLiteral(
               "(COALESCE(SUBSTRING(100 + EXTRACT(DAY FROM %1) FROM 2 FOR 2) || '/' || "
               "SUBSTRING(100 + EXTRACT(MONTH FROM %1) FROM 2 FOR 2) || '/' || EXTRACT(YEAR FROM %1), "
               "'')) || '|'")
        .arg(f);
}

QString MSSQLTerm(const QString& f, const QString& type) {
    if (type == u"VARCHAR" || type == u"CHAR")
        return QStringLiteral("RTRIM(LTRIM(COALESCE(%1, ''))) + '|'").arg(f);
    if (type == u"INTEGER")
        return QStringLiteral("RTRIM(LTRIM(COALESCE(CAST(%1 AS CHAR(30)), ''))) + '|'").arg(f);
    if (type == u"NUMERIC")
        return QStringLiteral("RTRIM(LTRIM(COALESCE(CAST(ROUND(%1, 2) AS CHAR(30)), ''))) + '|'").arg(f);
    return QStringLiteral("RTRIM(LTRIM(COALESCE(CONVERT(CHAR, %1, 103), ''))) + '|'").arg(f);
}

QString SearchTerm(TDBType dbType, const QString& column, const QString& dataType) {
    static const QStringList known{QStringLiteral("VARCHAR"),  QStringLiteral("CHAR"),
                                   QStringLiteral("INTEGER"),  QStringLiteral("NUMERIC"),
                                   QStringLiteral("DATETIME"), QStringLiteral("DATE")};
    if (!known.contains(dataType))
        throw Exception(QStringLiteral("DATA_TYPE is of one type of data not managed still :") + dataType);
    if (dbType == TDBType::dbtInterbase) return InterbaseTerm(column, dataType);
    if (dbType == TDBType::dbtFirebird) return FirebirdTerm(column, dataType);
    return MSSQLTerm(column, dataType);
}

// Every row of the query, the given columns in order; read whole before the
// statements that follow run on the same connection.
QList<QVariantList> ReadRows(TQuery& query, const QStringList& columns) {
    QList<QVariantList> rows;
    for (query.Open(); !query.Eof(); query.Next()) {
        QVariantList row;
        for (const QString& column : columns)
            row << query.Value(column);
        rows << row;
    }
    return rows;
}

// One run of the statement per row, each column bound as ":prm<column>".
void ExecPerRow(TQuery& statement, const QStringList& columns, const QList<QVariantList>& rows) {
    for (const QVariantList& row : rows) {
        for (qsizetype i = 0; i < columns.size(); ++i)
            statement.SetParam(QStringLiteral("prm") + columns[i], row[i]);
        statement.ExecSQL();
    }
}

} // namespace

TSearchsModel::TSearchsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                             bool Initialize)
    : TDBCustomModel(ADBController, ADisplayFormats),
      FDM(std::make_unique<TDataModuleSearchs>(ADBController)) {
    if (Initialize) DoInitialize();
}

// The data module's queries go before the connection's users.
TSearchsModel::~TSearchsModel() = default;

void TSearchsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    const QString logged = DBController().UserLogged();
    FUserName = logged.trimmed().isEmpty() ? DefaultUser : logged;
    LoadDataFromDB();
}

std::unique_ptr<TQuery> TSearchsModel::Query(const QStringList& ASQL) const {
    return DBController().GetQuery(ASQL);
}

void TSearchsModel::OpenDefinition() {
    TQuery& query = *FDM->QSearchs;
    query.Close();
    query.SetParam(QStringLiteral("prmCD_SEARCH"), FSearchName);
    query.SetParam(QStringLiteral("prmCD_USER"), FUserName);
    query.Open();
    FEOF = query.Eof();
}

void TSearchsModel::LoadDataFromDB() {
    OpenDefinition();
    if (!FEOF || FUserName.trimmed().isEmpty()) return;
    FDM->QSearchs->Close();
    try {
        CopyTheseFieldsFromDefault();
    } catch (const Exception&) {
        // Another session may have stored the same copy a moment before.
        OpenDefinition();
        if (!FEOF) return;
        throw;
    }
    OpenDefinition();
}

void TSearchsModel::Next() {
    FDM->QSearchs->Next();
    FEOF = FDM->QSearchs->Eof();
}

std::unique_ptr<TSearchOrm> TSearchsModel::GetCurrent() const {
    auto item = std::make_unique<TSearchOrm>(DisplayFormats());
    GetCurrent(*item);
    return item;
}

void TSearchsModel::GetCurrent(TSearchOrm& AItem) const {
    CopyRow(*FDM->QSearchs, AItem);
}

QString TSearchsModel::GetStringOfValues() {
    if (FEOF) return QString();
    QList<TSearchColumn> columns;
    const TQuery& query = *FDM->QSearchs;
    for (; !FEOF; Next())
        columns << TSearchColumn{query.AsString(QStringLiteral("CD_FIELD")).trimmed(),
                                 query.AsString(QStringLiteral("DATA_TYPE")).trimmed(),
                                 query.AsString(QStringLiteral("USE_IN_SEARCH")) == u"Y"};
    return StringOfValuesFor(DBController().DBType(), FSearchName, columns);
}

QString TSearchsModel::StringOfValuesFor(TDBType ADBType, const QString& ASearchName,
                                         const QList<TSearchColumn>& AColumns) {
    if (!IsInterbaseDialect(ADBType) && ADBType != TDBType::dbtMSSQL) return QString();
    const QString separator = ADBType == TDBType::dbtMSSQL ? QStringLiteral(" + ") : QStringLiteral(" || ");
    QStringList terms;
    for (const TSearchColumn& column : AColumns)
        if (column.UseInSearch)
            terms << SearchTerm(ADBType, CheckedSearchColumn(ASearchName, column.CD_FIELD), column.DATA_TYPE);
    // No column in use gives no expression: the search then says it has none.
    if (terms.isEmpty() || ADBType == TDBType::dbtMSSQL) return terms.join(separator);
    return QStringLiteral("UPPER( ") + terms.join(separator) + QStringLiteral(" )");
}

void TSearchsModel::UpdateSearch(const QList<TSearchFieldChoice>& AChoices) {
    TTransaction transaction(DBController());
    for (const TSearchFieldChoice& choice : AChoices)
        UpdateFieldInDB(choice.CD_FIELD, choice.UseInSearch ? QStringLiteral("Y") : QStringLiteral("N"));
    transaction.Commit();
}

void TSearchsModel::UpdateFieldInDB(const QString& AFieldName, const QString& AUseInSearchs) {
    auto query = Query(DMSearchs::UpdateUseInSearch(DBController().DBType()));
    query->SetParam(QStringLiteral("prmUSE_IN_SEARCH"), AUseInSearchs);
    query->SetParam(QStringLiteral("prmCD_USER"), FUserName);
    query->SetParam(QStringLiteral("prmCD_SEARCH"), FSearchName);
    query->SetParam(QStringLiteral("prmCD_FIELD"), AFieldName);
    query->ExecSQL();
}

bool TSearchsModel::UserHasSearch() const {
    auto count = Query(DMSearchs::CountUserSearch());
    count->SetParam(QStringLiteral("prmCD_USER"), FUserName);
    count->SetParam(QStringLiteral("prmCD_SEARCH"), FSearchName);
    count->Open();
    return count->Value(0).toLongLong() > 0;
}

void TSearchsModel::CopyDefaultSearchRow() const {
    const QStringList sql = DMSearchs::InsertUserSearch(DBController().DBType());
    if (sql.isEmpty()) return;
    auto insert = Query(sql);
    insert->SetParam(QStringLiteral("prmCD_SEARCH"), FSearchName);
    insert->SetParam(QStringLiteral("prmCD_USER"), FUserName);
    insert->ExecSQL();
}

void TSearchsModel::CopyDefaultFieldRows() const {
    static const QStringList columns{QStringLiteral("CD_FIELD"), QStringLiteral("DS_FIELD"),
                                     QStringLiteral("FIELD_ORDER"), QStringLiteral("DATA_TYPE"),
                                     QStringLiteral("USE_IN_SEARCH")};
    auto defaults = Query(DMSearchs::DefaultFields());
    defaults->SetParam(QStringLiteral("prmCD_SEARCH"), FSearchName);
    const QList<QVariantList> rows = ReadRows(*defaults, columns);
    auto insert = Query(DMSearchs::InsertUserField());
    insert->SetParam(QStringLiteral("prmCD_USER"), FUserName);
    insert->SetParam(QStringLiteral("prmCD_SEARCH"), FSearchName);
    ExecPerRow(*insert, columns, rows);
}

void TSearchsModel::CopyTheseFieldsFromDefault() {
    TTransaction transaction(DBController());
    if (!UserHasSearch()) CopyDefaultSearchRow();
    CopyDefaultFieldRows();
    transaction.Commit();
}

void TSearchsModel::DeleteRows(const QStringList& ASelect, const QStringList& ADelete,
                               const QStringList& AKey, const QString& ACD_USER) {
    auto select = Query(ASelect);
    select->SetParam(QStringLiteral("prmCD_USER"), ACD_USER);
    const QList<QVariantList> keys = ReadRows(*select, AKey);
    auto remove = Query(ADelete);
    remove->SetParam(QStringLiteral("prmCD_USER"), ACD_USER);
    ExecPerRow(*remove, AKey, keys);
}

void TSearchsModel::DeleteNotYetExistingFields(const QString& ACD_USER) {
    const TDBType type = DBController().DBType();
    TTransaction transaction(DBController());
    DeleteRows(DMSearchs::UserFieldsMissingInDefault(type), DMSearchs::DeleteUserField(type),
               {QStringLiteral("CD_SEARCH"), QStringLiteral("CD_FIELD")}, ACD_USER);
    DeleteRows(DMSearchs::UserSearchsMissingInDefault(type), DMSearchs::DeleteUserSearch(type),
               {QStringLiteral("CD_SEARCH")}, ACD_USER);
    transaction.Commit();
}

void TSearchsModel::InsertNewFields(const QString& ACD_USER) {
    const TDBType type = DBController().DBType();
    TTransaction transaction(DBController());
    for (const QStringList& sql :
         {DMSearchs::InsertMissingSearchs(type), DMSearchs::InsertMissingFields(type)}) {
        auto insert = Query(sql);
        insert->SetParam(QStringLiteral("prmCD_USER"), ACD_USER);
        insert->ExecSQL();
    }
    transaction.Commit();
}
