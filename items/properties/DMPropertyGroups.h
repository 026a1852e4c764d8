#pragma once

#include "Corvelan.DBTypes.h"
#include "DMMasterData.h"
#include "ModelMasterData.h"

// The SQL texts of the property groups model. Every value is a bound parameter.
namespace DMPropertyGroups {

inline const QStringList QPropertyGroups{QStringLiteral("SELECT CD_PROPERTY_GROUP, DS_PROPERTY_GROUP"),
                                         QStringLiteral("FROM PROPERTY_GROUPS")};

inline const TMasterDataSQL Statements{
    QPropertyGroups,
    QPropertyGroups + QStringList{QStringLiteral("WHERE CD_PROPERTY_GROUP = :prmCD_PROPERTY_GROUP")},
    {QStringLiteral("INSERT INTO PROPERTY_GROUPS (CD_PROPERTY_GROUP, DS_PROPERTY_GROUP)"),
     QStringLiteral("VALUES (:prmCD_PROPERTY_GROUP, :prmDS_PROPERTY_GROUP)")},
    {QStringLiteral("UPDATE PROPERTY_GROUPS SET CD_PROPERTY_GROUP = :prmCD_PROPERTY_GROUP,"),
     QStringLiteral("DS_PROPERTY_GROUP = :prmDS_PROPERTY_GROUP"),
     QStringLiteral("WHERE CD_PROPERTY_GROUP = :prmOLD_CD_PROPERTY_GROUP")},
    {QStringLiteral("DELETE FROM PROPERTY_GROUPS WHERE CD_PROPERTY_GROUP = :prmCD_PROPERTY_GROUP")}};

// The members of a group with the attributes of their property types.
inline const QStringList QProperties{
    QStringLiteral(
        "SELECT PRO.CD_PROPERTY_GROUP, PRO.NM_PROPERTY, PRO.CD_PROPERTY_TYPE, PT.DS_PROPERTY_TYPE,"),
    QStringLiteral("PT.DATA_TYPE, PT.ALLOW_NULL, PT.MAX_LENGTH, PT.WITH_SIGN, PT.VALUE_RANGE, PT.VALUE_MAX,"),
    QStringLiteral("PT.VALUE_MIN, PT.DECIMAL_POSITIONS, PT.DEFAULT_VALUE"),
    QStringLiteral("FROM PROPERTIES PRO"),
    QStringLiteral("LEFT JOIN PROPERTY_TYPES PT ON PT.CD_PROPERTY_TYPE = PRO.CD_PROPERTY_TYPE"),
    QStringLiteral("WHERE PRO.CD_PROPERTY_GROUP = :prmCD_PROPERTY_GROUP"),
    QStringLiteral("ORDER BY PRO.NM_PROPERTY")};

inline const QStringList QPropertyTypeExists{
    QStringLiteral("SELECT COUNT(*) FROM PROPERTIES"),
    QStringLiteral(
        "WHERE CD_PROPERTY_GROUP = :prmCD_PROPERTY_GROUP AND CD_PROPERTY_TYPE = :prmCD_PROPERTY_TYPE")};

inline const QStringList QMaxPropertyNum{QStringLiteral(
    "SELECT MAX(NM_PROPERTY) FROM PROPERTIES WHERE CD_PROPERTY_GROUP = :prmCD_PROPERTY_GROUP")};

inline const QStringList InsertProperty{
    QStringLiteral("INSERT INTO PROPERTIES (CD_PROPERTY_GROUP, NM_PROPERTY, CD_PROPERTY_TYPE)"),
    QStringLiteral("VALUES (:prmCD_PROPERTY_GROUP, :prmNM_PROPERTY, :prmCD_PROPERTY_TYPE)")};

inline const QStringList DeleteProperty{
    QStringLiteral("DELETE FROM PROPERTIES"),
    QStringLiteral("WHERE CD_PROPERTY_GROUP = :prmCD_PROPERTY_GROUP AND NM_PROPERTY = :prmNM_PROPERTY")};

// Holds the group's row until the end of the transaction, so that members are added
// to one group one at a time.
inline QStringList LockGroup(TDBType ADBType) {
    if (ADBType == TDBType::dbtMSSQL)
        return {QStringLiteral("SELECT CD_PROPERTY_GROUP FROM PROPERTY_GROUPS WITH (UPDLOCK, ROWLOCK)"),
                QStringLiteral("WHERE CD_PROPERTY_GROUP = :prmCD_PROPERTY_GROUP")};
    return {QStringLiteral("SELECT CD_PROPERTY_GROUP FROM PROPERTY_GROUPS"),
            QStringLiteral("WHERE CD_PROPERTY_GROUP = :prmCD_PROPERTY_GROUP"), QStringLiteral("WITH LOCK")};
}

inline const QStringList QGroupProperties{
    QStringLiteral("SELECT PRO.CD_PROPERTY_TYPE FROM PROPERTY_GROUPS PG"),
    QStringLiteral("LEFT JOIN PROPERTIES PRO ON PRO.CD_PROPERTY_GROUP = PG.CD_PROPERTY_GROUP"),
    QStringLiteral("WHERE PG.CD_PROPERTY_GROUP = :prmCD_PROPERTY_GROUP"),
    QStringLiteral("ORDER BY PRO.NM_PROPERTY")};

inline const QStringList QItemProperties{QStringLiteral("SELECT IP.CD_PROPERTY_TYPE FROM ITEMS I"),
                                         QStringLiteral("JOIN ITEM_PROPERTIES IP ON IP.CD_ITEM = I.CD_ITEM"),
                                         QStringLiteral("WHERE I.CD_ITEM = :prmCD_ITEM AND I.ACTIVE = 'Y'"),
                                         QStringLiteral("ORDER BY IP.CD_PROPERTY_TYPE")};

// The active items whose own family names the group.
inline const QStringList QItemsOfGroup{QStringLiteral("SELECT I.CD_ITEM FROM ITEMS I"),
                                       QStringLiteral("JOIN FAMILIES F ON F.CD_FAMILY = I.CD_FAMILY"),
                                       QStringLiteral("WHERE F.CD_PROPERTY_GROUP = :prmCD_PROPERTY_GROUP"),
                                       QStringLiteral("AND I.ACTIVE = 'Y'"),
                                       QStringLiteral("ORDER BY I.CD_ITEM")};

inline const QStringList InsertItemProperty{
    QStringLiteral("INSERT INTO ITEM_PROPERTIES (CD_ITEM, CD_PROPERTY_TYPE, PROPERTY_VALUE)"),
    QStringLiteral("VALUES (:prmCD_ITEM, :prmCD_PROPERTY_TYPE, :prmPROPERTY_VALUE)")};

inline const QStringList DeleteItemProperty{
    QStringLiteral("DELETE FROM ITEM_PROPERTIES"),
    QStringLiteral("WHERE CD_ITEM = :prmCD_ITEM AND CD_PROPERTY_TYPE = :prmCD_PROPERTY_TYPE")};

inline const QList<TSearchedColumn> SearchedColumns{
    {QStringLiteral("CD_PROPERTY_GROUP"), TSearchedColumn::Text},
    {QStringLiteral("DS_PROPERTY_GROUP"), TSearchedColumn::Text}};

} // namespace DMPropertyGroups
