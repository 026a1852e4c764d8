#pragma once

#include "KindDocumentConversion.h"

// The documents a sales order is converted into.
enum class TOrderSlsTarget { otDeliveryNote, otInvoice };

// The checks, questions and slot of converting an order into that target.
const TDocumentConversionKind& OrderSlsConversionKind(TOrderSlsTarget ATarget);
