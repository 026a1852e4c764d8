#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <deque>
#include <exception>
#include <ibase.h>
#include <vector>

// One statement prepared on a Firebird attachment through the client library. Unlike a
// statement of Qt's driver it is bound to no transaction: it runs in whichever the caller
// names, so it stays prepared across transactions. Values go in and come out as Qt's
// driver gives them (text of CHAR columns with its padding, scaled numbers as exact text,
// blobs as bytes, dates and times as Qt types). Failures raise EDatabaseError with the
// engine's text, SQL code, GDS codes and their meaning.
class TFirebirdSession;

class TFirebirdStatement {
public:
    // A statement of the session's attachment (see TFirebirdSession::Statement).
    TFirebirdStatement(TFirebirdSession& ASession, const QString& AText);
    ~TFirebirdStatement();
    TFirebirdStatement(const TFirebirdStatement&) = delete;
    TFirebirdStatement& operator=(const TFirebirdStatement&) = delete;

    // Prepares the text with a running transaction of the attachment (the engine reads the
    // catalogue through it).
    void Prepare(isc_tr_handle* ATransaction);
    bool Prepared() const { return FHandle != 0; }
    const QString& Text() const { return FText; }
    isc_db_handle Attachment() const { return FAttachment; }

    // The engine's kind of statement (isc_info_sql_stmt_...).
    int Kind() const { return FKind; }
    bool IsSelect() const;
    bool IsDataDefinition() const { return FKind == isc_info_sql_stmt_ddl; }
    // Reads the engine's monitoring tables, which a transaction sees as at its first look.
    bool ReadsMonitoring() const { return FReadsMonitoring; }
    int ParamCount() const { return static_cast<int>(FInput.size()); }

    // Runs the statement in the transaction with the values of its '?' in order. A select
    // opens its cursor; a statement that returns one row (a procedure, RETURNING) holds it.
    void Execute(isc_tr_handle* ATransaction, const QVariantList& AValues);
    // The next row into Row(); false at the end.
    bool Fetch();
    const QVariantList& Row() const;
    // For the rest of the open cursor, a fetched row stays in the message buffer and its
    // values are made only when Row() is asked for: a reader that takes the cells from the
    // buffer pays for no value it does not read. A cursor with a blob column keeps making
    // its rows at each fetch (a blob is read in the cursor's transaction).
    void KeepRowsInBuffer();
    // The current row is the one the cursor fetched into the message buffer (not a row
    // kept in memory or one a statement returned): Cell() reads it.
    bool RowInBuffer() const { return FRowInBuffer; }
    // A column of the row in the buffer as the engine wrote it.
    struct TCell {
        short Type;   // without the null flag
        short Scale;  // 10^Scale units, negative for decimals
        short Length; // a CHAR column's bytes
        bool Null;
        const char* Data;
    };
    TCell Cell(int AIndex) const {
        const TColumn& column = FOutput[static_cast<size_t>(AIndex)];
        return {column.Type, column.Scale, column.Length, FRowNulls[static_cast<size_t>(AIndex)] < 0,
                reinterpret_cast<const XSQLDA*>(FOutputArea.data())->sqlvar[AIndex].sqldata};
    }
    bool CursorOpen() const { return FCursorOpen; }
    // The transaction the open cursor reads in.
    isc_tr_handle* CursorTransaction() const { return FCursorTransaction; }
    // Reads the cursor's remaining rows into memory and closes it: its transaction may end.
    // With a limit it reads at most that many, and closes the cursor only at its end.
    void KeepRemainingRows(int ALimit = -1);
    // Closes the cursor (or drops the rows kept) without reading on.
    void CloseCursor();
    // Frees the engine's statement; it cannot run again. Errors are dropped: the
    // attachment may be gone.
    void Free() noexcept;
    // Frees it as its attachment is given up: an open cursor keeps the rows read ahead,
    // and where the engine's rows would follow the reading raises AFailure.
    void Abandon(const std::exception_ptr& AFailure) noexcept;

    // Rows the last run changed (inserted, updated, deleted) or, for a select, read so
    // far; -1 for other statements.
    int RowsAffected() const;
    // "PLAN ..." as the engine runs it; empty when it does not tell.
    QString Plan() const;

    // The result's columns: names, Qt types and decimal places.
    const QSqlRecord& Record() const { return FRecord; }
    // The column of that name, as QSqlRecord::indexOf finds it (case ignored); -1 if none.
    int ColumnIndex(const QString& AName) const;
    const QList<int>& Scales() const { return FScales; }

private:
    struct TColumn {
        short Type = 0; // without the null flag
        short Scale = 0;
        short SubType = 0;
        short Length = 0;
        bool Nullable = false;
    };

    void Describe();
    void DescribeOutput();
    void DescribeInput();
    void Bind(isc_tr_handle* ATransaction, const QVariantList& AValues);
    void BindOne(isc_tr_handle* ATransaction, int AIndex, const QVariant& AValue);
    void ReadRow(isc_tr_handle* ATransaction) const;
    QVariant ColumnValue(isc_tr_handle* ATransaction, int AIndex) const;
    QByteArray ReadBlob(isc_tr_handle* ATransaction, ISC_QUAD AId) const;
    ISC_QUAD WriteBlob(isc_tr_handle* ATransaction, const QByteArray& ABytes);
    void CloseEngineCursor();
    // Raises the engine's failure; the session notes a lost connection first.
    [[noreturn]] void Fail(const ISC_STATUS* AStatus, const QString& AAction) const;

    QPointer<QObject> FSession; // gone with its connection's driver
    QString FDamageName;        // the database a damage found is said of
    isc_db_handle FAttachment;
    isc_stmt_handle FHandle = 0;
    QString FText;
    QByteArray FTextBytes;
    int FKind = 0;
    bool FReadsMonitoring = false;

    std::vector<char> FOutputArea; // the XSQLDA of the result
    std::vector<TColumn> FOutput;
    std::vector<char> FRowBuffer;
    std::vector<short> FRowNulls;
    std::vector<char> FInputArea; // the XSQLDA of the parameters
    std::vector<TColumn> FInput;
    std::vector<QByteArray> FInputValues; // what each parameter's data points at
    std::vector<short> FInputNulls;

    QSqlRecord FRecord;
    QList<int> FScales;
    QHash<QString, int> FColumnsByName; // the first of each name, as written and upper-case

    bool FCursorOpen = false;
    bool FEngineCursor = false; // the engine holds the cursor (its rows are not all kept)
    isc_tr_handle* FCursorTransaction = nullptr;
    std::deque<QVariantList> FKept; // rows read ahead, first the next one
    // A failure met while the rows were read ahead, raised when the reading gets there.
    std::exception_ptr FKeptFailure;
    bool FSingleton = false;        // a returned row waits in FRow for its fetch
    bool FKeepInBuffer = false;     // fetched rows are made only when asked for
    bool FRowInBuffer = false;      // the current row is the buffer's
    mutable bool FRowStale = false; // FRow is not yet made of the buffer's row
    mutable QVariantList FRow;
};

// The engine's text of a failure ("a - b - c", or its parts joined by another separator),
// and its SQL code as text.
QString FirebirdErrorText(const ISC_STATUS* AStatus, QLatin1String ASeparator = QLatin1String(" - "));
QString FirebirdErrorCode(const ISC_STATUS* AStatus);
// Raises the failure as EDatabaseError; one that means the database ADamageName is damaged
// as EDatabaseDamaged.
[[noreturn]] void ThrowFirebirdError(const ISC_STATUS* AStatus, const QString& AAction,
                                     const QString& ADamageName = QString());
