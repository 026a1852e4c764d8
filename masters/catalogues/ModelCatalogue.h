#pragma once

#include "ModelMasterTable.h"
#include "ORMCodeCatalogue.h"

// The model of a code catalogue: the master table of its member (see TMasterTableModel).
class TCatalogueModel : public TMasterTableModel {
public:
    TCatalogueModel(const TCatalogueMember& AMember, TDBController& ADBController,
                    const TDisplayFormats& ADisplayFormats);

    const TCatalogueMember& Member() const { return FMember; }

private:
    const TCatalogueMember& FMember;
};

// The model of one member; the member's model class is a thin name over it.
template <TCatalogue Id, class TRecord> class TCatalogueModelOf : public TCatalogueModel {
public:
    using TRecordClass = TRecord;

    TCatalogueModelOf(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize)
        : TCatalogueModel(CatalogueMember(Id), ADBController, ADisplayFormats) {
        if (AInitialize) DoInitialize();
    }

    std::unique_ptr<TCustomOrm> NewRecord() const override {
        return std::make_unique<TRecord>(DisplayFormats());
    }
    // The current row as a new record, owned by the caller.
    std::unique_ptr<TRecord> GetCurrent() const {
        auto record = std::make_unique<TRecord>(DisplayFormats());
        GetCurrent(*record);
        return record;
    }
    void GetCurrent(TRecord& ARecord) const { CopyRow(MainQuery(), ARecord); }
};

#define CORVELAN_CATALOGUE_MODEL(Class, Id, Record)                                                          \
    class Class final : public TCatalogueModelOf<Id, Record> {                                               \
    public:                                                                                                  \
        using TCatalogueModelOf::TCatalogueModelOf;                                                          \
    };

CORVELAN_CATALOGUE_MODEL(TCategoriesModel, TCatalogue::Categories, TCategoryOrm)
CORVELAN_CATALOGUE_MODEL(TContractTypesModel, TCatalogue::ContractTypes, TContractTypeOrm)
CORVELAN_CATALOGUE_MODEL(TActivitiesModel, TCatalogue::Activities, TActivityOrm)
CORVELAN_CATALOGUE_MODEL(TMeasureUnitsModel, TCatalogue::MeasureUnits, TMeasureUnitOrm)
CORVELAN_CATALOGUE_MODEL(TRoutesModel, TCatalogue::Routes, TRouteOrm)
CORVELAN_CATALOGUE_MODEL(TZonesModel, TCatalogue::Zones, TZoneOrm)
CORVELAN_CATALOGUE_MODEL(TCustomerTypesModel, TCatalogue::CustomerTypes, TCustomerTypeOrm)
CORVELAN_CATALOGUE_MODEL(TSupplierTypesModel, TCatalogue::SupplierTypes, TSupplierTypeOrm)
CORVELAN_CATALOGUE_MODEL(TAddressTypesModel, TCatalogue::AddressTypes, TAddressTypeOrm)

#undef CORVELAN_CATALOGUE_MODEL
