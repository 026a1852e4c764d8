#include "IntlSeries.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlSeries>;

const TText Texts[] = {
    {&TIntlSeries::LabelLastValueAssigned, "Last value assigned", "Último valor Asignado"},
    {&TIntlSeries::LabelPriority, "Priority", "Prioridad"},
    {&TIntlSeries::CheckBoxIsManual, "Manual", "Es Manual"},
    {&TIntlSeries::CheckBoxActive, "Active", "Activa"},
    {&TIntlSeries::LabelRelOrders, "Rel. Orders", "Rel. Pedidos"},
    {&TIntlSeries::LabelRelDeliveryN, "Rel. Delivery N.", "Rel. Albaranes"},
    {&TIntlSeries::LabelRelInvoices, "Rel. Invoices", "Rel. Facturas"},
    {&TIntlSeries::LabelRelEvents, "Rel. Events", "Rel. Eventos"},
    {&TIntlSeries::LabelJournalType, "Journal Type", "Tipo de Diario"},
    {&TIntlSeries::LabelDocument, "Document", "Documento"},
    {&TIntlSeries::LabelNMCopies, "Nº Copies", "Nº Copias"},
    {&TIntlSeries::TextSeriesOfAnotherKind, "The series %1 numbers the documents %2, not %3.",
     "La serie %1 numera los documentos %2, no %3."},
};

} // namespace

void TIntlSeries::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
