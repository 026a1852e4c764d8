#include "TestDatabase.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.InstallationSettings.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <ibase.h>

TestDatabase::TestDatabase(const QString& name, const QString& copyOf) : FName(name) {
    if (!FFolder.isValid() || !QDir(FFolder.path()).mkdir(QStringLiteral("data")))
        throw Exception(QStringLiteral("Cannot create a temporary folder"));
    if (copyOf.isEmpty())
        CreateFirebirdDatabase(Path());
    else if (!QFile::copy(copyOf, Path()))
        throw Exception(QStringLiteral("Cannot copy the database %1").arg(copyOf));
    FController = NewController();
    FController->OpenConnection();
}

TestDatabase::~TestDatabase() {
    FController.reset();
}

QString TestDatabase::Folder() const {
    return QDir(FFolder.path()).filePath(QStringLiteral("data"));
}

QString TestDatabase::Path() const {
    return QDir(Folder()).filePath(FName + QStringLiteral(".FDB"));
}

std::unique_ptr<TDBController> TestDatabase::NewController() const {
    auto controller = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    controller->SetDataFolder(Folder());
    controller->SetDatabase(FName);
    controller->SetUserName(QStringLiteral("SYSDBA"));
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

void ExecOn(TDBController& db, const QString& sql, const QVariantMap& params) {
    BoundQuery(db, sql, params)->ExecSQL();
}

void PrepareTestEnvironment() {
    // Tests never read the user's own installation settings.
    static QTemporaryDir settingsFolder;
    InstallationSettings::SetSettingsFileName(
        QDir(settingsFolder.path()).filePath(QStringLiteral("Installation.ini")));
    UnsetReportsDatabases();
    FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
}

void UnsetReportsDatabases() {
    QSettings settings(InstallationSettings::SettingsFileName(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("ReportsServer/DatabaseES"), QStringLiteral("REPORTS_ES"));
    settings.setValue(QStringLiteral("ReportsServer/DatabaseEN"), QStringLiteral("REPORTS_EN"));
}

void WriteAsynchronously(const QString& path) {
    const QByteArray user("SYSDBA");
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    dpb.append(char(isc_dpb_user_name)).append(char(user.size())).append(user);
    dpb.append(char(isc_dpb_force_write)).append(char(1)).append(char(0));
    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    const QByteArray file = path.toLocal8Bit();
    if (isc_attach_database(status, 0, file.constData(), &handle, static_cast<short>(dpb.size()),
                            dpb.constData()))
        throw Exception(QStringLiteral("Cannot attach to %1").arg(path));
    isc_detach_database(status, &handle);
}
