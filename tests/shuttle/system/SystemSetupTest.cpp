// The option tree of the built-in profiles, the first rows of the system database and
// the profile rewrites, driven through the operation driver.

#include "Corvelan.BuildMark.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.UserPassword.h"
#include "DB_Corvelan_Setup.h"
#include "DB_Methods.h"
#include "DB_ProfileOptions.h"
#include "ProfileScreenOptions.h"
#include "QtPrinters.h"
#include "RecordingProgress.h"
#include "SchemaQueries.h"
#include "TestDatabase.h"
#include "TestTemplates.h"

#include <QSettings>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The option tree's 113 and the options of the screens built after it.
const int BuiltOptions = 113 + static_cast<int>(ScreenOptions().size());

struct TWalked {
    QString Line;
    int Depth;
};

// Every answer of a depth-first walk, as the first-rows step walks the tree.
void Walk(IProfileOptions& tree, const QString& language, int depth, QList<TWalked>& out) {
    for (QString line = tree.GetNext(language); line != QLatin1String("EOF"); line = tree.GetNext(language)) {
        out.append({line, depth});
        if (tree.CurrentHasChilds()) {
            tree.GoDownLevel();
            Walk(tree, language, depth + 1, out);
            tree.ReturnUpLevel();
        }
    }
}

QList<TWalked> WalkAll(const QString& language) {
    auto tree = InstantiateOptions();
    QList<TWalked> lines;
    Walk(*tree, language, 0, lines);
    return lines;
}

TDB_Methods Driver(TDBController& db, TLanguageLocation language, QStringList* log = nullptr,
                   TProgressMonitor* progress = nullptr) {
    TDB_Methods driver;
    driver.FLanguage = language;
    driver.FDBType = TDBType::dbtFirebird;
    driver.FDBSubtype = TDBSubtype::dbstFBEmbedded;
    driver.FDB = &db;
    driver.FDBController = &db;
    driver.FLog = log;
    driver.FProgress = progress;
    return driver;
}

QStringList Pairs(TDBController& db, const QString& profile) {
    return Column(db,
                  QStringLiteral("SELECT CD_OPTION || '=' || IS_ENABLED || IS_VISIBLE FROM OPTIONS "
                                 "WHERE CD_PROFILE = :prmP ORDER BY CD_PARENT, DISPOSITION"),
                  profile);
}

} // namespace

TEST(ProfileOptionTree, WalksTheWholeTreeInOrder) {
    const QList<TWalked> lines = WalkAll(QStringLiteral("en_GB"));
    ASSERT_EQ(lines.size(), 113);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const TWalked& w) { return w.Depth == 0; }), 13);
    EXPECT_EQ(lines.first().Line, QStringLiteral("AllowReportDesign;Y;Y;N;Y;Y;Y;Allowed Report Design"));
    EXPECT_EQ(lines.last().Line, QStringLiteral("Help_BugReport;Y;Y;Y;Y;Y;Y;Bug Report"));
    const auto find = [&](const QString& code) {
        for (const TWalked& w : lines)
            if (w.Line.startsWith(code + u';')) return w;
        return TWalked{};
    };
    EXPECT_EQ(find("MenuConfigAdministrative").Line,
              QStringLiteral("MenuConfigAdministrative;Y;Y;N;N;Y;Y;Config. Administrative"));
    EXPECT_EQ(find("Opt_CanDeleteSchemas").Depth, 3);
    EXPECT_EQ(find("BulkItemsTools").Line,
              QStringLiteral("BulkItemsTools;Y;Y;N;N;N;N;Items && Configurations Tools"));
    EXPECT_EQ(find("ParamsMnf").Line, QStringLiteral("ParamsMnf;Y;Y;Y;Y;Y;Y;OpenSCAD Configuration"));
    for (const TWalked& w : lines) {
        const QStringList fields = w.Line.split(u';');
        ASSERT_EQ(fields.size(), 8) << w.Line.toStdString();
        EXPECT_EQ(fields.mid(1, 2), (QStringList{"Y", "Y"})) << w.Line.toStdString();
    }
}

