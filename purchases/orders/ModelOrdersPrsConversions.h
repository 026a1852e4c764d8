#pragma once

#include "KindDocumentConversion.h"

// The documents a purchase order is converted into, in menu order.
enum class TOrderPrsTarget { otDeliveryNote, otInvoice };

// The checks, questions and slot of converting a purchase order into that target.
const TDocumentConversionKind& OrderPrsConversionKind(TOrderPrsTarget ATarget);
