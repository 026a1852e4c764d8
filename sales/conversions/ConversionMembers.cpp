#include "ConversionMembers.h"

#include "ControllerSeries.h"
#include "Corvelan.Setup.h"
#include "DB_DocumentTables.h"
#include "ModelBudgetsPrs.h"
#include "ModelBudgetsSls.h"
#include "ModelDeliveryNPrs.h"
#include "ModelDeliveryNSls.h"
#include "ModelInvoicesPrs.h"
#include "ModelInvoicesSls.h"
#include "ModelOrdersMnf.h"
#include "ModelOrdersPrs.h"
#include "ModelOrdersSls.h"

namespace {

template <class TModel> std::unique_ptr<THeaderOrm> LoadWith(TSetup& ASetup, const QString& AId) {
    TModel model(*ASetup.DBController(), ASetup.DisplayFormats(), true);
    return model.LoadDocument(AId);
}

template <class THeader> std::unique_ptr<THeaderOrm> NewHeaderOf(const TDisplayFormats& AFormats) {
    return std::make_unique<THeader>(AFormats);
}

template <class TModel, class THeader>
void SaveNewWith(TSetup& ASetup, TSeriesController& ASeries, THeaderOrm& ADocument) {
    TModel model(*ASetup.DBController(), ASetup.DisplayFormats(), true);
    model.SaveDocument(ASeries, dynamic_cast<THeader&>(ADocument), TNumbering::nmFix, true);
}

template <class TModel, class THeader>
TConversionSide SideOf(const TDocumentKind& (*AKind)(), TAppModule AModule) {
    TConversionSide side;
    side.Kind = AKind;
    side.Module = AModule;
    side.Load = &LoadWith<TModel>;
    side.NewHeader = &NewHeaderOf<THeader>;
    side.SaveNew = &SaveNewWith<TModel, THeader>;
    return side;
}

template <class TModel, class THeader>
TConversionSide PurchaseSideOf(const TDocumentKind& (*AKind)(), TAppModule AModule) {
    TConversionSide side = SideOf<TModel, THeader>(AKind, AModule);
    side.Party = QStringLiteral("SUPPLIER");
    return side;
}

QStringList Columns(std::initializer_list<const char*> ANames) {
    QStringList columns;
    for (const char* name : ANames)
        columns << QLatin1String(name);
    return columns;
}

// The header columns every sales conversion copies, in order; the address block after
// DS_CONTACT unless the member reads it from the customer file.
QStringList SalesHeaderColumns(bool AWithAddress, bool AWithWithholdingPaid) {
    QStringList columns = Columns({"SURCHARGE", "IS_EXPORT", "CD_WITHHOLDING_TYPE", "CD_CUSTOMER",
                                   "ID_FISCAL", "HIS_CODE", "DS_CUSTOMER", "DS_CONTACT"});
    if (AWithAddress) columns << AddressBlock();
    columns << Columns(
        {"ACCOUNT_BLOCKED", "CD_SCHEMA",        "PRICE_TYPE", "PRI_POINT_VALUE", "CD_ACTIVITY",
         "CD_ZONE",         "CD_CUSTOMER_TYPE", "CD_AGENT",   "CD_ROUTE",        "CD_CURRENCY",
         "CD_TRANSPORT",    "CD_PAYMENT_FORM",  "DS_BANK",    "SWIFT",           "IBAN",
         "CD_DISC_1",       "CD_DISC_2",        "CD_DISC_3",  "DS_DISC_1",       "DS_DISC_2",
         "DS_DISC_3",       "PRC_DISC_1",       "PRC_DISC_2", "PRC_DISC_3",      "OVER_PREVIOUS_2",
         "OVER_PREVIOUS_3"});
    if (AWithWithholdingPaid) columns << QStringLiteral("WITHHOLDING_PAYED");
    return columns;
}

// The header columns every purchase conversion copies, in order: the sales list with the
// supplier in place of the customer; a purchase document has no ACCOUNT_BLOCKED.
QStringList PurchaseHeaderColumns() {
    QStringList columns = SalesHeaderColumns(true, true);
    columns.removeAll(QStringLiteral("ACCOUNT_BLOCKED"));
    columns.replaceInStrings(QStringLiteral("_CUSTOMER"), QStringLiteral("_SUPPLIER"));
    return columns;
}

TConversionMember Member(const char* AName, const TConversionSide& ASource, const TConversionSide& ATarget,
                         TTargetSeriesOf ASeries, QStringList AHeader, QStringList ALine,
                         QStringList AOrigins) {
    TConversionMember row;
    row.Name = QLatin1String(AName);
    row.Source = &ASource;
    row.Target = &ATarget;
    row.TargetSeries = ASeries;
    row.HeaderColumns = std::move(AHeader);
    row.LineColumns = std::move(ALine);
    row.LineOrigins = std::move(AOrigins);
    return row;
}

const QStringList PricedLine = Columns({"CD_ITEM", "DESCRIPTION", "QTY_QUANTITY", "PRC_DISC", "PRI_UNIT"});
const QStringList QuoteOrigins = Columns({"ID_BDG_SLS", "LN_BDG_SLS"});
const QStringList NoteOrigins =
    Columns({"ID_BDG_SLS", "LN_BDG_SLS", "ID_ORD_SLS", "LN_ORD_SLS", "ID_ORD_MNF", "LN_ORD_MNF"});

} // namespace

