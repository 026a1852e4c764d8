#pragma once

#include "Corvelan.DBTypes.h"
#include "DMMasterData.h"
#include "ModelMasterData.h"

// The SQL texts of the families model. Every value is a bound parameter.
namespace DMFamilies {

inline const QStringList QFamilies{
    QStringLiteral(
        "SELECT FA1.CD_FAMILY, FA1.DS_FAMILY, FA1.CD_FAMILY_PARENT, FA2.DS_FAMILY AS DS_FAMILY_PARENT,"),
    QStringLiteral("FA1.CD_PROPERTY_GROUP, PG.DS_PROPERTY_GROUP"), QStringLiteral("FROM FAMILIES FA1"),
    QStringLiteral("LEFT JOIN FAMILIES FA2 ON FA2.CD_FAMILY = FA1.CD_FAMILY_PARENT"),
    QStringLiteral("LEFT JOIN PROPERTY_GROUPS PG ON PG.CD_PROPERTY_GROUP = FA1.CD_PROPERTY_GROUP")};

inline const QString RootsCondition = QStringLiteral("WHERE FA1.CD_FAMILY_PARENT IS NULL");

inline const TMasterDataSQL Statements{
    QFamilies,
    QFamilies + QStringList{QStringLiteral("WHERE FA1.CD_FAMILY = :prmCD_FAMILY")},
    {QStringLiteral("INSERT INTO FAMILIES (CD_FAMILY, DS_FAMILY, CD_FAMILY_PARENT, CD_PROPERTY_GROUP)"),
     QStringLiteral("VALUES (:prmCD_FAMILY, :prmDS_FAMILY, :prmCD_FAMILY_PARENT, :prmCD_PROPERTY_GROUP)")},
    {QStringLiteral("UPDATE FAMILIES SET CD_FAMILY = :prmCD_FAMILY, DS_FAMILY = :prmDS_FAMILY,"),
     QStringLiteral("CD_FAMILY_PARENT = :prmCD_FAMILY_PARENT, CD_PROPERTY_GROUP = :prmCD_PROPERTY_GROUP"),
     QStringLiteral("WHERE CD_FAMILY = :prmOLD_CD_FAMILY")},
    {QStringLiteral("DELETE FROM FAMILIES WHERE CD_FAMILY = :prmCD_FAMILY")}};

inline const QStringList QPropertyGroups{
    QStringLiteral("SELECT CD_PROPERTY_GROUP, DS_PROPERTY_GROUP FROM PROPERTY_GROUPS"),
    QStringLiteral("ORDER BY CD_PROPERTY_GROUP")};

// The parent link of one family; holding the row (Lock) keeps another user's move
// of it out until the end of the transaction.
inline QStringList QParent(TDBType ADBType, bool ALock) {
    if (!ALock)
        return {QStringLiteral("SELECT CD_FAMILY_PARENT FROM FAMILIES WHERE CD_FAMILY = :prmCD_FAMILY")};
    if (ADBType == TDBType::dbtMSSQL)
        return {QStringLiteral("SELECT CD_FAMILY_PARENT FROM FAMILIES WITH (UPDLOCK, ROWLOCK)"),
                QStringLiteral("WHERE CD_FAMILY = :prmCD_FAMILY")};
    return {QStringLiteral("SELECT CD_FAMILY_PARENT FROM FAMILIES WHERE CD_FAMILY = :prmCD_FAMILY"),
            QStringLiteral("WITH LOCK")};
}

inline const QStringList AssignParent{QStringLiteral(
    "UPDATE FAMILIES SET CD_FAMILY_PARENT = :prmCD_FAMILY_PARENT WHERE CD_FAMILY = :prmCD_FAMILY")};

inline const QStringList ClearParent{
    QStringLiteral("UPDATE FAMILIES SET CD_FAMILY_PARENT = NULL WHERE CD_FAMILY = :prmCD_FAMILY")};

inline const QStringList QPreviouslyExists{
    QStringLiteral("SELECT CD_FAMILY FROM FAMILIES WHERE CD_FAMILY = :prmCD_FAMILY")};

// The property-type columns the families' property types are read with.
inline const QString PropertyTypeColumns =
    QStringLiteral("SELECT PT.CD_PROPERTY_TYPE, PT.DS_PROPERTY_TYPE, PT.DATA_TYPE, PT.MAX_LENGTH, "
                   "PT.ALLOW_NULL, PT.WITH_SIGN,"
                   " PT.VALUE_MAX, PT.VALUE_MIN, PT.DECIMAL_POSITIONS, PT.VALUE_RANGE, PT.DEFAULT_VALUE");

// The member types of the group of one family, the family a parameter of that name.
inline QString GroupTypesOf(const QString& AParam) {
    return QStringLiteral("SELECT PRO.CD_PROPERTY_TYPE FROM FAMILIES F"
                          " JOIN PROPERTIES PRO ON PRO.CD_PROPERTY_GROUP = F.CD_PROPERTY_GROUP"
                          " WHERE F.CD_FAMILY = :%1")
        .arg(AParam);
}

inline const QList<TSearchedColumn> SearchedColumns{
    {QStringLiteral("FA1.CD_FAMILY"), TSearchedColumn::Text},
    {QStringLiteral("FA1.DS_FAMILY"), TSearchedColumn::Text},
    {QStringLiteral("FA1.CD_FAMILY_PARENT"), TSearchedColumn::Text},
    {QStringLiteral("FA1.CD_PROPERTY_GROUP"), TSearchedColumn::Text}};

} // namespace DMFamilies
