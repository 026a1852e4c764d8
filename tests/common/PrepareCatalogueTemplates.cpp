// Builds the enterprise templates with the shipped catalogues ("es", "en") before the
// tests that copy them start; a template that is up to date is left as it is.

#include "CatalogueTemplate.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareTestEnvironment();
    QTextStream out(stdout);
    QTextStream err(stderr);
    for (const QString& language : app.arguments().mid(1)) {
        if (language != QLatin1String("es") && language != QLatin1String("en")) {
            err << "Unknown catalogue " << language << "; known: es, en\n";
            return 2;
        }
        try {
            const TCatalogueBuild& build = CatalogueTemplate(language == QLatin1String("es"));
            out << language << ": " << build.File << '\n';
        } catch (const std::exception& e) {
            err << language << ": " << QString::fromUtf8(e.what()) << '\n';
            return 1;
        }
    }
    return 0;
}
