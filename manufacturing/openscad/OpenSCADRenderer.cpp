#include "OpenSCADRenderer.h"

#include "Corvelan.ControllerShowProgress.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.SmartCursor.h"
#include "Corvelan.TextFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The end of a long error output is where OpenSCAD says what went wrong.
constexpr int ErrorOutputShown = 1500;

QString Tail(const QByteArray& AOutput) {
    const QString text = QString::fromUtf8(AOutput).trimmed();
    return text.size() > ErrorOutputShown ? QStringLiteral("...") + text.right(ErrorOutputShown) : text;
}

// The first name OpenSCAD quotes after one of its warnings; empty when it gave none.
QString Warned(const QString& AOutput, const QString& AWarning) {
    const QRegularExpression pattern(QStringLiteral("WARNING: ") + AWarning + QStringLiteral(" '([^']*)'"));
    return pattern.match(AOutput).captured(1);
}

// A picture of the background alone: every pixel the colour of the first.
bool IsBlank(const QImage& APicture) {
    const QImage image = APicture.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != background) return false;
    }
    return true;
}

} // namespace

TOpenSCADRenderer::TOpenSCADRenderer(TLanguageLocation ALanguage, QString ALibraries)
    : FIntl(ALanguage), FLibraries(std::move(ALibraries)) {}

QString TOpenSCADRenderer::Program() {
    return InstallationSettings::Text(QStringLiteral("OpenSCAD/Program"), QStringLiteral("openscad"));
}

int TOpenSCADRenderer::DefaultTimeoutMsec() {
    return 1000 * InstallationSettings::Integer(QStringLiteral("OpenSCAD/RenderTimeoutSeconds"), 120);
}

QString TOpenSCADRenderer::LibrariesFolder(const QString& AParametersPath) {
    if (!AParametersPath.trimmed().isEmpty()) return AParametersPath.trimmed();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("OpenSCAD/libraries"));
}

bool TOpenSCADRenderer::HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QProcessEnvironment TOpenSCADRenderer::Environment(const QString& ALibraries) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OPENSCADPATH"), ALibraries);
    return environment;
}

TProcessRequest TOpenSCADRenderer::Request(const QString& AScriptPath, const QString& APicturePath,
                                           bool APerspective) const {
    TProcessRequest request;
    request.Program = Program();
    request.Arguments << QStringLiteral("-o") << APicturePath << QStringLiteral("--colorscheme=Nature");
    if (APerspective) request.Arguments << QStringLiteral("--projection=perspective");
    request.Arguments << AScriptPath;
    if (!HasDisplay()) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (!xvfb.isEmpty()) {
            request.Arguments = QStringList{QStringLiteral("-a"), request.Program} + request.Arguments;
            request.Program = xvfb;
        }
    }
    request.Environment = Environment(FLibraries);
    request.WorkingFolder = QFileInfo(AScriptPath).absolutePath();
    return request;
}

QByteArray TOpenSCADRenderer::Render(const QString& AScriptPath, bool APerspective) {
    const QFileInfo script(AScriptPath);
    const QString picture = script.dir().filePath(script.completeBaseName() + QStringLiteral(".png"));
    QFile::remove(picture);
    const std::shared_ptr<ISmartCursor> cursor = TSmartCursor::HourGlass();
    const std::unique_ptr<TStartedProcess> process =
        TProcessService::Current().Start(Request(AScriptPath, picture, APerspective));
    if (!process->Started()) throw Exception(FormatText(FIntl.MsgNotStarted, {process->ErrorText()}));
    Wait(*process);
    if (process->ExitCode() != 0) Fail(*process);
    QFile file(picture);
    QByteArray png;
    if (file.open(QIODevice::ReadOnly)) png = file.readAll();
    const QImage decoded = QImage::fromData(png, "PNG");
    if (decoded.isNull()) Fail(*process);
    RefuseIncomplete(QString::fromUtf8(process->ErrorOutput()), decoded);
    return png;
}

// OpenSCAD leaves out what a script calls and it cannot find, and still ends with 0.
void TOpenSCADRenderer::RefuseIncomplete(const QString& AOutput, const QImage& APicture) const {
    QString name = Warned(AOutput, QStringLiteral("Can't open library"));
    if (name.isEmpty()) name = Warned(AOutput, QStringLiteral("Can't open include file"));
    if (!name.isEmpty())
        throw Exception(FormatText(FIntl.MsgLibraryMissing, {name, QDir::toNativeSeparators(FLibraries)}));
    name = Warned(AOutput, QStringLiteral("Ignoring unknown module"));
    if (name.isEmpty()) name = Warned(AOutput, QStringLiteral("Ignoring unknown function"));
    if (!name.isEmpty()) throw Exception(FormatText(FIntl.MsgUnknownModule, {name}));
    if (IsBlank(APicture)) throw Exception(FIntl.MsgBlankPicture);
}

// The progress window keeps the screen answering while the renderer runs.
void TOpenSCADRenderer::Wait(TStartedProcess& AProcess) {
    const int timeout = TimeoutMsec();
    bool cancelled = false;
    TShowProgressController progress;
    progress.ShowCancel = true;
    progress.OnCancel = [&cancelled](TShowProgressController&) { cancelled = true; };
    progress.SetTitle(FIntl.Caption);
    progress.SetDescription(FIntl.MsgRendering);
    progress.SetHideTime(1);
    progress.Run();
    progress.SetMax(qMax(1, timeout / PollMsec));
    QElapsedTimer elapsed;
    elapsed.start();
    while (!AProcess.WaitForFinished(PollMsec)) {
        if (cancelled) {
            AProcess.Stop(StopWaitMsec);
            throw Exception(FIntl.MsgRenderCancelled);
        }
        if (elapsed.elapsed() >= timeout) {
            AProcess.Stop(StopWaitMsec);
            throw Exception(FormatText(FIntl.MsgRenderTimedOut, {QString::number(timeout / 1000.0)}));
        }
        progress.StepUp();
    }
}

void TOpenSCADRenderer::Fail(TStartedProcess& AProcess) const {
    QString output = Tail(AProcess.ErrorOutput());
    if (output.isEmpty()) output = QStringLiteral("exit %1").arg(AProcess.ExitCode());
    throw Exception(FormatText(FIntl.MsgRenderFailed, {output}));
}
