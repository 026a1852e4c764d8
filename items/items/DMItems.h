#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.DBTypes.h"
#include "ItemsListModel.h"

#include <QStringList>

#include <memory>

// The SQL texts of the items model. Every value is a bound parameter.
namespace DMItems {

// The item list: every ITEMS row with its joined descriptions, its price and cost
// (the given schema's, else the default schema's) and whether it has a configuration.
// No WHERE, no ORDER BY. The long texts and pictures only on request (the list of one
// item); otherwise QLargeColumns reads them for the item shown.
QStringList QItems(TDBType ADBType, bool AWithLargeColumns = false);
// The select-list line "CASE WHEN EXISTS ... AS HAS_CONFIGURATION," of an item aliased ITM.
QString HasConfigurationColumn(TDBType ADBType);
// The columns read for one item at a time, never for the whole list.
inline const QStringList LargeColumns{QStringLiteral("DS_EXPANDED"),    QStringLiteral("DS_TECHNICAL"),
                                      QStringLiteral("SCRIPT_DRAWING"), QStringLiteral("SCRIPT_STL"),
                                      QStringLiteral("IMG_DRAW_1"),     QStringLiteral("IMG_DRAW_2"),
                                      QStringLiteral("IMG_DRAW_3")};
QStringList QLargeColumns();
// What the list of one code adds to QItems: the code as typed and upper-cased.
inline const QString CodeCondition = QStringLiteral("WHERE ITM.CD_ITEM IN (:prmCD_ITEM, :prmCD_ITEM_UPPER)");

QStringList InsertItem();
// The item's row by its code before the edit (prmOLD_CD_ITEM), only the given columns.
QStringList UpdateItem(const QStringList& AColumns);
inline const QStringList DeleteItem{QStringLiteral("DELETE FROM ITEMS WHERE CD_ITEM = :prmCD_ITEM")};
// The rows that go with an item, in the order they are deleted.
inline const QStringList DependantTables{QStringLiteral("FILES_ITEM"), QStringLiteral("IMAGES_ITEM"),
                                         QStringLiteral("PRICE_LIST"), QStringLiteral("ITEM_PROPERTIES")};
QStringList DeleteDependants(const QString& ATable);
inline const QStringList DeleteConfiguration{
    QStringLiteral("DELETE FROM CONFIGURATIONS WHERE CD_PARENT = :prmCD_ITEM")};
// The rows of a table that hold the item's code in that column.
QStringList CountItemRows(const QString& ATable, const QString& AColumn);

inline const QStringList QTaxes{QStringLiteral(
    "SELECT CD_TAX, DS_TAX, PRC_TAX, PRC_SURCHARGE, DTE_INI_EFFECT, DTE_END_EFFECT, SPECIAL FROM TAXES")};
inline const QStringList QCatalogues{QStringLiteral("SELECT CD_CATALOGUE, DS_CATALOGUE FROM CATALOGUES")};
inline const QStringList QItemTypes{
    QStringLiteral("SELECT CD_ITEM_TYPE, DS_ITEM_TYPE, COLOR_REQUIRED, CSG_OBJECT, USE_MEASURES,"),
    QStringLiteral("USE_SERIAL_NUMBERS, USE_LOTS, UPDATE_STOCK, HAS_CADUCITY, IS_DIVISIBLE, IS_LABOUR,"),
    QStringLiteral("NOT_PAYABLE FROM ITEM_TYPES")};
inline const QStringList QFamilies{QStringLiteral("SELECT CD_FAMILY, DS_FAMILY FROM FAMILIES"),
                                   QStringLiteral("ORDER BY CD_FAMILY")};
inline const QStringList QPackageTypes{QStringLiteral(
    "SELECT CD_PACKAGE_TYPE, DS_PACKAGE_TYPE, DEC_EMPTY_WEIGHT, DEC_VOLUME, NOTES FROM PACKAGE_TYPES")};
inline const QStringList QWarnings{
    QStringLiteral("SELECT CD_WARNING, DS_WARNING, COLOR_PATTERN, WARN_SOUND FROM WARNINGS")};
inline const QStringList QColors{QStringLiteral("SELECT CD_COLOR, DS_COLOR, IMG_PHOTO FROM COLORS")};
inline const QStringList QMnfStations{
    QStringLiteral("SELECT CD_MNF_STATION, DS_MNF_STATION FROM MNF_STATIONS")};

// Code and description of a table, by code: the choices of the filter panel.
QStringList QFilterList(const QString& ATable, const QString& ACodeColumn, const QString& ADescriptionColumn);

inline const QStringList QPrices{
    QStringLiteral("SELECT PS.CD_SCHEMA, CAST(:CD_ITEM AS VARCHAR(18)) AS CD_ITEM,"),
    QStringLiteral(
        "(SELECT PRICE FROM PRICE_LIST WHERE CD_SCHEMA = PS.CD_SCHEMA AND CD_ITEM = :CD_ITEM) AS PRICE"),
    QStringLiteral("FROM PRICE_SCHEMA PS")};
inline const QStringList QItemProperties{
    QStringLiteral(
        "SELECT IP.CD_ITEM, IP.CD_PROPERTY_TYPE, PT.DS_PROPERTY_TYPE, PT.DATA_TYPE, PT.ALLOW_NULL,"),
    QStringLiteral("PT.MAX_LENGTH, PT.WITH_SIGN, PT.VALUE_RANGE, PT.VALUE_MIN, PT.VALUE_MAX,"),
    QStringLiteral("PT.DECIMAL_POSITIONS, PT.DEFAULT_VALUE, IP.PROPERTY_VALUE"),
    QStringLiteral("FROM ITEM_PROPERTIES IP"),
    QStringLiteral("LEFT JOIN PROPERTY_TYPES PT ON PT.CD_PROPERTY_TYPE = IP.CD_PROPERTY_TYPE"),
    QStringLiteral("WHERE IP.CD_ITEM = :CD_ITEM"),
    QStringLiteral("ORDER BY IP.CD_PROPERTY_TYPE")};
inline const QStringList QFilesItem{
    QStringLiteral("SELECT ID_FILE_ITEM, CD_ITEM, DS_FILE_ITEM, DTE_INSERT, BLOB_FILE FROM FILES_ITEM"),
    QStringLiteral("WHERE CD_ITEM = :prmCD_ITEM")};
inline const QStringList QImagesItem{
    QStringLiteral("SELECT ID_IMAGE_ITEM, CD_ITEM, DS_IMAGE_ITEM, DTE_INSERT, BLOB_FILE FROM IMAGES_ITEM"),
    QStringLiteral("WHERE CD_ITEM = :prmCD_ITEM")};

inline const QStringList ItemExists{QStringLiteral("SELECT CD_ITEM FROM ITEMS WHERE CD_ITEM = :prmCD_ITEM")};
inline const QStringList ItemHasConfiguration{
    QStringLiteral("SELECT COUNT(*) AS N FROM CONFIGURATIONS WHERE CD_PARENT = :prmCD_ITEM")};
inline const QStringList ItemTypeFlags{QStringLiteral(
    "SELECT COLOR_REQUIRED, COLOR_IN_CODE FROM ITEM_TYPES WHERE CD_ITEM_TYPE = :prmCD_ITEM_TYPE")};
inline const QStringList Color{
    QStringLiteral("SELECT CD_COLOR, DS_COLOR FROM COLORS WHERE CD_COLOR = :prmCD_COLOR")};
// The default schema of sales (APPLY_TO other than "P", purchases only) and of
// purchases (other than "S", sales only).
inline const QStringList QDefaultSchemas{
    QStringLiteral("SELECT MIN(CASE WHEN COALESCE(APPLY_TO, '') <> 'P' THEN CD_SCHEMA END) AS SALES,"),
    QStringLiteral("MIN(CASE WHEN COALESCE(APPLY_TO, '') <> 'S' THEN CD_SCHEMA END) AS PURCHASES"),
    QStringLiteral("FROM PRICE_SCHEMA WHERE IS_DEFAULT = 'Y'")};
inline const QStringList FirstTax{QStringLiteral("SELECT MIN(CD_TAX) AS CD_TAX FROM TAXES")};

// CONFIGURATIONS rows of prmCD_ORIGIN copied under prmCD_NEW_PARENT.
QStringList CopyConfiguration();
// The columns a copy takes over, NM_COMPONENT first.
const QStringList& CopiedConfigurationColumns();
// One row (prmNM_COMPONENT) of prmCD_ORIGIN copied under prmCD_NEW_PARENT as prmNEW_NM_COMPONENT.
QStringList CopyConfigurationRow();
// The origin's component numbers in order, and the highest number under a parent.
inline const QStringList ConfigurationNumbers{QStringLiteral(
    "SELECT NM_COMPONENT FROM CONFIGURATIONS WHERE CD_PARENT = :prmCD_ITEM ORDER BY NM_COMPONENT")};
inline const QStringList HighestComponent{
    QStringLiteral("SELECT MAX(NM_COMPONENT) AS HIGHEST FROM CONFIGURATIONS WHERE CD_PARENT = :prmCD_ITEM")};
inline const QStringList ClonePrices{
    QStringLiteral("INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE)"),
    QStringLiteral("SELECT CD_SCHEMA, :prmDESTINY, PRICE FROM PRICE_LIST WHERE CD_ITEM = :prmORIGIN")};
inline const QStringList CloneProperties{
    QStringLiteral("INSERT INTO ITEM_PROPERTIES (CD_ITEM, CD_PROPERTY_TYPE, PROPERTY_VALUE)"),
    QStringLiteral("SELECT :prmDESTINY, CD_PROPERTY_TYPE, PROPERTY_VALUE FROM ITEM_PROPERTIES"),
    QStringLiteral("WHERE CD_ITEM = :prmORIGIN")};
inline const QStringList CloneImages{
    QStringLiteral("INSERT INTO IMAGES_ITEM (CD_ITEM, DS_IMAGE_ITEM, DTE_INSERT, BLOB_FILE)"),
    QStringLiteral("SELECT :prmDESTINY, DS_IMAGE_ITEM, :prmDTE_INSERT, BLOB_FILE FROM IMAGES_ITEM"),
    QStringLiteral("WHERE CD_ITEM = :prmORIGIN")};
inline const QStringList CloneFiles{
    QStringLiteral("INSERT INTO FILES_ITEM (CD_ITEM, DS_FILE_ITEM, DTE_INSERT, BLOB_FILE)"),
    QStringLiteral("SELECT :prmDESTINY, DS_FILE_ITEM, :prmDTE_INSERT, BLOB_FILE FROM FILES_ITEM"),
    QStringLiteral("WHERE CD_ITEM = :prmORIGIN")};

inline const QStringList QPropertyValues{QStringLiteral(
    "SELECT CD_PROPERTY_TYPE, PROPERTY_VALUE FROM ITEM_PROPERTIES WHERE CD_ITEM = :prmCD_ITEM")};
// Properties of one item with their types, by type code.
inline const QStringList QItemPropertyList{
    QStringLiteral(
        "SELECT IP.CD_ITEM, IP.CD_PROPERTY_TYPE, IP.PROPERTY_VALUE, PT.DS_PROPERTY_TYPE, PT.DATA_TYPE,"),
    QStringLiteral("PT.ALLOW_NULL, PT.MAX_LENGTH, PT.WITH_SIGN, PT.VALUE_MIN, PT.VALUE_MAX, PT.VALUE_RANGE,"),
    QStringLiteral("PT.DECIMAL_POSITIONS"),
    QStringLiteral("FROM ITEM_PROPERTIES IP"),
    QStringLiteral("LEFT JOIN PROPERTY_TYPES PT ON PT.CD_PROPERTY_TYPE = IP.CD_PROPERTY_TYPE"),
    QStringLiteral("WHERE IP.CD_ITEM = :prmCD_ITEM"),
    QStringLiteral("ORDER BY IP.CD_PROPERTY_TYPE")};
inline const QStringList PropertyExists{
    QStringLiteral("SELECT CD_ITEM FROM ITEM_PROPERTIES"),
    QStringLiteral("WHERE CD_ITEM = :prmCD_ITEM AND CD_PROPERTY_TYPE = :prmCD_PROPERTY_TYPE")};
inline const QStringList InsertPropertyKey{QStringLiteral(
    "INSERT INTO ITEM_PROPERTIES (CD_ITEM, CD_PROPERTY_TYPE) VALUES (:prmCD_ITEM, :prmCD_PROPERTY_TYPE)")};
inline const QStringList InsertPropertyValue{
    QStringLiteral("INSERT INTO ITEM_PROPERTIES (CD_ITEM, CD_PROPERTY_TYPE, PROPERTY_VALUE)"),
    QStringLiteral("VALUES (:prmCD_ITEM, :prmCD_PROPERTY_TYPE, :prmPROPERTY_VALUE)")};
inline const QStringList UpdatePropertyNull{
    QStringLiteral("UPDATE ITEM_PROPERTIES SET PROPERTY_VALUE = NULL"),
    QStringLiteral("WHERE CD_ITEM = :prmCD_ITEM AND CD_PROPERTY_TYPE = :prmCD_PROPERTY_TYPE")};
inline const QStringList UpdatePropertyValue{
    QStringLiteral("UPDATE ITEM_PROPERTIES SET PROPERTY_VALUE = :prmPROPERTY_VALUE"),
    QStringLiteral("WHERE CD_ITEM = :prmCD_ITEM AND CD_PROPERTY_TYPE = :prmCD_PROPERTY_TYPE")};
inline const QStringList DeleteProperty{
    QStringLiteral("DELETE FROM ITEM_PROPERTIES"),
    QStringLiteral("WHERE CD_ITEM = :prmCD_ITEM AND CD_PROPERTY_TYPE = :prmCD_PROPERTY_TYPE")};

// One row per price schema with the item's price there, null when it has none.
QStringList QPriceItem(TDBType ADBType);
inline const QStringList InsertPrice{QStringLiteral("INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE)"),
                                     QStringLiteral("VALUES (:prmCD_SCHEMA, :prmCD_ITEM, :prmPRICE)")};
inline const QStringList UpdatePrice{
    QStringLiteral("UPDATE PRICE_LIST SET PRICE = :prmPRICE"),
    QStringLiteral("WHERE CD_SCHEMA = :prmCD_SCHEMA AND CD_ITEM = :prmCD_ITEM")};
inline const QStringList DeletePrice{
    QStringLiteral("DELETE FROM PRICE_LIST WHERE CD_SCHEMA = :prmCD_SCHEMA AND CD_ITEM = :prmCD_ITEM")};

// The price schemas by code, for the prices of an item not stored yet.
inline const QStringList QPriceSchemas{
    QStringLiteral("SELECT CD_SCHEMA FROM PRICE_SCHEMA ORDER BY CD_SCHEMA")};
// One stored picture (1 to 3) of an item, written on its own.
QStringList UpdatePicture(int ANumber);

} // namespace DMItems

// One choice of the order-by panel.
struct TOrderByChoice {
    QString NAME;
    QString DS_ORDER;
};

// The queries of the items model over its connection, and the rows the screens list.
class TDataModuleItems {
public:
    TDataModuleItems(TDBController& ADB, const TDisplayFormats& AFormats);

    std::unique_ptr<TQuery> QItems;
    // The list of one code, with its long texts and pictures.
    std::unique_ptr<TQuery> QItemByCode;
    std::unique_ptr<TQuery> QDefaultSchemas, QLargeColumns, QPropertiesForFields, QPropertyValues;
    TItemsListModel Items;
    std::unique_ptr<TQuery> QTaxes, QCatalogues, QItemTypes, QFamilies, QPackageTypes, QWarnings, QColors,
        QMnfStations, QPrices, QItemProperties, QFilesItem, QImagesItem;
    std::unique_ptr<TQuery> QFilterFamilies, QFilterItemTypes, QFilterCatalogues, QFilterPackageTypes,
        QFilterTaxes, QFilterColors, QFilterWarnings, QFilterMnfStations;
    std::vector<TOrderByChoice> cdsOrderBy;
};
