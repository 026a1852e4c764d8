#include "Corvelan.CommonTypes.h"

#include "Corvelan.Exceptions.h"

namespace {

constexpr int MaxLaps = 12;

QDateTime StartOfDay(QDate ADay) {
    return QDateTime(ADay, QTime(0, 0));
}

QDateTime EndOfDay(QDate ADay) {
    return QDateTime(ADay, QTime(23, 59, 59, 999));
}

int MonthIndex(QDate ADay) {
    return ADay.year() * 12 + ADay.month() - 1;
}

QDate FirstDayOf(int AMonthIndex) {
    return QDate(AMonthIndex / 12, AMonthIndex % 12 + 1, 1);
}

} // namespace

std::vector<TLapMonth> GetMonths(const QDateTime& ABegins, const QDateTime& AEnds) {
    if (AEnds < ABegins) throw Exception(QStringLiteral("The final date should be previous initial date."));
    const QDate first = ABegins.date();
    const QDate last = AEnds.date();
    if (last.year() - first.year() >= 2)
        throw Exception(QStringLiteral("Final year only can be the next to initial year."));
    const int firstMonth = MonthIndex(first);
    const int lastMonth = MonthIndex(last);
    if (lastMonth - firstMonth + 1 > MaxLaps) throw Exception(QStringLiteral("Max period is 12 months."));

    std::vector<TLapMonth> laps;
    for (int month = firstMonth; month <= lastMonth; ++month) {
        const QDate monthStart = FirstDayOf(month);
        const QDate begins = month == firstMonth ? first : monthStart;
        const QDate ends = month == lastMonth ? last : monthStart.addMonths(1).addDays(-1);
        laps.push_back({StartOfDay(begins), EndOfDay(ends)});
    }
    return laps;
}
