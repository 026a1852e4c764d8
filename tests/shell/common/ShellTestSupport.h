#pragma once

#include "TestFailures.h"

#include <QString>
#include <QStringList>

#include <functional>

// The entries of a folder, hidden ones included.
QStringList FolderEntries(const QString& AFolder);
