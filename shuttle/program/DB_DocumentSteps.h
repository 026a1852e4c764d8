#pragma once

// The creation steps of the document families, each over its family's tables (the
// schema's data, DB_DocumentTables.h).

#include "DB_CreationStep.h"
#include "DB_DocumentTables.h"
#include "DB_Invoicing_Tables_Batches.h"
#include "DB_Invoicing_Tables_Events_Collection.h"
#include "DB_Invoicing_Tables_Events_Payment.h"
#include "DB_Invoicing_Tables_Load_Sheets.h"
#include "DB_Invoicing_Tables_Mnf_Orders.h"
#include "DB_Invoicing_Tables_Prs_Budgets.h"
#include "DB_Invoicing_Tables_Prs_DeliveryN.h"
#include "DB_Invoicing_Tables_Prs_Invoices.h"
#include "DB_Invoicing_Tables_Prs_Orders.h"
#include "DB_Invoicing_Tables_Remittances.h"
#include "DB_Invoicing_Tables_Settle_Commissions.h"
#include "DB_Invoicing_Tables_Shipments.h"
#include "DB_Invoicing_Tables_Sls_Budgets.h"
#include "DB_Invoicing_Tables_Sls_DeliveryN.h"
#include "DB_Invoicing_Tables_Sls_Invoices.h"
#include "DB_Invoicing_Tables_Sls_Orders.h"

// Creates a family's tables in order: the progress maximum is their number, and
// each table is announced ("Creating Table <name>") before it is created. A refused
// statement ends the step; the tables after it are not created. The list must
// outlive the step.
class TDB_DocumentStep : public TDB_CreationStep {
public:
    explicit TDB_DocumentStep(const QList<TDocumentTable>& tables) : FTables(tables) {}

    const QList<TDocumentTable>& Tables() const { return FTables; }
    void Execute();

private:
    const QList<TDocumentTable>& FTables;
};

// The step of one family's tables.
template <const QList<TDocumentTable>& (*FamilyTables)()> class TDB_FamilyStep : public TDB_DocumentStep {
public:
    TDB_FamilyStep() : TDB_DocumentStep(FamilyTables()) {}
};

using TDB_Invoicing_BdgSls = TDB_FamilyStep<&SalesQuoteTables>;
using TDB_Invoicing_OrdSls = TDB_FamilyStep<&SalesOrderTables>;
using TDB_Invoicing_DlnSls = TDB_FamilyStep<&SalesDeliveryNoteTables>;
using TDB_Invoicing_InvSls = TDB_FamilyStep<&SalesInvoiceTables>;
using TDB_Invoicing_OrdMnf = TDB_FamilyStep<&ManufacturingOrderTables>;
using TDB_Invoicing_BdgPrs = TDB_FamilyStep<&PurchaseQuoteTables>;
using TDB_Invoicing_OrdPrs = TDB_FamilyStep<&PurchaseOrderTables>;
using TDB_Invoicing_DlnPrs = TDB_FamilyStep<&PurchaseDeliveryNoteTables>;
using TDB_Invoicing_InvPrs = TDB_FamilyStep<&PurchaseInvoiceTables>;
using TDB_Invoicing_EvtCol = TDB_FamilyStep<&CollectionEventTables>;
using TDB_Invoicing_EvtPay = TDB_FamilyStep<&PaymentEventTables>;
using TDB_Invoicing_SttCmm = TDB_FamilyStep<&CommissionSettlementTables>;
using TDB_Invoicing_Batches = TDB_FamilyStep<&BatchTables>;
using TDB_Invoicing_Load_Sheets = TDB_FamilyStep<&LoadSheetTables>;
using TDB_Invoicing_Shipments = TDB_FamilyStep<&ShipmentTables>;

class TDB_Invoicing_Remitt : public TDB_DocumentStep {
public:
    TDB_Invoicing_Remitt() : TDB_DocumentStep(RemittanceTables()) {}

    // Drops the remittance tables of an earlier schema (REMESAS_VTA and its
    // dependants): their foreign keys first, then the tables. The first object that
    // does not exist ends it; what was dropped before stays dropped.
    void RemoveOldRemittances();

private:
    void RemoveOldConstraints();
    void RemoveOldTables();
    void RunWhenDialect(const QStringList& statements);
};
