#include "Corvelan.CommonTypes.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ProfileOptions.h"
#include "ProfileFixture.h"
#include "TestFailures.h"

#include <gtest/gtest.h>

namespace {

using namespace ProfileFixture;

QDateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

QDateTime EndOf(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(23, 59, 59, 999));
}

} // namespace

TEST(ProfileOptions, SearchIsDepthFirstExactAndStopsAtTheFirstMatch) {
    TOptionList profile;
    profile.push_back(Option("MenuSales", "Y", "Y"));
    profile.back()->Options.push_back(Option("Customers", "N", "Y"));
    profile.back()->Options.push_back(Option("Agents", "Y", "Y"));
    profile.push_back(Option("Customers", "Y", "Y"));

    bool found = false;
    TOptionOrm* customers = GetOption(profile, QStringLiteral("Customers"), found);
    ASSERT_TRUE(found);
    EXPECT_EQ(customers, profile[0]->Options[0].get())
        << "the child of the first menu comes before the second";

    found = false;
    EXPECT_EQ(GetOption(profile, QStringLiteral("customers"), found), nullptr);
    EXPECT_FALSE(found);
    EXPECT_EQ(GetOption(TOptionList{}, QStringLiteral("Customers"), found), nullptr);
    EXPECT_FALSE(found);
}

TEST(ProfileOptions, StatusFollowsTheRightsOfTheOption) {
    struct TCase {
        const char* Enabled;
        const char* Visible;
        TMode Expected;
    };
    const TCase cases[] = {
        {"Y", "Y", TMode::fmView},   {"N", "Y", TMode::fmReadOnly}, {"N", "N", TMode::fmHidden},
        {"Y", "N", TMode::fmHidden}, {"X", "Y", TMode::fmHidden},
    };
    for (const TCase& c : cases) {
        TOptionList profile;
        profile.push_back(Option("AllowReportDesign", c.Enabled, c.Visible));
        EXPECT_EQ(GetOptionStatus(profile, QStringLiteral("AllowReportDesign"), TMode::fmView), c.Expected)
            << c.Enabled << "/" << c.Visible;
    }
    TOptionList profile;
    profile.push_back(Option("AllowReportDesign", "Y", "Y"));
    EXPECT_EQ(GetOptionStatus(profile, QStringLiteral("AllowReportDesign"), TMode::fmEdit), TMode::fmEdit);
    EXPECT_EQ(GetOptionStatus(profile, QStringLiteral("AllowDocumentDesign"), TMode::fmView),
              TMode::fmHidden);
    EXPECT_EQ(GetOptionStatus(TOptionList{}, QStringLiteral("AllowReportDesign"), TMode::fmView),
              TMode::fmHidden);
}

TEST(Months, APeriodIsCutIntoCalendarMonths) {
    const auto laps = GetMonths(At(2024, 3, 15, 10, 30), At(2024, 5, 10, 8));
    ASSERT_EQ(laps.size(), 3u);
    EXPECT_EQ(laps[0].Begins, At(2024, 3, 15));
    EXPECT_EQ(laps[0].Ends, EndOf(2024, 3, 31));
    EXPECT_EQ(laps[1].Begins, At(2024, 4, 1));
    EXPECT_EQ(laps[1].Ends, EndOf(2024, 4, 30));
    EXPECT_EQ(laps[2].Begins, At(2024, 5, 1));
    EXPECT_EQ(laps[2].Ends, EndOf(2024, 5, 10));

    const auto sameDay = GetMonths(At(2024, 3, 15, 12), At(2024, 3, 15, 12));
    ASSERT_EQ(sameDay.size(), 1u);
    EXPECT_EQ(sameDay[0].Begins, At(2024, 3, 15));
    EXPECT_EQ(sameDay[0].Ends, EndOf(2024, 3, 15));

    const auto year = GetMonths(At(2024, 1, 1), At(2024, 12, 31));
    ASSERT_EQ(year.size(), 12u);
    EXPECT_EQ(year[1].Ends, EndOf(2024, 2, 29));
    EXPECT_EQ(year[11].Begins, At(2024, 12, 1));

    const auto overNewYear = GetMonths(At(2023, 11, 20), At(2024, 2, 3));
    ASSERT_EQ(overNewYear.size(), 4u);
    EXPECT_EQ(overNewYear[1].Begins, At(2023, 12, 1));
    EXPECT_EQ(overNewYear[2].Begins, At(2024, 1, 1));
    EXPECT_EQ(overNewYear[3].Ends, EndOf(2024, 2, 3));
}

TEST(Months, PeriodsThatCannotBeCutAreRefused) {
    struct TCase {
        QDateTime Begins;
        QDateTime Ends;
        const char* Message;
    };
    const TCase cases[] = {
        {At(2024, 1, 1), At(2025, 1, 1), "Max period is 12 months."},
        {At(2024, 5, 10), At(2024, 3, 15), "The final date should be previous initial date."},
        {At(2024, 3, 15, 12), At(2024, 3, 15, 11), "The final date should be previous initial date."},
        {At(2023, 12, 31), At(2025, 1, 1), "Final year only can be the next to initial year."},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(MessageOf([&] { GetMonths(c.Begins, c.Ends); }), QString::fromLatin1(c.Message))
            << c.Begins.toString().toStdString();
}
