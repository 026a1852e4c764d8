#pragma once

#include "Corvelan.DisplayFormats.h"
#include "Corvelan.MemDataSet.h"
#include "Corvelan.ORMField.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class TBindDataSet;
class TCustomOrm;

// State of a record as a line of a document; set and read by the document code.
enum TOrmStatus : quint8 { rsUnchanged, rsModified, rsNew, rsDeleted, rsUnknown, rsShallBeSaved };
// How the owning screen is editing the record.
enum TEditMode : quint8 { emNone, emEdit, emAppend };

using TCalculateEvent = std::function<void(TCustomOrm& Value)>;
using TShowMessageEvent = std::function<void(const QString& Value)>;

// One column of a record, for records that declare their columns from a list.
struct TOrmColumn {
    QString Name;
    TFieldKind Kind = ftWideString;
    int Size = 0;
    bool Required = false;
};
// The names of the columns, in order.
QStringList OrmColumnNames(const QList<TOrmColumn>& columns);

// A calculated field paired with the field holding its formula.
struct TCalcPair {
    TOrmField* Result = nullptr;
    TOrmField* Formula = nullptr;
    bool NoCalc = false;
};

// A column that a computation reads on many records of one shape: found by name on the
// first record, then by its position on the next ones while they hold it at the same
// place, so a pass over the lines of a document looks no name up per line.
class TFieldHandle {
public:
    explicit TFieldHandle(QString name) : FName(std::move(name)) {}
    const QString& Name() const { return FName; }

private:
    friend class TCustomOrm;
    QString FName;
    int FIndex = -1;
};

// The persistent record of one table row: a one-row table whose fields are the
// columns, registered by name in Fields(). The records of a class made with the same
// display formats share the definitions of their fields (see DeclareColumns).
//
// An entity record derives from TCustomOrm, declares its columns in Initialize()
// (one factory call and one RegisterField per column, then DataSet().CreateDataSet())
// and calls Construct() as the last statement of its constructor, because a base
// constructor cannot reach the derived Initialize. Only the most derived class
// calls Construct(); an Initialize that extends a base record calls the base's
// Initialize first.
//
// Binding: while a screen edits the record it is bound to the screen's one-row
// model (TBindDataSet). SetBindDataSet copies the record into the model and
// installs the validation handler on its fields; each edit the user makes there is
// copied into the record, runs the calculation hook once, and the record's other
// values are written back into the model. Writes the record makes into the model
// never re-enter the handler.
class TCustomOrm {
public:
    explicit TCustomOrm(const TDisplayFormats& formats);
    virtual ~TCustomOrm();
    TCustomOrm(const TCustomOrm&) = delete;
    TCustomOrm& operator=(const TCustomOrm&) = delete;

    TOrmStatus LineState = rsUnchanged;
    void* TagObject = nullptr; // not owned
    double TagFloat = 0.0;
    qint32 TagInteger = 0;
    QString TagString;
    TEditMode EditMode = emNone;
    int InViewIndex = -1;

    // Row operations on the record's table, mirrored on the bound model.
    void New();
    void Edit();
    // Fails with "Field 'X' must have a value" and stays in edit or insert state.
    void Post();
    void Cancel();
    // Every registered field to null; the state is unchanged.
    virtual void Clear();
    TDataSetState State() const { return FDataSet.State(); }

    // Runs the hook; false while it is already running or when none is set.
    bool Calculate();
    void SetOnCalculate(TCalculateEvent hook) { FOnCalculate = std::move(hook); }
    const TCalculateEvent& OnCalculate() const { return FOnCalculate; }
    void DisableCalcs() { FCalcsAllowed = false; }
    void EnableCalcs() { FCalcsAllowed = true; }
    bool CalcsAllowed() const { return FCalcsAllowed; }
    bool Calculating() const { return FCalculating; }

    // Binds to a screen's model (nullptr unbinds and removes the handlers).
    void SetBindDataSet(TBindDataSet* dataSet);
    TBindDataSet* BindDataSet() const;
    // Copies the record's values into the bound model.
    void SendUpdates();
    // Forgets the bound model and the hook, leaving the model's fields as they are.
    void ClearBindDataSet();
    // The handler on the bound model's fields.
    void HandleFieldsValidation(TOrmField& sender);

