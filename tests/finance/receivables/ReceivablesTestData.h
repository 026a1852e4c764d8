#pragma once

#include "Corvelan.Setup.h"
#include "TestDatabase.h"

#include <QString>

#include <memory>

// Rows of a whole enterprise database for the receivables: settings on a new connection
// (user DEFAULT, Spanish, dates shown as "yyyy-mm-dd"), customers with a pay day and a
// month without payment ("NULL" for none), payment forms ("NULL" for an empty column;
// the free list quoted), and stored invoices of series F1, which names the receivable
// series ES1.
std::unique_ptr<TSetup> NewReceivablesSetup(TestDatabase& ADb);
void AddTestCustomer(TestDatabase& ADb, const QString& ACode, const QString& AName, const QString& APayDay,
                     const QString& AMonthWithoutPayment);
void AddTestPaymentForm(TestDatabase& ADb, const QString& ACode, const QString& APayments,
                        const QString& AFirst, const QString& ARate, const QString& AFreeDates);
void AddTestInvoiceSeries(TestDatabase& ADb);
// An invoice of 2025-10-20 numbered from 7 on; an empty form leaves it without one.
void AddTestInvoice(TestDatabase& ADb, const QString& AId, const QString& ACustomer, const QString& AForm,
                    const QString& ATotal);
