// The profiles screen showing a profile of 400 options: choosing it in the list
// reads its option tree from the system database and fills the screen's tree.
// The system database is built by the real database program.
#include "BenchEnvironment.h"
#include "ControllerProfilesScreen.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ShuttleFiles.h"
#include "EmbeddedRequest.h"
#include "ModelProfiles.h"
#include "ProfileOptionsTree.h"
#include "ViewProfiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

const QString Program = QStringLiteral(SHUTTLE_PROGRAM);

std::unique_ptr<TDBController> Connect(const QString& AFolder) {
    auto connection = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    connection->SetDataFolder(AFolder);
    connection->SetDatabase(QStringLiteral("CORVELAN"));
    connection->SetUserName(QStringLiteral("SYSDBA"));
    connection->OpenConnection();
    return connection;
}

void BuildSystemDatabase(const QString& ARoot, const QString& AData) {
    CreateFirebirdDatabase(QDir(AData).filePath(QStringLiteral("CORVELAN.FDB")));
    const QString request = QDir(ARoot).filePath(QStringLiteral("Shuttle.INI"));
    CreateShuttleFile(request,
                      EmbeddedRequestKeys(QStringLiteral("CREATE_CORVELAN"), QStringLiteral("CORVELAN"),
                                          AData, QStringLiteral("en_GB")));
    const TShuttleRunResult result = RunDBShuttle(Program, request, {50, 120000});
    if (!result.Ok) qFatal("%s", qPrintable(result.Error));
    PrintForcedWritesOf(QDir(AData).filePath(QStringLiteral("CORVELAN.FDB")));
}

// 20 headers of 19 options each: 400 options.
TOptionList FourHundredOptions() {
    TOptionList options;
    const auto option = [](const QString& AParent, const QString& ACode) {
        auto record = std::make_unique<TOptionOrm>(TDisplayFormats());
        record->New();
        record->FAPPLICATION->SetAsString(QStringLiteral("INVOICING"));
        record->FCD_PROFILE->SetAsString(QStringLiteral("BIG"));
        record->FCD_PARENT->SetAsString(AParent);
        record->FCD_OPTION->SetAsString(ACode);
        record->FDISPOSITION->SetAsInteger(1);
        record->FDS_OPTION->SetAsString(QStringLiteral("Option ") + ACode);
        record->FIS_ENABLED->SetAsString(QStringLiteral("Y"));
        record->FIS_VISIBLE->SetAsString(QStringLiteral("Y"));
        record->Post();
        return record;
    };
    for (int header = 0; header < 20; ++header) {
        auto parent = option(QString::fromLatin1(OptionsRootCode), QStringLiteral("H%1").arg(header));
        for (int child = 0; child < 19; ++child)
            parent->Options.push_back(
                option(QStringLiteral("H%1").arg(header), QStringLiteral("H%1C%2").arg(header).arg(child)));
        options.push_back(std::move(parent));
    }
    return options;
}

void AddBigProfile(TDBController& ADB) {
    ADB.ExecuteDirect(
        QStringLiteral("INSERT INTO PROFILES (CD_PROFILE, DS_PROFILE, APPLICATION, PROFILE_TYPE, "
                       "ENABLED) VALUES ('BIG', 'Four hundred options', 'INVOICING', 'ADMIN', 'Y')"));
    TOptionList options = FourHundredOptions();
    TProfilesModel(ADB, TDisplayFormats(), false)
        .RewriteProfile(QStringLiteral("INVOICING"), QStringLiteral("BIG"), options);
}

void BM_ShowAProfileOf400Options(benchmark::State& state) {
    QTemporaryDir root;
    const QString data = QDir(root.path()).filePath(QStringLiteral("database"));
    QDir(root.path()).mkdir(QStringLiteral("database"));
    BuildSystemDatabase(root.path(), data);
    TSetup setup;
    setup.SetApplication(QStringLiteral("ADMINISTRATION"));
    setup.SetLanguage(TLanguageLocation::en_GB);
    setup.SetProgramFile(QDir(QFileInfo(Program).absolutePath()).filePath(QStringLiteral("Corvelan")));
    setup.SetDataDBShuttle(QFileInfo(Program).fileName());
    setup.SetDataFolder(data);
    setup.SetMainDBController(Connect(data));
    AddBigProfile(*setup.MainDBController());

    TFormCustomView::SetAnimationTimeScale(0);
    RegisterAdminControllers();
    TControllersManager manager;
    manager.Instantiate(TControllerClass::Named(QStringLiteral("TProfilesController")), setup, false);
    TProfilesView* view = static_cast<TProfilesScreenController&>(manager.Controllers(0)).ProfilesView();
    QTableView* grid = view->GridMain;
    const auto rowOf = [grid](const QString& ACode) {
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            if (grid->model()->index(row, 0).data().toString() == ACode) return row;
        return -1;
    };
    const int big = rowOf(QStringLiteral("BIG"));
    const int other = big == 0 ? 1 : 0;
    for (auto _ : state) {
        state.PauseTiming();
        grid->setCurrentIndex(grid->model()->index(other, 0));
        state.ResumeTiming();
        grid->setCurrentIndex(grid->model()->index(big, 0));
    }
    int items = 0;
    for (QTreeWidgetItemIterator item(view->TreeViewOptions); *item; ++item)
        ++items;
    state.SetLabel(std::to_string(items) + " options in the tree; goal < 200 ms");
}
BENCHMARK(BM_ShowAProfileOf400Options)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    InstallationSettings::SetSettingsFileName(
        QDir(settings.path()).filePath(QStringLiteral("Installation.ini")));
    FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
    EndOnTerminationSignals(settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
