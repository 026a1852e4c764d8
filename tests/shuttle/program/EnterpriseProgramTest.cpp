// CREATE_ENTERPRISE as the desktop program asks for it: a request file beside an
// empty embedded database, the real database program started on it.

#include "BasicDataProbes.h"
#include "Corvelan.ShuttleFiles.h"
#include "DB_Invoicing_Create_Constraints.h"
#include "DB_Invoicing_InsertBasicData.h"
#include "EmbeddedRequest.h"
#include "QtPrinters.h"
#include "SchemaQueries.h"
#include "TestTemplates.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QStringList LogOf(const TestDatabase& database) {
    QFile file(QDir(database.Folder()).filePath(QStringLiteral("LogCreateEnterprise.txt")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                          : QStringList();
}

QString RequestOf(const TestDatabase& database) {
    return QDir(database.Folder()).filePath(QStringLiteral("Shuttle.INI"));
}

TShuttleRunResult CreateEnterprise(const TestDatabase& database,
                                   const QString& language = QStringLiteral("es_ES")) {
    CreateShuttleFile(RequestOf(database), EmbeddedRequestKeys(QStringLiteral("CREATE_ENTERPRISE"),
                                                               database.Name(), database.Folder(), language));
    return RunDBShuttle(QStringLiteral(SHUTTLE_PROGRAM), RequestOf(database), {50, 300000});
}

int KeysPresent(TDBController& db, const QList<TTableKey>& keys) {
    const QStringList constraints = Column(db, "SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS");
    const QStringList indexes = Column(db, "SELECT RDB$INDEX_NAME FROM RDB$INDICES");
    int present = 0;
    for (const TTableKey& key : keys)
        present += (key.Key.Kind == TKeyKind::Index ? indexes : constraints).contains(key.Key.Name) ? 1 : 0;
    return present;
}

} // namespace

// The program builds what the build makes in the tests, logs it, and refuses a second run.
TEST(EnterpriseProgram, BuildsTheWholeDatabaseAndRefusesASecondRun) {
    TestDatabase database(QStringLiteral("ENT_01"));
    const TShuttleRunResult built = CreateEnterprise(database);
    ASSERT_TRUE(built.Ok) << built.Error.toStdString();
    EXPECT_EQ(built.ExitCode, 0);
    EXPECT_FALSE(QFile::exists(RequestOf(database)));
    const QStringList log = LogOf(database);
    EXPECT_EQ(log, EnterpriseTemplate().Log);
    const qsizetype generators = log.indexOf("Creating SQ_ID_FILE_BGD_SLS    ");
    EXPECT_EQ(log.value(generators - 1), "Creating Table FILES_SHIPMENTS");
    EXPECT_LT(generators, log.indexOf("Creating UNIQUE CONSTRAINTS "));

    TDBController& db = database.DB();
    // Built without waiting for the disk, the file waits again for each page it writes.
    EXPECT_TRUE(db.ForcedWrites());
    EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                         "AND RDB$VIEW_BLR IS NULL"),
              155);
    const QStringList generatorNames =
        Column(db, "SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    EXPECT_EQ(generatorNames.size(), 37);
    EXPECT_TRUE(generatorNames.contains("GEN_ID_FILE_AGENT"));
    EXPECT_TRUE(generatorNames.contains("SQ_ID_CUSTADDRESS"));
    const QStringList triggers = Column(db, "SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS");
    for (const char* trigger : {"TR_SQ_FILE_LIQ_COMMISS", "INS_WH_MOVEMENT", "INS_CD_COUNTERS"})
        EXPECT_TRUE(triggers.contains(trigger)) << trigger;
    EXPECT_EQ(KeysPresent(db, TDB_Invoicing_Constraints::UniqueConstraints()), 36);
    EXPECT_EQ(KeysPresent(db, TDB_Invoicing_Constraints::PrimaryKeys()), 118 + 1);
    EXPECT_EQ(KeysPresent(db, TDB_Invoicing_Constraints::ForeignKeys()), 399);
    EXPECT_EQ(KeysPresent(db, TDB_Invoicing_Constraints::Indexes()), 120);
    EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'DEPLOYS'"), 75);
    EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NOT NULL "
                         "AND RDB$RELATION_NAME STARTING WITH 'ES_'"),
              54);

    const TShuttleRunResult again = CreateEnterprise(database);
    EXPECT_EQ(again.ExitCode, 1);
    EXPECT_TRUE(again.Error.contains("already holds objects of its own")) << again.Error.toStdString();
    EXPECT_FALSE(QFile::exists(RequestOf(database)));
    const QStringList second = LogOf(database);
    ASSERT_EQ(second.size(), 1);
    EXPECT_TRUE(second[0].startsWith("Error: The database already holds objects")) << second[0].toStdString();
    EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
              155 + 55);
}

