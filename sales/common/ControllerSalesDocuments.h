#pragma once

#include "ControllerPricedDocuments.h"

// The customer of the sales documents' screens: its record, screen, list and lookups.
const TPartyScreen& SalesCustomerScreen();

// The screen of a sales document: a priced document of a customer, its party editors
// and handlers under the customer's names.
class TSalesDocumentsController : public TPricedDocumentsController {
    Q_OBJECT

public:
    TSalesDocumentsController(TSetup& ASetup, const TDocumentKind& AKind, TAppModule AModule,
                              std::unique_ptr<TPricedDocumentsModel> AModel);
    ~TSalesDocumentsController() override;

    QLineEdit*& EditCD_CUSTOMER_H = EditPartyH;
    QPushButton*& BtnListCustomersH = BtnListPartiesH;
    QPushButton*& BtnListCustomers = BtnListParties;
    QLineEdit*& EditDS_CUSTOMER_H = EditPartyNameH;

    void SetCustomer(const TCustomOrm& ACustomer) { SetParty(ACustomer); }
    void OnClick_OK_Customers(TCustomOrm* ACustomer) { OnClick_OK_Parties(ACustomer); }
    void OnValidate_CD_CUSTOMER() { OnValidate_PartyCode(); }
    void OnClick_ListCustomers() { OnClick_ListParties(); }

protected:
    void RegisterHeader() override;
};
