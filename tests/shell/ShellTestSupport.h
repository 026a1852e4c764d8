#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The message of the Exception the action throws; empty when it throws none.
QString MessageOf(const std::function<void()>& AAction);

// The entries of a folder, hidden ones included.
QStringList FolderEntries(const QString& AFolder);
