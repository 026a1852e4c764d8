#pragma once

#include "Corvelan.Exceptions.h"
#include "Corvelan.ShuttleFiles.h"

#include <QString>

#include <memory>

class TDBController;
class TSetup;

// A data request the database program did not carry out.
class EDataRequestFailed : public Exception {
public:
    EDataRequestFailed(const QString& AOperation, const QString& AEnterprise, const TShuttleRunResult& ARun);
    QString Operation;
    QString Enterprise;
    TShuttleRunResult Run;
};

// One data request of the data wizards to the database program for an enterprise
// database where the settings keep it (the server and its folder, or the local data
// folder): a leftover request file is deleted, the request written with the settings'
// account and the program waited for. A run that fails raises EDataRequestFailed with
// what the program said, so that no later request runs.
void RunDataRequest(TSetup& ASetup, const QString& AOperation, const QString& AEnterprise,
                    const TShuttleDataTexts& AData, const TShuttleWait& AWait = {});
// A database where the settings keep it, as the requests reach it, opened with the
// settings' account.
std::unique_ptr<TDBController> OpenSettingsDatabase(TSetup& ASetup, const QString& ADatabase);
