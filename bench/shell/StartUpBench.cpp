// The desktop program's start: from nothing to the login dialog (the version check of
// the database program included), and from Accept to the end of the working road, as the
// program does it. Runs offscreen in a private home with both built programs side by
// side; the installation it starts on is built once, by the first run's own creation
// road. No reports server is configured, as on a fresh installation; one round more runs
// with a reports server set that does not answer, whose start-up window shows its notice
// for three seconds. The rounds alternate with and without the check of each database before
// it is first opened, to show what the check adds.
#include "BenchEnvironment.h"
#include "ControllerLogin.h"
#include "ControllerStartUp.h"
#include "Corvelan.DBController.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.Setup.h"
#include "FirebirdProbe.h"
#include "FirstRunCreation.h"
#include "MainMenus.h"
#include "PhysicalDBOperations.h"
#include "ProgramEnd.h"
#include "TestServices.h"
#include "ViewLogin.h"
#include "ViewMainMenu.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

const QString Program = QStringLiteral(PROGRAM_FOLDER "/Corvelan");
constexpr int Rounds = 5;

class TNoProgramEnd : public TProgramEnd {
public:
    void End(int) override {}
};

// The first run's creation road without its wizard; gives the data folder.
QString Install() {
    TSetup setup;
    setup.SetProgramFile(Program);
    setup.SetApplication(QStringLiteral("INVOICING"));
    setup.SetDataDBShuttle(QStringLiteral("CorvelanDBShuttle"));
    TFirstRunRequest request;
    request.UserName = QStringLiteral("SYSDBA");
    request.Password = FirebirdAdminPassword();
    request.DataFolder = setup.GetDataFolder();
    request.CreateCORVELAN = true;
    request.CreateENT_01 = true;
    TFirstRunCreation(setup, request).Execute();
    PrepareFirstEnterpriseSearches(request, setup.DisplayFormats());
    return request.DataFolder;
}

template <class TCondition> void WaitFor(TCondition ACondition) {
    while (!ACondition())
        QTest::qWait(1);
}

struct TTimes {
    std::vector<double> ToLogin;
    std::vector<double> ToMainWindow;
};

void OneStart(TTimes& ATimes, bool ACheckBeforeOpening = true) {
    QElapsedTimer clock;
    clock.start();
    TFormMainMenu window(Program);
    if (!ACheckBeforeOpening) TDBController::SetCheckBeforeOpening({});
    window.show();
    WaitFor([&] { return window.LoginController() && window.LoginController()->LoginView()->isVisible(); });
    ATimes.ToLogin.push_back(clock.nsecsElapsed() / 1e6);

    TFormLoginView* login = window.LoginController()->LoginView();
    login->EditUser->setText(QStringLiteral("USER"));
    login->EditPassword->setText(QStringLiteral("plumvate"));
    clock.restart();
    QTest::keyClick(login->EditPassword, Qt::Key_Return);
    WaitFor([&] {
        return !window.LoginController() && window.windowTitle().endsWith(QStringLiteral("(ENT_01)"));
    });
    ATimes.ToMainWindow.push_back(clock.nsecsElapsed() / 1e6);
}

double Median(std::vector<double> AValues) {
    std::sort(AValues.begin(), AValues.end());
    return AValues[AValues.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    InstallationSettings::SetSettingsFileName(QDir(home.path()).filePath(QStringLiteral("Installation.ini")));
    FirebirdEnvironment::Prepare(QStringLiteral(PROGRAM_FOLDER));
    EndOnTerminationSignals(home.path());
    TFormCustomView::SetAnimationTimeScale(0);
    TProgramEnd::Set(std::make_shared<TNoProgramEnd>());
    RegisterShellControllers();
    const QDir data(Install());
    for (const char* database : {"CORVELAN.FDB", "ENT_01.FDB"})
        PrintForcedWritesOf(data.filePath(QLatin1String(database)));

    TTimes times;
    TTimes unchecked;
    for (int round = 0; round < Rounds; ++round) {
        OneStart(times);
        OneStart(unchecked, false);
    }
    TTimes unanswered;
    {
        QSettings settings(InstallationSettings::SettingsFileName(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("ReportsServer/Host"), QStringLiteral("127.0.0.1"));
        settings.setValue(QStringLiteral("ReportsServer/Port"), 9);
    }
    OneStart(unanswered);
    const bool forcedWrites = FirebirdForcedWrites(data.filePath(QStringLiteral("ENT_01.FDB")),
                                                   QStringLiteral("SYSDBA"), FirebirdAdminPassword());
    QTextStream out(stdout);
    out << "Start of the desktop program, " << Rounds
        << " rounds (median, ms), the enterprise with forced writes " << (forcedWrites ? "on" : "OFF") << '\n'
        << "  cold start to the login dialog: " << Median(times.ToLogin) << '\n'
        << "  login to the main window:       " << Median(times.ToMainWindow) << "   (goal < 300)\n"
        << "  the first login on the new enterprise: " << times.ToMainWindow.front() << '\n'
        << "  together:                       " << Median(times.ToLogin) + Median(times.ToMainWindow)
        << "   (goal < 3000)\n"
        << "  without the check before opening: to the login dialog " << Median(unchecked.ToLogin)
        << ", login to the main window " << Median(unchecked.ToMainWindow) << '\n'
        << "  the check adds: to the login dialog " << Median(times.ToLogin) - Median(unchecked.ToLogin)
        << ", login to the main window " << Median(times.ToMainWindow) - Median(unchecked.ToMainWindow)
        << '\n'
        << "  login to the main window with a reports server that does not answer: "
        << unanswered.ToMainWindow.front() << "   (its notice shows "
        << TStartUpController::MessageMsec / 1000 << " seconds)\n";
    return 0;
}
