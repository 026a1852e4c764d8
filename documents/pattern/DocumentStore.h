#pragma once

#include "ControllerSeries.h"
#include "DocumentKind.h"

#include <functional>
#include <map>
#include <memory>

class TDBController;
class TQuery;

// The load, save and delete of a document of any kind, driven by its description.
//
// Lines carry their LineState: rsNew lines are inserted, in list order, each without a
// number (null or not positive) with the one after the highest of the document at that
// moment, taken inside the saving transaction after the header row is written (which
// holds it against other savers); a numbered line keeps its number, and one the
// document already has refuses the save; rsModified lines are updated,
// rsDeleted lines deleted, the others left alone. Saving goes through
// TSeriesController::SaveDocument, so header, lines and number commit or fail together.
//
// A stored document is saved only over the document as it was loaded: the save locks
// the header row and compares it, and the document's stored lines, with what Load read
// (the records' stored versions). Another user's change meanwhile (header, a line
// changed, added or deleted) refuses the save with EcvDocumentChangedByAnotherUser.
class TDocumentStore {
public:
    // Refuses to delete a stored line (raises); a later document may have copied it.
    // Attempts of a save that met another user's save of the same document.
    static constexpr int MaxConcurrentSaves = 5;

    using TLineDeleteCheck = std::function<void(const TCustomOrm& Line)>;

    TDocumentStore(TDBController& ADB, const TDocumentKind& AKind);
    ~TDocumentStore();

    const TDocumentKind& Kind() const { return FKind; }
    // The language of the refusals' texts.
    void SetLanguage(TLanguageLocation ALanguage) { FLanguage = ALanguage; }
    void SetLineDeleteCheck(TLineDeleteCheck ACheck) { FLineDeleteCheck = std::move(ACheck); }
    // Delete leaves the attached files: the database then refuses to delete a document
    // that still has one, and nothing of it (its state history included) is deleted.
    void SetKeepFilesOnDelete(bool AKeep) { FKeepFilesOnDelete = AKeep; }

    // The header and its lines in line order, all rsUnchanged; false (the lines
    // cleared, the header untouched) when no document has that identifier. A kind
    // without a LinesTable has no lines to read or write.
    bool Load(const QString& AId, THeaderOrm& AHeader);
    // Replaces the lines by the stored ones; false when the document is not stored.
    bool LoadLines(const QString& AId, THeaderOrm& AHeader);
    // Saves header and lines in one transaction; AIsNew inserts the header. After
    // the commit deleted lines are dropped and the others become rsUnchanged. On
    // failure nothing is stored and the lines keep their states. A save that met
    // another user's save of the same document runs again after it.
    int Save(TSeriesController& ASeries, THeaderOrm& AHeader, TNumbering ANumbering, bool AIsNew);
    // The writes of Save without the transaction: what SaveDocument runs.
    void Store(THeaderOrm& AHeader, bool AIsNew);
    // Save without the series: header and lines in one transaction, the header's number
    // as it stands.
    void Save(THeaderOrm& AHeader, bool AIsNew);
    // One line of a stored document, in one transaction. A new line takes its own number
    // when positive, else the one after the highest stored, under the document's row
    // lock so that two users adding lines never meet on a number; "Document not found!"
    // without the document. Returns the number stored.
    int InsertLine(TCustomOrm& ALine);
    // "Record not found!" when the line is not stored.
    void UpdateLine(TCustomOrm& ALine);
    void DeleteLine(const TCustomOrm& ALine);
    // The highest line number stored for the document, plus one; 1 without lines.
    int NextLineNumber(const QString& AId) const;
    // The document with its lines, states, files and the kind's dependants, in one transaction.
    void Delete(const QString& AId);
    bool Exists(const QString& AId) const;
    // Whether a row of the table (a later document's lines) names the document.
    bool ExistsIn(const QString& ATable, const QString& AId) const;
    // The first series of the kind by code, active or not; empty when there is none.
    QString DefaultSeries() const;
    // Copies the files of one document to another (names and contents, today's date);
    // the database numbers the new rows.
    void CloneFiles(const QString& AOrigin, const QString& ADestiny);

private:
    // The document's identifier as the parameter (prm<identifier column> by default):
    // a text of 32, or the whole number of a kind keyed by one.
    void BindId(TQuery& AQuery, const QString& AId, const QString& AParam = QString()) const;
    // A new document of a whole-number kind left without its number takes the generator's next.
    void TakeGeneratedKey(THeaderOrm& AHeader);
    using TStatements = std::map<QString, std::unique_ptr<TQuery>>;
    TQuery& Statement(TStatements& ASlots, const TCustomOrm& ARecord,
                      const std::function<QStringList()>& ASQL) const;
    void InsertRow(const QString& ATable, const QList<TOrmColumn>& AColumns, const TCustomOrm& ARecord,
                   TStatements& ASlots);
    void UpdateRow(const QString& ATable, const QList<TOrmColumn>& AColumns, const QStringList& AKey,
                   const TCustomOrm& ARecord, TStatements& ASlots);
    void ReadLines(const QString& AId, THeaderOrm& AHeader);
    void DeleteRow(const QString& ATable, const QStringList& AKey, const TCustomOrm& ARecord);
    // The rows of the kind's line dependants under the line's key.
    void DeleteLineDependants(const TCustomOrm& ALine);
    // The header and line rows of Store, between the kind's writes around them.
    void StoreRows(THeaderOrm& AHeader, bool AIsNew);
    // What runs after the writes of the document AId, read before them.
    std::function<void()> AroundWrites(const QString& AId) const;
    // Locks the document's row for the transaction; false when it is not stored.
    bool LockHeader(const QString& AId) const;
    bool LineStored(const TCustomOrm& ALine) const;
    // Runs AWrite in a transaction of its own, again when another user's write of the
    // same rows came first (a single attempt inside the caller's transaction).
    void InTransaction(const std::function<void()>& AWrite);
    // After the commit: deleted lines dropped, the others unchanged, the written versions kept.
    void Committed(THeaderOrm& AHeader) const;
    // Refuses unless the stored header and lines are still those AHeader was loaded with.
    void RequireStoredAsLoaded(const THeaderOrm& AHeader) const;
    // After a save, what was written is the stored state the next save compares with.
    void KeepWrittenVersions(THeaderOrm& AHeader) const;

    TDBController& FDB;
    const TDocumentKind& FKind;
    TLineDeleteCheck FLineDeleteCheck;
    bool FKeepFilesOnDelete = false;
    TLanguageLocation FLanguage = TLanguageLocation::en_GB;
    // The reads of a header and of its lines, kept from one load to the next.
    std::unique_ptr<TQuery> FHeaderRead;
    std::unique_ptr<TQuery> FLinesRead;
};

// How an accepted document is numbered: a new or cloned one, or one whose series changed,
// takes the first free number of its series; any other keeps its own.
inline TNumbering AcceptNumbering(bool ANewOrCloned, bool ASeriesChanged) {
    return ANewOrCloned || ASeriesChanged ? TNumbering::nmFix : TNumbering::nmKeep;
}
// What the screen says when the number stored is not the one shown; empty when it is.
QString NumberChangedMessage(qint64 AShown, qint64 AStored, TLanguageLocation ALanguage);
