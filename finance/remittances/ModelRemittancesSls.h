#pragma once

#include "ControllerSeries.h"
#include "DocumentStore.h"
#include "ModelCustomDocuments.h"
#include "ORMRemittanceSls.h"

#include <memory>
#include <optional>
#include <vector>

// The sales remittances: the list and its search, one remittance's lines (the
// receivables holding its number), history and files, its saves and deletes through
// the shared document store, the bank accounts and the report datasets.
//
// The detail lists (lines, history, state) follow the remittance last located
// (LocateLines) or loaded.
class TRemittancesSlsModel : public TCustomDocumentsModel {
public:
    // The report group of the remittances.
    static constexpr const char* ReportGroup = "RemittancesSls";

    TRemittancesSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                         bool AInitialize);

    // The number as the key checker's origin, then the list and the bank accounts.
    void DoInitialize() override;
    // CUSTOMERS, REMITTANCES_SLS (the list as searched), LIN_REM_SLS and DOC_STATES (of
    // the remittance last located), BANKS_ENTERPRISE and DOC_TYPES.
    void InitializeReports() override;
    // The printed remittance: its header, its receivables (LIN_REM_SLS) and its state.
    QList<TDocumentReportLookup> ReportLookups() const override;

    // The list (ExecuteSearch, Refresh, Next, Eof, Locate): a new header of its current
    // row, without its lines.
    std::unique_ptr<TRemittanceSlsOrm> GetCurrent() const { return ReadCurrentDocument<TRemittanceSlsOrm>(); }

    // The enterprise's bank accounts, run again at the first row.
    void RefreshBanksEnterprise();
    TQuery& BanksEnterprise() const { return *FBanks; }

    // The remittance whose details are listed from now on; false when the list does not hold it.
    bool LocateLines(const TRemittanceSlsOrm& ADocument);
    // The receivables holding its number in place of the lines it holds, all rsUnchanged.
    void LoadLines(TRemittanceSlsOrm& ADocument) const;
    // Those receivables walked (NextLine, LinesEOF).
    void RefreshLines();
    bool TableLinesIsEmpty() const { return LinesEOF(); }
    std::unique_ptr<TLinRemSlsOrm> GetCurrentLine() const { return ReadCurrentLine<TLinRemSlsOrm>(); }
    // The remittance with that number and its lines; "Original document not found! "
    // and the number without it.
    std::unique_ptr<TRemittanceSlsOrm> LoadDocument(qint64 ANumber) const;
    bool NumberExists(qint64 ANumber) const;
    // Whether DOC_STATES holds the state.
    bool StateExists(const QString& AState) const;

    // TABULATED "N".
    void SetDefaultValues(TRemittanceSlsOrm& ADocument) const;
    bool BusinessRulesValidate(const TRemittanceSlsOrm&) const { return true; }
    bool IntegrityValidate() const { return true; }

    // Header and lines in one transaction: a new header with every line not deleted, an
    // edited one over the remittance as it was loaded with its lines by their states
    // (new, modified and to-be-saved join it, deleted leave it). A receivable in another
    // remittance, or no longer in this one, refuses the whole save. With AFilesOf, the
    // files of that remittance are copied to this one in the same transaction.
    void SaveDocument(TSeriesController& ASeries, TRemittanceSlsOrm& ADocument, bool AIsNew,
                      std::optional<qint64> AFilesOf = std::nullopt);
    // One receivable joins or leaves a stored remittance, in a transaction of its own.
    void InsertLine(qint64 ANumber, const TLinRemSlsOrm& ALine);
    void DeleteLine(qint64 ANumber, const TLinRemSlsOrm& ALine);
    // Files, history and the header, its receivables released, in one transaction:
    // "Record not found!" without it, "Delete Imposible!  There is a problem with this
    // operation" when the database refuses.
    void DeleteDocument(const TRemittanceSlsOrm& ADocument);
    TDocumentStore& Store() { return FStore; }

    // The history of the remittance last located, by moment.
    void RefreshRemSlsStates();
    void GoFirstState() { RefreshRemSlsStates(); }
    // NextState and StatesEOF walk it.
    std::unique_ptr<TRemSlsStateOrm> GetCurrentState() const { return ReadCurrentState<TRemSlsStateOrm>(); }

    // The attached files of one remittance, as the base walks, imports and exports them.
    std::unique_ptr<TFileRemSlsOrm> GetCurrentFile() const { return ReadCurrentFile<TFileRemSlsOrm>(); }
    // An import that replaces the remittance's file of that name in one transaction.
    void ReplaceFile(const TRemittanceSlsOrm& ADocument, const QString& APath);
    void CloneFiles(qint64 AOrigin, qint64 ADestiny);

private:
    std::unique_ptr<TQuery> OpenOfCurrent(const QStringList& ASQL) const;
    void ChangeMembership(qint64 ANumber, const TLinRemSlsOrm& ALine, bool AJoining);
    // A membership refusal in the user's language.
    [[noreturn]] void RaiseMembership(const ERemittanceMembership& AFailure) const;

    TDocumentStore FStore;
    qint64 FCurrentNumber = 0; // the remittance whose details are listed
    std::unique_ptr<TQuery> FBanks;
};

// Hands the remittance list to the list-query registry under "REMITTANCES_SLS".
void RegisterRemittancesSlsListQuery();
