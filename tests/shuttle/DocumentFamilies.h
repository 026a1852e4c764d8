#pragma once

#include "DB_Invoicing_Tables_Events_Collection.h"
#include "DB_Invoicing_Tables_Events_Payment.h"
#include "DB_Invoicing_Tables_Mnf_Orders.h"
#include "DB_Invoicing_Tables_Sls_Budgets.h"
#include "DB_Invoicing_Tables_Sls_DeliveryN.h"
#include "DB_Invoicing_Tables_Sls_Invoices.h"
#include "DB_Invoicing_Tables_Sls_Orders.h"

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
