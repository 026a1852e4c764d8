// Random documents against an exact-rational computation of the same rules.
#include "CalcsDocuments.h"
#include "CalcsFigures.h"
#include "CalcsTestExpect.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FixedCents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>

namespace {

__extension__ typedef __int128 Int128;
using TOpt = std::optional<qint64>; // a value with four decimals, scaled; nullopt is null

struct TRational {
    Int128 Num;
    Int128 Den = 1;
};

TRational operator+(TRational a, TRational b) {
    return {a.Num * b.Den + b.Num * a.Den, a.Den * b.Den};
}
TRational operator-(TRational a, TRational b) {
    return {a.Num * b.Den - b.Num * a.Den, a.Den * b.Den};
}
TRational operator*(TRational a, TRational b) {
    return {a.Num * b.Num, a.Den * b.Den};
}
TRational operator/(TRational a, TRational b) {
    return b.Num < 0 ? TRational{-a.Num * b.Den, a.Den * -b.Num} : TRational{a.Num * b.Den, a.Den * b.Num};
}

Int128 NearestEven(TRational r) {
    Int128 whole = r.Num / r.Den;
    const Int128 rest = r.Num % r.Den;
    const Int128 twice = 2 * (rest < 0 ? -rest : rest);
    if (twice > r.Den || (twice == r.Den && whole % 2 != 0)) whole += r.Num < 0 ? -1 : 1;
    return whole;
}

TRational Value(qint64 scaled, int decimals = 4) {
    return {scaled, ScaledDecimal::PowerOfTen(decimals)};
}
TRational Whole(qint64 n) {
    return {n, 1};
}
qint64 Scaled(TRational r) {
    return static_cast<qint64>(NearestEven(r * Whole(10000)));
}
qint64 Z(TOpt v) {
    return v.value_or(0);
}

qint64 Product(qint64 a, qint64 b) {
    return Scaled(Value(a) * Value(b));
}
qint64 Percentage(qint64 a, qint64 p) {
    return Scaled(Value(Product(a, p)) / Whole(100));
}
qint64 LessPercentage(qint64 a, qint64 p) {
    return Scaled(Value(a) - Value(Product(a, p)) / Whole(100));
}
qint64 Ratio(qint64 a, qint64 b) {
    return Scaled(Value(a) / Value(b) * Whole(100));
}
qint64 PerUnit(qint64 a, qint64 q) {
    return Scaled(Value(a) / Value(q));
}
// The sales order's cent rounding is one of doubles, in the processor's default rounding
// (to nearest, ties to even).
qint64 Cents(qint64 a) {
    double cents = static_cast<double>(a) / 10000.0 * 100.0;
    if (std::fabs(cents) < 4503599627370496.0) cents = std::nearbyint(cents);
    return std::llrint(cents * 0.01 * 10000.0);
}
void ClearZero(TOpt& v) {
    if (v && *v == 0) v.reset();
}

// A column value as generated: scaled with the column's decimals, or null.
struct TInput {
    std::optional<qint64> Raw;
    int Decimals = 4;
    QString Text() const { return Raw ? ScaledDecimal::Format(*Raw, Decimals) : QString(); }
    TOpt Read() const { return Raw ? TOpt(Scaled(Value(*Raw, Decimals))) : std::nullopt; }
};

struct TRefLine {
    TOpt Quantity, Unit, Points, WithTax, DiscountRate, TaxRate, SurchargeRate, Surcharge;
    QString ApplySurcharge;
    TOpt Raw, Discount, Net, Tax, Total, RealNet, RealUnit;
    TOrmStatus State = rsNew;
};

struct TRefHeader {
    QString PriceType, Regime, SurchargeFlag;
    TOpt PointValue;
    std::array<bool, 3> DiscountPresent{};
    std::array<TOpt, 3> DiscountRate;
    std::array<QString, 3> OverPrevious;
    TOpt Raw, Discs, Net, RealDisc, Tax, SurchargeSum, Taxes, Total;
    std::array<TOpt, 3> DiscBase, Disc, SlotBase, SlotRate, SlotTax, SlotSurchargeRate, SlotSurcharge,
        SlotSum;
    bool Failed = false;
};

void RefUnitPrice(TRefLine& l, const TRefHeader& h) {
    if (h.PriceType.isNull() || h.PriceType.isEmpty()) return;
    if (h.PriceType.front() == u'P') l.Unit = Product(Z(l.Points), Z(h.PointValue));
    if (h.PriceType.front() == u'T')
        l.Unit = Z(l.TaxRate) == 0
                     ? Z(l.WithTax)
                     : Scaled(Value(Z(l.WithTax)) * Whole(100) / (Whole(100) + Value(*l.TaxRate)));
}

void RefLine(TRefLine& l, const TRefHeader& h, bool priceFromHeader) {
    if (priceFromHeader) RefUnitPrice(l, h);
    l.Raw = l.Quantity && l.Unit ? TOpt(Product(*l.Quantity, *l.Unit)) : std::nullopt;
    ClearZero(l.DiscountRate);
    l.Discount = l.Raw && l.DiscountRate ? TOpt(Percentage(*l.Raw, *l.DiscountRate)) : std::nullopt;
    l.Net = Z(l.Raw) - Z(l.Discount);
    ClearZero(l.TaxRate);
    l.Tax = l.TaxRate ? TOpt(Percentage(*l.Net, *l.TaxRate)) : std::nullopt;
    if (l.ApplySurcharge == u"Y") {
        ClearZero(l.SurchargeRate);
        l.Surcharge = l.SurchargeRate ? TOpt(Percentage(*l.Net, *l.SurchargeRate)) : std::nullopt;
    } else {
        l.SurchargeRate.reset();
        l.Surcharge.reset();
    }
    l.Total = l.Raw ? TOpt(*l.Raw - Z(l.Discount) + Z(l.Tax) + Z(l.Surcharge)) : std::nullopt;
}

using TShown = QString (*)(TOpt);

void RefDiscounts(TRefHeader& h) {
    h.Net = Z(h.Raw);
    for (size_t k = 0; k < 3; ++k) {
        if (!h.DiscountPresent[k]) continue;
        if (k == 0)
            h.DiscBase[k] = Z(h.Raw);
        else
            h.DiscBase[k] = Z(h.DiscBase[k - 1]) - (h.OverPrevious[k] == u"Y" ? Z(h.Disc[k - 1]) : 0);
        h.Disc[k] = Percentage(*h.DiscBase[k], Z(h.DiscountRate[k]));
        h.Net = *h.Net - *h.Disc[k];
        h.Discs = Z(h.Discs) + *h.Disc[k];
    }
    h.RealDisc = Z(h.Raw) == 0 || !h.DiscountPresent[0] ? 0 : Ratio(Z(h.Discs), *h.Raw);
}

void RefRealNet(TRefLine& l, const TRefHeader& h, TShown shown) {
    const QString before = shown(l.RealNet);
    l.RealNet = LessPercentage(*l.Net, *h.RealDisc);
    l.RealUnit = Z(l.Quantity) != 0 ? TOpt(PerUnit(*l.RealNet, *l.Quantity)) : std::nullopt;
    if (l.State == rsUnchanged && shown(l.RealNet) != before) l.State = rsModified;
}

void RefTaxes(TRefHeader& h, const std::vector<TRefLine*>& live,
              const std::vector<std::pair<qint64, qint64>>& rates) {
    for (size_t k = 0; k < rates.size(); ++k) {
        h.SlotRate[k] = rates[rates.size() - 1 - k].first;
        if (h.SurchargeFlag == u"Y") h.SlotSurchargeRate[k] = rates[rates.size() - 1 - k].second;
    }
    for (const TRefLine* l : live) {
        if (!l->TaxRate || Z(l->RealNet) == 0) continue;
        for (size_t k = 0; k < 3; ++k)
            if (h.SlotRate[k] == l->TaxRate) {
                h.SlotBase[k] = Z(h.SlotBase[k]) + *l->RealNet;
                break;
            }
    }
    for (size_t k = 0; k < 3; ++k)
        if (h.SlotRate[k]) {
            h.SlotTax[k] = Percentage(Z(h.SlotBase[k]), *h.SlotRate[k]);
            h.Tax = Z(h.Tax) + *h.SlotTax[k];
            h.SlotSum[k] = h.SlotTax[k];
        }
    for (size_t k = 0; k < 3; ++k)
        if (h.SlotSurchargeRate[k]) {
            h.SlotSurcharge[k] = Percentage(Z(h.SlotBase[k]), *h.SlotSurchargeRate[k]);
            h.SurchargeSum = Z(h.SurchargeSum) + *h.SlotSurcharge[k];
            h.SlotSum[k] = Z(h.SlotSum[k]) + *h.SlotSurcharge[k];
        }
}

// The header's totals over `lines` in their list order.
void RefHeader(TRefHeader& h, const std::vector<TRefLine*>& lines, bool centRounded, TShown shown) {
    const TRefHeader inputs = h;
    h = TRefHeader();
    h.PriceType = inputs.PriceType;
    h.Regime = inputs.Regime;
    h.SurchargeFlag = inputs.SurchargeFlag;
    h.PointValue = inputs.PointValue;
    h.DiscountPresent = inputs.DiscountPresent;
    h.DiscountRate = inputs.DiscountRate;
    h.OverPrevious = inputs.OverPrevious;

    std::vector<TRefLine*> live;
    std::vector<std::pair<qint64, qint64>> rates;
    for (TRefLine* l : lines) {
        if (l->State == rsDeleted) continue;
        live.push_back(l);
        if (l->Net) h.Raw = centRounded ? Cents(Z(h.Raw) + *l->Net) : Z(h.Raw) + *l->Net;
        auto known = [l](const auto& rate) { return rate.first == *l->TaxRate; };
        if (l->TaxRate && std::none_of(rates.begin(), rates.end(), known))
            rates.emplace_back(*l->TaxRate, Z(l->SurchargeRate));
    }
    std::sort(rates.begin(), rates.end());
    RefDiscounts(h);
    for (TRefLine* l : live)
        if (l->Net) RefRealNet(*l, h, shown);
    if (h.Regime == u"N" || h.Regime == u"Y") {
        if (rates.size() > 3) {
            h.Failed = true;
            return;
        }
        RefTaxes(h, live, rates);
    }
    h.Total = *h.Net;
    if (h.Tax) h.Taxes = h.Tax;
    if (h.SurchargeSum) h.Taxes = Z(h.Taxes) + *h.SurchargeSum;
    if (h.Taxes) h.Total = *h.Total + *h.Taxes;
}

const std::vector<QString>& HeaderNames() {
    static const std::vector<QString> names = [] {
        std::vector<QString> all = {"IMP_RAW", "IMP_DISCS",     "IMP_NET",   "PRC_REAL_DISC",
                                    "IMP_TAX", "IMP_SURCHARGE", "IMP_TAXES", "IMP_TOTAL"};
        for (const char* numbered : {"IMP_BASE_DISC_", "IMP_DISC_", "IMP_BASE_TAX_", "PRC_TAX_", "IMP_TAX_",
                                     "PRC_SURCHARGE_", "IMP_SURCHARGE_", "IMP_SUM_TAXES_"})
            for (int k = 1; k <= 3; ++k)
                all.push_back(QLatin1String(numbered) + QString::number(k));
        return all;
    }();
    return names;
}

// In the order of HeaderNames().
std::vector<TOpt> HeaderResults(const TRefHeader& h) {
    std::vector<TOpt> results = {h.Raw, h.Discs, h.Net, h.RealDisc, h.Tax, h.SurchargeSum, h.Taxes, h.Total};
    for (const auto* numbered : {&h.DiscBase, &h.Disc, &h.SlotBase, &h.SlotRate, &h.SlotTax,
                                 &h.SlotSurchargeRate, &h.SlotSurcharge, &h.SlotSum})
        results.insert(results.end(), numbered->begin(), numbered->end());
    return results;
}

const std::vector<QString>& LineNames(const TTestPricedLineOrm& line) {
    static const auto named = [](const char* percent, const char* amount) {
        return std::vector<QString>{
            "PRI_UNIT",     "IMP_RAW",      QLatin1String(percent), QLatin1String(amount), "IMP_NET",
            "PRC_TAX",      "IMP_TAX",      "PRC_SURCHARGE",        "IMP_SURCHARGE",       "IMP_TOTAL",
            "IMP_REAL_NET", "PRI_REAL_UNIT"};
    };
    static const std::vector<QString> discount = named("PRC_DISC", "IMP_DISC");
    static const std::vector<QString> variation = named("PRC_VARIATION", "IMP_VARIATION");
    return line.Shape() == TPricedLineShape::Manufacturing ? variation : discount;
}

// In the order of LineNames().
std::vector<TOpt> LineResults(const TRefLine& l) {
    return {l.Unit, l.Raw,           l.DiscountRate, l.Discount, l.Net,     l.TaxRate,
            l.Tax,  l.SurchargeRate, l.Surcharge,    l.Total,    l.RealNet, l.RealUnit};
}

TOpt Read(const TCustomOrm& record, const QString& name) {
    const TOrmField& field = record.Field(name);
    return field.IsNull() ? std::nullopt : TOpt(field.AsFixed().Raw());
}

QString Text(TOpt v) {
    return v ? TFixed::FromRaw(*v).ToString() : QStringLiteral("null");
}

QString ShownAmount(TOpt v) {
    return v ? FormatDecimal(TDisplayFormats().ImportFormat, *v, 4) : QString();
}

// Random inputs shaped like the documents': a few tax rates with their surcharges,
// quantities with three decimals, prices with seven, and the odd null or zero.
class TGenerator {
public:
    explicit TGenerator(quint64 seed) : FRandom(seed) {}

