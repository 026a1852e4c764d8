// A desktop program reduced to one screen: it opens the behaviour parameters screen
// on the enterprise database given as <data folder> <database name>, ticks a box in
// edit mode, says "editing" on its output and runs until a termination signal,
// which ends it as the desktop program's main does.
#include "ControllerParamsBehavior.h"
#include "ControllerProfilesScreen.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "TerminationSignals.h"
#include "TestDatabase.h"
#include "ViewParamsBehavior.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTextStream>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) return 2;
    const TTerminationSignals termination([](int ASignal) { QCoreApplication::exit(128 + ASignal); });
    PrepareTestEnvironment();
    RegisterAdminControllers();

    auto db = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    db->SetDataFolder(arguments[1]);
    db->SetDatabase(arguments[2]);
    db->SetUserName(QStringLiteral("SYSDBA"));
    db->OpenConnection();
    TSetup setup;
    setup.SetLanguage(TLanguageLocation::en_GB);
    setup.SetDBController(std::move(db));
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    user->Edit();
    user->FCD_USER->SetAsString(QStringLiteral("ANA"));
    setup.SetUserLogged(std::move(user));

    TControllersManager manager;
    const int index = manager.Instantiate(
        TControllerClass::Named(QStringLiteral("TParamsBehaviorController")), setup, false);
    TParamsBehaviorView* view =
        static_cast<TParamsBehaviorController&>(manager.Controllers(index)).BehaviorView();
    QTest::keyClick(view, Qt::Key_F3);
    view->CheckBoxSHOW_ITEM_LIST_AUTO->click();
    QTextStream(stdout) << "editing" << Qt::endl;
    return app.exec();
}
