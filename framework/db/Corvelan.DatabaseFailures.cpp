#include "Corvelan.DatabaseFailures.h"

#include "Corvelan.DBController.h"

#include <QRegularExpression>

namespace {

QString Choose(TLanguageLocation ALanguage, const char* AEnglish, const char* ASpanish) {
    return QString::fromUtf8(IsSpanishLanguage(ALanguage) ? ASpanish : AEnglish);
}

// " <server>", or nothing when the server is not named.
QString Named(const QString& AServer) {
    const QString server = AServer.trimmed();
    return server.isEmpty() ? QString() : u' ' + server;
}

std::function<TLanguageLocation()>& FailureLanguage() {
    static std::function<TLanguageLocation()> language;
    return language;
}

} // namespace

bool IsFirebirdConnectionLostError(const QString& AEngineText) {
    static const QRegularExpression lost(
        QStringLiteral("Error (writing data to|reading data from) the connection|connection shutdown|"
                       "connection lost to database|Connection reset by peer|Broken pipe|"
                       "Connection lost"),
        QRegularExpression::CaseInsensitiveOption);
    return lost.match(AEngineText).hasMatch();
}

QString DatabaseFailureMeaning(TLanguageLocation ALanguage, const QString& AEngineText,
                               const QString& AServer) {
    const QString server = Named(AServer);
    if (IsFirebirdConnectionLostError(AEngineText))
        return Choose(
                   ALanguage,
                   "The connection with the database server%1 was lost: what was being done was not "
                   "completed. Check that the server runs and that the network reaches it; then, should "
                   "the program not connect again, close it and start it again.",
                   "Se perdió la conexión con el servidor de la base de datos%1: lo que se estaba haciendo "
                   "no se completó. Compruebe que el servidor funciona y que la red llega a él; después, si "
                   "el programa no vuelve a conectar, ciérrelo y ábralo de nuevo.")
            .arg(server);
    if (IsFirebirdServerUnreachableError(AEngineText))
        return Choose(
                   ALanguage,
                   "The database server%1 does not answer: check that it runs and that the network reaches "
                   "it.",
                   "El servidor de la base de datos%1 no responde: compruebe que funciona y que la red "
                   "llega a él.")
            .arg(server);
    if (IsFirebirdLoginRefusedError(AEngineText))
        return Choose(ALanguage, "The database server%1 refused the user or the password.",
                      "El servidor de la base de datos%1 rechazó el usuario o la contraseña.")
            .arg(server);
    if (IsFirebirdFileMissingError(AEngineText))
        return Choose(ALanguage, "The database is not there: the file was not found.",
                      "La base de datos no está: no se encontró el archivo.");
    return QString();
}

QString DatabaseFailureText(TLanguageLocation ALanguage, const QString& AEngineText, const QString& AServer) {
    const QString meaning = DatabaseFailureMeaning(ALanguage, AEngineText, AServer);
    const QString engine = AEngineText.trimmed();
    // A text the layer has said in the language already is not said twice.
    if (meaning.isEmpty() || engine.startsWith(meaning)) return engine;
    if (engine.isEmpty()) return meaning;
    return meaning + u'\n' +
           Choose(ALanguage, "(The database said: %1)", "(La base de datos dijo: %1)").arg(engine);
}

QString ShuttleFailureText(TLanguageLocation ALanguage, const TShuttleRunResult& ARun,
                           const QString& AServer) {
    QString how;
    switch (ARun.End) {
    case TShuttleRunEnd::reDone:
        return QString();
    case TShuttleRunEnd::reNotStarted:
        return Choose(ALanguage, "The database program could not be started.",
                      "No se pudo iniciar el programa de base de datos.") +
               u'\n' + ARun.Error;
    case TShuttleRunEnd::reCancelled:
        return Choose(ALanguage, "The database program was stopped on request.",
                      "El programa de base de datos se detuvo a petición suya.");
    case TShuttleRunEnd::reTimedOut:
        return Choose(ALanguage, "The database program did not finish in time and was stopped.",
                      "El programa de base de datos no terminó a tiempo y se detuvo.");
    case TShuttleRunEnd::reNotEnded:
        return Choose(ALanguage, "The database program did not end after its work and was stopped.",
                      "El programa de base de datos no terminó tras su trabajo y se detuvo.");
    case TShuttleRunEnd::reUnfinished:
        return Choose(ALanguage, "The database program ended without finishing the request.",
                      "El programa de base de datos terminó sin completar la petición.");
    case TShuttleRunEnd::reCrashed:
        how = Choose(ALanguage, "The database program stopped abnormally.",
                     "El programa de base de datos se interrumpió de forma anormal.");
        break;
    case TShuttleRunEnd::reFailed:
        how = Choose(ALanguage, "The database program could not do it (exit code %1).",
                     "El programa de base de datos no pudo hacerlo (código de salida %1).")
                  .arg(ARun.ExitCode);
        break;
    }
    const QString meaning = DatabaseFailureMeaning(ALanguage, ARun.Output, AServer);
    if (!meaning.isEmpty()) how += u'\n' + meaning;
    if (!ARun.Output.isEmpty())
        how += u'\n' +
               Choose(ALanguage, "(The database program said: %1)", "(El programa de base de datos dijo: %1)")
                   .arg(ARun.Output);
    return how;
}

void SetDatabaseFailureLanguage(std::function<TLanguageLocation()> ALanguage) {
    FailureLanguage() = std::move(ALanguage);
}

QString EngineFailureText(const QString& AEngineText) {
    if (!FailureLanguage() || !IsFirebirdConnectionLostError(AEngineText)) return AEngineText;
    return DatabaseFailureText(FailureLanguage()(), AEngineText);
}
