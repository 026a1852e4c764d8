#include "DB_Invoicing_ColumnGroups.h"
#include "DB_Invoicing_TablesB.h"

namespace {

// SQL Server puts the catalogue second and has no initial or final script.
const TTableDef Items{
    .Name = "ITEMS",
    .En = "Items",
    .Es = "Artículos",
    .Columns =
        {
            {"CD_ITEM", Varchar(18), NotNull, "Item Code", "Código Artículo"},
            {"ACTIVE", Varchar(1), NotNull, "Active", "Activo"},
            {"QTY_QUANTITY", Numeric(15, 3), Nullable, "Quantity", "Cantidad"},
            {"CD_CATALOGUE", Varchar(10), Nullable, "Catalogue Code", "Código Catálogo"},
            {"CD_FAMILY", Varchar(16), Nullable, "Family Code", "Código Familia"},
            {"DS_ITEM", Varchar(100), NotNull, "Item Name", "Nombre Artículo"},
            {"CD_TAX", Varchar(1), NotNull, "Tax Code", "Código Impuesto"},
            {"CD_ITEM_TYPE", Varchar(3), Nullable, "Item Type Code", "Código Tipo Artículo"},
            {"NM_DAYS_SERVICE", Integer(), Nullable, "Nr Days Service", "Nº Días Servicio"},
            {"DIM_X", Numeric(15, 3), Nullable, "Dimension X", "Dimensión X"},
            {"DIM_Y", Numeric(15, 3), Nullable, "Dimension Y", "Dimensión Y"},
            {"DIM_Z", Numeric(15, 3), Nullable, "Dimension Z", "Dimensión Z"},
            {"CD_COLOR", Varchar(3), Nullable, "Color Code", "Código Color"},
            {"QTY_MINIM", Numeric(15, 3), Nullable, "Quantity Minimum", "Cantidad Mínima"},
            {"QTY_ORDER_POINT", Numeric(15, 3), Nullable, "Order Point", "Punto de Pedido"},
            {"URL_VIDEO", Varchar(200), Nullable, "URL Video", "URL Video"},
            {"DTE_ENTRY", Timestamp(), Nullable, "Date Entry", "Fecha Alta"},
            {"DTE_UPDATE", Timestamp(), Nullable, "Date Update", "Fecha Actualización"},
            {"ACCOUNTING_PRS", Varchar(10), Nullable, "Accounting Purchases", "Cuenta Compras"},
            {"ACCOUNTING_SLS", Varchar(10), Nullable, "Accounting Sales", "Cuenta Ventas"},
            {"FORMULA_CALC_PRICE", Varchar(150), Nullable, "Formula Calc Price", "Fórmula Cálculo Precio"},
            {"FORMULA_CALC_COST", Varchar(150), Nullable, "Formula Cald Cost", "Fórmula Cálculo Coste"},
            {"FREE_FIELD_PRS_1", Varchar(100), Nullable, "Free Field Purchases 1", "Campo Libre Compras 1"},
            {"FREE_FIELD_PRS_2", Varchar(100), Nullable, "Free Field Purchases 2", "Campo Libre Compras 2"},
            {"FREE_FIELD_PRS_3", Varchar(100), Nullable, "Free Field Purchases 3", "Campo Libre Compras 3"},
            {"FREE_FIELD_PRS_4", Varchar(100), Nullable, "Free Field Purchases 4", "Campo Libre Compras 4"},
            {"FREE_FIELD_PRS_5", Varchar(100), Nullable, "Free Field Purchases 5", "Campo Libre Compras 5"},
            {"FREE_FIELD_SLS_1", Varchar(100), Nullable, "Free Field Sales 1", "Campo Libre Ventas 1"},
            {"FREE_FIELD_SLS_2", Varchar(100), Nullable, "Free Field Sales 2", "Campo Libre Ventas 2"},
            {"FREE_FIELD_SLS_3", Varchar(100), Nullable, "Free Field Sales 3", "Campo Libre Ventas 3"},
            {"FREE_FIELD_SLS_4", Varchar(100), Nullable, "Free Field Sales 4", "Campo Libre Ventas 4"},
            {"FREE_FIELD_SLS_5", Varchar(100), Nullable, "Free Field Sales 5", "Campo Libre Ventas 5"},
            {"DS_EXPANDED", TextBlob().Segment(400).OnMSSQL("IMAGE"), Nullable, "Expanded Description",
             "Descripción Extendida"},
            {"DS_TECHNICAL", TextBlob().Segment(400).OnMSSQL("IMAGE"), Nullable, "Technical Description",
             "Descripción Técnica"},
            {"SCRIPT_DRAWING", TextBlob().Segment(400), Nullable, "Drawing Script", "Script Dibujo"},
            {"SCRIPT_STL", TextBlob().Segment(400), Nullable, "STL Script", "Script STL"},
            {"SCRIPT_INITIAL", TextBlob().Segment(400).NotOnMSSQL(), Nullable},
            {"SCRIPT_FINAL", TextBlob().Segment(400).NotOnMSSQL(), Nullable},
            {"IMG_DRAW_1", BinaryBlob(), Nullable, "Drawing 1", "Dibujo 1"},
            {"IMG_DRAW_2", BinaryBlob(), Nullable, "Drawing 2", "Dibujo 2"},
            {"IMG_DRAW_3", BinaryBlob(), Nullable, "Drawing 3", "Dibujo 3"},
        },
    .MSSQLFirst = {"CD_ITEM", "CD_CATALOGUE"},
};

const TTableDef FilesItem{
    .Name = "FILES_ITEM",
    .En = "Files Item",
    .Es = "Archivos Artículo",
    .Columns =
        QList<TColumnDef>{
            {"ID_FILE_ITEM", Identity("SQ_ID_FILE_ITEM"), NotNull, "Id. File Item", "Id. Archivo Artículo"},
            {"CD_ITEM", Varchar(18), NotNull, "Item Code", "Código Artículo"},
            {"DS_FILE_ITEM", Varchar(100), NotNull, "File Item Name", "Nombre Archivo Artículo"},
        } +
        FileContentColumns(),
};

const TTableDef ImagesItem{
    .Name = "IMAGES_ITEM",
    .En = "Images Item",
    .Es = "Imágines Artículo",
    .Columns =
        QList<TColumnDef>{
            {"ID_IMAGE_ITEM", Identity("SQ_ID_IMAGE_ITEM"), NotNull, "Id. Image Item", "Id. Imagen Artículo"},
            {"CD_ITEM", Varchar(18), NotNull, "Item Code", "Código Artículo"},
            {"DS_IMAGE_ITEM", Varchar(100), NotNull, "Image Item Name", "Nombre Imagen Artículo"},
        } +
        FileContentColumns(),
};

const TTableDef SerialNumbers{
    .Name = "SERIAL_NUMBERS",
    .En = "Serial Numbers",
    .Es = "Números de Serie",
    .Columns =
        {
            {"CD_ITEM", Varchar(18), NotNull, "Item Code", "Código Artículo"},
            {"SERIAL_NUMBER", Varchar(50), NotNull, "Serial Number", "Número de Serie"},
            {"DTE_INSERT", Timestamp(), NotNull, "Date Insertion", "Fecha Inserción"},
            {"ID_DLN_SLS", Varchar(32), Nullable, "Id. Delivery Note Sales", "Id. Albarán Venta"},
            {"LN_DLN_SLS", Integer(), Nullable, "Line Deliver Note Sales", "Línea Albarán Venta"},
            {"DTE_INIT_SERVICE", Timestamp(), Nullable, "Date Init Service", "Fecha Inicio Servicio"},
            {"DTE_END_SERVICE", Timestamp(), Nullable, "Date End Service", "Fecha Fin Servicio"},
            {"ANNULLED", Varchar(1), NotNull, "Annulled", "Anulado"},
        },
};

const TTableDef ItemProperties{
    .Name = "ITEM_PROPERTIES",
    .En = "Item Properties",
    .Es = "Propiedades Artículos",
    .Columns =
        {
            {"CD_ITEM", Varchar(18), NotNull, "Item Code", "Código Artículo"},
            {"CD_PROPERTY_TYPE", Varchar(20), NotNull, "Property Type Code", "Código Tipo Propiedad"},
            {"PROPERTY_VALUE", TextBlob().Segment(400), Nullable, "Property Value", "Valor Propiedad"},
        },
};

const TTableDef Configurations{
    .Name = "CONFIGURATIONS",
    .En = "Configurations",
    .Es = "Configuraciiones",
    .Columns =
        {
            {"CD_PARENT", Varchar(18), NotNull, "Parent Code", "Código Padre"},
            {"NM_COMPONENT", Integer(), NotNull, "Nr Component", "Nº Componente"},
            {"FORMULA_CD_COMPONENT", Varchar(150), NotNull, "Formula Component Code",
             "Fórmula Código Componente"},
            {"DS_PIECE", Varchar(100), Nullable, "Piece Name", "Nombre Pieza"},
            {"PACKAGE", Integer(), Nullable, "Package", "Paquete"},
            {"MNF_PATH", Varchar(40), Nullable, "Manufacturing Path", "Camino de Fabricación"},
            {"CD_MNF_STATION", Varchar(3), Nullable, "Manufacturing Station", "Puesto de Fabricación"},
            {"FORMULA_QTY_QUANTITY", Varchar(150), Nullable, "Formula Quantity", "Fórmula Cantidad"},
            {"FORMULA_DIM_X", Varchar(150), Nullable, "Formula Dimension X", "Fórmula Dimensión X"},
            {"FORMULA_DIM_Y", Varchar(150), Nullable, "Formula Dimension Y", "Fórmula Dimensión Y"},
            {"FORMULA_DIM_Z", Varchar(150), Nullable, "Formula Dimension Z", "Fórmula Dimensión Z"},
            {"ORIENTATION", Varchar(1), Nullable, "Orientation", "Orientación"},
            {"LAYOUT", Varchar(1), Nullable, "Layout", "Disposición"},
            {"FORMULA_ROT_X_1", Varchar(150), Nullable, "Formula Rotation X 1", "Fórmula Rotación X 1"},
            {"FORMULA_ROT_Y_1", Varchar(150), Nullable, "Formula Rotation Y 1", "Fórmula Rotación Y 1"},
            {"FORMULA_ROT_Z_1", Varchar(150), Nullable, "Formula Rotation Z 1", "Fórmula Rotación Z 1"},
            {"FORMULA_POS_X_1", Varchar(150), Nullable, "Formula Position X 1", "Fórmula Posición X 1"},
            {"FORMULA_POS_Y_1", Varchar(150), Nullable, "Formula Position Y 1", "Fórmula Posición Y 1"},
            {"FORMULA_POS_Z_1", Varchar(150), Nullable, "Formula Position Z 1", "Fórmula Posición Z 1"},
            {"USE_OPAC_1", Varchar(1), Nullable, "Use Opacity 1", "Usa Opacidad 1"},
            {"OPACITY_1", Integer(), Nullable, "Opacity 1", "Opacidad 1"},
            {"HIDE_1", Varchar(1), Nullable, "Hide 1", "Hide 1"},
            {"USE_DRAWING_2", Varchar(1), Nullable, "Use Drawing 2", "Usa Dibujo 2"},
            {"FORMULA_ROT_X_2", Varchar(150), Nullable, "Formula Rotation X 2", "Fórmula Rotación X 2"},
            {"FORMULA_ROT_Y_2", Varchar(150), Nullable, "Formula Rotation Y 2", "Fórmula Rotación Y 2"},
            {"FORMULA_ROT_Z_2", Varchar(150), Nullable, "Formula Rotation Z 2", "Fórmula Rotación Z 2"},
            {"FORMULA_POS_X_2", Varchar(150), Nullable, "Formula Position X 2", "Fórmula Posición X 2"},
            {"FORMULA_POS_Y_2", Varchar(150), Nullable, "Formula Position Y 2", "Fórmula Posición Y 2"},
            {"FORMULA_POS_Z_2", Varchar(150), Nullable, "Formula Position Z 2", "Fórmula Posición Z 2"},
            {"USE_OPAC_2", Varchar(1), Nullable, "Use Opacity 2", "Usa Opacidad 2"},
            {"OPACITY_2", Integer(), Nullable, "Opacity 2", "Opacidad 2"},
            {"HIDE_2", Varchar(1), Nullable, "Hide 2", "Hide 2"},
            {"USE_DRAWING_3", Varchar(1), Nullable, "Use Drawing 3", "Usa Dibujo 3"},
            {"FORMULA_ROT_X_3", Varchar(150), Nullable, "Formula Rotation X 3", "Fórmula Rotación X 3"},
            {"FORMULA_ROT_Y_3", Varchar(150), Nullable, "Formula Rotation Y 3", "Fórmula Rotación Y 3"},
            {"FORMULA_ROT_Z_3", Varchar(150), Nullable, "Formula Rotation Z 3", "Fórmula Rotación Z 3"},
            {"FORMULA_POS_X_3", Varchar(150), Nullable, "Formula Position X 3", "Fórmula Posición X 3"},
            {"FORMULA_POS_Y_3", Varchar(150), Nullable, "Formula Position Y 3", "Fórmula Posición Y 3"},
            {"FORMULA_POS_Z_3", Varchar(150), Nullable, "Formula Position Z 3", "Fórmula Posición Z 3"},
            {"USE_OPAC_3", Varchar(1), Nullable, "Use Opacity 3", "Usa Opacidad 3"},
            {"OPACITY_3", Integer(), Nullable, "Opacity 3", "Opacidad 3"},
            {"HIDE_3", Varchar(1), Nullable, "Hide 3", "Hide 3"},
            {"FORMULA_CD_COLOR", Varchar(150), Nullable, "Formula Color Code", "Fórmula Código Color"},
            {"FORMULA_PROGRAM_ID", Varchar(150), Nullable, "Formula Program Id.", "Fórmula Id. Programa"},
            {"FORMULA_PRICE", Varchar(150), Nullable, "Formula Price", "Fórmula Precio"},
            {"FORMULA_COST", Varchar(150), Nullable, "Formula Cost", "Fórmula Coste"},
            {"FORMULA_EXPLANATION", Varchar(150), Nullable, "Formula Explanation", "Fórmula Explicación"},
            {"SCRIPT_INITIAL", TextBlob().Segment(400), Nullable, "Script Initial", "Script Inicial"},
            {"SCRIPT_FINAL", TextBlob().Segment(400), Nullable, "Script Final", "Script Final"},
        },
};

} // namespace

namespace InvoicingTablesB {

QList<const TTableDef*> Items() {
    return {&::Items, &FilesItem, &ImagesItem};
}

QList<const TTableDef*> SerialNumbers() {
    return {&::SerialNumbers};
}

QList<const TTableDef*> ItemProperties() {
    return {&::ItemProperties};
}

QList<const TTableDef*> Configurations() {
    return {&::Configurations};
}

} // namespace InvoicingTablesB
