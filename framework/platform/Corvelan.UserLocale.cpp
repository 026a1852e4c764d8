#include "Corvelan.UserLocale.h"

#include "Corvelan.DisplayFormats.h"
#include "Corvelan.InstallationSettings.h"

#include <QRegularExpression>

#include <optional>

namespace {

// QLocale reads any text as the nearest locale it knows ("no-such" as Norwegian); a name
// counts only when every part of it is the locale's own. "C" is the C locale.
std::optional<QLocale> KnownLocale(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0) return QLocale::c();
    static const QRegularExpression form(
        QStringLiteral("^([A-Za-z]{2,3})(?:[_-]([A-Za-z]{4}))?(?:[_-]([A-Za-z]{2}|[0-9]{3}))?$"));
    const QRegularExpressionMatch parts = form.match(trimmed);
    if (!parts.hasMatch()) return std::nullopt;
    const QLocale locale(trimmed);
    const auto same = [](const QString& given, const QString& own) {
        return given.isEmpty() || given.compare(own, Qt::CaseInsensitive) == 0;
    };
    if (locale.language() == QLocale::C ||
        !same(parts.captured(1), QLocale::languageToCode(locale.language())) ||
        !same(parts.captured(2), QLocale::scriptToCode(locale.script())) ||
        !same(parts.captured(3), QLocale::territoryToCode(locale.territory())))
        return std::nullopt;
    return locale;
}

} // namespace

QLocale UserLocale(TLanguageLocation language) {
    const QString configured = InstallationSettings::Text(QStringLiteral("Locale/Name"), QString());
    if (const std::optional<QLocale> locale = KnownLocale(configured)) return *locale;
    if (!configured.trimmed().isEmpty())
        qWarning("The installation setting Locale/Name names no known locale; the language's is used");
    if (const std::optional<QLocale> locale = KnownLocale(LanguageLocationToText(language))) return *locale;
    return IsSpanishLanguage(language) ? QLocale(QLocale::Spanish, QLocale::Spain)
                                       : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

void ApplyUserLocale(TLanguageLocation language) {
    SetDisplayLocale(UserLocale(language));
}
