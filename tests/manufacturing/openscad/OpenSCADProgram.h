#pragma once

#include "Corvelan.InstallationSettings.h"

#include <QSettings>
#include <QString>

// The program the viewer and the renderer start, set in the installation's settings of
// the test; empty gives back the default.
inline void SetOpenSCADProgram(const QString& AProgram) {
    QSettings settings(InstallationSettings::SettingsFileName(), QSettings::IniFormat);
    if (AProgram.isEmpty())
        settings.remove(QStringLiteral("OpenSCAD/Program"));
    else
        settings.setValue(QStringLiteral("OpenSCAD/Program"), AProgram);
}
