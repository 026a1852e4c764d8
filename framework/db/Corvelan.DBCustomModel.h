#pragma once

#include "Corvelan.Combinations.h"
#include "Corvelan.CustomModel.h"
#include "Corvelan.DBController.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

// A field of a model's main query that the list is ordered by.
struct TOrderField {
    QString FieldName;
    TFieldKind Kind = ftWideString;

    static TOrderField Of(const TOrmField& AField) { return {AField.FieldName(), AField.Kind()}; }
};

// A query of a model that report templates may use: the name they know it by and
// the labels of its columns.
struct TReportDataSetLink {
    QString UserName;
    QString TableName;                   // the key it was registered under; templates may use it too
    TQuery* DataSet = nullptr;           // a query of the model, not owned
    QHash<QString, QString> FieldLabels; // by upper-case column name; none = the column's own name
    bool Rewind = true;                  // a query the screen reads too is left at its first row

    // "COLUMN=Label" for each column of the open query, in order.
    QStringList FieldAliases() const;
};

// A list restricted to the rows a search can find, worked out before the list is read.
struct TNarrowedList {
    QStringList Lines;
    QVariantMap Params;
};

// Finds, from what the database keeps beside its search texts, the rows whose texts can hold
// a search's words; the search's own condition then decides among them.
class TSearchNarrowing {
public:
    virtual ~TSearchNarrowing() = default;
    // The list reading only those rows; none when the words leave too many rows to be worth it.
    virtual std::optional<TNarrowedList> Narrow(const QStringList& AWords) const = 0;
};

// The base of every database model: the connection, the free-text search of the
// module's list, its ordering, the reference checker, the database's language and
// the localized table and field names, and the report datasets.
//
// How a concrete model is written (routes as the example):
//
//   DMRoutes.h holds the SQL texts, one QStringList per statement:
//     Main   {"SELECT CD_ROUTE, DS_ROUTE FROM ROUTES"}                 -- no WHERE, no ORDER BY
//     ByKey  {"SELECT CD_ROUTE, DS_ROUTE FROM ROUTES", "WHERE CD_ROUTE = :prmCD_ROUTE"}
//     Insert {"INSERT INTO ROUTES (CD_ROUTE, DS_ROUTE)", "VALUES (:prmCD_ROUTE, :prmDS_ROUTE)"}
//     Update {"UPDATE ROUTES SET CD_ROUTE = :prmCD_ROUTE, DS_ROUTE = :prmDS_ROUTE",
//             "WHERE CD_ROUTE = :prmOLD_CD_ROUTE"}
//     Delete {"DELETE FROM ROUTES WHERE CD_ROUTE = :prmCD_ROUTE"}
//   A write names the stored columns only; columns joined in for display never
//   appear in it. A parameter ":prmX" takes the value of the record's field X.
//
//   class TRoutesModel : public TDBCustomModel {
//   public:
//       TRoutesModel(TDBController& db, const TDisplayFormats& formats, bool Initialize)
//           : TDBCustomModel(db, formats), FMain(db.GetQuery(DMRoutes::Main)) {
//           OrderBy() << TOrderField{"CD_ROUTE", ftWideString};
//           SetOriginalQuery(DMRoutes::Main);
//           if (Initialize) DoInitialize(); // always the constructor's last step
//       }
//       void DoInitialize() override {
//           TDBCustomModel::DoInitialize();          // first: the database language
//           SetSearchTableName("ROUTES");            // or SetStringOfValues(...)
//           DBIntegrity()->AddRefOrigin("ROUTES", {"CD_ROUTE"});
//           DBIntegrity()->AddReference("CUSTOMERS", {"CD_ROUTE"});
//           ExecuteSearch(QString());
//       }
//       void InitializeReports() override { ConfigureReporting("ROUTES", *FMain); }
//       void ExecuteSearch(const QString& text) {
//           SetFilterText(...);                      // "AND ..." lines; values as parameters
//           ApplySearchQuery(*FMain, text);
//           FMain->SetParam(...);                    // the filter's parameters
//           FMain->Open();
//       }
//       bool Load(const QString& code, TRouteOrm& r) { ...ByKey, SetParam, return ReadRecord(*q, r); }
//       void Insert(const TRouteOrm& r) { InsertRecord(DMRoutes::Insert, r); }
//       void Update(const TRouteOrm& r, const QString& oldCode) {
//           UpdateRecord(DMRoutes::Update, r, {{"prmOLD_CD_ROUTE", oldCode}});
//       }
//       void Delete(const TRouteOrm& r) { DeleteRecord(DMRoutes::Delete, r); }
//   private:
//       std::unique_ptr<TQuery> FMain; // queries go before the controller they run on
//   };
//
// A write of several statements (a header with its lines, a delete with its
// dependants) holds one TTransaction on DBController() around its statements and
// commits at the end; a failure rolls all of them back.
class TDBCustomModel : public TCustomModel {
public:
    static constexpr const char* Version = "1.05";
    // Firebird 3 and InterBase refuse statements longer than this (bytes of UTF-8).
    static constexpr int InterbaseStatementLimit = 65535;

    TDBCustomModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats);
    ~TDBCustomModel() override;

    // Reads the database language; every concrete DoInitialize calls it first.
    void DoInitialize() override;
    virtual void InitializeReports() = 0;
    // Forgets every report dataset.
    void CustomFinalizeReports() { FReportDataSets.clear(); }

    TDBController& DBController() const { return FDBController; }

    // Rewrites the query for a search text: the original query, the search
    // condition (the rows of one LIKE alternative per order of the words, written as
    // TCombinations::SearchTerms, each pattern a bound parameter), the filter and the
    // ordering. The caller opens the query after. On any failure the query is left
    // as it was.
    void ApplySearchQuery(TQuery& AQuery, const QString& AText);

    // A table the database keeps with each row's value of the search expression, far
    // quicker to read than the expression: AQuery is the original query joined to it,
    // AColumn the column holding the value. A search then runs over AQuery and looks
    // for every pattern in AColumn alone, over the rows ANarrowing leaves when it is given.
    // Empty: none.
    void SetStoredSearchText(const QStringList& AQuery, const QString& AColumn,
                             std::shared_ptr<const TSearchNarrowing> ANarrowing = {});

    const QString& SearchTableName() const { return FSearchTableName; }
    // Loads StringOfValues from the logged user's search definition of that name.
    void SetSearchTableName(const QString& Value);
    const QString& StringOfValues() const { return FStringOfValues; }
    void SetStringOfValues(const QString& Value) { FStringOfValues = Value; }
    const QStringList& OriginalQuery() const { return FOriginalQuery; }
    void SetOriginalQuery(const QStringList& Value) { FOriginalQuery = Value; }
    // Extra conditions, each beginning with AND.
    const QString& FilterText() const { return FFilterText; }
    void SetFilterText(const QString& Value) { FFilterText = Value; }
    QList<TOrderField>& OrderBy() { return FOrderBy; }
    bool QualifiedNames() const { return FQualifiedNames; }
    void SetQualifiedNames(bool Value) { FQualifiedNames = Value; }
    // Text columns ordered under their own collation on Firebird and InterBase (no collation
    // clause), so the engine can walk an index instead of sorting every row. Only for a
    // model whose columns keep the database's default collation, which orders the same.
    bool OrdersByOwnCollation() const { return FOrderByOwnCollation; }
    void SetOrderByOwnCollation(bool Value) { FOrderByOwnCollation = Value; }
    TCombinations& Combinations() { return FCombinations; }
    TLanguageLocation DBLanguage() const { return FDBLanguage; }

    // The collation clause written after a text column on this engine.
    QString Collate() const { return CollateFor(FDBController.DBType()); }
    static QString CollateFor(TDBType ADBType);
    // The ordering without the ORDER BY keyword.
    QString GetOrderByText() const;
    // The column expression of a field as the default search definition spells it;
    // empty when it has none. Fails when the stored text is not a column name.
    QString GetQualifiedFieldName(const QString& AFieldName) const;
    TLanguageLocation GetDBLanguage() const;
    QString GetLocalizedTableName(const QString& ATableName) const;
    QString GetLocalizedFieldName(const QString& ATableName, const QString& AFieldName) const;

    // Registers a query for the report templates under the localized table name,
    // its columns labelled with the localized field names.
    TReportDataSetLink& ConfigureReporting(const QString& TableName, TQuery& DataSet);
    // Names a registered dataset with the plain table name and plain column names.
    void SetNamesForReporting(const QString& TableName, TQuery& DataSet, TReportDataSetLink& ReportDS);
    const std::vector<std::unique_ptr<TReportDataSetLink>>& ReportDataSets() const { return FReportDataSets; }

    // Copies the query's current row into the record: edit, copy by name, post.
    static void CopyRow(const TQuery& AQuery, TCustomOrm& ARecord);
    // Binds every ":prmX" of the query whose X is a field of the record with the
    // field's stored value; other parameters are left to the caller.
    static void BindRecord(TQuery& AQuery, const TCustomOrm& ARecord);

    // Refuses a write over a row that changed since ARead was read from ATable:
    // EcvRecordChangedByAnotherUser when another user changed it, EcvModelRecordNotFound
    // when he deleted it, EcvRecordNotRead for a record that was not read from the table
    // (it is never written blind). Runs inside the caller's transaction and locks the row
    // until it ends. Every save of a stored record calls it before its write.
    // AOnly limits the comparison to the columns the save writes (empty: all it read);
    // AKey names the row's key for a table without a primary key.
    void RequireStoredRowUnchanged(const QString& ATable, const TCustomOrm& ARead,
                                   const QStringList& AOnly = {}, const QStringList& AKey = {}) const;
    // After a write committed: ARecord now compares with what AWritten wrote (of AColumns,
    // all when none). Inside a caller's transaction, which may still be rolled back, it
    // keeps the version it read: the caller reads the rows again after its commit.
    void KeepWrittenOnceCommitted(const TCustomOrm& ARecord, const TCustomOrm& AWritten,
                                  const QStringList& AColumns = {}) const;

