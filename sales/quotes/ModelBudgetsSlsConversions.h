#pragma once

#include "DocumentConversions.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TBudgetsSlsModel;
class TPricedDocumentsModel;
class TWorkflowsController;

// The documents a quote is converted into.
enum class TBudgetSlsTarget { btOrder, btOrderMnf, btDeliveryNote, btInvoice };

// What one conversion of a quote checks, asks and writes; the texts exist in Spanish only.
struct TBudgetSlsConversionKind {
    QString MenuText;                         // "Convertir en Pedido"
    QString Converter;                        // the registered conversion, "BudgetSlsToOrderSls"
    int Slot;                                 // of DOC_TYPES: ready and converted state
    QList<QPair<QString, QString>> Blocking;  // line table, message-line text
    QList<QPair<QString, QString>> Questions; // line table, question
    QString NotReadyText;
};
const TBudgetSlsConversionKind& BudgetSlsConversionKind(TBudgetSlsTarget ATarget);

// One conversion of a stored quote: the checks the screen runs before it asks the
// service, and the conversion itself in one transaction, which runs the checks again on
// the quote as stored, so that a quote another user changed meanwhile is refused. Another
// sales document converts the same way under its own description (the kind's model).
class TBudgetsSlsConversion : public TDocumentConversion {
public:
    TBudgetsSlsConversion(TBudgetsSlsModel& AModel, TWorkflowsController& AWorkflow,
                          TBudgetSlsTarget ATarget);
    TBudgetsSlsConversion(TPricedDocumentsModel& AModel, TWorkflowsController& AWorkflow,
                          const TBudgetSlsConversionKind& AKind);

    const TBudgetSlsConversionKind& Kind() const { return FKind; }
    QString MenuText() const override { return FKind.MenuText; }
    // Whether the target registered its conversion (the menu item is enabled).
    bool Available() const override;
    // The first kind of document already holding lines of the quote that forbids the
    // conversion, as its message; empty when none does.
    QString BlockingMessage(const QString& AId) const override;
    // The questions to confirm, in order, for the kinds already holding lines of the quote.
    QStringList Questions(const QString& AId) const override;
    // Empty when a quote in AState may be converted; else the not-ready text with the
    // ready state's description and a full stop.
    QString NotReadyMessage(const QString& AState) const override;
    // Converts the quote shown in AShownState and gives it the converted state with its
    // history row, all in one transaction. Raises EcvDocumentChangedByAnotherUser when
    // the stored quote no longer holds AShownState, and the blocking or not-ready text
    // when a check fails now; nothing is written then.
    TIdDocument Convert(const QString& AId, const QString& AShownState) override;

private:
    bool HasLinesIn(const QString& ALineTable, const QString& AId) const;
    QString StoredState(const QString& AId) const;

    TPricedDocumentsModel& FModel;
    TWorkflowsController& FWorkflow;
    const TBudgetSlsConversionKind& FKind;
};
