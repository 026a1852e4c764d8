#pragma once

#include "Corvelan.DBTypes.h"

#include <QString>

// Whether the Firebird engine can create database files in a folder with an account:
// a throw-away database is created there and removed again.
struct TFirebirdProbe {
    TDBSubtype DBSubtype = TDBSubtype::dbstFBEmbedded;
    QString HostName;
    QString DataFolder;
    // The throw-away file name of the last probe.
    QString Database;
    QString Username;
    // Plain form.
    QString Password;

    bool OKConnect = false;
    QString ConnectErrorMessage;
    // The system database does not exist yet.
    bool CreateCORVELAN = false;
    bool CreateENT_01 = false;

    // Probes with the values above; never leaves the throw-away file behind.
    bool ConnectionIsPossible();
    // The first run's probe: the administrator account on `ADataFolder`, no host.
    void Execute(const QString& ADataFolder);

    // A new throw-away name: 32 upper-case hexadecimal characters.
    static QString NewDatabaseName();
};
