// The running configuration: the start of work in an enterprise on a system and an
// enterprise database, and the records it keeps.

#include "AdminTestSupport.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ShuttleFiles.h"
#include "Corvelan.ToolTipsModel.h"
#include "QtPrinters.h"
#include "SchemaQueries.h"
#include "TestServers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QVariantMap Formats{{QStringLiteral("FORMAT_DATE"), QStringLiteral("dd.mm.yyyy")},
                          {QStringLiteral("FORMAT_PRICE"), QStringLiteral("#,##0.000")},
                          {QStringLiteral("FORMAT_ROTATIONS"), QStringLiteral("0.0")}};

class ConfigurationTest : public ::testing::Test {
protected:
    ConfigurationTest() {
        AddEnterpriseBesideTheSystem();
        FSystem.Exec(
            QStringLiteral("INSERT INTO TOOLTIPS (MODULE, NAME, TIP) VALUES ('Customers', 'BtnSave', "
                           "'Guarda el cliente')"));
        FSetup.SetProgramFile(QDir(QFileInfo(QStringLiteral(SHUTTLE_PROGRAM)).absolutePath())
                                  .filePath(QStringLiteral("Corvelan")));
        FSetup.SetDataDBShuttle(QFileInfo(QStringLiteral(SHUTTLE_PROGRAM)).fileName());
        FSetup.SetDataFolder(QDir(FData.path()).filePath(QStringLiteral("database")));
        FSetup.SetApplication(QStringLiteral("INVOICING"));
        FSetup.SetCD_PROFILE(QStringLiteral("ADMINISTRADOR"));
        FSetup.SetMainDBController(FSystem.OpenController());
        auto user = std::make_unique<TUserOrm>(TDisplayFormats());
        user->Edit();
        user->FCD_USER->SetAsString(QStringLiteral("MASTER"));
        FSetup.SetUserLogged(std::move(user));
    }

    // The enterprise database beside the system one, where the start looks for it:
    // the user DEFAULT with two workflow constraints and, when asked, the parameters.
    void AddEnterpriseBesideTheSystem(bool withParameters = true) {
        EnterpriseWithoutRowsCopy enterprise;
        enterprise.Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES ('DEFAULT')"));
        for (const char* key : {"FK_WF_CONSTRAINTS_DOC_TYPE", "FK_WF_CONSTRAINTS_DOC_STATE"})
            enterprise.DB().ExecuteDirect(
                QStringLiteral("ALTER TABLE WF_CONSTRAINTS DROP CONSTRAINT %1").arg(QLatin1String(key)));
        for (const char* type : {"BDG_SLS", "INV_SLS"})
            enterprise.Exec(QStringLiteral("INSERT INTO WF_CONSTRAINTS (CD_DOC_TYPE, CD_DOC_STATE, CD_USER, "
                                           "ALLOW_EDIT, ALLOW_CLONE, ALLOW_DELETE) "
                                           "VALUES (:prmT, 'OPEN', 'DEFAULT', 'Y', 'N', 'Y')"),
                            {{QStringLiteral("prmT"), QLatin1String(type)}});
        if (withParameters) AddParameters(enterprise, Formats);
        enterprise.DB().Disconnect();
        const QString target = QDir(FSystem.Folder()).filePath(QStringLiteral("ENT_01.FDB"));
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(QDir(enterprise.Folder()).filePath(QStringLiteral("ENT_01.FDB")), target));
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    std::unique_ptr<TDBController> Enterprise() {
        auto enterprise = FSystem.NewController();
        enterprise->SetDatabase(QStringLiteral("ENT_01"));
        enterprise->OpenConnection();
        return enterprise;
    }

    QStringList Column(TDBController& db, const QString& sql) {
        auto query = db.GetQuery({sql});
        QStringList values;
        for (query->Open(); !query->Eof(); query->Next())
            values << query->Value(0).toString().trimmed();
        return values;
    }

    // A stand-in database program with that shell body ($1 is the request file).
    QString Program(const QByteArray& body) {
        const QString path =
            QDir(FPrograms.path()).filePath(QStringLiteral("Shuttle%1").arg(++FProgramCount));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n" + body + "\n");
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        FSetup.SetProgramFile(QDir(FPrograms.path()).filePath(QStringLiteral("Corvelan")));
        FSetup.SetDataDBShuttle(QFileInfo(path).fileName());
        return path;
    }

    SystemCopy FSystem;
    QTemporaryDir FData;
    QTemporaryDir FPrograms;
    int FProgramCount = 0;
    TSetup FSetup;
};

} // namespace

