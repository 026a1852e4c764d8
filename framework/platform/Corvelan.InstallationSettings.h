#pragma once

#include <QString>
#include <QVariant>

// Values of the installation that must not be compiled in (keys, built-in passwords,
// fixed paths). Each has a default equal to the historical value; an administrator
// may override it in the installation's settings file.
namespace InstallationSettings {

QVariant Value(const QString& name, const QVariant& defaultValue);
QString Text(const QString& name, const QString& defaultValue);
int Integer(const QString& name, int defaultValue);

// The value of the installation's settings file, else the one the program ships
// (an empty text when neither has it).
QString ShippedText(const QString& name);

// Writes the value into the installation's settings file, which stays readable by its
// owner only.
void SetText(const QString& name, const QString& value);
// Whether the installation's settings file holds the value (not only the program's).
bool HasOwn(const QString& name);

// Where the overrides live; tests point it at a private file.
QString SettingsFileName();
void SetSettingsFileName(const QString& fileName);

} // namespace InstallationSettings
