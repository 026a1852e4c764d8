#include "ShellAddresses.h"

#include "Corvelan.InstallationSettings.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"

QString ModuleHelpAddress(const TSetup& ASetup, TAppGroup AGroup, TAppModule AModule) {
    return ASetup.GetRootHelpPath() + TModuleMng::AssemblesHelpURL(ASetup.Language(), AGroup, AModule);
}

QString ContactPageAddress(TLanguageLocation ALanguage) {
    if (IsSpanishLanguage(ALanguage))
        return InstallationSettings::Text(QStringLiteral("Web/ContactPageES"),
                                          QStringLiteral("https://www.corvelan.es/contacto"));
    return InstallationSettings::Text(QStringLiteral("Web/ContactPageEN"),
                                      QStringLiteral("https://www.corvelan.com/contact"));
}

QString SupportPortalAddress() {
    return InstallationSettings::Text(QStringLiteral("Web/SupportPortal"),
                                      QStringLiteral("https://support.corvelan.com/customer"));
}

QString NoBrowserMessage(TLanguageLocation ALanguage, const QString& AAddress) {
    if (IsSpanishLanguage(ALanguage))
        return QStringLiteral("No se pudo iniciar ningún navegador web para mostrar:\n%1").arg(AAddress);
    return QStringLiteral("No web browser could be started to show:\n%1").arg(AAddress);
}
