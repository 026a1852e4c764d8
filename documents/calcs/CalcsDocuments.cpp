#include "CalcsDocuments.h"

#include "CalcsDocumentsSteps.h"

using namespace CalcsDocuments;
using namespace Qt::Literals::StringLiterals;

namespace {

const TPricedLineKind PricedFromHeader{true, QStringLiteral("PRC_DISC"), QStringLiteral("IMP_DISC")};
const TPricedLineKind PricedAsEntered{false, QStringLiteral("PRC_DISC"), QStringLiteral("IMP_DISC")};
const TPricedLineKind ManufacturingLine{true, QStringLiteral("PRC_VARIATION"),
                                        QStringLiteral("IMP_VARIATION")};

const TPricedHeaderKind PlainHeader{false, false};
const TPricedHeaderKind BudgetSalesHeader{false, true};
const TPricedHeaderKind OrderSalesHeader{true, false};

const TWarehouseLineNames EntryLine{QStringLiteral("QTY_CANTIDAD"), QStringLiteral("PRI_UNIDAD"),
                                    QStringLiteral("PRC_IVA"), QStringLiteral("IMP_IVA")};
const TWarehouseLineNames OutputLine{QStringLiteral("QTY_QUANTITY"), QStringLiteral("PRI_UNIT"),
                                     QStringLiteral("PRC_TAX"), QStringLiteral("IMP_TAX")};

} // namespace

void TCalcsDocuments::CalcLinBudgetSales(TCustomOrm& line, const TOrmField& priceType,
                                         const TOrmField& pointValue) {
    CalcPricedLine(line, PricedFromHeader, &priceType, &pointValue);
}

void TCalcsDocuments::CalcLinOrderSales(TCustomOrm& line, const TOrmField& priceType,
                                        const TOrmField& pointValue) {
    CalcPricedLine(line, PricedFromHeader, &priceType, &pointValue);
}

void TCalcsDocuments::CalcLinDeliveryNSales(TCustomOrm& line) {
    CalcPricedLine(line, PricedAsEntered, nullptr, nullptr);
}

void TCalcsDocuments::CalcLinInvoiceSales(TCustomOrm& line) {
    CalcPricedLine(line, PricedAsEntered, nullptr, nullptr);
}

void TCalcsDocuments::CalcLinOrderManufacturing(TCustomOrm& line, const TOrmField& priceType,
                                                const TOrmField& pointValue) {
    CalcPricedLine(line, ManufacturingLine, &priceType, &pointValue);
}

void TCalcsDocuments::CalcLinBudgetPurchases(TCustomOrm& line, const TOrmField& priceType,
                                             const TOrmField& pointValue) {
    CalcPricedLine(line, PricedFromHeader, &priceType, &pointValue);
}

void TCalcsDocuments::CalcLinOrderPurchases(TCustomOrm& line, const TOrmField& priceType,
                                            const TOrmField& pointValue) {
    CalcPricedLine(line, PricedFromHeader, &priceType, &pointValue);
}

void TCalcsDocuments::CalcLinDeliveryNPurchases(TCustomOrm& line) {
    CalcPricedLine(line, PricedAsEntered, nullptr, nullptr);
}

void TCalcsDocuments::CalcLinInvoicePurchases(TCustomOrm& line) {
    CalcPricedLine(line, PricedAsEntered, nullptr, nullptr);
}

void TCalcsDocuments::CalcDocBudgetSales(THeaderOrm& header) {
    CalcPricedHeader(header, BudgetSalesHeader);
}

void TCalcsDocuments::CalcDocOrderSales(THeaderOrm& header) {
    CalcPricedHeader(header, OrderSalesHeader);
}

void TCalcsDocuments::CalcDocDeliveryNSales(THeaderOrm& header) {
    CalcPricedHeader(header, PlainHeader);
}

void TCalcsDocuments::CalcDocInvoiceSales(THeaderOrm& header) {
    CalcPricedHeader(header, PlainHeader);
}

void TCalcsDocuments::CalcDocOrderManufacturing(THeaderOrm& header) {
    CalcPricedHeader(header, PlainHeader);
}

void TCalcsDocuments::CalcDocBudgetPurchases(THeaderOrm& header) {
    CalcPricedHeader(header, PlainHeader);
}

void TCalcsDocuments::CalcDocOrderPurchases(THeaderOrm& header) {
    CalcPricedHeader(header, PlainHeader);
}

void TCalcsDocuments::CalcDocDeliveryNPurchases(THeaderOrm& header) {
    CalcPricedHeader(header, PlainHeader);
}

void TCalcsDocuments::CalcDocInvoicePurchases(THeaderOrm& header) {
    CalcPricedHeader(header, PlainHeader);
}

void TCalcsDocuments::CalcLinSettleCommission(TCustomOrm& line) {
    CalcSettlementLine(line);
}

void TCalcsDocuments::CalcDocSettleCommission(THeaderOrm& header) {
    CalcSettlementHeader(header);
}

void TCalcsDocuments::CalcLinWHEntry(TCustomOrm& line) {
    CalcWarehouseLine(line, EntryLine);
}

void TCalcsDocuments::CalcDocWHEntry(THeaderOrm&) {}

void TCalcsDocuments::CalcLinWHOutput(TCustomOrm& line) {
    CalcWarehouseLine(line, OutputLine);
}

void TCalcsDocuments::CalcDocWHOutput(THeaderOrm& header) {
    CalcWarehouseOutputHeader(header);
}

bool TCalcsDocuments::TotalsComputed(const TCustomOrm& header) {
    return !FieldOf(header, QStringLiteral("IMP_TOTAL")).IsNull();
}