// An enterprise whose build stopped part way carries no mark: it is not opened.
TEST_F(ConfigurationTest, AnEnterpriseWhoseBuildDidNotCompleteIsNotOpened) {
    Enterprise()->ExecuteDirect(QStringLiteral("COMMENT ON DATABASE IS NULL"));
    TConfiguration config(FSetup);
    try {
        config.InitializeDBController(QStringLiteral("ENT_01"));
        FAIL() << "an incomplete enterprise was opened";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The enterprise database \"ENT_01\" was not built "
                                                          "completely and cannot be opened. Build it again")))
            << e.what();
    }
    EXPECT_EQ(FSetup.DBController(), nullptr);
}

TEST_F(ConfigurationTest, TheStartLeavesTheEnterpriseOpenWithUserFormatsAndProfile) {
    TToolTipsModel::Clear();
    TConfiguration config(FSetup);
    config.InitializeDBController(QStringLiteral("ENT_01"));

    EXPECT_FALSE(FSetup.MainDBController()->IsConnected());
    ASSERT_NE(FSetup.DBController(), nullptr);
    EXPECT_TRUE(FSetup.DBController()->IsConnected());
    EXPECT_EQ(FSetup.DBController()->DataBase(), QStringLiteral("ENT_01"));
    EXPECT_EQ(FSetup.DBController()->UserLogged(), QStringLiteral("MASTER"));

    const auto enterprise = Enterprise();
    EXPECT_EQ(Column(*enterprise, QStringLiteral("SELECT CD_USER FROM USERS ORDER BY 1")),
              (QStringList{"DEFAULT", "MASTER"}));
    EXPECT_EQ(
        Column(*enterprise, QStringLiteral("SELECT CD_DOC_TYPE || ALLOW_EDIT || ALLOW_CLONE || ALLOW_DELETE "
                                           "FROM WF_CONSTRAINTS WHERE CD_USER = 'MASTER' ORDER BY 1")),
        (QStringList{"BDG_SLSYNY", "INV_SLSYNY"}));
    EXPECT_EQ(Column(*enterprise, QStringLiteral("SELECT CD_USER FROM CONFIG_USER")), QStringList{"MASTER"});

    EXPECT_EQ(FSetup.DisplayFormats().DateFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(FSetup.DisplayFormats().PriceFormat, QStringLiteral("#,##0.000"));
    EXPECT_EQ(FSetup.DisplayFormats().RotationsFormat, QStringLiteral("0.0"));
    EXPECT_EQ(FSetup.DisplayFormats(), DisplayFormatsOf(*config.Parameters()));
    ASSERT_NE(config.FreeFields(), nullptr);
    ASSERT_NE(config.ConfigUser(), nullptr);
    EXPECT_EQ(config.ConfigUser()->Field(QStringLiteral("CD_USER")).AsString(), QStringLiteral("MASTER"));

    EXPECT_FALSE(config.Profile().empty());
    EXPECT_EQ(config.GetOptionStatus(QStringLiteral("Customers"), TMode::fmEdit), TMode::fmEdit);
    struct {
        TOptionStatusFunc Status;
        void SetOptionStatus(TOptionStatusFunc AStatus) { Status = std::move(AStatus); }
    } manager;
    config.InstallOptionCheck(manager);
    EXPECT_EQ(manager.Status(QStringLiteral("Customers"), TMode::fmView), TMode::fmView);
    EXPECT_EQ(manager.Status(QStringLiteral("NoSuchOption"), TMode::fmView), TMode::fmHidden);
    // Screens asking through the rights service get the same answers.
    EXPECT_TRUE(TProfileRights::Current().IsAllowed(QStringLiteral("Customers")));
    EXPECT_FALSE(TProfileRights::Current().IsAllowed(QStringLiteral("NoSuchOption")));
    TProfileRights::Set(nullptr);
    bool found = false;
    EXPECT_NE(config.GetOption(QStringLiteral("Customers"), found), nullptr);
    EXPECT_TRUE(found);

    TToolTipTexts tips;
    TToolTipsModel::LoadToolTips(tips, QStringLiteral("Customers"));
    EXPECT_EQ(tips.value(QStringLiteral("BtnSave")), QStringLiteral("Guarda el cliente"));

    config.CloseAndFreeDBController();
    EXPECT_EQ(FSetup.DBController(), nullptr);
}

TEST_F(ConfigurationTest, AnEnterpriseWithoutParametersStopsTheStartThere) {
    AddEnterpriseBesideTheSystem(false);
    const TDisplayFormats before = FSetup.DisplayFormats();
    TConfiguration config(FSetup);
    EXPECT_EQ(MessageOf([&] { config.InitializeDBController(QStringLiteral("ENT_01")); }),
              QStringLiteral("There isn't configuration information on Database"));
    EXPECT_FALSE(config.Profile().empty());
    EXPECT_EQ(config.Parameters(), nullptr);
    EXPECT_EQ(config.ConfigUser(), nullptr);
    EXPECT_EQ(FSetup.DisplayFormats(), before);
    EXPECT_EQ(Column(*Enterprise(), QStringLiteral("SELECT COUNT(*) FROM USERS WHERE CD_USER = 'MASTER'")),
              QStringList{"1"});
}

// The version check never hangs: it ends when the program exits or the time is up,
// and nothing of the enterprise is touched.
TEST_F(ConfigurationTest, AVersionCheckThatGetsNoAnswerEndsAndStopsTheStart) {
    const TScopedSetting timeout(QStringLiteral("Shuttle/VersionCheckTimeoutSeconds"), 2);
    const QList<QByteArray> bodies{"exit 0", "sleep 60"};
    for (const QByteArray& body : bodies) {
        Program(body);
        TConfiguration config(FSetup);
        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_THROW(config.InitializeDBController(QStringLiteral("ENT_01")), EShuttleVersionMismatch);
        EXPECT_LT(elapsed.elapsed(), 20000) << body.toStdString();
        EXPECT_TRUE(FSetup.MainDBController()->IsConnected());
        EXPECT_EQ(FSetup.DBController(), nullptr);
        EXPECT_TRUE(config.Profile().empty());
    }
}

TEST_F(ConfigurationTest, RecordsAreReloadedOrPutInPlace) {
    TConfiguration config(FSetup);
    config.InitializeDBController(QStringLiteral("ENT_01"));
    const qint64 first = config.Parameters()->FCD_PARAMETERS->AsInteger();

    InsertRow(*Enterprise(), QStringLiteral("PARAMETERS"),
              {{QStringLiteral("CD_PARAMETERS"), first + 1},
               {QStringLiteral("CD_USER"), QStringLiteral("MASTER")},
               {QStringLiteral("EMAIL"), QStringLiteral("taller@example.com")},
               {QStringLiteral("DOC_COMMISSIONS"), QStringLiteral("INV_SLS")},
               {QStringLiteral("NCOPIES_DEFAULT"), 1},
               {QStringLiteral("FORMAT_DATE"), QStringLiteral("yyyy-mm-dd")}});
    config.ReloadParameters();
    EXPECT_NE(config.Parameters()->FCD_PARAMETERS->AsInteger(), first);
    EXPECT_EQ(FSetup.DisplayFormats().DateFormat, QStringLiteral("yyyy-mm-dd"));

    auto external = std::make_unique<TConfigUserOrm>(TDisplayFormats());
    TConfigUserOrm* kept = external.get();
    config.AssignExternalConfigUser(std::move(external));
    EXPECT_EQ(config.ConfigUser(), kept);
    config.ReloadConfigUser();
    EXPECT_EQ(config.ConfigUser()->Field(QStringLiteral("CD_USER")).AsString(), QStringLiteral("MASTER"));
    config.ReloadFreeFields();
    EXPECT_NE(config.FreeFields(), nullptr);
}

TEST_F(ConfigurationTest, TheSystemDatabaseVersionAndTheExportName) {
    TConfiguration config(FSetup);
    for (const auto& [key, version] : QList<QPair<int, QString>>{{901, "1.07"}, {900, "0.99"}})
        InsertRow(FSystem.DB(), QStringLiteral("INSTALLATION"),
                  {{QStringLiteral("CD_INSTALLATION"), key}, {QStringLiteral("VERSION_DB"), version}});
    EXPECT_EQ(config.DBVersion(), QStringLiteral("1.07"));
    FSetup.MainDBController()->Disconnect();
    EXPECT_EQ(config.DBVersion(), QStringLiteral("DB not connected"));
    FSetup.SetMainDBController(nullptr);
    EXPECT_EQ(config.DBVersion(), QStringLiteral("not connect"));

    const QString name = config.ExportReportName();
    EXPECT_EQ(QFileInfo(name).absolutePath(), QFileInfo(FSetup.GetTemporalFolder()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(name).fileName().size(), 32);
    EXPECT_NE(config.ExportReportName(), name);
}
