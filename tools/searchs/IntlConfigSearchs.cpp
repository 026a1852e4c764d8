#include "IntlConfigSearchs.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlConfigSearchs>;

const TText Texts[] = {
    {&TIntlConfigSearchs::TabSheets, "Data Sheets", "Tablas de Datos"},
    {&TIntlConfigSearchs::LabelSalesDocuments, "Sales     Docums.", "Docums. Venta"},
    {&TIntlConfigSearchs::TabPurchaseDocuments, "Purchases Docums.", "Docums. Compra"},
    {&TIntlConfigSearchs::BtnCleanupInf, "Cleanup Inf.", "Limpia. Inf."},
    {&TIntlConfigSearchs::TextAskForCleanup,
     "The search settings of every user will be deleted and the default ones written again. Go on?",
     "Se borrarán las búsquedas configuradas de todos los usuarios y se volverán a escribir las "
     "predeterminadas. ¿Continuar?"},
    {&TIntlConfigSearchs::TextCleanupDone, "The default searches have been written again.",
     "Se han vuelto a escribir las búsquedas predeterminadas."},
};

} // namespace

TIntlConfigSearchs::TIntlConfigSearchs(TLanguageLocation ALang) {
    ChangeLanguage(ALang);
}

void TIntlConfigSearchs::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
