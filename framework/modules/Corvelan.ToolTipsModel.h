#pragma once

#include <QHash>
#include <QString>

class TDBController;

// Control name → tooltip text, for one screen.
using TToolTipTexts = QHash<QString, QString>;

// The tooltip texts of every module, as the system database's TOOLTIPS holds them.
// They are read once at login, while the system database is still connected, and
// kept for the rest of the run; screens take their module's share from here.
class TToolTipsModel {
public:
    TToolTipsModel() = delete;

    // Replaces the kept texts with every row of TOOLTIPS; errors reach the caller
    // and leave the kept texts as they were.
    static void LoadFromDB(TDBController& ASystemDB);
    // Adds the module's texts (by MODULE, exact case) to AToolTips, replacing
    // texts of the same control name.
    static void LoadToolTips(TToolTipTexts& AToolTips, const QString& AModuleName);
    static void Clear();
    static bool Loaded();
};
