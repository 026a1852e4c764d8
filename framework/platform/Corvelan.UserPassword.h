#pragma once

#include <QString>

// The stored form of a user's password: the SHA-1 digest of the UTF-8 bytes of the
// password without its leading and trailing blanks, as 40 upper-case hex digits.
QString UserPasswordDigest(const QString& APassword);

// The initial password of the built-in accounts MASTER and USER, a setting of the
// installation shared by both programs.
QString InitialUserPassword();
