#include "IntlIssuingInvSls.h"

namespace {

struct TViewText {
    const char* Name;
    const char* English;
    const char* Spanish;
};

constexpr TViewText ViewTexts[] = {
    {"LabelHeading", "Issuing Sales INVOICES", "Emisión de FACTURAS de Venta"},
    {"LabelSubheading", "(Making of Receivables)", "(Generación de Eventos de Cobro)"},
    {"LabelState", "State", "Estado"},
    {"LabelSeries", "Series", "Serie"},
    {"LabelCustomer", "Customer", "Cliente"},
    {"LabelAgent", "Agent", "Agente"},
    {"LabelPaymentForm", "Payment Form", "Forma de Pago"},
    {"LabelNumber", "Number (from)", "Número (desde)"},
    {"LabelDateSince", "Date (from)", "Fecha (desde)"},
    {"LabelDateUntil", "Date (to)", "Fecha (hasta)"},
    {"LabelHisDocument", "His Document", "Su Documento"},
    {"BtnQuery", "Run the query", "Realizar la consulta"},
    {"BtnNextState", "Change State", "Cambiar Estado"},
    {"BtnPrint", "Print", "Imprimir"},
    {"BtnGenerateEvents", "Make Receivables", "Generar Eventos Cobro"},
    {"BtnGenerateBookEntries", "Make Journal Entries", "Generar Asientos Contables"},
    {"TabSelection", "Selection", "Selección"},
    {"TabResults", "Results", "Resultados"},
    {"LabelProgress", "Progress of the Operation", "Progreso de la Operación"},
    {"BtnCancel", "Cancel", "Cancelar"},
    {"BtnSelectAll", "Select All", "Seleccionar Todo"},
    {"BtnUnselectAll", "Unselect All", "Deseleccionar Todo"},
    {"BtnSwapSelection", "Swap Selection", "Intercambiar Selección"},
};

} // namespace

QString TIntlIssuingInvSls::ViewText(const QString& AName) const {
    for (const TViewText& text : ViewTexts)
        if (AName == QLatin1String(text.Name))
            return QString::fromUtf8(FSpanish ? text.Spanish : text.English);
    return {};
}

