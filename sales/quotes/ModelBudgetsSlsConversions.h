#pragma once

#include "KindDocumentConversion.h"

class TBudgetsSlsModel;
class TWorkflowsController;

// The documents a quote is converted into.
enum class TBudgetSlsTarget { btOrder, btOrderMnf, btDeliveryNote, btInvoice };

using TBudgetSlsConversionKind = TDocumentConversionKind;
const TBudgetSlsConversionKind& BudgetSlsConversionKind(TBudgetSlsTarget ATarget);

// One conversion of a stored quote, driven by its target's row.
class TBudgetsSlsConversion : public TKindDocumentConversion {
public:
    TBudgetsSlsConversion(TBudgetsSlsModel& AModel, TWorkflowsController& AWorkflow,
                          TBudgetSlsTarget ATarget);
};
