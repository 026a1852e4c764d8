#include "Corvelan.UserPassword.h"

#include "Corvelan.InstallationSettings.h"

#include <QCryptographicHash>

QString UserPasswordDigest(const QString& APassword) {
    const QByteArray digest =
        QCryptographicHash::hash(APassword.trimmed().toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toHex()).toUpper();
}

QString InitialUserPassword() {
    return InstallationSettings::Text(QStringLiteral("Users/InitialPassword"), QStringLiteral("plumvate"));
}
