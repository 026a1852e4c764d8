#pragma once

#include "ModelPricedDocuments.h"

// The customer of every sales document: CUSTOMERS by CD_CUSTOMER, the columns of
// CustomerCopies.
const TDocumentParty& SalesCustomer();

// Where a sales kind's list filters (the list's header alias for the columns the search
// definitions omit) and its kept search texts (the list's one join, its last line).
TFilterDocsSlsColumns SalesFilterColumns(const TDocumentKind& AKind, const QString& AAlias);
TSearchTextSource SalesSearchTextSource(const TDocumentKind& AKind,
                                        const TPricedDocumentStatements& AStatements);

// Hands a sales kind's list to the list-query registry under its header table's name,
// with the list's columns.
void RegisterSalesListQuery(const TDocumentKind& AKind, const TPricedDocumentStatements& AStatements,
                            const QList<TOrmColumn>& AColumns);

// The model of a sales document kind: a priced document of a customer.
template <class THeader, class TLine, class TState, const TDocumentKind& (*AKind)()>
class TSalesDocumentsModel : public TPricedDocumentsModelOf<THeader, TLine, TState, AKind, &SalesCustomer> {
    using TBase = TPricedDocumentsModelOf<THeader, TLine, TState, AKind, &SalesCustomer>;

public:
    TSalesDocumentsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                         const TPricedDocumentStatements& AStatements)
        : TBase(ADBController, ADisplayFormats, AStatements,
                SalesFilterColumns(AKind(), AStatements.ListAlias),
                SalesSearchTextSource(AKind(), AStatements)) {}

    // The customer's data into the header (in edit or insert state).
    static void SetDataToCustomer(THeader& ADocument, const TCustomOrm& ACustomer) {
        TBase::SetDataToParty(ADocument, ACustomer);
    }
    static TFilterDocsSlsColumns FilterColumns(const TPricedDocumentStatements& AStatements) {
        return SalesFilterColumns(AKind(), AStatements.ListAlias);
    }
};