const QStringList& AddressBlock() {
    static const QStringList columns = [] {
        QStringList names;
        for (const TColumnDef& column : AddressColumns())
            names << column.Name;
        return names;
    }();
    return columns;
}

const TConversionSide& BudgetSlsSide() {
    static const TConversionSide side =
        SideOf<TBudgetsSlsModel, TBudgetSlsOrm>(&BdgSlsKind, TAppModule::amBudgetsSls);
    return side;
}

const TConversionSide& OrderSlsSide() {
    static const TConversionSide side =
        SideOf<TOrdSlsModel, TOrderSlsOrm>(&OrdSlsKind, TAppModule::amOrdersSls);
    return side;
}

const TConversionSide& DeliveryNSlsSide() {
    static const TConversionSide side =
        SideOf<TDlnSlsModel, TDeliveryNSlsOrm>(&DlnSlsKind, TAppModule::amDeliveryNSls);
    return side;
}

const TConversionSide& InvoiceSlsSide() {
    static const TConversionSide side =
        SideOf<TInvSlsModel, TInvoiceSlsOrm>(&InvSlsKind, TAppModule::amInvoicesSls);
    return side;
}

const QList<TConversionMember>& SalesConversionMembers() {
    using S = TSeriesController;
    static const QList<TConversionMember> members = [] {
        const QStringList copied = SalesHeaderColumns(true, true);
        const QStringList pointsLine = PricedLine + Columns({"PRI_POINTS", "PRI_WITH_TAX"});
        // An order stores whether the withholding was paid, which a quote does not say:
        // a new order starts with it not paid, as one made on its screen does.
        const QList<QPair<QString, QString>> notPaid{
            {QStringLiteral("WITHHOLDING_PAYED"), QStringLiteral("N")}};
        QList<TConversionMember> rows{
            Member("BudgetSlsToOrderSls", BudgetSlsSide(), OrderSlsSide(), &S::GetSerieOrdsFor,
                   SalesHeaderColumns(true, false), pointsLine, {}),
            Member("BudgetSlsToDeliveryNSls", BudgetSlsSide(), DeliveryNSlsSide(), &S::GetSerieDlnsFor,
                   copied, PricedLine, {}),
            Member("BudgetSlsToInvoiceSls", BudgetSlsSide(), InvoiceSlsSide(), &S::GetSerieInvsFor, copied,
                   PricedLine, {}),
            Member("OrderSlsToDeliveryNSls", OrderSlsSide(), DeliveryNSlsSide(), &S::GetSerieDlnsFor, copied,
                   PricedLine, QuoteOrigins),
            Member("OrderSlsToInvoiceSls", OrderSlsSide(), InvoiceSlsSide(), &S::GetSerieInvsFor, copied,
                   PricedLine, QuoteOrigins),
            Member("DeliveryNSlsToInvoiceSls", DeliveryNSlsSide(), InvoiceSlsSide(), &S::GetSerieInvsFor,
                   SalesHeaderColumns(false, true), PricedLine, NoteOrigins)};
        rows[0].HeaderDefaults = notPaid;
        TConversionMember& noteToInvoice = rows.last();
        noteToInvoice.Date = TConversionDate::cdSource;
        noteToInvoice.CustomerAddress = true;
        noteToInvoice.DueDates = true;
        return rows;
    }();
    return members;
}

const TConversionMember* FindSalesConversionMember(const QString& AName) {
    for (const TConversionMember& member : SalesConversionMembers())
        if (member.Name == AName) return &member;
    return nullptr;
}

const TConversionSide& OrderMnfSide() {
    static const TConversionSide side = [] {
        TConversionSide mnf = SideOf<TOrdersMnfModel, TOrderMnfOrm>(&OrdMnfKind, TAppModule::amOrdersMnf);
        mnf.Caption = QStringLiteral("Pedido Manufacturing");
        return mnf;
    }();
    return side;
}

namespace {

// A line made from another document expands as the line typed by hand does: it takes its
// item's measures and property values, which no sales line carries.
void CompleteOrderMnfLine(TSetup& ASetup, TCustomOrm& ALine) {
    TOrdersMnfModel(*ASetup.DBController(), ASetup.DisplayFormats(), false)
        .SetItemMeasuresToLine(dynamic_cast<TLinOrdMnfOrm&>(ALine));
}

// A manufacturing order as a quote's target is told as an order.
const TConversionSide& OrderMnfTargetSide() {
    static const TConversionSide side = [] {
        TConversionSide mnf = OrderMnfSide();
        mnf.Caption = QStringLiteral("Pedido (Manufacturing)");
        mnf.CompleteLine = &CompleteOrderMnfLine;
        return mnf;
    }();
    return side;
}

} // namespace

const TConversionSide& BudgetPrsSide() {
    static const TConversionSide side =
        PurchaseSideOf<TBudgetsPrsModel, TBudgetPrsOrm>(&BdgPrsKind, TAppModule::amBudgetsPrs);
    return side;
}

