#include "IntlSynonyms.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlSynonyms>;

const TText Texts[] = {
    {&TIntlSynonyms::LabelFieldName, "Field Name", "Nombre del campo"},
    {&TIntlSynonyms::LabelSynonymName, "Synonym", "Sinónimo"},
    {&TIntlSynonyms::LabelSynonymTwo, "Synonym Two", "Segundo Sinónimo"},
    {&TIntlSynonyms::LabelNotAssignedFields, "Not Assigned Fields", "Campos no assignados"},
    {&TIntlSynonyms::TextFielNameMustExists, "The Field Name must exists in the bottom list.",
     "El Campo debe existir en la lista."},
    {&TIntlSynonyms::TextSynonymMustNotBeAField, "The Synonym must not be a Field Name.",
     "El Sinónimo no debe ser un Nombre de un Campo."},
    {&TIntlSynonyms::TextSynonymMustNotBeRepeated, "The Synonym must not be Repeated.",
     "El Sinónimo no debe ser Repetido."},
    {&TIntlSynonyms::TextFieldNameMustNotBeEmpty, "The Field Name must not be empty.",
     "El campo no puede quedar vacio."},
    {&TIntlSynonyms::TextSynonymMustNotBeEmpty, "The synonym must not be empty.",
     "El sínónimo no puede quedar vacio."},
};

} // namespace

void TIntlSynonyms::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
