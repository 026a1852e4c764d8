#include "Corvelan.InstallationKey.h"

#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

const QString KeySetting = QStringLiteral("ConfigFile/Key");

// Each key file set back to its owner: its path and the mode it had.
QList<QPair<QString, uint>>& Notices() {
    static QList<QPair<QString, uint>> notices;
    return notices;
}

QMutex& NoticesMutex() {
    static QMutex mutex;
    return mutex;
}

[[noreturn]] void Fail(const char* AText, const QString& APath) {
    throw Exception(QString::fromUtf8(AText).arg(QDir::toNativeSeparators(APath)));
}

// An open descriptor, closed with its scope.
class TDescriptor {
public:
    explicit TDescriptor(int ADescriptor) : FDescriptor(ADescriptor) {}
    ~TDescriptor() {
        if (FDescriptor >= 0) ::close(FDescriptor);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return FDescriptor; }

private:
    int FDescriptor;
};

// The secret the file holds, or none when there is no file or it is empty.
std::optional<QByteArray> ReadSecret(const QString& APath) {
    QFile file(APath);
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        Fail("The key of this installation cannot be read from \"%1\".", APath);
    QByteArray secret = file.readAll().trimmed();
    if (secret.isEmpty()) return std::nullopt;
    return secret;
}

// Owner-only, or set back to it with a notice; a file of another user is refused.
void KeepPrivate(const QString& APath) {
    struct stat state {};
    if (::stat(QFile::encodeName(APath).constData(), &state) != 0) return;
    if (state.st_uid != ::getuid())
        Fail("The key of this installation \"%1\" belongs to another user: remove it, or give it to this "
             "user, "
             "and start the program again.",
             APath);
    const mode_t mode = state.st_mode & 07777;
    if (mode == 0600) return;
    if (::chmod(QFile::encodeName(APath).constData(), 0600) != 0)
        Fail("The key of this installation \"%1\" may be read by other users, and its mode cannot be set "
             "to 600 (chmod 600). Set it and start the program again.",
             APath);
    const QMutexLocker lock(&NoticesMutex());
    Notices() << qMakePair(APath, uint(mode));
}

QByteArray NewSecretText() {
    QByteArray secret(32, '\0');
    QRandomGenerator::system()->generate(secret.begin(), secret.end());
    return secret.toBase64() + '\n';
}

