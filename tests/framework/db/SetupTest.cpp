#include "Corvelan.Setup.h"

#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.SetupOfConnection.h"
#include "TestFailures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using TLL = TLanguageLocation;

// A program folder and a user's data and cache folders of their own for each test.
class SetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FRoot.isValid());
        qputenv("XDG_DATA_HOME", Path(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CACHE_HOME", Path(QStringLiteral("cache")).toUtf8());
        InstallationSettings::SetSettingsFileName(Path(QStringLiteral("Installation.ini")));
        ASSERT_TRUE(QDir().mkpath(AppFolder()));
        FSetup.SetProgramFile(QDir(AppFolder()).filePath(QStringLiteral("Corvelan")));
        FSetup.SetApplication(QStringLiteral("INVOICING"));
    }
    void TearDown() override { InstallationSettings::SetSettingsFileName(QString()); }

    QString Path(const QString& relative) const { return QDir(FRoot.path()).filePath(relative); }
    QString AppFolder() const { return Path(QStringLiteral("bin")); }
    QString UserInvoicingFolder() const { return Path(QStringLiteral("data/Corvelan/INVOICING")); }
    // Each request file has a name of its own, and its answer the same run's name.
    void ExpectRequestFilesIn(const QString& AFolder) {
        const QString first = FSetup.GetShuttleFileName();
        const QString answer = FSetup.GetAnswerFileName();
        const QString second = FSetup.GetShuttleFileName();
        EXPECT_EQ(QFileInfo(first).absolutePath(), AFolder);
        EXPECT_EQ(FSetup.GetShuttleFolder(), AFolder);
        const QRegularExpression request(QStringLiteral("^Shuttle(_\\d+_\\d+)\\.INI$"));
        const QRegularExpressionMatch match = request.match(QFileInfo(first).fileName());
        ASSERT_TRUE(match.hasMatch()) << first.toStdString();
        EXPECT_EQ(answer, QDir(AFolder).filePath(QStringLiteral("CHECK_FILE") + match.captured(1) + ".INI"));
        EXPECT_NE(second, first);
    }
    void MarkUsbDeploy() const {
        WriteFile(QDir(AppFolder()).filePath(QStringLiteral("is_usb_deploy.txt")), {});
    }

    static void WriteFile(const QString& name, const QByteArray& content) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray ReadFile(const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir FRoot;
    TSetup FSetup;
};

TEST_F(SetupTest, ApplicationTypeFromItsText) {
    const std::vector<std::tuple<const char*, TTypeOfApplication, const char*>> cases{
        {"invoicing", TTypeOfApplication::taInvoicing, "INVOICING"},
        {"Administration", TTypeOfApplication::taAdministration, "ADMINISTRATION"},
        {"TIAPPLICATION", TTypeOfApplication::taTIApplication, "TIAPPLICATION"},
        {"stub", TTypeOfApplication::taStub, "STUB"},
        {"tessarine", TTypeOfApplication::taTessarine, "TESSARINE"},
    };
    for (const auto& [text, type, name] : cases) {
        FSetup.SetApplication(QString::fromLatin1(text));
        EXPECT_EQ(FSetup.APPLICATION(), type) << text;
        EXPECT_EQ(FSetup.GetApplicationText(), QString::fromLatin1(name));
    }
}

TEST_F(SetupTest, UnknownApplicationTextIsRefusedAndChangesNothing) {
    EXPECT_EQ(MessageOf([&] { FSetup.SetApplication(QStringLiteral("xyz")); }),
              QStringLiteral("Tipo de aplicación desconocido"));
    EXPECT_EQ(FSetup.APPLICATION(), TTypeOfApplication::taInvoicing);

    TSetup fresh;
    EXPECT_EQ(fresh.APPLICATION(), TTypeOfApplication::taNone);
    EXPECT_EQ(fresh.Language(), TLL::n___n);
    EXPECT_EQ(MessageOf([&] { fresh.GetApplicationText(); }),
              QStringLiteral("GetApplicationText: Application type unknown"));
}

TEST_F(SetupTest, WithoutTheMarkerEverythingLivesInTheUsersDataFolder) {
    const QString data = QDir(UserInvoicingFolder()).filePath(QStringLiteral("database"));
    EXPECT_EQ(FSetup.GetDataFolder(), data);
    EXPECT_TRUE(QFileInfo(data).isDir());
    EXPECT_TRUE(QFileInfo::exists(QDir(data).filePath(QStringLiteral("readme.txt"))));
    EXPECT_EQ(FSetup.GetConfigFileName(),
              QDir(UserInvoicingFolder()).filePath(QStringLiteral("Corvelan.CFG")));
    ExpectRequestFilesIn(UserInvoicingFolder());
    EXPECT_EQ(FSetup.GetINIFileName(), QDir(UserInvoicingFolder()).filePath(QStringLiteral("Corvelan.INI")));
}

TEST_F(SetupTest, TheMarkerMovesEverythingUnderTheProgramFolder) {
    MarkUsbDeploy();
    FSetup.SetProgramFile(QDir(AppFolder()).filePath(QStringLiteral("CorvelanDBShuttle")));
    const QString data = QDir(AppFolder()).filePath(QStringLiteral("database"));
    EXPECT_EQ(FSetup.GetDataFolder(), data);
    EXPECT_TRUE(QFileInfo::exists(QDir(data).filePath(QStringLiteral("readme.txt"))));
    EXPECT_EQ(FSetup.GetConfigFileName(),
              QDir(AppFolder()).filePath(QStringLiteral("CorvelanDBShuttle.CFG")));
    ExpectRequestFilesIn(AppFolder());
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("data/Corvelan"))));
}

