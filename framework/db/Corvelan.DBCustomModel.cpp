#include "Corvelan.DBCustomModel.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.StoredRow.h"
#include "Corvelan.Tools.h"
#include "ModelSearchs.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {

QString SearchParamName(qsizetype index) {
    return QStringLiteral("prmSEARCH%1").arg(index, 3, 10, QLatin1Char('0'));
}

// Runs a write; the database's refusal becomes the model exception E with its reason.
template <class E> void ExecRefusedAs(TQuery& query, const QString& message) {
    try {
        query.ExecSQL();
    } catch (const Exception& e) {
        throw E(message, e.Message());
    }
}

void RequireChangedRow(const TQuery& query) {
    if (query.RowsAffected() == 0) throw EcvModelRecordNotFound(QStringLiteral("Record not found!"));
}

// The table an UPDATE statement of the program's own writes.
QString UpdatedTable(const QStringList& ASQL) {
    static const QRegularExpression update(
        QStringLiteral("^\\s*UPDATE\\s+([A-Za-z_][A-Za-z0-9_$]*)\\s+SET\\s"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = update.match(ASQL.join(u' '));
    return match.hasMatch() ? match.captured(1).toUpper() : QString();
}

int StatementLimit(TDBType type) {
    return IsInterbaseDialect(type) ? TDBCustomModel::InterbaseStatementLimit : 0;
}

} // namespace

QStringList TReportDataSetLink::FieldAliases() const {
    QStringList aliases;
    if (!DataSet) return aliases;
    for (int i = 0; i < DataSet->FieldCount(); ++i) {
        const QString name = DataSet->FieldName(i);
        aliases << name + u'=' + FieldLabels.value(name.toUpper(), name);
    }
    return aliases;
}

QString CheckedSearchColumn(const QString& ASearchName, const QString& AColumn) {
    if (!TTools::IsColumnIdentifier(AColumn))
        throw Exception(QStringLiteral("The search definition %1 holds \"%2\", which is not a column name. "
                                       "Correct the search definition.")
                            .arg(ASearchName, AColumn));
    return AColumn;
}

TDBCustomModel::TDBCustomModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats)
    : TCustomModel(ADisplayFormats), FDBController(ADBController) {
    SetDBIntegrity(std::make_unique<TDBIntegrity>(ADBController));
    // Both report through whatever delegate the model has when they speak.
    DBIntegrity()->SetShowMessage([this](const QString& text) { ShowMessage(text); });
    FCombinations.SetOnShowMessage([this](const QString& text) { ShowMessage(text); });
    // A typed "%", "_" or "*" is searched as itself.
    FCombinations.SetLikeLiteral(
        [this](const QString& AWord) { return LikeLiteral(AWord, FDBController.DBType()); });
}

TDBCustomModel::~TDBCustomModel() = default;

void TDBCustomModel::DoInitialize() {
    FDBLanguage = GetDBLanguage();
}

QString TDBCustomModel::CollateFor(TDBType ADBType) {
    if (IsInterbaseDialect(ADBType)) return QStringLiteral(" COLLATE UTF8 ");
    if (ADBType == TDBType::dbtMSSQL) return QStringLiteral(" COLLATE Modern_Spanish_BIN");
    return QString();
}

void TDBCustomModel::ApplySearchQuery(TQuery& AQuery, const QString& AText) {
    if (FStringOfValues.trimmed().isEmpty())
        throw Exception(
            QStringLiteral("It's necessary initialize StringOfValues before call ExecuteSearch method"));
    QStringList lines = FOriginalQuery;
    QVariantMap patterns;
    // Firebird and InterBase compare the search text under the binary UTF8 collation;
    // SQL Server under the database's own, which may ignore or expand characters.
    if (FCombinations.SetTextToSearch(AText) && FCombinations.Count() > 0) {
        if (!FStoredSearchColumn.isEmpty()) lines = FStoredSearchQuery;
        QVariantMap narrowedParams;
        if (!FStoredSearchColumn.isEmpty() && FSearchNarrowing)
            if (std::optional<TNarrowedList> narrowed = FSearchNarrowing->Narrow(FCombinations.Tokens())) {
                lines = std::move(narrowed->Lines);
                narrowedParams = std::move(narrowed->Params);
            }
        lines << SearchCondition(FCombinations.SearchTerms(IsInterbaseDialect(FDBController.DBType())),
                                 patterns);
        patterns.insert(narrowedParams);
    }
    if (!FFilterText.trimmed().isEmpty()) {
        if (patterns.isEmpty()) lines << QStringLiteral("WHERE (1 = 1)");
        lines << FFilterText;
    }
    const QString order = GetOrderByText();
    if (!order.trimmed().isEmpty()) lines << QStringLiteral("ORDER BY ") + order;
    CheckStatementLength(lines);
    AQuery.SetSQL(lines);
    AQuery.SetParams(patterns);
}

