#include "CalcsDocumentsSteps.h"

#include "Corvelan.Exceptions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace CalcsDocuments {

namespace {

constexpr int SlotCount = 3;

// The header's numbered columns, CD_DISC_1 to IMP_SUM_TAXES_3.
enum TNumbered {
    CdDisc,
    PrcDisc,
    ImpBaseDisc,
    ImpDisc,
    OverPrevious,
    ImpBaseTax,
    PrcTax,
    ImpTax,
    PrcSurcharge,
    ImpSurcharge,
    ImpSumTaxes,
    NumberedCount
};

TOrmField* Slot(const TCustomOrm& header, TNumbered column, int k) {
    // Named once: a header is computed on every change of a line.
    static const auto names = [] {
        const char* const prefixes[NumberedCount] = {
            "CD_DISC_", "PRC_DISC_", "IMP_BASE_DISC_", "IMP_DISC_",      "OVER_PREVIOUS_", "IMP_BASE_TAX_",
            "PRC_TAX_", "IMP_TAX_",  "PRC_SURCHARGE_", "IMP_SURCHARGE_", "IMP_SUM_TAXES_"};
        std::array<std::array<QString, SlotCount>, NumberedCount> all;
        for (int c = 0; c < NumberedCount; ++c)
            for (int i = 0; i < SlotCount; ++i)
                all[c][i] = QLatin1String(prefixes[c]) + QString::number(i + 1);
        return all;
    }();
    return &header.Field(names[column][k]);
}

struct THeaderDiscount {
    TOrmField* Code;
    TOrmField* Percent;
    TOrmField* Base;
    TOrmField* Amount;
    TOrmField* OverPrevious; // none on the first discount
};

struct TTaxSlot {
    TOrmField* Base;
    TOrmField* Rate;
    TOrmField* Tax;
    TOrmField* SurchargeRate;
    TOrmField* Surcharge;
    TOrmField* Sum;
};

struct THeaderFields {
    TOrmField& VatRegime;
    TOrmField& Surcharge;
    TOrmField& Raw;
    TOrmField& Discounts;
    TOrmField& Net;
    TOrmField& RealDiscount;
    TOrmField& Tax;
    TOrmField& SurchargeSum;
    TOrmField& Taxes;
    TOrmField& Total;
    std::array<THeaderDiscount, SlotCount> Discount;
    std::array<TTaxSlot, SlotCount> Slots;

    explicit THeaderFields(const TCustomOrm& h)
        : VatRegime(FieldOf(h, QStringLiteral("VAT_REGIME"))),
          Surcharge(FieldOf(h, QStringLiteral("SURCHARGE"))), Raw(FieldOf(h, QStringLiteral("IMP_RAW"))),
          Discounts(FieldOf(h, QStringLiteral("IMP_DISCS"))), Net(FieldOf(h, QStringLiteral("IMP_NET"))),
          RealDiscount(FieldOf(h, QStringLiteral("PRC_REAL_DISC"))),
          Tax(FieldOf(h, QStringLiteral("IMP_TAX"))),
          SurchargeSum(FieldOf(h, QStringLiteral("IMP_SURCHARGE"))),
          Taxes(FieldOf(h, QStringLiteral("IMP_TAXES"))), Total(FieldOf(h, QStringLiteral("IMP_TOTAL"))) {
        for (int k = 0; k < SlotCount; ++k) {
            Discount[k] = {Slot(h, CdDisc, k), Slot(h, PrcDisc, k), Slot(h, ImpBaseDisc, k),
                           Slot(h, ImpDisc, k), k ? Slot(h, OverPrevious, k) : nullptr};
            Slots[k] = {Slot(h, ImpBaseTax, k),   Slot(h, PrcTax, k),       Slot(h, ImpTax, k),
                        Slot(h, PrcSurcharge, k), Slot(h, ImpSurcharge, k), Slot(h, ImpSumTaxes, k)};
        }
    }
};

struct TLiveLine {
    TCustomOrm* Record;
    TOrmField* Net;
    TOrmField* TaxRate;
    TOrmField* SurchargeRate;
    TOrmField* Quantity;
    TOrmField* RealNet;
    TOrmField* RealUnit;
    // What the first pass read and the later ones wrote: over many lines each pass would
    // read the fields from memory again.
    std::optional<TFixed> NetValue; // none while the net is null
    std::optional<TFixed> Rate;
    std::optional<TFixed> RealNetValue; // once written
};

// The columns of the lines the header reads, found once for lines of one shape.
struct TLineColumns {
    TFieldHandle Net{QStringLiteral("IMP_NET")};
    TFieldHandle TaxRate{QStringLiteral("PRC_TAX")};
    TFieldHandle SurchargeRate{QStringLiteral("PRC_SURCHARGE")};
    TFieldHandle Quantity{QStringLiteral("QTY_QUANTITY")};
    TFieldHandle RealNet{QStringLiteral("IMP_REAL_NET")};
    TFieldHandle RealUnit{QStringLiteral("PRI_REAL_UNIT")};

