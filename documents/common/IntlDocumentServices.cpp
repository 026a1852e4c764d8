#include "IntlDocumentServices.h"

TIntlDocumentServices::TIntlDocumentServices(TLanguageLocation ALanguage) {
    if (IsSpanishLanguage(ALanguage)) {
        TextTotalsNotComputed =
            QStringLiteral("Los totales del documento no están calculados; no puede guardarse.");
        TextNumberNotPositive = QStringLiteral("El número del documento debe ser mayor que cero.");
        TextSeriesExhausted = QStringLiteral(
            "La serie %1 ha agotado sus números: ningún documento puede llevar un número mayor "
            "que %2. Use otra serie o indique un número libre por debajo de ese límite.");
        TextStateNotSet = QStringLiteral(
            "El documento no tiene estado; configure el estado inicial de su tipo de documento.");
        TextNotNumberedBySeries = QStringLiteral("Los documentos del tipo %1 no se numeran por series.");
        TextSeriesOfOtherType = QStringLiteral("La serie %1 numera documentos del tipo %2, no del tipo %3.");
        TextSeriesBusy = QStringLiteral("Otro usuario está numerando en la serie %1. Inténtelo de nuevo.");
        TextSeriesNotFound = QStringLiteral("No se encuentra la serie %1.");
        TextNumberNotNext = QStringLiteral(
            "La serie %1 numera sus documentos automáticamente: su siguiente número es el %3 y no puede "
            "darse el %2. Solo una serie de numeración manual admite el número que se indique.");
        TextNumberNotGiven = QStringLiteral(
            "La serie %1 numera sus documentos automáticamente: el número %2 no lo ha dado la serie y "
            "no puede guardarse. Solo una serie de numeración manual admite el número que se indique.");
        TextStateChangeUnset =
            QStringLiteral("Un cambio de estado necesita el estado actual del documento y el nuevo estado.");
        TextChangedByAnotherUser = QStringLiteral(
            "Otro usuario ha cambiado el documento. Se muestra de nuevo con su estado actual.");
        TextMovedMeanwhile =
            QStringLiteral("Otro usuario lo ha cambiado entretanto y no se ha hecho nada con "
                           "él: ahora está en el estado %1 y sale de la lista.");
        TextDeletedMeanwhile = QStringLiteral(
            "Otro usuario lo ha eliminado entretanto y no se ha hecho nada con él: sale de la lista.");
        TextChangedStaysChosen =
            QStringLiteral("Otro usuario lo ha cambiado entretanto y no se ha hecho nada "
                           "con él: sigue en el estado %1 y marcado para intentarlo de nuevo.");
        TextLineNumberInUse = QStringLiteral("El documento ya tiene una línea con el número %1.");
        TextStateNotAllowed = QStringLiteral("En el estado %1 no tiene permiso para %2 el documento.");
        TextActionEdit = QStringLiteral("modificar");
        TextActionClone = QStringLiteral("clonar");
        TextActionDelete = QStringLiteral("eliminar");
        return;
    }
    TextTotalsNotComputed =
        QStringLiteral("The totals of the document are not computed; it cannot be saved.");
    TextNumberNotPositive = QStringLiteral("The number of the document must be greater than zero.");
    TextSeriesExhausted = QStringLiteral(
        "The series %1 has used up its numbers: no document can take a number greater than %2. "
        "Use another series or give a free number below that limit.");
    TextStateNotSet =
        QStringLiteral("The document has no state; configure the initial state of its document type.");
    TextNotNumberedBySeries = QStringLiteral("Documents of type %1 are not numbered by series.");
    TextSeriesOfOtherType = QStringLiteral("The series %1 numbers documents of type %2, not of type %3.");
    TextSeriesBusy = QStringLiteral("Another user is numbering in the series %1. Try again.");
    TextSeriesNotFound = QStringLiteral("The series %1 was not found.");
    TextNumberNotNext = QStringLiteral(
        "The series %1 numbers its documents automatically: its next number is %3, and %2 cannot be "
        "given. Only a series with manual numbering takes the number typed.");
    TextNumberNotGiven = QStringLiteral(
        "The series %1 numbers its documents automatically: the number %2 was not given by the series "
        "and cannot be stored. Only a series with manual numbering takes the number typed.");
    TextStateChangeUnset =
        QStringLiteral("A state change needs the current state of the document and a new state.");
    TextChangedByAnotherUser =
        QStringLiteral("Another user has changed the document. It is shown again with its current state.");
    TextMovedMeanwhile = QStringLiteral(
        "Another user changed it meanwhile and nothing was done to it: it is now in the state %1 and leaves "
        "the list.");
    TextDeletedMeanwhile =
        QStringLiteral("Another user deleted it meanwhile and nothing was done to it: it leaves the list.");
    TextChangedStaysChosen =
        QStringLiteral("Another user changed it meanwhile and nothing was done to it: it "
                       "is still in the state %1 and stays chosen for another try.");
    TextLineNumberInUse = QStringLiteral("The document already has a line numbered %1.");
    TextStateNotAllowed = QStringLiteral("In the state %1 you are not allowed to %2 the document.");
    TextActionEdit = QStringLiteral("modify");
    TextActionClone = QStringLiteral("clone");
    TextActionDelete = QStringLiteral("delete");
}
