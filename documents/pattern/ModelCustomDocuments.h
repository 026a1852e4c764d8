#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "ModelDocumentReports.h"

#include <memory>

class TDocumentStore;
struct TDocumentKind;

// A walked list one row on; answers whether it is past its last row.
inline bool StepWalked(TQuery* AQuery, bool AEof) {
    if (!AQuery || AEof) return true;
    AQuery->Next();
    return AQuery->Eof();
}

// A new record of the walked list's current row.
template <class TRecord>
std::unique_ptr<TRecord> ReadWalkedRecord(TQuery* AQuery, bool AEof, const TDisplayFormats& AFormats) {
    if (!AQuery || AEof) throw Exception(QStringLiteral("There is no row to read"));
    auto record = std::make_unique<TRecord>(AFormats);
    TDBCustomModel::CopyRow(*AQuery, *record);
    return record;
}

// The base of the model of every numbered document. Beside the header checker of
// every model (whether later documents refer to a whole document) it keeps a
// checker for the lines, keyed by (document identifier, line number), the walk of a
// document's state history and the delete of a stored document through its store.
//
// A derived model's constructor creates its queries, sets its ordering and
// unfiltered query and, when asked, calls DoInitialize, which:
//   - names the search table (the header table);
//   - registers in DBIntegrity() the header table by its identifier, and every line
//     table of a later document that stores that identifier;
//   - registers in DBLinesIntegrity() its line table by (identifier, line number),
//     and every later line table that stores the same two columns;
//   - opens its queries.
// For the sales quote: origin BUDGETS_SLS (ID_BDG_SLS), references LIN_DLN_SLS,
// LIN_INV_SLS, LIN_ORD_SLS, LIN_ORD_MNF; line origin LIN_BDG_SLS (ID_BDG_SLS,
// LN_BDG_SLS), references the same four tables by the same two columns.
class TCustomDocumentsModel : public TDBCustomModel {
public:
    TCustomDocumentsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats);
    ~TCustomDocumentsModel() override;

    // Every document model writes its own (see above); the language step of the base
    // may be called from it.
    void DoInitialize() override = 0;

    TDBIntegrity* DBLinesIntegrity() const { return FDBLinesIntegrity.get(); }

    // Whether a later document's line copied this stored line, which may then not be
    // deleted; DBLinesIntegrity()->LastTableName() names the table that refers to it.
    bool LineIsReferenced(const QString& AIdDocument, int ALineNumber);

    // The report datasets of the kind, in the order it registers them (see
    // TDocumentReportsModel); none by default.
    virtual QList<TDocumentReportLookup> ReportLookups() const { return {}; }

    // The state history of the document last asked for, walked from its first row.
    void NextState();
    bool StatesEOF() const { return FStatesEOF; }

protected:
    // The statement of the state history, prepared once: the derived model binds the
    // document's key to it, then runs it with OpenStates.
    TQuery& StatesQuery(const QStringList& ASQL);
    void OpenStates();
    template <class TRecord> std::unique_ptr<TRecord> ReadCurrentState() const {
        return ReadWalkedRecord<TRecord>(FStates.get(), FStatesEOF, DisplayFormats());
    }
    // The stored document of that key with what goes with it, through the store; "Delete
    // Imposible!  There is a problem with this operation" when the database refuses.
    static void DeleteFromStore(TDocumentStore& AStore, const QString& AKey);
    // The same for a document the user picked: "Record not found!" when the store no longer
    // holds it.
    static void DeleteStoredDocument(TDocumentStore& AStore, const QString& AKey);

    // The reference checks of a kind's description, as DoInitialize registers them.
    void RegisterKindReferences(const TDocumentKind& AKind);
    // Refuse, with the referring table's name, deleting a document or a stored line that
    // a later document refers to.
    void RefuseDeletingReferenced(const QString& AIdDocument);
    void RefuseDeletingReferencedLine(const TDocumentKind& AKind, const TCustomOrm& ALine);

private:
    std::unique_ptr<TDBIntegrity> FDBLinesIntegrity;
    std::unique_ptr<TQuery> FStates;
    bool FStatesEOF = true;
};
