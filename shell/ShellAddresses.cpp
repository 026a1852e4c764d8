#include "ShellAddresses.h"

#include "Corvelan.InstallationSettings.h"

QString HelpPageAddress(TLanguageLocation ALanguage, const QString& APageWord) {
    const QString folder = IsSpanishLanguage(ALanguage) ? QStringLiteral("help_es") : QStringLiteral("help_en");
    return folder + u'/' + APageWord + QStringLiteral(".html");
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
