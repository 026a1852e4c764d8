#include "Corvelan.FirebirdEnvironment.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("CorvelanDBShuttle"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--version"))) {
        QTextStream(stdout) << "CorvelanDBShuttle " << PROJECT_VERSION_TEXT << '\n';
        return 0;
    }
    FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
    return 0;
}
