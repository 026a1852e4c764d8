#include "Corvelan.Encode.h"
#include "Corvelan.InstallationKey.h"
#include "Corvelan.InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An installation of its own: its settings file, and the key beside it, in a private folder.
class InstallationKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        FFormer = InstallationSettings::SettingsFileName();
        InstallationSettings::SetSettingsFileName(FFolder.filePath(QStringLiteral("Installation.ini")));
        InstallationKey::TakeNotices();
    }
    void TearDown() override { InstallationSettings::SetSettingsFileName(FFormer); }

    static mode_t Mode(const QString& APath) {
        struct stat state {};
        ::stat(QFile::encodeName(APath).constData(), &state);
        return state.st_mode & 07777;
    }

    QTemporaryDir FFolder;
    QString FFormer;
};

} // namespace

// Programs that start at the same moment make one key between them: each reads it whole,
// and the name never holds a part of it.
TEST_F(InstallationKeyTest, ProgramsStartingTogetherReadTheSameWholeKey) {
    constexpr int Programs = 8;
    int answers[2];
    ASSERT_EQ(::pipe(answers), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < Programs; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            QByteArray secret;
            try {
                secret = InstallationKey::Secret();
            } catch (...) {
            }
            secret = secret.leftJustified(44, '?', true);
            (void)!::write(answers[1], secret.constData(), 44);
            ::_exit(0);
        }
        children.push_back(child);
    }
    QList<QByteArray> read;
    for (int i = 0; i < Programs; ++i) {
        char secret[44];
        ASSERT_EQ(::read(answers[0], secret, sizeof secret), qint64(sizeof secret));
        read << QByteArray(secret, sizeof secret);
    }
    for (const pid_t child : children)
        ::waitpid(child, nullptr, 0);
    ::close(answers[0]);
    ::close(answers[1]);
    const QByteArray key = InstallationKey::Secret();
    EXPECT_EQ(key.size(), 44);
    for (const QByteArray& secret : read)
        EXPECT_EQ(secret, key);
    EXPECT_EQ(Mode(InstallationKey::FileName()), mode_t(0600));
    EXPECT_EQ(QDir(FFolder.path()).entryList({QStringLiteral("ConfigFile.key.*")}, QDir::Files),
              QStringList());
}

// A key file an earlier version left empty (killed between making it and writing it) holds
// no key anybody used: a new one is made instead of refusing every start.
TEST_F(InstallationKeyTest, AKeyFileLeftEmptyIsMadeAnew) {
    QFile empty(InstallationKey::FileName());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const QByteArray key = InstallationKey::Secret();
    EXPECT_FALSE(key.isEmpty());
    EXPECT_EQ(InstallationKey::Secret(), key);
}

// A key file others may read is set back to its owner only, and the user is told.
TEST_F(InstallationKeyTest, AKeyFileReadableByOthersIsSetBackWithANotice) {
    const QByteArray key = InstallationKey::Secret();
    ASSERT_EQ(::chmod(QFile::encodeName(InstallationKey::FileName()).constData(), 0644), 0);
    EXPECT_EQ(InstallationKey::Secret(), key);
    EXPECT_EQ(Mode(InstallationKey::FileName()), mode_t(0600));
    const QStringList notices = InstallationKey::TakeNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QDir::toNativeSeparators(InstallationKey::FileName())) &&
                notices[0].contains(QStringLiteral("mode 644")))
        << notices[0].toStdString();
    EXPECT_TRUE(InstallationKey::TakeNotices().isEmpty());
    // In Spanish for a Spanish installation.
    ASSERT_EQ(::chmod(QFile::encodeName(InstallationKey::FileName()).constData(), 0640), 0);
    EXPECT_EQ(InstallationKey::Secret(), key);
    EXPECT_EQ(
        InstallationKey::TakeNotices(true),
        QStringList{QStringLiteral("La clave de esta instalación «%1» la podían leer otros usuarios (modo "
                                   "640); ahora solo puede leerla su propietario. Si otros han podido "
                                   "leerla, cambie las contraseñas que protege.")
                        .arg(QDir::toNativeSeparators(InstallationKey::FileName()))});
}