// A database holding nothing but one procedure, or one domain, is somebody's work:
// both builds refuse it with exit code 1 and leave it as it was.
TEST(EnterpriseProgram, ADatabaseHoldingOnlyAProcedureOrADomainIsRefusedUntouched) {
    const QList<std::pair<QString, QString>> objects{
        {"procedure", "CREATE PROCEDURE KEEP_ME AS BEGIN END"},
        {"domain", "CREATE DOMAIN KEEP_ME AS INTEGER"},
    };
    const QList<std::pair<QString, QString>> operations{
        {"CREATE_ENTERPRISE", "LogCreateEnterprise.txt"},
        {"CREATE_CORVELAN", "LogCreateCorvelan.txt"},
    };
    for (const auto& [kind, ddl] : objects)
        for (const auto& [operation, logFile] : operations) {
            const std::string name = (kind + " " + operation).toStdString();
            TestDatabase database(QStringLiteral("MINE"));
            database.DB().ExecuteDirect(ddl);
            database.DB().Disconnect();
            CreateShuttleFile(
                RequestOf(database),
                EmbeddedRequestKeys(operation, database.Name(), database.Folder(), QStringLiteral("es_ES")));
            const TShuttleRunResult result =
                RunDBShuttle(QStringLiteral(SHUTTLE_PROGRAM), RequestOf(database), {50, 120000});
            EXPECT_EQ(result.ExitCode, 1) << name;
            EXPECT_TRUE(result.Error.contains("not empty") || result.Error.contains("already holds objects"))
                << name << result.Error.toStdString();
            ASSERT_TRUE(QFile::exists(database.Path())) << name;
            TDBController& db = database.DB();
            db.OpenConnection();
            EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
                      0)
                << name;
            EXPECT_EQ(
                Scalar(db, "SELECT (SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = "
                           "'KEEP_ME') + (SELECT COUNT(*) FROM RDB$FIELDS WHERE RDB$FIELD_NAME = 'KEEP_ME') "
                           "FROM RDB$DATABASE"),
                1)
                << name;
            const QStringList log = [&] {
                QFile file(QDir(database.Folder()).filePath(logFile));
                return file.open(QIODevice::ReadOnly)
                           ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                           : QStringList();
            }();
            ASSERT_EQ(log.size(), 1) << name;
            EXPECT_TRUE(log[0].startsWith("Error: ")) << name;
        }
}

// A new enterprise in the language of the request holds the rows a first login needs,
// and its log tells the basic-data steps in order between the keys and the views.
class EnterpriseProgramLanguage : public ::testing::TestWithParam<QString> {};

TEST_P(EnterpriseProgramLanguage, TheNewEnterpriseHoldsItsBasicRowsInTheRequestsLanguage) {
    TestDatabase database(QStringLiteral("ENT_01"));
    const TShuttleRunResult built = CreateEnterprise(database, GetParam());
    ASSERT_TRUE(built.Ok) << built.Error.toStdString();
    ASSERT_EQ(built.ExitCode, 0);
    TDBController& db = database.DB();
    ExpectBasicRows(db, GetParam());

    const QStringList log = LogOf(database);
    QStringList announced;
    for (const TDB_Invoicing_InsertBasicData::TAnnouncedStep& step : TDB_Invoicing_InsertBasicData::Steps())
        announced << QString::fromLatin1(step.Text);
    EXPECT_EQ(log.filter(QRegularExpression("^(Inserting|Altering) Basic Data")), announced);
    EXPECT_EQ(log.value(log.indexOf(announced.first()) - 1), "Creating INDEXES            ");
    EXPECT_EQ(log.value(log.indexOf(announced.last()) + 1), "Creating View DEPLOYS");
    EXPECT_EQ(log.filter(QRegularExpression("^PNTN: ")).size(), 937);

    // The colour codes load again over themselves.
    TDB_Invoicing_InsertBasicData step;
    step.FDBType = TDBType::dbtFirebird;
    step.FDB = &db;
    step.InsertData_PNTN();
    EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM PNTN"), 937);
}

INSTANTIATE_TEST_SUITE_P(Languages, EnterpriseProgramLanguage, ::testing::Values("es_MX", "en_GB"),
                         [](const auto& info) { return info.param.toStdString(); });
