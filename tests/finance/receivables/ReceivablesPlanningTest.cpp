// The receivable planner without a database: the due days of a payment form, moved to
// the customer's pay days and past his months without payment, and the amounts to the cent.
#include "ControllerEventsCreator.h"
#include "Corvelan.Exceptions.h"
#include "ORMPaymentForm.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const TDisplayFormats Formats;

struct TForm {
    std::optional<int> Payments = {};
    std::optional<int> First = {};
    std::optional<int> Rate = {};
    QString FreeDates = {};
    QString DownPayment = {};
    QString Financing = {};
};

std::unique_ptr<TPaymentFormOrm> MakeForm(const TForm& AForm) {
    auto form = std::make_unique<TPaymentFormOrm>(Formats);
    form->New();
    form->FCD_PAYMENT_FORM->SetAsString("P1");
    form->FDS_PAYMENT_FORM->SetAsString("Plan");
    form->FPROMPT_PAYMENT->SetAsString("N");
    form->FREMITTANCES->SetAsString("N");
    if (AForm.Payments) form->FQTY_PAYMENTS->SetAsInteger(*AForm.Payments);
    if (AForm.First) form->FFIRST_PAYMENT->SetAsInteger(*AForm.First);
    if (AForm.Rate) form->FRATE_OF_PAYMENT->SetAsInteger(*AForm.Rate);
    if (!AForm.FreeDates.isNull()) form->FFREE_DUE_DATES->SetAsString(AForm.FreeDates);
    if (!AForm.DownPayment.isEmpty()) form->FPRC_DOWN_PAYMENT->SetAsFixed(TFixed::Parse(AForm.DownPayment));
    if (!AForm.Financing.isEmpty()) form->FPRC_FINANCING->SetAsFixed(TFixed::Parse(AForm.Financing));
    form->Post();
    return form;
}

TCustomerPayConditions PayDays(std::initializer_list<int> ADays, int AMonth1 = -1, int AMonth2 = -1) {
    TCustomerPayConditions conditions;
    int* payDays[] = {&conditions.PayDay1, &conditions.PayDay2, &conditions.PayDay3, &conditions.PayDay4};
    int i = 0;
    for (int day : ADays)
        *payDays[i++] = day;
    conditions.MonthWithoutPayment1 = AMonth1;
    conditions.MonthWithoutPayment2 = AMonth2;
    return conditions;
}

QStringList Dates(const TEventPlan& APlan) {
    QStringList dates;
    for (const TEvent& event : APlan)
        dates << event.Date.toString(Qt::ISODate);
    return dates;
}

QStringList Amounts(const TEventPlan& APlan) {
    QStringList amounts;
    for (const TEvent& event : APlan)
        amounts << event.Import.ToString();
    return amounts;
}

TEventPlan Plan(const QDate& ADate, const TForm& AForm, const TCustomerPayConditions& AConditions) {
    const auto form = MakeForm(AForm);
    TEventPlan plan = TEventsCreatorController::GetDueDates(ADate, *form);
    TEventsCreatorController::DisplaceDates(plan, AConditions);
    return plan;
}

struct TDatesCase {
    const char* Name;
    QDate Date;
    TForm Form;
    TCustomerPayConditions Conditions;
    QStringList Expected;
};

TEST(ReceivablesPlanningTest, DueDaysFollowTheFormThePayDaysAndTheMonthsWithoutPayment) {
    const TDatesCase cases[] = {
        {"2 payments, first 15, every 45", {2025, 5, 10}, {2, 15, 45}, {}, {"2025-05-25", "2025-07-09"}},
        {"3 payments 30/30, pay day 5",
         {2025, 10, 20},
         {3, 30, 30},
         PayDays({5}),
         {"2025-12-05", "2026-01-05", "2026-02-05"}},
        {"the same with December without payment",
         {2025, 10, 20},
         {3, 30, 30},
         PayDays({5}, 12),
         {"2026-01-05", "2026-02-05", "2026-03-05"}},
        {"free list in its own order, pay day 31 on a short month",
         {2025, 3, 31},
         {{}, {}, {}, "45, 15"},
         PayDays({31}),
         {"2025-05-31", "2025-04-30"}},
        {"down payment on the day, then 30/30",
         {2025, 6, 2},
         {2, 30, 30, {}, "10", "2"},
         {},
         {"2025-06-02", "2025-07-02", "2025-08-01"}},
        {"pay days 10 and 25",
         {2023, 1, 15},
         {3, 30, 30},
         PayDays({10, 25}),
         {"2023-02-25", "2023-03-25", "2023-04-25"}},
        {"pay day 10, March without payment",
         {2023, 1, 15},
         {3, 30, 30},
         PayDays({10}, 3),
         {"2023-04-10", "2023-05-10", "2023-06-10"}},
        {"pay day 30 after the 30th goes to the end of February",
         {2023, 1, 1},
         {1, 30, 0},
         PayDays({30}),
         {"2023-02-28"}},
        {"without the first payment, the rate", {2023, 1, 1}, {2, {}, 10}, {}, {"2023-01-11", "2023-01-21"}},
        {"a free list counts each day from the document's",
         {2023, 1, 1},
         {{}, {}, {}, "30,60,-1"},
         {},
         {"2023-01-31", "2023-03-02", "2022-12-31"}},
        {"pay day 0 is the month's last", {2024, 2, 3}, {1, 0, 0}, PayDays({0}), {"2024-02-29"}},
    };
    for (const TDatesCase& c : cases)
        EXPECT_EQ(Dates(Plan(c.Date, c.Form, c.Conditions)), c.Expected) << c.Name;

    // August without payment: from the first date in August on, every date a month later.
    TEventPlan plan{{{2023, 7, 31}, {}}, {{2023, 8, 31}, {}}, {{2023, 9, 30}, {}}};
    TEventsCreatorController::DisplaceDates(plan, PayDays({}, 8));
    EXPECT_EQ(Dates(plan), (QStringList{"2023-07-31", "2023-09-30", "2023-10-30"}));
}

