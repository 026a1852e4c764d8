// Request files that are not whole, through the real database program: each is refused
// with exit code 1, in the language the request names, and nothing of it is stored.

#include "Corvelan.ShuttleFiles.h"
#include "EmbeddedRequest.h"
#include "SchemaQueries.h"
#include "TestTemplates.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray Bytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The bytes up to and including the first occurrence of the text.
QByteArray UpTo(const QByteArray& whole, const QByteArray& text) {
    return whole.left(whole.indexOf(text) + text.size());
}

TShuttleRunResult RunProgram(const QString& request) {
    return RunDBShuttle(QStringLiteral(SHUTTLE_PROGRAM), request, {50, 120000});
}

struct TSpoiled {
    const char* Name;
    std::function<QByteArray(const QByteArray&)> Spoil;
    const char* Reason;
};

} // namespace

TEST(RequestFileProgram, AnAuxiliaryDataRequestNotWholeStoresNothing) {
    const QList<TSpoiled> cases{
        {"cut after ZONES=Y", [](const QByteArray& whole) { return UpTo(whole, "ZONES=Y\n"); },
         "está cortada"},
        {"Latin-1", [](const QByteArray& whole) { return QByteArray(whole).replace("Taller", "Ta\xF1ler"); },
         "no es un texto en UTF-8"},
        {"a line not key=value",
         [](const QByteArray& whole) { return QByteArray(whole).replace("ZONES=Y\n", "ZONES=Y\nZONES Y\n"); },
         "la línea 21 no es clave=valor"},
        {"a key missing",
         [](const QByteArray& whole) {
             return QByteArray(whole).replace("ZONES=Y\n", "").replace("\nEND=57\n", "\nEND=56\n");
         },
         "falta la clave \"ZONES\" que necesita la operación \"INSERT_AUX_DATA\""},
    };
    for (const TSpoiled& c : cases) {
        EnterpriseCopy database;
        const QString request = QDir(database.Folder()).filePath(QStringLiteral("Shuttle.INI"));
        TShuttleRequestKeys keys = EmbeddedRequestKeys(QStringLiteral("INSERT_AUX_DATA"), database.Name(),
                                                       database.Folder(), QStringLiteral("es_ES"));
        keys.EntName = QStringLiteral("Taller");
        TShuttleDataChoices choices;
        choices.Auxiliary.fill(true);
        CreateShuttleFile(request, keys, choices);
        const QByteArray whole = Bytes(request);
        ASSERT_TRUE(whole.endsWith("\nEND=57\n")) << whole.toStdString();
        Write(request, c.Spoil(whole));

        const TShuttleRunResult result = RunProgram(request);
        EXPECT_EQ(result.ExitCode, 1) << c.Name;
        EXPECT_TRUE(result.Error.contains(QString::fromUtf8(c.Reason)))
            << c.Name << ": " << result.Error.toStdString();
        EXPECT_FALSE(QFile::exists(request)) << c.Name;
        for (const char* table : {"CURRENCIES", "ACTIVITIES", "ZONES", "PAYMENT_FORMS", "PRICE_SCHEMA"})
            EXPECT_EQ(Scalar(database.DB(), QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)),
                      0)
                << c.Name << ": " << table;
    }
}

TEST(RequestFileProgram, AReportsRequestCutInItsDatabaseMakesNoFile) {
    QTemporaryDir folder;
    const QString request = QDir(folder.path()).filePath(QStringLiteral("Shuttle.INI"));
    CreateShuttleFile(request,
                      EmbeddedRequestKeys(QStringLiteral("CREATE_REPORTS"), QStringLiteral("REPORTS"),
                                          folder.path(), QStringLiteral("es_ES")));
    Write(request, UpTo(Bytes(request), "Database=REPO"));
    const TShuttleRunResult result = RunProgram(request);
    EXPECT_EQ(result.ExitCode, 1);
    // Cut before its language: said in English.
    EXPECT_TRUE(result.Error.contains(QStringLiteral("cut short"))) << result.Error.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}
