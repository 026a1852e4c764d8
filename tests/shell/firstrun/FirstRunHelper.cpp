// The first-run steps of the desktop program, as a program of their own that a test
// can kill at any moment: a start that finds an incomplete first run removes what it
// created, and a start without a configuration file runs the first run.
//   first_run_helper        (HOME chooses the installation)
// Exit code 0 once the installation is complete, 1 after a failure. The program puts
// itself into a process group of its own, so that the test can kill it together with
// the database program it started.
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.Setup.h"
#include "FirstRunCreation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <unistd.h>

int main(int argc, char* argv[]) {
    setpgid(0, 0);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    try {
        FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
        TSetup setup;
        setup.SetProgramFile(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Corvelan")));
        setup.SetApplication(QStringLiteral("INVOICING"));
        setup.SetDataDBShuttle(QStringLiteral("CorvelanDBShuttle"));
        if (TFirstRunCreation::IncompleteRunFound(setup)) {
            out << TFirstRunCreation::IncompleteRunMessage() << Qt::endl;
            TFirstRunCreation::RemoveIncompleteRun(setup);
        }
        if (QFileInfo::exists(setup.GetConfigFileName())) return 0;
        TFirstRunRequest request;
        request.UserName = QStringLiteral("SYSDBA");
        request.DataFolder = setup.GetDataFolder();
        request.CreateCORVELAN = true;
        request.CreateENT_01 = true;
        QDir().mkpath(request.DataFolder);
        TFirstRunCreation creation(setup, request);
        creation.SetOnShowMessage([&out](const QString& AText) { out << AText << Qt::endl; });
        creation.Execute();
        return 0;
    } catch (const Exception& e) {
        QTextStream(stderr) << e.Message() << Qt::endl;
        return 1;
    }
}
