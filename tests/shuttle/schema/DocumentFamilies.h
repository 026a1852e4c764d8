#pragma once

#include "DB_DocumentSteps.h"

#include <memory>
#include <vector>

// The document families of the sales chain, manufacturing orders and events, each
// with a step that creates its tables.
struct TDocumentFamily {
    QString Code;
    const QList<TDocumentTable>& Tables;
    std::unique_ptr<TDB_DocumentStep> (*MakeStep)();
};

template <class TStep> std::unique_ptr<TDB_DocumentStep> MakeStep() {
    return std::make_unique<TStep>();
}

inline const std::vector<TDocumentFamily>& DocumentFamilies() {
    static const std::vector<TDocumentFamily> families{
        {"BDG_SLS", SalesQuoteTables(), &MakeStep<TDB_Invoicing_BdgSls>},
        {"ORD_SLS", SalesOrderTables(), &MakeStep<TDB_Invoicing_OrdSls>},
        {"DLN_SLS", SalesDeliveryNoteTables(), &MakeStep<TDB_Invoicing_DlnSls>},
        {"INV_SLS", SalesInvoiceTables(), &MakeStep<TDB_Invoicing_InvSls>},
        {"ORD_MNF", ManufacturingOrderTables(), &MakeStep<TDB_Invoicing_OrdMnf>},
        {"EVT_COL", CollectionEventTables(), &MakeStep<TDB_Invoicing_EvtCol>},
        {"EVT_PAY", PaymentEventTables(), &MakeStep<TDB_Invoicing_EvtPay>},
    };
    return families;
}

// The purchase chain, commission settlements, remittances, and the batches, load
// sheets and shipments that group manufacturing orders.
inline const std::vector<TDocumentFamily>& PurchaseAndGroupingFamilies() {
    static const std::vector<TDocumentFamily> families{
        {"BDG_PRS", PurchaseQuoteTables(), &MakeStep<TDB_Invoicing_BdgPrs>},
        {"ORD_PRS", PurchaseOrderTables(), &MakeStep<TDB_Invoicing_OrdPrs>},
        {"DLN_PRS", PurchaseDeliveryNoteTables(), &MakeStep<TDB_Invoicing_DlnPrs>},
        {"INV_PRS", PurchaseInvoiceTables(), &MakeStep<TDB_Invoicing_InvPrs>},
        {"STT_CMM", CommissionSettlementTables(), &MakeStep<TDB_Invoicing_SttCmm>},
        {"REM_SLS", RemittanceTables(), &MakeStep<TDB_Invoicing_Remitt>},
        {"BATCHES", BatchTables(), &MakeStep<TDB_Invoicing_Batches>},
        {"LOAD_SHEETS", LoadSheetTables(), &MakeStep<TDB_Invoicing_Load_Sheets>},
        {"SHIPMENTS", ShipmentTables(), &MakeStep<TDB_Invoicing_Shipments>},
    };
    return families;
}

inline std::vector<const TDocumentFamily*> AllDocumentFamilies() {
    std::vector<const TDocumentFamily*> all;
    for (const auto* families : {&DocumentFamilies(), &PurchaseAndGroupingFamilies()})
        for (const TDocumentFamily& family : *families)
            all.push_back(&family);
    return all;
}
