#include "ShellTestSupport.h"

#include "Corvelan.Exceptions.h"

#include <QDir>

QString MessageOf(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

QStringList FolderEntries(const QString& AFolder) {
    return QDir(AFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