struct TAmountsCase {
    const char* Name;
    TForm Form;
    const char* Total;
    QStringList Expected;
};

TEST(ReceivablesPlanningTest, AmountsAreExactCentsThatAddUpToTheTotal) {
    const TAmountsCase cases[] = {
        // Ties round away from zero, as the invoice shows its total: the parts add up to it.
        {"a tie goes away from zero", {2, 15, 45}, "250.01", {"125.0100", "125.0000"}},
        {"a total shown as 4.409,39", {3, 30, 30}, "4409.385", {"1469.8000", "1469.8000", "1469.7900"}},
        {"a negative total with a tie", {2, 30, 30}, "-0.015", {"-0.0100", "-0.0100"}},
        {"down payment and financing",
         {2, 30, 30, {}, "10", "2"},
         "300.00",
         {"30.6000", "137.7000", "137.7000"}},
        {"a negative total", {3, 30, 30}, "-50.00", {"-16.6700", "-16.6700", "-16.6600"}},
        {"1.015 is a tie that binary misses", {2, 30, 30}, "2.03", {"1.0200", "1.0100"}},
        {"thirds", {3, 30, 30}, "100.00", {"33.3300", "33.3300", "33.3400"}},
        {"down payment 20 %",
         {3, 30, 30, {}, "20"},
         "1000.00",
         {"200.0000", "266.6700", "266.6700", "266.6600"}},
        {"down payment 20 % and financing 5 %",
         {3, 30, 30, {}, "20", "5"},
         "1000.00",
         {"210.0000", "280.0000", "280.0000", "280.0000"}},
        {"one payment takes the whole total", {1, 30, 0}, "99.99", {"99.9900"}},
        {"a zero total", {2, 30, 30}, "0", {"0.0000", "0.0000"}},
        {"a total with more decimals is rounded first", {1, 30, 0}, "10.0050", {"10.0100"}},
    };
    for (const TAmountsCase& c : cases) {
        const auto form = MakeForm(c.Form);
        TEventPlan plan = TEventsCreatorController::GetDueDates(QDate(2025, 6, 2), *form);
        TEventsCreatorController::AssignImports(plan, *form, TFixed::Parse(QString::fromLatin1(c.Total)));
        EXPECT_EQ(Amounts(plan), c.Expected) << c.Name;
    }
}

TEST(ReceivablesPlanningTest, AFormThatGivesNoPaymentStopsThePlanning) {
    const auto message = [](const TForm& AForm) {
        try {
            TEventsCreatorController::GetDueDates(QDate(2025, 6, 2), *MakeForm(AForm));
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("no failure");
    };
    EXPECT_EQ(message({{}, {}, {}, "15,x"}), "x is not a valid Integer value");
    EXPECT_TRUE(message({{}, {}, {}, "15,7 days"}).endsWith(" is not a valid Integer value"));
    EXPECT_EQ(message({0, 30, 30}), "Debe haber al menos un efecto");
    EXPECT_EQ(message({{}, 30, 30}), "Debe haber al menos un efecto");
    EXPECT_EQ(message({{}, 30, 30, "  "}), "Debe haber al menos un efecto");

    // A plan without instalments never divides by zero.
    TEventPlan empty;
    EXPECT_THROW(
        TEventsCreatorController::AssignImports(empty, *MakeForm({1, 0, 0}), TFixed::FromInteger(10)),
        Exception);
    TEventPlan onlyDown{{QDate(2025, 6, 2), {}}};
    EXPECT_THROW(TEventsCreatorController::AssignImports(onlyDown, *MakeForm({1, 0, 0, {}, "10"}),
                                                         TFixed::FromInteger(10)),
                 Exception);
}

} // namespace
