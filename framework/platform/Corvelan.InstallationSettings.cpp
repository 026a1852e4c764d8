#include "Corvelan.InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

// The resource of a static library is registered by hand, outside any namespace.
static QString ShippedFileName() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(platform);
        return true;
    }();
    Q_UNUSED(loaded);
    return QStringLiteral(":/installation/Installation.ini");
}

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

QString ShippedText(const QString& name) {
    const QSettings shipped(ShippedFileName(), QSettings::IniFormat);
    return Value(name, shipped.value(name)).toString();
}

void SetText(const QString& name, const QString& value) {
    const QString file = SettingsFileName();
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(name, value);
        settings.sync();
    }
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool HasOwn(const QString& name) {
    return QSettings(SettingsFileName(), QSettings::IniFormat).contains(name);
}

int Integer(const QString& name, int defaultValue) {
    bool ok = false;
    const int value = Value(name, defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

} // namespace InstallationSettings
