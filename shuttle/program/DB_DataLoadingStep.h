#pragma once

// The frame of the steps that fill a database with rows (basic rows, auxiliary
// catalogues, the manufacturing catalogue, sample data): single statements with
// bound values, each row announced to the progress window and the log. The steps
// differ in what a refused row does.

#include "DB_CreationStep.h"

#include <QVariantMap>

#include <exception>
#include <functional>
#include <map>
#include <memory>

// What a step does with a statement the database refuses.
enum class TRowFailure {
    Propagate,     // the error leaves the step; the rows written before stay
    LogAndSkip,    // three log lines, then the next row; other failures leave the step
    ReportAndSkip, // two messages to the log and the progress window, then the next row
};

// Whether a failure is the engine refusing one row: a broken constraint (key, foreign key,
// check, missing value), a value too long or out of range, a value of the wrong kind. A
// failure that wraps one (a model's write) counts too; a lost connection, a missing table
// or an exception raised by a trigger does not.
bool IsRowRefusal(std::exception_ptr Failure);

// The parameter of a column in the statements: "prm" and the column name.
inline QString ParamName(const QString& Column) {
    return QStringLiteral("prm") + Column;
}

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
    // StepUp with "<Text>: <Row>", then the statement with its values bound; false when
    // the row was refused and skipped.
    bool InsertRow(int Row, const QString& Text, const QStringList& SQL, const QVariantMap& Values = {});
    bool InsertRow(int Row, const QString& Text, const TBoundStatement& Statement);
    bool UpdateRow(int Row, const QString& Text, const QStringList& SQL, const QVariantMap& Values = {});
    // Runs a statement without a progress step.
    void DeleteRows(const QStringList& SQL);

    TRowFailure OnFailure() const { return FOnFailure; }
    // The rows left unwritten (refused, or their code stored already) since the last SkippedLine.
    int Skipped() const { return FSkipped; }

    // The line the skipping steps log under a refused row.
    static QString SeparatorLine() { return QString(62, QLatin1Char('-')); }

protected:
    TDBController& RowsDB() const { return FOnController ? Controller() : DB(); }
    // Statements run in order without a progress step; the first refusal leaves the step.
    void RunStatements(const QList<TBoundStatement>& Statements);
    // The work in one transaction on the rows' connection, committed at its end; a
    // failure undoes it.
    void InOneTransaction(const std::function<void()>& Work);
    // The work in one transaction on that connection, committed at its end and also
    // before a failure leaves it, so the rows written before stay (the engine undoes
    // only the refused statement).
    void InCommittedTransaction(TDBController& DB, const std::function<void()>& Work);
    // Runs the write of one row: false, the row counted as skipped, when the engine
    // refuses it; any other failure leaves.
    bool UnlessRefused(const std::function<void()>& Write);
    // A row left unwritten for another reason (its code is stored already), counted too.
    void SkipRow() { ++FSkipped; }
    // The progress line "<Table>: n skipped"; the count starts again.
    void SkippedLine(const QString& Table);
    // A row not written for a reason of the program's own, announced and reported as a
    // refusal of the engine is.
    void RefusedRow(bool Insert, int Row, const QString& Text, const QStringList& SQL, const QString& Reason);

private:
    enum class TWrite { Insert, Update };
    bool WriteRow(TWrite Kind, int Row, const QString& Text, const QStringList& SQL,
                  const QVariantMap& Values);
    void Execute(const QStringList& SQL, const QVariantMap& Values);
    // The statement of that text with the values bound: one query per text for the
    // step, which the connection keeps prepared within a transaction.
    TQuery& Bound(const QStringList& SQL, const QVariantMap& Values);
    void Refused(TWrite Kind, const QString& RowText, const QStringList& SQL, const QString& Message);

    TRowFailure FOnFailure;
    bool FOnController;
    int FSkipped = 0;
    std::map<QStringList, std::unique_ptr<TQuery>> FStatements;
};