    void Prefetch(const TCustomOrm& record) const {
        for (const TFieldHandle* column : {&Net, &TaxRate, &SurchargeRate, &Quantity, &RealNet, &RealUnit})
            record.PrefetchField(*column);
    }
};

// A tax rate met on the lines, with the surcharge percentage of its first line.
struct TRate {
    TFixed Rate;
    TFixed Surcharge;
};

void AddToGross(THeaderFields& h, TLiveLine& line, const TPricedHeaderKind& kind) {
    if (line.Net->IsNull()) return;
    line.NetValue = line.Net->AsFixed();
    const TFixed gross = h.Raw.AsFixed() + *line.NetValue;
    h.Raw.SetAsFixed(kind.CentRoundedGross ? RoundToCentsThroughDouble(gross) : gross);
}

void AddRate(std::vector<TRate>& rates, TLiveLine& line) {
    if (line.TaxRate->IsNull()) return;
    const TFixed rate = line.TaxRate->AsFixed();
    line.Rate = rate;
    const auto known = [rate](const TRate& r) { return r.Rate == rate; };
    if (std::none_of(rates.begin(), rates.end(), known))
        rates.push_back({rate, line.SurchargeRate->AsFixed()});
}

// The lines not deleted, in list order, with the gross from their nets and their distinct
// rates in ascending order: one pass that reads each line's fields while they are at hand.
std::vector<TLiveLine> CollectGrossAndRates(THeaderFields& h, const THeaderOrm& header, TLineColumns& columns,
                                            std::vector<TRate>& rates, const TPricedHeaderKind& kind) {
    std::vector<TLiveLine> lines;
    const qsizetype count = header.LineCount();
    lines.reserve(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        if (i + RecordsAhead < count) header.LineAt(i + RecordsAhead).PrefetchRecord();
        // The handles know where the fields lie from the first line on.
        if (i > 0 && i + FieldsAhead < count) columns.Prefetch(header.LineAt(i + FieldsAhead));
        TCustomOrm& record = header.LineAt(i);
        if (record.LineState == rsDeleted) continue;
        TLiveLine& line = lines.emplace_back(TLiveLine{&record,
                                                       &record.Field(columns.Net),
                                                       &record.Field(columns.TaxRate),
                                                       &record.Field(columns.SurchargeRate),
                                                       nullptr,
                                                       nullptr,
                                                       nullptr,
                                                       {},
                                                       {},
                                                       {}});
        AddToGross(h, line, kind);
        AddRate(rates, line);
        // The real values of a line with a net, the real net of a line with a rate.
        if (line.NetValue || line.Rate) line.RealNet = &record.Field(columns.RealNet);
        if (line.NetValue) {
            line.Quantity = &record.Field(columns.Quantity);
            line.RealUnit = &record.Field(columns.RealUnit);
        }
    }
    std::sort(rates.begin(), rates.end(), [](const TRate& a, const TRate& b) { return a.Rate < b.Rate; });
    return lines;
}

// Each discount takes its base from the previous one's, or from what it left.
void ApplyDiscount(THeaderFields& h, int k) {
    const THeaderDiscount& d = h.Discount[k];
    if (d.Code->IsNull()) {
        d.Base->Clear();
        d.Amount->Clear();
        return;
    }
    if (k == 0) {
        d.Base->SetAsFixed(h.Raw.AsFixed());
    } else {
        const THeaderDiscount& previous = h.Discount[k - 1];
        TFixed base = previous.Base->AsFixed();
        if (FlagIs(*d.OverPrevious, "Y"_L1)) base = base - previous.Amount->AsFixed();
        d.Base->SetAsFixed(base);
    }
    d.Amount->SetAsFixed(PercentageAmount(d.Base->AsFixed(), d.Percent->AsFixed()));
    h.Net.SetAsFixed(h.Net.AsFixed() - d.Amount->AsFixed());
    h.Discounts.SetAsFixed(k == 0 ? d.Amount->AsFixed() : h.Discounts.AsFixed() + d.Amount->AsFixed());
}

void ApplyDiscounts(THeaderFields& h) {
    h.Net.SetAsFixed(h.Raw.AsFixed());
    for (int k = 0; k < SlotCount; ++k)
        ApplyDiscount(h, k);
    if (h.Raw.AsFixed().IsZero() || h.Discount[0].Code->IsNull())
        h.RealDiscount.SetAsFixed(TFixed());
    else
        h.RealDiscount.SetAsFixed(RatioPercentage(h.Discounts.AsFixed(), h.Raw.AsFixed()));
}

void SetRealValues(const THeaderFields& h, TLiveLine& line) {
    line.RealNet->SetAsFixed(AmountLessPercentage(*line.NetValue, h.RealDiscount.AsFixed()));
    line.RealNetValue = line.RealNet->AsFixed();
    const TFixed quantity = line.Quantity->AsFixed();
    if (quantity.IsZero())
        line.RealUnit->Clear();
    else
        line.RealUnit->SetAsFixed(UnitDivision(*line.RealNetValue, quantity));
}

// A posted line that already holds its real values is left as it is: on every change of
// a line the header computes all of them again, and most stay the same. A value that
// cannot be computed is left to the writing, which fails as it always has.
bool HoldsRealValues(const THeaderFields& h, TLiveLine& line) {
    if (line.Record->DataSet().CanModify()) return false;
    try {
        const TFixed realNet = AmountLessPercentage(*line.NetValue, h.RealDiscount.AsFixed());
        if (!line.RealNet->HoldsFixed(realNet)) return false;
        const TFixed kept = line.RealNet->AsFixed();
        const TFixed quantity = line.Quantity->AsFixed();
        if (quantity.IsZero() ? !line.RealUnit->IsNull()
                              : !line.RealUnit->HoldsFixed(UnitDivision(kept, quantity)))
            return false;
        line.RealNetValue = kept;
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// The line is posted, so a change the user can see marks it to be saved; the
// record's own change test ignores amounts. Only a changed value is shown to compare.
void SpreadRealDiscount(const THeaderFields& h, TLiveLine& line, const TPricedHeaderKind& kind) {
    if (HoldsRealValues(h, line)) return;
    TCustomOrm& record = *line.Record;
    TOrmField& realNet = *line.RealNet;
    const bool watched = record.LineState == rsUnchanged;
    const TFieldValue before = watched ? realNet.Value() : TFieldValue();
    if (!record.DataSet().CanModify()) record.Edit();
    try {
        SetRealValues(h, line);
    } catch (...) {
        if (kind.PostLineOnFailure) record.Post();
        throw;
    }
    record.Post();
    if (watched && realNet.Value() != before && realNet.DisplayText() != realNet.DisplayTextOf(before))
        record.LineState = rsModified;
}

void SpreadRealDiscounts(const THeaderFields& h, std::vector<TLiveLine>& lines,
                         const TPricedHeaderKind& kind) {
    const size_t count = lines.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * FieldsAhead < count && lines[i + 2 * FieldsAhead].NetValue) {
            const TLiveLine& ahead = lines[i + 2 * FieldsAhead];
            for (const TOrmField* field : {ahead.Quantity, ahead.RealNet, ahead.RealUnit})
                __builtin_prefetch(field);
            ahead.Record->PrefetchRecord();
        }
        // The values lie apart from the line's fields: asked for once the fields have come.
        if (const size_t near = i + FieldsAhead; near < count && lines[near].NetValue)
            for (const TOrmField* field : {lines[near].Quantity, lines[near].RealNet, lines[near].RealUnit})
                field->PrefetchValue();
        if (lines[i].NetValue) SpreadRealDiscount(h, lines[i], kind);
    }
}

void ClearTaxSlots(THeaderFields& h) {
    for (const TTaxSlot& slot : h.Slots)
        for (TOrmField* field :
             {slot.Base, slot.Rate, slot.Tax, slot.SurchargeRate, slot.Surcharge, slot.Sum})
            field->Clear();
    h.Tax.Clear();
    h.SurchargeSum.Clear();
}

// Slot 1 takes the highest rate.
void AssignSlots(THeaderFields& h, const std::vector<TRate>& rates) {
    if (rates.size() > SlotCount)
        throw Exception(QStringLiteral("No se permiten más de tres IMPUESTOS diferentes por documento"));
    const bool surcharge = FlagIs(h.Surcharge, "Y"_L1);
    for (size_t k = 0; k < rates.size(); ++k) {
        const TRate& rate = rates[rates.size() - 1 - k];
        h.Slots[k].Rate->SetAsFixed(rate.Rate);
        if (surcharge) h.Slots[k].SurchargeRate->SetAsFixed(rate.Surcharge);
    }
}

const TTaxSlot& SlotOfRate(const THeaderFields& h, TFixed rate) {
    for (const TTaxSlot& slot : h.Slots)
        if (!slot.Rate->IsNull() && slot.Rate->AsFixed() == rate) return slot;
    throw Exception(QStringLiteral("Atiende Ostrabello: Algo falla al recopilar información sobre los IVAs"));
}

void AddTaxBases(const THeaderFields& h, const std::vector<TLiveLine>& lines) {
    for (const TLiveLine& line : lines) {
        if (!line.Rate) continue;
        const TFixed realNet = line.RealNetValue ? *line.RealNetValue : line.RealNet->AsFixed();
        if (realNet.IsZero()) continue;
        const TTaxSlot& slot = SlotOfRate(h, *line.Rate);
        slot.Base->SetAsFixed(slot.Base->AsFixed() + realNet);
    }
}

// The slot's percentage of its base, summed into the header.
void AddSlotAmount(const TOrmField& base, const TOrmField& rate, TOrmField& amount, int k, TOrmField& sum) {
    amount.SetAsFixed(PercentageAmount(base.AsFixed(), rate.AsFixed()));
    sum.SetAsFixed(k == 0 ? amount.AsFixed() : sum.AsFixed() + amount.AsFixed());
}

void CalcSlotTaxes(THeaderFields& h) {
    for (int k = 0; k < SlotCount; ++k) {
        const TTaxSlot& slot = h.Slots[k];
        if (slot.Rate->IsNull()) continue;
        AddSlotAmount(*slot.Base, *slot.Rate, *slot.Tax, k, h.Tax);
        slot.Sum->SetAsFixed(slot.Tax->AsFixed());
    }
    for (int k = 0; k < SlotCount; ++k) {
        const TTaxSlot& slot = h.Slots[k];
        if (slot.SurchargeRate->IsNull()) continue;
        AddSlotAmount(*slot.Base, *slot.SurchargeRate, *slot.Surcharge, k, h.SurchargeSum);
        slot.Sum->SetAsFixed(slot.Sum->AsFixed() + slot.Surcharge->AsFixed());
    }
}

void CalcTotal(THeaderFields& h) {
    h.Total.SetAsFixed(h.Net.AsFixed());
    if (!h.Tax.IsNull()) h.Taxes.SetAsFixed(h.Tax.AsFixed());
    if (!h.SurchargeSum.IsNull()) h.Taxes.SetAsFixed(h.Taxes.AsFixed() + h.SurchargeSum.AsFixed());
    if (!h.Taxes.IsNull()) h.Total.SetAsFixed(h.Total.AsFixed() + h.Taxes.AsFixed());
}

} // namespace

void CalcPricedHeader(THeaderOrm& header, const TPricedHeaderKind& kind) {
    THeaderFields h(header);
    for (TOrmField* field :
         {&h.RealDiscount, &h.Raw, &h.Net, &h.Discounts, &h.Tax, &h.SurchargeSum, &h.Taxes, &h.Total})
        field->Clear();
    TLineColumns columns;
    std::vector<TRate> rates;
    std::vector<TLiveLine> lines = CollectGrossAndRates(h, header, columns, rates, kind);
    ApplyDiscounts(h);
    SpreadRealDiscounts(h, lines, kind);
    ClearTaxSlots(h);
    // Other regimes carry no tax.
    if (FlagIs(h.VatRegime, "N"_L1) || FlagIs(h.VatRegime, "Y"_L1)) {
        AssignSlots(h, rates);
        AddTaxBases(h, lines);
        CalcSlotTaxes(h);
    }
    CalcTotal(h);
}

} // namespace CalcsDocuments
