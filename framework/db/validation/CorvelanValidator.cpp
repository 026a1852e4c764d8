// Runs the engine's validation of one database in a process of its own, so that the engine
// crashing on a damaged page takes only this process down.
//   CorvelanValidator [--full] <server or ""> <database>   user and password: two input lines
// --full runs the full validation when no other attachment has the database open.
// Prints the errors found, one a line, then ValidatorEndLine, and ends with 0; when the
// validation cannot run it prints why and ends with 3.
#include "Corvelan.DamagedDatabase.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool full = !arguments.isEmpty() && arguments.first() == QLatin1String("--full");
    if (full) arguments.removeFirst();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: CorvelanValidator [--full] <server> <database>\n");
        return 2;
    }
    FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) return 2;
    const QString user = QString::fromUtf8(input.readLine()).trimmed();
    QString password = QString::fromUtf8(input.readLine());
    if (password.endsWith(QLatin1Char('\n'))) password.chop(1);
    QTextStream out(stdout);
    try {
        std::optional<QStringList> errors;
        if (full) errors = ValidateDatabaseFully(arguments[0], arguments[1], user, password);
        if (!errors) errors = ValidateDatabase(arguments[0], arguments[1], user, password);
        for (const QString& error : *errors)
            out << error << '\n';
        out << ValidatorEndLine << '\n';
    } catch (const EDatabaseError& e) {
        // The engine's own report of damage, told by its codes: what the validation found.
        if (FailureOf(e) != TDatabaseFailure::Damage) {
            QTextStream(stderr) << e.Message() << '\n';
            std::fflush(stderr);
            _exit(3);
        }
        out << e.Message() << '\n' << ValidatorEndLine << '\n';
        out.flush();
        std::fflush(stdout);
        _exit(0);
    } catch (const Exception& e) {
        QTextStream(stderr) << e.Message() << '\n';
        std::fflush(stderr);
        _exit(3);
    }
    out.flush();
    std::fflush(stdout);
    // The engine's own ending is no part of the validation.
    _exit(0);
}
