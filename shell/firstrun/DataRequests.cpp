#include "DataRequests.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Encode.h"
#include "Corvelan.Setup.h"

EDataRequestFailed::EDataRequestFailed(const QString& AOperation, const QString& AEnterprise,
                                       const TShuttleRunResult& ARun)
    : Exception(QStringLiteral("The database program could not run \"%1\" on the enterprise \"%2\"; the "
                               "requests after it were not sent.\n%3")
                    .arg(AOperation, AEnterprise, ARun.Error)),
      Operation(AOperation), Enterprise(AEnterprise), Run(ARun) {}

void RunDataRequest(TSetup& ASetup, const QString& AOperation, const QString& AEnterprise,
                    const TShuttleDataTexts& AData, const TShuttleWait& AWait) {
    TShuttleRequestKeys keys;
    keys.Operation = AOperation;
    keys.Database = AEnterprise;
    keys.HostName = ASetup.HostName();
    keys.UserName = ASetup.UserName();
    keys.DataFolder = ASetup.DatabaseFolder();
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
    if (!run.Ok) throw EDataRequestFailed(AOperation, AEnterprise, run);
}

std::unique_ptr<TDBController> OpenSettingsDatabase(TSetup& ASetup, const QString& ADatabase) {
    auto database = std::make_unique<TDBController>(ASetup.DBType(), ASetup.DBSubtype());
    database->SetHostName(ASetup.HostName());
    database->SetDatabase(ADatabase);
    database->SetUserName(ASetup.UserName());
    database->SetPlainPassword(DecodePassword(ASetup.GetPassword()));
    database->SetDataFolder(ASetup.DatabaseFolder());
    database->OpenConnection();
    return database;
}
