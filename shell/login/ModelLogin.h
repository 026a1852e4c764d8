#pragma once

#include "Corvelan.DisplayFormats.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class TDBController;
class TUserOrm;

// The login's questions and writes on the USERS and INSTALLATION tables of the system
// database. User codes are taken as typed (trimmed by the caller) and compared without
// regard to case; each operation runs its own statement. Passwords are compared by
// their digest only.
class TLoginModel {
public:
    // Makes sure a configurator exists (CheckExistenceOfAConfigurator).
    explicit TLoginModel(TDBController& AConnection, const TDisplayFormats& AFormats = TDisplayFormats());

    // The row exists and its digest is one of the password (UserPasswordMatches).
    bool UserCorrect(const QString& User, const QString& Password) const;
    // After a correct password: a digest in an earlier form is replaced at once by the
    // current one. Does nothing for another password.
    void RenewPasswordDigest(const QString& User, const QString& Password);
    // A configurator keeping the initial password gets five logins (counter 0 to 4), an
    // ordinary user ten; a reset flag forces the change at once. When no change is due
    // the user's access counter goes up by one.
    bool PasswordShallBeChanged(const QString& User);
    void IncAccessCounter(const QString& User);
    void IncreaseInstallationAccessCounter();
    bool UserIsConfigurator(const QString& User) const;
    // Stores the digest and clears the reset flag.
    void UpdatePassword(const QString& User, const QString& Password);
    // CD_USER, DS_USER, THE_PASSWORD and CONFIGURATOR of the row; null when none.
    std::unique_ptr<TUserOrm> GetUserLoggedData(const QString& User) const;
    // MASTER / USER still carry the initial password.
    bool GetMasterPasswordInitial() const;
    bool GetUserPasswordInitial() const;
    // Without any configurator, MASTER (or a new account "Master") becomes one with the
    // initial password and a forced change.
    void CheckExistenceOfAConfigurator();

    // A new digest of the installation's initial password.
    static QString InitialPasswordDigest();

private:
    struct TUserRow {
        QString CD_USER;
        QString DS_USER;
        std::optional<QString> THE_PASSWORD;
        qint64 ACCESS_COUNTER = 0;
        QString RESET_PWD_NT;
        QString CONFIGURATOR;
    };

    std::optional<TUserRow> ReadUser(const QString& User) const;
    bool HasInitialPassword(const QString& User) const;
    // Whether a stored digest is one of the initial password; each digest is derived once.
    bool IsInitialDigest(const std::optional<QString>& ADigest) const;

    TDBController& FConnection;
    TDisplayFormats FFormats;
    mutable QHash<QString, bool> FInitialDigests;
};
