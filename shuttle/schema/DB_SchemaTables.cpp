#include "DB_SchemaTables.h"

#include "Corvelan.Exceptions.h"
#include "DB_Invoicing_TableSteps.h"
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
#include "DB_SystemTables.h"

#include <QHash>

#include <algorithm>

namespace {

using TTablesByName = QHash<QString, const TTableDef*>;

TTablesByName EnterpriseTables() {
    TTablesByName tables;
    for (const TInvoicingStep& step : InvoicingTableSteps())
        for (const TTableDef* table : step.Tables)
            tables.insert(table->Name, table);
    using TFamily = const QList<TDocumentTable>& (*)();
    for (const TFamily family :
         {&SalesQuoteTables, &SalesOrderTables, &SalesDeliveryNoteTables, &SalesInvoiceTables,
          &ManufacturingOrderTables, &PurchaseQuoteTables, &PurchaseOrderTables, &PurchaseDeliveryNoteTables,
          &PurchaseInvoiceTables, &CollectionEventTables, &PaymentEventTables, &CommissionSettlementTables,
          &RemittanceTables, &BatchTables, &LoadSheetTables, &ShipmentTables})
        for (const TDocumentTable& table : family())
            tables.insert(table.Table.Name, &table.Table);
    return tables;
}

TTablesByName SystemTables() {
    TTablesByName tables;
    for (const TTableStep& step : SystemTableSteps())
        for (const TTableDef* table : step.Tables)
            tables.insert(table->Name, table);
    return tables;
}

// Built once, for the look-up by name and the list alike.
const TTablesByName& EnterpriseTablesByName() {
    static const TTablesByName tables = EnterpriseTables();
    return tables;
}

const TTableDef& Named(const TTablesByName& tables, const QString& name, const char* database) {
    const TTableDef* table = tables.value(name);
    if (!table)
        throw Exception(QStringLiteral("The %1 database has no table %2").arg(QLatin1String(database), name));
    return *table;
}

} // namespace

const TTableDef& EnterpriseTable(const QString& name) {
    return Named(EnterpriseTablesByName(), name, "enterprise");
}

QList<const TTableDef*> EnterpriseTableList() {
    QList<const TTableDef*> list = EnterpriseTablesByName().values();
    std::sort(list.begin(), list.end(),
              [](const TTableDef* a, const TTableDef* b) { return a->Name < b->Name; });
    return list;
}

const TTableDef& SystemTable(const QString& name) {
    static const TTablesByName tables = SystemTables();
    return Named(tables, name, "system");
}
