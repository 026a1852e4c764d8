// Discounts, payment forms and currencies: the payment-form lookup with a model per
// call, each screen opened on 10,000 rows, a 3-word search over 10,000 discounts.
#include "BenchEnvironment.h"
#include "BenchScreenClose.h"
#include "ControllerCurrencies.h"
#include "ControllerDiscounts.h"
#include "ControllerPaymentForms.h"
#include "Corvelan.CustomView.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "ModelPaymentForms.h"
#include "TermsDatabase.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 10000;

// Rows 1..Rows of a table whose code is the row number written in base 36 on three characters.
void Fill(TermsDatabase& ADB, const QString& AInsert) {
    ADB.DB().ExecuteDirect(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE C VARCHAR(3); "
            "DECLARE D VARCHAR(36) = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'; BEGIN "
            "WHILE (I <= %1) DO BEGIN "
            "C = SUBSTRING(D FROM MOD(I / 1296, 36) + 1 FOR 1) || SUBSTRING(D FROM MOD(I / 36, 36) + 1 "
            "FOR 1) || SUBSTRING(D FROM MOD(I, 36) + 1 FOR 1); %2; I = I + 1; END END")
            .arg(Rows)
            .arg(AInsert));
}

struct TTermsScreens {
    TTermsScreens() {
        db.Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        db.WriteDefaultSearchs();
        Fill(db,
             QStringLiteral("INSERT INTO DISCOUNTS (CD_DISCOUNT, DS_DISCOUNT, PRC_DISCOUNT, OVER_PREVIOUS, "
                            "FINANCIAL) VALUES (:C, 'Discount number ' || :I || ' of the shop', "
                            "MOD(:I, 100), 'N', 'N')"));
        Fill(db, QStringLiteral("INSERT INTO PAYMENT_FORMS (CD_PAYMENT_FORM, DS_PAYMENT_FORM, QTY_PAYMENTS, "
                                "FIRST_PAYMENT, RATE_OF_PAYMENT, PROMPT_PAYMENT, REMITTANCES) VALUES (:C, "
                                "'Form ' || :I, MOD(:I, 6) + 1, 30, 30, 'N', 'N')"));
        Fill(db, QStringLiteral("INSERT INTO CURRENCIES (CD_CURRENCY, DS_CURRENCY, DEC_CHANGE, NM_DECIMALS, "
                                "DTE_UPDATE, FACTOR, SHORT_CURRENCY) VALUES (:C, 'Currency ' || :I, 1.5, 2, "
                                "CURRENT_TIMESTAMP, 1, :C)"));
        setup = AdminSetup(*system, db.NewController());
        TFormCustomView::SetAnimationTimeScale(0);
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    TermsDatabase db;
    std::unique_ptr<TSetup> setup;
};

TTermsScreens& Screens() {
    static TTermsScreens screens;
    return screens;
}

void OpenedOn10000Rows(benchmark::State& state, const QString& AClass) {
    TTermsScreens& screens = Screens();
    int listed = 0;
    for (auto _ : state) {
        TControllersManager manager;
        auto& screen = static_cast<TMasterDataController&>(OpenScreen(manager, *screens.setup, AClass));
        QApplication::processEvents();
        listed = screen.ListCount();
        CloseOffTheClock(state, *screen.View());
    }
    state.counters["rows"] = listed;
}

void DiscountsScreenOpenedOn10000Rows(benchmark::State& state) {
    OpenedOn10000Rows(state, QStringLiteral("TDiscountsController"));
}
BENCHMARK(DiscountsScreenOpenedOn10000Rows)->Unit(benchmark::kMillisecond)->Iterations(5);

void PaymentFormsScreenOpenedOn10000Rows(benchmark::State& state) {
    OpenedOn10000Rows(state, QStringLiteral("TPaymentFormsController"));
}
BENCHMARK(PaymentFormsScreenOpenedOn10000Rows)->Unit(benchmark::kMillisecond)->Iterations(5);

void CurrenciesScreenOpenedOn10000Rows(benchmark::State& state) {
    OpenedOn10000Rows(state, QStringLiteral("TCurrenciesController"));
}
BENCHMARK(CurrenciesScreenOpenedOn10000Rows)->Unit(benchmark::kMillisecond)->Iterations(5);

void ThreeWordSearchOver10000Discounts(benchmark::State& state) {
    TTermsScreens& screens = Screens();
    TDiscountsModel model(*screens.setup->DBController(), TDisplayFormats(), true);
    int found = 0;
    for (auto _ : state) {
        model.ExecuteSearch(QStringLiteral("shop number 4711"));
        found = 0;
        for (; !model.Eof(); model.Next())
            ++found;
    }
    state.counters["rows"] = found;
}
BENCHMARK(ThreeWordSearchOver10000Discounts)->Unit(benchmark::kMillisecond)->Iterations(20);

void LoadPaymentFormWithAModelPerCall(benchmark::State& state) {
    TTermsScreens& screens = Screens();
    TDBController& db = *screens.setup->DBController();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            TPaymentFormsModel model(db, TDisplayFormats(), false);
            benchmark::DoNotOptimize(
                model.LoadPaymentForm(QStringLiteral("00") + QString::number(i % 35 + 1, 36).toUpper()));
        }
    }
}
BENCHMARK(LoadPaymentFormWithAModelPerCall)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterMastersControllers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
