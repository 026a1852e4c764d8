#include "Corvelan.UserPassword.h"

#include "Corvelan.InstallationSettings.h"

#include <QCryptographicHash>
#include <QRegularExpression>

QString UserPasswordDigest(const QString& APassword) {
    const QByteArray digest =
        QCryptographicHash::hash(APassword.trimmed().toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toHex()).toUpper();
}

bool IsUserPasswordDigest(const QString& AText) {
    static const QRegularExpression shape(QStringLiteral("^[0-9A-Fa-f]{40}$"));
    return shape.match(AText).hasMatch();
}

QString ShortPasswordDigest(const QString& APassword) {
    const QByteArray digest = QCryptographicHash::hash(APassword.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(
        digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).left(20));
}

bool IsShortPasswordDigest(const QString& AText) {
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9_-]{20}$"));
    return shape.match(AText).hasMatch();
}

QString InitialUserPassword() {
    return InstallationSettings::Text(QStringLiteral("Users/InitialPassword"), QStringLiteral("plumvate"));
}
