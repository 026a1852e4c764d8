#include "CalcsFigures.h"

#include "CalcsDocuments.h"
#include "CalcsDocumentsSteps.h"
#include "Corvelan.FixedCents.h"

#include <array>
#include <vector>

using namespace CalcsDocuments;

namespace {

constexpr int SlotCount = 3;

TFixed Cents(const TOrmField& AField) {
    return FigureCents(AField.AsFixed(), AField.Scale());
}

// The field as it is to print: left as it is when it prints so already, else set to it.
void PrintAs(TOrmField& AField, TFixed ACents) {
    if (!AField.IsNull() && Cents(AField) != ACents) AField.SetAsFixed(ACents);
}

TOrmField& SlotField(const THeaderOrm& AHeader, const char* APrefix, int AK) {
    return AHeader.Field(QLatin1String(APrefix) + QString::number(AK + 1));
}

// What the net holds beyond the tax bases: the real nets of the live lines without a tax
// rate, less those a line with a rate and no net of its own brings into a base.
TFixed NetBesideBases(const THeaderOrm& AHeader) {
    TFixed beside;
    ForEachLiveLine(AHeader, [&beside](const TCustomOrm& ALine) {
        const bool net = !ALine.Field(QStringLiteral("IMP_NET")).IsNull();
        const bool rate = !ALine.Field(QStringLiteral("PRC_TAX")).IsNull();
        if (net && !rate) beside = beside + ALine.Field(QStringLiteral("IMP_REAL_NET")).AsFixed();
        if (!net && rate) beside = beside - ALine.Field(QStringLiteral("IMP_REAL_NET")).AsFixed();
    });
    return beside;
}

// The bases to print: their parts of the net beside what no base holds, to the cent.
std::array<TFixed, SlotCount> PrintedBases(const THeaderOrm& AHeader) {
    std::vector<int> withBase;
    std::vector<TFixed> parts;
    for (int k = 0; k < SlotCount; ++k)
        if (const TOrmField& base = SlotField(AHeader, "IMP_BASE_TAX_", k); !base.IsNull()) {
            withBase.push_back(k);
            parts.push_back(base.AsFixed());
        }
    const TFixed whole =
        Cents(AHeader.Field(QStringLiteral("IMP_NET"))) - FigureCents(NetBesideBases(AHeader));
    const std::vector<TFixed> cents = CentsAddingUpTo(whole, parts);
    std::array<TFixed, SlotCount> printed{};
    for (size_t i = 0; i < withBase.size(); ++i)
        printed[size_t(withBase[i])] = cents[i];
    return printed;
}

// A slot's tax or surcharge to print: its rate of its base as printed, as it is checked.
TFixed PrintedAmount(const THeaderOrm& AHeader, const char* ARate, const char* AAmount, int AK,
                     TFixed ABase) {
    TOrmField& amount = SlotField(AHeader, AAmount, AK);
    if (amount.IsNull()) return TFixed();
    const TFixed cents = CentsPercentage(ABase, SlotField(AHeader, ARate, AK).AsFixed());
    PrintAs(amount, cents);
    return cents;
}

// The header discounts to print: their parts of the gross less the net, to the cent.
void DiscountsToCents(THeaderOrm& AHeader) {
    TOrmField& discounts = AHeader.Field(QStringLiteral("IMP_DISCS"));
    if (discounts.IsNull()) return;
    std::vector<TOrmField*> amounts;
    std::vector<TFixed> parts;
    for (int k = 0; k < SlotCount; ++k)
        if (TOrmField& amount = SlotField(AHeader, "IMP_DISC_", k); !amount.IsNull()) {
            amounts.push_back(&amount);
            parts.push_back(amount.AsFixed());
        }
    const TFixed whole =
        Cents(AHeader.Field(QStringLiteral("IMP_RAW"))) - Cents(AHeader.Field(QStringLiteral("IMP_NET")));
    const std::vector<TFixed> cents = CentsAddingUpTo(whole, parts);
    for (size_t i = 0; i < amounts.size(); ++i)
        PrintAs(*amounts[i], cents[i]);
    PrintAs(discounts, whole);
}

void PricedToCents(THeaderOrm& AHeader) {
    DiscountsToCents(AHeader);
    const std::array<TFixed, SlotCount> bases = PrintedBases(AHeader);
    TFixed taxes;
    TFixed surcharges;
    for (int k = 0; k < SlotCount; ++k) {
        PrintAs(SlotField(AHeader, "IMP_BASE_TAX_", k), bases[size_t(k)]);
        const TFixed tax = PrintedAmount(AHeader, "PRC_TAX_", "IMP_TAX_", k, bases[size_t(k)]);
        const TFixed surcharge =
            PrintedAmount(AHeader, "PRC_SURCHARGE_", "IMP_SURCHARGE_", k, bases[size_t(k)]);
        PrintAs(SlotField(AHeader, "IMP_SUM_TAXES_", k), tax + surcharge);
        taxes = taxes + tax;
        surcharges = surcharges + surcharge;
    }
    TOrmField& allTaxes = AHeader.Field(QStringLiteral("IMP_TAXES"));
    if (allTaxes.IsNull()) return;
    PrintAs(AHeader.Field(QStringLiteral("IMP_TAX")), taxes);
    PrintAs(AHeader.Field(QStringLiteral("IMP_SURCHARGE")), surcharges);
    PrintAs(allTaxes, taxes + surcharges);
    PrintAs(AHeader.Field(QStringLiteral("IMP_TOTAL")),
            Cents(AHeader.Field(QStringLiteral("IMP_NET"))) + taxes + surcharges);
}

// Net and tax summed from the lines as they print, the total from those.
void LinesToCents(THeaderOrm& AHeader, const QString& AValue, const QString& ATax, const TOrmField* ARate) {
    TFixed net;
    TFixed lineTaxes;
    ForEachLiveLine(AHeader, [&](const TCustomOrm& ALine) {
        if (const TOrmField& value = ALine.Field(AValue); !value.IsNull()) net = net + Cents(value);
        if (!ATax.isEmpty())
            if (const TOrmField& lineTax = ALine.Field(ATax); !lineTax.IsNull())
                lineTaxes = lineTaxes + Cents(lineTax);
    });
    TOrmField& tax = AHeader.Field(QStringLiteral("IMP_TAX"));
    const TFixed taxed = tax.IsNull() ? TFixed() : ARate ? CentsPercentage(net, ARate->AsFixed()) : lineTaxes;
    PrintAs(AHeader.Field(QStringLiteral("IMP_NET")), net);
    PrintAs(tax, taxed);
    PrintAs(AHeader.Field(QStringLiteral("IMP_TOTAL")), net + taxed);
}

} // namespace

void FiguresToCents(TTotalsRule ARule, THeaderOrm& AHeader) {
    switch (ARule) {
    case TTotalsRule::Priced:
    case TTotalsRule::PricedGrossInCents:
        if (TCalcsDocuments::TotalsComputed(AHeader)) PricedToCents(AHeader);
        return;
    case TTotalsRule::Settlement:
        LinesToCents(AHeader, QStringLiteral("IMP_COMMISSION"), QString(),
                     &AHeader.Field(QStringLiteral("PRC_TAX")));
        return;
    case TTotalsRule::WarehouseOutput:
        LinesToCents(AHeader, QStringLiteral("IMP_WAREHOUSE"), QStringLiteral("IMP_TAX"), nullptr);
        return;
    case TTotalsRule::None:
        return;
    }
}
