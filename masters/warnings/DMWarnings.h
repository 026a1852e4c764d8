#pragma once

#include "DMMasterData.h"
#include "ModelMasterData.h"

// The SQL texts of the warnings model.
namespace DMWarnings {

inline const QStringList QWarnings{QStringLiteral("SELECT CD_WARNING, DS_WARNING, COLOR_PATTERN, WARN_SOUND"),
                                   QStringLiteral("FROM WARNINGS")};

// The sound changes only through the sound commands, so a Modify never writes it.
inline const TMasterDataSQL Statements{
    QWarnings,
    QWarnings + QStringList{QStringLiteral("WHERE CD_WARNING = :prmCD_WARNING")},
    {QStringLiteral("INSERT INTO WARNINGS (CD_WARNING, DS_WARNING, COLOR_PATTERN, WARN_SOUND)"),
     QStringLiteral("VALUES (:prmCD_WARNING, :prmDS_WARNING, :prmCOLOR_PATTERN, :prmWARN_SOUND)")},
    {QStringLiteral("UPDATE WARNINGS SET CD_WARNING = :prmCD_WARNING, DS_WARNING = :prmDS_WARNING, "
                    "COLOR_PATTERN = :prmCOLOR_PATTERN"),
     QStringLiteral("WHERE CD_WARNING = :prmOLD_CD_WARNING")},
    {QStringLiteral("DELETE FROM WARNINGS WHERE CD_WARNING = :prmCD_WARNING")}};

inline const QStringList SetSound{QStringLiteral("UPDATE WARNINGS SET WARN_SOUND = :prmWARN_SOUND"),
                                  QStringLiteral("WHERE CD_WARNING = :prmCD_WARNING")};

inline const QStringList StoredColors{QStringLiteral("SELECT DISTINCT COLOR_PATTERN FROM WARNINGS")};

// The colour and the sound are not searched.
inline const QList<TSearchedColumn> SearchedColumns{{QStringLiteral("CD_WARNING"), TSearchedColumn::Text},
                                                    {QStringLiteral("DS_WARNING"), TSearchedColumn::Text}};

} // namespace DMWarnings
