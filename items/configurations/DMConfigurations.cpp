#include "DMConfigurations.h"

#include "ConfigMemberFields.h"

namespace DMConfigurations {

namespace {

QStringList BuildStoredColumns() {
    QStringList columns{
        QStringLiteral("CD_PARENT"), QStringLiteral("NM_COMPONENT"),  QStringLiteral("DS_PIECE"),
        QStringLiteral("PACKAGE"),   QStringLiteral("MNF_PATH"),      QStringLiteral("ORIENTATION"),
        QStringLiteral("LAYOUT"),    QStringLiteral("USE_DRAWING_2"), QStringLiteral("USE_DRAWING_3")};
    for (const QChar n : {u'1', u'2', u'3'})
        columns << QStringLiteral("USE_OPAC_") + n << QStringLiteral("OPACITY_") + n
                << QStringLiteral("HIDE_") + n;
    return columns << ConfigMemberFormulaColumns() << QStringLiteral("SCRIPT_INITIAL")
                   << QStringLiteral("SCRIPT_FINAL");
}

QStringList Parameters(const QStringList& AColumns) {
    QStringList params;
    for (const QString& column : AColumns)
        params << QStringLiteral(":prm") + column;
    return params;
}

// "(:prmCODE0, ..., :prmCODE<n-1>)" for the reads by lists of codes.
QString CodeList() {
    QStringList names;
    for (int i = 0; i < CodesPerRead; ++i)
        names << QStringLiteral("CODE") + QString::number(i);
    return u'(' + Parameters(names).join(QStringLiteral(", ")) + u')';
}

} // namespace

const QStringList& StoredColumns() {
    static const QStringList columns = BuildStoredColumns();
    return columns;
}

QStringList QItems() {
    return {
        QStringLiteral("SELECT ITM.CD_ITEM, ITM.CD_FAMILY, ITM.DS_ITEM, ITM.CD_COLOR, COL.DS_COLOR,"),
        QStringLiteral("ITM.DIM_X, ITM.DIM_Y, ITM.DIM_Z, ITM.CD_ITEM_TYPE, ITM.URL_VIDEO, TYP.CSG_OBJECT,"),
        QStringLiteral("ITM.DS_EXPANDED, ITM.DS_TECHNICAL FROM ITEMS ITM"),
        QStringLiteral("LEFT JOIN COLORS COL ON COL.CD_COLOR = ITM.CD_COLOR"),
        QStringLiteral("LEFT JOIN ITEM_TYPES TYP ON TYP.CD_ITEM_TYPE = ITM.CD_ITEM_TYPE")};
}

QStringList QConfigurations() {
    return {QStringLiteral("SELECT ") + StoredColumns().join(QStringLiteral(", ")),
            QStringLiteral("FROM CONFIGURATIONS"),
            QStringLiteral("WHERE CD_PARENT = :prmCD_PARENT AND NM_COMPONENT = :prmNM_COMPONENT")};
}

QString CodeParameter(int AIndex) {
    return QStringLiteral("prmCODE") + QString::number(AIndex);
}

QStringList ExpansionRows() {
    QStringList columns = StoredColumns();
    columns.removeOne(QStringLiteral("MNF_PATH"));
    return {QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")),
            QStringLiteral("FROM CONFIGURATIONS"), QStringLiteral("WHERE CD_PARENT IN ") + CodeList()};
}

QStringList ItemFacts() {
    return {
        QStringLiteral(
            "SELECT ITM.CD_ITEM, ITM.DS_ITEM, TYP.CD_MNF_STATION, STA.DS_MNF_STATION, TYP.CSG_OBJECT,"),
        QStringLiteral("SCH.CD_SCHEMA, SCH.APPLY_TO, CAST(LST.PRICE AS VARCHAR(32)) AS PRICE FROM ITEMS ITM"),
        QStringLiteral("LEFT JOIN ITEM_TYPES TYP ON TYP.CD_ITEM_TYPE = ITM.CD_ITEM_TYPE"),
        QStringLiteral("LEFT JOIN MNF_STATIONS STA ON STA.CD_MNF_STATION = TYP.CD_MNF_STATION"),
        QStringLiteral("LEFT JOIN PRICE_LIST LST ON LST.CD_ITEM = ITM.CD_ITEM"),
        QStringLiteral(
            "LEFT JOIN PRICE_SCHEMA SCH ON SCH.CD_SCHEMA = LST.CD_SCHEMA AND SCH.IS_DEFAULT = 'Y'"),
        QStringLiteral("WHERE ITM.CD_ITEM IN ") + CodeList()};
}

QStringList ItemProperties() {
    return {
        QStringLiteral(
            "SELECT PRP.CD_ITEM, PRP.CD_PROPERTY_TYPE, PRP.PROPERTY_VALUE, TYP.DATA_TYPE, TYP.MAX_LENGTH,"),
        QStringLiteral("TYP.DECIMAL_POSITIONS FROM ITEM_PROPERTIES PRP"),
        QStringLiteral("LEFT JOIN PROPERTY_TYPES TYP ON TYP.CD_PROPERTY_TYPE = PRP.CD_PROPERTY_TYPE"),
        QStringLiteral("WHERE PRP.CD_ITEM IN ") + CodeList() +
            QStringLiteral(" ORDER BY PRP.CD_PROPERTY_TYPE")};
}

QStringList StoredChildsOf() {
    return {QStringLiteral("SELECT ") + StoredColumns().join(QStringLiteral(", ")),
            QStringLiteral("FROM CONFIGURATIONS WHERE CD_PARENT = :prmCD_PARENT ORDER BY NM_COMPONENT")};
}

QStringList InsertRow() {
    return {QStringLiteral("INSERT INTO CONFIGURATIONS (") + StoredColumns().join(QStringLiteral(", ")) +
                u')',
            QStringLiteral("VALUES (") + Parameters(StoredColumns()).join(QStringLiteral(", ")) + u')'};
}

QStringList UpdateRow() {
    QStringList assignments;
    for (const QString& column : StoredColumns().mid(2))
        assignments << column + QStringLiteral(" = :prm") + column;
    return {QStringLiteral("UPDATE CONFIGURATIONS SET ") + assignments.join(QStringLiteral(", ")),
            QStringLiteral("WHERE CD_PARENT = :prmCD_PARENT AND NM_COMPONENT = :prmNM_COMPONENT")};
}

namespace {

QString ItemCodeList(int ACount) {
    QStringList params;
    for (int i = 0; i < ACount; ++i)
        params << QStringLiteral(":prmCD_ITEM") + QString::number(i);
    return u'(' + params.join(QStringLiteral(", ")) + u')';
}

} // namespace

QStringList DeployItems(int ACount) {
    const QString ownShape =
        QStringLiteral("CASE WHEN TYP.CSG_OBJECT IN ") + OwnShapeKinds + QStringLiteral(" THEN ");
    return {QStringLiteral("SELECT ITM.CD_ITEM, ITM.CD_COLOR,"),
            ownShape + QStringLiteral("ITM.SCRIPT_DRAWING END AS SCRIPT_DRAWING,"),
            ownShape + QStringLiteral("ITM.SCRIPT_STL END AS SCRIPT_STL,"),
            QStringLiteral("LST.PRICE, SCH.APPLY_TO, SCH.CD_SCHEMA"),
            QStringLiteral("FROM ITEMS ITM"),
            QStringLiteral("LEFT JOIN ITEM_TYPES TYP ON TYP.CD_ITEM_TYPE = ITM.CD_ITEM_TYPE"),
            QStringLiteral("LEFT JOIN (PRICE_LIST LST JOIN PRICE_SCHEMA SCH"),
            QStringLiteral(
                "ON SCH.CD_SCHEMA = LST.CD_SCHEMA AND SCH.IS_DEFAULT = 'Y') ON LST.CD_ITEM = ITM.CD_ITEM"),
            QStringLiteral("WHERE ITM.CD_ITEM IN ") + ItemCodeList(ACount)};
}

} // namespace DMConfigurations