TEST_F(SetupTest, TheMarkerIsLookedUpOnEveryCallButTheDataFolderStays) {
    const QString data = FSetup.GetDataFolder();
    MarkUsbDeploy();
    EXPECT_EQ(FSetup.GetConfigFileName(), QDir(AppFolder()).filePath(QStringLiteral("Corvelan.CFG")));
    EXPECT_EQ(FSetup.GetDataFolder(), data);
}

TEST_F(SetupTest, ReadmeIsWrittenOnceInTheUsersLanguageAndNeverRewritten) {
    FSetup.SetLanguage(TLL::es_AR);
    const QString readme = QDir(FSetup.GetDataFolder()).filePath(QStringLiteral("readme.txt"));
    const QStringList lines = QString::fromUtf8(ReadFile(readme)).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 10);
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Contenido del directorio [database]"));
    EXPECT_EQ(lines[1], QString(70, u'-'));
    for (const QString& line : lines)
        EXPECT_EQ(line.size(), 70) << line.toStdString();

    const QByteArray written = ReadFile(readme);
    FSetup.SetLanguage(TLL::en_GB);
    FSetup.SetDataFolder(FSetup.GetDataFolder());
    EXPECT_EQ(ReadFile(readme), written);

    const QString other = Path(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(other));
    WriteFile(QDir(other).filePath(QStringLiteral("readme.txt")), "my own notes");
    FSetup.SetDataFolder(other);
    EXPECT_EQ(ReadFile(QDir(other).filePath(QStringLiteral("readme.txt"))), QByteArray("my own notes"));
}

TEST_F(SetupTest, EnglishReadmeForEveryOtherLanguage) {
    FSetup.SetLanguage(TLL::fr_FR);
    const QString readme = QDir(FSetup.GetDataFolder()).filePath(QStringLiteral("readme.txt"));
    const QString text = QString::fromUtf8(ReadFile(readme));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Content of the folder [database]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Read this before modify the content of this folder.")));
    EXPECT_TRUE(text.contains(QStringLiteral("The backup copies of these files.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Corvelan.ib")));
}

TEST_F(SetupTest, AFolderThatCannotBeCreatedIsNamedInTheError) {
    const QString blocker = Path(QStringLiteral("blocker"));
    WriteFile(blocker, "a file where a folder should go");
    const QString wanted = QDir(blocker).filePath(QStringLiteral("database"));
    const QString message = MessageOf([&] { FSetup.SetDataFolder(wanted); });
    EXPECT_TRUE(message.contains(wanted)) << message.toStdString();
    // Nothing was taken: the folder is still decided on first use.
    EXPECT_EQ(FSetup.GetDataFolder(), QDir(UserInvoicingFolder()).filePath(QStringLiteral("database")));
}

