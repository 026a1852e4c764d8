#include "IntlOrdersSls.h"

#include "IntlSalesDocuments.h"
#include "ORMOrderSls.h"

namespace IntlOrdersSls {

const QList<TControlText>& ViewTexts() {
    static const QList<TControlText> texts =
        IntlSalesDocuments::ViewTexts() + QList<TControlText>{
                                              {"TextBlockedAccount", "Blocked Account", "Cuenta Bloqueada"},
                                              {"LabelExpected", "Expected Date", "Expected Date"},
                                              {"LabelHisCodeH", "His Code", "His Code"},
                                          };
    return texts;
}

QList<TDocumentColumn> ListColumns() {
    return IntlSalesDocuments::ListColumns(OrdSlsKind());
}

} // namespace IntlOrdersSls
