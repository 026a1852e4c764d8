#include "BasicDataFolders.h"

#include <QCoreApplication>
#include <QDir>

QString BasicDataFolderName(TLanguageLocation ALanguage) {
    return IsSpanishLanguage(ALanguage) ? QStringLiteral("BasicDataES") : QStringLiteral("BasicDataEN");
}

QString ShippedBasicDataFolder(TLanguageLocation ALanguage) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(BasicDataFolderName(ALanguage));
}
