#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "DocumentAttachments.h"
#include "ModelDocumentReports.h"

#include <functional>
#include <memory>
#include <vector>

class TDocumentStore;
class TSearchTexts;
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
// document's state history, the delete of a stored document through its store and the
// queries opened for the report datasets. A model that walks a list of its own hands it
// over (SetDocumentList), with the lines of one document (WalkLines) and its attached
// files (AttachFiles); the base then searches, walks and locates them.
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
    // Forgets the report datasets and the queries opened for them.
    void FinalizeReports();

    TDBIntegrity* DBLinesIntegrity() const { return FDBLinesIntegrity.get(); }

    // Whether a later document's line copied this stored line, which may then not be
    // deleted; DBLinesIntegrity()->LastTableName() names the table that refers to it.
    bool LineIsReferenced(const QString& AIdDocument, int ALineNumber);

    // The report datasets of the kind, in the order it registers them (see
    // TDocumentReportsModel); none by default.
    virtual QList<TDocumentReportLookup> ReportLookups() const { return {}; }

    // The list handed over: with a text, the rows the search definition of its search
    // table finds (read on the first search by text); without one, every row in the
    // model's order.
    bool ExecuteSearch(const QString& AText);
    // Runs the list again as last searched; the unsearched one in the model's order.
    void Refresh();
    void Next() { FListEOF = StepWalked(FList.get(), FListEOF); }
    bool Eof() const { return FListEOF; }
    // Makes the row whose column holds the value (letters in any case) the current one;
    // false, the list past its end, when none does.
    bool Locate(const QString& AKeyField, const QString& AValue);
    bool TableDocumentsIsEmpty() const { return !FList->Active() || FList->Eof(); }
    TQuery& List() const { return *FList; }

    // The lines last handed over, walked from their first row.
    void NextLine() { FLinesEOF = StepWalked(FLines.get(), FLinesEOF); }
    bool LinesEOF() const { return FLinesEOF; }

    // The state history of the document last asked for, walked from its first row.
    void NextState() { FStatesEOF = StepWalked(FStates.get(), FStatesEOF); }
    bool StatesEOF() const { return FStatesEOF; }

    // The attached files of one document.
    void RefreshFiles(const TCustomOrm& ADocument);
    void NextFile() { FFiles->Next(); }
    bool FilesEOF() const { return FFiles->Eof(); }
    void ImportFile(const TCustomOrm& ADocument, const QString& APath);
    bool FileExistsPreviously(const TCustomOrm& ADocument, const QString& AName);
    // "It was impossible find the file to delete" when there is no such file.
    void DeleteFile(qint64 AId) { FFiles->Delete(AId); }
    // The same by name; the files of that document are listed after.
    void DeleteFile(const TCustomOrm& ADocument, const QString& AName);
    // The file under its stored base name in the folder; "Document not found!" is shown
    // when no file has the number. The path written, or empty.
    QString ExportFile(const QString& AFolder, qint64 AId) { return FFiles->Export(AFolder, AId); }
    // The same under a new random name with the stored extension, readable by the user alone.
    QString ExportFileTemp(const QString& AFolder, qint64 AId) { return FFiles->ExportTemp(AFolder, AId); }

protected:
    // The list the model walks, searched by the definition of ASearchTable and, when
    // given, the texts the database keeps for it.
    void SetDocumentList(std::unique_ptr<TQuery> AList, const QString& ASearchTable,
                         const TSearchTexts* ASearchTexts = nullptr);
    // A new header of the list's current row, without its lines.
    template <class TRecord> std::unique_ptr<TRecord> ReadCurrentDocument() const {
        return ReadWalkedRecord<TRecord>(FList.get(), TableDocumentsIsEmpty(), DisplayFormats());
    }
    // The lines walked from now on: an open query of them.
    void WalkLines(std::unique_ptr<TQuery> ALines);
    template <class TRecord> std::unique_ptr<TRecord> ReadCurrentLine() const {
        return ReadWalkedRecord<TRecord>(FLines.get(), FLinesEOF, DisplayFormats());
    }
    // The statement of the state history, prepared once: the derived model binds the
    // document's key to it, then runs it with OpenStates.
    TQuery& StatesQuery(const QStringList& ASQL);
    void OpenStates();
    template <class TRecord> std::unique_ptr<TRecord> ReadCurrentState() const {
        return ReadWalkedRecord<TRecord>(FStates.get(), FStatesEOF, DisplayFormats());
    }
    // The files of the table, each document's kept under the owner AOwnerOf gives it.
    void AttachFiles(TAttachmentTable ATable, std::function<QVariant(const TCustomOrm&)> AOwnerOf);
    TDocumentAttachments& Files() const { return *FFiles; }
    QVariant FilesOwner(const TCustomOrm& ADocument) const { return FFilesOwnerOf(ADocument); }
    template <class TRecord> std::unique_ptr<TRecord> ReadCurrentFile() const {
        return FFiles->Current<TRecord>();
    }
    // A query opened for the report datasets, registered under the key and kept until
    // FinalizeReports.
    void AddReportQuery(const QString& AKey, std::unique_ptr<TQuery> AQuery);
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
    std::unique_ptr<TQuery> FList;
    QString FListSearchTable;
    const TSearchTexts* FListSearchTexts = nullptr;
    bool FListEOF = true;
    std::unique_ptr<TQuery> FLines;
    bool FLinesEOF = true;
    std::unique_ptr<TQuery> FStates;
    bool FStatesEOF = true;
    std::unique_ptr<TDocumentAttachments> FFiles;
    std::function<QVariant(const TCustomOrm&)> FFilesOwnerOf;
    std::vector<std::unique_ptr<TQuery>> FReportQueries;
};