TEST(ProfileOptionTree, CaptionsFollowTheLanguageAndFitTheColumn) {
    const QList<TWalked> english = WalkAll(QStringLiteral("pt_BR"));
    const QList<TWalked> spanish = WalkAll(QStringLiteral("es_CO"));
    ASSERT_EQ(english.size(), spanish.size());
    EXPECT_EQ(spanish[6].Line, QStringLiteral("MenuSales;Y;Y;Y;Y;Y;Y;Menu Ventas"));
    EXPECT_EQ(english[6].Line, QStringLiteral("MenuSales;Y;Y;Y;Y;Y;Y;Menu Sales"));
    for (const QList<TWalked>* lines : {&english, &spanish})
        for (const TWalked& w : *lines) {
            const QString caption = w.Line.section(u';', 7);
            EXPECT_FALSE(caption.isEmpty());
            EXPECT_LE(caption.size(), 100);
            EXPECT_FALSE(caption.startsWith(QStringLiteral("Text"))) << w.Line.toStdString();
        }
    EXPECT_EQ(GetLanguageString("NoSuchOption", TLanguageLocation::en_US),
              QStringLiteral("Texto for Menu Item inexistent"));
    EXPECT_EQ(GetLanguageString("NoSuchOption", TLanguageLocation::es_VE),
              QStringLiteral("Texto para el menu item inexistente"));
    EXPECT_EQ(GetLanguageString("MnfStations", TLanguageLocation::es_AR),
              QStringLiteral("Puestos de Fabricación"));
}

TEST(ProfileOptionTree, CursorEdges) {
    auto tree = InstantiateOptions();
    EXPECT_EQ(tree->Count(), 13);
    EXPECT_THROW(tree->CurrentHasChilds(), Exception); // nothing read on this level yet
    EXPECT_THROW(tree->GoDownLevel(), Exception);
    EXPECT_THROW(tree->ReturnUpLevel(), Exception); // already at the top
    for (int i = 0; i < 7; ++i)
        tree->GetNext(QStringLiteral("en_GB"));
    ASSERT_TRUE(tree->CurrentHasChilds()); // MenuSales
    tree->GoDownLevel();
    EXPECT_EQ(tree->Count(), 5);
    EXPECT_TRUE(tree->GetNext(QStringLiteral("en_GB")).startsWith(QStringLiteral("Customers;")));
    EXPECT_FALSE(tree->CurrentHasChilds());
    tree->ReturnUpLevel();
    EXPECT_TRUE(tree->GetNext(QStringLiteral("en_GB")).startsWith(QStringLiteral("MenuManufacturing;")));
    for (int i = 0; i < 5; ++i)
        tree->GetNext(QStringLiteral("en_GB"));
    EXPECT_EQ(tree->GetNext(QStringLiteral("en_GB")), QStringLiteral("EOF"));
    EXPECT_EQ(tree->GetNext(QStringLiteral("en_GB")), QStringLiteral("EOF"));
}

// One system database for each test: built by the driver, or copied from the standard
// template where the test is about what comes after the build.
class SystemSetup : public ::testing::Test {
protected:
    void Create(TLanguageLocation language = TLanguageLocation::es_ES) {
        TDB_Methods driver = Driver(DB(), language, &FLog, &FProgress);
        driver.CreateEmpty_Corvelan();
    }
    // The system database as Create(en_GB) leaves it.
    void CopyBuilt() { FDatabase = std::make_unique<SystemCopy>(TLanguageLocation::en_GB); }
    TDBController& DB() {
        if (!FDatabase) FDatabase = std::make_unique<TestDatabase>();
        return FDatabase->DB();
    }

