#include "DB_Invoicing_TablesA.h"

namespace {

const TTableDef ItemTypesTable{
    .Name = "ITEM_TYPES",
    .En = "Item Types",
    .Es = "Tipos de Artículo",
    .Columns = {{"CD_ITEM_TYPE", Varchar(3), NotNull, "Item Type Code", "Código Tipo Artículo"},
                {"DS_ITEM_TYPE", Varchar(50), NotNull, "Item Type Description", "Nombre Tipo Artículo"},
                {"CD_MEASURE_UNIT", Varchar(3), Nullable, "Measure Unit Code", "Código Unidad Medida"},
                {"CD_MNF_STATION", Varchar(3), Nullable, "Mnf. Station", "Puesto Fabricación"},
                {"CD_PACKAGE_TYPE", Varchar(3), Nullable, "Package Type", "Tipo de envalaje"},
                {"CD_WARNING", Varchar(8), Nullable, "Warning Code", "Código de Advertencia"},
                {"COLOR_REQUIRED", Varchar(1), NotNull, "Color Required", "Require Color"},
                {"COLOR_IN_CODE", Varchar(1), NotNull, "Color In Code", "Color en el Código"},
                {"AUXILIARY_PART", Varchar(1), NotNull},
                {"CSG_OBJECT", Varchar(2), NotNull, "CSG Object", "Objeto CSG"},
                {"USE_MEASURES", Varchar(1), NotNull, "Use Measures", "Utiliza Medidas"},
                {"USE_SERIAL_NUMBERS", Varchar(1), NotNull, "Use Serial Numbers", "Utiliza Números de Serie"},
                {"USE_LOTS", Varchar(1), NotNull, "Use Lots", "Utiliza Lotes"},
                {"UPDATE_STOCK", Varchar(1), NotNull, "Update Stock", "Actualiza Almacenes"},
                {"HAS_CADUCITY", Varchar(1), NotNull, "Has Caducity", "Tiene Caducidad"},
                {"IS_DIVISIBLE", Varchar(1), NotNull, "Is Divisible", "Es divisible"},
                {"IS_LABOUR", Varchar(1), NotNull, "Is Labour", "Es Mano de Obra"},
                {"NOT_PAYABLE", Varchar(1), NotNull, "Not Payable", "Sin cargo"}},
};

const TTableDef DrawableTypesTable{
    .Name = "DRAWABLE_TYPES",
    .En = "Drawable Item Types",
    .Es = "Tipos de Artículo Dibujables",
    .Columns = {{"CD_USER", Varchar(12), NotNull, "User Code", "Código Usuario"},
                {"CD_CSG_OBJECT", Varchar(2), NotNull, "CSG Object", "Objeto CSG"},
                {"DRAWABLE", Varchar(1), NotNull}},
};

} // namespace

namespace InvoicingTablesA {

QList<const TTableDef*> ItemTypes() {
    return {&ItemTypesTable};
}

QList<const TTableDef*> DrawableTypes() {
    return {&DrawableTypesTable};
}

} // namespace InvoicingTablesA
