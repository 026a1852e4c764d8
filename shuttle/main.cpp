#include "Corvelan.ControllerShowProgress.h"
#include "Corvelan.LocalTimeZone.h"
#include "Corvelan.ShuttleFiles.h"
#include "ShuttleProgram.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <memory>

namespace {

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The window system asked for, or the display's; offscreen after it, so that a display
// that does not answer never aborts the program with its request left undone.
void ChoosePlatform() {
    QByteArray platforms = qgetenv("QT_QPA_PLATFORM").trimmed();
    if (platforms.isEmpty())
        platforms = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "wayland;xcb" : "xcb";
    if (!platforms.contains("offscreen")) platforms += ";offscreen";
    qputenv("QT_QPA_PLATFORM", platforms);
}

std::unique_ptr<TProgressMonitor> NewProgressWindow(const QString& title) {
    return TShowProgressController::CreatePlain(title);
}

} // namespace

int main(int argc, char* argv[]) {
    ReadLocalTimeZoneOnce();
    const QString requestFile = argc > 1 ? QFile::decodeName(argv[1]) : QString();
    if (requestFile == QLatin1String("--version")) {
        QCoreApplication app(argc, argv);
        QTextStream(stdout) << "CorvelanDBShuttle " << PROJECT_VERSION_TEXT << '\n';
        return 0;
    }
    // Only an operation on a database shows the progress window, and only on a display.
    const bool window = HasDisplay() && OperationShowsProgress(PeekShuttleOperation(requestFile));
    std::unique_ptr<QCoreApplication> app;
    if (window) {
        ChoosePlatform();
        app = std::make_unique<QApplication>(argc, argv);
    } else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("CorvelanDBShuttle"));
    return RunShuttleRequest(requestFile, window ? TProgressFactory(NewProgressWindow) : TProgressFactory());
}
