#pragma once

#include "ORMGetLinsDlnSls.h"

#include <memory>

class THeaderOrm;
class TSeriesController;
class TSetup;

// The filter of the delivery-note lines an invoice may take, from the invoice: its
// customer, series, payment form, reference, surcharge, date and agent; the series and
// surcharge conditions on, the payment form and reference ones when the invoice has
// them, the others off. Posted.
std::unique_ptr<TFilterDlnSlsOrm> InvoiceNotesFilter(TSetup& ASetup, const TSeriesController& ASeries,
                                                     const THeaderOrm& AInvoice);
