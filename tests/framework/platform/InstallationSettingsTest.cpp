#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Encode.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.UserLocale.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class InstallationSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FHome.isValid());
        InstallationSettings::SetSettingsFileName(FHome.filePath(QStringLiteral("Installation.ini")));
    }
    void TearDown() override { InstallationSettings::SetSettingsFileName({}); }

    void Store(const QString& AName, const QString& AValue) const {
        QSettings settings(InstallationSettings::SettingsFileName(), QSettings::IniFormat);
        settings.setValue(AName, AValue);
    }

    QTemporaryDir FHome;
};

// An installation without the setting keeps the accounting account it always had.
TEST_F(InstallationSettingsTest, AMissingSettingTakesTheShippedValue) {
    const QString shipped = InstallationSettings::ShippedText(QStringLiteral("OldAccounting/Password"));
    EXPECT_FALSE(shipped.isEmpty());
    EXPECT_EQ(DecodePassword(shipped), QStringLiteral("plovanite"));
    EXPECT_TRUE(InstallationSettings::ShippedText(QStringLiteral("OldAccounting/NoSuchSetting")).isEmpty());
}

TEST_F(InstallationSettingsTest, TheInstallationsOwnValueWins) {
    Store(QStringLiteral("OldAccounting/Password"), EncodePassword(QStringLiteral("other-pw")));
    EXPECT_EQ(DecodePassword(InstallationSettings::ShippedText(QStringLiteral("OldAccounting/Password"))),
              QStringLiteral("other-pw"));
    // An emptied value is the installation's choice, not a missing one.
    Store(QStringLiteral("OldAccounting/Password"), QString());
    EXPECT_TRUE(InstallationSettings::ShippedText(QStringLiteral("OldAccounting/Password")).isEmpty());
}

// Amounts follow the program's language unless the installation names a locale; a name
// no locale answers to is passed over.
TEST_F(InstallationSettingsTest, TheUserLocaleIsTheLanguagesUnlessTheInstallationNamesOne) {
    struct Case {
        const char* Setting; // nullptr: not set
        TLanguageLocation Language;
        const char* Shown;
    };
    const Case cases[] = {
        {nullptr, TLanguageLocation::es_ES, "-10.760,60"},
        {nullptr, TLanguageLocation::en_GB, "-10,760.60"},
        {nullptr, TLanguageLocation::n___n, "-10,760.60"},
        {"es_ES", TLanguageLocation::en_GB, "-10.760,60"},
        {"en_US", TLanguageLocation::es_ES, "-10,760.60"},
        {"C", TLanguageLocation::es_ES, "-10,760.60"},
        {"no-such", TLanguageLocation::es_ES, "-10.760,60"},
        {"  ", TLanguageLocation::en_GB, "-10,760.60"},
    };
    for (const Case& c : cases) {
        QSettings(InstallationSettings::SettingsFileName(), QSettings::IniFormat)
            .remove(QStringLiteral("Locale"));
        if (c.Setting) Store(QStringLiteral("Locale/Name"), QLatin1String(c.Setting));
        const QLocale locale = UserLocale(c.Language);
        EXPECT_EQ(FormatFixed(QStringLiteral("#,##0.00"), TFixed::Parse(u"-10760.6"), locale),
                  QLatin1String(c.Shown))
            << (c.Setting ? c.Setting : "(none)");
    }
}

// Applying it changes what every later display text and Qt's own widgets use.
TEST_F(InstallationSettingsTest, ApplyingTheUserLocaleChangesEveryLaterText) {
    ApplyUserLocale(TLanguageLocation::es_ES);
    EXPECT_EQ(FormatFixed(QStringLiteral("#,##0.00"), TFixed::Parse(u"1234.5")), QStringLiteral("1.234,50"));
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    ApplyUserLocale(TLanguageLocation::en_GB);
    EXPECT_EQ(FormatFixed(QStringLiteral("#,##0.00"), TFixed::Parse(u"1234.5")), QStringLiteral("1,234.50"));
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
}

} // namespace
