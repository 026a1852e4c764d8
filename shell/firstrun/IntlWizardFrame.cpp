#include "IntlWizardFrame.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlWizardFrame>;

const TText Texts[] = {
    {&TIntlWizardFrame::BtnHelp, "Help", "Ayuda"},
    {&TIntlWizardFrame::BtnBack, "< Back", "< Volver"},
    {&TIntlWizardFrame::BtnNext, "Next >", "Siguiente >"},
    {&TIntlWizardFrame::BtnFinish, "Finish >>|", "Finalizar >>|"},
    {&TIntlWizardFrame::BtnCancel, "Cancel", "Cancelar"},
    {&TIntlWizardFrame::TextCancelTheWizard, "Do you want to cancel the wizard?",
     "¿Desea cancelar el asistente?"},
};

} // namespace

TIntlWizardFrame::TIntlWizardFrame(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
