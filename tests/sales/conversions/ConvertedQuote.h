#pragma once

// The shipped products quoted and converted into a manufacturing order, for the tests and
// the benchmark of the converted lines.
#include "ControllerConversions.h"
#include "ControllerSeries.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Setup.h"
#include "ModelBudgetsSls.h"
#include "ModelOrdersMnf.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"

#include <QStringList>

#include <memory>

// A quote "QUOTE-1" of series BS1 and schema "Venta" with one line per product (1 at 100,
// the item's tax), converted into a manufacturing order; the order as stored, its lines
// with their compositions loaded. Both documents are read in AFormats.
inline std::unique_ptr<TOrderMnfOrm> ConvertedQuoteOfProducts(TSetup& ASetup, TOrdersMnfModel& AOrders,
                                                              const TDisplayFormats& AFormats,
                                                              const QStringList& AProducts) {
    auto quote = NewTestQuote(QStringLiteral("QUOTE-1"), QStringLiteral("BS1"));
    SetTestText(*quote, "CD_SCHEMA", QStringLiteral("Venta"));
    for (const QString& product : AProducts) {
        TCustomOrm& line = AddTestSalesLine(*quote, product, QStringLiteral("1"), QStringLiteral("100"));
        SetTestText(line, "CD_ITEM", product);
        SetTestText(line, "CD_TAX", AOrders.GetCD_TAX(product));
    }
    CalculateTestDocument(*quote, BdgSlsKind());
    TSeriesController series(ASetup);
    TBudgetsSlsModel(*ASetup.DBController(), AFormats, true)
        .SaveDocument(series, *quote, TNumbering::nmFix, true);
    const TIdDocument made = TConversionsController(ASetup).BudgetSlsToOrderMnf(QStringLiteral("QUOTE-1"));
    auto order = AOrders.LoadDocument(made.ID_DOC_TARGET);
    for (const auto& line : order->Lines)
        AOrders.LoadComposition(*line);
    return order;
}
