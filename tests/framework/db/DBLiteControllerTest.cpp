#include "Corvelan.DBLiteController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"
#include "TestFailures.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ConfigFile : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = QDir(folder.path()).filePath(QStringLiteral("Corvelan.CFG"));
};

} // namespace

TEST_F(ConfigFile, NewControllerDefaults) {
    TDBLiteController controller;
    EXPECT_EQ(controller.DataBase(), QStringLiteral(":memory:"));
    EXPECT_EQ(controller.DataModel(), QStringLiteral("NOT CHECKED"));
    EXPECT_EQ(controller.DBVersion(), QStringLiteral("UNKNOW"));
    EXPECT_EQ(controller.DBFileExtension(), QStringLiteral(".SQLite"));
    EXPECT_EQ(MessageOf([&] { controller.GetCurrentDBVersion(); }),
              QStringLiteral("Database must to be connected."));
}

TEST_F(ConfigFile, CreatedEncryptedPrivateAndOnlyOnce) {
    TDBLiteController controller;
    controller.SetDatabase(path);
    controller.CreateEmptyDBFile();
    controller.OpenConnection();
    controller.ExecuteScript(QStringLiteral("CREATE TABLE CONNECTION (ID_LINE INTEGER, SERVER TEXT);"
                                            "INSERT INTO CONNECTION VALUES (0, '.');"));
    controller.Disconnect();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_NE(file.read(16), QByteArray("SQLite format 3\0", 16));
    EXPECT_FALSE(file.readAll().contains("CONNECTION"));
    EXPECT_EQ(file.permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    EXPECT_EQ(MessageOf([&] { controller.CreateEmptyDBFile(); }),
              QStringLiteral("The file exists previously. Imposible create a new empty DB"));

    controller.OpenConnection();
    auto query =
        controller.CreateQuery({QStringLiteral("SELECT SERVER FROM CONNECTION WHERE ID_LINE = :prmID")});
    query->SetParam(QStringLiteral("prmID"), 0);
    query->Open();
    ASSERT_FALSE(query->Eof());
    EXPECT_EQ(query->AsString(QStringLiteral("SERVER")), QStringLiteral("."));
}

TEST_F(ConfigFile, WrongKeyAndDoubleOpenFail) {
    TDBLiteController controller;
    controller.SetDatabase(path);
    controller.CreateEmptyDBFile();

    TDBLiteController other;
    other.SetDatabase(path);
    other.SetPassword(QStringLiteral("otherKey"));
    EXPECT_THROW(other.OpenConnection(), Exception);
    EXPECT_FALSE(other.IsConnected());
    EXPECT_EQ(MessageOf([&] { other.OpenConnection(); }),
              QStringLiteral("You should disconect the database to try a new connection"));
    other.Disconnect();

    controller.OpenConnection();
    EXPECT_TRUE(controller.IsConnected());
    EXPECT_EQ(MessageOf([&] { controller.OpenConnection(); }),
              QStringLiteral("You should disconect the database to try a new connection"));
}

TEST_F(ConfigFile, ModelInfo) {
    TDBLiteController controller;
    controller.SetDatabase(path);
    controller.CreateEmptyDBFile();
    controller.OpenConnection();
    controller.GetModelInfo();
    EXPECT_EQ(controller.DataModel(), QStringLiteral("NO CONTROL TABLE"));
    EXPECT_EQ(controller.DBVersion(), QStringLiteral("NO APPLICABLE"));
    controller.ExecuteScript(QStringLiteral("CREATE TABLE CONTROL (DATA_MODEL TEXT, VERSION TEXT);"
                                            "INSERT INTO CONTROL VALUES ('CFG', '1.00');"));
    controller.GetModelInfo();
    EXPECT_EQ(controller.DataModel(), QStringLiteral("CFG"));
    EXPECT_EQ(controller.DBVersion(), QStringLiteral("1.00"));
}

// The key is no constant of the program: each installation makes its own secret, kept
// for its owner only, unless its settings name a key.
TEST_F(ConfigFile, TheKeyBelongsToTheInstallation) {
    const QString own = TDBLiteController::DefaultKey();
    EXPECT_NE(own, TDBLiteController::FormerKey());
    EXPECT_EQ(TDBLiteController::DefaultKey(), own);
    QFile secret(TDBLiteController::InstallationKeyFile());
    ASSERT_TRUE(secret.exists());
    EXPECT_EQ(secret.permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    const QString settings = InstallationSettings::SettingsFileName();
    InstallationSettings::SetSettingsFileName(
        QDir(folder.path()).filePath(QStringLiteral("Installation.ini")));
    const QString other = TDBLiteController::DefaultKey();
    QSettings(InstallationSettings::SettingsFileName(), QSettings::IniFormat)
        .setValue(QStringLiteral("ConfigFile/Key"), QStringLiteral("chosen"));
    const QString chosen = TDBLiteController::DefaultKey();
    InstallationSettings::SetSettingsFileName(settings);
    EXPECT_NE(other, own);
    EXPECT_EQ(chosen, QStringLiteral("chosen"));
}

// A file an earlier version wrote with its built-in key is read once, and from then on
// only the installation's key opens it.
TEST_F(ConfigFile, AFileOfTheFormerKeyIsReadAndEncryptedAgain) {
    {
        TDBLiteController former;
        former.SetPassword(TDBLiteController::FormerKey());
        former.SetDatabase(path);
        former.CreateEmptyDBFile();
        former.OpenConnection();
        former.ExecuteScript(QStringLiteral("CREATE TABLE CONNECTION (ID_LINE INTEGER, SERVER TEXT);"
                                            "INSERT INTO CONNECTION VALUES (0, 'oak');"));
    }
    {
        TDBLiteController controller;
        controller.SetDatabase(path);
        controller.OpenConnection();
        auto query = controller.CreateQuery({QStringLiteral("SELECT SERVER FROM CONNECTION")});
        query->Open();
        ASSERT_FALSE(query->Eof());
        EXPECT_EQ(query->AsString(QStringLiteral("SERVER")), QStringLiteral("oak"));
    }
    TDBLiteController former;
    former.SetPassword(TDBLiteController::FormerKey());
    former.SetDatabase(path);
    EXPECT_THROW(former.OpenConnection(), Exception);
    former.Disconnect();
    TDBLiteController again;
    again.SetDatabase(path);
    EXPECT_NO_THROW(again.OpenConnection());
}