TIntlIssuingInvSls::TIntlIssuingInvSls(TLanguageLocation ALanguage) : FSpanish(IsSpanishLanguage(ALanguage)) {
    if (FSpanish) {
        Headings = {QStringLiteral("Marca"),           QStringLiteral("Serie"),     QStringLiteral("Número"),
                    QStringLiteral("Fecha"),           QStringLiteral("Cliente"),   QStringLiteral("Nombre"),
                    QStringLiteral("Su Documento"),    QStringLiteral("Población"), QStringLiteral("Agente"),
                    QStringLiteral("Forma de Pago"),   QStringLiteral("Neto"),      QStringLiteral("Total"),
                    QStringLiteral("Cuenta Contable"), QStringLiteral("Asiento")};
        Caption = QStringLiteral("Emisión de Facturas de Venta");
        TextNoState = QStringLiteral("Debe indicar al menos un Estado para seleccionar documentos");
        TextEventsNeedState = QStringLiteral("Para generar EVENTOS DE COBRO el estado debe ser ");
        TextBookEntriesNeedState = QStringLiteral("Para generar APUNTES CONTABLES estado debe ser ");
        TextNoLines = QStringLiteral("No hay ninguna línea que procesar");
        TextNoneMarked = QStringLiteral("No hay ningún documento seleccionado");
        TextSeriesDesign = QStringLiteral(
            "Alguna Serie de Facturas, tiene un Impreso especial. Debe Utilizar el Filtro por Series para "
            "imprimir");
        TextSeriesNotFound = QStringLiteral("Serie %1 No encontrada.");
        ReportListTitle = QStringLiteral("Facturas de Venta");
        TextEndOfStates = QStringLiteral("¡Fin de la Operación de Cambio de Estado!");
        TextNoPlanner = QStringLiteral("No hay ningún planificador de cobros disponible.");
        TextEventsAlreadyMade = QStringLiteral("Ya están generados lo Eventos de Cobro para esta FACTURA");
        TextNoPaymentForm = QStringLiteral("No existe ninguna Forma de Pago asociada");
        TextEndOfEvents = QStringLiteral("¡Fin de la Operación de Generación de Eventos de Cobro!");
        BookEntryProgressTitle = QStringLiteral("Creando asiento contables");
        TextNoAccounting = QStringLiteral("¡¡¡Fue imposible conectar con la Contabilidad!!! ");
        TextNoAccountingLines = {QStringLiteral("Fue imposible conectar con la Contabilidad."),
                                 QStringLiteral("Revise la configuración de la conexión."),
                                 QStringLiteral("Fin de la operación")};
        TextEndOfBookEntries = QStringLiteral("¡Fin de la Operación de Genereración de Apuntes Contables!");
        TextNoAccount = QStringLiteral("El CLIENTE %1  -->  %2 debe tener asignada una CUENTA CONTABLE, para "
                                       "permitir generar el Asiento Contable");
        TextEntryNotANumber = QStringLiteral(
            "El asiento de la FACTURA %1-%2 (%3) no es un número válido; no se ha escrito nada.");
        TextEntryKept = QStringLiteral("%1-%2: el asiento ya existe y se conserva.");
        TextReplaceEntry = QStringLiteral("Ya existe un asiento para la factura: %1-%2\r¿Desea eliminar "
                                          "dicho asiento y generarlo de nuevo?");
        TextCanceledByUser = QStringLiteral("Operación cancelada por el usuario.");
        return;
    }
    Headings = {QStringLiteral("Mark"),         QStringLiteral("Series"),       QStringLiteral("Number"),
                QStringLiteral("Date"),         QStringLiteral("Customer"),     QStringLiteral("Name"),
                QStringLiteral("His Document"), QStringLiteral("City"),         QStringLiteral("Agent"),
                QStringLiteral("Payment Form"), QStringLiteral("Net"),          QStringLiteral("Total"),
                QStringLiteral("Account"),      QStringLiteral("Journal Entry")};
    Caption = QStringLiteral("Issuing Sales Invoices");
    TextNoState = QStringLiteral("Choose at least a State to select documents");
    TextEventsNeedState = QStringLiteral("To make RECEIVABLES the state must be ");
    TextBookEntriesNeedState = QStringLiteral("To make JOURNAL ENTRIES the state must be ");
    TextNoLines = QStringLiteral("There is no line to process");
    TextNoneMarked = QStringLiteral("No document is marked");
    TextSeriesDesign =
        QStringLiteral("Some Invoice Series has a design of its own. Filter by Series to print");
    TextSeriesNotFound = QStringLiteral("Series %1 not found.");
    ReportListTitle = QStringLiteral("Sales Invoices");
    TextEndOfStates = QStringLiteral("End of the Change of State!");
    TextNoPlanner = QStringLiteral("No receivables planner is available.");
    TextEventsAlreadyMade = QStringLiteral("The Receivables of this INVOICE are made already");
    TextNoPaymentForm = QStringLiteral("There is no Payment Form for it");
    TextEndOfEvents = QStringLiteral("End of the Making of Receivables!");
    BookEntryProgressTitle = QStringLiteral("Making journal entries");
    TextNoAccounting = QStringLiteral("The Accounting could not be reached! ");
    TextNoAccountingLines = {QStringLiteral("The Accounting could not be reached."),
                             QStringLiteral("Check the settings of the connection."),
                             QStringLiteral("End of the operation")};
    TextEndOfBookEntries = QStringLiteral("End of the Making of Journal Entries!");
    TextNoAccount = QStringLiteral(
        "The CUSTOMER %1  -->  %2 must have an ACCOUNT of the accounting to make the Journal Entry");
    TextEntryNotANumber = QStringLiteral(
        "The journal entry of the INVOICE %1-%2 (%3) is not a valid number; nothing was written.");
    TextEntryKept = QStringLiteral("%1-%2: the journal entry exists and is kept.");
    TextReplaceEntry =
        QStringLiteral("A journal entry exists for the invoice: %1-%2\rDelete that entry and make it again?");
    TextCanceledByUser = QStringLiteral("Operation canceled by the user.");
}
