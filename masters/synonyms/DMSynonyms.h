#pragma once

#include "DMMasterData.h"
#include "ModelMasterData.h"

// The SQL texts of the synonyms model.
namespace DMSynonyms {

inline const QStringList QSynonyms{QStringLiteral("SELECT FIELD_NAME    ,"),
                                   QStringLiteral("SYNONYM_NAME  ,"), QStringLiteral("SYNONYM_TWO"),
                                   QStringLiteral("FROM SYNONYMS")};

// Every row, as the dictionary and the lists read them.
inline const QStringList AllRows{QStringLiteral("SELECT FIELD_NAME  , "), QStringLiteral("SYNONYM_NAME, "),
                                 QStringLiteral("SYNONYM_TWO"), QStringLiteral("FROM SYNONYMS"),
                                 QStringLiteral("ORDER BY FIELD_NAME")};

inline const TMasterDataSQL Statements{
    QSynonyms,
    QSynonyms + QStringList{QStringLiteral("WHERE FIELD_NAME = :prmFIELD_NAME")},
    {QStringLiteral("INSERT INTO SYNONYMS (FIELD_NAME, SYNONYM_NAME, SYNONYM_TWO)"),
     QStringLiteral("VALUES (:prmFIELD_NAME, :prmSYNONYM_NAME, :prmSYNONYM_TWO)")},
    {QStringLiteral("UPDATE SYNONYMS SET FIELD_NAME = :prmFIELD_NAME, SYNONYM_NAME = :prmSYNONYM_NAME, "
                    "SYNONYM_TWO = :prmSYNONYM_TWO"),
     QStringLiteral("WHERE FIELD_NAME = :prmOLD_FIELD_NAME")},
    {QStringLiteral("DELETE FROM SYNONYMS WHERE FIELD_NAME = :prmFIELD_NAME")}};

// Field name, synonym and second synonym, whatever their case.
inline const QList<TSearchedColumn> SearchedColumns{{QStringLiteral("FIELD_NAME"), TSearchedColumn::Text},
                                                    {QStringLiteral("SYNONYM_NAME"), TSearchedColumn::Text},
                                                    {QStringLiteral("SYNONYM_TWO"), TSearchedColumn::Text}};

} // namespace DMSynonyms
