#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of every workflow editor, by name.
// clang-format off
#define CORVELAN_WORKFLOW_TEXTS(X)                                                                           \
    X(TabItemWorkflows) X(TabItemConstraints) X(TextDocumentStates) X(TextConstraints) X(TextUsers)          \
    X(TextAllowedStates) X(TextNextStates) X(TextPosibleStates) X(TextBatch) X(TextShipment)                 \
    X(TextSettleComm) X(TextDeliveryNote) X(TextDeliveryNotes) X(TextInvoices) X(TextInvoice) X(TextOrder)   \
    X(TextOrders) X(TextBudget) X(TextBudgets) X(TextCollection) X(TextCollections) X(TextPayment)           \
    X(TextPayments) X(TextSettle) X(TextSettles) X(TextAccounting) X(GroupBoxInitialState)                   \
    X(TextInitialState) X(TextInvoicesGeneration) X(TextDeliveryNotesGeneration) X(TextOrdersCanBeIncluded)  \
    X(GroupBoxCanBeIncluded) X(TextStateCanBeIncluded) X(TextBatchClosed) X(GroupBoxAfterCloseTheBatch)      \
    X(GroupBoxAfterAllItemsManufactured) X(TextAfterAllItemsManufactured) X(GroupBoxSomeItemsManufactured)   \
    X(TextAfterSomeItemsManufactured) X(GroupBoxAfterItemsSent) X(TextAfterItemsSent)                        \
    X(TextAfterCloseTheBatch) X(TextAllItemsManufactured) X(TextSomeItemsManufactured) X(TextAllItemsSent)   \
    X(TextOrdersGeneration) X(TextCollectionGeneration) X(TextPaymentGeneration) X(TextSettleGeneration)     \
    X(TextAccountingGeneration) X(GroupBoxGenerate) X(GroupBoxAfterGenerate) X(TextGeneration)               \
    X(TextAfterGenerate) X(TextStateIsAlready) X(TextSetState) X(TextAllowEdit) X(TextAllowClone)            \
    X(TextAllowDelete) X(TextStatesInstructions) X(TextConsignateTheDocument) X(TextConsiganteCurrentState)
// clang-format on

class TWorkflowsController;

// The texts of the workflow editors, shared by every instance: Spanish for every
// Spanish language code, English otherwise. TextInitialState, TextGeneration and
// TextAfterGenerate hold %1 (and %2) for the nouns each editor puts in.
class TIntlWorkflows {
public:
    explicit TIntlWorkflows(TLanguageLocation ALang) { ChangeLanguage(ALang); }

    static void ChangeLanguage(TLanguageLocation ALang);
    // The workflow service's own texts, from these.
    static void FillServiceTexts(TWorkflowsController& AService);

#define CORVELAN_WORKFLOW_TEXT_FIELD(name) static inline QString name;
    CORVELAN_WORKFLOW_TEXTS(CORVELAN_WORKFLOW_TEXT_FIELD)
#undef CORVELAN_WORKFLOW_TEXT_FIELD
};
