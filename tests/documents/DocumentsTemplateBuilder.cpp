// Builds the documents tests' database once per build:
//   documents_template_builder <database file>
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "DocumentsTemplate.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
    if (argc < 2) return 2;
    try {
        BuildDocumentsTemplate(QString::fromLocal8Bit(argv[1]));
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
