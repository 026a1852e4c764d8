#include "IntlFreeFields.h"

#include "Corvelan.IntlCommon.h"

QString TFreeFieldsGroupDef::Column(int ANumber) const {
    return Prefix + (TwoDigits ? QStringLiteral("%1").arg(ANumber, 2, 10, QLatin1Char('0'))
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

// A document kind's tab: header fields 01..05 printable, 06..10 not, and the line
// fields, in the groups GroupBox<Kind>Printables, ...NotPrintables and ...Lines
// (APrintables spells the two header groups).
TFreeFieldsTabDef DocumentTab(const char* ATab, const char* AOption, TFreeFieldsText AText, const char* AKind,
                              const char* ADocument, TFreeFieldsText ALinesText,
                              const char* APrintables = "Printables") {
    const QString group = QStringLiteral("GroupBox") + QString::fromLatin1(AKind);
    const QString printables = QString::fromLatin1(APrintables);
    const QString document = QString::fromLatin1(ADocument);
    const QString header = document + QStringLiteral("_FIELD_");
    const QString lines = QStringLiteral("LIN_") + document + QStringLiteral("_FIELD_");
    return {ATab,
            AOption,
            AText,
            {{group + printables, header, 1, 5, true, Printables},
             {group + QStringLiteral("Not") + printables, header, 6, 10, true, DocNotPrintables},
             {group + QStringLiteral("Lines"), lines, 1, 5, false, ALinesText}}};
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
    constexpr TFreeFieldsText lines{"Lines", "Líneas"};
    static const TFreeFieldsScreenDef screen{
        TAppModule::amFreeFieldsDocSls,
        &TIntlCommon::CaptionFreeFieldsDocSls,
        {DocumentTab("TabBudgets", "BudgetsSls", {"Budgets", "Presupuestos"}, "Budgets", "BDG_SLS", lines),
         DocumentTab("TabOrders", "OrdersSls", {"Orders", "Pedidos"}, "Orders", "ORD_SLS", lines),
         DocumentTab("TabDeliveryNotes", "DeliveryNSls", {"Delivery Notes", "Albaranes"}, "DeliveryN",
                     "DLN_SLS", lines),
         DocumentTab("TabInvoices", "InvoicesSls", {"Invoices", "Facturas"}, "Invoices", "INV_SLS", lines),
         DocumentTab("TabCommissions", "SettleCommissions", {"Commissions", "Liq. Comisiones"}, "Commissions",
                     "STT_CMM", lines),
         DocumentTab("TabOrdersMnf", "OrdersMnf", {"Orders Manufacturing.", "Pedidos Mnf."}, "OrdersMnf",
                     "ORD_MNF", lines)}};
    return screen;
}

const TFreeFieldsScreenDef& DocPrs() {
    constexpr TFreeFieldsText lines{"Línes", "Líneas"};
    static const TFreeFieldsScreenDef screen{
        TAppModule::amFreeFieldsDocPrs,
        &TIntlCommon::CaptionFreeFieldsDocPrs,
        {DocumentTab("TabBudgets", "BudgetsPrs", {"Budgets", "Presupuestos"}, "Budgets", "BDG_PRS", lines,
                     "Pritables"),
         DocumentTab("TabOrders", "OrdersPrs", {"Orders", "Pedidos"}, "Orders", "ORD_PRS", lines),
         DocumentTab("TabDeliveryNotes", "DeliveryNPrs", {"Delivery Notes", "Albaranes"}, "DeliveryN",
                     "DLN_PRS", lines),
         DocumentTab("TabInvoices", "InvoicesPrs", {"Invoices", "Facturas"}, "Invoices", "INV_PRS", lines)}};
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
