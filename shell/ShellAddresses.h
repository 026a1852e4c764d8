#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// A module's help page after the help root: "help_es" (Spanish) or "help_en", "/",
// the page word and ".html"; an empty word gives "help_en/.html".
QString HelpPageAddress(TLanguageLocation ALanguage, const QString& APageWord);
// The maker's contact page for the language and the support portal; settings of the installation.
QString ContactPageAddress(TLanguageLocation ALanguage);
QString SupportPortalAddress();
