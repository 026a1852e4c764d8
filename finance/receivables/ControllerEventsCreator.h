#pragma once

#include "Corvelan.Fixed.h"
#include "Corvelan.ORMClasses.h"
#include "IdDocument.h"
#include "InvoiceReceivables.h"
#include "ORMInvoiceSls.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class TEventsColModel;
class TInvSlsModel;
class TPaymentFormOrm;
class TPaymentFormsModel;
class TSeriesController;
class TSetup;

// One instalment while planning: its due day and its amount, a whole number of cents.
struct TEvent {
    QDate Date;
    TFixed Import;
};
using TEventPlan = QList<TEvent>;

// The months in which a customer makes no payments and the days of the month on which
// he pays; -1 where he has none.
struct TCustomerPayConditions {
    int MonthWithoutPayment1 = -1;
    int MonthWithoutPayment2 = -1;
    int PayDay1 = -1;
    int PayDay2 = -1;
    int PayDay3 = -1;
    int PayDay4 = -1;
};

// The planner of the receivables of a sales invoice: the due day and amount of each
// instalment from the invoice's payment form and the customer's pay conditions, and one
// receivable written per instalment. It keeps its statements between calls; the
// receivables' initial state and series it reads again for each invoice, unless it
// serves one run (ARun), which reads them once.
class TEventsCreatorController {
public:
    static constexpr int DueDatesWidth = 120; // the invoice's DS_DUE_DATES

    explicit TEventsCreatorController(TSetup& ASetup, bool ARun = false);
    ~TEventsCreatorController();

    void SetOnShowMessage(TShowMessageEvent AHandler) { FShowMessageDelegate = std::move(AHandler); }

    // The down payment on the document's day (when the form has one), then one
    // instalment per day of the free list, in its order, or QTY_PAYMENTS instalments
    // from FIRST_PAYMENT days on, RATE_OF_PAYMENT days apart; amounts zero. An entry of
    // the free list that is no whole number fails with " is not a valid Integer value",
    // a form without payments with "Debe haber al menos un efecto".
    static TEventPlan GetDueDates(const QDate& ADate, const TPaymentFormOrm& AForm);
    // Each day to the customer's first pay day on or after it; then, from the first
    // instalment in a month without payment on, every instalment a month later.
    static void DisplaceDates(TEventPlan& APlan, const TCustomerPayConditions& AConditions);
    // The total (with the financing added) split over the instalments to the cent: the
    // down payment its percentage, the others equal, the last one the rest.
    static void AssignImports(TEventPlan& APlan, const TPaymentFormOrm& AForm, TFixed ATotal);

    // The due days of a document, each in the display date format, one right after the
    // other; only the whole days that fit DueDatesWidth (said through the message
    // callback when some do not). Empty, reading nothing, without a payment form.
    QString GetDS_DUE_DATES(const QString& ACustomer, const QDate& ADate, const QString& APaymentForm);
    // The receivables of the stored invoice, one per instalment, with their numbers, all
    // in one transaction (joining one the caller holds open): either every one is written
    // or none. Refused when the invoice already has receivables; empty, nothing written,
    // when it has no payment form.
    QList<TIdDocument> InvoiceSlsToEventCollection(const QString& AIdInvoice);
    // One receivable of the invoice due on that day, numbered in the receivable series the
    // invoice's series names, in the initial state of its workflow.
    TIdDocument CreateEventCollection(const QDate& ADue, TFixed AAmount, const TInvoiceSlsOrm& AInvoice);

private:
    void ShowMessage(const QString& AText) const;
    // The receivable series the invoice's series names, kept for the next invoice.
    QString EventsSeriesOf(const TInvoiceSlsOrm& AInvoice);
    static constexpr int CustomerCodeWidth = 15;
    TCustomerPayConditions PayConditionsOf(const QString& ACustomer) const;
    std::unique_ptr<TPaymentFormOrm> LoadPaymentForm(const QString& ACode);
    TEventsColModel& Model();

    TSetup& FSetup;
    const bool FRun;
    TShowMessageEvent FShowMessageDelegate;
    std::unique_ptr<TSeriesController> FSeries;
    std::unique_ptr<TEventsColModel> FModel;
    std::unique_ptr<TInvSlsModel> FInvoices;
    std::unique_ptr<TPaymentFormsModel> FForms;
    // Read once per invoice, or once per run: the receivable workflow's initial state,
    // and the receivable series of the invoice's series.
    QString FInitialState;
    QString FInvoiceSeries;
    QString FEventsSeries;
};

// The planner as the receivables of the sales invoices, each call on a planner of its own
// and each run on one of its own.
class TInvoiceReceivablesPlanner final : public IInvoiceReceivables {
public:
    QList<TIdDocument> InvoiceSlsToEventCollection(TSetup& ASetup, const QString& AIdInvoice,
                                                   const TShowMessageEvent& AShowMessage) override;
    QString GetDS_DUE_DATES(TSetup& ASetup, const QString& ACustomer, const QDateTime& ADate,
                            const QString& APaymentForm, const TShowMessageEvent& AShowMessage) override;
    std::unique_ptr<IInvoiceReceivables> ForRun(TSetup& ASetup) override;
};
