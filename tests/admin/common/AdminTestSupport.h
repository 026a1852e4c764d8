#pragma once

// Helpers of the administration tests, which work on copies of the standard system and
// enterprise templates.

#include "Corvelan.Setup.h"
#include "TestFailures.h"
#include "TestTemplates.h"

#include <QVariantMap>

#include <functional>

// A settings object connected to the enterprise database with the user logged in.
void Connect(TSetup& ASetup, const TemplateCopy& AEnterprise, const QString& AUser);

// A PARAMETERS row with every required column filled and these values.
void AddParameters(TemplateCopy& AEnterprise, const QVariantMap& AValues = {});

// A file with these bytes under the given path below the folder (folders made as needed).
QString WriteTestFile(const QString& AFolder, const QString& ARelative, const QByteArray& ABytes);
