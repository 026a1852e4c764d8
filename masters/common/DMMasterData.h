#pragma once

#include "Corvelan.DBTypes.h"

#include <QList>
#include <QString>

// One column of a master-data row's searched text.
struct TSearchedColumn {
    enum TKind { Text, Decimal2, Date, Number, DayMonthYear };
    QString Name;
    TKind Kind = Text;
};

// The searched text of a row for the engine: each column trimmed, null taken as
// empty, followed by "|", the whole upper-cased; text columns carry the engine's
// collation clause, decimals are rounded to two places, dates and whole numbers
// written as text (DayMonthYear as "dd/mm/yyyy"). Without AUpperCase the stored text is
// compared as it is; without ATrailingSeparator no "|" follows the last column.
QString SearchedTextExpression(TDBType ADBType, const QString& ACollate,
                               const QList<TSearchedColumn>& AColumns, bool AUpperCase = true,
                               bool ATrailingSeparator = true);
