#pragma once

#include "CatalogueMembers.h"
#include "Corvelan.LanguageLocation.h"

#include <QString>

// The two field labels of a catalogue screen: Spanish for every Spanish language
// code, English otherwise. A member without texts of its own takes the common labels.
class TIntlCatalogue {
public:
    TIntlCatalogue(const TCatalogueMember& AMember, TLanguageLocation ALang) : FMember(AMember) {
        ChangeLanguage(ALang);
    }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelCode;
    QString LabelDescription;

private:
    const TCatalogueMember& FMember;
};

#define CORVELAN_CATALOGUE_INTL(Class, Id)                                                                   \
    class Class final : public TIntlCatalogue {                                                              \
    public:                                                                                                  \
        explicit Class(TLanguageLocation ALang) : TIntlCatalogue(CatalogueMember(Id), ALang) {}              \
    };

CORVELAN_CATALOGUE_INTL(TIntlContractTypes, TCatalogue::ContractTypes)
CORVELAN_CATALOGUE_INTL(TIntlActivities, TCatalogue::Activities)
CORVELAN_CATALOGUE_INTL(TIntlMeasureUnits, TCatalogue::MeasureUnits)
CORVELAN_CATALOGUE_INTL(TIntlRoutes, TCatalogue::Routes)
CORVELAN_CATALOGUE_INTL(TIntlZones, TCatalogue::Zones)
CORVELAN_CATALOGUE_INTL(TIntlCustomerTypes, TCatalogue::CustomerTypes)
CORVELAN_CATALOGUE_INTL(TIntlSupplierTypes, TCatalogue::SupplierTypes)
CORVELAN_CATALOGUE_INTL(TIntlAddressTypes, TCatalogue::AddressTypes)

#undef CORVELAN_CATALOGUE_INTL
