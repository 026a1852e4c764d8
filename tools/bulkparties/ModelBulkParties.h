#pragma once

#include "Corvelan.BulkListActions.h"
#include "Corvelan.CheckedWrites.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.MemTable.h"
#include "DMBulkParties.h"
#include "ORMBulkParties.h"

#include <QHash>
#include <QStringList>

#include <memory>

class TCancellableProgress;
class TPartyModel;

// What a save will do with the listed rows: the stored parties it updates, the new ones
// it inserts, and the rows it leaves out because their new code was already taken.
struct TBulkPartySavePlan {
    int Updates = 0;
    int Inserts = 0;
    int Skipped = 0;
};

// How a save of the listed rows ended: cancelled (nothing written) or not, and the codes
// of the rows left unwritten because another user changed, deleted or took the party
// since it was listed; the other rows were saved.
struct TBulkPartySaveResult {
    bool Saved = false;
    int Written = 0; // the rows saved
    QStringList ChangedMeanwhile;
};

// How a delete of the listed parties ended: the parties deleted, and the codes of those
// the database refused (each with its reason).
struct TBulkPartyDeleteResult {
    int Deleted = 0;
    QStringList Refused;
    QStringList Reasons;
    bool Cancelled = false;
};

// The model of a bulk customers or suppliers tool: the active parties matching a
// criteria record, kept in an in-memory result table while the user changes them, and
// the writing actions on every listed row (new codes, delete, save). Searches read the
// party table directly; deletes and saves go through the party's own model. A write
// into a watched column flags its row WAS_MODIFIED "Y" and the list as changed.
class TBulkPartiesModel : public TDBCustomModel {
public:
    // The ORIGINAL_CODE of a row whose new code is taken: no party is ever written from it.
    static const QString TakenCodeMarker;
    static constexpr int CodeWidth = 15;

    TBulkPartiesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                      const TBulkPartyDef& ADef, bool AInitialize);
    ~TBulkPartiesModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() {}

    const TBulkPartyDef& Def() const { return FDef; }
    TMemTable& Table() { return FTable; }
    const TMemTable& Table() const { return FTable; }
    // -1 for a name that is no column.
    int ColumnOf(const QString& AName) const { return FTable.ColumnOf(AName); }

    // Appends the matching parties (the list is not emptied first); ACount gets their
    // number and AMemo the rows' statement as the user reads it.
    bool ExecuteSearch(const TCustomOrm& ACriteria, QStringList& AMemo, const QString& AOrderBy, int& ACount);
    void ClearResults() { FTable.Clear(); }

    void GoFirst() { FTable.First(); }
    void Next() { FTable.Next(); }
    bool Eof() const { return FTable.Eof(); }
    bool TableIsEmpty() const { return FTable.IsEmpty(); }
    // An empty row record of the list's class.
    std::unique_ptr<TCustomOrm> NewRowRecord() const { return NewRow(); }
    std::unique_ptr<TCustomOrm> GetCurrentRow() const;
    void GetCurrent(TCustomOrm& ARecord) const;
    // Every column of the record into the current row, in the table's order.
    void UpdateCurrent(const TCustomOrm& ARecord);
    // From the list only; the next row becomes current.
    void RemoveCurrent() { FTable.RemoveCurrent(); }

    bool HasBeenChangedAnything() const { return FTable.ChangedAnything(); }
    void SetHasBeenChangedAnything(bool AValue) { FTable.SetChangedAnything(AValue); }

    // Whether a party of that code is stored; trailing blanks do not count.
    bool ExistsCode(const QString& ACode) const;
    // Whether the code is in the catalogue a new value of that row column must be in;
    // true for a column without catalogue.
    bool ExistsInCatalogue(const QString& AColumn, const QString& ACode) const;

    // Every listed row takes the code the template makes of its own: "?" keeps a
    // character, anything else replaces it. A code already stored marks its row as
    // existing (ORIGINAL_CODE the taken-code marker, WAS_MODIFIED as it was); any
    // other becomes a new party copied from the row's old code. Nothing is stored.
    TTemplateCheck CopyToNewCodes(const QString& ATemplate);

    TBulkPartySavePlan PlanSave() const;
    // Every flagged row in one transaction: the written columns of a listed party, over
    // the stored row only while it holds what the list read of them, or a new party
    // copied from the stored one of ORIGINAL_CODE (the model's new-party defaults without
    // one). A row whose party another user changed or deleted meanwhile, or whose new
    // code he took, is left out and named in the result; the others are written.
    // Cancelled or failed, nothing is written; the list and its flags stay as they are
    // either way.
    TBulkPartySaveResult SaveChanges(TLanguageLocation ALanguage, TCancellableProgress* AProgress);
    // Every listed party, one transaction each: a refused one is reported, the others go.
    TBulkPartyDeleteResult DeleteListed(TLanguageLocation ALanguage, TCancellableProgress* AProgress);

