// Writes the shipped catalogue folders: GenerateBasicData <data folder> fills a copy of
// the enterprise template with the catalogue of each language and exports it into
// <data folder>/BasicDataES and <data folder>/BasicDataEN.

#include "ShippedCatalogue.h"
#include "TestTemplates.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <exception>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (app.arguments().size() != 2) {
        err << "Usage: GenerateBasicData <data folder>\n";
        return 2;
    }
    PrepareTestEnvironment();
    const QDir data(app.arguments().at(1));
    try {
        for (const bool spanish : {true, false}) {
            EnterpriseCopy db;
            ShippedCatalogue::Fill(db.DB(), spanish);
            const QString folder = data.filePath(ShippedCatalogue::FolderName(spanish));
            ShippedCatalogue::Write(db.DB(), folder);
            out << "Written " << QDir::cleanPath(folder) << '\n';
        }
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
    return 0;
}
