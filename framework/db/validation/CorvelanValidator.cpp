// Runs the engine's validation of one database in a process of its own, so that the engine
// crashing on a damaged page takes only this process down.
//   CorvelanValidator [--online] <server or ""> <database>   user and password: two input lines
// Without --online, the full validation (the database must be free: the caller hands a
// copy); where it counts errors of a kind a killed writer leaves, the online validation's
// report follows. Prints what it found as TValidatorOutput reads it and ends with 0; when it
// cannot validate it prints why and ends with ValidatorCannotCheck, ValidatorOutOfMemory
// when memory ran out.
#include "Corvelan.DamagedDatabase.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.EngineValidation.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <new>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// Built with the address sanitizer, a fault still ends the validator by its signal, as it
// does in the program as shipped: the sanitizer would turn the engine's fault on a damaged
// page into an ordinary exit, which reads as "could not check".
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0";
}
#endif

namespace {

void Say(const QString& ALine) {
    QTextStream out(stdout);
    out << ALine << '\n';
    out.flush();
    std::fflush(stdout);
}

[[noreturn]] void EndWith(int ACode, const QString& AWhy) {
    QTextStream(stderr) << AWhy << '\n';
    std::fflush(stderr);
    // The engine's own ending is no part of the validation.
    _exit(ACode);
}

TValidatorOutput Validate(const QString& AServer, const QString& APath, const QString& AUser,
                          const QString& APassword, bool AOnline) {
    if (AOnline || !AServer.isEmpty()) return ValidateOnline(AServer, APath, AUser, APassword);
    TValidatorOutput output = ValidateFully(APath, AUser, APassword);
    if (output.Counts && output.Counts->AnyError() && output.Counts->OnlyCrashKinds()) {
        const TValidatorOutput online = ValidateOnline(AServer, APath, AUser, APassword);
        output.Refused = online.Refused;
        output.Report = online.Report;
    }
    return output;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool online = !arguments.isEmpty() && arguments.first() == QLatin1String("--online");
    if (online) arguments.removeFirst();
    if (arguments.size() != 2)
        EndWith(2, QStringLiteral("usage: CorvelanValidator [--online] <server> <database>"));
    FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) EndWith(2, QStringLiteral("no input"));
    const QString user = QString::fromUtf8(input.readLine()).trimmed();
    QString password = QString::fromUtf8(input.readLine());
    if (password.endsWith(QLatin1Char('\n'))) password.chop(1);
    try {
        // From here on the engine reads the database's pages.
        Say(QLatin1String(ValidatorBeganTag));
        TValidatorOutput output = Validate(arguments[0], arguments[1], user, password, online);
        output.Ended = true;
        for (const QString& line : output.Lines())
            if (line != QLatin1String(ValidatorBeganTag)) Say(line);
    } catch (const EDatabaseError& e) {
        // No database there is nothing to check: the opening tells it.
        if (FailureOf(e) != TDatabaseFailure::FileMissing) EndWith(ValidatorCannotCheck, e.Message());
        Say(QLatin1String(ValidatorEndLine));
    } catch (const std::bad_alloc&) {
        EndWith(ValidatorOutOfMemory, QStringLiteral("out of memory"));
    } catch (const Exception& e) {
        EndWith(ValidatorCannotCheck, e.Message());
    }
    _exit(0);
}
