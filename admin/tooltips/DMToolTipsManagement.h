#pragma once

#include <QStringList>

// The SQL of the tooltip texts screen, on the system database.
namespace DMToolTipsManagement {

inline const QStringList Modules{QStringLiteral("SELECT DISTINCT MODULE FROM TOOLTIPS ORDER BY MODULE")};

inline const QStringList ToolTips{QStringLiteral("SELECT NAME, TIP FROM TOOLTIPS"),
                                  QStringLiteral("WHERE MODULE = :prmMODULE ORDER BY NAME")};

} // namespace DMToolTipsManagement
