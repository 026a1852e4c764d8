#include "Corvelan.FirebirdEnvironment.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvelan"));
    FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
    QLabel window(QStringLiteral("Corvelan"));
    window.resize(640, 400);
    window.show();
    return app.exec();
}
