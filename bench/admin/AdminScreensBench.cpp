// The users screen and the user-profile picker on large system databases: opening
// the list of 10,000 users, a five-word search over it, and the picker's offers for
// one of 100 enterprises with 300 users and 20 profiles.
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

// Inserts ACount rows, one statement bound afresh per row, in one transaction.
void InsertRows(TestDatabase& ADatabase, const QString& ASql, int ACount,
                const std::function<QVariantMap(int)>& AParams) {
    TTransaction transaction(ADatabase.DB());
    for (int i = 0; i < ACount; ++i)
        ExecOn(ADatabase.DB(), ASql, AParams(i));
    transaction.Commit();
}

void AddUsers(TestDatabase& ADatabase, int ACount) {
    InsertRows(ADatabase, QStringLiteral("INSERT INTO USERS VALUES (:prmU, :prmD, :prmP, 0, 'N', 'N')"),
               ACount, [](int i) {
                   return QVariantMap{
                       {QStringLiteral("prmU"), QStringLiteral("U%1").arg(i, 5, 10, QChar(u'0'))},
                       {QStringLiteral("prmD"), QStringLiteral("User number %1 of the workshop").arg(i)},
                       {QStringLiteral("prmP"), Digest}};
               });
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

TSystem& ManyUsers() {
    static TSystem system(QStringLiteral("USERS10K"));
    static const bool filled = (AddUsers(system.Database, 10000), true);
    Q_UNUSED(filled);
    return system;
}

TSystem& ManyOffers() {
    static TSystem system(QStringLiteral("OFFERS"));
    static const bool filled = [] {
        InsertRows(
            system.Database,
            QStringLiteral("INSERT INTO ENTERPRISES (CD_ENTERPRISE, APPLICATION, DS_ENTERPRISE, CLOSED, "
                           "BLOCKED) VALUES (:prmE, 'INVOICING', 'Enterprise', 'N', 'N')"),
            100, [](int i) {
                return QVariantMap{{QStringLiteral("prmE"), QStringLiteral("ENT_%1").arg(i)}};
            });
        InsertRows(system.Database,
                   QStringLiteral("INSERT INTO PROFILES VALUES (:prmP, 'Profile', 'INVOICING', 'USER', 'Y')"),
                   20, [](int i) {
                       return QVariantMap{{QStringLiteral("prmP"), QStringLiteral("PROFILE_%1").arg(i)}};
                   });
        AddUsers(system.Database, 300);
        return true;
    }();
    Q_UNUSED(filled);
    return system;
}

class TBenchUsersController : public TUsersController {
public:
    using TUsersController::Search;
    using TUsersController::TUsersController;
};

void BM_UsersListOpens(benchmark::State& state) {
    auto setup = ManyUsers().NewSetup();
    for (auto _ : state) {
        TBenchUsersController users(*setup);
        users.Run();
        benchmark::DoNotOptimize(users.UsersView()->GridMain->model()->rowCount());
    }
    state.SetLabel("10,000 users; goal < 300 ms");
}
BENCHMARK(BM_UsersListOpens)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_UsersFiveWordSearch(benchmark::State& state) {
    auto setup = ManyUsers().NewSetup();
    TBenchUsersController users(*setup);
    users.Run();
    for (auto _ : state) {
        users.Search(QStringLiteral("user number 77 of workshop"));
        benchmark::DoNotOptimize(users.UsersView()->GridMain->model()->rowCount());
    }
    state.SetLabel("10,000 users; goal < 100 ms");
}
BENCHMARK(BM_UsersFiveWordSearch)->Unit(benchmark::kMillisecond)->Iterations(10);

// The model's part of the search: the query and reading its rows.
void BM_UsersFiveWordSearchModel(benchmark::State& state) {
    auto setup = ManyUsers().NewSetup();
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

void BM_UserProfilePickerRefresh(benchmark::State& state) {
    auto setup = ManyOffers().NewSetup();
    int offers = 0;
    for (auto _ : state) {
        TListUserProfilesController picker(*setup);
        picker.FCD_ENTERPRISE = QStringLiteral("ENT_50");
        picker.Run();
        offers = picker.ListView()->TreeView->topLevelItemCount();
    }
    state.SetLabel(std::to_string(offers) +
                   " offers (100 enterprises x 300 users x 20 profiles); goal < 200 ms");
}
BENCHMARK(BM_UserProfilePickerRefresh)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareTestEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
