// Builds the standard template databases named on the command line ("system",
// "enterprise", "documents") before the tests that copy them start; a template that is up to date
// is left as it is.

#include "TestTemplates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QTextStream>

#include <exception>
#include <functional>

namespace {

const QMap<QString, std::function<QString()>>& Templates() {
    static const QMap<QString, std::function<QString()>> templates{
        {QStringLiteral("system"), [] { return SystemTemplateFile(); }},
        {QStringLiteral("enterprise"), [] { return EnterpriseTemplate().File; }},
        {QStringLiteral("enterprise-norows"), [] { return EnterpriseWithoutRowsTemplate().File; }},
        {QStringLiteral("documents"), [] { return DocumentsTemplateFile(); }}};
    return templates;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareTestEnvironment();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList names = app.arguments().mid(1);
    for (const QString& name : names)
        if (!Templates().contains(name)) {
            err << "Unknown template " << name << "; known: " << Templates().keys().join(", ") << '\n';
            return 2;
        }
    for (const QString& name : names) {
        QElapsedTimer timer;
        timer.start();
        try {
            const QString file = Templates()[name]();
            out << name << ": " << file << " (" << timer.elapsed() << " ms)\n";
        } catch (const std::exception& e) {
            err << name << ": " << QString::fromUtf8(e.what()) << '\n';
            return 1;
        }
    }
    return 0;
}
