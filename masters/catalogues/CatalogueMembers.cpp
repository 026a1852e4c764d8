#include "CatalogueMembers.h"

#include "Corvelan.IntlCommon.h"

namespace {

const QString Agents = QStringLiteral("AGENTS");
const QString Workers = QStringLiteral("WORKERS");
const QString Customers = QStringLiteral("CUSTOMERS");
const QString Suppliers = QStringLiteral("SUPPLIERS");

QList<TCatalogueMember> MakeMembers() {
    using C = TCatalogue;
    using M = TAppModule;
    QList<TCatalogueMember> members{
        {C::Categories,
         QStringLiteral("Categories"),
         M::amCategories,
         QStringLiteral("CATEGORIES"),
         QStringLiteral("CD_CATEGORY"),
         5,
         QStringLiteral("DS_CATEGORY"),
         100,
         false,
         {Agents, Workers},
         QStringLiteral("CATEGORIES")},
        {C::ContractTypes,
         QStringLiteral("ContractTypes"),
         M::amContract_Types,
         QStringLiteral("CONTRACT_TYPES"),
         QStringLiteral("CD_CONTRACT_TYPE"),
         5,
         QStringLiteral("DS_CONTRACT_TYPE"),
         100,
         false,
         {Agents, Workers},
         QStringLiteral("CONTRACT_TYES")},
        {C::Activities,
         QStringLiteral("Activities"),
         M::amActivities,
         QStringLiteral("ACTIVITIES"),
         QStringLiteral("CD_ACTIVITY"),
         3,
         QStringLiteral("DS_ACTIVITY"),
         50,
         true,
         {Customers, Suppliers},
         QStringLiteral("ACTIVITIES")},
        {C::MeasureUnits,
         QStringLiteral("MeasureUnits"),
         M::amMeasure_Units,
         QStringLiteral("MEASURE_UNITS"),
         QStringLiteral("CD_MEASURE_UNIT"),
         3,
         QStringLiteral("DS_MEASURE_UNIT"),
         20,
         true,
         {QStringLiteral("ITEM_TYPES")},
         QStringLiteral("MEASURE_UNITS")},
        {C::Routes,
         QStringLiteral("Routes"),
         M::amRoutes,
         QStringLiteral("ROUTES"),
         QStringLiteral("CD_ROUTE"),
         3,
         QStringLiteral("DS_ROUTE"),
         50,
         true,
         {Customers, Suppliers},
         QStringLiteral("ROUTES")},
        {C::Zones,
         QStringLiteral("Zones"),
         M::amZones,
         QStringLiteral("ZONES"),
         QStringLiteral("CD_ZONE"),
         3,
         QStringLiteral("DS_ZONE"),
         50,
         true,
         {Customers, Suppliers},
         QStringLiteral("ZONES")},
        {C::CustomerTypes,
         QStringLiteral("CustomerTypes"),
         M::amCustomer_Types,
         QStringLiteral("CUSTOMER_TYPES"),
         QStringLiteral("CD_CUSTOMER_TYPE"),
         3,
         QStringLiteral("DS_CUSTOMER_TYPE"),
         50,
         true,
         {Customers},
         QStringLiteral("CUSTOMER_TYPES")},
        {C::SupplierTypes,
         QStringLiteral("SupplierTypes"),
         M::amSupplier_Types,
         QStringLiteral("SUPPLIER_TYPES"),
         QStringLiteral("CD_SUPPLIER_TYPE"),
         3,
         QStringLiteral("DS_SUPPLIER_TYPE"),
         50,
         true,
         {Suppliers},
         QStringLiteral("SUPPLIER_TYPES")},
        // The record and the screen hold 15 characters of description; the column 30.
        {C::AddressTypes,
         QStringLiteral("AddressTypes"),
         M::amAddress_Types,
         QStringLiteral("ADDRESS_TYPES"),
         QStringLiteral("CD_ADDRESS_TYPE"),
         3,
         QStringLiteral("DS_ADDRESS_TYPE"),
         15,
         true,
         {QStringLiteral("CUST_ADDRESSES")},
         QStringLiteral("ADDRESS_TYPES")}};
    const QString* captions[] = {&TIntlCommon::CaptionCategories,    &TIntlCommon::CaptionContractTypes,
                                 &TIntlCommon::CaptionActivities,    &TIntlCommon::CaptionMeasureUnits,
                                 &TIntlCommon::CaptionRoutes,        &TIntlCommon::CaptionZones,
                                 &TIntlCommon::CaptionCustomerTypes, &TIntlCommon::CaptionSupplierTypes,
                                 &TIntlCommon::CaptionAddressTypes};
    for (TCatalogueMember& member : members)
        member.Caption = captions[int(member.Id)];
    TCatalogueMember& categories = members[int(C::Categories)];
    categories.SearchIgnoresCase = true;
    categories.CommonTexts = true;
    members[int(C::CustomerTypes)].SpanishCodeLabel = "Codigo";
    members[int(C::Activities)].DesignSize = {488, 468};
    members[int(C::Activities)].ButtonsByProfile = true;
    members[int(C::ContractTypes)].TakesReportDesignCommand = true;
    members[int(C::Routes)].DesignSize = {454, 449};
    return members;
}

} // namespace

const QList<TCatalogueMember>& CatalogueMembers() {
    static const QList<TCatalogueMember> members = MakeMembers();
    return members;
}

const TCatalogueMember& CatalogueMember(TCatalogue AId) {
    return CatalogueMembers()[int(AId)];
}