    bool Chance(int percent) { return Int(0, 99) < percent; }
    qint64 Int(qint64 low, qint64 high) { return std::uniform_int_distribution<qint64>(low, high)(FRandom); }
    template <class T> const T& Pick(std::initializer_list<T> values) {
        return values.begin()[Int(0, static_cast<qint64>(values.size()) - 1)];
    }
    TInput Decimal(int decimals, qint64 low, qint64 high, int nullPercent) {
        if (Chance(nullPercent)) return {std::nullopt, decimals};
        return {Int(low, high), decimals};
    }
    TInput Percent() {
        if (Chance(40)) return {std::nullopt, 3};
        if (Chance(15)) return {0, 3};
        if (Chance(3)) return {100000, 3};
        return {Int(-2000, 50000), 3};
    }
    template <class T> void Shuffle(std::vector<T>& values) {
        std::shuffle(values.begin(), values.end(), FRandom);
    }

private:
    std::mt19937_64 FRandom;
};

struct TGeneratedLine {
    TInput Quantity, Unit, Points, WithTax, DiscountRate, TaxRate, SurchargeRate, StaleSurcharge, OldRealNet;
    TOrmStatus State;
};

struct TTax {
    qint64 Rate;
    qint64 Surcharge;
};
const TTax Taxes[] = {{210000, 52000}, {100000, 14000}, {40000, 5000}, {75000, 10000}, {0, 0}};

TGeneratedLine GenerateLine(TGenerator& g, const QString& surchargeFlag) {
    TGeneratedLine line;
    line.Quantity = g.Chance(5) ? TInput{0, 3} : g.Decimal(3, g.Chance(5) ? -5000 : 0, 200000, 3);
    line.Unit = g.Decimal(7, 0, 20000000000, 3);
    line.Points = g.Decimal(7, 0, 5000000000, 10);
    line.WithTax = g.Decimal(7, 0, 20000000000, 10);
    line.DiscountRate = g.Percent();
    const bool taxed = g.Chance(85);
    const TTax& tax = Taxes[g.Chance(75) ? g.Int(0, 1) : g.Int(0, 4)];
    line.TaxRate = taxed ? TInput{tax.Rate, 4} : TInput{std::nullopt, 4};
    line.SurchargeRate = taxed && surchargeFlag == u"Y" ? TInput{tax.Surcharge, 4} : TInput{std::nullopt, 4};
    line.StaleSurcharge = g.Decimal(3, 0, 99999, 70);
    line.OldRealNet = g.Decimal(4, 0, 99999999, 50);
    line.State = g.Pick({rsNew, rsUnchanged, rsModified, rsDeleted, rsNew});
    return line;
}

TRefHeader GenerateHeader(TGenerator& g) {
    TRefHeader h;
    h.PriceType = g.Pick<QString>({"N", "P", "T", QString(), "Px"});
    h.PointValue = TInput{g.Int(1, 100000000), 7}.Read();
    h.Regime = g.Pick<QString>({"N", "N", "Y", "I", "E", QString()});
    h.SurchargeFlag = g.Pick<QString>({"Y", "N", QString()});
    for (size_t k = 0; k < 3; ++k) {
        h.DiscountPresent[k] = g.Chance(50);
        h.DiscountRate[k] = g.Percent().Read();
        h.OverPrevious[k] = g.Pick<QString>({"Y", "N", QString()});
    }
    return h;
}

void SetInput(TCustomOrm& record, const char* name, const TInput& value) {
    TOrmField& field = record.Field(QLatin1String(name));
    if (value.Raw)
        field.SetAsString(value.Text());
    else
        field.Clear();
}

void SetFlag(TCustomOrm& record, const QString& name, const QString& value) {
    if (value.isNull())
        record.Field(name).Clear();
    else
        record.Field(name).SetAsString(value);
}

class CalcsRandom : public ::testing::Test {
protected:
    void SetUp() override {
        FHeader.New();
        FHeader.Post();
        for (const TPricedLineShape shape :
             {TPricedLineShape::PriceFromHeader, TPricedLineShape::PriceAsEntered,
              TPricedLineShape::Manufacturing})
            for (int i = 0; i < MaxLines; ++i) {
                auto line = std::make_unique<TTestPricedLineOrm>(shape);
                line->New();
                line->Post();
                FPool[static_cast<size_t>(shape)].push_back(std::move(line));
            }
    }

