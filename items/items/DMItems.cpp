#include "DMItems.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.SQLText.h"
#include "ORMItems.h"

namespace DMItems {

namespace {

// The price of the item in the schema of the first parameter, else in the default
// schema of that side (the second parameter).
QString PriceColumn(const QString& AParam, const QString& ADefaultParam, const QString& AAlias) {
    return QStringLiteral(
               "COALESCE((SELECT PRICE FROM PRICE_LIST WHERE CD_SCHEMA = :%1 AND CD_ITEM = ITM.CD_ITEM),"
               " (SELECT PRICE FROM PRICE_LIST WHERE CD_SCHEMA = :%2 AND CD_ITEM = ITM.CD_ITEM)) AS %3,")
        .arg(AParam, ADefaultParam, AAlias);
}

} // namespace

QString HasConfigurationColumn(TDBType ADBType) {
    const QString exists = QStringLiteral(
        "CASE WHEN EXISTS (SELECT CD_PARENT FROM CONFIGURATIONS WHERE CD_PARENT = ITM.CD_ITEM)");
    if (ADBType == TDBType::dbtMSSQL)
        return exists + QStringLiteral(" THEN CAST('Y' AS NVARCHAR(1)) ELSE CAST('N' AS NVARCHAR(1)) END"
                                       " AS HAS_CONFIGURATION,");
    return exists + QStringLiteral(" THEN 'Y' ELSE 'N' END AS HAS_CONFIGURATION,");
}

QStringList QItems(TDBType ADBType, bool AWithLargeColumns) {
    QStringList lines{
        QStringLiteral(
            "SELECT ITM.CD_ITEM, ITM.QTY_QUANTITY, ITM.CD_FAMILY, ITM.CD_CATALOGUE, CAT.DS_CATALOGUE,"),
        QStringLiteral("FAM.DS_FAMILY,"),
        HasConfigurationColumn(ADBType),
        QStringLiteral("ITM.FORMULA_CALC_PRICE, ITM.FORMULA_CALC_COST,"),
        PriceColumn(QStringLiteral("prmSLS_SCHEMA"), QStringLiteral("prmDEF_SLS_SCHEMA"),
                    QStringLiteral("PRICE")),
        PriceColumn(QStringLiteral("prmPRS_SCHEMA"), QStringLiteral("prmDEF_PRS_SCHEMA"),
                    QStringLiteral("COST")),
        QStringLiteral(
            "ITM.DS_ITEM, ITM.CD_TAX, TAX.DS_TAX, TAX.PRC_TAX, ITP.CD_MEASURE_UNIT, MSU.DS_MEASURE_UNIT,"),
        QStringLiteral("ITP.CD_MNF_STATION, MST.DS_MNF_STATION, ITP.CD_PACKAGE_TYPE, PKT.DS_PACKAGE_TYPE,"),
        QStringLiteral(
            "ITP.CD_WARNING, WRN.DS_WARNING, ITM.CD_COLOR, COL.DS_COLOR, ITM.DIM_X, ITM.DIM_Y, ITM.DIM_Z,"),
        QStringLiteral("ITM.CD_ITEM_TYPE, ITM.URL_VIDEO, ITP.DS_ITEM_TYPE, ITP.CSG_OBJECT,"),
        QStringLiteral(
            "ITM.FREE_FIELD_PRS_1, ITM.FREE_FIELD_PRS_2, ITM.FREE_FIELD_PRS_3, ITM.FREE_FIELD_PRS_4,"),
        QStringLiteral(
            "ITM.FREE_FIELD_PRS_5, ITM.FREE_FIELD_SLS_1, ITM.FREE_FIELD_SLS_2, ITM.FREE_FIELD_SLS_3,"),
        QStringLiteral("ITM.FREE_FIELD_SLS_4, ITM.FREE_FIELD_SLS_5, ITM.ACTIVE, ITM.ACCOUNTING_PRS,"),
        QStringLiteral(
            "ITM.ACCOUNTING_SLS, ITM.DTE_ENTRY, ITM.DTE_UPDATE, ITM.QTY_ORDER_POINT, ITM.QTY_MINIM"),
        AWithLargeColumns ? QStringLiteral(", ITM.") + LargeColumns.join(QStringLiteral(", ITM."))
                          : QString(),
        QStringLiteral("FROM ITEMS ITM"),
        QStringLiteral("LEFT JOIN CATALOGUES CAT ON CAT.CD_CATALOGUE = ITM.CD_CATALOGUE"),
        QStringLiteral("LEFT JOIN FAMILIES FAM ON FAM.CD_FAMILY = ITM.CD_FAMILY"),
        QStringLiteral("LEFT JOIN TAXES TAX ON TAX.CD_TAX = ITM.CD_TAX"),
        QStringLiteral("LEFT JOIN COLORS COL ON COL.CD_COLOR = ITM.CD_COLOR"),
        QStringLiteral("LEFT JOIN ITEM_TYPES ITP ON ITP.CD_ITEM_TYPE = ITM.CD_ITEM_TYPE"),
        QStringLiteral("LEFT JOIN MEASURE_UNITS MSU ON MSU.CD_MEASURE_UNIT = ITP.CD_MEASURE_UNIT"),
        QStringLiteral("LEFT JOIN PACKAGE_TYPES PKT ON PKT.CD_PACKAGE_TYPE = ITP.CD_PACKAGE_TYPE"),
        QStringLiteral("LEFT JOIN WARNINGS WRN ON WRN.CD_WARNING = ITP.CD_WARNING"),
        QStringLiteral("LEFT JOIN MNF_STATIONS MST ON MST.CD_MNF_STATION = ITP.CD_MNF_STATION")};
    lines.removeAll(QString());
    return lines;
}

QStringList QLargeColumns() {
    return {QStringLiteral("SELECT %1 FROM ITEMS").arg(LargeColumns.join(QStringLiteral(", "))),
            QStringLiteral("WHERE CD_ITEM = :prmCD_ITEM")};
}

QStringList InsertItem() {
    return SQLText::Insert(QStringLiteral("ITEMS"), TCustomItemOrm::StoredColumns());
}

QStringList UpdateItem(const QStringList& AColumns) {
    return SQLText::Update(QStringLiteral("ITEMS"), AColumns,
                           {QStringLiteral("WHERE CD_ITEM = :prmOLD_CD_ITEM")});
}

QStringList DeleteDependants(const QString& ATable) {
    return {QStringLiteral("DELETE FROM %1 WHERE CD_ITEM = :prmCD_ITEM").arg(ATable)};
}

QStringList CountItemRows(const QString& ATable, const QString& AColumn) {
    return {QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2 = :prmCD_ITEM").arg(ATable, AColumn)};
}

QStringList UpdatePicture(int ANumber) {
    if (ANumber < 1 || ANumber > 3) throw Exception(QStringLiteral("There is no picture %1").arg(ANumber));
    return {QStringLiteral("UPDATE ITEMS SET IMG_DRAW_%1 = :prmIMG_DRAW WHERE CD_ITEM = :prmCD_ITEM")
                .arg(ANumber)};
}

QStringList QFilterList(const QString& ATable, const QString& ACodeColumn,
                        const QString& ADescriptionColumn) {
    return {QStringLiteral("SELECT %1, %2 FROM %3").arg(ACodeColumn, ADescriptionColumn, ATable),
            QStringLiteral("ORDER BY %1").arg(ACodeColumn)};
}

const QStringList& CopiedConfigurationColumns() {
    static const QStringList copied{QStringLiteral("NM_COMPONENT"),
                                    QStringLiteral("FORMULA_CD_COMPONENT"),
                                    QStringLiteral("DS_PIECE"),
                                    QStringLiteral("\"PACKAGE\""),
                                    QStringLiteral("MNF_PATH"),
                                    QStringLiteral("CD_MNF_STATION"),
                                    QStringLiteral("FORMULA_QTY_QUANTITY"),
                                    QStringLiteral("FORMULA_DIM_X"),
                                    QStringLiteral("FORMULA_DIM_Y"),
                                    QStringLiteral("FORMULA_DIM_Z"),
                                    QStringLiteral("ORIENTATION"),
                                    QStringLiteral("LAYOUT"),
                                    QStringLiteral("FORMULA_ROT_X_1"),
                                    QStringLiteral("FORMULA_ROT_Y_1"),
                                    QStringLiteral("FORMULA_ROT_Z_1"),
                                    QStringLiteral("FORMULA_POS_X_1"),
                                    QStringLiteral("FORMULA_POS_Y_1"),
                                    QStringLiteral("FORMULA_POS_Z_1"),
                                    QStringLiteral("USE_OPAC_1"),
                                    QStringLiteral("OPACITY_1"),
                                    QStringLiteral("HIDE_1"),
                                    QStringLiteral("USE_DRAWING_2"),
                                    QStringLiteral("FORMULA_ROT_X_2"),
                                    QStringLiteral("FORMULA_ROT_Y_2"),
                                    QStringLiteral("FORMULA_ROT_Z_2"),
                                    QStringLiteral("FORMULA_POS_X_2"),
                                    QStringLiteral("FORMULA_POS_Y_2"),
                                    QStringLiteral("FORMULA_POS_Z_2"),
                                    QStringLiteral("USE_OPAC_2"),
                                    QStringLiteral("OPACITY_2"),
                                    QStringLiteral("HIDE_2"),
                                    QStringLiteral("USE_DRAWING_3"),
                                    QStringLiteral("FORMULA_ROT_X_3"),
                                    QStringLiteral("FORMULA_ROT_Y_3"),
                                    QStringLiteral("FORMULA_ROT_Z_3"),
                                    QStringLiteral("FORMULA_POS_X_3"),
                                    QStringLiteral("FORMULA_POS_Y_3"),
                                    QStringLiteral("FORMULA_POS_Z_3"),
                                    QStringLiteral("USE_OPAC_3"),
                                    QStringLiteral("OPACITY_3"),
                                    QStringLiteral("HIDE_3"),
                                    QStringLiteral("FORMULA_CD_COLOR"),
                                    QStringLiteral("FORMULA_PROGRAM_ID"),
                                    QStringLiteral("FORMULA_PRICE"),
                                    QStringLiteral("FORMULA_COST"),
                                    QStringLiteral("FORMULA_EXPLANATION"),
                                    QStringLiteral("SCRIPT_INITIAL"),
                                    QStringLiteral("SCRIPT_FINAL")};
    return copied;
}

QStringList CopyConfiguration() {
    const QString columns = CopiedConfigurationColumns().join(QStringLiteral(", "));
    return {QStringLiteral("INSERT INTO CONFIGURATIONS (CD_PARENT, %1)").arg(columns),
            QStringLiteral("SELECT :prmCD_NEW_PARENT, %1").arg(columns),
            QStringLiteral("FROM CONFIGURATIONS WHERE CD_PARENT = :prmCD_ORIGIN")};
}

QStringList CopyConfigurationRow() {
    const QStringList kept = CopiedConfigurationColumns().mid(1);
    const QString columns = kept.join(QStringLiteral(", "));
    return {QStringLiteral("INSERT INTO CONFIGURATIONS (CD_PARENT, NM_COMPONENT, %1)").arg(columns),
            QStringLiteral("SELECT :prmCD_NEW_PARENT, :prmNEW_NM_COMPONENT, %1").arg(columns),
            QStringLiteral(
                "FROM CONFIGURATIONS WHERE CD_PARENT = :prmCD_ORIGIN AND NM_COMPONENT = :prmNM_COMPONENT")};
}

QStringList QPriceItem(TDBType ADBType) {
    const QString from = ADBType == TDBType::dbtMSSQL
                             ? QStringLiteral("FROM ITEMS ITM CROSS JOIN PRICE_SCHEMA PS")
                             : QStringLiteral("FROM ITEMS ITM, PRICE_SCHEMA PS");
    return {QStringLiteral("SELECT ITM.CD_ITEM, ITM.DS_ITEM, PS.CD_SCHEMA,"),
            QStringLiteral("(SELECT PL.PRICE FROM PRICE_LIST PL"),
            QStringLiteral(" WHERE PL.CD_SCHEMA = PS.CD_SCHEMA AND PL.CD_ITEM = ITM.CD_ITEM) AS PRICE"),
            from,
            QStringLiteral("WHERE ITM.CD_ITEM = :prmCD_ITEM"),
            QStringLiteral("ORDER BY ITM.CD_ITEM, PS.CD_SCHEMA")};
}

} // namespace DMItems

TDataModuleItems::TDataModuleItems(TDBController& ADB, const TDisplayFormats& AFormats)
    : QItems(ADB.GetQuery(DMItems::QItems(ADB.DBType()))),
      QItemByCode(ADB.GetQuery(DMItems::QItems(ADB.DBType(), true) + QStringList{DMItems::CodeCondition})),
      QDefaultSchemas(ADB.GetQuery(DMItems::QDefaultSchemas)),
      QLargeColumns(ADB.GetQuery(DMItems::QLargeColumns())),
      QPropertiesForFields(ADB.GetQuery(DMItems::QItemPropertyList)),
      QPropertyValues(ADB.GetQuery(DMItems::QPropertyValues)), Items(AFormats),
      QTaxes(ADB.GetQuery(DMItems::QTaxes)), QCatalogues(ADB.GetQuery(DMItems::QCatalogues)),
      QItemTypes(ADB.GetQuery(DMItems::QItemTypes)), QFamilies(ADB.GetQuery(DMItems::QFamilies)),
      QPackageTypes(ADB.GetQuery(DMItems::QPackageTypes)), QWarnings(ADB.GetQuery(DMItems::QWarnings)),
      QColors(ADB.GetQuery(DMItems::QColors)), QMnfStations(ADB.GetQuery(DMItems::QMnfStations)),
      QPrices(ADB.GetQuery(DMItems::QPrices)), QItemProperties(ADB.GetQuery(DMItems::QItemProperties)),
      QFilesItem(ADB.GetQuery(DMItems::QFilesItem)), QImagesItem(ADB.GetQuery(DMItems::QImagesItem)),
      QFilterFamilies(ADB.GetQuery(DMItems::QFilterList(
          QStringLiteral("FAMILIES"), QStringLiteral("CD_FAMILY"), QStringLiteral("DS_FAMILY")))),
      QFilterItemTypes(ADB.GetQuery(DMItems::QFilterList(
          QStringLiteral("ITEM_TYPES"), QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("DS_ITEM_TYPE")))),
      QFilterCatalogues(ADB.GetQuery(DMItems::QFilterList(
          QStringLiteral("CATALOGUES"), QStringLiteral("CD_CATALOGUE"), QStringLiteral("DS_CATALOGUE")))),
      QFilterPackageTypes(ADB.GetQuery(DMItems::QFilterList(QStringLiteral("PACKAGE_TYPES"),
                                                            QStringLiteral("CD_PACKAGE_TYPE"),
                                                            QStringLiteral("DS_PACKAGE_TYPE")))),
      QFilterTaxes(ADB.GetQuery(
          DMItems::QFilterList(QStringLiteral("TAXES"), QStringLiteral("CD_TAX"), QStringLiteral("DS_TAX")))),
      QFilterColors(ADB.GetQuery(DMItems::QFilterList(QStringLiteral("COLORS"), QStringLiteral("CD_COLOR"),
                                                      QStringLiteral("DS_COLOR")))),
      QFilterWarnings(ADB.GetQuery(DMItems::QFilterList(
          QStringLiteral("WARNINGS"), QStringLiteral("CD_WARNING"), QStringLiteral("DS_WARNING")))),
      QFilterMnfStations(
          ADB.GetQuery(DMItems::QFilterList(QStringLiteral("MNF_STATIONS"), QStringLiteral("CD_MNF_STATION"),
                                            QStringLiteral("DS_MNF_STATION")))) {}
