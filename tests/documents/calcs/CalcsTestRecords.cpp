#include "CalcsTestRecords.h"

#include "CalcsDocuments.h"

#include <stdexcept>

TTestPricedLineOrm::TTestPricedLineOrm(TPricedLineShape shape, const TDisplayFormats& formats)
    : TTestColumns(formats), FShape(shape) {
    Construct();
}

const char* TTestPricedLineOrm::DiscountPercentName() const {
    return FShape == TPricedLineShape::Manufacturing ? "PRC_VARIATION" : "PRC_DISC";
}

const char* TTestPricedLineOrm::DiscountAmountName() const {
    return FShape == TPricedLineShape::Manufacturing ? "IMP_VARIATION" : "IMP_DISC";
}

void TTestPricedLineOrm::Initialize() {
    std::vector<const char*> names;
    if (FShape != TPricedLineShape::PriceAsEntered) names = {"PRI_POINTS", "PRI_WITH_TAX"};
    names.insert(names.end(), {DiscountPercentName(), DiscountAmountName(), "QTY_QUANTITY", "PRI_UNIT",
                               "IMP_RAW", "IMP_NET", "PRC_TAX", "IMP_TAX", "APPLY_SURCHARGE", "PRC_SURCHARGE",
                               "IMP_SURCHARGE", "IMP_TOTAL", "IMP_REAL_NET", "PRI_REAL_UNIT"});
    Declare(names);
}

TTestPricedHeaderOrm::TTestPricedHeaderOrm(const TDisplayFormats& formats) : TTestColumns(formats) {
    Construct();
}

void TTestPricedHeaderOrm::Initialize() {
    Declare({"PRICE_TYPE",      "PRI_POINT_VALUE", "VAT_REGIME",      "SURCHARGE",       "CD_DISC_1",
             "CD_DISC_2",       "CD_DISC_3",       "PRC_DISC_1",      "PRC_DISC_2",      "PRC_DISC_3",
             "OVER_PREVIOUS_2", "OVER_PREVIOUS_3", "IMP_BASE_DISC_1", "IMP_BASE_DISC_2", "IMP_BASE_DISC_3",
             "IMP_DISC_1",      "IMP_DISC_2",      "IMP_DISC_3",      "IMP_RAW",         "IMP_DISCS",
             "IMP_NET",         "PRC_REAL_DISC",   "IMP_BASE_TAX_1",  "IMP_BASE_TAX_2",  "IMP_BASE_TAX_3",
             "PRC_TAX_1",       "PRC_TAX_2",       "PRC_TAX_3",       "IMP_TAX_1",       "IMP_TAX_2",
             "IMP_TAX_3",       "PRC_SURCHARGE_1", "PRC_SURCHARGE_2", "PRC_SURCHARGE_3", "IMP_SURCHARGE_1",
             "IMP_SURCHARGE_2", "IMP_SURCHARGE_3", "IMP_SUM_TAXES_1", "IMP_SUM_TAXES_2", "IMP_SUM_TAXES_3",
             "IMP_TAX",         "IMP_SURCHARGE",   "IMP_TAXES",       "IMP_TOTAL"});
}

TTestSettlementLineOrm::TTestSettlementLineOrm() : TTestColumns(TDisplayFormats()) {
    Construct();
}

void TTestSettlementLineOrm::Initialize() {
    Declare({"IMP_BASE", "PRC_COMMISSION", "LN_GROUP", "IMP_COMMISSION"});
}

TTestSettlementOrm::TTestSettlementOrm() : TTestColumns(TDisplayFormats()) {
    Construct();
}

void TTestSettlementOrm::Initialize() {
    Declare({"IMP_NET", "PRC_TAX", "IMP_TAX", "IMP_TOTAL"});
}

TTestWarehouseLineOrm::TTestWarehouseLineOrm(bool entry) : TTestColumns(TDisplayFormats()), FEntry(entry) {
    Construct();
}

void TTestWarehouseLineOrm::Initialize() {
    if (FEntry)
        Declare({"QTY_CANTIDAD", "PRI_UNIDAD", "IMP_WAREHOUSE", "PRC_IVA", "IMP_IVA", "IMP_TOTAL"});
    else
        Declare({"QTY_QUANTITY", "PRI_UNIT", "IMP_WAREHOUSE", "PRC_TAX", "IMP_TAX", "IMP_TOTAL"});
}

TTestWarehouseOrm::TTestWarehouseOrm(bool entry) : TTestColumns(TDisplayFormats()), FEntry(entry) {
    Construct();
}

void TTestWarehouseOrm::Initialize() {
    if (FEntry)
        Declare({"ID_ENTRY", "NM_ENTRY"});
    else
        Declare({"IMP_NET", "IMP_TAX", "IMP_TOTAL"});
}

void SetValue(TCustomOrm& record, const char* name, const char* value) {
    TOrmField& field = record.Field(QLatin1String(name));
    if (value)
        field.SetAsString(QString::fromUtf8(value));
    else
        field.Clear();
}

QString ValueText(const TCustomOrm& record, const char* name) {
    const TOrmField& field = record.Field(QLatin1String(name));
    if (field.IsNull()) return QStringLiteral("null");
    return IsTextKind(field.Kind()) ? field.AsString() : field.AsFixed().ToString();
}

namespace {

using TPricedLineCalc = void (*)(TCustomOrm&, const TOrmField&, const TOrmField&);

template <TPricedLineCalc Calc> void FromHeader(TCustomOrm& line, const TCustomOrm& header) {
    Calc(line, header.Field(QStringLiteral("PRICE_TYPE")), header.Field(QStringLiteral("PRI_POINT_VALUE")));
}

template <void (*Calc)(TCustomOrm&)> void AsEntered(TCustomOrm& line, const TCustomOrm&) {
    Calc(line);
}

using enum TPricedLineShape;
using T = TCalcsDocuments;

} // namespace

const TPricedKind PricedKinds[9] = {
    {"sales quote", PriceFromHeader, FromHeader<T::CalcLinBudgetSales>, T::CalcDocBudgetSales},
    {"sales order", PriceFromHeader, FromHeader<T::CalcLinOrderSales>, T::CalcDocOrderSales},
    {"sales delivery note", PriceAsEntered, AsEntered<T::CalcLinDeliveryNSales>, T::CalcDocDeliveryNSales},
    {"sales invoice", PriceAsEntered, AsEntered<T::CalcLinInvoiceSales>, T::CalcDocInvoiceSales},
    {"manufacturing order", Manufacturing, FromHeader<T::CalcLinOrderManufacturing>,
     T::CalcDocOrderManufacturing},
    {"purchase quote", PriceFromHeader, FromHeader<T::CalcLinBudgetPurchases>, T::CalcDocBudgetPurchases},
    {"purchase order", PriceFromHeader, FromHeader<T::CalcLinOrderPurchases>, T::CalcDocOrderPurchases},
    {"purchase delivery note", PriceAsEntered, AsEntered<T::CalcLinDeliveryNPurchases>,
     T::CalcDocDeliveryNPurchases},
    {"purchase invoice", PriceAsEntered, AsEntered<T::CalcLinInvoicePurchases>, T::CalcDocInvoicePurchases},
};

const TPricedKind& PricedKindNamed(const char* name) {
    for (const TPricedKind& kind : PricedKinds)
        if (qstrcmp(kind.Name, name) == 0) return kind;
    throw std::invalid_argument(name);
}
