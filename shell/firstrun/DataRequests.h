#pragma once

#include "Corvelan.ShuttleFiles.h"

#include <QString>

class TSetup;

// One data request of the data wizards to the database program for an enterprise
// database: a leftover request file is deleted, the request written with the settings'
// account and the program waited for. A run that fails raises with what the program
// said, so that no later request runs.
void RunDataRequest(TSetup& ASetup, const QString& AOperation, const QString& AEnterprise,
                    const TShuttleDataTexts& AData, const TShuttleWait& AWait = {});
