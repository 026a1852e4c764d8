// Loading the option tree of a 400-option profile, as the start of work in an
// enterprise does: the tree alone, and the whole profiles controller with the
// database program's version check in front.

#include "ControllerProfiles.h"
#include "DB_Methods.h"
#include "ModelProfiles.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString Root = QString::fromLatin1(OptionsRootCode);
const QString Invoicing = QStringLiteral("INVOICING");

std::unique_ptr<TOptionOrm> Option(const QString& ACode, const QString& AParent) {
    auto option = std::make_unique<TOptionOrm>(TDisplayFormats());
    option->Edit();
    for (const auto& [field, value] :
         QList<QPair<TOrmField*, QString>>{{option->FAPPLICATION, Invoicing},
                                           {option->FCD_PROFILE, "GRANDE"},
                                           {option->FCD_OPTION, ACode},
                                           {option->FCD_PARENT, AParent},
                                           {option->FDS_OPTION, "Opción " + ACode},
                                           {option->FIS_ENABLED, "Y"},
                                           {option->FIS_VISIBLE, "Y"}})
        field->SetAsString(value);
    option->FDISPOSITION->SetAsInteger(0);
    option->Post();
    return option;
}

// The system database with a profile of 20 menus of 19 entries each (400 options).
struct TBenchDatabase {
    TBenchDatabase() {
        TDB_Methods driver;
        driver.FDBType = TDBType::dbtFirebird;
        driver.FDBSubtype = TDBSubtype::dbstFBEmbedded;
        driver.FDB = &Database.DB();
        driver.FDBController = &Database.DB();
        driver.CreateEmpty_Corvelan();
        TOptionList tree;
        for (int menu = 0; menu < 20; ++menu) {
            const QString code = QStringLiteral("Menu%1").arg(menu);
            tree.push_back(Option(code, Root));
            for (int entry = 0; entry < 19; ++entry)
                tree.back()->Options.push_back(Option(code + QStringLiteral("_%1").arg(entry), code));
        }
        TProfilesModel(Database.DB(), TDisplayFormats(), false)
            .RewriteProfile(Invoicing, QStringLiteral("GRANDE"), tree);
    }
    TestDatabase Database{QStringLiteral("CORVELAN")};
};

TBenchDatabase& Bench() {
    static TBenchDatabase database;
    return database;
}

void LoadProfileTree(benchmark::State& state) {
    TProfilesModel model(Bench().Database.DB(), TDisplayFormats(), true);
    for (auto _ : state) {
        TOptionList options;
        model.LoadProfile(Invoicing, QStringLiteral("GRANDE"), Root, options);
        benchmark::DoNotOptimize(options);
    }
}
BENCHMARK(LoadProfileTree)->Unit(benchmark::kMillisecond)->Iterations(20);

void ProfilesControllerAtLogin(benchmark::State& state) {
    QTemporaryDir data;
    TSetup setup;
    const QFileInfo program(QStringLiteral(SHUTTLE_PROGRAM));
    setup.SetProgramFile(QDir(program.absolutePath()).filePath(QStringLiteral("Corvelan")));
    setup.SetDataDBShuttle(program.fileName());
    setup.SetDataFolder(QDir(data.path()).filePath(QStringLiteral("database")));
    setup.SetApplication(Invoicing);
    setup.SetCD_PROFILE(QStringLiteral("GRANDE"));
    auto connection = Bench().Database.NewController();
    connection->OpenConnection();
    setup.SetMainDBController(std::move(connection));
    for (auto _ : state) {
        TProfilesController controller(setup);
        benchmark::DoNotOptimize(controller.GetProfile());
    }
}
BENCHMARK(ProfilesControllerAtLogin)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
