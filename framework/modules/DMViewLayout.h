#pragma once

#include "Corvelan.DBTypes.h"

#include <QStringList>

// The statements on VIEW_LAYOUT; every value is a parameter.
namespace DMViewLayout {

inline const QStringList Load{"SELECT LAYOUT_MAIN_VIEW, LAYOUT_LINES_VIEW, LAYOUT_AUX_VIEW FROM VIEW_LAYOUT",
                              "WHERE CD_USER = :prmCD_USER AND VIEW_NAME = :prmVIEW_NAME"};

inline const QStringList Insert{
    "INSERT INTO VIEW_LAYOUT (CD_USER, VIEW_NAME, LAYOUT_MAIN_VIEW, LAYOUT_LINES_VIEW, LAYOUT_AUX_VIEW)",
    "VALUES (:prmCD_USER, :prmVIEW_NAME, :prmLAYOUT_MAIN_VIEW, :prmLAYOUT_LINES_VIEW, :prmLAYOUT_AUX_VIEW)"};

// The rows of a key; on Firebird and InterBase regardless of case, `collate` following
// each side.
QStringList Delete(TDBType dbType, const QString& collate);

} // namespace DMViewLayout
