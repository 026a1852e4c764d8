#pragma once

#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ProcessService.h"
#include "IntlEmbedOpenSCAD.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Runs OpenSCAD's console renderer on a script file, under xvfb-run where there is no
// display, and takes the PNG picture it writes beside the script. A picture counts only
// when the renderer ends with 0 and the file decodes; every run ends at its time-out or
// when the user cancels it in the progress window.
class TOpenSCADRenderer {
public:
    static constexpr int PollMsec = 50;
    static constexpr int StopWaitMsec = 2000;

    // ALibraries: the folder of our module library, given as OPENSCADPATH.
    TOpenSCADRenderer(TLanguageLocation ALanguage, QString ALibraries);

    // The program started: the installation's "OpenSCAD/Program", "openscad" by default.
    static QString Program();
    // The installation's "OpenSCAD/RenderTimeoutSeconds" (120 by default), in ms.
    static int DefaultTimeoutMsec();
    // The folder of the module library: the parameters' path when set, else
    // OpenSCAD/libraries beside the program.
    static QString LibrariesFolder(const QString& AParametersPath);
    // Whether a window system is there to give OpenSCAD its drawing context.
    static bool HasDisplay();
    // OpenSCAD's environment: ours with OPENSCADPATH.
    static QProcessEnvironment Environment(const QString& ALibraries);

    // 0 or less: DefaultTimeoutMsec.
    void SetTimeoutMsec(int AMsec) { FTimeoutMsec = AMsec; }
    int TimeoutMsec() const { return FTimeoutMsec > 0 ? FTimeoutMsec : DefaultTimeoutMsec(); }

    // The PNG written from the script, with the same base name; raises with the reason
    // (OpenSCAD's error output, the time-out, the cancel, a library or module it did not
    // find, a picture with nothing drawn) otherwise.
    QByteArray Render(const QString& AScriptPath, bool APerspective);

private:
    void RefuseIncomplete(const QString& AOutput, const QImage& APicture) const;
    TProcessRequest Request(const QString& AScriptPath, const QString& APicturePath, bool APerspective) const;
    void Wait(TStartedProcess& AProcess);
    [[noreturn]] void Fail(TStartedProcess& AProcess) const;

    TIntlEmbedOpenSCAD FIntl;
    QString FLibraries;
    int FTimeoutMsec = 0;
};
