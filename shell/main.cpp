#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.GuardedApplication.h"
#include "Corvelan.LocalTimeZone.h"
#include "Corvelan.OwnMessages.h"
#include "MainMenus.h"
#include "ProgramEnd.h"
#include "TerminationSignals.h"
#include "ViewMainMenu.h"

#include <QTextStream>

#include <memory>

namespace {

// Before the main window exists there is no issue report: the failure goes to the
// error output and, on a display, into a message box.
void ShowStartFailure(const QString& AMessage) {
    if (AMessage.isEmpty()) return;
    QTextStream(stderr) << AMessage << '\n';
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) TMessage::Error(AMessage);
}

} // namespace

int main(int argc, char* argv[]) {
    ReadLocalTimeZoneOnce();
    TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvelan"));
    QApplication::setApplicationDisplayName(QStringLiteral("Corvelan Brenolit Ver 0.91"));
    // SIGTERM at logout, or SIGINT, ends the program as its last window would, but
    // without questions: as main unwinds, the windows go, open transactions are rolled
    // back, the connections close and the data folder's lock is released. A signal that
    // comes during the start is handled once the event loop runs.
    const TTerminationSignals termination([](int ASignal) { QCoreApplication::exit(128 + ASignal); });
    std::unique_ptr<TFormMainMenu> window;
    try {
        FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
        RegisterShellControllers();
        window = std::make_unique<TFormMainMenu>();
    } catch (const EProgramEnd& end) {
        ShowStartFailure(end.Message());
        return end.ExitCode();
    } catch (const Exception& failure) {
        ShowStartFailure(failure.Message());
        return 1;
    }
    window->show();
    return app.exec();
}
