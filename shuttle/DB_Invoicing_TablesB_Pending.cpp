// The steps whose tables are not written yet create nothing. Delete this unit, and
// its line in CMakeLists.txt, in the change that defines the functions of
// DB_Invoicing_TablesB.h.
#include "DB_Invoicing_TablesB.h"

namespace InvoicingTablesB {

QList<const TTableDef*> PackageTypes() {
    return {};
}

QList<const TTableDef*> Colors() {
    return {};
}

QList<const TTableDef*> Pntn() {
    return {};
}

QList<const TTableDef*> Warnings() {
    return {};
}

QList<const TTableDef*> MnfStations() {
    return {};
}

QList<const TTableDef*> MnfReports() {
    return {};
}

QList<const TTableDef*> MeasureUnits() {
    return {};
}

QList<const TTableDef*> PropertyTypes() {
    return {};
}

QList<const TTableDef*> PropertyGroups() {
    return {};
}

QList<const TTableDef*> Properties() {
    return {};
}

QList<const TTableDef*> Families() {
    return {};
}

QList<const TTableDef*> Agents() {
    return {};
}

QList<const TTableDef*> Workers() {
    return {};
}

QList<const TTableDef*> Synonyms() {
    return {};
}

QList<const TTableDef*> Catalogues() {
    return {};
}

QList<const TTableDef*> Items() {
    return {};
}

QList<const TTableDef*> SerialNumbers() {
    return {};
}

QList<const TTableDef*> ItemProperties() {
    return {};
}

QList<const TTableDef*> Configurations() {
    return {};
}

QList<const TTableDef*> Customers() {
    return {};
}

QList<const TTableDef*> CustAddresses() {
    return {};
}

QList<const TTableDef*> DiscDocCustomer() {
    return {};
}

QList<const TTableDef*> Suppliers() {
    return {};
}

QList<const TTableDef*> DiscDocSupplier() {
    return {};
}

QList<const TTableDef*> WhEntries() {
    return {};
}

QList<const TTableDef*> WhOutputs() {
    return {};
}

QList<const TTableDef*> Parameters() {
    return {};
}

QList<const TTableDef*> FreeFields() {
    return {};
}

QList<const TTableDef*> ConfigUser() {
    return {};
}

QList<const TTableDef*> Counters() {
    return {};
}

QList<const TTableDef*> ParamsMnf() {
    return {};
}

} // namespace InvoicingTablesB
