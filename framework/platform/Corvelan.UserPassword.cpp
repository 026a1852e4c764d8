#include "Corvelan.UserPassword.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <optional>

QString UserPasswordDigest(const QString& APassword) {
    const QByteArray digest =
        QCryptographicHash::hash(APassword.trimmed().toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toHex()).toUpper();
}

bool IsUserPasswordDigest(const QString& AText) {
    static const QRegularExpression shape(QStringLiteral("^[0-9A-Fa-f]{40}$"));
    return shape.match(AText).hasMatch();
}

namespace {

constexpr int SaltBytes = 9;
constexpr int KeyBytes = 15;
const QByteArray::Base64Options Base64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray DerivedKey(const QString& APassword, const QByteArray& ASalt, int ARounds) {
    const QByteArray password = APassword.trimmed().toUtf8();
    QByteArray key(KeyBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.constData(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(ASalt.constData()),
                          static_cast<int>(ASalt.size()), ARounds, EVP_sha256(), KeyBytes,
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw Exception(QStringLiteral("The password's digest could not be computed."));
    return key;
}

struct TSaltedParts {
    int Rounds = 0;
    QByteArray Salt;
    QByteArray Key;
};

std::optional<TSaltedParts> SaltedParts(const QString& AText) {
    static const QRegularExpression shape(
        QStringLiteral("^P([1-9][0-9]{0,6})\\$([A-Za-z0-9_-]{12})([A-Za-z0-9_-]{20})$"));
    const QRegularExpressionMatch match = shape.match(AText);
    if (!match.hasMatch()) return std::nullopt;
    return TSaltedParts{match.captured(1).toInt(),
                        QByteArray::fromBase64(match.captured(2).toLatin1(), Base64),
                        QByteArray::fromBase64(match.captured(3).toLatin1(), Base64)};
}

bool SameBytes(const QByteArray& A, const QByteArray& B) {
    return A.size() == B.size() &&
           CRYPTO_memcmp(A.constData(), B.constData(), static_cast<size_t>(A.size())) == 0;
}

} // namespace

QString SaltedPasswordDigest(const QString& APassword, int ARounds) {
    QByteArray salt(SaltBytes, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return QStringLiteral("P%1$").arg(ARounds) + QString::fromLatin1(salt.toBase64(Base64)) +
           QString::fromLatin1(DerivedKey(APassword, salt, ARounds).toBase64(Base64));
}

bool IsSaltedPasswordDigest(const QString& AText) {
    return SaltedParts(AText).has_value();
}

bool UserPasswordMatches(const QString& APassword, const QString& AStored) {
    if (const auto parts = SaltedParts(AStored))
        return SameBytes(DerivedKey(APassword, parts->Salt, parts->Rounds), parts->Key);
    return IsUserPasswordDigest(AStored) &&
           SameBytes(UserPasswordDigest(APassword).toLatin1(), AStored.toUpper().toLatin1());
}

bool UserPasswordDigestIsOutdated(const QString& AStored) {
    const auto parts = SaltedParts(AStored);
    return !parts || parts->Rounds < SaltedPasswordRounds;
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

bool SecretMatches(const QString& APassword, const QString& AStored) {
    if (IsShortPasswordDigest(AStored))
        return SameBytes(ShortPasswordDigest(APassword).toLatin1(), AStored.toLatin1());
    return UserPasswordMatches(APassword, AStored);
}

bool IsSecretDigest(const QString& AText) {
    return IsSaltedPasswordDigest(AText) || IsUserPasswordDigest(AText) || IsShortPasswordDigest(AText);
}

namespace {
const QString InitialPasswordSetting = QStringLiteral("Users/InitialPassword");
}

QString InitialUserPassword() {
    return InstallationSettings::Text(InitialPasswordSetting, QStringLiteral("plumvate"));
}

void CheckInitialUserPassword() {
    if (!InitialUserPassword().trimmed().isEmpty()) return;
    const QString file = QDir::toNativeSeparators(InstallationSettings::SettingsFileName());
    if (QLocale::system().language() == QLocale::Spanish)
        throw Exception(
            QStringLiteral("El ajuste InitialPassword de la sección [Users] de \"%1\" está vacío: "
                           "nadie podría entrar con las cuentas MASTER y USER. Escriba allí la "
                           "contraseña inicial, o borre la línea para usar la de siempre, y vuelva "
                           "a iniciar Corvelan.")
                .arg(file));
    throw Exception(
        QStringLiteral("The setting InitialPassword in the section [Users] of \"%1\" is empty: nobody "
                       "could log in with the accounts MASTER and USER. Write the initial password "
                       "there, or remove the line to use the default one, and start Corvelan again.")
            .arg(file));
}