// WHERE and, in parentheses, the required patterns joined by AND, then each group
// of alternatives as one parenthesised OR; every pattern a bound parameter.
QStringList TDBCustomModel::SearchCondition(const TSearchTerms& ATerms, QVariantMap& AParams) const {
    // Firebird sizes an untyped parameter from the other side of the comparison, so a text
    // longer than a short search expression (one narrow column) failed with a truncation
    // error instead of finding nothing: the pattern carries its own width there.
    const bool typed = IsInterbaseDialect(FDBController.DBType());
    // The stored text holds the expression's value: it alone is read, before the rest of the
    // row is joined, and the expression is not computed on every row it lets through.
    const QString searched = FStoredSearchColumn.isEmpty() ? FStringOfValues : FStoredSearchColumn;
    const auto like = [&](const QString& prefix, const QString& pattern) {
        const QString name = SearchParamName(AParams.size());
        const QString value = u'%' + pattern + u'%';
        AParams.insert(name, value);
        const QString parameter =
            typed ? QStringLiteral("CAST(:%1 AS VARCHAR(%2))").arg(name).arg(value.size()) : u':' + name;
        return QStringLiteral("%1%2 LIKE UPPER(%3)%4")
            .arg(prefix, searched, parameter, LikeEscape(FDBController.DBType()));
    };
    QStringList lines{QStringLiteral("WHERE (")};
    for (const QString& pattern : ATerms.Required)
        lines << like(AParams.isEmpty() ? QString() : QStringLiteral("AND "), pattern);
    for (const QStringList& alternatives : ATerms.Alternatives) {
        lines << QStringLiteral("AND (");
        for (qsizetype i = 0; i < alternatives.size(); ++i)
            lines << like(i == 0 ? QString() : QStringLiteral("OR "), alternatives[i]);
        lines << QStringLiteral(")");
    }
    lines << QStringLiteral(")");
    return lines;
}

void TDBCustomModel::SetStoredSearchText(const QStringList& AQuery, const QString& AColumn,
                                         std::shared_ptr<const TSearchNarrowing> ANarrowing) {
    FStoredSearchQuery = AQuery;
    FStoredSearchColumn = AQuery.isEmpty() ? QString() : AColumn;
    FSearchNarrowing = AQuery.isEmpty() ? nullptr : std::move(ANarrowing);
}

void TDBCustomModel::CheckStatementLength(const QStringList& ALines) const {
    const int limit = StatementLimit(FDBController.DBType());
    if (limit == 0) return;
    const qsizetype length = ToPositionalPlaceholders(ALines.join(u'\n'), nullptr).toUtf8().size();
    if (length > limit)
        throw Exception(
            QStringLiteral("The search is too long for the database: its statement takes %1 bytes "
                           "and the database accepts %2. Search with fewer words.")
                .arg(length)
                .arg(limit));
}

void TDBCustomModel::SetSearchTableName(const QString& Value) {
    if (Value == FSearchTableName) return;
    FSearchTableName = Value;
    FStringOfValues.clear();
    TSearchsModel searchs(FDBController, DisplayFormats(), false);
    searchs.SetSearchName(Value);
    searchs.DoInitialize();
    FStringOfValues = searchs.GetStringOfValues();
}

