#pragma once

#include "CatalogueMembers.h"
#include "ViewMasterData.h"

class QLabel;
class QLineEdit;

// The form of a catalogue screen: the code and the description, named after the
// member's columns (EditCD_ROUTE, EditDS_ROUTE).
class TCatalogueView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TCatalogueView(const TCatalogueMember& AMember, QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCode = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDescription = nullptr;
};

#define CORVELAN_CATALOGUE_VIEW(Class, Id)                                                                   \
    class Class final : public TCatalogueView {                                                              \
    public:                                                                                                  \
        explicit Class(QWidget* AOwner = nullptr) : TCatalogueView(CatalogueMember(Id), AOwner) {}           \
    };

CORVELAN_CATALOGUE_VIEW(TCategoriesView, TCatalogue::Categories)
CORVELAN_CATALOGUE_VIEW(TContractTypesView, TCatalogue::ContractTypes)
CORVELAN_CATALOGUE_VIEW(TActivitiesView, TCatalogue::Activities)
CORVELAN_CATALOGUE_VIEW(TMeasureUnitsView, TCatalogue::MeasureUnits)
CORVELAN_CATALOGUE_VIEW(TRoutesView, TCatalogue::Routes)
CORVELAN_CATALOGUE_VIEW(TZonesView, TCatalogue::Zones)
CORVELAN_CATALOGUE_VIEW(TCustomerTypesView, TCatalogue::CustomerTypes)
CORVELAN_CATALOGUE_VIEW(TSupplierTypesView, TCatalogue::SupplierTypes)
CORVELAN_CATALOGUE_VIEW(TAddressTypesView, TCatalogue::AddressTypes)

#undef CORVELAN_CATALOGUE_VIEW