    // Copies by column name; read-only fields here are skipped, nulls clear.
    void AssignDataFrom(const TCustomOrm& origin);
    // Fills a freshly created `result` from `source`, adding the columns it lacks.
    static void CustomClone(const TCustomOrm& source, TCustomOrm& result);
    // A new field with the source's definition, in no dataset.
    static std::unique_ptr<TOrmField> CloneField(const TOrmField& source);
    // Whether any shown value (display text) differs; "IMP_" columns do not count.
    // Throws when `oldValues` lacks a column of this record.
    bool Modified(const TCustomOrm& oldValues) const;

    // The stored version: the columns as they were last read from the database, each as
    // the field binds it (SQLValue). Empty for a record never read. A save compares it
    // with the stored row and refuses when another user changed the row meanwhile; a
    // copy of the record (CustomClone, ConstructAsCopyOf, TakeValuesOf) carries it.
    const QHash<QString, QVariant>& StoredVersion() const { return FStoredVersion; }
    bool HasStoredVersion() const { return !FStoredVersion.isEmpty(); }
    // Takes the present values of the named columns as the stored version.
    void KeepStoredVersion(const QStringList& columns);
    // The program itself wrote the row: it now holds what `written` holds in these
    // columns of the stored version (all of them when none are named). The version is
    // bookkeeping, not a value of the record, so a record handed in for reading takes it.
    void KeepWrittenValues(const TCustomOrm& written, const QStringList& columns = {}) const;
    void ForgetStoredVersion() { FStoredVersion.clear(); }
    // A record made to replace the row ARead was read from compares with what ARead read
    // (bookkeeping, as KeepWrittenValues).
    void TakeStoredVersionOf(const TCustomOrm& ARead) const { FStoredVersion = ARead.FStoredVersion; }
    // Whether the column holds, in the stored version, the value it holds now; false
    // when the record did not read it.
    bool SameAsStored(const QString& column) const;

    void SetShowMessage(TShowMessageEvent handler) { FShowMessage = std::move(handler); }
    void ShowMessage(const QString& value) const;

    const TDisplayFormats& DisplayFormats() const { return *FDisplayFormats; }
    TMemDataSet& DataSet() { return FDataSet; }
    const TMemDataSet& DataSet() const { return FDataSet; }
    // Made when asked for; finding a field goes by FindField.
    const QHash<QString, TOrmField*>& Fields() const;
    TOrmField* FindField(const QString& name) const {
        const int index = FDataSet.IndexOfExact(name);
        TOrmField* field = index < 0 ? nullptr : &FDataSet.Field(index);
        return field && field->FRegistered ? field : nullptr;
    }
    // A registered field; throws "Field 'X' not found".
    TOrmField& Field(const QString& name) const;
    // The same through a handle, which learns where the field lies.
    TOrmField& Field(TFieldHandle& handle) const;
    // Hints for a pass over many records, given a few records ahead so that their memory
    // is at hand when the pass reaches them: the record's own state and where its fields
    // lie, then (once that has come) the field a handle has learned.
    void PrefetchRecord() const;
    void PrefetchField(const TFieldHandle& handle) const;
    // Adds and registers a column at run time (item properties); it starts null.
    TOrmField& AddField(TFieldKind kind, const QString& name, int size = 0, bool required = false);

