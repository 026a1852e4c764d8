#include "ConversionMembers.h"

#include "ControllerSeries.h"
#include "Corvelan.Setup.h"
#include "DB_DocumentTables.h"
#include "ModelBudgetsSls.h"
#include "ModelDeliveryNSls.h"
#include "ModelInvoicesSls.h"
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
    return {AKind, AModule, &LoadWith<TModel>, &NewHeaderOf<THeader>, &SaveNewWith<TModel, THeader>};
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
        const auto member = [](const char* AName, const TConversionSide& ASource,
                               const TConversionSide& ATarget, TTargetSeriesOf ASeries, QStringList AHeader,
                               QStringList ALine, QStringList AOrigins) {
            TConversionMember row;
            row.Name = QLatin1String(AName);
            row.Source = &ASource;
            row.Target = &ATarget;
            row.TargetSeries = ASeries;
            row.HeaderColumns = std::move(AHeader);
            row.LineColumns = std::move(ALine);
            row.LineOrigins = std::move(AOrigins);
            return row;
        };
        QList<TConversionMember> rows{
            member("BudgetSlsToOrderSls", BudgetSlsSide(), OrderSlsSide(), &S::GetSerieOrdsFor,
                   SalesHeaderColumns(true, false), pointsLine, {}),
            member("BudgetSlsToDeliveryNSls", BudgetSlsSide(), DeliveryNSlsSide(), &S::GetSerieDlnsFor,
                   copied, PricedLine, {}),
            member("BudgetSlsToInvoiceSls", BudgetSlsSide(), InvoiceSlsSide(), &S::GetSerieInvsFor, copied,
                   PricedLine, {}),
            member("OrderSlsToDeliveryNSls", OrderSlsSide(), DeliveryNSlsSide(), &S::GetSerieDlnsFor, copied,
                   PricedLine, QuoteOrigins),
            member("OrderSlsToInvoiceSls", OrderSlsSide(), InvoiceSlsSide(), &S::GetSerieInvsFor, copied,
                   PricedLine, QuoteOrigins),
            member("DeliveryNSlsToInvoiceSls", DeliveryNSlsSide(), InvoiceSlsSide(), &S::GetSerieInvsFor,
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
