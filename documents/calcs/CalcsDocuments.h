#pragma once

#include "ORMHeader.h"

#include <QString>

// The money of the documents: line amounts, header totals, commission settlements
// and warehouse records. Stateless: each operation reads the record's fields,
// writes its results into them (stored, then read back for the next step) and
// raises Exception on failure, leaving the fields written so far.
//
// A record only has to carry the columns its operation names (a missing one
// raises "Field 'X' not found"); they are looked up once per call.
//
// Priced line (quotes, orders, delivery notes, invoices, manufacturing orders):
//   QTY_QUANTITY, PRI_UNIT, IMP_RAW, PRC_DISC, IMP_DISC, IMP_NET, PRC_TAX, IMP_TAX,
//   APPLY_SURCHARGE, PRC_SURCHARGE, IMP_SURCHARGE, IMP_TOTAL; the manufacturing line
//   has PRC_VARIATION and IMP_VARIATION for PRC_DISC and IMP_DISC. Lines priced
//   from the header's price type also carry PRI_POINTS and PRI_WITH_TAX. The header
//   operation writes IMP_REAL_NET and PRI_REAL_UNIT of every live line.
// Priced header (in edit or insert state): VAT_REGIME, SURCHARGE, CD_DISC_k,
//   PRC_DISC_k, IMP_BASE_DISC_k, IMP_DISC_k (k = 1..3), OVER_PREVIOUS_2,
//   OVER_PREVIOUS_3, IMP_RAW, IMP_DISCS, IMP_NET, PRC_REAL_DISC, IMP_BASE_TAX_k,
//   PRC_TAX_k, IMP_TAX_k, PRC_SURCHARGE_k, IMP_SURCHARGE_k, IMP_SUM_TAXES_k,
//   IMP_TAX, IMP_SURCHARGE, IMP_TAXES, IMP_TOTAL.
// Settlement line: IMP_BASE, PRC_COMMISSION, LN_GROUP, IMP_COMMISSION; header:
//   IMP_NET, PRC_TAX, IMP_TAX, IMP_TOTAL.
// Warehouse entry line: QTY_CANTIDAD, PRI_UNIDAD, IMP_WAREHOUSE, PRC_IVA, IMP_IVA,
//   IMP_TOTAL; output line: QTY_QUANTITY, PRI_UNIT, IMP_WAREHOUSE, PRC_TAX, IMP_TAX,
//   IMP_TOTAL; output header: IMP_NET, IMP_TAX, IMP_TOTAL.
class TCalcsDocuments final {
public:
    TCalcsDocuments() = delete;

    static QString GetVersion() { return QStringLiteral("1.00"); }

    // Line operations. Those taking the header's PRICE_TYPE and PRI_POINT_VALUE
    // fields derive the unit price from them ("P" points, "T" tax included).
    static void CalcLinBudgetSales(TCustomOrm& line, const TOrmField& priceType, const TOrmField& pointValue);
    static void CalcLinOrderSales(TCustomOrm& line, const TOrmField& priceType, const TOrmField& pointValue);
    static void CalcLinDeliveryNSales(TCustomOrm& line);
    static void CalcLinInvoiceSales(TCustomOrm& line);
    static void CalcLinOrderManufacturing(TCustomOrm& line, const TOrmField& priceType,
                                          const TOrmField& pointValue);
    static void CalcLinBudgetPurchases(TCustomOrm& line, const TOrmField& priceType,
                                       const TOrmField& pointValue);
    static void CalcLinOrderPurchases(TCustomOrm& line, const TOrmField& priceType,
                                      const TOrmField& pointValue);
    static void CalcLinDeliveryNPurchases(TCustomOrm& line);
    static void CalcLinInvoicePurchases(TCustomOrm& line);

    // Header operations: totals from the live lines, and each live line's real net.
    // More than three tax rates raise "No se permiten más de tres IMPUESTOS
    // diferentes por documento" and leave IMP_TOTAL null (see TotalsComputed).
    static void CalcDocBudgetSales(THeaderOrm& header);
    static void CalcDocOrderSales(THeaderOrm& header);
    static void CalcDocDeliveryNSales(THeaderOrm& header);
    static void CalcDocInvoiceSales(THeaderOrm& header);
    static void CalcDocOrderManufacturing(THeaderOrm& header);
    static void CalcDocBudgetPurchases(THeaderOrm& header);
    static void CalcDocOrderPurchases(THeaderOrm& header);
    static void CalcDocDeliveryNPurchases(THeaderOrm& header);
    static void CalcDocInvoicePurchases(THeaderOrm& header);

    static void CalcLinSettleCommission(TCustomOrm& line);
    static void CalcDocSettleCommission(THeaderOrm& header);
    static void CalcLinWHEntry(TCustomOrm& line);
    // The entry header holds no amounts: nothing to do.
    static void CalcDocWHEntry(THeaderOrm& header);
    static void CalcLinWHOutput(TCustomOrm& line);
    static void CalcDocWHOutput(THeaderOrm& header);

    // Whether the last header operation on a priced header ran to its end; a
    // document must not be saved while it did not.
    static bool TotalsComputed(const TCustomOrm& header);
};
