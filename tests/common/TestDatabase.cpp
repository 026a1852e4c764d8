#include "TestDatabase.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.LocalTimeZone.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.Setup.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <ibase.h>

namespace {

bool KeepForcedWrites = false;
int TemplateBuilds = 0;
TForcedWritesTally Tally;
TServerAccess DefaultServer;

bool ForcedWritesApply() {
    return KeepForcedWrites && TemplateBuilds == 0;
}

QTemporaryDir& ProgramFolder() {
    static QTemporaryDir folder;
    return folder;
}

// Nothing the developer's home, an earlier run or another test program left decides a
// result: settings, caches, OpenSCAD's configuration, the private temporary folder. The
// program's temporary files go with its folder too.
void UseAFolderOfItsOwn() {
    const QDir folder(ProgramFolder().path());
    for (const char* name : {"home", "tmp"})
        folder.mkdir(QLatin1String(name));
    qputenv("HOME", QFile::encodeName(folder.filePath(QStringLiteral("home"))));
    qputenv("TMPDIR", QFile::encodeName(folder.filePath(QStringLiteral("tmp"))));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
}

} // namespace

TestDatabase::TestDatabase(const QString& name, const QString& copyOf) : FName(name), FServer(DefaultServer) {
    Create(copyOf);
}

TestDatabase::TestDatabase(const QString& name, const QString& copyOf, const TServerAccess& server)
    : FName(name), FServer(server) {
    Create(copyOf);
}