QString TDBCustomModel::GetOrderByText() const {
    QStringList terms;
    for (const TOrderField& field : FOrderBy)
        terms << OrderTerm(field);
    return terms.join(QStringLiteral(", "));
}

QString TDBCustomModel::OrderTerm(const TOrderField& AField) const {
    QString name = AField.FieldName;
    if (FQualifiedNames) {
        // A field the default definition does not list keeps its own name.
        const QString qualified = GetQualifiedFieldName(AField.FieldName);
        if (!qualified.isEmpty()) name = qualified;
    }
    if (IsTextKind(AField.Kind)) {
        const TDBType type = FDBController.DBType();
        if (type == TDBType::dbtORACLE || type == TDBType::dbtMYSQL)
            throw Exception(QStringLiteral("cvFramework: Database type still not implemented"));
        if (FOrderByOwnCollation && IsInterbaseDialect(type)) return name;
        return name + Collate();
    }
    switch (AField.Kind) {
    case ftSmallint:
    case ftInteger:
    case ftAutoInc:
    case ftFloat:
    case ftCurrency:
    case ftFMTBcd: // exact decimals order like any other number
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp:
        return name;
    case ftBlob:
    case ftLargeint:
        throw Exception(QStringLiteral("TGetOrderByText: Field DataType not Valid for a ORDER BY clause"));
    default:
        throw Exception(QStringLiteral("TGetOrderByText: Field DataType Unknown but not fkUnknown"));
    }
}

QString TDBCustomModel::GetQualifiedFieldName(const QString& AFieldName) const {
    auto query = FDBController.GetQuery({QStringLiteral("SELECT CD_FIELD FROM SEARCH_FIELDS"),
                                         QStringLiteral("WHERE CD_SEARCH = :prmCD_SEARCH"),
                                         QStringLiteral("AND CD_USER = 'DEFAULT'"),
                                         QStringLiteral("AND DS_FIELD = :prmDS_FIELD")});
    query->SetParam(QStringLiteral("prmCD_SEARCH"), FSearchTableName);
    query->SetParam(QStringLiteral("prmDS_FIELD"), AFieldName);
    query->Open();
    if (query->Eof()) return QString();
    return CheckedSearchColumn(FSearchTableName, query->AsString(QStringLiteral("CD_FIELD")).trimmed());
}

TLanguageLocation TDBCustomModel::GetDBLanguage() const {
    auto query =
        FDBController.GetQuery({QStringLiteral("SELECT DB_LANGUAGE FROM CONTROL"),
                                QStringLiteral("WHERE DTT_UPDATE = (SELECT MAX(DTT_UPDATE) FROM CONTROL)")});
    query->Open();
    if (query->Eof() || query->IsNull(QStringLiteral("DB_LANGUAGE"))) return TLanguageLocation::en_GB;
    // An unknown name is no language at all: the names then come out in English.
    return LanguageLocationFromText(query->AsString(QStringLiteral("DB_LANGUAGE")).trimmed())
        .value_or(TLanguageLocation::n___n);
}

QString TDBCustomModel::Localized(const QString& AName, const TQuery& ALabels) const {
    if (ALabels.IsNull(QStringLiteral("EN_GB"))) return AName;
    return ALabels.AsString(IsSpanishLanguage(FDBLanguage) ? QStringLiteral("ES_ES")
                                                           : QStringLiteral("EN_GB"));
}

QString TDBCustomModel::GetLocalizedTableName(const QString& ATableName) const {
    auto query = FDBController.GetQuery({QStringLiteral("SELECT ES_ES, EN_GB FROM INTL_TABLES"),
                                         QStringLiteral("WHERE TABLE_NAME = :prmTABLE_NAME")});
    query->SetParam(QStringLiteral("prmTABLE_NAME"), ATableName);
    query->Open();
    if (query->Eof()) return ATableName;
    return Localized(ATableName, *query);
}

