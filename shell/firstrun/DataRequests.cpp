#include "DataRequests.h"

#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"

void RunDataRequest(TSetup& ASetup, const QString& AOperation, const QString& AEnterprise,
                    const TShuttleDataTexts& AData, const TShuttleWait& AWait) {
    TShuttleRequestKeys keys;
    keys.Operation = AOperation;
    keys.Database = AEnterprise;
    keys.UserName = ASetup.UserName();
    keys.DataFolder = ASetup.GetDataFolder();
    keys.Password = DecodePassword(ASetup.GetPassword());
    keys.EntCode = AEnterprise;
    keys.Language = LanguageLocationToText(ASetup.Language());
    keys.DBType = DBTypeToText(ASetup.DBType());
    keys.DBSubType = DBSubtypeToText(ASetup.DBSubtype());
    // Requests an earlier run left behind (a killed program) go first.
    RemoveLeftoverShuttleFiles(ASetup.GetShuttleFolder());
    const QString requestFile = ASetup.GetShuttleFileName();
    DeleteShuttleFile(requestFile);
    CreateShuttleFile(requestFile, keys, AData);
    const TShuttleRunResult run = RunDBShuttle(ASetup.GetDataDBSuttle(), requestFile, AWait);
    DeleteShuttleFile(requestFile);
    if (run.Ok) return;
    throw Exception(QStringLiteral("The database program could not run \"%1\" on the enterprise \"%2\"; the "
                                   "requests after it were not sent.\n%3")
                        .arg(AOperation, AEnterprise, run.Error));
}
