#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.ListQueries.h"

#include <QList>
#include <QString>
#include <QStringList>

// One default column row of a search, as derived from its list query.
struct TSearchFieldRow {
    QString CD_FIELD;
    QString DS_FIELD;
    int FIELD_ORDER = 0;
    QString DATA_TYPE;
    QString USE_IN_SEARCH;

    bool operator==(const TSearchFieldRow&) const = default;
};

// Writes the default search definitions (the user "DEFAULT" in SEARCHS and
// SEARCH_FIELDS) of the registered list queries: each search's columns are the
// alias-qualified names of its query's select list that the query declares. The
// program creates it for one task and frees it: at start-up for the check, on the
// search configuration screen for the clean-up and regeneration.
class TToolsSearchsModel : public TDBCustomModel {
public:
    static const QString DefaultUser;
    static const QString TypeVarchar;
    static const QString TypeNumeric;
    static const QString TypeNotFound;
    // The longest qualified name a row takes, the width of CD_FIELD.
    static constexpr int MaxFieldLength = 30;

    TToolsSearchsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool Initialize,
                       const TListQueryRegistry& ARegistry = ListQueries());

    void InitializeReports() override {}

    // Writes the default search and its columns of every registered list query whose
    // code has no default search yet, all in one transaction: a failure writes
    // nothing and goes on to the caller. Answers the number of searches written.
    int CheckEmptySearchInformation();
    // Deletes every row of SEARCH_FIELDS and then of SEARCHS, of every user.
    void CleanupCurrentValues();
    // The clean-up followed by the check, in one transaction.
    void RegenerateDefaults();

    // The default searches of those list queries, and then their columns.
    void InsertDataSEARCH_TABLES(const QList<const TListQuery*>& AQueries);
    void InsertDataSEARCH_FIELDS(const QList<const TListQuery*>& AQueries);
    // Replaces the default column rows of the query's search by those derived from it.
    void RegenerateSearchFields(const TListQuery& AQuery);

    // The registered list queries whose code has no default search.
    QList<const TListQuery*> SearchsWithoutDefaults() const;

    // The default column rows of a list query: one per candidate of GetColumns whose
    // bare name the query declares and that is a column name (with its alias); a
    // candidate without a row still uses up its position in FIELD_ORDER.
    static QList<TSearchFieldRow> DeriveSearchFields(const TListQuery& AQuery);
    // The qualified names of the select list (the text before the last "FROM"), in
    // order of first appearance, each once whatever its letter case, none longer
    // than MaxFieldLength.
    static QStringList GetColumns(const QStringList& ASQL);
    // The piece after the first dot ("CD_ITEM" for "ITM.CD_ITEM").
    static QString GetColumnName(const QString& AQualifiedName);
    // "VARCHAR", "NUMERIC", or "NOT_FOUND" when the query does not declare the column.
    static QString GetColumnDataType(const QString& AColumnName, const TListQuery& AQuery);
    // The bare names searched by default, compared with case.
    static bool IsASearchableField(const QString& AColumnName);

private:
    void InsertRow(TQuery& AInsert, const QString& ASearchCode, const TSearchFieldRow& ARow);
    void RegenerateSearchFields(const TListQuery& AQuery, TQuery& AInsert);
    void Exec(const QStringList& ASQL);

    const TListQueryRegistry& FRegistry;
};

// The start-up check of the desktop program, after login and the enterprise
// connection: a failure is reported (the issue report) and the start goes on.
// False when it failed.
bool CheckSearchDefinitionsAtStartUp(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                     const TListQueryRegistry& ARegistry = ListQueries());
