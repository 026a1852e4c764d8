// INSERT_MNF_DATA as installers send it: a request file beside a copy of an enterprise
// database, the basic-data folder beside the request, the real database program started
// without a display.

#include "CatalogueTemplate.h"
#include "Corvelan.ShuttleFiles.h"
#include "EmbeddedRequest.h"
#include "QtPrinters.h"
#include "SchemaQueries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString RequestOf(const TestDatabase& database) {
    return QDir(database.Folder()).filePath(QStringLiteral("Shuttle.INI"));
}

TShuttleRunResult Request(const TestDatabase& database, const QString& language = QStringLiteral("es_ES")) {
    CreateShuttleFile(RequestOf(database), EmbeddedRequestKeys(QStringLiteral("INSERT_MNF_DATA"),
                                                               database.Name(), database.Folder(), language));
    return RunDBShuttle(QStringLiteral(SHUTTLE_PROGRAM), RequestOf(database), {50, 120000});
}

QStringList Log(const TestDatabase& database) {
    QFile file(QDir(database.Folder()).filePath(QStringLiteral("LogInsertManufacturingData.txt")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::copy(path, target)) << target.toStdString();
    }
}

} // namespace

TEST(ManufacturingDataProgram, TheShippedCatalogueBesideTheRequestLoadsWithoutAProblemLine) {
    EnterpriseCopy database;
    CopyFolder(ShippedCatalogueFolder(true), QDir(database.Folder()).filePath(QStringLiteral("BasicDataES")));
    const TShuttleRunResult result = Request(database);
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.ExitCode, 0);
    const QStringList log = Log(database);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.first().startsWith(QStringLiteral("Inserting Data into PROPERTY TYPES  ")));
    EXPECT_TRUE(log.filter(QStringLiteral("There is a problem")).isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(log.filter(QStringLiteral("does not exists")).isEmpty()) << log.join('\n').toStdString();
    EXPECT_GT(Scalar(database.DB(), "SELECT COUNT(*) FROM ITEMS"), 0);
    EXPECT_GT(Scalar(database.DB(), "SELECT COUNT(*) FROM CONFIGURATIONS"), 0);
}

// Without its basic-data folder, or with an empty one, there is nothing to store: the run
// fails, says why on its error output and in its log in the request's language, and stores
// nothing.
TEST(ManufacturingDataProgram, WithoutItsBasicDataTheRunFailsSayingSoAndStoresNothing) {
    struct TCase {
        const char* Language;
        const char* Folder;
        bool Made; // the folder is there, empty
        const char* Said;
    };
    const TCase cases[] = {
        {"es_ES", "BasicDataES", false, "No se pueden importar los datos básicos: no está la carpeta «"},
        {"en_GB", "BasicDataEN", false, "The basic data cannot be imported: the folder \""},
        {"es_ES", "BasicDataES", true, "BasicDataES» está vacía. No se ha importado nada."},
        {"en_GB", "BasicDataEN", true, "BasicDataEN\" is empty. Nothing was imported."},
    };
    for (const TCase& c : cases) {
        EnterpriseCopy database;
        if (c.Made) QDir().mkpath(QDir(database.Folder()).filePath(QLatin1String(c.Folder)));
        const TShuttleRunResult result = Request(database, QLatin1String(c.Language));
        EXPECT_FALSE(result.Ok) << c.Language;
        EXPECT_EQ(result.ExitCode, 1) << c.Language;
        EXPECT_TRUE(result.Output.contains(QString::fromUtf8(c.Said))) << result.Output.toStdString();
        const QStringList log = Log(database);
        ASSERT_FALSE(log.isEmpty()) << c.Language;
        EXPECT_TRUE(log.last().startsWith(QStringLiteral("Error: ")) &&
                    log.last().contains(QString::fromUtf8(c.Said)))
            << log.join('\n').toStdString();
        for (const char* table : {"ITEMS", "PROPERTY_TYPES", "MNF_STATIONS", "CONFIGURATIONS"})
            EXPECT_EQ(
                Scalar(database.DB(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0)
                << c.Language << " " << table;
    }
}

// A row the loader cannot read as it stands stops the whole catalogue: the program ends
// with a code other than 0, says which file, line and field, and nothing is stored.
TEST(ManufacturingDataProgram, AMalformedRowStopsTheLoadWithAnErrorExitAndNothingStored) {
    EnterpriseCopy database;
    const QString folder = QDir(database.Folder()).filePath(QStringLiteral("BasicDataES"));
    CopyFolder(ShippedCatalogueFolder(true), folder);
    // The last item's row loses its end: the line is shorter than a row.
    const QString items = QDir(folder).filePath(QStringLiteral("ITEMS.TXT"));
    QFile file(items);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    ASSERT_GT(lines.size(), 3);
    const int cut = int(lines.size());
    lines.last() = lines.last().left(30) + '\r';
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n') + '\n');
    file.close();

    const TShuttleRunResult result = Request(database);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(
        result.Error.contains(QStringLiteral("ITEMS.TXT», línea %1: la línea termina tras 30 de ").arg(cut)))
        << result.Error.toStdString();
    const QStringList log = Log(database);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("Error: No se pueden importar los datos básicos")))
        << log.last().toStdString();
    for (const char* table : {"ITEMS", "PROPERTY_TYPES", "FAMILIES", "CONFIGURATIONS", "PRICE_LIST"})
        EXPECT_EQ(Scalar(database.DB(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))),
                  0)
            << table;
}
