#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IniFile.h"
#include "Corvelan.ShuttleFiles.h"
#include "Corvelan.UserPassword.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

QString Text(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void WriteText(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions ModeOf(const QString& fileName) {
    return QFile::permissions(fileName) &
           ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

} // namespace

TEST(IniFile, ReadsValuesAsWritten) {
    TIniFile ini;
    ini.LoadFromText(
        QString::fromUtf8("\xEF\xBB\xBF; a comment\r\n[Shuttle]\r\nDataFolder = /datos/año 2024/, "
                          "copia #2 \r\nPassword=#112#108=x\r\n  Count=12\r\nBad=12a\r\n"
                          "[Other]\nDataFolder=elsewhere\n"));
    const QList<QPair<QString, QString>> cases{{"DataFolder", "/datos/año 2024/, copia #2"},
                                               {"DATAFOLDER", "/datos/año 2024/, copia #2"},
                                               {"Password", "#112#108=x"},
                                               {"Count", "12"},
                                               {"Missing", "default"}};
    for (const auto& [key, value] : cases)
        EXPECT_EQ(ini.ReadString("SHUTTLE", key, "default"), value) << key.toStdString();
    EXPECT_EQ(ini.ReadInteger("Shuttle", "Count", -1), 12);
    EXPECT_EQ(ini.ReadInteger("Shuttle", "Bad", -1), -1);
    EXPECT_EQ(ini.ReadString("Other", "DataFolder", {}), QStringLiteral("elsewhere"));
    EXPECT_FALSE(ini.ValueExists("Nowhere", "DataFolder"));
}

TEST(IniFile, RewritingKeepsWhatItDoesNotWrite) {
    TIniFile ini;
    ini.LoadFromText(
        QStringLiteral("; kept\n[CHECK]\nStamp = 1,2 # not a comment\nVERSION=OLD\n\n[Z]\nK=v\n"));
    ini.WriteString("check", "version", "BRENOLIT");
    ini.WriteString("CHECK", "New", "n");
    ini.WriteString("Fresh", "Key", "  trimmed ");
    EXPECT_EQ(ini.ToText(),
              QStringLiteral("; kept\n[CHECK]\nStamp = 1,2 # not a comment\nVERSION=BRENOLIT\nNew=n\n\n"
                             "[Z]\nK=v\n[Fresh]\nKey=trimmed\n"));
    EXPECT_THROW(ini.WriteString("CHECK", "Broken", "two\nlines"), Exception);
}

TEST(IniFile, UpdateFileIsPrivateAndReplacesTheFile) {
    QTemporaryDir folder;
    const QString name = QDir(folder.path()).filePath(QStringLiteral("Shuttle.INI"));
    WriteText(name, "[SHUTTLE]\nOperation=OLD\n");
    QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    TIniFile ini(name);
    ini.WriteString("SHUTTLE", "DataFolder", QString::fromUtf8("/home/josé/Ñandú"));
    ini.UpdateFile();
    EXPECT_EQ(ModeOf(name), OwnerOnly);
    EXPECT_EQ(TIniFile(name).ReadString("SHUTTLE", "DataFolder", {}), QString::fromUtf8("/home/josé/Ñandú"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Shuttle.INI"});

    TIniFile nowhere(QDir(folder.path()).filePath(QStringLiteral("missing/Shuttle.INI")));
    EXPECT_THROW(nowhere.UpdateFile(), Exception);
}

TEST(ShuttleFiles, WritersUpdateTheRequestKeepingLeftoverKeys) {
    QTemporaryDir folder;
    const QString request = QDir(folder.path()).filePath(QStringLiteral("Shuttle.INI"));
    TShuttleRequestKeys keys;
    keys.Operation = QStringLiteral("INSERT_INV_PROFILE_USER");
    keys.Password = QStringLiteral("masterkey");
    keys.EntName = QStringLiteral("Muebles Pérez, S.L. #1");
    CreateShuttleFile(request, keys, QStringLiteral("VENTAS"));
    EXPECT_EQ(ModeOf(request), OwnerOnly);

    keys.Operation = QStringLiteral("CHECK_VERSION");
    keys.Password.clear();
    CreateShuttleFile(request, keys);
    const TShuttleRequest read = ReadShuttleRequest(request);
    EXPECT_EQ(read.Operation, QStringLiteral("CHECK_VERSION"));
    EXPECT_EQ(read.Password, QString());
    EXPECT_EQ(read.EntName, QStringLiteral("Muebles Pérez, S.L. #1"));
    EXPECT_EQ(read.CD_PROFILE, QStringLiteral("VENTAS")); // left by the first writer

    DeleteShuttleFile(request);
    keys.Password = QStringLiteral("masterkey");
    CreateShuttleFile(request, keys);
    const QString encoded = ReadShuttleRequest(request).Password;
    EXPECT_NE(encoded, QStringLiteral("masterkey"));
    EXPECT_EQ(DecodePassword(encoded), QStringLiteral("masterkey"));
    EXPECT_FALSE(Text(request).contains(QStringLiteral("masterkey")));
}

TEST(ShuttleFiles, DataWizardsWriteEveryFlagAndCount) {
    QTemporaryDir folder;
    const QString request = QDir(folder.path()).filePath(QStringLiteral("Shuttle.INI"));
    TShuttleDataChoices choices;
    choices.Auxiliary[13] = true;
    choices.Sheets[0] = true;
    choices.SheetCounts = {1000, 2, 3, 4, 5, 6, 7};
    choices.Documents[8] = true;
    choices.DocumentCounts[8] = 25;
    CreateShuttleFile(request, {}, choices);
    const QString text = Text(request);
    EXPECT_EQ(text.count(u'\n'), 11 + 30 + 16 + 1);
    EXPECT_TRUE(text.contains(QStringLiteral("PRICE_SCHEMAS=Y\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("QTY_CUSTOMERS=1000\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("SERIES=N\n")));

    const TShuttleRequest read = ReadShuttleRequest(request);
    EXPECT_EQ(read.Data.Auxiliary, choices.Auxiliary);
    EXPECT_EQ(read.Data.Sheets, choices.Sheets);
    EXPECT_EQ(read.Data.SheetCounts, choices.SheetCounts);
    EXPECT_EQ(read.Data.Documents, choices.Documents);
    EXPECT_EQ(read.Data.DocumentCounts, choices.DocumentCounts);
}

TEST(ShuttleFiles, MissingOrOddKeysReadAsTheirDefaults) {
    QTemporaryDir folder;
    const QString request = QDir(folder.path()).filePath(QStringLiteral("Shuttle.INI"));
    WriteText(request,
              "[SHUTTLE]\nCURRENCIES=y\nACTIVITIES=Y \nZONES=YES\nQTY_CUSTOMERS=many\nQTY_AGENTS=7\n");
    for (const QString& name :
         {request, QDir(folder.path()).filePath(QStringLiteral("none.INI")), QString()}) {
        const TShuttleRequest read = ReadShuttleRequest(name);
        EXPECT_EQ(read.Operation, QString());
        EXPECT_EQ(read.CD_PROFILE, QStringLiteral("ERROR"));
        EXPECT_FALSE(read.Data.Auxiliary[0]);               // "y"
        EXPECT_EQ(read.Data.Auxiliary[1], name == request); // trailing blank trimmed
        EXPECT_FALSE(read.Data.Auxiliary[7]);               // "YES"
        EXPECT_EQ(read.Data.SheetCounts[0], -1);
        EXPECT_EQ(read.Data.SheetCounts[2], name == request ? 7 : -1);
        EXPECT_EQ(read.Data.DocumentCounts[8], -1);
    }
}

TEST(ShuttleFiles, TheAnswerIsReadOnceAndDeleted) {
    QTemporaryDir folder;
    const QString request = QDir(folder.path()).filePath(QStringLiteral("Shuttle.INI"));
    EXPECT_EQ(ReadCheckVersionFile(request), QStringLiteral("NOT FOUND"));
    SaveCheckVersionFile(request);
    const QString answer = AnswerFileName(request);
    EXPECT_EQ(ModeOf(answer), OwnerOnly);
    EXPECT_EQ(ReadCheckVersionFile(request), QStringLiteral("BRENOLIT"));
    EXPECT_FALSE(QFile::exists(answer));

    TShuttleVersionCheck check;
    check.Version = QStringLiteral("NOT FOUND");
    EXPECT_FALSE(check.Matches());
    EXPECT_EQ(check.MismatchMessage(), QStringLiteral("DLLVersion = NOT FOUNDand must be BRENOLIT"));
}

// Stand-ins for the database program: each ends its run in one of the ways the
// waiting routine must tell apart.
class ShuttleRun : public ::testing::Test {
protected:
    QString Program(const QByteArray& body) {
        const QString name = QDir(FFolder.path()).filePath(QStringLiteral("program%1.sh").arg(++FPrograms));
        WriteText(name, "#!/bin/sh\n" + body + "\n");
        QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return name;
    }
    QString Request() {
        const QString request = QDir(FFolder.path()).filePath(QStringLiteral("Shuttle.INI"));
        CreateShuttleFile(request, {});
        return request;
    }

    QTemporaryDir FFolder;
    int FPrograms = 0;
};

TEST_F(ShuttleRun, TellsHowTheProgramEnded) {
    struct TCase {
        const char* Body;
        bool Ok;
        int ExitCode;
        const char* Error;
    };
    const TCase cases[] = {
        {"rm \"$1\"", true, 0, ""},
        {"rm \"$1\"; echo 'bad table' >&2; exit 1", false, 1, "bad table"},
        {"exit 0", false, 0, "ended without finishing"},
        {"exit 3", false, 3, "exit code 3"},
        {"exec sleep 30", false, -1, "did not finish its request in time"},
        {"kill -9 $$", false, -1, "stopped abnormally"},
    };
    // A poll interval near the time-out: a wait that did not end with the program
    // would report a time-out instead.
    for (const TCase& c : cases) {
        const TShuttleRunResult result = RunDBShuttle(Program(c.Body), Request(), {1000, 1500});
        EXPECT_EQ(result.Ok, c.Ok) << c.Body;
        EXPECT_EQ(result.ExitCode, c.ExitCode) << c.Body;
        EXPECT_TRUE(result.Error.contains(QLatin1String(c.Error)))
            << c.Body << ": " << result.Error.toStdString();
    }
    const TShuttleRunResult missing =
        RunDBShuttle(QDir(FFolder.path()).filePath("none"), Request(), {20, 1500});
    EXPECT_FALSE(missing.Ok);
    EXPECT_TRUE(missing.Error.contains(QStringLiteral("could not be started")))
        << missing.Error.toStdString();
}

// While the caller waits with its windows alive, none of its timers runs: the timer
// fires after the wait, when the caller's operation is over.
TEST_F(ShuttleRun, KeepingWindowsAliveRunsNoneOfTheCallersTimersNorQueuedSlots) {
    bool fired = false;
    QTimer::singleShot(10, [&fired] { fired = true; });
    bool queued = false;
    QObject caller;
    QMetaObject::invokeMethod(
        &caller, [&queued] { queued = true; }, Qt::QueuedConnection);
    // One is queued while the wait goes on, as a finished worker would.
    std::thread worker([&caller, &queued] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QMetaObject::invokeMethod(
            &caller, [&queued] { queued = true; }, Qt::QueuedConnection);
    });
    TShuttleWait wait{50, 10000};
    wait.KeepWindowsAlive = true;
    const TShuttleRunResult result = RunDBShuttle(Program("sleep 1; rm \"$1\""), Request(), wait);
    worker.join();
    EXPECT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_FALSE(fired);
    EXPECT_FALSE(queued);
    QElapsedTimer after;
    after.start();
    while (!(fired && queued) && after.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(queued);
}

TEST_F(ShuttleRun, ACancelledWaitStopsTheProgram) {
    QElapsedTimer elapsed;
    elapsed.start();
    TShuttleWait wait{50, 30000};
    wait.Cancelled = [&elapsed] { return elapsed.elapsed() > 200; };
    const TShuttleRunResult result = RunDBShuttle(Program("exec sleep 30"), Request(), wait);
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Error.contains(QStringLiteral("stopped on request"))) << result.Error.toStdString();
}

TEST(UserPassword, DigestIsSha1OfTheTrimmedPassword) {
    const QList<QPair<QString, QString>> cases{
        {"plumvate", "7BCF38BBD5BC29AE431436EE8AF61B82A24A3C2F"},
        {"  plumvate\t", "7BCF38BBD5BC29AE431436EE8AF61B82A24A3C2F"},
        {"", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
    };
    for (const auto& [password, digest] : cases)
        EXPECT_EQ(UserPasswordDigest(password), digest) << password.toStdString();
    EXPECT_EQ(UserPasswordDigest(QString::fromUtf8("contraseña")),
              QString::fromLatin1(QCryptographicHash::hash("contrase\xC3\xB1"
                                                           "a",
                                                           QCryptographicHash::Sha1)
                                      .toHex())
                  .toUpper());
    EXPECT_EQ(InitialUserPassword(), QStringLiteral("plumvate"));
}

// PBKDF2-HMAC-SHA256 of the trimmed password with the salt and rounds it stores.
TEST(UserPassword, SaltedDigestKeepsItsSaltAndRoundsAndFitsTheColumn) {
    const QString first = SaltedPasswordDigest(QStringLiteral("plumvate"));
    const QString second = SaltedPasswordDigest(QStringLiteral("plumvate"));
    EXPECT_NE(first, second); // each digest has a salt of its own
    for (const QString& digest : {first, second}) {
        EXPECT_EQ(digest.size(), 40) << digest.toStdString();
        EXPECT_TRUE(digest.startsWith(QStringLiteral("P%1$").arg(SaltedPasswordRounds)));
        EXPECT_TRUE(IsSaltedPasswordDigest(digest));
        EXPECT_FALSE(IsUserPasswordDigest(digest));
        EXPECT_TRUE(UserPasswordMatches(QStringLiteral("  plumvate "), digest));
        EXPECT_FALSE(UserPasswordMatches(QStringLiteral("plumvatE"), digest));
        EXPECT_FALSE(UserPasswordDigestIsOutdated(digest));
    }
    // Digests computed elsewhere (Python's hashlib.pbkdf2_hmac) for the salt "saltsalts".
    for (const QString& digest : {QStringLiteral("P1$c2FsdHNhbHRz13GFXfYZTZv_EN-POBNK"),
                                  QStringLiteral("P1000$c2FsdHNhbHRzXidSZwcpm_lE3714e9xN")}) {
        EXPECT_TRUE(UserPasswordMatches(QStringLiteral("plumvate"), digest)) << digest.toStdString();
        EXPECT_TRUE(UserPasswordDigestIsOutdated(digest)); // fewer rounds than today's
    }
}

TEST(UserPassword, AnEarlierVersionsDigestStillMatches) {
    const QString old = UserPasswordDigest(QStringLiteral("plumvate"));
    EXPECT_TRUE(UserPasswordMatches(QStringLiteral("plumvate"), old));
    EXPECT_TRUE(UserPasswordMatches(QStringLiteral("plumvate"), old.toLower()));
    EXPECT_FALSE(UserPasswordMatches(QStringLiteral("other"), old));
    EXPECT_TRUE(UserPasswordDigestIsOutdated(old));
    for (const QString& garbage : {QString(), QStringLiteral("plumvate"), QStringLiteral("P100000$short"),
                                   QStringLiteral("P0$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")})
        EXPECT_FALSE(UserPasswordMatches(QStringLiteral("plumvate"), garbage)) << garbage.toStdString();
}
