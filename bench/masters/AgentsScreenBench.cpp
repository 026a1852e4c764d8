// The agents screen on 10,000 agents: opening it, the first and last active agent, and
// Accept of an agent whose 500 special percentages were all changed.
#include "AgentsDatabase.h"
#include "BenchDigits.h"
#include "BenchEnvironment.h"
#include "ControllerAgents.h"
#include "Corvelan.CustomView.h"
#include "DB_Invoicing_Create.h"
#include "DMAgents.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "PartySearchTexts.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

const QString Owner = QStringLiteral("SPECIALS");
constexpr int Specials = 500;

// The tests' agents database with 10,000 agents A00000..A09999 and one more agent
// SPECIALS with a special percentage for each of 500 customers K000..K499.
struct TAgentsScreen {
    TAgentsScreen() {
        TDB_Invoicing_Create builder;
        builder.FDBType = TDBType::dbtFirebird;
        builder.FDB = &db.DB();
        builder.CreateTable(QStringLiteral("CreateTable_FREE_FIELDS"));
        db.Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        CreateBenchDigits(db);
        db.AddAgent(Owner);
        db.Insert(QStringLiteral("CUSTOMERS"), {{QStringLiteral("CD_CUSTOMER"), QStringLiteral("K000")}});
        CopyRows(QStringLiteral("AGENTS"), QStringLiteral("CD_AGENT = '%1'").arg(Owner),
                 {{QStringLiteral("CD_AGENT"), QStringLiteral("'A' || LPAD(N, 5, '0')")},
                  {QStringLiteral("DS_AGENT"), QStringLiteral("'Agent number ' || N")},
                  {QStringLiteral("ACTIVE"), QStringLiteral("IIF(MOD(N, 7) = 0, 'N', 'Y')")}},
                 QStringLiteral("TRUE"));
        CopyRows(QStringLiteral("CUSTOMERS"), QStringLiteral("CD_CUSTOMER = 'K000'"),
                 {{QStringLiteral("CD_CUSTOMER"), QStringLiteral("'K' || LPAD(N, 3, '0')")},
                  {QStringLiteral("DS_CUSTOMER"), QStringLiteral("'Customer ' || N")}},
                 QStringLiteral("N BETWEEN 1 AND %1").arg(Specials - 1));
        db.Exec(
            QStringLiteral("INSERT INTO AGENTS_CUST_FIX (CD_AGENT, CD_CUSTOMER, PRC_COMMISSION) "
                           "SELECT '%1', CD_CUSTOMER, 1 FROM CUSTOMERS WHERE CD_CUSTOMER STARTING WITH 'K'")
                .arg(Owner));
        // As at start-up: the search texts follow the default search.
        SynchronizeSearchTexts(db.DB(), {SearchTextSourceOf(DMAgents::Definition())});
        setup = AdminSetup(*system, db.NewController());
        setup->SetLanguage(TLanguageLocation::en_GB);
        TFormCustomView::SetAnimationTimeScale(0);
    }

    // Copies the row of the template once per number N from 0 to 9,999 that passes the
    // condition, with the columns given computed from N.
    void CopyRows(const QString& ATable, const QString& ATemplate, const QMap<QString, QString>& AComputed,
                  const QString& ACondition) {
        const QStringList columns = db.Column(
            QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                           "'%1' ORDER BY RDB$FIELD_POSITION")
                .arg(ATable));
        QStringList values;
        for (const QString& column : columns)
            values << AComputed.value(column, QStringLiteral("T.") + column);
        db.Exec(
            QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM (SELECT A.D + 10 * B.D + 100 * C.D + 1000 * "
                           "E.D AS N FROM BENCH_DIGITS A, BENCH_DIGITS B, BENCH_DIGITS C, BENCH_DIGITS E) "
                           "ROWS_MADE CROSS JOIN (SELECT * FROM %1 WHERE %4) T WHERE %5")
                .arg(ATable, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), ATemplate,
                     ACondition));
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    AgentsDatabase db;
    std::unique_ptr<TSetup> setup;
};

TAgentsScreen& Screen() {
    static TAgentsScreen screen;
    return screen;
}

TAgentsController& Open(TControllersManager& AManager) {
    auto& agents = static_cast<TAgentsController&>(
        OpenScreen(AManager, *Screen().setup, QStringLiteral("TAgentsController")));
    QApplication::processEvents();
    return agents;
}

void AgentsScreenOpenedOn10000(benchmark::State& state) {
    int listed = 0;
    for (auto _ : state) {
        TControllersManager manager;
        TAgentsController& agents = Open(manager);
        state.PauseTiming();
        // The grid reads its rows as it scrolls; the last row asked for reads them all.
        agents.AgentsView()->BtnLast->click();
        listed = agents.Rows()->rowCount();
        agents.View()->close();
        FlushDeletes();
        state.ResumeTiming();
    }
    state.counters["rows"] = listed;
}
BENCHMARK(AgentsScreenOpenedOn10000)->Unit(benchmark::kMillisecond)->Iterations(5);

void FirstAndLastOn10000(benchmark::State& state) {
    std::unique_ptr<TAgentOrm> first, last;
    for (auto _ : state)
        TAgentsController::FirstAndLast(*Screen().setup, first, last);
    if (first->FCD_AGENT->AsString() != QStringLiteral("A00001") || last->FCD_AGENT->AsString() != Owner)
        state.SkipWithError("wrong first or last agent");
}
BENCHMARK(FirstAndLastOn10000)->Unit(benchmark::kMillisecond)->Iterations(50);

void AcceptWith500Specials(benchmark::State& state) {
    TControllersManager manager;
    TAgentsController& agents = Open(manager);
    TAgentsView* view = agents.AgentsView();
    view->EditSearch->setText(Owner);
    view->ImageRefresh->click();
    agents.SelectRow(0);
    view->ShowEditPage();
    int percentage = 1;
    for (auto _ : state) {
        state.PauseTiming();
        view->BtnModify->click();
        ++percentage;
        for (int row = 0; row < static_cast<int>(agents.AgentCustFix().size()); ++row)
            agents.OnChange_EditPRC_COMMISSION(row, QString::number(percentage));
        QApplication::processEvents();
        state.ResumeTiming();
        // The list laid out again is part of what the user waits for.
        view->BtnAccept->click();
        QApplication::processEvents();
    }
    const QStringList stored = Screen().db.Specials(Owner);
    if (stored.size() != Specials || !stored.first().startsWith(QStringLiteral("K000=%1.").arg(percentage)))
        state.SkipWithError("the special percentages were not stored");
    state.counters["specials"] = static_cast<double>(stored.size());
    view->close();
    FlushDeletes();
}
BENCHMARK(AcceptWith500Specials)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterMastersControllers();
    benchmark::Initialize(&argc, argv);
    // The filled database is built before any timing starts.
    Screen();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
