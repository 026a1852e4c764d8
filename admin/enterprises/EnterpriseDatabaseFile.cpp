#include "EnterpriseDatabaseFile.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool IsPlainFileName(const QString& AName) {
    return !AName.isEmpty() && AName != u"." && AName != u".." && QFileInfo(AName).fileName() == AName &&
           !AName.contains(u'\\');
}

// The attachments of other connections (user ones, not the engine's own).
qint64 OtherAttachments(const TDBController& ASystem, const QString& ACode) {
    auto probe = ASystem.Clone(ACode);
    probe->OpenConnection();
    auto query = probe->GetQuery({QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS"),
                                  QStringLiteral("WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION"),
                                  QStringLiteral("  AND COALESCE(MON$SYSTEM_FLAG, 0) = 0")});
    query->Open();
    const qint64 others = query->Value(0).toLongLong();
    query.reset();
    probe->Disconnect();
    return others;
}

} // namespace

QString EnterpriseDatabaseFile(const TDBController& ASystem, const QString& ACode) {
    const QString extension = ASystem.DBFileExtension();
    const QString name = ACode.trimmed();
    if (extension.isEmpty() || !IsPlainFileName(name)) return {};
    return QDir(ASystem.DataFolder()).filePath(name + extension);
}

bool DeleteEnterpriseDatabaseFile(const TDBController& ASystem, const QString& ACode) {
    const QString file = EnterpriseDatabaseFile(ASystem, ACode);
    if (file.isEmpty()) return false;
    const QFileInfo info(file);
    const QString folder = QFileInfo(ASystem.DataFolder()).canonicalFilePath();
    if (!info.isFile() || folder.isEmpty() || QFileInfo(info.canonicalFilePath()).absolutePath() != folder)
        return false;
    try {
        if (OtherAttachments(ASystem, ACode.trimmed()) > 0) return false;
    } catch (const Exception&) {
        return false;
    }
    return QFile::remove(info.canonicalFilePath());
}