    // Fills the header and computes each line as the screen does; returns the reference lines.
    std::vector<TRefLine> PrepareDocument(const TPricedKind& kind, const TRefHeader& h,
                                          const std::vector<TGeneratedLine>& generated) {
        FHeader.Edit();
        FHeader.Clear();
        SetFlag(FHeader, "PRICE_TYPE", h.PriceType);
        FHeader.Field("PRI_POINT_VALUE").SetAsFixed(TFixed::FromRaw(*h.PointValue));
        SetFlag(FHeader, "VAT_REGIME", h.Regime);
        SetFlag(FHeader, "SURCHARGE", h.SurchargeFlag);
        for (size_t k = 0; k < 3; ++k) {
            const QString n = QString::number(k + 1);
            SetFlag(FHeader, "CD_DISC_" + n, h.DiscountPresent[k] ? QStringLiteral("D") : QString());
            if (h.DiscountRate[k])
                FHeader.Field("PRC_DISC_" + n).SetAsFixed(TFixed::FromRaw(*h.DiscountRate[k]));
            if (k > 0) SetFlag(FHeader, "OVER_PREVIOUS_" + n, h.OverPrevious[k]);
        }
        auto& pool = FPool[static_cast<size_t>(kind.Shape)];
        std::vector<TRefLine> reference;
        for (size_t i = 0; i < generated.size(); ++i) {
            const TGeneratedLine& g = generated[i];
            TTestPricedLineOrm& line = *pool[i];
            line.Edit();
            line.Clear();
            SetInput(line, "QTY_QUANTITY", g.Quantity);
            SetInput(line, "PRI_UNIT", g.Unit);
            if (kind.Shape != TPricedLineShape::PriceAsEntered) {
                SetInput(line, "PRI_POINTS", g.Points);
                SetInput(line, "PRI_WITH_TAX", g.WithTax);
            }
            SetInput(line, line.DiscountPercentName(), g.DiscountRate);
            SetInput(line, "PRC_TAX", g.TaxRate);
            SetFlag(line, "APPLY_SURCHARGE", h.SurchargeFlag);
            SetInput(line, "PRC_SURCHARGE", g.SurchargeRate);
            SetInput(line, "IMP_SURCHARGE", g.StaleSurcharge);
            SetInput(line, "IMP_REAL_NET", g.OldRealNet);
            kind.CalcLine(line, FHeader);
            line.Post();
            line.LineState = g.State;

            TRefLine ref;
            ref.Quantity = g.Quantity.Read();
            ref.Unit = g.Unit.Read();
            ref.Points = g.Points.Read();
            ref.WithTax = g.WithTax.Read();
            ref.DiscountRate = g.DiscountRate.Read();
            ref.TaxRate = g.TaxRate.Read();
            ref.SurchargeRate = g.SurchargeRate.Read();
            ref.Surcharge = g.StaleSurcharge.Read();
            ref.ApplySurcharge = h.SurchargeFlag;
            ref.RealNet = g.OldRealNet.Read();
            ref.State = g.State;
            RefLine(ref, h, kind.Shape != TPricedLineShape::PriceAsEntered);
            reference.push_back(ref);
        }
        return reference;
    }

