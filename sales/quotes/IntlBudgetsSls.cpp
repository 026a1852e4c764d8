#include "IntlBudgetsSls.h"

#include "IntlSalesDocuments.h"
#include "ORMBudgetSls.h"

namespace IntlBudgetsSls {

const QList<TControlText>& ViewTexts() {
    static const QList<TControlText> texts =
        IntlSalesDocuments::ViewTexts() + QList<TControlText>{
                                              {"TextBLOCKEDACCOUNT", "Blocked Account", "Cuenta Bloqueada"},
                                              {"LabelExpected", "Expected", "Prevista"},
                                          };
    return texts;
}

QList<TDocumentColumn> ListColumns() {
    return IntlSalesDocuments::ListColumns(BdgSlsKind());
}

} // namespace IntlBudgetsSls
