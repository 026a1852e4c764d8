#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

class TDBController;
class TDisplayFormats;

// Stores the language's name as the user's language in the user configuration of
// the enterprise database (every row of the user, the code compared in upper case).
void UpdateUserLanguage(TDBController& AEnterprise, const TDisplayFormats& AFormats, const QString& AUser,
                        TLanguageLocation ALanguage);
