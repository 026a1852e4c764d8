#include "KindDocumentConversion.h"

#include "ControllerWorkflows.h"
#include "Corvelan.Exceptions.h"
#include "IntlDocumentServices.h"
#include "ModelPricedDocuments.h"
#include "ModelWorkflows.h"

TKindDocumentConversion::TKindDocumentConversion(TPricedDocumentsModel& AModel,
                                                 TWorkflowsController& AWorkflow,
                                                 const TDocumentConversionKind& AKind)
    : FModel(AModel), FWorkflow(AWorkflow), FKind(AKind) {}

bool TKindDocumentConversion::Available() const {
    return DocumentConversions::Find(FKind.Converter) != nullptr;
}

bool TKindDocumentConversion::HasLinesIn(const QString& ALineTable, const QString& AId) const {
    return FModel.Store().ExistsIn(ALineTable, AId);
}

QString TKindDocumentConversion::BlockingMessage(const QString& AId) const {
    for (const auto& [table, message] : FKind.Blocking)
        if (HasLinesIn(table, AId)) return message;
    return {};
}

QStringList TKindDocumentConversion::Questions(const QString& AId) const {
    QStringList questions;
    for (const auto& [table, question] : FKind.Questions)
        if (HasLinesIn(table, AId)) questions << question;
    return questions;
}

QString TKindDocumentConversion::NotReadyMessage(const QString& AState) const {
    const QString ready = FWorkflow.Model().GetReadyForState(FWorkflow.Document(), FKind.Slot);
    if (DocStates::IsUnset(ready) || ready == AState.trimmed()) return {};
    return FKind.NotReadyText + FWorkflow.GetDS_DOC_STATE(ready) + u'.';
}

QString TKindDocumentConversion::StoredState(const QString& AId) const {
    // Locked, so that no other user moves the document until the conversion ends.
    auto query =
        OpenLockedDocumentRow(FModel.DBController(), QStringLiteral("CD_DOC_STATE"),
                              FModel.Kind().HeaderTable(), FModel.Kind().IdColumn(), AId, FModel.Language);
    if (query->Eof()) throw Exception(QStringLiteral("Original document not found! ") + AId);
    return query->AsString(QStringLiteral("CD_DOC_STATE")).trimmed();
}

TIdDocument TKindDocumentConversion::Convert(const QString& AId, const QString& AShownState) {
    TDocumentConverter* converter = DocumentConversions::Find(FKind.Converter);
    if (!converter)
        throw Exception(QStringLiteral("The conversion %1 is not available.").arg(FKind.Converter));
    // The document made is numbered in this transaction.
    TTransaction transaction(FModel.DBController(), TIsolation::ReadCommitted);
    if (StoredState(AId) != AShownState.trimmed())
        throw EcvDocumentChangedByAnotherUser(
            TIntlDocumentServices(FModel.Language).TextChangedByAnotherUser);
    if (const QString blocked = BlockingMessage(AId); !blocked.isEmpty()) throw Exception(blocked);
    if (const QString notReady = NotReadyMessage(AShownState); !notReady.isEmpty()) throw Exception(notReady);
    TIdDocument made = converter->Convert(FModel.DBController(), AId);
    FWorkflow.SetToConvertedStateWithin(
        AShownState, AId, FWorkflow.Model().GetConvertedState(FWorkflow.Document(), FKind.Slot));
    transaction.Commit();
    return made;
}

TDocumentConversionKind OrderToDeliveryNoteKind(const QString& AConverter, const TChainLineTables& ALines) {
    return {
        QStringLiteral("Convertir en Albarán"),
        AConverter,
        1,
        {{ALines.Invoices,
          QStringLiteral("Ya existen líneas de este PEDIDO en alguna FACTURA. No es posible continuar.")}},
        {{ALines.DeliveryNotes,
          QStringLiteral("Ya existen líneas de este PEDIDO en algún ALBARÁN ¿Continuar?")}},
        QStringLiteral("Para generar la ALBARÁN el estado debe ser ")};
}

TDocumentConversionKind OrderToInvoiceKind(const QString& AConverter, const TChainLineTables& ALines) {
    return {
        QStringLiteral("Convertir en Factura"),
        AConverter,
        2,
        {{ALines.DeliveryNotes,
          QStringLiteral("Ya existen líneas de este PEDIDO en algun ALBARÁN. No es posible continuar.")}},
        {{ALines.Invoices, QStringLiteral("Ya existen líneas de este PEDIDO en alguna FACTURA ¿Continuar?")}},
        QStringLiteral("Para generar la FACTURA el estado debe ser ")};
}

TDocumentConversionKind DeliveryNoteToInvoiceKind(const QString& AConverter, const QString& AInvoiceLines) {
    return {
        QStringLiteral("Convertir en Factura"),
        AConverter,
        1,
        {},
        {{AInvoiceLines, QStringLiteral("Ya existen líneas de este ALBARÁN en alguna FACTURA ¿Continuar?")}},
        QStringLiteral("Para generar la FACTURA el estado debe ser ")};
}