QString TDBCustomModel::GetLocalizedFieldName(const QString& ATableName, const QString& AFieldName) const {
    auto query = FDBController.GetQuery(
        {QStringLiteral("SELECT ES_ES, EN_GB FROM INTL_FIELDS"),
         QStringLiteral("WHERE TABLE_NAME = :prmTABLE_NAME AND FIELD_NAME = :prmFIELD_NAME")});
    query->SetParam(QStringLiteral("prmTABLE_NAME"), ATableName);
    query->SetParam(QStringLiteral("prmFIELD_NAME"), AFieldName);
    query->Open();
    if (query->Eof()) return AFieldName;
    return Localized(AFieldName, *query);
}

namespace {

// The Spanish and English names of a table or column; no English one: the plain name.
struct TIntlName {
    QString Spanish;
    QString English;
    bool Given = false;
};

// The names of the tables and columns of one database, read whole the first time a report
// dataset is named there: the database program writes them when it builds the database and
// nothing changes them afterwards.
struct TIntlNames {
    QHash<QString, TIntlName> Tables;                  // by table name
    QHash<QString, QHash<QString, TIntlName>> Columns; // by table name, then upper-case column
};

TIntlName NameOf(const TQuery& ANames) {
    return {ANames.AsString(QStringLiteral("ES_ES")), ANames.AsString(QStringLiteral("EN_GB")),
            !ANames.IsNull(QStringLiteral("EN_GB"))};
}

const TIntlNames& IntlNamesOf(const TDBController& ADB) {
    static QMutex guard;
    static QHash<QString, std::shared_ptr<const TIntlNames>> cache;
    const QString key = ADB.HostName() + u'|' + ADB.DatabasePath();
    const QMutexLocker lock(&guard);
    if (const auto found = cache.constFind(key); found != cache.constEnd()) return **found;
    auto names = std::make_shared<TIntlNames>();
    auto tables = ADB.GetQuery({QStringLiteral("SELECT TABLE_NAME, ES_ES, EN_GB FROM INTL_TABLES")});
    for (tables->Open(); !tables->Eof(); tables->Next())
        names->Tables.insert(tables->AsString(QStringLiteral("TABLE_NAME")).trimmed(), NameOf(*tables));
    auto columns =
        ADB.GetQuery({QStringLiteral("SELECT TABLE_NAME, FIELD_NAME, ES_ES, EN_GB FROM INTL_FIELDS")});
    for (columns->Open(); !columns->Eof(); columns->Next())
        names->Columns[columns->AsString(QStringLiteral("TABLE_NAME")).trimmed()].insert(
            columns->AsString(QStringLiteral("FIELD_NAME")).trimmed().toUpper(), NameOf(*columns));
    return **cache.insert(key, std::move(names));
}

QString InLanguage(TLanguageLocation ALanguage, const QString& AName, const TIntlName& ANames) {
    if (!ANames.Given) return AName;
    return IsSpanishLanguage(ALanguage) ? ANames.Spanish : ANames.English;
}

} // namespace

TReportDataSetLink& TDBCustomModel::ConfigureReporting(const QString& TableName, TQuery& DataSet) {
    const TIntlNames& names = IntlNamesOf(FDBController);
    auto link = std::make_unique<TReportDataSetLink>();
    link->UserName = InLanguage(FDBLanguage, TableName, names.Tables.value(TableName));
    link->TableName = TableName;
    link->DataSet = &DataSet;
    const QHash<QString, TIntlName> columns = names.Columns.value(TableName);
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        link->FieldLabels.insert(it.key(), InLanguage(FDBLanguage, it.key(), *it));
    FReportDataSets.push_back(std::move(link));
    return *FReportDataSets.back();
}

void TDBCustomModel::SetNamesForReporting(const QString& TableName, TQuery& DataSet,
                                          TReportDataSetLink& ReportDS) {
    ReportDS.UserName = TableName;
    ReportDS.DataSet = &DataSet;
    ReportDS.FieldLabels.clear();
}

void TDBCustomModel::CopyRow(const TQuery& AQuery, TCustomOrm& ARecord) {
    ARecord.Edit();
    try {
        LetOrm(AQuery, ARecord);
    } catch (...) {
        // Keep what was copied; a record that cannot be posted goes back as it was.
        try {
            ARecord.Post();
        } catch (const Exception&) {
            ARecord.Cancel();
        }
        throw;
    }
    ARecord.Post();
}

