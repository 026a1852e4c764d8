#include "DB_Invoicing_ColumnGroups.h"
#include "DB_Invoicing_TablesB.h"

namespace {

const TTableDef PackageTypes{
    .Name = "PACKAGE_TYPES",
    .En = "Package Types",
    .Es = "Tipos de Envase",
    .Columns =
        {
            {"CD_PACKAGE_TYPE", Varchar(3), NotNull, "Code Package Type", "Código Tipo de Envase"},
            {"DS_PACKAGE_TYPE", Varchar(50), Nullable, "Description Package Type",
             "Descripción Tipo de Envase"},
            {"DEC_UNITS_PACKAGE", Numeric(15, 3), NotNull, "Units/Package", "Unidades/Envase"},
            {"DEC_EMPTY_WEIGHT", Numeric(15, 3), NotNull, "Empty Weight", "Peso en Vacio (Tara)"},
            {"DEC_VOLUME", Numeric(15, 3), NotNull, "Volume", "Volumen"},
            {"NOTES", Varchar(200), Nullable, "Notes", "Notas"},
        },
};

const TTableDef Colors{
    .Name = "COLORS",
    .En = "Colors",
    .Es = "Colores",
    .Columns =
        {
            {"CD_COLOR", Varchar(3), NotNull, "Color Code", "Código Color"},
            {"DS_COLOR", Varchar(20).OnMSSQL("NVARCHAR(50)"), NotNull, "Color Name", "Nombre Color"},
            {"HAS_ORIENTATION", Varchar(1), NotNull, "Has Orientation", "Tiene Orientación"},
            {"ALPHA_COLOR", Varchar(9), Nullable, "Alpha Color", "Alpha Color"},
            {"FILE_NAME", Varchar(50), Nullable, "File Name", "Nombre Archivo"},
            {"IMG_PHOTO", BinaryBlob(), Nullable, "Photo", "Fotografía"},
        },
};

const TTableDef Pntn{
    .Name = "PNTN",
    .En = "Pantones",
    .Es = "Pantones",
    .Columns =
        {
            {"CODE", Varchar(8), NotNull, "Code", "Código"},
            {"HEX_CODE", Varchar(9).OnMSSQL("NVARCHAR(50)"), NotNull, "Hex. Code", "Código Hex"},
        },
};

const TTableDef Warnings{
    .Name = "WARNINGS",
    .En = "Warnings",
    .Es = "Avisos",
    .Columns =
        {
            {"CD_WARNING", Varchar(8), NotNull, "Warning Code", "Código Aviso"},
            {"DS_WARNING", Varchar(150), NotNull, "Warning Name", "Nombre Aviso"},
            {"COLOR_PATTERN", Integer(), NotNull, "Color Pattern", "Patrón Color"},
            {"WARN_SOUND", BinaryBlob(), Nullable, "Warn Sound", "Sonido Aviso"},
        },
};

const TTableDef MnfStations{
    .Name = "MNF_STATIONS",
    .En = "Manufacturing Stations",
    .Es = "Puestos de Fabricación",
    .Columns =
        {
            {"CD_MNF_STATION", Varchar(3), NotNull, "Mnf. Station Code", "Código Puesto de Fab."},
            {"DS_MNF_STATION", Varchar(50), NotNull, "Mnf. Station Name", "Nombre Puesto de Fab."},
            {"ACTIVE", Varchar(1), NotNull, "Is Operative in factory", "Está en uso en la fábrica"},
            {"IMG_PHOTO", BinaryBlob(), Nullable, "Photo", "Fotografía"},
        },
    .Keys = {PrimaryKey("PK_MNF_STATIONS", {"CD_MNF_STATION"})},
};

// The report templates of each station; no names registered.
const TTableDef MnfReports{
    .Name = "MNF_REPORTS",
    .Columns =
        {
            {"CD_MNF_STATION", Varchar(3), NotNull},
            {"CD_REPORT", Varchar(100), NotNull},
            {"DS_REPORT", Varchar(200), NotNull},
            {"VERSION", Char(5), NotNullOnFirebird},
            {"ORDER_POSITION", Integer(), NotNull},
            {"DTT_MODIFY", Timestamp(), Nullable},
            {"REPORT", BinaryBlob(), Nullable},
        },
    .Keys = {PrimaryKey("PK_MNF_REPORTS", {"CD_MNF_STATION", "CD_REPORT"}),
             ForeignKey("FK_MNF_REP_STATIONS", {"CD_MNF_STATION"}, "MNF_STATIONS", {"CD_MNF_STATION"})},
};

const TTableDef MeasureUnits{
    .Name = "MEASURE_UNITS",
    .En = "Measure Units",
    .Es = "Unidades de Medida",
    .Columns =
        {
            {"CD_MEASURE_UNIT", Varchar(3), NotNull, "Measure Unit Code", "Código Unidad de Medida"},
            {"DS_MEASURE_UNIT", Varchar(20), NotNull, "Measure Unit Name", "Nombre Unidad de Medida"},
        },
};

const TTableDef PropertyTypes{
    .Name = "PROPERTY_TYPES",
    .En = "Property Types",
    .Es = "Tipos de Propiedad",
    .Columns =
        {
            {"CD_PROPERTY_TYPE", Varchar(20), NotNull, "Property Type Code", "Código Tipo Propiedad"},
            {"DS_PROPERTY_TYPE", Varchar(100), NotNull, "Property Type Name", "Nombre Tipo Propiedad"},
            {"DATA_TYPE", Varchar(1), NotNull, "Data Type", "Tipo de Dato"},
            {"ALLOW_NULL", Varchar(1), NotNull, "Allow Null", "Permite Nulo"},
            {"MAX_LENGTH", Integer(), NotNull, "Max Length", "Longitud Máxima"},
            {"WITH_SIGN", Varchar(1), NotNull, "With Sign", "Con signo"},
            {"VALUE_RANGE", Varchar(100), Nullable, "Range Value", "Rago de Valores"},
            {"VALUE_MAX", Integer(), Nullable, "Max Value", "Valor Máximo"},
            {"VALUE_MIN", Integer(), Nullable, "Min Value", "Valor Mínimo"},
            {"DECIMAL_POSITIONS", Integer(), Nullable, "Decimal Positions", "Posiciones Decimales"},
            {"DEFAULT_VALUE", TextBlob().Segment(400), Nullable, "Default Value", "Valor por Defecto"},
        },
};

const TTableDef PropertyGroups{
    .Name = "PROPERTY_GROUPS",
    .En = "Property Groups",
    .Es = "Grupos de Propiedades",
    .Columns =
        {
            {"CD_PROPERTY_GROUP", Varchar(20), NotNull, "Property Group Code", "Código Grupo Propiedades"},
            {"DS_PROPERTY_GROUP", Varchar(100), NotNull, "Property Group Name", "Nombre Grupo Propiedades"},
        },
};

const TTableDef Properties{
    .Name = "PROPERTIES",
    .En = "Properties",
    .Es = "Propiedades",
    .Columns =
        {
            {"CD_PROPERTY_GROUP", Varchar(20), NotNull, "Property Group Code", "Código Grupo Propiedades"},
            {"NM_PROPERTY", Integer(), NotNull, "Number of Property", "Número de Propiedad"},
            {"CD_PROPERTY_TYPE", Varchar(20), NotNull, "Property Type Code", "Código Tipo Propiedad"},
        },
};

const TTableDef Families{
    .Name = "FAMILIES",
    .En = "Families",
    .Es = "Familias",
    .Columns =
        {
            {"CD_FAMILY", Varchar(16), NotNull, "Family Code", "Código Familia"},
            {"DS_FAMILY", Varchar(50), NotNull, "Family Name", "Nombre Familia"},
            {"CD_FAMILY_PARENT", Varchar(16), Nullable, "Family Parent Code", "Código Familia Padre"},
            {"CD_PROPERTY_GROUP", Varchar(20), Nullable, "Property Group Code", "Código Grupo Propiedades"},
        },
};

const TTableDef Synonyms{
    .Name = "SYNONYMS",
    .En = "Synonyms",
    .Es = "Sinónimos",
    .Columns =
        {
            {"FIELD_NAME", Varchar(40), NotNull, "Field Name", "Nombre de Campo"},
            {"SYNONYM_NAME", Varchar(40), NotNull, "Synonym Name", "Sinónimo"},
            {"SYNONYM_TWO", Varchar(40), Nullable, "Synonym Two", "Segundo Sinónimo"},
        },
};

const TTableDef Catalogues{
    .Name = "CATALOGUES",
    .En = "Catalogues",
    .Es = "Catálogos",
    .Columns =
        {
            {"CD_CATALOGUE", Varchar(10), NotNull, "Catalogue Code", "Código Catálogo"},
            {"DS_CATALOGUE", Varchar(100), NotNull, "Catalogue Name", "Nombre Catálogo"},
            {"SYNONYM_TWO", Varchar(40), Nullable, "Synonym Tow", "Segundo Sinónimo"},
        },
};

const TTableDef FilesCatalogue{
    .Name = "FILES_CATALOGUE",
    .En = "Files Catalogues",
    .Es = "Archivos Catálogos",
    .Columns =
        QList<TColumnDef>{
            {"ID_FILE_CATALOGUE", Identity("SQ_ID_FILE_CATALOGUE"), NotNull, "Id. File Catalogue",
             "Id. Archivo Catálogo"},
            {"CD_CATALOGUE", Varchar(10), NotNull, "Catalogue Code", "Código Catálogo"},
            {"DS_FILE_CATALOGUE", Varchar(100), NotNull, "Name File Catalogue", "Nombre Archivo Catálogo"},
        } +
        FileContentColumns(),
};

} // namespace

namespace InvoicingTablesB {

QList<const TTableDef*> PackageTypes() {
    return {&::PackageTypes};
}

QList<const TTableDef*> Colors() {
    return {&::Colors};
}

QList<const TTableDef*> Pntn() {
    return {&::Pntn};
}

QList<const TTableDef*> Warnings() {
    return {&::Warnings};
}

QList<const TTableDef*> MnfStations() {
    return {&::MnfStations};
}

QList<const TTableDef*> MnfReports() {
    return {&::MnfReports};
}

QList<const TTableDef*> MeasureUnits() {
    return {&::MeasureUnits};
}

QList<const TTableDef*> PropertyTypes() {
    return {&::PropertyTypes};
}

QList<const TTableDef*> PropertyGroups() {
    return {&::PropertyGroups};
}

QList<const TTableDef*> Properties() {
    return {&::Properties};
}

QList<const TTableDef*> Families() {
    return {&::Families};
}

QList<const TTableDef*> Synonyms() {
    return {&::Synonyms};
}

QList<const TTableDef*> Catalogues() {
    return {&::Catalogues, &FilesCatalogue};
}

} // namespace InvoicingTablesB