TEST_F(SetupTest, ConfigurationValuesArriveByNameAndThePasswordEncoded) {
    const QString mine = Path(QStringLiteral("mydata"));
    ASSERT_TRUE(QDir().mkpath(mine));
    const QString encoded = EncodePassword(QStringLiteral("masterkey"));
    FSetup.SetDBConfiguration(QStringLiteral("es_ES"), QStringLiteral("dbtFirebird"),
                              QStringLiteral("dbstFBEmbedded"), QStringLiteral("localhost"),
                              QStringLiteral("CORVELAN"), QStringLiteral("SYSDBA"), encoded,
                              QStringLiteral("  ") + mine + QStringLiteral(" "));
    EXPECT_EQ(FSetup.Language(), TLL::es_ES);
    EXPECT_EQ(FSetup.DBType(), TDBType::dbtFirebird);
    EXPECT_EQ(FSetup.DBSubtype(), TDBSubtype::dbstFBEmbedded);
    EXPECT_EQ(FSetup.HostName(), QStringLiteral("localhost"));
    EXPECT_EQ(FSetup.Database(), QStringLiteral("CORVELAN"));
    EXPECT_EQ(FSetup.UserName(), QStringLiteral("SYSDBA"));
    EXPECT_EQ(FSetup.GetPassword(), encoded);
    EXPECT_EQ(DecodePassword(FSetup.GetPassword()), QStringLiteral("masterkey"));
    EXPECT_EQ(FSetup.GetDataFolder(), mine);
}