void TDBCustomModel::BindRecord(TQuery& AQuery, const TCustomOrm& ARecord) {
    const TMemDataSet& data = ARecord.DataSet();
    // Records made from the same definitions have the same fields at the same places: the
    // names are looked up once per text, not at every row.
    const std::shared_ptr<const TOrmFieldDefs>& definitions = data.PlainDefinitions();
    TQuery::TBindPlan& plan = AQuery.BindPlan();
    if (!definitions || plan.Key != definitions) {
        std::vector<std::pair<int, int>> pairs;
        const QStringList& names = AQuery.ParamNames();
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (!names[i].startsWith(QLatin1String("PRM"))) continue;
            if (const TOrmField* field = data.FindField(names[i].mid(3)))
                pairs.emplace_back(static_cast<int>(i), field->Index());
        }
        plan.Key = definitions;
        plan.Pairs = std::move(pairs);
    }
    for (const auto& [param, field] : plan.Pairs)
        AQuery.SetParam(param, data.Field(field).SQLValue());
}

bool TDBCustomModel::ReadRecord(TQuery& AQuery, TCustomOrm& ARecord) {
    AQuery.Open();
    if (AQuery.Eof()) return false;
    CopyRow(AQuery, ARecord);
    return true;
}

std::unique_ptr<TQuery> TDBCustomModel::BoundWrite(const QStringList& ASQL, const TCustomOrm& ARecord,
                                                   const QVariantMap& AParams) const {
    auto query = FDBController.GetQuery(ASQL);
    BindRecord(*query, ARecord);
    query->SetParams(AParams);
    return query;
}

void TDBCustomModel::InsertRecord(const QStringList& ASQL, const TCustomOrm& ARecord,
                                  const QVariantMap& AParams) {
    ExecRefusedAs<EcvModelInsertImpossible>(*BoundWrite(ASQL, ARecord, AParams),
                                            QStringLiteral("Insert impossible!"));
}

void TDBCustomModel::UpdateRecord(const QStringList& ASQL, const TCustomOrm& ARecord,
                                  const QVariantMap& AParams, const QStringList& AOnly,
                                  const QStringList& AKey) {
    TTransaction transaction(FDBController);
    const QString table = UpdatedTable(ASQL);
    if (table.isEmpty()) throw Exception(QStringLiteral("Not an UPDATE of one table: ") + ASQL.join(u' '));
    RequireStoredRowUnchanged(table, ARecord, AOnly, AKey);
    auto query = BoundWrite(ASQL, ARecord, AParams);
    query->ExecSQL();
    RequireChangedRow(*query);
    transaction.Commit();
    ARecord.KeepWrittenValues(ARecord);
}

void TDBCustomModel::RequireStoredRowUnchanged(const QString& ATable, const TCustomOrm& ARead,
                                               const QStringList& AOnly, const QStringList& AKey) const {
    switch (StoredRowState(FDBController, ATable, ARead, AKey, AOnly)) {
    case TStoredRowState::Changed:
        throw EcvRecordChangedByAnotherUser(TIntlCommon(Language).TextRecordChangedByAnotherUser);
    case TStoredRowState::Missing:
        throw EcvModelRecordNotFound(QStringLiteral("Record not found!"));
    case TStoredRowState::NotRead:
        // Without the version it read nothing shows what another user may have changed.
        throw EcvRecordNotRead(TIntlCommon(Language).TextRecordNotRead);
    case TStoredRowState::Unchanged:
        return;
    }
}

void TDBCustomModel::KeepWrittenOnceCommitted(const TCustomOrm& ARecord, const TCustomOrm& AWritten,
                                              const QStringList& AColumns) const {
    if (!FDBController.InTransaction()) ARecord.KeepWrittenValues(AWritten, AColumns);
}

void TDBCustomModel::DeleteRecord(const QStringList& ASQL, const TCustomOrm& ARecord,
                                  const QVariantMap& AParams) {
    auto query = BoundWrite(ASQL, ARecord, AParams);
    ExecRefusedAs<EcvModelDeleteImpossible>(*query, QStringLiteral("Delete Impossible!"));
    RequireChangedRow(*query);
}
