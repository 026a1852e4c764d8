#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

class TCustomOrm;

enum class TMemColumnKind : quint8 { Text, Decimal, Integer };

// One typed column of a TMemTable.
struct TMemColumn {
    QString Name;
    TMemColumnKind Kind = TMemColumnKind::Text;
    // Text: the most characters kept (0: no limit). Decimal: the decimals kept.
    int Size = 0;
    bool Required = false;
    // Filled by the program's appends only: edits refuse it and write-backs pass it over.
    bool ReadOnly = false;
};

// A cell: null, a text, or a whole number (a decimal as its value times 10^Size).
using TMemValue = std::variant<std::monostate, QString, qint64>;
using TMemRow = std::vector<TMemValue>;

// What a view of the table is told. While the table is inside an update (BeginUpdate)
// nothing else is told: the whole update is announced as one change when it ends.
class TMemTableObserver {
public:
    virtual ~TMemTableObserver() = default;
    virtual void UpdateStarted() = 0;
    virtual void UpdateEnded() = 0;
    virtual void RowsAboutToBeInserted(int AFirst, int ALast) = 0;
    virtual void RowsInserted() = 0;
    virtual void RowAboutToBeRemoved(int ARow) = 0;
    virtual void RowRemoved() = 0;
    virtual void ValuesChanged(int ARow, int AFirstColumn, int ALastColumn) = 0;
};

// A multi-row in-memory table of typed columns: the result list of the bulk screens.
// A cursor walks it (First, Next, Eof); one row at a time is changed through an edit
// buffer (Append or Edit, SetField, Post or Cancel). A column's validate hook runs
// after each write into the buffer and may write other columns of the same row; a
// hook that throws undoes its own write. Writes made by a hook run no hooks.
class TMemTable {
public:
    using TValidateEvent = std::function<void(TMemTable& ATable, int AColumn)>;
    enum TState : quint8 { msBrowse, msEdit, msInsert };

    TMemTable() = default;
    TMemTable(const TMemTable&) = delete;
    TMemTable& operator=(const TMemTable&) = delete;

    // Columns are added while the table has no row; names are unique regardless of case.
    int AddColumn(const TMemColumn& AColumn);
    int AddText(const QString& AName, int AWidth, bool ARequired = false, bool AReadOnly = false);
    int AddDecimal(const QString& AName, int AScale, bool ARequired = false, bool AReadOnly = false);
    int AddInteger(const QString& AName, bool ARequired = false, bool AReadOnly = false);
    int ColumnCount() const { return static_cast<int>(FColumns.size()); }
    const TMemColumn& Column(int AColumn) const { return FColumns[size_t(AColumn)]; }
    // -1 for a name that is no column.
    int ColumnOf(const QString& AName) const;
    void SetOnValidate(int AColumn, TValidateEvent AHook);

    int RowCount() const { return static_cast<int>(FRows.size()); }
    bool IsEmpty() const { return FRows.empty(); }
    const TMemValue& Value(int ARow, int AColumn) const { return FRows[size_t(ARow)][size_t(AColumn)]; }
    bool IsNull(int ARow, int AColumn) const;
    // Null reads "", a decimal its shortest text ("12.5").
    QString Text(int ARow, int AColumn) const;
    // A decimal's scaled value or an integer; none for null.
    std::optional<qint64> Number(int ARow, int AColumn) const;
    // Flags are one-character texts: "Y" set, anything else not.
    bool IsFlagSet(int ARow, int AColumn) const;
    // One value written as an edit of that row, its hook run, posted; the cursor stays.
    void SetValue(int ARow, int AColumn, TMemValue AValue);

    void First();
    void Next();
    bool Eof() const { return FCursor >= RowCount(); }
    int CurrentRow() const { return FCursor; }

    TState State() const { return FState; }
    // A new row, every value null, placed after the last one by Post.
    void Append();
    // The current row.
    void Edit();
    // The row being edited (the current row otherwise).
    const TMemValue& FieldValue(int AColumn) const;
    void SetField(int AColumn, TMemValue AValue);
    // Fails with "Field 'X' must have a value" and stays in the edit.
    void Post();
    void Cancel();

    // From the list only; the next row becomes current.
    void RemoveCurrent();
    // The stored version of a row: the columns a save may write as the database held
    // them when the list read the row (upper-case names, values as the query gave them),
    // so the save writes only over a row nobody changed since; empty for a row the list
    // made itself.
    using TVersion = QHash<QString, QVariant>;
    const TVersion& StoredVersion(int ARow) const;
    void SetStoredVersion(int ARow, TVersion AVersion);

    // The program's fill: rows of every column's value, announced at once, no hooks run;
    // with the stored version of each row when they were read from the database.
    void AppendRows(std::vector<TMemRow>&& ARows);
    void AppendRows(std::vector<TMemRow>&& ARows, std::vector<TVersion>&& AVersions);
    void Clear();

    // The current row into a record's same-named fields (Edit, values, Post).
    void ReadCurrent(TCustomOrm& ARecord) const;
    // Every column of the record back into the current row in the table's column order,
    // hooks included, so a column written later wins over a hook of an earlier one. A
    // failure leaves the row as it was. Sets the changed flag.
    void WriteCurrent(const TCustomOrm& ARecord);

    // Set by every write-back and by hooks; the screens clear it after a search or save.
    bool ChangedAnything() const { return FChangedAnything; }
    void SetChangedAnything(bool AValue) { FChangedAnything = AValue; }

    // Nested; the observer hears of the whole update once, when the outermost one ends.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return FUpdates > 0; }

    // Not owned; null for none.
    void SetObserver(TMemTableObserver* AObserver) { FObserver = AObserver; }

private:
    void CheckColumn(int AColumn) const;
    void CheckBrowsing(const char* AAction) const;
    // A value as the column keeps it: a text cut to its width; the wrong kind refused.
    void Check(int AColumn, TMemValue& AValue) const;
    TMemValue Checked(int AColumn, TMemValue AValue) const;
    void StartEdit(int ARow, TState AState);
    TMemValue ValueOf(const TCustomOrm& ARecord, int AColumn, bool& AFound) const;
    TMemTableObserver* Observer() const { return FUpdates == 0 ? FObserver : nullptr; }

    std::vector<TMemColumn> FColumns;
    std::vector<TValidateEvent> FHooks;
    QHash<QString, int> FIndexByName; // upper-case names
    std::vector<TMemRow> FRows;
    std::vector<TVersion> FVersions; // one per row
    int FCursor = 0;
    TState FState = msBrowse;
    int FEditRow = -1;
    TMemRow FBuffer;
    int FWrittenFirst = -1;
    int FWrittenLast = -1;
    bool FChangedBefore = false;
    bool FInHook = false;
    bool FChangedAnything = false;
    int FUpdates = 0;
    TMemTableObserver* FObserver = nullptr;
};

// A value read from the database for a column of that kind: null stays null, a decimal is
// taken from the engine's exact text, a date-time becomes "yyyy-MM-dd HH:mm:ss".
TMemValue MemValueOf(const TMemColumn& AColumn, const QVariant& AValue);
