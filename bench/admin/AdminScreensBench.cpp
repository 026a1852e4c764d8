// The users screen and the user-profile picker on large system databases: one opening
// of the list of 1,000, 10,000 and 50,000 users (shown and painted once), a five-word
// search over them, and the picker's offers for one of 100 enterprises with 20
// profiles and 23, 95 or 300 users (about 500, 2,000 and 6,300 offers).
#include "BenchEnvironment.h"
#include "ControllerListProfiles.h"
#include "ControllerUsers.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.Setup.h"
#include "DB_Methods.h"
#include "ModelUsers.h"
#include "TestDatabase.h"
#include "ViewListProfiles.h"
#include "ViewUsers.h"

#include <QApplication>
#include <QTableView>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

const QString Digest(40, u'A');

void CreateSystem(TestDatabase& ADatabase) {
    TDB_Methods driver;
    driver.FDBType = TDBType::dbtFirebird;
    driver.FDBSubtype = TDBSubtype::dbstFBEmbedded;
    driver.FDB = &ADatabase.DB();
    driver.FDBController = &ADatabase.DB();
    driver.CreateEmpty_Corvelan();
}

// ACount users U00000, U00001, ... written by the engine in one statement.
void AddUsers(TestDatabase& ADatabase, int ACount) {
    ADatabase.DB().ExecuteDirect(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                       "INSERT INTO USERS VALUES ('U' || LPAD(:I, 5, '0'), 'User number ' || :I || "
                       "' of the workshop', '%2', 0, 'N', 'N'); I = I + 1; END END")
            .arg(ACount)
            .arg(Digest));
}

struct TSystem {
    explicit TSystem(const QString& AName) : Database(AName) { CreateSystem(Database); }
    std::unique_ptr<TSetup> NewSetup() {
        auto setup = std::make_unique<TSetup>();
        setup->SetApplication(QStringLiteral("ADMINISTRATION"));
        setup->SetMainDBController(Database.OpenController());
        auto user = std::make_unique<TUserOrm>(TDisplayFormats());
        user->New();
        user->FCD_USER->SetAsString(QStringLiteral("MASTER"));
        setup->SetUserLogged(std::move(user));
        return setup;
    }
    TestDatabase Database;
};

// The databases made so far, by name; freed before the application goes.
std::map<QString, std::unique_ptr<TSystem>>& Systems() {
    static std::map<QString, std::unique_ptr<TSystem>> systems;
    return systems;
}

TSystem& ManyUsers(int ACount) {
    std::unique_ptr<TSystem>& system = Systems()[QStringLiteral("USERS%1").arg(ACount)];
    if (!system) {
        system = std::make_unique<TSystem>(QStringLiteral("USERS%1").arg(ACount));
        AddUsers(system->Database, ACount);
    }
    return *system;
}

TSystem& ManyOffers(int AUsers) {
    std::unique_ptr<TSystem>& system = Systems()[QStringLiteral("OFFERS%1").arg(AUsers)];
    if (system) return *system;
    system = std::make_unique<TSystem>(QStringLiteral("OFFERS%1").arg(AUsers));
    TestDatabase& database = system->Database;
    database.DB().ExecuteDirect(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100) DO BEGIN INSERT INTO ENTERPRISES "
        "(CD_ENTERPRISE, APPLICATION, DS_ENTERPRISE, CLOSED, BLOCKED) VALUES ('ENT_' || :I, 'INVOICING', "
        "'Enterprise', 'N', 'N'); I = I + 1; END END"));
    database.DB().ExecuteDirect(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20) DO BEGIN "
                       "INSERT INTO PROFILES VALUES ('PROFILE_' || :I, 'Profile', 'INVOICING', "
                       "'USER', 'Y'); I = I + 1; END END"));
    AddUsers(database, AUsers);
    return *system;
}

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class TBenchUsersController : public TUsersController {
public:
    using TUsersController::Search;
    using TUsersController::TUsersController;
};

// One opening per iteration: the screen built, its list read, shown and painted;
// closing and freeing it is not timed.
void BM_UsersListOpens(benchmark::State& state) {
    auto setup = ManyUsers(static_cast<int>(state.range(0))).NewSetup();
    int rows = 0;
    for (auto _ : state) {
        auto users = std::make_unique<TBenchUsersController>(*setup);
        users->Run();
        QCoreApplication::processEvents();
        rows = users->UsersView()->GridMain->model()->rowCount();
        state.PauseTiming();
        users->CloseView();
        users.reset();
        FlushDeletes();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.SetLabel("goal < 300 ms at 10,000 users");
}
BENCHMARK(BM_UsersListOpens)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_UsersFiveWordSearch(benchmark::State& state) {
    auto setup = ManyUsers(static_cast<int>(state.range(0))).NewSetup();
    auto users = std::make_unique<TBenchUsersController>(*setup);
    users->Run();
    QCoreApplication::processEvents();
    int rows = 0;
    for (auto _ : state) {
        users->Search(QStringLiteral("user number 77 of workshop"));
        QCoreApplication::processEvents();
        rows = users->UsersView()->GridMain->model()->rowCount();
    }
    state.counters["rows"] = rows;
    state.SetLabel("goal < 100 ms at 10,000 users");
    users->CloseView();
    users.reset();
    FlushDeletes();
}
BENCHMARK(BM_UsersFiveWordSearch)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The model's part of the search: the query and reading its rows.
void BM_UsersFiveWordSearchModel(benchmark::State& state) {
    auto setup = ManyUsers(10000).NewSetup();
    TUsersModel model(*setup->MainDBController(), setup->DisplayFormats(), true);
    int rows = 0;
    for (auto _ : state) {
        model.ExecuteSearch(QStringLiteral("user number 77 of workshop"));
        rows = 0;
        for (; !model.Eof(); model.Next())
            benchmark::DoNotOptimize(model.GetCurrent()), ++rows;
    }
    state.SetLabel(std::to_string(rows) + " rows found");
}
BENCHMARK(BM_UsersFiveWordSearchModel)->Unit(benchmark::kMillisecond)->Iterations(10);

// The picker opened for one enterprise: its window built, its offers read, shown and
// painted; closing it is not timed.
void BM_UserProfilePickerRefresh(benchmark::State& state) {
    auto setup = ManyOffers(static_cast<int>(state.range(0))).NewSetup();
    int offers = 0;
    for (auto _ : state) {
        auto picker = std::make_unique<TListUserProfilesController>(*setup);
        picker->FCD_ENTERPRISE = QStringLiteral("ENT_50");
        picker->Run();
        QCoreApplication::processEvents();
        offers = picker->ListView()->TreeView->model()->rowCount();
        state.PauseTiming();
        picker->CloseView();
        picker.reset();
        FlushDeletes();
        state.ResumeTiming();
    }
    state.counters["offers"] = offers;
    state.SetLabel("100 enterprises x 20 profiles; goal < 300 ms at 6,321 offers");
}
BENCHMARK(BM_UserProfilePickerRefresh)
    ->Arg(23)
    ->Arg(95)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Systems().clear();
    return 0;
}
