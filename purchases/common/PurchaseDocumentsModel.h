#pragma once

#include "ModelPricedDocuments.h"

// The supplier of every purchase document: SUPPLIERS by CD_SUPPLIER, the columns of
// SupplierCopies.
const TDocumentParty& PurchasesSupplier();

// The model of a purchase document kind: a priced document of a supplier, its list
// filtered by the supplier's columns.
template <class THeader, class TLine, class TState, const TDocumentKind& (*AKind)()>
class TPurchaseDocumentsModel
    : public TPricedDocumentsModelOf<THeader, TLine, TState, AKind, &PurchasesSupplier> {
    using TBase = TPricedDocumentsModelOf<THeader, TLine, TState, AKind, &PurchasesSupplier>;

public:
    TPurchaseDocumentsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                            const TPricedDocumentStatements& AStatements)
        : TBase(ADBController, ADisplayFormats, AStatements, FilterColumns(AStatements),
                KindSearchTextSource(AKind(), AStatements)) {}

    // A new document: the header, then its lines, in one transaction that joins the
    // caller's open one; a line without a number takes one above the highest of the
    // document, a numbered line keeps its number.
    void InsertDocument(THeader& ADocument) { this->Store().Save(ADocument, true); }

    // The supplier's data into the header (in edit or insert state).
    static void SetDataToSupplier(THeader& ADocument, const TCustomOrm& ASupplier) {
        TBase::SetDataToParty(ADocument, ASupplier);
    }
    static TFilterDocsSlsColumns FilterColumns(const TPricedDocumentStatements& AStatements) {
        return KindFilterColumns(AKind(), AStatements.ListAlias, PurchasesFilterColumnTable());
    }
};
