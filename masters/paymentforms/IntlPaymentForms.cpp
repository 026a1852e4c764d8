#include "IntlPaymentForms.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlPaymentForms>;

const TText Texts[] = {
    {&TIntlPaymentForms::Caption, "Payment Forms", "Formas de Pago"},
    {&TIntlPaymentForms::LabelCode, "Code", "Código"},
    {&TIntlPaymentForms::LabelDescription, "Description", "Descripción"},
    {&TIntlPaymentForms::LabelQtyPayments, "Qty. Payments", "Núm. Pagos"},
    {&TIntlPaymentForms::LabelFirstPayment, "Days first Payment", "Días 1er pago"},
    {&TIntlPaymentForms::LabelRateOfPayment, "Rate of Payment", "Cadencia"},
    {&TIntlPaymentForms::LabelPrcDownPayment, "% Down Payment", "% Primer Pago"},
    {&TIntlPaymentForms::LabelPrcFinancing, "% Financing", "% Financiación"},
    {&TIntlPaymentForms::CheckBoxREMITTANCES, "Remittable", "Remesable"},
    {&TIntlPaymentForms::CheckBoxPROMPT_PAYMENT, "Prompt Payment", "Pronto Pago"},
    {&TIntlPaymentForms::LabelDatesFreeExpiries, "Dates of Free Expiries", "Fechas de Vencimientos Libres"},
    {&TIntlPaymentForms::TextDatesFreeExpiries,
     "These dates precede everything else. Free dates are not compatible with the parameters of the "
     "previous group.",
     "Estas fechas se anteponen a todo lo demás. Las fechas libres no son compatibles con los parámetros "
     "del grupo anterior."},
};

} // namespace

void TIntlPaymentForms::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
