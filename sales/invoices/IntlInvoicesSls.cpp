#include "IntlInvoicesSls.h"

#include "IntlSalesDocuments.h"
#include "ORMInvoiceSls.h"

namespace IntlInvoicesSls {

const QList<TControlText>& ViewTexts() {
    static const QList<TControlText> texts =
        IntlSalesDocuments::ViewTexts() + QList<TControlText>{
                                              {"TextBlockedAccount", "Blocked Account", "Cuenta Bloqueada"},
                                              {"LabelHisCodeH", "His Code", "Su Código"},
                                              {"LabelDueDates", "Due Dates", "Vencimientos"},
                                          };
    return texts;
}

QList<TDocumentColumn> ListColumns() {
    return IntlSalesDocuments::ListColumns(InvSlsKind());
}

} // namespace IntlInvoicesSls
