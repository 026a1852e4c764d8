#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.ORMClasses.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

// How a referring column holds the guarded key.
enum class TReferenceMatch {
    Equal,          // the column holds the key itself
    QuotedInFormula // the column holds a formula naming the key as a quoted text ("CODE")
};

// A table that refers to a guarded one: its columns that hold the guarded key, in key order.
class TReference {
public:
    TReference(QString ATableName, QStringList AFieldNames, TReferenceMatch AMatch = TReferenceMatch::Equal)
        : TableName(std::move(ATableName)), FieldNames(std::move(AFieldNames)), Match(AMatch) {}

    QString TableName;
    QStringList FieldNames;
    // QuotedInFormula: one column, one key value.
    TReferenceMatch Match;
};

// The referring tables of a guarded one, owned, in the order they were added.
class TReferencesList {
public:
    int Add(const QString& ATableName, const QStringList& AFieldNames);
    int Add(std::unique_ptr<TReference> AObject);
    void Insert(int AIndex, std::unique_ptr<TReference> AObject);
    void SetObject(int AIndex, std::unique_ptr<TReference> AObject);
    TReference& GetObject(int AIndex) const;
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    std::vector<std::unique_ptr<TReference>> FItems;
};

// Answers, with counting queries, whether a key is already taken in its table
// (Exists) and whether other tables still refer to it (IsReferenced).
//
// A model declares once what it guards:
//   integrity.AddRefOrigin("ROUTES", {"CD_ROUTE"});
//   integrity.AddReference("CUSTOMERS", {"CD_ROUTE"});
// and its controller fills in the key of the row at hand:
//   delete / modify: ClearOriginalValues, AddOriginalValue per key field, IsReferenced;
//   accept:          ClearCurrentValues, AddCurrentValue per key field, Exists.
// Because the original key stays from the last modify, accepting a row whose key
// did not change runs no query.
//
// A failing counting query is shown through the message handler with its text. It
// then counts as "referenced", so a delete is refused rather than let through; for
// Exists it counts as "free" and the database's own keys decide.
class TDBIntegrity {
public:
    explicit TDBIntegrity(TDBController& ADB) : FDB(ADB) {}

    void AddRefOrigin(const QString& ATableName, const QStringList& APrimaryKeyFields);
    int AddReference(const QString& ATableName, const QStringList& AFieldNames);
    int AddReference(std::unique_ptr<TReference> AObject);
    // A column of formulas that name the key as a quoted text, such as the component
    // formulas of configuration rows.
    int AddFormulaReference(const QString& ATableName, const QString& AFieldName);

    void ClearOriginalValues() { FOriginalValues.clear(); }
    void ClearCurrentValues() { FCurrentValues.clear(); }
    // The value of a key field, in key order; nothing for no field. Text kinds are
    // trimmed. Kinds a key cannot have fail.
    void AddOriginalValue(const TOrmField* prmField);
    void AddOriginalValue(const QString& prmValue);
    void AddCurrentValue(const TOrmField* prmField);

    // Whether another row of the origin holds the current key; no query when it
    // equals the original key (letters compared regardless of case).
    bool Exists();
    // Whether a referring table holds the original key; LastTableName names it.
    bool IsReferenced();

    const QString& TableName() const { return FTableName; }
    const QStringList& PrimaryKey() const { return FPrimaryKey; }
    const TReferencesList& References() const { return FReferences; }
    QStringList OriginalValues() const;
    QStringList CurrentValues() const;
    const QString& LastTableName() const { return FLastTableName; }

    void SetShowMessage(TShowMessageEvent AHandler) { FShowMessage = std::move(AHandler); }

    // "SELECT COUNT(1) FROM <table>", then one ":prmPARAMnn" condition per column.
    static QStringList CountingQuery(const QString& ATableName, const QStringList& AFieldNames);
    // The rows whose formula column holds ":prmPARAM00" somewhere, in the engine's own words.
    static QStringList FormulaCountingQuery(TDBType ADBType, const QString& ATableName,
                                            const QString& AFieldName);
    // The text a formula names the key with: between double quotes, a quote doubled.
    static QString QuotedKey(const QString& AKey);

private:
    struct TKeyValue {
        QString Text;
        TFieldKind Kind;
        QVariant Value;
    };
    enum class TCountResult { None, Some, Failed };

    static TKeyValue ValueOf(const TOrmField& AField, const QString& ACaller);
    static QStringList Texts(const std::vector<TKeyValue>& AValues);
    bool SameKey() const;
    TCountResult Count(const QString& ATableName, const QStringList& AFieldNames,
                       const std::vector<TKeyValue>& AValues) const;
    TCountResult Count(const TReference& AReference, const std::vector<TKeyValue>& AValues) const;
    TCountResult Count(const QStringList& ASQL, const QStringList& AFieldNames,
                       const std::vector<TKeyValue>& AValues, const QString& ATableName) const;

    TDBController& FDB;
    QString FTableName;
    QStringList FPrimaryKey;
    std::vector<TKeyValue> FOriginalValues;
    std::vector<TKeyValue> FCurrentValues;
    TReferencesList FReferences;
    QString FLastTableName;
    TShowMessageEvent FShowMessage;
};
