#pragma once

#include "ORMBudgetSls.h"

// The totals of every line and of the quote, as the editor computes them.
inline void Calculate(TBudgetSlsOrm& quote) {
    const TDocumentKind& kind = BdgSlsKind();
    for (auto& line : quote.Lines) {
        line->Edit();
        kind.CalcLine(*line, quote);
        line->Post();
    }
    quote.Edit();
    kind.CalcDoc(quote);
    quote.Post();
}
