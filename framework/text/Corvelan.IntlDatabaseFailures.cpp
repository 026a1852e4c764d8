#include "Corvelan.IntlDatabaseFailures.h"

namespace {

using T = TIntlDatabaseFailures;

// Each text in English, then in Spanish.
struct TEntry {
    QString T::*Text;
    const char* English;
    const char* Spanish;
};

const TEntry Entries[] = {
    {&T::TextLockConflict,
     "Another user is working on the same data just now: nothing was saved. Try again in a moment.",
     "Otro usuario está trabajando ahora mismo con los mismos datos: no se ha guardado nada. Inténtelo de "
     "nuevo dentro de un momento."},
    {&T::TextUpdateConflict,
     "Another user changed the same data meanwhile: nothing was saved. Read it again and repeat the change.",
     "Otro usuario ha cambiado los mismos datos mientras tanto: no se ha guardado nada. Léalos de nuevo y "
     "repita el cambio."},
    {&T::TextDeadlock, "Two users were waiting for each other's changes: this one was not saved. Try again.",
     "Dos usuarios esperaban cada uno los cambios del otro: esto no se ha guardado. Inténtelo de nuevo."},
    {&T::TextUniqueKey, "Another record already holds the same key: nothing was saved.",
     "Ya hay otro registro con la misma clave: no se ha guardado nada."},
    {&T::TextReferenceTargetMissing,
     "A value this record refers to no longer exists (another user may have deleted it): nothing was saved.",
     "Un valor al que se refiere este registro ya no existe (puede que otro usuario lo haya borrado): no se "
     "ha guardado nada."},
    {&T::TextReferenceStillReferred,
     "Other data still refers to this record: nothing was deleted or changed.",
     "Otros datos se refieren todavía a este registro: no se ha borrado ni cambiado nada."},
    {&T::TextReferenceUnknown,
     "The record refers to a value that does not exist, or other data still refers to it: nothing was saved.",
     "El registro se refiere a un valor que no existe, u otros datos se refieren todavía a él: no se ha "
     "guardado nada."},
    {&T::TextShutdown,
     "The database is shut down (for maintenance, say): nothing was done. Go on once it is open again.",
     "La base de datos está cerrada (por mantenimiento, por ejemplo): no se ha hecho nada. Siga cuando "
     "vuelva a estar abierta."},
    {&T::TextConnectionLost,
     "The connection with the database server%1 was lost: what was being done was not completed. Check that "
     "the server runs and that the network reaches it; the program connects again by itself once the server "
     "answers.",
     "Se perdió la conexión con el servidor de la base de datos%1: lo que se estaba haciendo no se completó. "
     "Compruebe que el servidor funciona y que la red llega a él; el programa vuelve a conectar por sí mismo "
     "en cuanto el servidor responda."},
    {&T::TextServerUnreachable,
     "The database server%1 does not answer: check that it runs and that the network reaches it.",
     "El servidor de la base de datos%1 no responde: compruebe que funciona y que la red llega a él."},
    {&T::TextLoginRefused, "The database server%1 refused the user or the password.",
     "El servidor de la base de datos%1 rechazó el usuario o la contraseña."},
    {&T::TextFileMissing, "The database is not there: the file was not found.",
     "La base de datos no está: no se encontró el archivo."},
    {&T::TextEngineSaid, "(The database said: %1)", "(La base de datos dijo: %1)"},
    {&T::TextShuttleNotStarted, "The database program could not be started.",
     "No se pudo iniciar el programa de base de datos."},
    {&T::TextShuttleCancelled, "The database program was stopped on request.",
     "El programa de base de datos se detuvo a petición suya."},
    {&T::TextShuttleTimedOut, "The database program did not finish in time and was stopped.",
     "El programa de base de datos no terminó a tiempo y se detuvo."},
    {&T::TextShuttleNotEnded, "The database program did not end after its work and was stopped.",
     "El programa de base de datos no terminó tras su trabajo y se detuvo."},
    {&T::TextShuttleUnfinished, "The database program ended without finishing the request.",
     "El programa de base de datos terminó sin completar la petición."},
    {&T::TextShuttleCrashed, "The database program stopped abnormally.",
     "El programa de base de datos se interrumpió de forma anormal."},
    {&T::TextShuttleFailed, "The database program could not do it (exit code %1).",
     "El programa de base de datos no pudo hacerlo (código de salida %1)."},
    {&T::TextShuttleSaid, "(The database program said: %1)", "(El programa de base de datos dijo: %1)"},
};

} // namespace

TIntlDatabaseFailures::TIntlDatabaseFailures(TLanguageLocation ALanguage) {
    const bool spanish = IsSpanishLanguage(ALanguage);
    for (const TEntry& entry : Entries)
        this->*entry.Text = QString::fromUtf8(spanish ? entry.Spanish : entry.English);
}
