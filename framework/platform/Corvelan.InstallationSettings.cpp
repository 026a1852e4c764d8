#include "Corvelan.InstallationSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
QString& OverrideFileName() {
    static QString name;
    return name;
}
} // namespace

namespace InstallationSettings {

QString SettingsFileName() {
    if (!OverrideFileName().isEmpty()) return OverrideFileName();
    const QString configRoot = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(configRoot).filePath(QStringLiteral("Corvelan/Installation.ini"));
}

void SetSettingsFileName(const QString& fileName) {
    OverrideFileName() = fileName;
}

QVariant Value(const QString& name, const QVariant& defaultValue) {
    QSettings settings(SettingsFileName(), QSettings::IniFormat);
    return settings.value(name, defaultValue);
}

QString Text(const QString& name, const QString& defaultValue) {
    return Value(name, defaultValue).toString();
}

int Integer(const QString& name, int defaultValue) {
    bool ok = false;
    const int value = Value(name, defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

} // namespace InstallationSettings
