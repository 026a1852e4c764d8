// A login as the login dialog makes it, on a copy of the system database: the model
// made, the warnings of initial passwords, the password checked, the digest renewed
// when due, the counters and the road. The stored digests are the salted ones of this
// version, or the SHA-1 digests of an earlier one (replaced by the first login, so put
// back before each round). The digest alone beside it.
#include "Corvelan.DBController.h"
#include "Corvelan.UserPassword.h"
#include "ModelLogin.h"
#include "TestTemplates.h"

#include <benchmark/benchmark.h>

namespace {

const QString Password = QStringLiteral("oak table");

void StoreDigests(TemplateCopy& ASystem, bool ASalted) {
    const auto store = [&](const QString& AUser, const QString& APassword) {
        ASystem.Exec(QStringLiteral("UPDATE USERS SET THE_PASSWORD = :prmDIGEST WHERE CD_USER = :prmUSER"),
                     {{QStringLiteral("prmDIGEST"),
                       ASalted ? SaltedPasswordDigest(APassword) : UserPasswordDigest(APassword)},
                      {QStringLiteral("prmUSER"), AUser}});
    };
    store(QStringLiteral("MASTER"), InitialUserPassword());
    store(QStringLiteral("USER"), Password);
}

void Login(benchmark::State& state) {
    const bool salted = state.range(0) == 1;
    SystemCopy system;
    StoreDigests(system, salted);
    for (auto _ : state) {
        if (!salted) {
            state.PauseTiming();
            StoreDigests(system, false);
            state.ResumeTiming();
        }
        TLoginModel model(system.DB());
        benchmark::DoNotOptimize(model.GetMasterPasswordInitial());
        benchmark::DoNotOptimize(model.GetUserPasswordInitial());
        if (!model.UserCorrect(QStringLiteral("USER"), Password))
            state.SkipWithError("the password was refused");
        TTransaction transaction(system.DB());
        model.RenewPasswordDigest(QStringLiteral("USER"), Password);
        benchmark::DoNotOptimize(model.PasswordShallBeChanged(QStringLiteral("USER")));
        model.IncreaseInstallationAccessCounter();
        transaction.Commit();
        benchmark::DoNotOptimize(model.UserIsConfigurator(QStringLiteral("USER")));
    }
    state.SetLabel(salted ? "salted digests stored" : "SHA-1 digests stored, renewed by the login");
}
BENCHMARK(Login)->ArgName("salted")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void SaltedDigest(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SaltedPasswordDigest(Password));
    state.SetLabel(QStringLiteral("%1 rounds").arg(SaltedPasswordRounds).toStdString());
}
BENCHMARK(SaltedDigest)->Unit(benchmark::kMillisecond);

} // namespace
