#include "IntlFreeFields.h"

#include "Corvelan.IntlCommon.h"

QString TFreeFieldsGroupDef::Column(int ANumber) const {
    return QString::fromLatin1(Prefix) + (TwoDigits
                                              ? QStringLiteral("%1").arg(ANumber, 2, 10, QLatin1Char('0'))
                                              : QString::number(ANumber));
}

QStringList TFreeFieldsGroupDef::Columns() const {
    QStringList columns;
    for (int number = First; number <= Last; ++number)
        columns << Column(number);
    return columns;
}

QStringList TFreeFieldsScreenDef::Columns() const {
    QStringList columns;
    for (const TFreeFieldsTabDef& tab : Tabs)
        for (const TFreeFieldsGroupDef& group : tab.Groups)
            columns << group.Columns();
    return columns;
}

namespace {

constexpr TFreeFieldsText Printables{"Printables", "Imprimibles"};
constexpr TFreeFieldsText DocNotPrintables{"Not Printables", "No Imprimibles"};

// A master entity's tab: fields 01..05 printable, 06..10 not.
TFreeFieldsTabDef EntityTab(const char* ATab, const char* AOption, TFreeFieldsText AText,
                            const char* APrintables, const char* ANotPrintables, const char* APrefix) {
    return {ATab,
            AOption,
            AText,
            {{APrintables, APrefix, 1, 5, true, Printables},
             {ANotPrintables, APrefix, 6, 10, true, {"Not printables", "No Imprimibles"}}}};
}

// A document kind's tab: header fields 01..05 printable, 06..10 not, and the line fields.
TFreeFieldsTabDef DocumentTab(const char* ATab, const char* AOption, TFreeFieldsText AText,
                              const char* (&AGroups)[3], const char* AHeader, const char* ALines,
                              TFreeFieldsText ALinesText) {
    return {ATab,
            AOption,
            AText,
            {{AGroups[0], AHeader, 1, 5, true, Printables},
             {AGroups[1], AHeader, 6, 10, true, DocNotPrintables},
             {AGroups[2], ALines, 1, 5, false, ALinesText}}};
}

} // namespace

