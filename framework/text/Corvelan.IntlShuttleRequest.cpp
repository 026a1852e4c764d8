#include "Corvelan.IntlShuttleRequest.h"

#include <QRegularExpression>

TIntlShuttleRequest::TIntlShuttleRequest(TLanguageLocation ALanguage) {
    if (IsSpanishLanguage(ALanguage)) {
        TextRefused = QStringLiteral("Se rechaza la petición \"%1\" y no se ha hecho nada: %2.");
        TextCannotBeRead = QStringLiteral("no se puede leer (%1)");
        TextNoFileNamed = QStringLiteral("no se ha indicado ningún archivo");
        TextNotUtf8 = QStringLiteral("no es un texto en UTF-8");
        TextLastLineCut = QStringLiteral("está cortada: su última línea no está entera");
        TextNoSection = QStringLiteral("no empieza con la sección [SHUTTLE]");
        TextNotKeyValue = QStringLiteral("la línea %1 no es clave=valor");
        TextRepeatedKey = QStringLiteral("la línea %1 repite la clave \"%2\"");
        TextEndMissing = QStringLiteral("está cortada: no termina con \"%1=%2\"");
        TextKeyMissing = QStringLiteral("falta la clave \"%1\" que necesita la operación \"%2\"");
        TextNoOperation =
            QStringLiteral("Error: la petición no indica ninguna operación. No se ha hecho nada.");
        TextUnknownOperation =
            QStringLiteral("Error: la operación \"%1\" de la petición es desconocida. No se ha hecho nada.");
        TextOperationNotAvailable = QStringLiteral("operación no disponible: %1");
        TextUnknownDBType =
            QStringLiteral("La petición indica un tipo de base de datos desconocido: \"%1\".");
        TextUnknownDBVariant =
            QStringLiteral("La petición indica una variante de base de datos desconocida: \"%1\".");
        TextDatabaseNameTooLong = QStringLiteral(
            "El valor de Database de la petición es demasiado largo: %1 caracteres, como mucho %2. No se ha "
            "hecho nada.");
        TextDatabaseNameNotPlain =
            QStringLiteral("El nombre de base de datos \"%1\" de la petición no es un nombre simple: no "
                           "puede estar vacío ni "
                           "contener separadores de carpetas ni \"..\". No se ha hecho nada.");
        TextDataFolderNotWhole = QStringLiteral("La DataFolder \"%1\" de la petición no es una ruta "
                                                "completa: debe empezar en la raíz y no contener "
                                                "\"..\". No se ha hecho nada.");
        TextDataFolderMissing = QStringLiteral(
            "La DataFolder \"%1\" de la petición no es una carpeta existente. No se ha hecho nada.");
        TextEmbeddedOnly = QStringLiteral("Esta operación solo crea bases de datos Firebird incrustadas.");
        TextDatabaseExists = QStringLiteral("La base de datos \"%1\" ya existe; no se ha hecho nada.");
        TextLogNotWritten = QStringLiteral("No se puede escribir el registro \"%1\": %2");
        return;
    }
    TextRefused = QStringLiteral("The request \"%1\" is refused and nothing was done: %2.");
    TextCannotBeRead = QStringLiteral("it cannot be read (%1)");
    TextNoFileNamed = QStringLiteral("no file named");
    TextNotUtf8 = QStringLiteral("it is not text in UTF-8");
    TextLastLineCut = QStringLiteral("it is cut short: its last line is not whole");
    TextNoSection = QStringLiteral("it does not begin with the section [SHUTTLE]");
    TextNotKeyValue = QStringLiteral("line %1 is not key=value");
    TextRepeatedKey = QStringLiteral("line %1 repeats the key \"%2\"");
    TextEndMissing = QStringLiteral("it is cut short: it does not end with \"%1=%2\"");
    TextKeyMissing = QStringLiteral("the key \"%1\" that the operation \"%2\" needs is missing");
    TextNoOperation = QStringLiteral("Error: the request names no operation. Nothing was done.");
    TextUnknownOperation =
        QStringLiteral("Error: the operation \"%1\" of the request is unknown. Nothing was done.");
    TextOperationNotAvailable = QStringLiteral("operation not available: %1");
    TextUnknownDBType = QStringLiteral("Unknown database type \"%1\" in the request.");
    TextUnknownDBVariant = QStringLiteral("Unknown database variant \"%1\" in the request.");
    TextDatabaseNameTooLong = QStringLiteral(
        "The value of Database in the request is too long: %1 characters, at most %2. Nothing was done.");
    TextDatabaseNameNotPlain = QStringLiteral(
        "The database name \"%1\" in the request is not a plain name: it must not be empty and must hold no "
        "folder separator and no \"..\". Nothing was done.");
    TextDataFolderNotWhole = QStringLiteral(
        "The DataFolder \"%1\" in the request is not a whole path: it must begin at the root and hold no "
        "\"..\". Nothing was done.");
    TextDataFolderMissing =
        QStringLiteral("The DataFolder \"%1\" in the request is not an existing folder. Nothing was done.");
    TextEmbeddedOnly = QStringLiteral("This operation makes an embedded Firebird database only.");
    TextDatabaseExists = QStringLiteral("The database \"%1\" exists already; nothing was done.");
    TextLogNotWritten = QStringLiteral("The log \"%1\" cannot be written: %2");
}

TLanguageLocation RequestLanguage(const QString& ARequestText) {
    static const QRegularExpression line(QStringLiteral("^\\s*Language\\s*=\\s*(\\S+)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = line.match(ARequestText);
    const auto language = found.hasMatch() ? LanguageLocationFromText(found.captured(1)) : std::nullopt;
    return language.value_or(TLanguageLocation::en_GB);
}
