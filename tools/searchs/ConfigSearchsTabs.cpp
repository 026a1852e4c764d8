#include "ConfigSearchsTabs.h"

namespace {

using enum TConfigSearchsGroup;

const TConfigSearchsTab Tabs[] = {
    {"Items", Sheets, "ITEMS", "Items", &TIntlCommon::CaptionItems},
    {"Customers", Sheets, "CUSTOMERS", "Customers", &TIntlCommon::CaptionCustomers},
    {"Suppliers", Sheets, "SUPPLIERS", "Suppliers", &TIntlCommon::CaptionSuppliers},
    {"Agents", Sheets, "AGENTS", "Agents", &TIntlCommon::CaptionAgents},
    {"Transports", Sheets, "TRANSPORTS", "Transports", &TIntlCommon::CaptionTransports},
    {"Workers", Sheets, "WORKERS", "Workers", &TIntlCommon::CaptionWorkers},
    {"BudgetsSales", SalesDocuments, "BUDGETS_SLS", "BudgetsSls", &TIntlCommon::CaptionBudgetsSls},
    {"OrdersSales", SalesDocuments, "ORDERS_SLS", "OrdersSls", &TIntlCommon::CaptionOrdersSls},
    {"DeliveryNSales", SalesDocuments, "DELIVERYN_SLS", "DeliveryNSls", &TIntlCommon::CaptionDeliveryNSls},
    {"InvoicesSales", SalesDocuments, "INVOICES_SLS", "InvoicesSls", &TIntlCommon::CaptionInvoicesSls},
    {"OrdersManufacturing", SalesDocuments, "ORDERS_MNF", "OrdersMnf", &TIntlCommon::CaptionOrdersMnf},
    {"SettlementCommissions", SalesDocuments, "SETTLE_COMMISSIONS", "SettmntCommissions",
     &TIntlCommon::CaptionSettmntCommissions},
    {"BudgetsPurchases", PurchaseDocuments, "BUDGETS_PRS", "BudgetsPrs", &TIntlCommon::CaptionBudgetsPrs},
    {"OrdersPurchases", PurchaseDocuments, "ORDERS_PRS", "OrdersPrs", &TIntlCommon::CaptionOrdersPrs},
    {"DeliveryNPurchases", PurchaseDocuments, "DELIVERYN_PRS", "DeliveryNPrs",
     &TIntlCommon::CaptionDeliveryNPrs},
    {"InvoicesPurchases", PurchaseDocuments, "INVOICES_PRS", "InvoicesPrs", &TIntlCommon::CaptionInvoicesPrs},
};

} // namespace

std::span<const TConfigSearchsTab> ConfigSearchsTabs() {
    return Tabs;
}
