#pragma once

#include "CatalogueMembers.h"
#include "Corvelan.ORMClasses.h"

#include <memory>

// A row of a code catalogue: its code (the key) and its description.
class TCodeCatalogueOrm : public TCustomOrm {
public:
    const TCatalogueMember& Member() const { return FMember; }

    TOrmField* FCode = nullptr;
    TOrmField* FDescription = nullptr;

protected:
    TCodeCatalogueOrm(const TCatalogueMember& AMember, const TDisplayFormats& AFormats)
        : TCustomOrm(AFormats), FMember(AMember) {}
    void Initialize() override;

private:
    const TCatalogueMember& FMember;
};

// The record of one member; the member's record class is a thin name over it.
template <TCatalogue Id> class TCatalogueOrmOf : public TCodeCatalogueOrm {
public:
    explicit TCatalogueOrmOf(const TDisplayFormats& AFormats)
        : TCodeCatalogueOrm(CatalogueMember(Id), AFormats) {
        Construct();
    }
};

#define CORVELAN_CATALOGUE_ORM(Class, Id)                                                                    \
    class Class final : public TCatalogueOrmOf<Id> {                                                         \
    public:                                                                                                  \
        using TCatalogueOrmOf::TCatalogueOrmOf;                                                              \
        std::unique_ptr<Class> Clone() const { return CloneOrm(*this); }                                     \
    };

CORVELAN_CATALOGUE_ORM(TCategoryOrm, TCatalogue::Categories)
CORVELAN_CATALOGUE_ORM(TContractTypeOrm, TCatalogue::ContractTypes)
CORVELAN_CATALOGUE_ORM(TActivityOrm, TCatalogue::Activities)
CORVELAN_CATALOGUE_ORM(TMeasureUnitOrm, TCatalogue::MeasureUnits)
CORVELAN_CATALOGUE_ORM(TRouteOrm, TCatalogue::Routes)
CORVELAN_CATALOGUE_ORM(TZoneOrm, TCatalogue::Zones)
CORVELAN_CATALOGUE_ORM(TCustomerTypeOrm, TCatalogue::CustomerTypes)
CORVELAN_CATALOGUE_ORM(TSupplierTypeOrm, TCatalogue::SupplierTypes)
CORVELAN_CATALOGUE_ORM(TAddressTypeOrm, TCatalogue::AddressTypes)

#undef CORVELAN_CATALOGUE_ORM
