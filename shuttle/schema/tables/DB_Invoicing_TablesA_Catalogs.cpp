#include "DB_Invoicing_TablesA.h"

namespace {

const TTableDef ActivitiesTable{
    .Name = "ACTIVITIES",
    .En = "Activities",
    .Es = "Actividades",
    .Columns = {{"CD_ACTIVITY", Varchar(3), NotNull, "Code Activity", "Código Actividad"},
                {"DS_ACTIVITY", Varchar(50), NotNull, "Description Activity", "Descripción Actividad"}},
    .After = {PrimaryKey("PK_CD_ACTIVITIES", {"CD_ACTIVITY"}).Clustered()},
};

const TTableDef CustomerTypesTable{
    .Name = "CUSTOMER_TYPES",
    .En = "Customer Types",
    .Es = "Tipos de Clientes",
    .Columns = {{"CD_CUSTOMER_TYPE", Varchar(3), NotNull, "Customer Type Code", "Código Tipo Cliente"},
                {"DS_CUSTOMER_TYPE", Varchar(50), NotNull, "Customer Type Name", "Nombre Tipo Cliente"}},
};

const TTableDef SupplierTypesTable{
    .Name = "SUPPLIER_TYPES",
    .En = "Supplier Types",
    .Es = "Tipos de Proveedor",
    .Columns = {{"CD_SUPPLIER_TYPE", Varchar(3), NotNull, "Supplier Type Code", "Código Tipo Proveedor"},
                {"DS_SUPPLIER_TYPE", Varchar(50), NotNull, "Supplier Type Name", "Nombre Tipo Proveedor"}},
};

const TTableDef AddressTypesTable{
    .Name = "ADDRESS_TYPES",
    .En = "Address Types",
    .Es = "Tipos de Dirección",
    .Columns = {{"CD_ADDRESS_TYPE", Varchar(3), NotNull, "Address Type Code", "Código Tipo Dirección"},
                {"DS_ADDRESS_TYPE", Varchar(30), NotNull, "Address Type Name", "Nombre Tipo Dirección"}},
};

const TTableDef EventTypesTable{
    .Name = "EVENT_TYPES",
    .En = "Event Types",
    .Es = "Tipos de Evento",
    .Columns = {{"CD_EVENT_TYPE", Varchar(12), NotNull, "Event Type Code", "Código Tipo Evento"}},
};

const TTableDef ZonesTable{
    .Name = "ZONES",
    .En = "Zones",
    .Es = "Zonas",
    .Columns = {{"CD_ZONE", Varchar(3), NotNull, "Zone Code", "Código Zona"},
                {"DS_ZONE", Varchar(50), NotNull, "Zone Name", "Nombre Zona"}},
};

const TTableDef RoutesTable{
    .Name = "ROUTES",
    .En = "Routes",
    .Es = "Rutas",
    .Columns = {{"CD_ROUTE", Varchar(3), NotNull, "Route Code", "Código Ruta"},
                {"DS_ROUTE", Varchar(50), NotNull, "Route Name", "Nombre Ruta"}},
};

const TTableDef CategoriesTable{
    .Name = "CATEGORIES",
    .En = "Categories",
    .Es = "Categorias",
    .Columns = {{"CD_CATEGORY", Varchar(5), NotNull, "Category Code", "Código Categoría"},
                {"DS_CATEGORY", Varchar(100), Nullable, "Category Name", "Nombre Categoría"}},
};

const TTableDef ContractTypesTable{
    .Name = "CONTRACT_TYPES",
    .En = "Contract Type",
    .Es = "Tipos de Contrato",
    .Columns = {{"CD_CONTRACT_TYPE", Varchar(5), NotNull, "Contract Type Code", "Código Tipo Contrato"},
                {"DS_CONTRACT_TYPE", Varchar(100), Nullable, "Contract Type Name", "Nombre Tipo Contrato"}},
};

} // namespace

namespace InvoicingTablesA {

QList<const TTableDef*> Activities() {
    return {&ActivitiesTable};
}

QList<const TTableDef*> CustomerTypes() {
    return {&CustomerTypesTable};
}

QList<const TTableDef*> SupplierTypes() {
    return {&SupplierTypesTable};
}

QList<const TTableDef*> AddressTypes() {
    return {&AddressTypesTable};
}

QList<const TTableDef*> EventTypes() {
    return {&EventTypesTable};
}

QList<const TTableDef*> Zones() {
    return {&ZonesTable};
}

QList<const TTableDef*> Routes() {
    return {&RoutesTable};
}

QList<const TTableDef*> Categories() {
    return {&CategoriesTable};
}

QList<const TTableDef*> ContractTypes() {
    return {&ContractTypesTable};
}

} // namespace InvoicingTablesA
