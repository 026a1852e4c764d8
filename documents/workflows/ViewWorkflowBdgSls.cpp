#include "ViewWorkflowBdgSls.h"

TWorkflowBdgSlsView::TWorkflowBdgSlsView(QWidget* AOwner)
    : TWorkflowPairsView(QStringLiteral("WorkflowBdgSlsView"),
                         {{"TextOrdersMnfGeneration", "GroupBoxReadyFor01", "TextGenerationOrdersMnf",
                           "GroupBoxConverted01", "TextAfterGenerateOrderMnf"},
                          {"TextOrdersGeneration", "GroupBoxReadyFor02", "TextGenerationOrders",
                           "GroupBoxConverted02", "TextAfterGenerateOrder"},
                          {"TextDeliveryNotesGeneration", "GroupBoxReadyFor03", "TextGenerationDeliveryNotes",
                           "GroupBoxConverted03", "TextAfterGenerateDeliveryNote"},
                          {"TextInvoicesGeneration", "GroupBoxReadyFor04", "TextGenerationInvoices",
                           "GroupBoxConverted04", "TextAfterGenerateInvoice"}},
                         AOwner) {}

TWorkflowOrdSlsView::TWorkflowOrdSlsView(QWidget* AOwner)
    : TWorkflowPairsView(
          QStringLiteral("WorkflowOrdSlsView"),
          {{"TextDeliveryNotesGeneration", "GroupBoxGenerateDeliveryNotes", "TextGenerationDeliveryNotes",
            "GroupBoxAfterGenerateDeliveryNotes", "TextAfterGenerateDeliveryNote"},
           {"TextInvoicesGeneration", "GroupBoxGenerateInvoices", "TextGenerationInvoices",
            "GroupBoxAfterGenerateInvoices", "TextAfterGenerateInvoice"}},
          AOwner) {}

TWorkflowDlnSlsView::TWorkflowDlnSlsView(QWidget* AOwner)
    : TWorkflowPairsView(QStringLiteral("WorkflowDlnSlsView"),
                         {{"TextInvoicesGeneration", "GroupBoxGenerateInvoices", "TextGenerationInvoices",
                           "GroupBoxAfterGenerateInvoices", "TextAfterGenerateInvoice"}},
                         AOwner) {}

TWorkflowInvSlsView::TWorkflowInvSlsView(QWidget* AOwner)
    : TWorkflowPairsView(
          QStringLiteral("WorkflowInvSlsView"),
          {{"TextCollectionGeneration", "GroupBoxGenerateCollection", "TextGenerationCollection",
            "GroupBoxAfterGenerateCollection", "TextAfterGenerateCollection"},
           {"TextSettleGeneration", "GroupBoxGenerateSettle", "TextGenerationSettle",
            "GroupBoxAfterGenerateSettle", "TextAfterGenerateSettle"},
           {"TextAccountingGeneration", "GroupBoxGenerateAccounting", "TextGenerationAccounting",
            "GroupBoxAfterGenerateAccounting", "TextAfterGenerateAccounting"}},
          AOwner) {}