    // Runs the header operation over the lines in `order`; false on the first difference.
    bool CalcAndCompare(const TPricedKind& kind, TRefHeader& h, std::vector<TRefLine>& lines,
                        const std::vector<size_t>& order, const QString& context) {
        auto& pool = FPool[static_cast<size_t>(kind.Shape)];
        if (!FHeader.DataSet().CanModify()) FHeader.Edit();
        std::vector<TRefLine*> ordered;
        for (const size_t i : order) {
            FHeader.AddLine(std::move(pool[i]));
            ordered.push_back(&lines[i]);
        }
        RefHeader(h, ordered,
                  kind.Shape == TPricedLineShape::PriceFromHeader && qstrcmp(kind.Name, "sales order") == 0,
                  ShownAmount);
        QString failure;
        try {
            kind.CalcHeader(FHeader);
        } catch (const Exception& e) {
            failure = e.Message();
        }
        const QString expectedFailure =
            h.Failed ? QStringLiteral("No se permiten más de tres IMPUESTOS diferentes por documento")
                     : QString();
        bool same = Expect(failure == expectedFailure, [&] { return context + " failure: " + failure; });
        same = Compare(FHeader, HeaderNames(), HeaderResults(h), context) && same;
        for (size_t i = 0; i < order.size(); ++i) {
            const TTestPricedLineOrm& line = FHeader.LineAt(static_cast<qsizetype>(i));
            const QString at = QStringLiteral("%1 line %2").arg(context).arg(order[i]);
            same = Compare(line, LineNames(line), LineResults(*ordered[i]), at) && same;
            same = Expect(line.LineState == ordered[i]->State,
                          [&] { return at + " state " + QString::number(line.LineState); }) &&
                   same;
        }
        for (size_t i = 0; i < order.size(); ++i)
            pool[order[i]] = std::move(FHeader.Lines[i]);
        FHeader.Lines.clear();
        FHeader.Post();
        return same;
    }

