#pragma once

// The frame of the steps that fill a database with rows (basic rows, auxiliary
// catalogues, the manufacturing catalogue, sample data): single statements with
// bound values, each row announced to the progress window and the log. The steps
// differ in what a refused row does.

#include "DB_CreationStep.h"

#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>

// What a step does with a statement the database refuses.
enum class TRowFailure {
    Propagate,     // the error leaves the step; the rows written before stay
    LogAndSkip,    // three log lines, then the next row; other failures leave the step
    ReportAndSkip, // two messages to the log and the progress window, then the next row
};

// A statement with ":prmNAME" parameters and the values bound to them.
struct TBoundStatement {
    QStringList SQL;
    QVariantMap Values;
};

// The INSERT of one row, column by column: values are bound, never written into the text.
class TRowInsert {
public:
    explicit TRowInsert(const QString& Table) : FTable(Table) {}
    TRowInsert& Set(const QString& Column, const QVariant& Value);
    // The engine's current time stamp.
    TRowInsert& Now(const QString& Column);
    // An expression of the program's own, written as it stands.
    TRowInsert& Expression(const QString& Column, const QString& SQL);
    TBoundStatement Statement() const;

private:
    QString FTable;
    QStringList FColumns;
    QStringList FTerms;
    QVariantMap FValues;
};

class TDB_DataLoadingStep : public TDB_CreationStep {
public:
    // OnController: the rows run on FDBController's connection instead of FDB.
    explicit TDB_DataLoadingStep(TRowFailure OnFailure, bool OnController = false);

    // A counting statement whose single column is HOW_MANY; true when above zero. A
    // failing count always leaves the step.
    bool ExistsRow(const QStringList& SQL, const QVariantMap& Values = {});
    // StepUp with "<Text>: <Row>", then the statement with its values bound.
    void InsertRow(int Row, const QString& Text, const QStringList& SQL, const QVariantMap& Values = {});
    void InsertRow(int Row, const QString& Text, const TBoundStatement& Statement);
    void UpdateRow(int Row, const QString& Text, const QStringList& SQL, const QVariantMap& Values = {});
    // Runs a statement without a progress step.
    void DeleteRows(const QStringList& SQL);

    TRowFailure OnFailure() const { return FOnFailure; }

    // The line the skipping steps log under a refused row.
    static QString SeparatorLine() { return QString(62, QLatin1Char('-')); }

protected:
    TDBController& RowsDB() const { return FOnController ? Controller() : DB(); }
    // Statements run in order without a progress step; the first refusal leaves the step.
    void RunStatements(const QList<TBoundStatement>& Statements);
    // The work in one transaction on the rows' connection, committed at its end; a
    // failure undoes it.
    void InOneTransaction(const std::function<void()>& Work);

private:
    enum class TWrite { Insert, Update };
    void WriteRow(TWrite Kind, int Row, const QString& Text, const QStringList& SQL,
                  const QVariantMap& Values);
    void Execute(const QStringList& SQL, const QVariantMap& Values);
    // The statement of that text with the values bound: one query per text for the
    // step, which the connection keeps prepared within a transaction.
    TQuery& Bound(const QStringList& SQL, const QVariantMap& Values);
    void Refused(TWrite Kind, const QString& RowText, const QStringList& SQL, const QString& Message);

    TRowFailure FOnFailure;
    bool FOnController;
    std::map<QStringList, std::unique_ptr<TQuery>> FStatements;
};