TEST_F(SetupTest, AMissingOrBlankConfiguredFolderGivesTheDerivedOne) {
    const QString derived = QDir(UserInvoicingFolder()).filePath(QStringLiteral("database"));
    const QString missing = Path(QStringLiteral("nowhere"));
    for (const QString& folder : {QStringLiteral("   "), missing}) {
        TSetup setup;
        setup.SetProgramFile(QDir(AppFolder()).filePath(QStringLiteral("Corvelan")));
        setup.SetApplication(QStringLiteral("invoicing"));
        setup.SetDBConfiguration(QStringLiteral("en_GB"), QStringLiteral("dbtMSSQL"),
                                 QStringLiteral("dbstNone"), QStringLiteral("srv"),
                                 QStringLiteral("CORVELAN"), QStringLiteral("sa"),
                                 EncodePassword(QStringLiteral("x")), folder);
        EXPECT_EQ(setup.GetDataFolder(), derived);
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// The server's folder names a folder on the server: it is neither made nor checked
// here, and the configuration stays in the local folder.
TEST_F(SetupTest, AServersFolderIsKeptForTheDatabasesAndTheLocalFolderForTheFiles) {
    const QString derived = QDir(UserInvoicingFolder()).filePath(QStringLiteral("database"));
    const QString onServer = Path(QStringLiteral("srv/firebird/data"));
    TSetup setup;
    setup.SetProgramFile(QDir(AppFolder()).filePath(QStringLiteral("Corvelan")));
    setup.SetApplication(QStringLiteral("invoicing"));
    setup.SetDBConfiguration(QStringLiteral("en_GB"), QStringLiteral("dbtFirebird"),
                             QStringLiteral("dbstFBServer"), QStringLiteral("office/3051"),
                             QStringLiteral("CORVELAN"), QStringLiteral("SYSDBA"),
                             EncodePassword(QStringLiteral("x")), onServer);
    EXPECT_EQ(setup.DatabaseFolder(), onServer);
    EXPECT_EQ(setup.GetDataFolder(), derived);
    EXPECT_FALSE(QFileInfo::exists(onServer));
    EXPECT_EQ(QFileInfo(setup.GetConfigFileName()).absolutePath(), QFileInfo(derived).absolutePath());
}

TEST_F(SetupTest, AnUnknownEngineNameIsRefusedBeforeAnythingChanges) {
    EXPECT_THROW(FSetup.SetDBConfiguration(QStringLiteral("es_ES"), QStringLiteral("dbtParadox"),
                                           QStringLiteral("dbstNone"), QStringLiteral("h"),
                                           QStringLiteral("d"), QStringLiteral("u"),
                                           EncodePassword(QStringLiteral("p")), QString()),
                 Exception);
    EXPECT_EQ(FSetup.Language(), TLL::n___n);
    EXPECT_EQ(FSetup.HostName(), QString());
    // A damaged language name falls back to English.
    FSetup.SetDBConfiguration(QStringLiteral("xx_XX"), QStringLiteral("dbtFirebird"),
                              QStringLiteral("dbstFBServer"), QStringLiteral("h"), QStringLiteral("d"),
                              QStringLiteral("u"), EncodePassword(QStringLiteral("p")), QString());
    EXPECT_EQ(FSetup.Language(), TLL::en_GB);
}

TEST_F(SetupTest, ReportDesignRunsTheRegisteredHandlerOrTellsTheUser) {
    QStringList shown;
    FSetup.SetErrorNotifier([&](const QString& message) { shown << message; });
    FSetup.DoOnInvReportDesign();
    FSetup.SetLanguage(TLL::es_ES);
    FSetup.DoOnInvDocumentDesign();
    EXPECT_EQ(shown,
              QStringList({QStringLiteral("You should open the window for what design the reports."),
                           QStringLiteral("Debe abrir la ventana de la cual diseñar los documentos")}));

    shown.clear();
    TSetup* sender = nullptr;
    FSetup.SetOnAccReportDesign([&](TSetup& s) { sender = &s; });
    FSetup.DoOnAccReportDesign();
    EXPECT_EQ(sender, &FSetup);
    EXPECT_TRUE(shown.isEmpty());

    FSetup.SetLanguage(TLL::en_US);
    FSetup.SetOnInvDocumentDesign([](TSetup&) { throw Exception(QStringLiteral("boom")); });
    FSetup.DoOnInvDocumentDesign();
    FSetup.SetOnInvReportDesign([](TSetup&) { throw ESilentAbort(); });
    FSetup.DoOnInvReportDesign();
    EXPECT_EQ(shown,
              QStringList({QStringLiteral("You should select the window for what design the documents.")}));
}

TEST_F(SetupTest, WithoutANotifierTheAdviceTravelsAsAnException) {
    EXPECT_EQ(MessageOf([&] { FSetup.DoOnInvReportDesign(); }),
              QStringLiteral("You should open the window for what design the reports."));
}

TEST_F(SetupTest, HelpAndWebRootsAreSettingsPerLanguage) {
    const QString english = FSetup.GetRootHelpPath();
    EXPECT_TRUE(english.startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(english.endsWith(u'/'));
    {
        QSettings settings(InstallationSettings::SettingsFileName(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("ROOT_ES_HELP_PATH"), QStringLiteral("https://ayuda.example"));
        settings.setValue(QStringLiteral("ROOT_EN_WEB_PATH"), QStringLiteral("https://web.example/en/"));
    }
    EXPECT_EQ(FSetup.GetRootHelpPath(), english);
    EXPECT_EQ(FSetup.GetRootWebPath(), QStringLiteral("https://web.example/en/"));
    FSetup.SetLanguage(TLL::es_PE);
    EXPECT_EQ(FSetup.GetRootHelpPath(), QStringLiteral("https://ayuda.example/"));
}

TEST_F(SetupTest, TemporaryFilesArePrivateToTheUser) {
    const QString folder = FSetup.GetTemporalFolder();
    EXPECT_TRUE(folder.startsWith(Path(QStringLiteral("cache"))));
    EXPECT_EQ(QFile::permissions(folder) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    const QString first = FSetup.GetTemporalFileName();
    const QString second = FSetup.GetTemporalFileName();
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo(first).isFile());
    EXPECT_EQ(QFileInfo(first).absolutePath(), folder);
    EXPECT_EQ(QFile::permissions(first) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

TEST_F(SetupTest, CleaningTheTemporaryFolderKeepsTheFolderAndNothingOutside) {
    const QString folder = FSetup.GetTemporalFolder();
    const QString copy = FSetup.GetTemporalFileName();
    QDir(folder).mkpath(QStringLiteral("sub/deeper"));
    const QString outside = Path(QStringLiteral("outside.txt"));
    WriteFile(outside, "kept");
    QFile::link(outside, QDir(folder).filePath(QStringLiteral("link.txt")));
    FSetup.CleanTemporalFolder();
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFileInfo(outside).isFile());
    EXPECT_EQ(QFile::permissions(folder) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

TEST_F(SetupTest, HelperProgramsLiveInTheProgramFolder) {
    FSetup.SetDataDefLibrary(QStringLiteral("libCorvelanDBDD.so"));
    FSetup.SetDataDBShuttle(QStringLiteral("CorvelanDBShuttle"));
    EXPECT_EQ(FSetup.GetDataDefLibrary(), QDir(AppFolder()).filePath(QStringLiteral("libCorvelanDBDD.so")));
    EXPECT_FALSE(FSetup.ExistDataDefLibrary());
    WriteFile(FSetup.GetDataDefLibrary(), "lib");
    EXPECT_TRUE(FSetup.ExistDataDefLibrary());
    EXPECT_EQ(FSetup.GetDataDBSuttle(), QDir(AppFolder()).filePath(QStringLiteral("CorvelanDBShuttle")));
    EXPECT_FALSE(FSetup.ExistDataDBSuttle());
}

TEST_F(SetupTest, DisplayFormatsAndLoggedUserAreKept) {
    EXPECT_EQ(FSetup.DisplayFormats(), TDisplayFormats());
    TDisplayFormats formats;
    formats.DimensionsFormat = QStringLiteral("#,##0.0");
    FSetup.SetDisplayFormats(formats);
    EXPECT_EQ(FSetup.DisplayFormats().DimensionsFormat, QStringLiteral("#,##0.0"));
    EXPECT_EQ(FSetup.DisplayFormats().DateFormat, TDisplayFormats().DateFormat);

    EXPECT_EQ(FSetup.UserLogged(), nullptr);
    auto user = std::make_unique<TUserOrm>(FSetup.DisplayFormats());
    user->New();
    user->FCD_USER->SetAsString(QStringLiteral("ADMIN"));
    FSetup.SetUserLogged(std::move(user));
    EXPECT_EQ(FSetup.UserLogged()->FCD_USER->AsString(), QStringLiteral("ADMIN"));
}

TEST_F(SetupTest, RenewedTextsFollowTheLanguage) {
    FSetup.SetLanguage(TLL::es_UY);
    FSetup.RenewIntl();
    ASSERT_NE(FSetup.Intl(), nullptr);
    EXPECT_EQ(TIntlCommon::BtnAccept, QStringLiteral("Aceptar"));
    FSetup.SetLanguage(TLL::en_GB);
    FSetup.RenewIntl();
    EXPECT_EQ(TIntlCommon::BtnAccept, QStringLiteral("Accept"));
}

// A service handed only a connection finds the live settings that own it, and none once
// they are gone.
TEST(SetupOfConnectionTest, TheSettingsOwningAConnectionAreFoundWhileTheyLive) {
    auto first = std::make_unique<TSetup>();
    TSetup second;
    first->SetDBController(std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstNone));
    second.SetDBController(std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstNone));
    const TDBController& connection = *first->DBController();
    EXPECT_EQ(SetupOfConnection(connection), first.get());
    EXPECT_EQ(SetupOfConnection(*second.DBController()), &second);
    const TDBController stray(TDBType::dbtFirebird, TDBSubtype::dbstNone);
    EXPECT_EQ(SetupOfConnection(stray), nullptr);
    first.reset();
    EXPECT_EQ(SetupOfConnection(*second.DBController()), &second);
}

} // namespace