void TestDatabase::Create(const QString& copyOf) {
    if (!FFolder.isValid() || !QDir(FFolder.path()).mkdir(QStringLiteral("data")))
        throw Exception(QStringLiteral("Cannot create a temporary folder"));
    if (copyOf.isEmpty())
        CreateFirebirdDatabase(FServer.HostName.isEmpty() ? Path()
                                                          : FirebirdServerPath(FServer.HostName, Path()),
                               QStringLiteral("SYSDBA"), FServer.Password);
    else if (!QFile::copy(copyOf, Path()))
        throw Exception(QStringLiteral("Cannot copy the database %1").arg(copyOf));
    // Before the first attachment: one keeps the write mode it attached with.
    if (ForcedWritesApply()) SetFirebirdForcedWrites(AttachPath(), true, AttachUser(), FServer.Password);
    FController = NewController();
    FController->OpenConnection();
    if (!ForcedWritesApply()) return;
    FForcedWritesKept = true;
    ++Tally.Databases;
    auto mode = FController->GetQuery({QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")});
    mode->Open();
    FCountedOff = mode->Value(0).toInt() != 1;
    if (FCountedOff) ++Tally.Off;
}

TestDatabase::~TestDatabase() {
    FController.reset();
    // Through an attachment of its own: a static database goes after the statements'
    // per-thread state.
    if (!FForcedWritesKept || FCountedOff) return;
    try {
        if (!FirebirdForcedWrites(AttachPath(), AttachUser(), FServer.Password)) ++Tally.Off;
    } catch (...) {
        // e.g. the engine shut its attachments down on a signal
        ++Tally.Unread;
    }
}

QString TestDatabase::AttachPath() const {
    return FServer.HostName.isEmpty() ? Path() : FirebirdServerPath(FServer.HostName, Path());
}

QString TestDatabase::AttachUser() const {
    return FServer.HostName.isEmpty() ? QStringLiteral("SYSDBA") : FServer.UserName;
}

QString TestDatabase::Folder() const {
    return QDir(FFolder.path()).filePath(QStringLiteral("data"));
}

QString TestDatabase::Path() const {
    return QDir(Folder()).filePath(FName + QStringLiteral(".FDB"));
}

std::unique_ptr<TDBController> TestDatabase::NewController() const {
    const bool onServer = !FServer.HostName.isEmpty();
    auto controller = std::make_unique<TDBController>(
        TDBType::dbtFirebird, onServer ? TDBSubtype::dbstFBServer : TDBSubtype::dbstFBEmbedded);
    controller->SetDataFolder(Folder());
    controller->SetDatabase(FName);
    if (!onServer) {
        controller->SetUserName(QStringLiteral("SYSDBA"));
        return controller;
    }
    controller->SetHostName(FServer.HostName);
    controller->SetUserName(FServer.UserName);
    controller->SetPlainPassword(FServer.Password);
    return controller;
}

std::unique_ptr<TDBController> TestDatabase::OpenController() const {
    auto controller = NewController();
    controller->OpenConnection();
    return controller;
}

void TestDatabase::Exec(const QString& sql, const QVariantMap& params) {
    ExecOn(DB(), sql, params);
}

qint64 TestDatabase::Count(const QString& sql, const QVariantMap& params) {
    auto query = BoundQuery(DB(), sql, params);
    query->Open();
    return query->Value(0).toLongLong();
}

QStringList TestDatabase::Column(const QString& sql, const QVariantMap& params) {
    auto query = BoundQuery(DB(), sql, params);
    QStringList values;
    for (query->Open(); !query->Eof(); query->Next())
        values << query->Value(0).toString().trimmed();
    return values;
}

std::unique_ptr<TQuery> BoundQuery(TDBController& db, const QString& sql, const QVariantMap& params) {
    auto query = db.GetQuery({sql});
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query->SetParam(it.key(), it.value());
    return query;
}

std::unique_ptr<TSetup> WorkstationSetup(const TestDatabase& database, const QString& user) {
    auto setup = std::make_unique<TSetup>();
    setup->SetDBController(database.OpenController());
    auto logged = std::make_unique<TUserOrm>(setup->DisplayFormats());
    logged->New();
    logged->FCD_USER->SetAsString(user);
    logged->FTHE_PASSWORD->SetAsString(QStringLiteral("-"));
    logged->FCONFIGURATOR->SetAsString(QStringLiteral("N"));
    logged->Post();
    setup->SetUserLogged(std::move(logged));
    return setup;
}

void ExecOn(TDBController& db, const QString& sql, const QVariantMap& params) {
    BoundQuery(db, sql, params)->ExecSQL();
}

void PrepareTestEnvironment() {
    // A test that set a home of its own keeps it when a helper prepares again.
    static const bool homed = (UseAFolderOfItsOwn(), true);
    Q_UNUSED(homed);
    ReadLocalTimeZoneOnce();
    // Tests never read the user's own installation settings.
    static QTemporaryDir settingsFolder;
    InstallationSettings::SetSettingsFileName(
        QDir(settingsFolder.path()).filePath(QStringLiteral("Installation.ini")));
    UnsetReportsDatabases();
    FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
}

QString TestProgramFolder() {
    return ProgramFolder().path();
}

void UnsetReportsDatabases() {
    QSettings settings(InstallationSettings::SettingsFileName(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("ReportsServer/DatabaseES"), QStringLiteral("REPORTS_ES"));
    settings.setValue(QStringLiteral("ReportsServer/DatabaseEN"), QStringLiteral("REPORTS_EN"));
}

bool ShutDownDatabase(const QString& path, bool AOnline) {
    QProcess gfix;
    gfix.start(QStringLiteral("gfix"),
               AOnline ? QStringList{QStringLiteral("-online"), path}
                       : QStringList{QStringLiteral("-shut"), QStringLiteral("full"),
                                     QStringLiteral("-force"), QStringLiteral("0"), path});
    return gfix.waitForFinished(60000) && gfix.exitStatus() == QProcess::NormalExit && gfix.exitCode() == 0;
}

void WriteAsynchronously(const QString& path) {
    if (!ForcedWritesApply()) SetFirebirdForcedWrites(path, false, QStringLiteral("SYSDBA"));
}

void MakeDatabasesOnServer(const TServerAccess& AServer) {
    DefaultServer = AServer;
}

void KeepForcedWritesOn() {
    KeepForcedWrites = true;
}

bool ForcedWritesKept() {
    return KeepForcedWrites;
}

TForcedWritesTally ForcedWritesTally() {
    return Tally;
}

TTemplateBuildScope::TTemplateBuildScope() {
    ++TemplateBuilds;
}

TTemplateBuildScope::~TTemplateBuildScope() {
    --TemplateBuilds;
}

void DamageTable(TestDatabase& database, const QString& table) {
    const qint64 pageSize = database.Count(QStringLiteral("SELECT MON$PAGE_SIZE FROM MON$DATABASE"));
    const qint64 page = database.Count(
        QStringLiteral(
            "SELECT P.RDB$PAGE_NUMBER FROM RDB$PAGES P JOIN RDB$RELATIONS R ON R.RDB$RELATION_ID = "
            "P.RDB$RELATION_ID WHERE R.RDB$RELATION_NAME = :t AND P.RDB$PAGE_TYPE = 4 AND "
            "P.RDB$PAGE_SEQUENCE = 0"),
        {{QStringLiteral("t"), table}});
    if (page <= 0) throw Exception(QStringLiteral("The table %1 has no pointer page.").arg(table));
    database.DB().Disconnect();
    QFile file(database.Path());
    if (!file.open(QIODevice::ReadWrite) || !file.seek(page * pageSize) ||
        file.write(QByteArray(int(pageSize), '\xFF')) != pageSize)
        throw Exception(QStringLiteral("The database file %1 cannot be written.").arg(database.Path()));
    file.close();
    database.DB().OpenConnection();
}
