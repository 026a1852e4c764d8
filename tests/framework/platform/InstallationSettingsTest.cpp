#include "Corvelan.Encode.h"
#include "Corvelan.InstallationSettings.h"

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

} // namespace