    bool Compare(const TCustomOrm& record, const std::vector<QString>& names,
                 const std::vector<TOpt>& reference, const QString& context) {
        bool same = true;
        for (size_t i = 0; i < names.size(); ++i) {
            const TOpt engine = Read(record, names[i]);
            same = Expect(engine == reference[i],
                          [&] {
                              return QStringLiteral("%1 %2: %3 instead of %4")
                                  .arg(context, names[i], Text(engine), Text(reference[i]));
                          }) &&
                   same;
        }
        return same;
    }

    template <class TDescribe> bool Expect(bool holds, TDescribe describe) {
        if (!holds && ++FDifferences <= 10) ADD_FAILURE() << qPrintable(describe());
        return holds;
    }

    static constexpr int MaxLines = 8;
    TTestPricedHeaderOrm FHeader;
    std::array<std::vector<std::unique_ptr<TTestPricedLineOrm>>, 3> FPool;
    int FDifferences = 0;
};

TEST_F(CalcsRandom, EngineMatchesTheExactRulesInAnyLineOrder) {
    TGenerator random(20240611);
    int failed = 0;
    for (int document = 0; document < 100000 && FDifferences == 0; ++document) {
        const TPricedKind& kind = PricedKinds[random.Int(0, 8)];
        TRefHeader header = GenerateHeader(random);
        std::vector<TGeneratedLine> generated(static_cast<size_t>(random.Int(0, MaxLines)));
        for (TGeneratedLine& line : generated)
            line = GenerateLine(random, header.SurchargeFlag);
        std::vector<TRefLine> lines = PrepareDocument(kind, header, generated);
        std::vector<size_t> order(lines.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        const QString context =
            QStringLiteral("document %1 (%2)").arg(document).arg(QLatin1String(kind.Name));
        if (!CalcAndCompare(kind, header, lines, order, context)) break;
        const TRefHeader first = header;
        failed += first.Failed;

        // Again in another order, from the same line states.
        random.Shuffle(order);
        for (size_t i = 0; i < lines.size(); ++i) {
            lines[i].State = generated[i].State;
            FPool[static_cast<size_t>(kind.Shape)][i]->LineState = generated[i].State;
        }
        if (!CalcAndCompare(kind, header, lines, order, context + " shuffled")) break;
        // The sales order's gross is rounded after each line, so its order counts.
        if (qstrcmp(kind.Name, "sales order") != 0) {
            EXPECT_EQ(HeaderResults(header), HeaderResults(first)) << qPrintable(context);
        }
    }
    // Both outcomes occurred.
    EXPECT_GT(failed, 100);
    EXPECT_LT(failed, 20000);
}

// What the figures to the cent promise of every document, on paper: discounts adding up to
// the gross less the net, bases adding up to the
// net less the lines without a rate (the real discount's fourth decimal may set them a few
// cents apart on large amounts), each within a cent of its share, each tax its rate of its
// base, and every sum the sum of its parts.
TEST_F(CalcsRandom, FiguresToTheCentAddUpInEveryDocument) {
    TGenerator random(20260301);
    const auto cents = [](const TOrmField& AField) { return FigureCents(AField.AsFixed(), AField.Scale()); };
    int checked = 0;
    for (int document = 0; document < 20000 && FDifferences == 0; ++document) {
        const TPricedKind& kind = PricedKinds[random.Int(0, 8)];
        const TRefHeader header = GenerateHeader(random);
        std::vector<TGeneratedLine> generated(static_cast<size_t>(random.Int(0, MaxLines)));
        for (TGeneratedLine& line : generated)
            line = GenerateLine(random, header.SurchargeFlag);
        PrepareDocument(kind, header, generated);
        auto& pool = FPool[static_cast<size_t>(kind.Shape)];
        FHeader.Edit();
        for (size_t i = 0; i < generated.size(); ++i)
            FHeader.AddLine(std::move(pool[i]));
        const QString context =
            QStringLiteral("document %1 (%2)").arg(document).arg(QLatin1String(kind.Name));
        try {
            kind.CalcHeader(FHeader);
        } catch (const Exception&) {
        }
        std::array<TFixed, 3> ownBases;
        for (int k = 0; k < 3; ++k)
            ownBases[size_t(k)] = FHeader.Field("IMP_BASE_TAX_" + QString::number(k + 1)).AsFixed();
        const TFixed ownSum = ownBases[0] + ownBases[1] + ownBases[2];
        FiguresToCents(TTotalsRule::Priced, FHeader);
        if (TCalcsDocuments::TotalsComputed(FHeader) && !FHeader.Field("IMP_TAXES").IsNull()) {
            ++checked;
            TFixed untaxed, bases, taxes, surcharges;
            // The lines without a rate are in no base; a line with a rate and no net brings its
            // (stale) real net into a base and none into the net.
            for (const auto& line : FHeader.Lines) {
                if (line->LineState == rsDeleted ||
                    line->Field("IMP_NET").IsNull() == line->Field("PRC_TAX").IsNull())
                    continue;
                const TFixed realNet = line->Field("IMP_REAL_NET").AsFixed();
                untaxed = line->Field("PRC_TAX").IsNull() ? untaxed + realNet : untaxed - realNet;
            }
            bool anyBase = false;
            for (int k = 1; k <= 3; ++k) {
                const QString n = QString::number(k);
                const TOrmField& base = FHeader.Field("IMP_BASE_TAX_" + n);
                const TOrmField& tax = FHeader.Field("IMP_TAX_" + n);
                const TOrmField& surcharge = FHeader.Field("IMP_SURCHARGE_" + n);
                const TOrmField& sum = FHeader.Field("IMP_SUM_TAXES_" + n);
                anyBase = anyBase || !base.IsNull();
                if (!tax.IsNull())
                    Expect(cents(tax) ==
                               CentsPercentage(cents(base), FHeader.Field("PRC_TAX_" + n).AsFixed()),
                           [&] { return context + " tax " + n; });
                if (!sum.IsNull())
                    Expect(cents(sum) == cents(tax) + cents(surcharge),
                           [&] { return context + " sum " + n; });
                // Within a cent of its share of what the bases add up to.
                const double share =
                    ownSum.IsZero()
                        ? ownBases[size_t(k - 1)].ToDouble()
                        : ownBases[size_t(k - 1)].ToDouble() *
                              (cents(FHeader.Field("IMP_NET")) - FigureCents(untaxed)).ToDouble() /
                              ownSum.ToDouble();
                Expect(std::fabs(cents(base).ToDouble() - share) <= 0.0100001, [&] {
                    return context + " base " + n + " " + base.AsString() + " from " +
                           ownBases[size_t(k - 1)].ToString();
                });
                bases = bases + cents(base);
                taxes = taxes + cents(tax);
                surcharges = surcharges + cents(surcharge);
            }
            if (anyBase)
                Expect(bases == cents(FHeader.Field("IMP_NET")) - FigureCents(untaxed),
                       [&] { return context + " bases " + bases.ToString(); });
            if (!FHeader.Field("IMP_DISCS").IsNull()) {
                TFixed discounts;
                for (int k = 1; k <= 3; ++k)
                    discounts = discounts + cents(FHeader.Field("IMP_DISC_" + QString::number(k)));
                Expect(discounts == cents(FHeader.Field("IMP_DISCS")) &&
                           discounts == cents(FHeader.Field("IMP_RAW")) - cents(FHeader.Field("IMP_NET")),
                       [&] { return context + " discounts"; });
            }
            Expect(cents(FHeader.Field("IMP_TAX")) == taxes, [&] { return context + " IMP_TAX"; });
            Expect(cents(FHeader.Field("IMP_SURCHARGE")) == surcharges,
                   [&] { return context + " IMP_SURCHARGE"; });
            Expect(cents(FHeader.Field("IMP_TAXES")) == taxes + surcharges,
                   [&] { return context + " IMP_TAXES"; });
            Expect(cents(FHeader.Field("IMP_TOTAL")) == cents(FHeader.Field("IMP_NET")) + taxes + surcharges,
                   [&] { return context + " IMP_TOTAL"; });
        }
        for (size_t i = 0; i < generated.size(); ++i)
            pool[i] = std::move(FHeader.Lines[i]);
        FHeader.Lines.clear();
        FHeader.Post();
    }
    EXPECT_GT(checked, 1000);
}

} // namespace