namespace FreeFieldsScreens {

const TFreeFieldsScreenDef& Sheet() {
    static const TFreeFieldsScreenDef screen{
        TAppModule::amFreeFieldsSheet,
        &TIntlCommon::CaptionFreeFieldsSheets,
        {EntityTab("TabAgents", "Agents", {"Agents", "Agentes"}, "GroupBoxAgentsPrintables",
                   "GroupBoxAgentsNotPrintables", "AGENT_FIELD_"),
         EntityTab("TabWorkers", "Workers", {"Workers", "Trabajadores"}, "GroupBoxWorkersPrintables",
                   "GroupBoxWorkersNotPrintables", "WORKER_FIELD_"),
         EntityTab("TabCustomers", "Customers", {"Customers", "Clientes"}, "GroupBoxCustomersPrintables",
                   "GroupBoxCustomersNotPrintables", "CUSTOMER_FIELD_"),
         EntityTab("TabSuppliers", "Suppliers", {"Suppliers", "Proveedores"}, "GroupBoxSuppliersPrintables",
                   "GroupBoxSuppliersNotPrintables", "SUPPLIER_FIELD_"),
         {"TabItems",
          "Items",
          {"Items", "Artículos"},
          {{"GroupBoxItemsOfPurchases", "ITEM_FIELD_PRS_", 1, 5, false, {"Of purchaes", "De compras"}},
           {"GroupBoxItemsOfSales", "ITEM_FIELD_SLS_", 1, 5, false, {"Of sales", "De ventas"}}}}}};
    return screen;
}

const TFreeFieldsScreenDef& DocSls() {
    static const char* budgets[3] = {"GroupBoxBudgetsPrintables", "GroupBoxBudgetsNotPrintables",
                                     "GroupBoxBudgetsLines"};
    static const char* orders[3] = {"GroupBoxOrdersPrintables", "GroupBoxOrdersNotPrintables",
                                    "GroupBoxOrdersLines"};
    static const char* deliveries[3] = {"GroupBoxDeliveryNPrintables", "GroupBoxDeliveryNNotPrintables",
                                        "GroupBoxDeliveryNLines"};
    static const char* invoices[3] = {"GroupBoxInvoicesPrintables", "GroupBoxInvoicesNotPrintables",
                                      "GroupBoxInvoicesLines"};
    static const char* commissions[3] = {"GroupBoxCommissionsPrintables", "GroupBoxCommissionsNotPrintables",
                                         "GroupBoxCommissionsLines"};
    static const char* manufacturing[3] = {"GroupBoxOrdersMnfPrintables", "GroupBoxOrdersMnfNotPrintables",
                                           "GroupBoxOrdersMnfLines"};
    constexpr TFreeFieldsText lines{"Lines", "Líneas"};
    static const TFreeFieldsScreenDef screen{
        TAppModule::amFreeFieldsDocSls,
        &TIntlCommon::CaptionFreeFieldsDocSls,
        {DocumentTab("TabBudgets", "BudgetsSls", {"Budgets", "Presupuestos"}, budgets, "BDG_SLS_FIELD_",
                     "LIN_BDG_SLS_FIELD_", lines),
         DocumentTab("TabOrders", "OrdersSls", {"Orders", "Pedidos"}, orders, "ORD_SLS_FIELD_",
                     "LIN_ORD_SLS_FIELD_", lines),
         DocumentTab("TabDeliveryNotes", "DeliveryNSls", {"Delivery Notes", "Albaranes"}, deliveries,
                     "DLN_SLS_FIELD_", "LIN_DLN_SLS_FIELD_", lines),
         DocumentTab("TabInvoices", "InvoicesSls", {"Invoices", "Facturas"}, invoices, "INV_SLS_FIELD_",
                     "LIN_INV_SLS_FIELD_", lines),
         DocumentTab("TabCommissions", "SettleCommissions", {"Commissions", "Liq. Comisiones"}, commissions,
                     "STT_CMM_FIELD_", "LIN_STT_CMM_FIELD_", lines),
         DocumentTab("TabOrdersMnf", "OrdersMnf", {"Orders Manufacturing.", "Pedidos Mnf."}, manufacturing,
                     "ORD_MNF_FIELD_", "LIN_ORD_MNF_FIELD_", lines)}};
    return screen;
}

const TFreeFieldsScreenDef& DocPrs() {
    static const char* budgets[3] = {"GroupBoxBudgetsPritables", "GroupBoxBudgetsNotPritables",
                                     "GroupBoxBudgetsLines"};
    static const char* orders[3] = {"GroupBoxOrdersPrintables", "GroupBoxOrdersNotPrintables",
                                    "GroupBoxOrdersLines"};
    static const char* deliveries[3] = {"GroupBoxDeliveryNPrintables", "GroupBoxDeliveryNNotPrintables",
                                        "GroupBoxDeliveryNLines"};
    static const char* invoices[3] = {"GroupBoxInvoicesPrintables", "GroupBoxInvoicesNotPrintables",
                                      "GroupBoxInvoicesLines"};
    constexpr TFreeFieldsText lines{"Línes", "Líneas"};
    static const TFreeFieldsScreenDef screen{
        TAppModule::amFreeFieldsDocPrs,
        &TIntlCommon::CaptionFreeFieldsDocPrs,
        {DocumentTab("TabBudgets", "BudgetsPrs", {"Budgets", "Presupuestos"}, budgets, "BDG_PRS_FIELD_",
                     "LIN_BDG_PRS_FIELD_", lines),
         DocumentTab("TabOrders", "OrdersPrs", {"Orders", "Pedidos"}, orders, "ORD_PRS_FIELD_",
                     "LIN_ORD_PRS_FIELD_", lines),
         DocumentTab("TabDeliveryNotes", "DeliveryNPrs", {"Delivery Notes", "Albaranes"}, deliveries,
                     "DLN_PRS_FIELD_", "LIN_DLN_PRS_FIELD_", lines),
         DocumentTab("TabInvoices", "InvoicesPrs", {"Invoices", "Facturas"}, invoices, "INV_PRS_FIELD_",
                     "LIN_INV_PRS_FIELD_", lines)}};
    return screen;
}

} // namespace FreeFieldsScreens

TIntlFreeFields::TIntlFreeFields(const TFreeFieldsScreenDef& AScreen, TLanguageLocation ALang)
    : FScreen(AScreen) {
    ChangeLanguage(ALang);
}

void TIntlFreeFields::ChangeLanguage(TLanguageLocation ALang) {
    FSpanish = IsSpanishLanguage(ALang);
    const TIntlCommon common(ALang);
    Caption = *FScreen.Caption;
}

QString TIntlFreeFields::Text(const TFreeFieldsText& AText) const {
    return QString::fromUtf8(FSpanish ? AText.Spanish : AText.English);
}

QString TIntlFreeFields::FieldCaption(int ANumber) const {
    return (FSpanish ? QStringLiteral("Campo %1") : QStringLiteral("Field %1")).arg(ANumber);
}
