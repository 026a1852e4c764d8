#pragma once

#include "KindDocumentConversion.h"

// The documents a purchase quote is converted into, in menu order.
enum class TBudgetPrsTarget { btOrder, btDeliveryNote, btInvoice };

// The checks, questions, workflow slot and converter of one target.
const TDocumentConversionKind& BudgetPrsConversionKind(TBudgetPrsTarget ATarget);