    // Column factories: create the field in `dataSet` with its default display
    // format; the caller registers it.
    static TOrmField& CreateField(TMemDataSet& dataSet, TFieldKind kind, const QString& name, int size,
                                  bool required);
    static TOrmField& CreateStringField(TMemDataSet& d, const QString& n, int size, bool req) {
        return CreateField(d, ftString, n, size, req);
    }
    static TOrmField& CreateWideStringField(TMemDataSet& d, const QString& n, int size, bool req) {
        return CreateField(d, ftWideString, n, size, req);
    }
    static TOrmField& CreateWideMemoField(TMemDataSet& d, const QString& n, int size, bool req) {
        return CreateField(d, ftWideMemo, n, size, req);
    }
    static TOrmField& CreateBlobField(TMemDataSet& d, const QString& n, int size, bool req) {
        return CreateField(d, ftBlob, n, size, req);
    }
    static TOrmField& CreateSmallIntField(TMemDataSet& d, const QString& n, int size, bool req) {
        return CreateField(d, ftSmallint, n, size, req);
    }
    static TOrmField& CreateIntegerField(TMemDataSet& d, const QString& n, int size, bool req) {
        return CreateField(d, ftInteger, n, size, req);
    }
    static TOrmField& CreateAutoIncField(TMemDataSet& d, const QString& n, int size, bool req) {
        return CreateField(d, ftAutoInc, n, size, req);
    }
    static TOrmField& CreateFloatField(TMemDataSet& d, const QString& n, int size, bool req) {
        return CreateField(d, ftFloat, n, size, req);
    }
    static TOrmField& CreateCurrencyField(TMemDataSet& d, const QString& n, int size, bool req) {
        return CreateField(d, ftCurrency, n, size, req);
    }
    // `decimals` is the column's scale.
    static TOrmField& CreateFMTBCDField(TMemDataSet& d, const QString& n, int decimals, bool req) {
        return CreateField(d, ftFMTBcd, n, decimals, req);
    }
    static TOrmField& CreateDateTimeField(TMemDataSet& d, const QString& n, int size, bool req) {
        return CreateField(d, ftDateTime, n, size, req);
    }
    static TOrmField& CreateTimeStampField(TMemDataSet& d, const QString& n, int size, bool req) {
        return CreateField(d, ftTimeStamp, n, size, req);
    }

protected:
    virtual void Initialize() = 0;
    // Runs Initialize and applies the display formats; the most derived constructor calls it.
    void Construct();
    void RegisterField(TOrmField& field);
    // Creates and registers the columns in order, then opens the record's table. Into a
    // record without columns, the fields take definitions made once for the list and the
    // display formats, shared by every record declaring that list.
    void DeclareColumns(const QList<TOrmColumn>& columns);
    // A fresh record of the same class takes every value of `source`; it is posted
    // unless `source` is still being edited (a required value may be missing then).
    void TakeValuesOf(const TCustomOrm& source);
    // Instead of Construct, for a copy: takes the columns (every one registered) and the
    // values of `source`, a record of the same class. AsNewRow: posted, as CustomClone
    // leaves a clone; otherwise with or without a row as the source is.
    void ConstructAsCopyOf(const TCustomOrm& source, bool asNewRow);
    // Copies every non-null field of `source` into the same-named field here (which
    // must exist); a clone also fills read-only fields.
    void CopyNonNullValuesFrom(const TCustomOrm& source, bool intoReadOnly);

private:
    const TOrmField* MatchingField(int index, const TOrmField& named) const;
    TOrmField::TValidateEvent ValidationHandler() const;
    void RemoveHandlers(TMemDataSet& dataSet) const;
    void CancelBoundChange();
    void WriteBackInto(TMemDataSet& dataSet, const TOrmField* except);

    // Near the line's state, which a pass over a document's lines reads with it.
    TMemDataSet FDataSet;
    // The same formats are shared by the records made with them.
    std::shared_ptr<const TDisplayFormats> FDisplayFormats;
    mutable QHash<QString, TOrmField*> FFields;
    QPointer<TBindDataSet> FBindDataSet;
    TCalculateEvent FOnCalculate;
    TShowMessageEvent FShowMessage;
    mutable QHash<QString, QVariant> FStoredVersion;
    bool FCalculating = false;
    bool FCalcsAllowed = true;
    bool FConstructed = false;
    // Lets handlers left on a screen's fields outlive the record safely; made with the first.
    mutable std::shared_ptr<TCustomOrm*> FAlive;
};

// The columns of the list whose stored value differs between the two records (a column
// one of them lacks counts as changed), in list order: what a save needs to write.
QStringList ChangedColumns(const TCustomOrm& AEdited, const TCustomOrm& AOriginal,
                           const QStringList& AColumns);

// The line of the record's columns that the pattern names, "{CD_ZONE} - {DS_ZONE}", as
// ComposeLine makes it: no separator beside an empty value.
QString RecordLine(const QString& APattern, const TCustomOrm& ARecord);

// A new record of the class, built with the same display formats and holding a copy
// of every value: what a record's Clone returns.
template <class TRecord> std::unique_ptr<TRecord> CloneOrm(const TRecord& source) {
    auto clone = std::make_unique<TRecord>(source.DisplayFormats());
    TCustomOrm::CustomClone(source, *clone);
    return clone;
}
