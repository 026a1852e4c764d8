#include "Corvelan.FixedCents.h"

#include "Corvelan.Exceptions.h"

namespace {

__extension__ typedef __int128 Int128;

constexpr qint64 Cent = TFixed::Factor / 100;

} // namespace

TFixed StoredFigure(TFixed working, int columnDecimals) {
    if (columnDecimals >= TFixed::Scale) return working;
    return TFixed::FromScaled(working.ToScaled(columnDecimals), columnDecimals);
}

TFixed FigureCents(TFixed working, int columnDecimals) {
    return RoundToCents(StoredFigure(working, columnDecimals));
}

TFixed CentsShare(TFixed amount, qint64 parts) {
    if (parts <= 0) throw Exception(QStringLiteral("Division by zero"));
    return FigureCents(UnitDivision(amount, TFixed::FromInteger(parts)));
}

TFixed CentsPercentage(TFixed amount, TFixed percentage) {
    return FigureCents(PercentageAmount(amount, percentage));
}

std::vector<TFixed> CentsAddingUpTo(TFixed whole, const std::vector<TFixed>& parts, int columnDecimals) {
    whole = RoundToCents(whole);
    std::vector<TFixed> cents;
    Int128 sum = 0;
    Int128 given = 0;
    for (const TFixed part : parts) {
        cents.push_back(FigureCents(part, columnDecimals));
        sum += part.Raw();
        given += cents.back().Raw();
    }
    if (cents.empty()) return cents;
    // Each part's share of the whole, times the sum of the parts: exact, no division.
    const Int128 scale = sum == 0 ? 1 : sum;
    const auto gap = [&](size_t i) {
        const Int128 share = sum == 0 ? Int128(parts[i].Raw()) : Int128(parts[i].Raw()) * whole.Raw();
        return share - Int128(cents[i].Raw()) * scale;
    };
    const bool negativeScale = scale < 0;
    for (Int128 missing = Int128(whole.Raw()) - given; missing != 0;) {
        const bool up = missing > 0;
        size_t chosen = 0;
        for (size_t i = 1; i < cents.size(); ++i) {
            const Int128 a = gap(i);
            const Int128 b = gap(chosen);
            // The gaps carry the sign of the sum; what counts is how far below the share
            // (going up) or above it (going down) a part lies.
            const bool further = (up != negativeScale) ? a > b : a < b;
            if (further) chosen = i;
        }
        cents[chosen] = TFixed::FromRaw(cents[chosen].Raw() + (up ? Cent : -Cent));
        missing += up ? -Cent : Cent;
    }
    return cents;
}