    std::unique_ptr<TestDatabase> FDatabase;
    QStringList FLog;
    TRecordingProgress FProgress;
};

TEST_F(SystemSetup, ReportsEveryStepAndLogsOnlyTheDriversLines) {
    Create();
    EXPECT_EQ(FLog, (QStringList{"Corvelan Created", "All Corvelan Sequencers Created",
                                 "Setup of Corvelan Completed"}));
    const QStringList events = FProgress.Events;
    ASSERT_GE(events.size(), 6);
    EXPECT_EQ(events.first(), QStringLiteral("max 12"));
    EXPECT_EQ(
        events.mid(events.size() - 6),
        (QStringList{"max 5", "Inserting Basic Data into CONTROL", "Inserting APPLICATIONS",
                     "Inserting MASTER USER", "Inserting USER", "Inserting INVOICING ADMIN PROFILE ENTRY"}));
}

TEST_F(SystemSetup, WritesTheLanguageAndTheInitialPasswordSetting) {
    QSettings(InstallationSettings::SettingsFileName(), QSettings::IniFormat)
        .setValue(QStringLiteral("Users/InitialPassword"), QStringLiteral("  otra clave "));
    Create(TLanguageLocation::es_MX);
    QSettings(InstallationSettings::SettingsFileName(), QSettings::IniFormat).remove(QStringLiteral("Users"));
    EXPECT_EQ(Column(DB(), QStringLiteral("SELECT DB_LANGUAGE FROM CONTROL")), QStringList{"es_MX"});
    // Each account salted on its own.
    const QStringList digests = Column(DB(), QStringLiteral("SELECT DISTINCT THE_PASSWORD FROM USERS"));
    ASSERT_EQ(digests.size(), 2);
    for (const QString& digest : digests) {
        EXPECT_TRUE(IsSaltedPasswordDigest(digest)) << digest.toStdString();
        EXPECT_TRUE(UserPasswordMatches(QStringLiteral("otra clave"), digest));
    }
    EXPECT_EQ(
        Column(DB(), QStringLiteral("SELECT DS_OPTION FROM OPTIONS WHERE CD_OPTION = :prmP"), "Help_About"),
        QStringList{"Acerca de Corvelan"});
}

// A rewrite that fails half way leaves the profile's rows as they were.
TEST_F(SystemSetup, AProfileRewriteIsOneTransaction) {
    CopyBuilt();
    const QStringList before = Pairs(DB(), QStringLiteral("ADMINISTRADOR"));
    ASSERT_EQ(before.size(), BuiltOptions);
    DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_REFUSED 'refused for the test'"));
    DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER REFUSE_TAXES FOR OPTIONS ACTIVE BEFORE INSERT AS BEGIN "
                                      "IF (NEW.CD_OPTION = 'Taxes') THEN EXCEPTION E_REFUSED; END"));
    TDB_Methods driver = Driver(DB(), TLanguageLocation::en_GB);
    EXPECT_THROW(driver.InsertINVProfileUSER(QStringLiteral("ADMINISTRADOR")), Exception);
    EXPECT_FALSE(DB().InTransaction());
    EXPECT_EQ(Pairs(DB(), QStringLiteral("ADMINISTRADOR")), before);

    DB().ExecuteDirect(QStringLiteral("DROP TRIGGER REFUSE_TAXES"));
    driver.InsertINVProfileUSER(QStringLiteral("ADMINISTRADOR"));
    EXPECT_TRUE(Pairs(DB(), QStringLiteral("ADMINISTRADOR")).contains(QStringLiteral("Taxes=NY")));
    EXPECT_EQ(Pairs(DB(), QStringLiteral("ADMINISTRADOR")).size(), BuiltOptions);
}

