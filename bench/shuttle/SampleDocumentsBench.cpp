// Time of the sample documents on copies of an enterprise with the shipped catalogue, the
// optional catalogues and fifty customers and suppliers, on embedded Firebird: the
// sample-data wizard's default counts (13 documents of each kind), 1,000 sales quotes and
// 100 manufacturing orders with their trees; per kind the milliseconds per document and
// per line.
#include "BenchEnvironment.h"
#include "CatalogueTemplate.h"
#include "DB_Invoicing_AuxiliaryData.h"
#include "DB_Invoicing_DataOnDocuments.h"
#include "DB_Invoicing_DataOnTables.h"
#include "TestTemplates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>

#include <cstdio>

namespace {

struct TKindTable {
    const char* Code;
    const char* Header;
    const char* Lines;
};

// In the order the run generates them.
const TKindTable Kinds[] = {
    {"BDG_PRS", "BUDGETS_PRS", "LIN_BDG_PRS"},   {"BDG_SLS", "BUDGETS_SLS", "LIN_BDG_SLS"},
    {"ORD_PRS", "ORDERS_PRS", "LIN_ORD_PRS"},    {"ORD_SLS", "ORDERS_SLS", "LIN_ORD_SLS"},
    {"ORD_MNF", "ORDERS_MNF", "LIN_ORD_MNF"},    {"DLN_PRS", "DELIVERYN_PRS", "LIN_DLN_PRS"},
    {"DLN_SLS", "DELIVERYN_SLS", "LIN_DLN_SLS"}, {"INV_PRS", "INVOICES_PRS", "LIN_INV_PRS"},
    {"INV_SLS", "INVOICES_SLS", "LIN_INV_SLS"},
};

// The milliseconds from each kind's announcement to the next one.
class TKindClock : public TProgressMonitor {
public:
    void SetMax(int) override {}
    void StepUp(const QString& text) override {
        if (!text.startsWith(QLatin1String("Inserting  ")) && !text.startsWith(QLatin1String("Generating ")))
            return;
        Close();
        FCurrent = FStep < 9 ? QLatin1String(Kinds[FStep].Code) : QString();
        ++FStep;
        FTimer.start();
    }
    void Close() {
        if (!FCurrent.isEmpty()) Elapsed[FCurrent] = FTimer.nsecsElapsed() / 1e6;
        FCurrent.clear();
    }
    QMap<QString, double> Elapsed;

private:
    QString FCurrent;
    int FStep = 0;
    QElapsedTimer FTimer;
};

void Hand(TDB_CreationStep& step, TDBController& db, TProgressMonitor* progress) {
    step.FLanguage = QStringLiteral("es_ES");
    step.FDBType = TDBType::dbtFirebird;
    step.FDB = &db;
    step.FDBController = &db;
    step.FProgress = progress;
}

qint64 Count(TDBController& db, const QString& sql) {
    const std::unique_ptr<TQuery> query = db.GetQuery({sql});
    query->Open();
    return query->Value(0).toLongLong();
}

void Masters(TDBController& db) {
    TDB_Invoicing_AuxiliaryData catalogues;
    Hand(catalogues, db, nullptr);
    std::array<bool, 14> flags{};
    flags.fill(true);
    catalogues.SetSwitches(flags);
    catalogues.Execute();
    TDB_Invoicing_DataOnTables parties;
    Hand(parties, db, nullptr);
    parties.SetChoices({true, true, false, false, false, false}, {49, 49, -1, -1, -1, -1});
    parties.Execute();
}

// One run on a fresh copy, with the counts in the request's order of keys.
void Run(const char* title, const QString& base, const std::array<int, 9>& counts) {
    TestDatabase database(QStringLiteral("ENT_01"), base);
    TKindClock clock;
    TDB_Invoicing_DataOnDocuments step;
    Hand(step, database.DB(), &clock);
    std::array<bool, 9> switches{};
    for (size_t i = 0; i < counts.size(); ++i)
        switches[i] = counts[i] >= 0;
    step.SetChoices(switches, counts);
    QElapsedTimer whole;
    whole.start();
    step.Execute();
    clock.Close();
    const double total = whole.nsecsElapsed() / 1e6;
    std::printf("%s: %.0f ms\n", title, total);
    for (const TKindTable& kind : Kinds) {
        if (!clock.Elapsed.contains(QLatin1String(kind.Code))) continue;
        const double ms = clock.Elapsed.value(QLatin1String(kind.Code));
        const qint64 documents =
            Count(database.DB(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(kind.Header));
        const qint64 lines = Count(database.DB(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(kind.Lines));
        if (documents == 0) continue;
        std::printf("  %s: %lld documents, %lld lines, %.0f ms, %.2f ms per document, %.2f ms per line\n",
                    kind.Code, static_cast<long long>(documents), static_cast<long long>(lines), ms,
                    ms / static_cast<double>(documents), lines ? ms / static_cast<double>(lines) : 0.0);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareBenchEnvironment();
    // The masters once, copied by every run.
    CatalogueCopy masters(true);
    Masters(masters.DB());
    masters.DB().Disconnect();
    const int none = -1;
    // Request order: BDG_SLS, BDG_PRS, ORD_SLS, ORD_PRS, ORD_MNF, DLN_SLS, DLN_PRS, INV_SLS, INV_PRS.
    Run("Wizard defaults (count 12 of each kind: 13 documents), goal under 5000 ms", masters.Path(),
        {12, 12, 12, 12, 12, 12, 12, 12, 12});
    Run("1,000 sales quotes, goal under 5000 ms", masters.Path(),
        {999, none, none, none, none, none, none, none, none});
    Run("100 manufacturing orders with their trees, goal under 10000 ms", masters.Path(),
        {none, none, none, none, 99, none, none, none, none});
    return 0;
}
