#pragma once

#include "Corvelan.AttachedFiles.h"
#include "Corvelan.DBCustomModel.h"
#include "DMParties.h"
#include "PartySearchTexts.h"

#include <map>
#include <memory>

// One row of a fixed list (billing periods, grouping rules).
struct TPartyChoice {
    QString Code;
    QString Text;
};

// The base of the customers and suppliers models: the party list with its free-text
// search, the lookup lists (opened when first used), the defaults' companion rules,
// the writes of one party and its attached files. What differs between the two
// parties comes in the definition.
//
// Secret columns (passwords, keys) are never in the list, and so never in a grid, a
// search or a report; a record handed out carries them as stored. A value written
// that differs from the stored one is stored as its digest (SaltedPasswordDigest).
class TPartyModel : public TDBCustomModel {
public:
    TPartyModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                const TPartyDefinition& ADefinition);
    ~TPartyModel() override;

    void DoInitialize() override;
    // Opens the lookup lists and hands them, then the party list, to the report engine.
    void InitializeReports() override;
    void FinalizeReports() { CustomFinalizeReports(); }

    const TPartyDefinition& Definition() const { return FDefinition; }
    // The list's text as loaded, before any search or restriction.
    const QStringList& OriginalCompleteQuery() const { return FOriginalCompleteQuery; }
    TQuery& List() const { return *FList; }

    // The list: the stored text, the search over the definition's columns, the order.
    // The search reads the texts the database keeps of each party while they hold the
    // values of the user's search expression (TPartySearchTexts).
    bool ExecuteSearch(const QString& AText);
    // Reopens the list with its current text, at its first row.
    void Refresh();
    void First() { Refresh(); }
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return FList->Eof(); }
    bool TableIsEmpty() const;
    // The rows of the list as it stands; -1 while it is not open.
    int Count();
    // Moves to the row whose code is exactly ACode (letter case counts).
    bool Situate(const QString& ACode);
    bool Locate(const QString& ACode) { return Situate(ACode); }
    // Moves to the first row whose column holds the value.
    bool Locate(const QString& AField, const QString& AValue, bool ACaseInsensitive);

    // Clears the columns of each packed group and writes its values back ascending,
    // each once; then checks the code's characters (message and false when refused).
    bool BusinessRulesValidate(TCustomOrm& ARecord);
    void Insert(TCustomOrm& ARecord);
    // The row of AOld's code takes ANew's values, the code included.
    void Update(TCustomOrm& ANew, TCustomOrm& AOld);
    // The party with its dependants (files first) in one transaction.
    void Delete(TCustomOrm& ARecord);

    // Whether the password gives the secret stored in a secret column of the party; a
    // digest of an earlier version that matches is stored anew in the current form.
    bool CheckSecret(const QString& ACode, const QString& AColumn, const QString& APassword);

    // Opened on first use.
    TQuery& Lookup(TPartyLookup AKind);
    // Reopens a lookup list at its first row.
    void RefreshLookup(TPartyLookup AKind);
    // The first column of every row of a lookup list.
    QStringList LookupCodes(TPartyLookup AKind);
    void RefreshTaxes() { RefreshLookup(TPartyLookup::Taxes); }
    void RefreshPaymentForms() { RefreshLookup(TPartyLookup::PaymentForms); }
    void RefreshPriceSchemas() { RefreshLookup(TPartyLookup::PriceSchemas); }
    void RefreshActivities() { RefreshLookup(TPartyLookup::Activities); }
    void RefreshZones() { RefreshLookup(TPartyLookup::Zones); }
    void RefreshAgents() { RefreshLookup(TPartyLookup::Agents); }
    void RefreshRoutes() { RefreshLookup(TPartyLookup::Routes); }
    void RefreshCurrencies() { RefreshLookup(TPartyLookup::Currencies); }
    void RefreshTransports() { RefreshLookup(TPartyLookup::Transports); }
    void RefreshDiscountsFix() { RefreshLookup(TPartyLookup::DiscountsFix); }
    void RefreshDiscountsPP() { RefreshLookup(TPartyLookup::DiscountsPP); }

    // The attached files of one party, walked with NextFile.
    void RefreshFiles(const QString& ACode);
    void NextFile();
    bool FilesEof() const { return FFiles->Eof(); }
    bool FileExistsPreviously(const QString& ACode, const QString& AName) const;
    // Stores the file under its base name with today's date; an unreadable file
    // stores nothing.
    void ImportFile(const QString& ACode, const QString& APath);
    // Reads the file first, then swaps it for the stored one of its name in one transaction.
    void ReplaceFile(const QString& ACode, const QString& APath);
    // A file of the loaded list; any other raises "It was impossible find the file to delete".
    void DeleteFile(qint64 AId);
    void DeleteFile(const QString& ACode, const QString& AName);
    // Writes a file of the loaded list into the folder under its stored base name.
    QString ExportFile(const QString& AFolder, qint64 AId);
    // Writes it under a random private name with the stored name's extension.
    QString ExportFileTemp(const QString& AFolder, qint64 AId);

