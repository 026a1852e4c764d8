#pragma once

#include "KindDocumentConversion.h"

// The checks, question and slot of converting a purchase delivery note into an invoice:
// nothing refuses it, an invoiced note is asked for.
const TDocumentConversionKind& DeliveryNPrsToInvoiceConversionKind();
