#include "Corvelan.FolderFiles.h"

#include <QDir>
#include <QFileInfo>

bool IsPlainFileName(const QString& AName) {
    return !AName.isEmpty() && AName != QLatin1String(".") && AName != QLatin1String("..") &&
           !AName.contains(u'/') && !AName.contains(u'\\') && !AName.contains(QChar(0));
}

QString FileNameFromTitle(const QString& ATitle) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name = ATitle.simplified();
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control || forbidden.contains(c)) c = u'_';
    name = name.left(120).trimmed();
    while (name.startsWith(u'.'))
        name = name.mid(1).trimmed();
    return IsPlainFileName(name) ? name : QString();
}

TFolderFiles::TFolderFiles(const QString& AFolder) : FFolder(AFolder) {
    if (AFolder.isEmpty()) return;
    FNames = QDir(AFolder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    FByUpper.reserve(FNames.size());
    // With names that differ only in case, the exact one wins in Find; the first otherwise.
    for (const QString& name : FNames) {
        FExact.insert(name);
        const QString upper = name.toUpper();
        if (!FByUpper.contains(upper)) FByUpper.insert(upper, name);
    }
}

QString TFolderFiles::Find(const QString& AName) const {
    if (!IsPlainFileName(AName)) return QString();
    if (FExact.contains(AName)) return Path(AName);
    const auto found = FByUpper.constFind(AName.toUpper());
    return found == FByUpper.cend() ? QString() : Path(*found);
}

QStringList TFolderFiles::Matching(const QString& APrefix, const QString& ASuffix) const {
    QStringList names;
    for (const QString& name : FNames)
        if (name.size() >= APrefix.size() + ASuffix.size() && name.startsWith(APrefix, Qt::CaseInsensitive) &&
            name.endsWith(ASuffix, Qt::CaseInsensitive))
            names << name;
    return names;
}

QString TFolderFiles::Path(const QString& AName) const {
    return QDir(FFolder).filePath(AName);
}

QString FindFileNoCase(const QString& AFolder, const QString& AName) {
    if (AFolder.isEmpty() || !IsPlainFileName(AName)) return QString();
    const QString exact = QDir(AFolder).filePath(AName);
    if (QFileInfo(exact).isFile()) return exact;
    return TFolderFiles(AFolder).Find(AName);
}

QString FindFolderNoCase(const QString& AFolder, const QString& AName) {
    if (AFolder.isEmpty() || !IsPlainFileName(AName)) return QString();
    const QDir folder(AFolder);
    if (QFileInfo(folder.filePath(AName)).isDir()) return folder.filePath(AName);
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (name.compare(AName, Qt::CaseInsensitive) == 0) return folder.filePath(name);
    return QString();
}
