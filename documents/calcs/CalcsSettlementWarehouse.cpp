#include "CalcsDocumentsSteps.h"

using namespace Qt::Literals::StringLiterals;

namespace CalcsDocuments {

namespace {

// Adds a non-null field to a running sum that starts null.
void AddIfNotNull(TOrmField& sum, const TOrmField& value) {
    if (!value.IsNull()) sum.SetAsFixed(sum.AsFixed() + value.AsFixed());
}

// The totals of a settlement or warehouse output header, cleared before they are summed.
struct THeaderTotals {
    TOrmField& Net;
    TOrmField& Tax;
    TOrmField& Total;

    explicit THeaderTotals(const TCustomOrm& header)
        : Net(FieldOf(header, QStringLiteral("IMP_NET"))), Tax(FieldOf(header, QStringLiteral("IMP_TAX"))),
          Total(FieldOf(header, QStringLiteral("IMP_TOTAL"))) {
        Net.Clear();
        Tax.Clear();
        Total.Clear();
    }
};

} // namespace

void CalcSettlementLine(TCustomOrm& line) {
    const TOrmField& base = FieldOf(line, QStringLiteral("IMP_BASE"));
    const TOrmField& percent = FieldOf(line, QStringLiteral("PRC_COMMISSION"));
    const TOrmField& group = FieldOf(line, QStringLiteral("LN_GROUP"));
    TOrmField& commission = FieldOf(line, QStringLiteral("IMP_COMMISSION"));
    if (base.IsNull() || percent.IsNull()) {
        commission.Clear();
        return;
    }
    commission.SetAsFixed(PercentageAmount(base.AsFixed(), percent.AsFixed()));
    // A commission to discount.
    if (FlagIs(group, "C"_L1)) commission.SetAsFixed(InvertSign(commission.AsFixed()));
}

void CalcSettlementHeader(THeaderOrm& header) {
    const TOrmField& rate = FieldOf(header, QStringLiteral("PRC_TAX"));
    THeaderTotals totals(header);
    ForEachLiveLine(header, [&totals](const TCustomOrm& line) {
        AddIfNotNull(totals.Net, FieldOf(line, QStringLiteral("IMP_COMMISSION")));
    });
    if (!rate.IsNull()) totals.Tax.SetAsFixed(PercentageAmount(totals.Net.AsFixed(), rate.AsFixed()));
    totals.Total.SetAsFixed(totals.Net.AsFixed());
    AddIfNotNull(totals.Total, totals.Tax);
}

void CalcWarehouseLine(TCustomOrm& line, const TWarehouseLineNames& names) {
    const TOrmField& quantity = FieldOf(line, names.Quantity);
    const TOrmField& price = FieldOf(line, names.Price);
    TOrmField& value = FieldOf(line, QStringLiteral("IMP_WAREHOUSE"));
    TOrmField& rate = FieldOf(line, names.TaxRate);
    TOrmField& tax = FieldOf(line, names.Tax);
    TOrmField& total = FieldOf(line, QStringLiteral("IMP_TOTAL"));
    if (quantity.IsNull() || price.IsNull())
        value.Clear();
    else
        value.SetAsFixed(FixedProduct(quantity.AsFixed(), price.AsFixed()));
    ClearWhenZero(rate);
    if (value.IsNull() || rate.IsNull())
        tax.Clear();
    else
        tax.SetAsFixed(PercentageAmount(value.AsFixed(), rate.AsFixed()));
    if (value.IsNull()) {
        total.Clear();
        return;
    }
    total.SetAsFixed(value.AsFixed());
    AddIfNotNull(total, tax);
}

// Like every other header, it leaves out the lines deleted on the screen.
void CalcWarehouseOutputHeader(THeaderOrm& header) {
    THeaderTotals totals(header);
    ForEachLiveLine(header, [&totals](const TCustomOrm& line) {
        AddIfNotNull(totals.Net, FieldOf(line, QStringLiteral("IMP_WAREHOUSE")));
        AddIfNotNull(totals.Tax, FieldOf(line, QStringLiteral("IMP_TAX")));
    });
    if (!totals.Net.IsNull()) totals.Total.SetAsFixed(totals.Net.AsFixed());
    AddIfNotNull(totals.Total, totals.Tax);
}

} // namespace CalcsDocuments
