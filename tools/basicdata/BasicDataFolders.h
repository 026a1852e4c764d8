#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The catalogue a new enterprise starts with ships beside the programs, one folder per
// language: "BasicDataES" for the Spanish languages, "BasicDataEN" for every other one.
QString BasicDataFolderName(TLanguageLocation ALanguage);
// That folder of the language beside the running program.
QString ShippedBasicDataFolder(TLanguageLocation ALanguage);
