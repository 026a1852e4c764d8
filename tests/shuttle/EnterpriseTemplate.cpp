#include "EnterpriseTemplate.h"

#include "Corvelan.Exceptions.h"
#include "CreateENTERPRISEMethods.h"
#include "RecordingProgress.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace {

const QString DatabaseFile = QStringLiteral("ENT_TEMPLATE.FDB");
const QString LogFile = QStringLiteral("log.txt");
const QString ProgressFile = QStringLiteral("progress.txt");

// Folders of the test program: "enterprise-<program>-", then a key that changes with the
// build's script and whenever the program is linked again (the names registered with
// the tables, for one, are not in the script).
QString FolderPrefix(bool withRows) {
    return QString::fromLatin1(withRows ? "enterprise-%1-" : "enterprise-norows-%1-")
        .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString TemplateFolder(bool withRows) {
    const QByteArray key =
        TEnterprise_Methods::BuildScript(TDBType::dbtFirebird).toUtf8() +
        QFileInfo(QCoreApplication::applicationFilePath()).lastModified().toString().toUtf8();
    return QDir(QStringLiteral(TEST_TEMPLATE_DIR))
        .filePath(FolderPrefix(withRows) +
                  QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

// The templates of earlier builds of this program are of no more use.
void RemoveOlderTemplates(const QDir& current, bool withRows) {
    QDir parent = current;
    parent.cdUp();
    for (const QString& name : parent.entryList({FolderPrefix(withRows) + QLatin1Char('*')}, QDir::Dirs))
        if (name != current.dirName()) QDir(parent.filePath(name)).removeRecursively();
}

void WriteLines(const QString& path, const QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(lines.join('\n').toUtf8()) < 0)
        throw Exception(QStringLiteral("Cannot write %1").arg(path));
}

QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Cannot read %1").arg(path));
    return QString::fromUtf8(file.readAll()).split('\n');
}

// Builds into a fresh database and keeps the file, its log and its progress in the folder;
// the database file appears last, under its name, once everything is written.
void BuildInto(const QDir& folder, bool withRows) {
    TestDatabase database(QStringLiteral("ENT_BUILD"));
    QStringList log;
    TRecordingProgress progress;
    TEnterprise_Methods driver;
    driver.FLanguage = TLanguageLocation::es_ES;
    driver.FDBType = TDBType::dbtFirebird;
    driver.FDBSubtype = TDBSubtype::dbstFBEmbedded;
    driver.FDB = &database.DB();
    driver.FProgress = &progress;
    driver.FLog = &log;
    if (withRows) {
        driver.CreateEmpty_Enterprise();
    } else {
        for (const TEnterprise_Methods::TStep& step : TEnterprise_Methods::BuildOrder())
            if (step.RunsOn(driver.FDBType) &&
                step.StepClass != QLatin1String("TDB_Invoicing_InsertBasicData"))
                step.Run(driver);
    }
    database.DB().Disconnect();
    WriteLines(folder.filePath(LogFile), log);
    WriteLines(folder.filePath(ProgressFile), progress.Events);
    const QString partial = folder.filePath(DatabaseFile + QStringLiteral(".part"));
    QFile::remove(partial);
    if (!QFile::copy(database.Path(), partial) || !QFile::rename(partial, folder.filePath(DatabaseFile)))
        throw Exception(QStringLiteral("Cannot keep the enterprise template in %1").arg(folder.path()));
}

TEnterpriseBuild LoadOrBuild(bool withRows) {
    const QDir folder(TemplateFolder(withRows));
    if (!folder.mkpath(QStringLiteral(".")))
        throw Exception(QStringLiteral("Cannot create %1").arg(folder.path()));
    QLockFile lock(folder.filePath(QStringLiteral("build.lock")));
    lock.setStaleLockTime(0); // a build may take long; only a dead builder's lock is stale
    if (!lock.lock()) throw Exception(QStringLiteral("Cannot lock %1").arg(folder.path()));
    if (!QFile::exists(folder.filePath(DatabaseFile))) {
        RemoveOlderTemplates(folder, withRows);
        BuildInto(folder, withRows);
    }
    return {folder.filePath(DatabaseFile), ReadLines(folder.filePath(LogFile)),
            ReadLines(folder.filePath(ProgressFile))};
}

} // namespace

const TEnterpriseBuild& EnterpriseTemplate() {
    static const TEnterpriseBuild build = LoadOrBuild(true);
    return build;
}

const TEnterpriseBuild& EnterpriseWithoutRowsTemplate() {
    static const TEnterpriseBuild build = LoadOrBuild(false);
    return build;
}

std::unique_ptr<TestDatabase> EnterpriseCopy() {
    return std::make_unique<TestDatabase>(QStringLiteral("ENT_01"), EnterpriseTemplate().File);
}

std::unique_ptr<TestDatabase> EnterpriseWithoutRowsCopy() {
    return std::make_unique<TestDatabase>(QStringLiteral("ENT_01"), EnterpriseWithoutRowsTemplate().File);
}