protected:
    // Opens the query (its parameters set) and reads its first row; false without one.
    static bool ReadRecord(TQuery& AQuery, TCustomOrm& ARecord);
    // The record's values, then AParams, bound into one statement of the DM unit.
    // Insert: a refusal raises EcvModelInsertImpossible.
    void InsertRecord(const QStringList& ASQL, const TCustomOrm& ARecord, const QVariantMap& AParams = {});
    // Update: no row changed raises EcvModelRecordNotFound; database errors pass on.
    // The record, read from the table (or a copy of one), is written only over the row
    // it read, in one transaction (RequireStoredRowUnchanged); afterwards the row it
    // compares with is the one it wrote.
    // AOnly and AKey as in RequireStoredRowUnchanged.
    void UpdateRecord(const QStringList& ASQL, const TCustomOrm& ARecord, const QVariantMap& AParams = {},
                      const QStringList& AOnly = {}, const QStringList& AKey = {});
    // Delete: a refusal raises EcvModelDeleteImpossible, no row EcvModelRecordNotFound.
    void DeleteRecord(const QStringList& ASQL, const TCustomOrm& ARecord, const QVariantMap& AParams = {});

private:
    QString OrderTerm(const TOrderField& AField) const;
    // The label of the row's language, or the name itself when the row has no English one.
    QString Localized(const QString& AName, const TQuery& ALabels) const;
    std::unique_ptr<TQuery> BoundWrite(const QStringList& ASQL, const TCustomOrm& ARecord,
                                       const QVariantMap& AParams) const;
    QStringList SearchCondition(const TSearchTerms& ATerms, QVariantMap& AParams) const;
    void CheckStatementLength(const QStringList& ALines) const;

    TDBController& FDBController;
    QList<TOrderField> FOrderBy;
    QString FStringOfValues;
    QString FSearchTableName;
    bool FQualifiedNames = false;
    bool FOrderByOwnCollation = false;
    TCombinations FCombinations;
    QStringList FOriginalQuery;
    QStringList FStoredSearchQuery;
    QString FStoredSearchColumn;
    std::shared_ptr<const TSearchNarrowing> FSearchNarrowing;
    QString FFilterText;
    TLanguageLocation FDBLanguage = TLanguageLocation::en_GB;
    std::vector<std::unique_ptr<TReportDataSetLink>> FReportDataSets;
};

// A column expression read from a search definition, refused unless it is a
// column name (optionally with its table alias).
QString CheckedSearchColumn(const QString& ASearchName, const QString& AColumn);
