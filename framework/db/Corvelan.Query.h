#pragma once

#include "Corvelan.DecimalText.h"
#include "Corvelan.Placeholders.h"
#include "Corvelan.StatementCache.h"

#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TFirebirdSession;
class TFirebirdStatement;

// A query over one connection, in the shape every model uses: SQL text as lines,
// named parameters (":prmNAME"), Open/Next/Eof for result sets, ExecSQL otherwise.
// Values reach the engine only as bound parameters. Failures raise Exception with
// the engine's text. Exact decimals (NUMERIC columns) arrive as text. On Firebird a text
// already prepared on the connection is not prepared again, and the statement runs in
// the transaction it belongs in (see TFirebirdSession); on another engine a text is kept
// prepared within one explicit transaction (see StatementCache).
class TQuery {
public:
    explicit TQuery(const QSqlDatabase& db, const QStringList& sql = {});
    ~TQuery();
    TQuery(const TQuery&) = delete;
    TQuery& operator=(const TQuery&) = delete;

    void SetSQL(const QStringList& lines);
    void AddSQL(const QString& line);
    const QStringList& SQL() const { return FSQL; }
    QString SQLText() const;

    // Names with or without the leading ':'; a null QVariant binds SQL NULL.
    void SetParam(const QString& name, const QVariant& value);
    // The parameter at `index` of ParamNames().
    void SetParam(qsizetype index, const QVariant& value);
    // Each entry of the map as SetParam would set it.
    void SetParams(const QVariantMap& values);
    // A value compared with a key column of `width` characters. A longer value matches
    // no row, so the statement is not sent: Open finds nothing and ExecSQL changes
    // nothing (the engine would refuse the value with a truncation error).
    void SetKeyParam(const QString& name, const QString& value, int width);
    void ClearParams();
    // The distinct parameter names of the text, upper-case, in order of appearance.
    const QStringList& ParamNames() const;
    // The values set, by upper-case name: another query over the same text takes them.
    QMap<QString, QVariant> Params() const;

    // Where a caller that binds rows of one kind to this text keeps what it worked out
    // once: which parameter takes which column. Forgotten when the text changes.
    struct TBindPlan {
        std::shared_ptr<const void> Key; // what the plan was made for
        std::vector<std::pair<int, int>> Pairs;
    };
    TBindPlan& BindPlan() { return FBindPlan; }

    void Open();
    void ExecSQL();
    void Close();
    // Closes and gives up the engine's statement: within an explicit transaction the
    // connection keeps it for the next run of the text; outside one it is freed and the
    // next Open prepares it again.
    void Release();
    bool Active() const { return FActive; }
    // How the engine runs the statement with the values set ("PLAN ..."), prepared for it;
    // empty where the engine does not tell.
    QString Plan();

    bool Eof() const { return FEof; }
    void Next();
    // Open and not moved since: the next read is of the first row.
    bool AtFirstRow() const { return FActive && FRow == 0; }

    // The result's columns as described when the text was last opened; the driver's own
    // record() describes them again, asking the catalogue about every decimal column.
    const QSqlRecord& Record() const { return Columns(); }
    int FieldCount() const;
    QString FieldName(int index) const;
    int FieldIndex(const QString& name) const;
    // Decimal places of a column (0 for non-decimal columns).
    int FieldScale(int index) const;
    // The most bytes a value of the column takes, as the engine describes it.
    int FieldLength(int index) const;

    QVariant Value(int index) const;
    QVariant Value(const QString& name) const;
    bool IsNull(const QString& name) const;
    QString AsString(const QString& name) const;
    qint64 AsInteger(const QString& name) const;

    // The Firebird statement whose cursor gives the rows of the open query: a typed reader
    // takes their cells from its message buffer. Null on another engine, or not open.
    TFirebirdStatement* FirebirdCursor() const { return FOnFirebird && FActive ? FFirebird.get() : nullptr; }

    // 0 for a statement that was not sent (see SetKeyParam).
    int RowsAffected() const;
    QSqlQuery& Handle() { return FStatement.Query; }

private:
    struct TParsedText;
    struct TForm;

    // Of the thread's texts parsed so far, or parsed now.
    static std::shared_ptr<TParsedText> ParsedText(const QString& AText);
    void TextChanged();
    // The text's parameters, worked out on first need after a change of the text: values
    // set by a name the text holds move to their place.
    TParsedText& Parsed() const;
    // The value set for an upper-case name, or null.
    QVariant ParamValue(const QString& name) const;
    void Prepare();
    void PrepareOnFirebird(const QString& AText);
    TFirebirdSession& Session() const;
    // The values of the '?' of the prepared text, in order.
    QVariantList PositionalValues() const;
    // Hands the statement to the connection's cache, which keeps it while its
    // transaction runs.
    void ReturnStatement();
    void Describe();
    const QSqlRecord& Columns() const;
    void CheckParamsSet() const;
    // False when a key value cannot match, and the statement is not sent.
    bool BindAndExec();
    bool KeyValueTooLong() const;
    bool FetchNext();
    void FailWith(const QString& action) const;
    int RequireField(const QString& name) const;

    QSqlDatabase FDB;
    TPreparedStatement FStatement; // on another engine than Firebird
    std::unique_ptr<TFirebirdStatement> FFirebird;
    QStringList FSQL;
    QString FText;        // FSQL joined
    bool FReading = true; // a SELECT, or a WITH that leads to one
    // The values of the text's parameters, at the index of their name in ParamNames();
    // values set by a name the text does not hold (or before it was parsed) by upper-case name.
    mutable std::shared_ptr<TParsedText> FParsed;
    mutable std::vector<QVariant> FValues;
    mutable std::vector<bool> FSet;
    mutable QMap<QString, QVariant> FOther;
    QMap<QString, int> FKeyWidths; // upper-case names of key parameters
    // The positional form last prepared, and the null pattern it was made for.
    std::shared_ptr<const TForm> FForm;
    QByteArray FFormNulls;
    TBindPlan FBindPlan;
    bool FActive = false;
    bool FEof = true;
    int FRow = 0; // rows moved past since Open
    bool FSkipped = false;
    bool FOnFirebird = false;
};

// Raises the driver's failure as EDatabaseError, with the engine's text and code;
// `action` ("execute", "prepare") names the step when the driver gives no text.
[[noreturn]] void ThrowDatabaseError(const QSqlError& error, const QString& action);
// The same on a connection: an error meaning the database is damaged raises
// EDatabaseDamaged, naming it, and marks it damaged.
[[noreturn]] void ThrowDatabaseError(const QSqlError& error, const QString& action,
                                     const QSqlDatabase& database);
// The database of a connection as a damage names it.
QString DamageNameOf(const QSqlDatabase& database);
