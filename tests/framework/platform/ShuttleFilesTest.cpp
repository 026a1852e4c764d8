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

QByteArray Bytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Text(const QString& fileName) {
    return QString::fromUtf8(Bytes(fileName));
}

void WriteText(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The request file a test writes in its own temporary folder.
QString ShuttleIniIn(const QTemporaryDir& folder) {
    return QDir(folder.path()).filePath(QStringLiteral("Shuttle.INI"));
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
    const QString name = ShuttleIniIn(folder);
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
    const QString request = ShuttleIniIn(folder);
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
    const QString request = ShuttleIniIn(folder);
    TShuttleDataChoices choices;
    choices.Auxiliary[13] = true;
    choices.Sheets[0] = true;
    choices.SheetCounts = {1000, 2, 3, 4, 5, 6, 7};
    choices.Documents[8] = true;
    choices.DocumentCounts[8] = 25;
    CreateShuttleFile(request, {}, choices);
    const QString text = Text(request);
    EXPECT_EQ(text.count(u'\n'), 1 + 11 + 30 + 16 + 1);
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nEND=57\n")));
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

TEST(ShuttleFiles, KeysNoOperationNeedsReadAsTheirDefaults) {
    QTemporaryDir folder;
    const QString request = ShuttleIniIn(folder);
    WriteText(request, "[SHUTTLE]\nOperation=\nCURRENCIES=y\nACTIVITIES=Y \nZONES=YES\nQTY_CUSTOMERS=many\n"
                       "QTY_AGENTS=7\nEND=6\n");
    const TShuttleRequest read = ReadShuttleRequest(request);
    EXPECT_EQ(read.Operation, QString());
    EXPECT_EQ(read.CD_PROFILE, QStringLiteral("ERROR"));
    EXPECT_FALSE(read.Data.Auxiliary[0]); // "y"
    EXPECT_TRUE(read.Data.Auxiliary[1]);  // trailing blank trimmed
    EXPECT_FALSE(read.Data.Auxiliary[7]); // "YES"
    EXPECT_FALSE(read.Data.Auxiliary[8]); // missing
    EXPECT_EQ(read.Data.SheetCounts[0], -1);
    EXPECT_EQ(read.Data.SheetCounts[2], 7);
    EXPECT_EQ(read.Data.DocumentCounts[8], -1);
    for (const QString& name : {QDir(folder.path()).filePath(QStringLiteral("none.INI")), QString()})
        EXPECT_THROW(ReadShuttleRequest(name), Exception) << name.toStdString();
}

// Every writer ends the request with the number of its keys, also over a leftover file.
TEST(ShuttleFiles, EveryWriterEndsTheRequestWithTheCountOfItsKeys) {
    QTemporaryDir folder;
    const QString request = ShuttleIniIn(folder);
    TShuttleRequestKeys keys;
    keys.Operation = QStringLiteral("INSERT_INV_PROFILE_USER");
    CreateShuttleFile(request, keys, QStringLiteral("VENTAS"));
    EXPECT_TRUE(Text(request).endsWith(QStringLiteral("\nCD_PROFILE=VENTAS\nEND=12\n")))
        << Text(request).toStdString();
    CreateShuttleFile(request, keys, TShuttleDataTexts());
    EXPECT_TRUE(Text(request).endsWith(QStringLiteral("\nQTY_INV_PRS=-1\nEND=58\n")))
        << Text(request).toStdString();
    EXPECT_EQ(Text(request).count(QStringLiteral("END=")), 1);
    EXPECT_EQ(ReadShuttleRequest(request).CD_PROFILE, QStringLiteral("VENTAS"));
}

// A request is read only whole and exactly as the desktop program writes it; the refusal
// is in the language the request names, cut or not, and in English when nothing of it
// names one.
TEST(ShuttleFiles, ARequestThatIsNotWholeIsRefused) {
    for (const char* language : {"es_ES", "en_GB"}) {
        const bool spanish = QLatin1String(language) == QLatin1String("es_ES");
        QTemporaryDir folder;
        const QString request = ShuttleIniIn(folder);
        TShuttleRequestKeys keys;
        keys.Operation = QStringLiteral("INSERT_AUX_DATA");
        keys.Database = QStringLiteral("ENT_01");
        keys.DataFolder = QString::fromUtf8("/datos/año");
        keys.Language = QLatin1String(language);
        TShuttleDataTexts data;
        data.Auxiliary.fill(QStringLiteral("Y"));
        CreateShuttleFile(request, keys, data);
        const QByteArray whole = Bytes(request);
        ASSERT_NO_THROW(ReadShuttleRequest(request));
        const auto upTo = [&whole](const QByteArray& text) {
            return whole.left(whole.indexOf(text) + text.size());
        };
        const auto without = [&whole](const QByteArray& line) {
            QByteArray bytes = whole;
            return bytes.replace(line, QByteArray());
        };
        const QByteArray end = whole.mid(whole.lastIndexOf("END="));
        const QByteArray withoutZones =
            without("ZONES=Y\n")
                .replace(end, "END=" + QByteArray::number(end.mid(4).trimmed().toInt() - 1) + "\n");
        const struct {
            QByteArray Bytes;
            const char* English;
            const char* Spanish;
        } cases[] = {
            {upTo("ZONES=Y\n"), "cut short", "está cortada"},
            {upTo(QByteArray("Language=") + language + "\n"), "cut short", "está cortada"},
            {whole.left(whole.size() - end.size()), "cut short", "está cortada"},
            {whole.left(whole.size() - 1), "cut short", "está cortada"},
            {whole.left(whole.size() - 2) + "\n", "cut short", "está cortada"},
            {without("ROUTES=Y\n"), "cut short", "está cortada"},
            {QByteArray(whole).replace("ZONES=Y\n", "ZONES=Y\nnot a key value line\n"),
             "line 21 is not key=value", "la línea 21 no es clave=valor"},
            {QByteArray(whole).replace("ZONES=Y\n", "ZONES=Y\n\n"), "line 21 is not key=value",
             "la línea 21 no es clave=valor"},
            {QByteArray(whole).replace("ROUTES=Y\n", "ZONES=N\n"), "repeats the key \"ZONES\"",
             "repite la clave \"ZONES\""},
            {QByteArray(whole).replace("[SHUTTLE]\n", ""), "does not begin with the section [SHUTTLE]",
             "no empieza con la sección [SHUTTLE]"},
            {QByteArray(whole).replace("a\xC3\xB1o", "a\xF1o"), "not text in UTF-8",
             "no es un texto en UTF-8"},
            {withoutZones, "the key \"ZONES\" that the operation \"INSERT_AUX_DATA\" needs is missing",
             "falta la clave \"ZONES\" que necesita la operación \"INSERT_AUX_DATA\""},
            // Cut before its language, or in its line: nothing names one.
            {QByteArray(), "cut short", "cut short"},
            {upTo("Database=EN"), "cut short", "cut short"},
            {upTo("Language="), "cut short", "cut short"},
        };
        for (const auto& c : cases) {
            const QString reason = QString::fromUtf8(spanish ? c.Spanish : c.English);
            const QString done = reason == QLatin1String("cut short") || !spanish
                                     ? QStringLiteral("nothing was done")
                                     : QStringLiteral("no se ha hecho nada");
            WriteText(request, c.Bytes);
            try {
                ReadShuttleRequest(request);
                ADD_FAILURE() << "read: " << reason.toStdString();
            } catch (const Exception& refused) {
                EXPECT_TRUE(refused.Message().contains(reason)) << refused.Message().toStdString();
                EXPECT_TRUE(refused.Message().contains(done)) << refused.Message().toStdString();
            }
            EXPECT_EQ(PeekShuttleOperation(request), QString()) << reason.toStdString();
        }
        WriteText(request, QByteArray(whole).replace("\n", "\r\n"));
        EXPECT_EQ(ReadShuttleRequest(request).DataFolder, QString::fromUtf8("/datos/año"));
    }
}

// A request of every operation, as the desktop program writes it with all its keys, is
// read with what it holds; without any one key it is refused, naming the key and the
// operation, exactly when the operation works with that key. A request of the keys the
// operation needs and nothing else is read too.
TEST(ShuttleFiles, EachOperationNeedsTheKeysItWorksWith) {
    QTemporaryDir folder;
    const QString request = ShuttleIniIn(folder);
    // Each operation with a key it works with and one it does not.
    const struct {
        const char* Operation;
        const char* Needed;
        const char* Unused;
    } cases[] = {
        {"CHECK_VERSION", nullptr, "Password"},
        {"CREATE_CORVELAN", "Password", "EntName"},
        {"CREATE_REPORTS", "DataFolder", "CD_PROFILE"},
        {"INSERT_MNF_DATA", "DBSubType", "EntCode"},
        {"CREATE_ENTERPRISE", "EntName", "CD_PROFILE"},
        {"INSERT_AUX_DATA", "ZONES", "QTY_CUSTOMERS"},
        {"INSERT_SHEET_DATA", "QTY_WAREHOUSES", "QTY_SERIES"},
        {"INSERT_DOCUMS_DATA", "QTY_INV_PRS", "ZONES"},
        {"INSERT_INV_PROFILE_OBSERVER", "CD_PROFILE", "EntName"},
    };
    for (const auto& test : cases) {
        const QString operation = QLatin1String(test.Operation);
        TShuttleRequestKeys keys;
        keys.Operation = operation;
        keys.HostName = QStringLiteral("server");
        keys.Database = QStringLiteral("ENT_01");
        keys.UserName = QStringLiteral("SYSDBA");
        keys.DataFolder = QStringLiteral("/datos");
        keys.Password = QStringLiteral("masterkey");
        keys.EntCode = QStringLiteral("ENT_01");
        keys.EntName = QStringLiteral("Muebles");
        keys.Language = QStringLiteral("es_ES");
        keys.DBType = QStringLiteral("dbtFirebird");
        keys.DBSubType = QStringLiteral("dbstFBServer");
        DeleteShuttleFile(request);
        CreateShuttleFile(request, keys, TShuttleDataTexts());
        CreateShuttleFile(request, keys, QStringLiteral("VENTAS"));
        const QByteArray whole = Bytes(request);
        const TShuttleRequest read = ReadShuttleRequest(request);
        EXPECT_EQ(read.Operation, operation);
        EXPECT_EQ(read.EntName, QStringLiteral("Muebles"));
        EXPECT_EQ(read.CD_PROFILE, QStringLiteral("VENTAS"));

        QStringList refused;
        QList<QByteArray> lines = whole.split('\n');
        lines.removeLast();
        for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
            const QByteArray key = lines[i].left(lines[i].indexOf('='));
            if (key == "Operation") continue;
            QList<QByteArray> kept = lines;
            kept.removeAt(i);
            kept.last() = "END=" + QByteArray::number(kept.size() - 2);
            WriteText(request, kept.join('\n') + '\n');
            try {
                ReadShuttleRequest(request);
            } catch (const Exception& refusal) {
                refused << QString::fromLatin1(key);
                // In the request's language, English once the request names none.
                const QString missing =
                    key == "Language"
                        ? QStringLiteral("the key \"%1\" that the operation \"%2\" needs is missing")
                        : QString::fromUtf8("falta la clave \"%1\" que necesita la operación \"%2\"");
                EXPECT_TRUE(refusal.Message().contains(missing.arg(QString::fromLatin1(key), operation)))
                    << refusal.Message().toStdString();
            }
        }
        if (test.Needed) {
            EXPECT_TRUE(refused.contains(QLatin1String(test.Needed))) << test.Operation << " " << test.Needed;
        }
        EXPECT_FALSE(refused.contains(QLatin1String(test.Unused))) << test.Operation << " " << test.Unused;
        QStringList needed = RequiredShuttleKeys(operation);
        needed.removeOne(QStringLiteral("Operation"));
        refused.sort();
        needed.sort();
        EXPECT_EQ(refused, needed) << test.Operation;

        // Those keys alone.
        QByteArray only = "[SHUTTLE]\n";
        int count = 0;
        for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
            const QByteArray key = lines[i].left(lines[i].indexOf('='));
            if (key != "Operation" && !needed.contains(QString::fromLatin1(key))) continue;
            only += lines[i] + '\n';
            ++count;
        }
        WriteText(request, only + "END=" + QByteArray::number(count) + '\n');
        EXPECT_NO_THROW(ReadShuttleRequest(request)) << test.Operation;
    }
}

TEST(ShuttleFiles, TheAnswerIsReadOnceAndDeleted) {
    QTemporaryDir folder;
    const QString request = ShuttleIniIn(folder);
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
        const QString request = ShuttleIniIn(FFolder);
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