// One setup object can write several profiles, each from a full walk of the tree.
TEST_F(SystemSetup, OneSetupObjectWritesSeveralProfiles) {
    CopyBuilt();
    TDB_CorvelanSetup setup;
    setup.FDB = &DB();
    setup.FLanguage = QStringLiteral("en_GB");
    setup.InsertINVOICING_OBSERVER_PROFILE(QStringLiteral("MIRON"));
    setup.InsertINVOICING_USER_PROFILE(QStringLiteral("USUARIO"));
    const QStringList observer = Pairs(DB(), QStringLiteral("MIRON"));
    const QStringList user = Pairs(DB(), QStringLiteral("USUARIO"));
    EXPECT_EQ(observer.size(), BuiltOptions);
    EXPECT_EQ(user.size(), BuiltOptions);
    EXPECT_TRUE(observer.contains(QStringLiteral("Behavior=YY")));
    EXPECT_TRUE(observer.contains(QStringLiteral("BulkPrices=NN")));
    EXPECT_TRUE(user.contains(QStringLiteral("Behavior=NN")));
}

TEST_F(SystemSetup, TheUnusedStatementsWriteTheirRows) {
    CopyBuilt();
    TDB_CorvelanSetup setup;
    setup.FDB = &DB();
    setup.InsertIntoEnterprises(QStringLiteral("INVOICING"), QStringLiteral("ENT_01"),
                                QStringLiteral("Mine"));
    setup.AssignProfileAndEnterpriseTo(QStringLiteral("USER"), QStringLiteral("ADMINISTRADOR"),
                                       QStringLiteral("INVOICING"), QStringLiteral("ENT_01"));
    EXPECT_EQ(
        Column(DB(),
               QStringLiteral("SELECT CD_ENTERPRISE || DS_ENTERPRISE || CLOSED || BLOCKED FROM ENTERPRISES")),
        QStringList{"ENT_01MineNN"});
    EXPECT_EQ(Scalar(DB(), QStringLiteral("SELECT COUNT(*) FROM USER_ENTERPRISES_PROFILES")), 1);
    TRecordingProgress progress;
    setup.FProgress = &progress;
    setup.CleanupProfileData();
    EXPECT_EQ(progress.Events, (QStringList{"max 2", "Deleting OPTIONS"}));
    EXPECT_EQ(Scalar(DB(), QStringLiteral("SELECT COUNT(*) FROM OPTIONS")), 0);
}

// A creation that fails half way removes what it built and leaves the database
// unmarked, so a second run succeeds and marks it.
TEST_F(SystemSetup, AHalfBuiltDatabaseIsEmptiedSoTheNextRunSucceeds) {
    TFailingProgress failing(QStringLiteral("Creating Table USER_ENT_PROFILES"));
    TDB_Methods driver = Driver(DB(), TLanguageLocation::es_ES, &FLog, &failing);
    try {
        driver.CreateEmpty_Corvelan();
        FAIL() << "the creation was not stopped";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("stopped for the test"))) << e.what();
    }
    EXPECT_EQ(FLog,
              QStringList{"The incomplete system database has been removed: the creation can run again."});
    EXPECT_EQ(UserTableCount(DB()), 0);
    EXPECT_FALSE(IsBuildComplete(DB()));
    FLog.clear();
    Create();
    EXPECT_EQ(FLog.size(), 3);
    EXPECT_TRUE(IsBuildComplete(DB()));
}

// Only an empty database receives the system database; anything else is left alone.
TEST_F(SystemSetup, ADatabaseThatIsNotEmptyIsRefusedUntouched) {
    DB().ExecuteDirect(QStringLiteral("CREATE GENERATOR MINE"));
    try {
        Create();
        FAIL() << "the database holds a generator";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("is not empty"))) << e.what();
    }
    EXPECT_EQ(UserTableCount(DB()), 0);
    EXPECT_EQ(Scalar(DB(), QStringLiteral(
                               "SELECT COUNT(*) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")),
              1);
    EXPECT_TRUE(FLog.isEmpty());
    EXPECT_TRUE(FProgress.Events.isEmpty());
}
