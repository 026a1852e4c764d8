#include "GraphicMenuItems.h"

#include "Corvelan.IntlCommon.h"

namespace {

using T = TIntlCommon;

// clang-format off
const TGraphicButtonDef Sales[] = {
    {"BtnCustomers", &T::CaptionLabelBtnCustomers, "Customers", "TCustomersController"},
    {"BtnBudgetsSls", &T::CaptionLabelBtnBudgetsSls, "BudgetsSls", "TBudgetsSlsController"},
    {"BtnOrdersSls", &T::CaptionLabelBtnOrdersSls, "OrdersSls", "TOrdersSlsController"},
    {"BtnDeliveryNSls", &T::CaptionLabelBtnDeliveryNSls, "DeliveryNSls", "TDeliveryNSlsController"},
    {"BtnIssuingDlnSls", &T::CaptionLabelBtnIssuingDlnSls, "IssuingDlnSls", "TIssuingDlnSlsController", false},
    {"BtnInvoicesSls", &T::CaptionLabelBtnInvoicesSls, "InvoicesSls", "TInvoicesSlsController"},
    {"BtnIssuingInvSls", &T::CaptionLabelBtnIssuingInvSls, "IssuingInvSls", "TIssuingInvSlsController", false},
    {"BtnEventsCollection", &T::CaptionLabelBtnEventCollection, "EventCollection", "TEventsColController"},
    {"BtnRemittancesCol", &T::CaptionLabelBtnRemittances, "RemittancesSls", "TRemittancesSlsController"},
};
// The purchase orders share the label of the sales orders ("Orders" / "Pedidos").
const TGraphicButtonDef Purchases[] = {
    {"BtnSuppliers", &T::CaptionLabelBtnSuppliers, "Suppliers", "TSuppliersController"},
    {"BtnBudgetsPrs", &T::CaptionLabelBtnBudgetsPrs, "BudgetsPrs", "TBudgetsPrsController"},
    {"BtnOrdersPrs", &T::CaptionLabelBtnOrdersSls, "OrdersPrs", "TOrdersPrsController"},
    {"BtnDeliveryNPrs", &T::CaptionLabelBtnDeliveryNPrs, "DeliveryNPrs", "TDeliveryNPrsController"},
    {"BtnInvoicesPrs", &T::CaptionLabelBtnInvoicesPrs, "InvoicesPrs", "TInvoicesPrsController"},
};
const TGraphicButtonDef Manufacturing[] = {
    {"BtnOrdersMnf", &T::CaptionLabelBtnOrdersMnf, "OrdersMnf", "TOrdersMnfController"},
    {"BtnBatches", &T::CaptionLabelBtnBatches, "Batches", "TBatchesController"},
    {"BtnFactoryReports", &T::CaptionLabelBtnFactoryReports, "FactoryReports", "TFactoryReportsController"},
    {"BtnShipments", &T::CaptionLabelBtnShipments, "Shipments", "TShipmentsController"},
    {"BtnBulkItems", &T::CaptionLabelBtnItemsMng, "BulkItems", "TBulkItemsController"},
    {"BtnBulkComponents", &T::CaptionLabelBtnCmpMng, "BulkComponents", "TBulkComponentsController"},
};
const TGraphicButtonDef Warehousing[] = {
    {"BtnItems", &T::CaptionLabelBtnItems, "Items", "TItemsController"},
    {"BtnPriceSchemas", &T::CaptionLabelBtnPriceSchemas, "PriceSchema", "TPriceSchemaController"},
    {"BtnWHQueries", &T::CaptionLabelBtnQueries, "WHMovieQuery", nullptr},
    {"BtnWHEntries", &T::CaptionLabelBtnEntrances, "WHEntries", nullptr},
    {"BtnWHOutputs", &T::CaptionLabelBtnExits, "WHOutputs", nullptr},
};
const TGraphicButtonDef Agents[] = {
    {"BtnAgents", &T::CaptionLabelBtnAgents, "Agents", "TAgentsController"},
    {"BtnSettlements", &T::CaptionLabelBtnSettlements, "SettmntCommissions", "TSettlCommissionsController"},
    {"BtnWizardSettlements", &T::CaptionLabelBtnWzdSettlements, "SettmntAssistant", "TSettlCommWizardController"},
};

const TGraphicGroupDef Groups[] = {
    {"LabelSales", &T::CaptionLabelSales, Sales},
    {"LabelPurchases", &T::CaptionLabelPurchases, Purchases},
    {"LabelManufacturing", &T::CaptionLabelManufacturing, Manufacturing},
    {"LabelWarehousing", &T::CaptionLabelWarehousing, Warehousing},
    {"LabelAgents", &T::CaptionLabelAgents, Agents},
};

const TAdminButtonDef AdminButtons[] = {
    {"BtnEnterprises", &T::CaptionBtnMenuEnterprises, "TEnterprisesController"},
    {"BtnUsers", &T::CaptionBtnMenuUsers, "TUsersController"},
    {"BtnProfiles", &T::CaptionBtnMenuProfiles, "TProfilesController"},
    {"BtnHelp", &T::CaptionBtnMenuHelp, nullptr},
    {"BtnNews", &T::CaptionBtnMenuNews, nullptr},
};
// clang-format on

} // namespace

std::span<const TGraphicGroupDef> WorkingGraphicMenu() {
    return Groups;
}

std::span<const TAdminButtonDef> AdministrationGraphicMenu() {
    return AdminButtons;
}