protected:
    virtual std::unique_ptr<TCustomOrm> NewRecord() const = 0;
    virtual std::unique_ptr<TCustomOrm> NewFileRecord() const = 0;
    // Report datasets registered before the lookup lists.
    virtual void InitializeLeadingReports() {}
    // Report datasets registered between the lookup lists and the party list.
    virtual void InitializeDetailReports() {}
    // Registers the attached files of the party last given to RefreshFiles.
    void ConfigureFilesReporting();

    // The list's current row, secrets included.
    void CopyCurrent(TCustomOrm& ARecord) const;
    std::unique_ptr<TCustomOrm> CurrentRecord() const;
    std::unique_ptr<TCustomOrm> CurrentFile() const;
    // Restricts the list to the code upper-cased and returns its row (empty when none).
    std::unique_ptr<TCustomOrm> RestrictTo(const QString& ACode);
    // The list's stored text restricted to exactly that code; null when no row has it.
    std::unique_ptr<TCustomOrm> LoadByCode(const QString& ACode);

private:
    void OpenList();
    void SkipTo(int ARow);
    void ReadSecrets(TCustomOrm& ARecord) const;
    // The secret columns' values to write: a value read from the table as it is, others
    // digested. AOwnCode is the row the record was read from (empty for a new party).
    QVariantMap SecretParams(const TCustomOrm& ARecord, const QString& AOwnCode) const;
    bool IsStoredSecret(const TOrmField& AField, const QString& AValue, const QString& AOwnCode) const;
    void ExecWrite(const QStringList& ASQL, const TCustomOrm& ARecord, const QVariantMap& AParams) const;
    bool ExistsCode(const QString& ACode) const;
    bool FileOfLoadedParty(qint64 AId) const;
    TAttachedFiles FilesOf(const QString& ACode) const;

    const TPartyDefinition& FDefinition;
    QStringList FOriginalCompleteQuery;
    QStringList FSecrets;
    std::unique_ptr<TQuery> FList;
    std::unique_ptr<TQuery> FFiles;
    std::map<TPartyLookup, std::unique_ptr<TQuery>> FLookups;
    TPartySearchTexts FSearchTexts;
    QString FFilesOwner;
    int FRow = 0;
};

// Reads its values, sorts them, keeps each once and writes them back from the first
// column, leaving the rest null. The record must be in edit state.
void PackAscending(TCustomOrm& ARecord, const QStringList& AColumns);

// The record of a model as its own class.
template <class TRecord> std::unique_ptr<TRecord> RecordAs(std::unique_ptr<TCustomOrm> ARecord) {
    return std::unique_ptr<TRecord>(static_cast<TRecord*>(ARecord.release()));
}
