#include "IntlOrdersMnf.h"

namespace {

QString Pick(bool ASpanish, const char* AEnglish, const char* ASpanishText) {
    return QString::fromUtf8(ASpanish ? ASpanishText : AEnglish);
}

} // namespace

TIntlOrdersMnf::TIntlOrdersMnf(TLanguageLocation ALanguage) {
    const bool es = IsSpanishLanguage(ALanguage);
    MsgOriginalDocumentNotFound =
        Pick(es, "Original document not found! ", "¡No se encuentra el documento original! ");
    MsgDocumentNotFound = Pick(es, "Document not found!", "¡Documento no encontrado!");
    MsgRecordNotFound = Pick(es, "Record not found!", "¡Registro no encontrado!");
    MsgDeleteImposible = Pick(es, "Delete Imposible!  There is a problem with this operation",
                              "¡Borrado Imposible! Hay un problema con esta operación.");
    MsgFileToBeDeletedNotFound =
        Pick(es, "It was impossible find the file to delete", "Fue imposible encontrar el fichero a borrar");
    MsgCustomerCodeNotFound = Pick(es, "This Customer Code does not exists in database",
                                   "El código de cliente no existe en la base de datos");
    MsgPriceSchemaNeeded =
        Pick(es, "It's necessary indicate a Price Schema", "Debe indicar un esquema de precios");
    MsgItemCodeNotFound = Pick(es, "This Item Code does not exists in database.",
                               "El código de Artículo no existe en la base de datos");
    MsgItemColorNeeded =
        Pick(es, "It's necessary indicate a Item Color", "Debe indicar el color del artículo");
    MsgLoadPropertyNotWellCalled = QStringLiteral("LoadProperty not correctly called");
}
