#pragma once

#include "Corvelan.AppModules.h"
#include "Corvelan.LanguageLocation.h"

#include <QString>

class TSetup;

// The help root of the user's language and the module's page ("help_en/news.html").
QString ModuleHelpAddress(const TSetup& ASetup, TAppGroup AGroup, TAppModule AModule);
// The maker's contact page for the language and the support portal; settings of the installation.
QString ContactPageAddress(TLanguageLocation ALanguage);
QString SupportPortalAddress();
// What the user is told when no web browser could be started for an address.
QString NoBrowserMessage(TLanguageLocation ALanguage, const QString& AAddress);