// Writes the secret beside the file and renames it into place: the name never holds a
// part of it.
void WriteAside(const QString& APath) {
    QByteArray aside = QFile::encodeName(APath + QStringLiteral(".XXXXXX"));
    TDescriptor made(::mkostemp(aside.data(), O_CLOEXEC));
    if (made.Get() < 0) Fail("The key of this installation cannot be written into \"%1\".", APath);
    const QByteArray text = NewSecretText();
    const bool written = ::fchmod(made.Get(), 0600) == 0 &&
                         ::write(made.Get(), text.constData(), size_t(text.size())) == text.size() &&
                         ::fsync(made.Get()) == 0;
    if (!written || ::rename(aside.constData(), QFile::encodeName(APath).constData()) != 0) {
        ::unlink(aside.constData());
        Fail("The key of this installation cannot be written into \"%1\".", APath);
    }
    TDescriptor folder(::open(QFile::encodeName(QFileInfo(APath).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) ::fsync(folder.Get());
}

// Under the lock every program making the secret takes: the secret there, or a new one.
QByteArray MakeSecret(const QString& APath) {
    const QString lockPath = QFileInfo(APath).dir().filePath(QStringLiteral(".ConfigFile.key.lock"));
    TDescriptor lock(::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.Get() < 0) Fail("The key of this installation cannot be written into \"%1\".", APath);
    while (::flock(lock.Get(), LOCK_EX) != 0)
        if (errno != EINTR) Fail("The key of this installation cannot be written into \"%1\".", APath);
    if (const std::optional<QByteArray> there = ReadSecret(APath)) return *there;
    WriteAside(APath);
    const std::optional<QByteArray> made = ReadSecret(APath);
    if (!made) Fail("The key of this installation cannot be read from \"%1\".", APath);
    return *made;
}

} // namespace

namespace InstallationKey {

QString FileName() {
    return QFileInfo(InstallationSettings::SettingsFileName())
        .dir()
        .filePath(QStringLiteral("ConfigFile.key"));
}

QByteArray Secret() {
    const QString path = FileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    KeepPrivate(path);
    // A whole file is there to read: it only ever comes into place whole.
    if (const std::optional<QByteArray> there = ReadSecret(path)) return *there;
    return MakeSecret(path);
}

QStringList TakeNotices(bool ASpanish) {
    const QMutexLocker lock(&NoticesMutex());
    QStringList texts;
    for (const auto& [path, mode] : std::exchange(Notices(), {}))
        texts << (ASpanish ? QStringLiteral(
                                 "La clave de esta instalación «%1» la podían leer otros usuarios (modo %2); "
                                 "ahora solo puede leerla su propietario. Si otros han podido leerla, "
                                 "cambie las contraseñas que protege.")
                           : QStringLiteral(
                                 "The key of this installation \"%1\" could be read by other users (mode "
                                 "%2); it is now readable by its owner only. If others may have read it, "
                                 "replace the passwords it protects."))
                     .arg(QDir::toNativeSeparators(path), QString::number(mode, 8));
    return texts;
}

QByteArray Material() {
    const QString configured = InstallationSettings::Text(KeySetting, QString());
    return configured.isEmpty() ? Secret() : configured.toUtf8();
}

} // namespace InstallationKey

namespace {

const QString Prefix = QStringLiteral("$cv1$");
constexpr int NonceBytes = 12;
constexpr int TagBytes = 16;
const QByteArray::Base64Options Base64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray SecretsKey() {
    return QCryptographicHash::hash("Corvelan stored secrets\n" + InstallationKey::Material(),
                                    QCryptographicHash::Sha256);
}

struct TCipher {
    TCipher() : Context(EVP_CIPHER_CTX_new()) {
        if (!Context) throw Exception(QStringLiteral("The secret cannot be encrypted: out of memory."));
    }
    ~TCipher() { EVP_CIPHER_CTX_free(Context); }
    TCipher(const TCipher&) = delete;
    TCipher& operator=(const TCipher&) = delete;
    EVP_CIPHER_CTX* Context;
};

const unsigned char* Bytes(const QByteArray& AData) {
    return reinterpret_cast<const unsigned char*>(AData.constData());
}

unsigned char* Bytes(QByteArray& AData) {
    return reinterpret_cast<unsigned char*>(AData.data());
}

std::optional<QString> Decrypt(const QByteArray& ASealed) {
    if (ASealed.size() < NonceBytes + TagBytes) return std::nullopt;
    const QByteArray key = SecretsKey();
    const QByteArray nonce = ASealed.left(NonceBytes);
    QByteArray tag = ASealed.right(TagBytes);
    const QByteArray sealed = ASealed.mid(NonceBytes, ASealed.size() - NonceBytes - TagBytes);
    QByteArray plain(sealed.size() + 16, '\0');
    TCipher cipher;
    int length = 0;
    int last = 0;
    const bool opened =
        EVP_DecryptInit_ex(cipher.Context, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce)) == 1 &&
        EVP_DecryptUpdate(cipher.Context, Bytes(plain), &length, Bytes(sealed), int(sealed.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(cipher.Context, EVP_CTRL_GCM_SET_TAG, TagBytes, Bytes(tag)) == 1 &&
        EVP_DecryptFinal_ex(cipher.Context, Bytes(plain) + length, &last) == 1;
    if (!opened) return std::nullopt;
    plain.truncate(length + last);
    return QString::fromUtf8(plain);
}

} // namespace

namespace StoredSecret {

QString Encrypt(const QString& APlain) {
    if (APlain.isEmpty()) return QString();
    const QByteArray key = SecretsKey();
    QByteArray nonce(NonceBytes, '\0');
    QRandomGenerator::system()->generate(nonce.begin(), nonce.end());
    const QByteArray plain = APlain.toUtf8();
    QByteArray sealed(plain.size() + 16, '\0');
    QByteArray tag(TagBytes, '\0');
    TCipher cipher;
    int length = 0;
    int last = 0;
    const bool done =
        EVP_EncryptInit_ex(cipher.Context, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce)) == 1 &&
        EVP_EncryptUpdate(cipher.Context, Bytes(sealed), &length, Bytes(plain), int(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(cipher.Context, Bytes(sealed) + length, &last) == 1 &&
        EVP_CIPHER_CTX_ctrl(cipher.Context, EVP_CTRL_GCM_GET_TAG, TagBytes, Bytes(tag)) == 1;
    if (!done) throw Exception(QStringLiteral("The secret cannot be encrypted."));
    sealed.truncate(length + last);
    return Prefix + QString::fromLatin1((nonce + sealed + tag).toBase64(Base64));
}

bool IsEncrypted(const QString& AStored) {
    return AStored.startsWith(Prefix);
}

std::optional<TRead> Read(const QString& AStored) {
    if (AStored.isEmpty()) return TRead{};
    if (IsEncrypted(AStored)) {
        const std::optional<QString> plain =
            Decrypt(QByteArray::fromBase64(AStored.mid(Prefix.size()).toLatin1(), Base64));
        if (!plain) return std::nullopt;
        return TRead{*plain, false};
    }
    static const QRegularExpression encoded(QStringLiteral("^(#[0-9]{1,5})+$"));
    if (encoded.match(AStored).hasMatch()) return TRead{DecodePassword(AStored), true};
    return TRead{AStored, true};
}

QString ReadSetting(const QString& AName) {
    const std::optional<TRead> read = Read(InstallationSettings::ShippedText(AName));
    if (!read) return QString();
    if (read->Outdated && InstallationSettings::HasOwn(AName)) WriteSetting(AName, read->Plain);
    return read->Plain;
}

void WriteSetting(const QString& AName, const QString& APlain) {
    InstallationSettings::SetText(AName, Encrypt(APlain));
}

void RewriteOutdatedSettings() {
    for (const QString& name : {OldAccountingPasswordSetting, ReportsFtpPasswordSetting})
        ReadSetting(name);
}

} // namespace StoredSecret
