#include "ShellTestSupport.h"

#include "Corvelan.Exceptions.h"

#include <QDir>

QStringList FolderEntries(const QString& AFolder) {
    return QDir(AFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
