#pragma once

#include "Corvelan.DisplayFormats.h"

// The display formats a new enterprise starts with: amounts, prices and quantities with
// thousands and two decimals, percentages alike, days as dd/mm/yyyy.
inline TDisplayFormats EnterpriseFormats() {
    TDisplayFormats formats;
    for (QString* format : {&formats.ImportFormat, &formats.PriceFormat, &formats.QuantityFormat})
        *format = QStringLiteral("#,##0.00;-#,##0.00;");
    formats.PercentFormat = QStringLiteral("#,##0.00%;-#,##0.00%;");
    formats.DateFormat = QStringLiteral("dd/mm/yyyy");
    return formats;
}
