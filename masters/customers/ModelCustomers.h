#pragma once

#include "Corvelan.LanguageLocation.h"
#include "ModelParty.h"
#include "ORMCustomer.h"

// All database work on customers: the list and its search, the lookup lists, the
// defaults and rules of a customer, its writes, its extra addresses and attached files.
// The language chooses the texts of the fixed lists and must be given.
class TCustomersModel : public TPartyModel {
public:
    // Refuses an unset language before any query opens.
    TCustomersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                    TLanguageLocation ALanguage, bool AInitialize);
    ~TCustomersModel() override;

    void DoInitialize() override;

    std::unique_ptr<TCustomerOrm> GetCurrent() const { return RecordAs<TCustomerOrm>(CurrentRecord()); }
    void GetCurrent(TCustomerOrm& ACustomer) const { CopyCurrent(ACustomer); }
    // Restricts the list to the code upper-cased; an empty record when no customer has it.
    std::unique_ptr<TCustomerOrm> GetCurrent(const QString& ACode) {
        return RecordAs<TCustomerOrm>(RestrictTo(ACode));
    }
    // The customer of exactly that code; raises when there is none.
    std::unique_ptr<TCustomerOrm> LoadCustomer(const QString& ACode);

    // The defaults of a new customer, on a record in edit state.
    void SetDefaultValues(TCustomerOrm& ACustomer) const;
    QString GetUID_CD_CUSTOMER() const;
    // Whether a customer has that mail address, letter case aside.
    bool EmailExists(const QString& AEmail) const;

    // The dataset a bind source of the customer screen shows, by the source's name; null
    // for any other name and for the fixed lists (BillingPeriods, GroupingRules).
    TQuery* AssignDataSets(const QString& ABindSourceName);

    void RefreshCustomerTypes() { RefreshLookup(TPartyLookup::PartyTypes); }
    void RefreshGroups() { RefreshLookup(TPartyLookup::Groups); }
    const QList<TPartyChoice>& BillingPeriods() const { return FBillingPeriods; }
    const QList<TPartyChoice>& GroupingRules() const { return FGroupingRules; }

    void RefreshCustAddresses(const QString& ACode);
    void NextCustAddress() {
        FAddresses->Next();
        ++FAddressRow;
    }
    bool AddressesEOF() const { return FAddresses->Eof(); }
    bool CustAddressIsEmpty() const { return FAddresses->Eof() && FAddressRow == 0; }
    std::unique_ptr<TCustAddressOrm> GetCurrentCustAddress() const;
    void SetDefaultValuesCustAddress(TCustAddressOrm& AAddress, const QString& ACode) const;
    void InsertCustAddress(TCustAddressOrm& AAddress);
    void UpdateCustAddress(TCustAddressOrm& AAddress);
    void DeleteCustAddress(TCustAddressOrm& AAddress);

    std::unique_ptr<TFileCustomerOrm> GetCurrentFile() const {
        return RecordAs<TFileCustomerOrm>(CurrentFile());
    }

protected:
    std::unique_ptr<TCustomOrm> NewRecord() const override;
    std::unique_ptr<TCustomOrm> NewFileRecord() const override;
    void InitializeDetailReports() override;

private:
    bool AddressExists(const TCustAddressOrm& AAddress) const;
    // Runs one write of an address; any refusal raises EFailure with the text.
    template <class EFailure>
    void WriteAddress(const QStringList& ASQL, const TCustAddressOrm& AAddress,
                      const QString& AFailure) const;

    std::unique_ptr<TQuery> FAddresses;
    int FAddressRow = 0;
    QList<TPartyChoice> FBillingPeriods;
    QList<TPartyChoice> FGroupingRules;
};

// Hands the list query of the search "CUSTOMERS" to the program's registry.
void RegisterCustomersListQuery();
