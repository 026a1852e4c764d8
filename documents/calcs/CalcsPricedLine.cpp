#include "CalcsDocumentsSteps.h"

using namespace Qt::Literals::StringLiterals;

namespace CalcsDocuments {

namespace {

struct TPricedLineFields {
    TOrmField& Quantity;
    TOrmField& Unit;
    TOrmField& Raw;
    TOrmField& DiscountPercent;
    TOrmField& Discount;
    TOrmField& Net;
    TOrmField& TaxRate;
    TOrmField& Tax;
    TOrmField& ApplySurcharge;
    TOrmField& SurchargeRate;
    TOrmField& Surcharge;
    TOrmField& Total;

    TPricedLineFields(const TCustomOrm& line, const TPricedLineKind& kind)
        : Quantity(FieldOf(line, QStringLiteral("QTY_QUANTITY"))),
          Unit(FieldOf(line, QStringLiteral("PRI_UNIT"))), Raw(FieldOf(line, QStringLiteral("IMP_RAW"))),
          DiscountPercent(FieldOf(line, kind.DiscountPercent)), Discount(FieldOf(line, kind.DiscountAmount)),
          Net(FieldOf(line, QStringLiteral("IMP_NET"))), TaxRate(FieldOf(line, QStringLiteral("PRC_TAX"))),
          Tax(FieldOf(line, QStringLiteral("IMP_TAX"))),
          ApplySurcharge(FieldOf(line, QStringLiteral("APPLY_SURCHARGE"))),
          SurchargeRate(FieldOf(line, QStringLiteral("PRC_SURCHARGE"))),
          Surcharge(FieldOf(line, QStringLiteral("IMP_SURCHARGE"))),
          Total(FieldOf(line, QStringLiteral("IMP_TOTAL"))) {}
};

// "P": points times the point value; "T": the tax-included price less its tax.
// Any other type leaves the unit price as entered.
void UnitPriceFromPriceType(const TCustomOrm& line, TPricedLineFields& f, const TOrmField& priceType,
                            const TOrmField& pointValue) {
    const QString type = priceType.AsString();
    if (priceType.IsNull() || type.isEmpty()) return;
    if (type.front() == u'P') {
        f.Unit.SetAsFixed(
            FixedProduct(FieldOf(line, QStringLiteral("PRI_POINTS")).AsFixed(), pointValue.AsFixed()));
    } else if (type.front() == u'T') {
        const TFixed withTax = FieldOf(line, QStringLiteral("PRI_WITH_TAX")).AsFixed();
        const TFixed rate = f.TaxRate.AsFixed();
        f.Unit.SetAsFixed(rate.IsZero() ? withTax
                                        : RatioPercentage(withTax, TFixed::FromInteger(100) + rate));
    }
}

void CalcGrossDiscountAndNet(TPricedLineFields& f) {
    if (f.Quantity.IsNull() || f.Unit.IsNull())
        f.Raw.Clear();
    else
        f.Raw.SetAsFixed(FixedProduct(f.Quantity.AsFixed(), f.Unit.AsFixed()));
    ClearWhenZero(f.DiscountPercent);
    if (f.Raw.IsNull() || f.DiscountPercent.IsNull())
        f.Discount.Clear();
    else
        f.Discount.SetAsFixed(PercentageAmount(f.Raw.AsFixed(), f.DiscountPercent.AsFixed()));
    if (f.Discount.IsNull())
        f.Net.SetAsFixed(f.Raw.AsFixed());
    else
        f.Net.SetAsFixed(f.Raw.AsFixed() - f.Discount.AsFixed());
}

// The amount of a percentage of the net, or null when either is missing.
void SetPercentageOfNet(const TPricedLineFields& f, const TOrmField& rate, TOrmField& amount) {
    if (f.Net.IsNull() || rate.IsNull())
        amount.Clear();
    else
        amount.SetAsFixed(PercentageAmount(f.Net.AsFixed(), rate.AsFixed()));
}

void CalcTaxAndSurcharge(TPricedLineFields& f) {
    ClearWhenZero(f.TaxRate);
    SetPercentageOfNet(f, f.TaxRate, f.Tax);
    if (FlagIs(f.ApplySurcharge, "Y"_L1)) {
        ClearWhenZero(f.SurchargeRate);
        SetPercentageOfNet(f, f.SurchargeRate, f.Surcharge);
    } else {
        // A surcharge left from an earlier calculation must not reach the total.
        f.SurchargeRate.Clear();
        f.Surcharge.Clear();
    }
}

void CalcTotal(TPricedLineFields& f) {
    if (f.Raw.IsNull()) {
        f.Total.Clear();
        return;
    }
    f.Total.SetAsFixed(f.Raw.AsFixed());
    if (!f.Discount.IsNull()) f.Total.SetAsFixed(f.Total.AsFixed() - f.Discount.AsFixed());
    if (!f.Tax.IsNull()) f.Total.SetAsFixed(f.Total.AsFixed() + f.Tax.AsFixed());
    if (!f.Surcharge.IsNull()) f.Total.SetAsFixed(f.Total.AsFixed() + f.Surcharge.AsFixed());
}

} // namespace

void CalcPricedLine(TCustomOrm& line, const TPricedLineKind& kind, const TOrmField* priceType,
                    const TOrmField* pointValue) {
    TPricedLineFields fields(line, kind);
    if (kind.PriceFromHeader) UnitPriceFromPriceType(line, fields, *priceType, *pointValue);
    CalcGrossDiscountAndNet(fields);
    CalcTaxAndSurcharge(fields);
    CalcTotal(fields);
}

} // namespace CalcsDocuments
