#include "AdminDatabases.h"

#include "Corvelan.Exceptions.h"
#include "DB_Invoicing_Create.h"
#include "DB_Methods.h"
#include "SchemaQueries.h"
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <functional>

namespace {

// ctest runs every test in a process of its own: a template is built once per test
// binary and shared through a folder keyed by the binary's path and build stamp.
// Templates of earlier builds of the same binary are removed.
QDir TemplateFolder() {
    const QFileInfo binary(QCoreApplication::applicationFilePath());
    const QString owner = QString::number(qHash(binary.absoluteFilePath()), 16);
    const QString stamp =
        QStringLiteral("%1-%2").arg(binary.lastModified().toMSecsSinceEpoch()).arg(binary.size());
    QDir root(QDir::temp().filePath(QStringLiteral("corvelan-admin-test-templates")));
    for (const QString& old : root.entryList({owner + QStringLiteral("-*")}, QDir::Dirs))
        if (old != owner + u'-' + stamp) QDir(root.filePath(old)).removeRecursively();
    root.mkpath(owner + u'-' + stamp);
    return QDir(root.filePath(owner + u'-' + stamp));
}

QString SharedTemplate(const QString& AName, const std::function<void(TDBController&)>& ABuild) {
    const QDir folder = TemplateFolder();
    const QString path = folder.filePath(AName + QStringLiteral(".FDB"));
    QLockFile lock(folder.filePath(AName + QStringLiteral(".lock")));
    lock.setStaleLockTime(10 * 60 * 1000);
    if (!lock.lock()) throw Exception(QStringLiteral("Cannot lock the template %1").arg(path));
    if (!QFileInfo::exists(path)) {
        TestDatabase database(AName);
        ABuild(database.DB());
        database.DB().Disconnect();
        const QString part = path + QStringLiteral(".part");
        QFile::remove(part);
        if (!QFile::copy(database.Path(), part) || !QFile::rename(part, path))
            throw Exception(QStringLiteral("Cannot keep the template %1").arg(path));
    }
    return path;
}

void BuildSystemDatabase(TDBController& ADB) {
    TDB_Methods driver;
    driver.FLanguage = TLanguageLocation::en_GB;
    driver.FDBType = TDBType::dbtFirebird;
    driver.FDBSubtype = TDBSubtype::dbstFBEmbedded;
    driver.FDB = &ADB;
    driver.FDBController = &ADB;
    driver.CreateEmpty_Corvelan();
}

// The numbered key columns the models write.
void CreateNumbering(TDBController& ADB) {
    const QList<QStringList> numbered{{"PARAMETERS", "CD_PARAMETERS"},
                                      {"FREE_FIELDS", "CD_FREE_FIELDS"},
                                      {"CONFIG_USER", "CD_CONFIG_USER"},
                                      {"FILES_ENTERPRISE", "ID_FILE_ENTERPRISE"},
                                      {"IMAGES_ENTERPRISE", "ID_IMAGE_ENTERPRISE"}};
    for (const QStringList& key : numbered) {
        const QString generator = QStringLiteral("SQ_") + key[0];
        ADB.ExecuteDirect(QStringLiteral("CREATE GENERATOR %1").arg(generator));
        ADB.ExecuteDirect(
            QStringLiteral("CREATE TRIGGER TR_%1 FOR %2 ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
                           "IF (NEW.%3 IS NULL) THEN NEW.%3 = GEN_ID(%1, 1); END")
                .arg(generator, key[0], key[1]));
    }
}

void BuildEnterpriseDatabase(TDBController& ADB) {
    TDB_Invoicing_Create builder;
    builder.FDBType = TDBType::dbtFirebird;
    builder.FDB = &ADB;
    builder.Execute();
    CreateNumbering(ADB);
}

QString SystemTemplate() {
    static const QString path = SharedTemplate(QStringLiteral("CORVELAN"), BuildSystemDatabase);
    return path;
}

QString EnterpriseTemplate() {
    static const QString path = SharedTemplate(QStringLiteral("ENT_01"), BuildEnterpriseDatabase);
    return path;
}

} // namespace

CopiedDatabase::CopiedDatabase(const QString& ATemplate, const QString& AName) : FName(AName) {
    if (!FFolder.isValid()) throw Exception(QStringLiteral("Cannot create a temporary folder"));
    const QString path = QDir(FFolder.path()).filePath(AName + QStringLiteral(".FDB"));
    if (!QFile::copy(ATemplate, path)) throw Exception(QStringLiteral("Cannot copy %1").arg(ATemplate));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    FController = NewController();
    FController->OpenConnection();
}

CopiedDatabase::~CopiedDatabase() = default;

std::unique_ptr<TDBController> CopiedDatabase::NewController() const {
    auto controller = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    controller->SetDataFolder(FFolder.path());
    controller->SetDatabase(FName);
    controller->SetUserName(QStringLiteral("SYSDBA"));
    return controller;
}

std::unique_ptr<TDBController> CopiedDatabase::OpenController() const {
    auto controller = NewController();
    controller->OpenConnection();
    return controller;
}

QString Message(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(nothing raised)");
}

void Connect(TSetup& ASetup, const CopiedDatabase& AEnterprise, const QString& AUser) {
    ASetup.SetDBController(AEnterprise.OpenController());
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    user->Edit();
    user->FCD_USER->SetAsString(AUser);
    ASetup.SetUserLogged(std::move(user));
}

void CopiedDatabase::Exec(const QString& ASql, const QVariantMap& AParams) {
    auto query = DB().GetQuery({ASql});
    for (auto it = AParams.cbegin(); it != AParams.cend(); ++it)
        query->SetParam(it.key(), it.value());
    query->ExecSQL();
}

QStringList CopiedDatabase::Column(const QString& ASql, const QVariantMap& AParams) {
    auto query = DB().GetQuery({ASql});
    for (auto it = AParams.cbegin(); it != AParams.cend(); ++it)
        query->SetParam(it.key(), it.value());
    QStringList values;
    for (query->Open(); !query->Eof(); query->Next())
        values << query->Value(0).toString().trimmed();
    return values;
}

qint64 CopiedDatabase::Count(const QString& ASql, const QVariantMap& AParams) {
    return Column(ASql, AParams).value(0).toLongLong();
}

SystemDatabase::SystemDatabase() : CopiedDatabase(SystemTemplate(), QStringLiteral("CORVELAN")) {}

EnterpriseDatabase::EnterpriseDatabase() : CopiedDatabase(EnterpriseTemplate(), QStringLiteral("ENT_01")) {}

void EnterpriseDatabase::AddParameters(const QVariantMap& AValues) {
    QVariantMap values{{QStringLiteral("CD_USER"), QStringLiteral("CREATION")},
                       {QStringLiteral("EMAIL"), QStringLiteral("taller@example.com")},
                       {QStringLiteral("DOC_COMMISSIONS"), QStringLiteral("INV_SLS")},
                       {QStringLiteral("NCOPIES_DEFAULT"), 1}};
    for (auto it = AValues.cbegin(); it != AValues.cend(); ++it)
        values.insert(it.key(), it.value());
    InsertRow(DB(), QStringLiteral("PARAMETERS"), values);
}