// A secret is kept encrypted under the installation's key: only an installation with the
// same key reads it; an earlier encoded form is read, and is to be written again.
TEST_F(InstallationKeyTest, ASecretIsReadOnlyWithTheInstallationsKey) {
    const QString plain = QStringLiteral("s3creto-Ñ€ with blanks");
    const QString stored = StoredSecret::Encrypt(plain);
    EXPECT_TRUE(StoredSecret::IsEncrypted(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("s3creto")));
    EXPECT_NE(StoredSecret::Encrypt(plain), stored) << "a nonce of its own each time";
    ASSERT_TRUE(StoredSecret::Read(stored));
    EXPECT_EQ(StoredSecret::Read(stored)->Plain, plain);
    EXPECT_FALSE(StoredSecret::Read(stored)->Outdated);

    const std::optional<StoredSecret::TRead> earlier =
        StoredSecret::Read(EncodePassword(QStringLiteral("old-pw")));
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->Plain, QStringLiteral("old-pw"));
    EXPECT_TRUE(earlier->Outdated);
    EXPECT_TRUE(StoredSecret::Read(QStringLiteral("clear-pw"))->Outdated);

    QString tampered = stored;
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == u'A' ? u'B' : u'A';
    EXPECT_FALSE(StoredSecret::Read(tampered));
    // Another installation's key opens nothing.
    InstallationSettings::SetText(QStringLiteral("ConfigFile/Key"), QStringLiteral("another installation"));
    EXPECT_FALSE(StoredSecret::Read(stored));
}

// A setting written by an earlier version in its encoded form is read once and written
// again encrypted; the value the program ships stays where it is.
TEST_F(InstallationKeyTest, AnEarlierFormOfASettingIsWrittenAgainEncrypted) {
    const QString name = QStringLiteral("ReportsFtp/Password");
    InstallationSettings::SetText(name, EncodePassword(QStringLiteral("ftp-pw")));
    EXPECT_EQ(StoredSecret::ReadSetting(name), QStringLiteral("ftp-pw"));
    const QString rewritten = InstallationSettings::Text(name, QString());
    EXPECT_TRUE(StoredSecret::IsEncrypted(rewritten)) << rewritten.toStdString();
    EXPECT_EQ(StoredSecret::ReadSetting(name), QStringLiteral("ftp-pw"));
    EXPECT_EQ(InstallationSettings::Text(name, QString()), rewritten);
    QFile file(InstallationSettings::SettingsFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(EncodePassword(QStringLiteral("ftp-pw")).toLatin1()));
    EXPECT_EQ(Mode(InstallationSettings::SettingsFileName()), mode_t(0600));

    EXPECT_EQ(StoredSecret::ReadSetting(QStringLiteral("OldAccounting/Password")),
              QStringLiteral("plovanite"));
    EXPECT_FALSE(InstallationSettings::HasOwn(QStringLiteral("OldAccounting/Password")));
}

// At the start both secrets of the installation's file are written again encrypted, an
// earlier encoded form and one kept in clear alike, without their features reading them;
// a setting the file does not hold stays unwritten.
TEST_F(InstallationKeyTest, TheStartWritesEveryEarlierFormOfTheSecretsAgainEncrypted) {
    InstallationSettings::SetText(StoredSecret::ReportsFtpPasswordSetting,
                                  EncodePassword(QStringLiteral("ftp-pw")));
    InstallationSettings::SetText(StoredSecret::OldAccountingPasswordSetting,
                                  QStringLiteral("typed in clear"));
    StoredSecret::RewriteOutdatedSettings();
    for (const QString& name :
         {StoredSecret::ReportsFtpPasswordSetting, StoredSecret::OldAccountingPasswordSetting})
        EXPECT_TRUE(StoredSecret::IsEncrypted(InstallationSettings::Text(name, QString())))
            << name.toStdString();
    EXPECT_EQ(StoredSecret::ReadSetting(StoredSecret::ReportsFtpPasswordSetting), QStringLiteral("ftp-pw"));
    EXPECT_EQ(StoredSecret::ReadSetting(StoredSecret::OldAccountingPasswordSetting),
              QStringLiteral("typed in clear"));
    QFile file(InstallationSettings::SettingsFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("typed in clear"));

    QSettings(InstallationSettings::SettingsFileName(), QSettings::IniFormat)
        .remove(StoredSecret::OldAccountingPasswordSetting);
    StoredSecret::RewriteOutdatedSettings();
    EXPECT_FALSE(InstallationSettings::HasOwn(StoredSecret::OldAccountingPasswordSetting));
}