protected:
    virtual std::unique_ptr<TCustomOrm> NewRow() const = 0;
    virtual std::unique_ptr<TPartyModel> CreatePartyModel(TLanguageLocation ALanguage) const = 0;
    // The stored party of that code; null when there is none.
    virtual std::unique_ptr<TCustomOrm> StoredParty(TPartyModel& AModel, const QString& ACode) const = 0;
    // A new party with the model's defaults, in edit state.
    virtual std::unique_ptr<TCustomOrm> NewParty(TPartyModel& AModel) const = 0;

private:
    void HookWatchedColumns();
    TMemRow RowOf(const TQuery& AQuery) const;
    bool IsSkipped(int ARow) const;
    QString Code(int ARow) const;
    // The key and the written columns, upper-case.
    QStringList VersionColumns() const;
    // Whether the row's stored version is of the party its code names.
    bool IsListedParty(int ARow) const;
    // The write of listed parties over what the list read of them.
    TCheckedWrite CheckedWrite() const;
    // The written columns' values of the row, by upper-case column name.
    TMemTable::TVersion WrittenValues(int ARow) const;
    void InsertCopy(TPartyModel& AModel, int ARow) const;

    const TBulkPartyDef& FDef;
    TMemTable FTable;
    int FKey = -1;
    int FCheckMark = -1;
    int FWasModified = -1;
    int FExistsPreviously = -1;
    int FOriginalCode = -1;
};

class TBulkCustomersModel : public TBulkPartiesModel {
public:
    TBulkCustomersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                        bool AInitialize)
        : TBulkPartiesModel(ADBController, ADisplayFormats, DMBulkParties::Customers(), AInitialize) {}

    std::unique_ptr<TBulkCustomerOrm> GetCurrent() const;
    using TBulkPartiesModel::GetCurrent;
    bool ExistsCD_CUSTOMER(const QString& ACode) const { return ExistsCode(ACode); }

protected:
    std::unique_ptr<TCustomOrm> NewRow() const override;
    std::unique_ptr<TPartyModel> CreatePartyModel(TLanguageLocation ALanguage) const override;
    std::unique_ptr<TCustomOrm> StoredParty(TPartyModel& AModel, const QString& ACode) const override;
    std::unique_ptr<TCustomOrm> NewParty(TPartyModel& AModel) const override;
};

class TBulkSuppliersModel : public TBulkPartiesModel {
public:
    TBulkSuppliersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                        bool AInitialize)
        : TBulkPartiesModel(ADBController, ADisplayFormats, DMBulkParties::Suppliers(), AInitialize) {}

    std::unique_ptr<TBulkSupplierOrm> GetCurrent() const;
    using TBulkPartiesModel::GetCurrent;
    bool ExistsCD_SUPPLIER(const QString& ACode) const { return ExistsCode(ACode); }

protected:
    std::unique_ptr<TCustomOrm> NewRow() const override;
    std::unique_ptr<TPartyModel> CreatePartyModel(TLanguageLocation ALanguage) const override;
    std::unique_ptr<TCustomOrm> StoredParty(TPartyModel& AModel, const QString& ACode) const override;
    std::unique_ptr<TCustomOrm> NewParty(TPartyModel& AModel) const override;
};
