#pragma once

#include <QString>

// The SHA-1 digest of the UTF-8 bytes of the password without its leading and trailing
// blanks, as 40 upper-case hex digits: how earlier versions stored a user's password,
// still the stored form of the parties' secret columns.
QString UserPasswordDigest(const QString& APassword);
// Whether a text has the shape of a UserPasswordDigest.
bool IsUserPasswordDigest(const QString& AText);

// The rounds of SaltedPasswordDigest: slow enough to make guessing costly, quick
// enough for a login.
inline constexpr int SaltedPasswordRounds = 100000;
// The stored form of a user's password (USERS.THE_PASSWORD): PBKDF2 with HMAC-SHA256
// over the same bytes as UserPasswordDigest, with a random salt of 9 bytes, written as
// "P", the rounds, "$", then the salt and the first 15 bytes of the key in base64url:
// "P100000$" and 32 characters, 40 in all, as the column holds.
QString SaltedPasswordDigest(const QString& APassword, int ARounds = SaltedPasswordRounds);
// Whether a text has the shape of a SaltedPasswordDigest.
bool IsSaltedPasswordDigest(const QString& AText);
// Whether the password gives the stored text: a SaltedPasswordDigest, or the SHA-1
// digest of an earlier version (in either letter case).
bool UserPasswordMatches(const QString& APassword, const QString& AStored);
// Whether a stored text that matched should be stored anew in the current form.
bool UserPasswordDigestIsOutdated(const QString& AStored);

// How earlier versions stored the agents' and workers' passwords: the SHA-256 digest of
// the UTF-8 bytes in base64url without padding, cut to 20 characters. Only read now.
QString ShortPasswordDigest(const QString& APassword);
// Whether a text has the shape of a ShortPasswordDigest.
bool IsShortPasswordDigest(const QString& AText);

// The stored secrets of customers, suppliers, agents and workers: written as a
// SaltedPasswordDigest; a stored text of an earlier version (UserPasswordDigest,
// ShortPasswordDigest) still matches, and is then outdated.
bool SecretMatches(const QString& APassword, const QString& AStored);
// Whether a text has the shape of any digest a secret column holds.
bool IsSecretDigest(const QString& AText);

// The initial password of the built-in accounts MASTER and USER, a setting of the
// installation shared by both programs.
QString InitialUserPassword();
// Refuses, naming the setting and its file, an initial password set to nothing but
// blanks: the accounts built with it could never be entered.
void CheckInitialUserPassword();
