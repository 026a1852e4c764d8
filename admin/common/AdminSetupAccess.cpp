#include "AdminSetupAccess.h"

#include "Corvelan.Exceptions.h"

TDBController& SystemConnection(const TSetup& ASetup) {
    if (!ASetup.MainDBController())
        throw Exception(QStringLiteral("There is no connection to the system database."));
    return *ASetup.MainDBController();
}

TDBController& EnterpriseConnection(const TSetup& ASetup) {
    if (!ASetup.DBController()) throw Exception(QStringLiteral("No enterprise database is open."));
    return *ASetup.DBController();
}

QString LoggedUserCode(const TSetup& ASetup) {
    if (!ASetup.UserLogged()) throw Exception(QStringLiteral("No user is logged in."));
    return ASetup.UserLogged()->FCD_USER->AsString();
}
