#include "MastersScreens.h"

#include "DB_Corvelan.h"

#include <QCoreApplication>
#include <QEvent>

std::unique_ptr<TestDatabase> CreateSystemDatabase() {
    auto system = std::make_unique<TestDatabase>(QStringLiteral("CORVELAN"));
    TDB_Corvelan tables;
    tables.FDBType = TDBType::dbtFirebird;
    tables.FDB = &system->DB();
    tables.Execute();
    system->DB().ExecuteDirect(QStringLiteral(
        "INSERT INTO USERS (CD_USER, THE_PASSWORD, ACCESS_COUNTER, RESET_PWD_NT, CONFIGURATOR) "
        "VALUES ('ADMIN', 'x', 0, 'N', 'N')"));
    return system;
}

std::unique_ptr<TSetup> AdminSetup(const TestDatabase& ASystem, std::unique_ptr<TDBController> AEnterprise) {
    auto setup = std::make_unique<TSetup>();
    setup->SetMainDBController(ASystem.OpenController());
    setup->SetDBController(std::move(AEnterprise));
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    user->New();
    user->FCD_USER->SetAsString(QStringLiteral("ADMIN"));
    setup->SetUserLogged(std::move(user));
    return setup;
}

TCustomController& OpenScreen(TControllersManager& AManager, TSetup& ASetup, const QString& AClass) {
    const int index = AManager.Instantiate(TControllerClass::Named(AClass), ASetup, true);
    return AManager.Controllers(index);
}

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
