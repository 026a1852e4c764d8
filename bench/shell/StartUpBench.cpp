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
#include "Corvelan.DamagedDatabase.h"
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
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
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

constexpr int WaitLimitMs = 180000;

// What stands on the screen, to tell why a wait did not end.
QString WindowsShown() {
    QStringList shown;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) {
            QString texts;
            for (const QLabel* label : widget->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    texts += u' ' + label->text().simplified();
            shown << QStringLiteral("\"%1\"%2").arg(widget->windowTitle(), texts.left(300));
        }
    return shown.join(QStringLiteral("; "));
}

// Waits for the condition; a start that never gets there ends the program, saying what it
// waited for and what the screen shows.
template <class TCondition> void WaitFor(TCondition ACondition, const char* AWhat) {
    QElapsedTimer waited;
    waited.start();
    while (!ACondition()) {
        if (waited.elapsed() > WaitLimitMs) {
            std::printf("no %s after %d s; on the screen: %s\n", AWhat, WaitLimitMs / 1000,
                        qPrintable(WindowsShown()));
            std::fflush(stdout);
            std::_Exit(3);
        }
        QTest::qWait(1);
    }
}

struct TTimes {
    std::vector<double> ToLogin;
    std::vector<double> ToMainWindow;
};

// The user's logins counted back to none: every round logs in with the initial password,
// which the tenth login would have to change.
void ForgetLogins(const QDir& AData) {
    TDBController db(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    db.SetDataFolder(AData.path());
    db.SetDatabase(QStringLiteral("CORVELAN"));
    db.SetUserName(QStringLiteral("SYSDBA"));
    db.SetPlainPassword(FirebirdAdminPassword());
    db.OpenConnection();
    db.ExecuteDirect(QStringLiteral("UPDATE USERS SET ACCESS_COUNTER = 0 WHERE CD_USER = 'USER'"));
    db.Disconnect();
}

void OneStart(const QDir& AData, TTimes& ATimes, bool ACheckBeforeOpening = true) {
    ForgetLogins(AData);
    QElapsedTimer clock;
    clock.start();
    TFormMainMenu window(Program);
    if (!ACheckBeforeOpening) TDBController::SetCheckBeforeOpening({});
    window.show();
    WaitFor([&] { return window.LoginController() && window.LoginController()->LoginView()->isVisible(); },
            "login dialog");
    ATimes.ToLogin.push_back(clock.nsecsElapsed() / 1e6);

    TFormLoginView* login = window.LoginController()->LoginView();
    login->EditUser->setText(QStringLiteral("USER"));
    login->EditPassword->setText(QStringLiteral("plumvate"));
    clock.restart();
    QTest::keyClick(login->EditPassword, Qt::Key_Return);
    WaitFor(
        [&] {
            return !window.LoginController() && window.windowTitle().endsWith(QStringLiteral("(ENT_01)"));
        },
        "main window");
    ATimes.ToMainWindow.push_back(clock.nsecsElapsed() / 1e6);
    // Progress, so that a slow run shows it goes on.
    std::fprintf(stderr, "a start %s the check: to the login %.0f ms, login to the main window %.0f ms\n",
                 ACheckBeforeOpening ? "with" : "without", ATimes.ToLogin.back(), ATimes.ToMainWindow.back());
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
    // The check before opening runs the validator beside the desktop program, not beside
    // this one: without it every check would end at once as one that could not check.
    if (qEnvironmentVariableIsEmpty("CORVELAN_VALIDATOR"))
        qputenv("CORVELAN_VALIDATOR", PROGRAM_FOLDER "/CorvelanValidator");
    if (!QFileInfo(ValidatorProgram()).isExecutable()) {
        std::printf("no validator at %s\n", qPrintable(ValidatorProgram()));
        return 2;
    }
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
        OneStart(data, times);
        OneStart(data, unchecked, false);
    }
    TTimes unanswered;
    {
        QSettings settings(InstallationSettings::SettingsFileName(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("ReportsServer/Host"), QStringLiteral("127.0.0.1"));
        settings.setValue(QStringLiteral("ReportsServer/Port"), 9);
    }
    OneStart(data, unanswered);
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
