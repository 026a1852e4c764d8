#pragma once

#include <QString>

// The stored form of a user's password: the SHA-1 digest of the UTF-8 bytes of the
// password without its leading and trailing blanks, as 40 upper-case hex digits.
QString UserPasswordDigest(const QString& APassword);
// Whether a text has the shape of a UserPasswordDigest.
bool IsUserPasswordDigest(const QString& AText);

// The stored form of a password kept in a column 20 characters wide (the narrowest
// dialect): the SHA-256 digest of its UTF-8 bytes in base64url without padding, cut to
// 20 characters.
QString ShortPasswordDigest(const QString& APassword);
// Whether a text has the shape of a ShortPasswordDigest.
bool IsShortPasswordDigest(const QString& AText);

// The initial password of the built-in accounts MASTER and USER, a setting of the
// installation shared by both programs.
QString InitialUserPassword();