const TConversionSide& OrderPrsSide() {
    static const TConversionSide side =
        PurchaseSideOf<TOrdPrsModel, TOrderPrsOrm>(&OrdPrsKind, TAppModule::amOrdersPrs);
    return side;
}

const TConversionSide& DeliveryNPrsSide() {
    static const TConversionSide side =
        PurchaseSideOf<TDlnPrsModel, TDeliveryNPrsOrm>(&DlnPrsKind, TAppModule::amDeliveryNPrs);
    return side;
}

const TConversionSide& InvoicePrsSide() {
    static const TConversionSide side =
        PurchaseSideOf<TInvPrsModel, TInvoicePrsOrm>(&InvPrsKind, TAppModule::amInvoicesPrs);
    return side;
}

const QList<TConversionMember>& ManufacturingConversionMembers() {
    using S = TSeriesController;
    static const QList<TConversionMember> members = [] {
        const QStringList copied = SalesHeaderColumns(true, true);
        // A manufacturing line's price comes from its amounts, its taxes as they are.
        const QStringList plainLine = Columns({"CD_ITEM", "DESCRIPTION", "QTY_QUANTITY"});
        QList<TConversionMember> rows{Member("BudgetSlsToOrderMnf", BudgetSlsSide(), OrderMnfTargetSide(),
                                             &S::GetSerieOrdsFor, SalesHeaderColumns(true, false),
                                             Columns({"CD_ITEM", "DESCRIPTION", "QTY_QUANTITY", "PRI_UNIT",
                                                      "PRI_POINTS", "PRI_WITH_TAX"}),
                                             {}),
                                      Member("OrderMnfToDeliveryNSls", OrderMnfSide(), DeliveryNSlsSide(),
                                             &S::GetSerieDlnsFor, copied, plainLine, {}),
                                      Member("OrderMnfToInvoiceSls", OrderMnfSide(), InvoiceSlsSide(),
                                             &S::GetSerieInvsFor, copied, plainLine, {})};
        // The order series the quote names numbers manufacturing orders too. The flags
        // a manufacturing order and its lines require start as on a new one of its screen.
        TConversionMember& toOrder = rows[0];
        toOrder.AcceptedSeriesType = QStringLiteral("ORD_SLS");
        for (const char* column : {"WITHHOLDING_PAYED", "IS_CLAIM", "IS_URGENT"})
            toOrder.HeaderDefaults.append(qMakePair(QString::fromLatin1(column), QStringLiteral("N")));
        toOrder.LineDefaults = {{QStringLiteral("OK"), QStringLiteral("N")},
                                {QStringLiteral("ANNULLED"), QStringLiteral("N")},
                                {QStringLiteral("WHICH_DRAW"), QStringLiteral("1")}};
        for (qsizetype i = 1; i < rows.size(); ++i) {
            rows[i].KeepLineTaxes = true;
            rows[i].UnitPriceFromNet = true;
        }
        return rows;
    }();
    return members;
}

const QList<TConversionMember>& PurchaseConversionMembers() {
    using S = TSeriesController;
    static const QList<TConversionMember> members = [] {
        const QStringList header = PurchaseHeaderColumns();
        const QStringList pointsLine = PricedLine + Columns({"PRI_POINTS", "PRI_WITH_TAX"});
        const QStringList orderOrigins = Columns({"ID_BDG_PRS", "LN_BDG_PRS"});
        const QStringList noteOrigins = Columns({"ID_BDG_PRS", "LN_BDG_PRS", "ID_ORD_PRS", "LN_ORD_PRS"});
        return QList<TConversionMember>{Member("BudgetPrsToOrderPrs", BudgetPrsSide(), OrderPrsSide(),
                                               &S::GetSerieOrdsFor, header, pointsLine, {}),
                                        Member("BudgetPrsToDeliveryNPrs", BudgetPrsSide(), DeliveryNPrsSide(),
                                               &S::GetSerieDlnsFor, header, PricedLine, {}),
                                        Member("BudgetPrsToInvoicePrs", BudgetPrsSide(), InvoicePrsSide(),
                                               &S::GetSerieInvsFor, header, PricedLine, {}),
                                        Member("OrderPrsToDeliveryNPrs", OrderPrsSide(), DeliveryNPrsSide(),
                                               &S::GetSerieDlnsFor, header, PricedLine, orderOrigins),
                                        Member("OrderPrsToInvoicePrs", OrderPrsSide(), InvoicePrsSide(),
                                               &S::GetSerieInvsFor, header, PricedLine, orderOrigins),
                                        Member("DeliveryNPrsToInvoicePrs", DeliveryNPrsSide(),
                                               InvoicePrsSide(), &S::GetSerieInvsFor, header, PricedLine,
                                               noteOrigins)};
    }();
    return members;
}

const TConversionMember* FindConversionMember(const QString& AName) {
    for (const auto* members :
         {&SalesConversionMembers(), &ManufacturingConversionMembers(), &PurchaseConversionMembers()})
        for (const TConversionMember& member : *members)
            if (member.Name == AName) return &member;
    return nullptr;
}
