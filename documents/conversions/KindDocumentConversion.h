#pragma once

#include "DocumentConversions.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TPricedDocumentsModel;
class TWorkflowsController;

// What one conversion of a document kind checks, asks and writes; the texts exist in
// Spanish only.
struct TDocumentConversionKind {
    QString MenuText;                         // "Convertir en Pedido"
    QString Converter;                        // the registered conversion, "BudgetSlsToOrderSls"
    int Slot;                                 // of DOC_TYPES: ready and converted state
    QList<QPair<QString, QString>> Blocking;  // line table, message-line text
    QList<QPair<QString, QString>> Questions; // line table, question
    QString NotReadyText;
};

// The line tables of the delivery notes and the invoices of one chain, sales or purchases.
struct TChainLineTables {
    QString DeliveryNotes; // "LIN_DLN_SLS"
    QString Invoices;      // "LIN_INV_SLS"
};

// An order into a delivery note (slot 01) or an invoice (slot 02), by that converter: an
// order gone to one of them goes to no document of the other, and another document of the
// same kind is asked for.
TDocumentConversionKind OrderToDeliveryNoteKind(const QString& AConverter, const TChainLineTables& ALines);
TDocumentConversionKind OrderToInvoiceKind(const QString& AConverter, const TChainLineTables& ALines);
// A delivery note into an invoice (slot 01), the invoices' lines in that table: nothing
// refuses it, an invoiced note is asked for.
TDocumentConversionKind DeliveryNoteToInvoiceKind(const QString& AConverter, const QString& AInvoiceLines);

// One conversion of a stored document, driven by its kind's row: the checks the screen
// runs before it asks the service, and the conversion itself in one transaction, which
// runs the checks again on the document as stored, so that a document another user
// changed meanwhile is refused.
class TKindDocumentConversion : public TDocumentConversion {
public:
    TKindDocumentConversion(TPricedDocumentsModel& AModel, TWorkflowsController& AWorkflow,
                            const TDocumentConversionKind& AKind);

    const TDocumentConversionKind& Kind() const { return FKind; }
    QString MenuText() const override { return FKind.MenuText; }
    // Whether the target registered its conversion (the menu item is enabled).
    bool Available() const override;
    // The first kind of document already holding lines of the source that forbids the
    // conversion, as its message; empty when none does.
    QString BlockingMessage(const QString& AId) const override;
    // The questions to confirm, in order, for the kinds already holding lines of the source.
    QStringList Questions(const QString& AId) const override;
    // Empty when a document in AState may be converted; else the not-ready text with the
    // ready state's description and a full stop.
    QString NotReadyMessage(const QString& AState) const override;
    // Converts the document shown in AShownState and gives it the converted state with
    // its history row, all in one transaction. Raises EcvDocumentChangedByAnotherUser
    // when the stored document no longer holds AShownState, and the blocking or
    // not-ready text when a check fails now; nothing is written then.
    TIdDocument Convert(const QString& AId, const QString& AShownState) override;

private:
    bool HasLinesIn(const QString& ALineTable, const QString& AId) const;
    QString StoredState(const QString& AId) const;

    TPricedDocumentsModel& FModel;
    TWorkflowsController& FWorkflow;
    const TDocumentConversionKind& FKind;
};
