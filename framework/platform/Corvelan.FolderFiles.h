#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Files looked up by name in one folder, whatever the case of the name on the disk: the
// folders that come from Windows machines hold "01.png" where we look for "01.PNG".

// Whether a code taken from data may become a file name as it stands: not empty, "."
// or "..", and no "/", "\" or NUL.
bool IsPlainFileName(const QString& AName);
// A title (a report's name and a document's number, say) as a plain file name: the
// characters no file name of any system may hold become "_", runs of blanks one blank, and
// leading dots and blanks go; at most 120 characters. Empty when nothing is left.
QString FileNameFromTitle(const QString& ATitle);

// The names of a folder, listed once; none for an empty folder path.
class TFolderFiles {
public:
    explicit TFolderFiles(const QString& AFolder);

    // The path of the file of that name in any case; empty when there is none, or for
    // a name that is no plain file name.
    QString Find(const QString& AName) const;
    // The names that start and end so (in any case), in name order.
    QStringList Matching(const QString& APrefix, const QString& ASuffix) const;
    QString Path(const QString& AName) const;

private:
    QString FFolder;
    QStringList FNames;
    QSet<QString> FExact;
    QHash<QString, QString> FByUpper;
};

// The path of the file of that name in the folder, in any case; empty when none.
QString FindFileNoCase(const QString& AFolder, const QString& AName);
// The same for a sub-folder.
QString FindFolderNoCase(const QString& AFolder, const QString& AName);
