#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The secret of this installation: 32 random bytes made at its first use, kept in
// ConfigFile.key beside the installation's settings file, readable by its owner only.
namespace InstallationKey {

// Where the secret is kept.
QString FileName();

// The secret, made when there is none. It is written aside and renamed into place, under
// a lock the programs starting at the same moment share, so that a kill leaves either no
// file or a whole one and every program reads the same secret; a file left empty by an
// earlier version is made anew. A file readable by others than its owner is set back to
// owner-only with a notice (Notices). Raises, naming the file, when it cannot be made or
// read, or belongs to another user.
QByteArray Secret();

// What the key's file needed that the user should know of (its mode set back), once each,
// in Spanish or in English.
QStringList TakeNotices(bool ASpanish = false);

// What the installation's keys derive from: the setting ConfigFile/Key when it is set,
// else the secret.
QByteArray Material();

} // namespace InstallationKey

// The stored form of a secret the program must give back (the password of a mail or FTP
// account): "$cv1$" and, in base64url, a random nonce, the secret's UTF-8 bytes encrypted
// with AES-256-GCM under a key derived from the installation's (InstallationKey::Material)
// and the tag. Only an installation with the same key reads it back.
namespace StoredSecret {

QString Encrypt(const QString& APlain);
bool IsEncrypted(const QString& AStored);

struct TRead {
    QString Plain;
    // Stored in an earlier form (the reversible encoded form, or in clear): to be written
    // again encrypted.
    bool Outdated = false;
};
// The secret a stored text holds: the encrypted form; the encoded form of earlier
// versions ("#" and decimal codes); any other text as it stands (stored in clear before
// either). None for an encrypted text this installation's key does not open.
std::optional<TRead> Read(const QString& AStored);

// The secret an installation setting holds (the value the program ships when the
// installation's file has none); one the installation's file holds in an earlier form is
// written there again encrypted. Empty when there is none or this installation cannot
// read it.
QString ReadSetting(const QString& AName);
// Stores the secret encrypted into the installation's settings file.
void WriteSetting(const QString& AName, const QString& APlain);

// The secrets the installation's settings file holds.
inline const QString OldAccountingPasswordSetting = QStringLiteral("OldAccounting/Password");
inline const QString ReportsFtpPasswordSetting = QStringLiteral("ReportsFtp/Password");
// Writes again encrypted each of them that the file holds in an earlier form, at the
// program's start rather than when its feature next reads it.
void RewriteOutdatedSettings();

} // namespace StoredSecret
