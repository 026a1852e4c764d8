#pragma once

#include "Corvelan.ORMClasses.h"
#include "IdDocument.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class TSetup;

// What the invoices ask of the receivables: the program sets it at start-up from the
// finance side, which depends on the sales documents and never the reverse.
class IInvoiceReceivables {
public:
    virtual ~IInvoiceReceivables() = default;
    // The receivables made from the invoice, one per instalment, on the settings'
    // enterprise; its messages go to AShowMessage.
    virtual QList<TIdDocument> InvoiceSlsToEventCollection(TSetup& ASetup, const QString& AIdInvoice,
                                                           const TShowMessageEvent& AShowMessage) = 0;
    // The due dates the payment form and the customer's payment days give from the date,
    // each in the display date format, one right after the other; empty without a form.
    virtual QString GetDS_DUE_DATES(TSetup& ASetup, const QString& ACustomer, const QDateTime& ADate,
                                    const QString& APaymentForm, const TShowMessageEvent& AShowMessage) = 0;
    // A planner for one run over many invoices of that enterprise, which reads once what
    // every invoice reads alike; none when this planner serves a run as it is.
    virtual std::unique_ptr<IInvoiceReceivables> ForRun(TSetup& ASetup) { return nullptr; }
};

// The receivables of the program; null until set, and the commands that need them are
// disabled meanwhile.
void SetInvoiceReceivables(std::shared_ptr<IInvoiceReceivables> AReceivables);
IInvoiceReceivables* InvoiceReceivables();
bool HasReceivables();
