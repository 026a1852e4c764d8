#include "TestTemplates.h"

#include "Corvelan.BuildMark.h"
#include "Corvelan.Exceptions.h"
#include "CreateENTERPRISEMethods.h"
#include "DB_Methods.h"
#include "DocumentsTemplate.h"
#include "RecordingProgress.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace {

const QString DatabaseFile = QStringLiteral("TEMPLATE.FDB");
const QString LogFile = QStringLiteral("log.txt");
const QString ProgressFile = QStringLiteral("progress.txt");
// Long enough for a slow build of the whole enterprise database.
constexpr int LockWaitMs = 20 * 60 * 1000;

// Everything in the name's folder that belongs to another key.
void RemoveOlderKeys(const QDir& home, const QString& id) {
    for (const QFileInfo& entry : home.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        if (entry.fileName().startsWith(id)) continue;
        if (entry.isDir())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

void BuildStaged(const QString& name, const QDir& staging, const TTemplateBuilder& builder) {
    TestDatabase database(name);
    builder(database.DB(), staging);
    database.DB().Disconnect();
    if (!QFile::copy(database.Path(), staging.filePath(DatabaseFile)))
        throw Exception(QStringLiteral("Cannot keep the template %1 in %2").arg(name, staging.path()));
}

// Builds in a staging folder and renames it to the key's folder, so the key's folder
// exists only complete.
void Build(const QString& name, QDir home, const QString& id, const TTemplateBuilder& builder) {
    const QString stagingName = id + QStringLiteral(".part");
    QDir staging(home.filePath(stagingName));
    staging.removeRecursively(); // what a crashed build left
    if (!home.mkdir(stagingName)) throw Exception(QStringLiteral("Cannot create %1").arg(staging.path()));
    try {
        BuildStaged(name, staging, builder);
    } catch (...) {
        staging.removeRecursively();
        throw;
    }
    if (!home.rename(stagingName, id))
        throw Exception(
            QStringLiteral("Cannot move the template %1 into place in %2").arg(name, home.path()));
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

// The standard templates are built by the code linked into the preparing program, so
// its stamp changes whenever that code does, and every test program shares them.
QByteArray StandardBuilderStamp() {
    return ProgramStamp(QStringLiteral(TEMPLATE_BUILDER_PROGRAM));
}

void BuildSystem(TLanguageLocation language, TDBController& db) {
    TDB_Methods driver;
    driver.FLanguage = language;
    driver.FDBType = TDBType::dbtFirebird;
    driver.FDBSubtype = TDBSubtype::dbstFBEmbedded;
    driver.FDB = &db;
    driver.FDBController = &db;
    driver.CreateEmpty_Corvelan();
}

void BuildEnterprise(TDBController& db, const QDir& folder, bool withBasicRows,
                     TLanguageLocation language = TLanguageLocation::es_ES) {
    QStringList log;
    TRecordingProgress progress;
    TEnterprise_Methods driver;
    driver.FLanguage = language;
    driver.FDBType = TDBType::dbtFirebird;
    driver.FDBSubtype = TDBSubtype::dbstFBEmbedded;
    driver.FDB = &db;
    driver.FProgress = &progress;
    driver.FLog = &log;
    if (withBasicRows) {
        driver.CreateEmpty_Enterprise();
    } else {
        for (const TEnterprise_Methods::TStep& step : TEnterprise_Methods::BuildOrder())
            if (step.RunsOn(driver.FDBType) &&
                step.StepClass != QLatin1String("TDB_Invoicing_InsertBasicData"))
                step.Run(driver);
        // A whole schema without its rows is still an enterprise the tests open.
        MarkBuildComplete(db);
    }
    WriteLines(folder.filePath(LogFile), log);
    WriteLines(folder.filePath(ProgressFile), progress.Events);
}

TEnterpriseBuild LoadEnterpriseBuild(bool withBasicRows) {
    const QString name = withBasicRows ? QStringLiteral("enterprise") : QStringLiteral("enterprise-norows");
    const QString file = SharedTemplateFile(name, name.toUtf8() + " es_ES " + StandardBuilderStamp(),
                                            [withBasicRows](TDBController& db, const QDir& folder) {
                                                BuildEnterprise(db, folder, withBasicRows);
                                            });
    const QDir folder = QFileInfo(file).dir();
    return {file, ReadLines(folder.filePath(LogFile)), ReadLines(folder.filePath(ProgressFile))};
}

} // namespace

QString SharedTemplateFile(const QString& name, const QByteArray& key, const TTemplateBuilder& builder) {
    const QDir home(QDir(QStringLiteral(TEST_TEMPLATE_DIR)).filePath(name));
    const QString id =
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
    const QString file = QDir(home.filePath(id)).filePath(DatabaseFile);
    if (QFileInfo::exists(file)) return file;
    if (!home.mkpath(QStringLiteral(".")))
        throw Exception(QStringLiteral("Cannot create %1").arg(home.path()));
    QLockFile lock(home.filePath(id + QStringLiteral(".lock")));
    lock.setStaleLockTime(0); // a build may take long; only a dead builder's lock is stale
    if (!lock.tryLock(LockWaitMs))
        throw Exception(QStringLiteral("Gave up waiting for another process building the template %1 (%2)")
                            .arg(name, home.path()));
    if (!QFileInfo::exists(file)) {
        RemoveOlderKeys(home, id);
        const TTemplateBuildScope building;
        Build(name, home, id, builder);
    }
    return file;
}

QByteArray ProgramStamp(const QString& program) {
    const QFileInfo binary(program.isEmpty() ? QCoreApplication::applicationFilePath() : program);
    if (!binary.exists())
        throw Exception(QStringLiteral("The program %1 is missing: build it first").arg(binary.filePath()));
    return QStringLiteral("%1 %2 %3")
        .arg(binary.absoluteFilePath())
        .arg(binary.lastModified().toMSecsSinceEpoch())
        .arg(binary.size())
        .toUtf8();
}

TemplateCopy::TemplateCopy(const QString& templateFile, const QString& name)
    : TestDatabase(name, templateFile) {}

QString SystemTemplateFile(TLanguageLocation language) {
    const QString code = LanguageLocationToText(language);
    return SharedTemplateFile(QStringLiteral("system-") + code,
                              "CREATE_CORVELAN " + code.toUtf8() + ' ' + StandardBuilderStamp(),
                              [language](TDBController& db, const QDir&) { BuildSystem(language, db); });
}

QString DocumentsTemplateFile() {
    return SharedTemplateFile(QStringLiteral("documents"), "documents " + StandardBuilderStamp(),
                              [](TDBController& db, const QDir&) { BuildDocumentsTemplate(db); });
}

const TEnterpriseBuild& EnterpriseTemplate() {
    static const TEnterpriseBuild build = LoadEnterpriseBuild(true);
    return build;
}

const TEnterpriseBuild& EnterpriseWithoutRowsTemplate() {
    static const TEnterpriseBuild build = LoadEnterpriseBuild(false);
    return build;
}

QString EnglishEnterpriseTemplateFile() {
    return SharedTemplateFile(QStringLiteral("enterprise-en"), "enterprise en_GB " + StandardBuilderStamp(),
                              [](TDBController& db, const QDir& folder) {
                                  BuildEnterprise(db, folder, true, TLanguageLocation::en_GB);
                              });
}

SystemCopy::SystemCopy(TLanguageLocation language)
    : TemplateCopy(SystemTemplateFile(language), QStringLiteral("CORVELAN")) {}

EnterpriseCopy::EnterpriseCopy() : TemplateCopy(EnterpriseTemplate().File, QStringLiteral("ENT_01")) {}

EnterpriseWithoutRowsCopy::EnterpriseWithoutRowsCopy()
    : TemplateCopy(EnterpriseWithoutRowsTemplate().File, QStringLiteral("ENT_01")) {}
