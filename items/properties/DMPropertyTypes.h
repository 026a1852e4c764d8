#pragma once

#include "DMMasterData.h"
#include "ModelMasterData.h"

// The SQL texts of the property types model.
namespace DMPropertyTypes {

inline const QStringList QPropertyTypes{
    QStringLiteral(
        "SELECT CD_PROPERTY_TYPE, DS_PROPERTY_TYPE, DATA_TYPE, ALLOW_NULL, MAX_LENGTH, WITH_SIGN,"),
    QStringLiteral("VALUE_RANGE, VALUE_MAX, VALUE_MIN, DECIMAL_POSITIONS, DEFAULT_VALUE"),
    QStringLiteral("FROM PROPERTY_TYPES")};

inline const TMasterDataSQL Statements{
    QPropertyTypes,
    QPropertyTypes + QStringList{QStringLiteral("WHERE CD_PROPERTY_TYPE = :prmCD_PROPERTY_TYPE")},
    {QStringLiteral("INSERT INTO PROPERTY_TYPES (CD_PROPERTY_TYPE, DS_PROPERTY_TYPE, DATA_TYPE, ALLOW_NULL,"),
     QStringLiteral(
         "MAX_LENGTH, WITH_SIGN, VALUE_RANGE, VALUE_MAX, VALUE_MIN, DECIMAL_POSITIONS, DEFAULT_VALUE)"),
     QStringLiteral("VALUES (:prmCD_PROPERTY_TYPE, :prmDS_PROPERTY_TYPE, :prmDATA_TYPE, :prmALLOW_NULL,"),
     QStringLiteral(":prmMAX_LENGTH, :prmWITH_SIGN, :prmVALUE_RANGE, :prmVALUE_MAX, :prmVALUE_MIN,"),
     QStringLiteral(":prmDECIMAL_POSITIONS, :prmDEFAULT_VALUE)")},
    {QStringLiteral("UPDATE PROPERTY_TYPES SET CD_PROPERTY_TYPE = :prmCD_PROPERTY_TYPE,"),
     QStringLiteral("DS_PROPERTY_TYPE = :prmDS_PROPERTY_TYPE, DATA_TYPE = :prmDATA_TYPE,"),
     QStringLiteral("ALLOW_NULL = :prmALLOW_NULL, MAX_LENGTH = :prmMAX_LENGTH, WITH_SIGN = :prmWITH_SIGN,"),
     QStringLiteral("VALUE_RANGE = :prmVALUE_RANGE, VALUE_MAX = :prmVALUE_MAX, VALUE_MIN = :prmVALUE_MIN,"),
     QStringLiteral("DECIMAL_POSITIONS = :prmDECIMAL_POSITIONS, DEFAULT_VALUE = :prmDEFAULT_VALUE"),
     QStringLiteral("WHERE CD_PROPERTY_TYPE = :prmOLD_CD_PROPERTY_TYPE")},
    {QStringLiteral("DELETE FROM PROPERTY_TYPES WHERE CD_PROPERTY_TYPE = :prmCD_PROPERTY_TYPE")}};

inline const QStringList QPreviouslyExists{
    QStringLiteral("SELECT CD_PROPERTY_TYPE FROM PROPERTY_TYPES WHERE CD_PROPERTY_TYPE = :prmCODE")};

// A search text matches a code, a description, a data-type letter, a maximum length
// or an allow-null flag.
inline const QList<TSearchedColumn> SearchedColumns{
    {QStringLiteral("CD_PROPERTY_TYPE"), TSearchedColumn::Text},
    {QStringLiteral("DS_PROPERTY_TYPE"), TSearchedColumn::Text},
    {QStringLiteral("DATA_TYPE"), TSearchedColumn::Text},
    {QStringLiteral("MAX_LENGTH"), TSearchedColumn::Number},
    {QStringLiteral("ALLOW_NULL"), TSearchedColumn::Text}};

} // namespace DMPropertyTypes
