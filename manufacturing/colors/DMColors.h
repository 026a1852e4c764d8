#pragma once

#include <QStringList>

// The SQL texts of the colours model besides the list and its writes.
namespace DMColors {

// A colour by its code (:prmCD_COLOR), without its file name and picture.
inline const QStringList ByCode{
    QStringLiteral("SELECT CD_COLOR       ,"), QStringLiteral("DS_COLOR       ,"),
    QStringLiteral("HAS_ORIENTATION,"),        QStringLiteral("ALPHA_COLOR"),
    QStringLiteral("FROM   COLORS"),           QStringLiteral("WHERE  CD_COLOR = :prmCD_COLOR")};

inline const QStringList Exists{QStringLiteral("SELECT CD_COLOR"), QStringLiteral("FROM   COLORS"),
                                QStringLiteral("WHERE  CD_COLOR = :prmCD_COLOR")};

// The RGBA text of a Pantone code (:prmCODE).
inline const QStringList Pantone{QStringLiteral("SELECT HEX_CODE"), QStringLiteral("FROM   PNTN"),
                                 QStringLiteral("WHERE  CODE = :prmCODE")};

} // namespace DMColors
