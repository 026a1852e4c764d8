#pragma once

#include "ControllerPricedDocuments.h"

// The supplier of the purchase documents' screens: its record, screen, list and lookups.
const TPartyScreen& PurchasesSupplierScreen();

// The screen of a purchase document: a priced document of a supplier, its party editors
// and handlers under the supplier's names.
class TPurchaseDocumentsController : public TPricedDocumentsController {
    Q_OBJECT

public:
    TPurchaseDocumentsController(TSetup& ASetup, const TDocumentKind& AKind, TAppModule AModule,
                                 std::unique_ptr<TPricedDocumentsModel> AModel);
    ~TPurchaseDocumentsController() override;

    QLineEdit*& EditCD_SUPPLIER_H = EditPartyH;
    QPushButton*& BtnListSuppliersH = BtnListPartiesH;
    QPushButton*& BtnListSuppliers = BtnListParties;
    QLineEdit*& EditDS_SUPPLIER_H = EditPartyNameH;

    void SetSupplier(const TCustomOrm& ASupplier) { SetParty(ASupplier); }
    void OnClick_OK_Suppliers(TCustomOrm* ASupplier) { OnClick_OK_Parties(ASupplier); }
    void OnValidate_CD_SUPPLIER() { OnValidate_PartyCode(); }
    void OnClick_ListSuppliers() { OnClick_ListParties(); }

protected:
    // The texts and the code caption every purchase screen shares.
    void SetKindTexts() override;
    QString CodeLabel() const override;
};
