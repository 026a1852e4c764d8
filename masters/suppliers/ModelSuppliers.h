#pragma once

#include "ModelParty.h"
#include "ORMSupplier.h"

// All database work on suppliers: the list and its search, the lookup lists, the
// defaults and rules of a supplier, its writes and attached files. The fixed lists are
// Spanish whatever the language.
class TSuppliersModel : public TPartyModel {
public:
    TSuppliersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TSuppliersModel() override;

    void DoInitialize() override;

    std::unique_ptr<TSupplierOrm> GetCurrent() const { return RecordAs<TSupplierOrm>(CurrentRecord()); }
    void GetCurrent(TSupplierOrm& ASupplier) const { CopyCurrent(ASupplier); }
    // Restricts the list to the code upper-cased; an empty record when no supplier has it.
    std::unique_ptr<TSupplierOrm> GetCurrent(const QString& ACode) {
        return RecordAs<TSupplierOrm>(RestrictTo(ACode));
    }

    // The defaults of a new supplier, on a record in edit state.
    void SetDefaultValues(TSupplierOrm& ASupplier) const;

    void RefreshSupplierTypes() { RefreshLookup(TPartyLookup::PartyTypes); }
    void RefreshWarehouses() { RefreshLookup(TPartyLookup::Warehouses); }
    const QList<TPartyChoice>& BillingPeriods() const { return FBillingPeriods; }
    const QList<TPartyChoice>& GroupingRules() const { return FGroupingRules; }

    std::unique_ptr<TFileSupplierOrm> GetCurrentFile() const {
        return RecordAs<TFileSupplierOrm>(CurrentFile());
    }

protected:
    std::unique_ptr<TCustomOrm> NewRecord() const override;
    std::unique_ptr<TCustomOrm> NewFileRecord() const override;

private:
    QList<TPartyChoice> FBillingPeriods;
    QList<TPartyChoice> FGroupingRules;
};

// Hands the list query of the search "SUPPLIERS" to the program's registry.
void RegisterSuppliersListQuery();
