#include "ModelBudgetsSlsConversions.h"

#include "ControllerWorkflows.h"
#include "Corvelan.Exceptions.h"
#include "IntlDocumentServices.h"
#include "ModelBudgetsSls.h"

namespace {

const QString InInvoice = QStringLiteral("Ya existen líneas de este PRESUPUESTO en alguna FACTURA");
const QString InDeliveryNote = QStringLiteral("Ya existen líneas de este PRESUPUESTO en algún ALBARAN");
const QString InOrder = QStringLiteral("Ya existen líneas de este PRESUPUESTO en algún PEDIDO");
const QString InOrderMnf =
    QStringLiteral("Ya existen líneas de este PRESUPUESTO en algún PEDIDO Manufacturing");
const QString Stop = QStringLiteral(". No es posible continuar.");
const QString Ask = QStringLiteral(" ¿Continuar?");
const QString OrdSls = QStringLiteral("LIN_ORD_SLS");
const QString OrdMnf = QStringLiteral("LIN_ORD_MNF");
const QString DlnSls = QStringLiteral("LIN_DLN_SLS");
const QString InvSls = QStringLiteral("LIN_INV_SLS");

} // namespace

const TBudgetSlsConversionKind& BudgetSlsConversionKind(TBudgetSlsTarget ATarget) {
    static const TBudgetSlsConversionKind kinds[] = {
        {QStringLiteral("Convertir en Pedido"),
         QStringLiteral("BudgetSlsToOrderSls"),
         2,
         {{InvSls, InInvoice + Stop}, {DlnSls, InDeliveryNote + Stop}},
         {{OrdSls, InOrder + Ask}, {OrdMnf, InOrderMnf + Ask}},
         QStringLiteral("Para generar el PEDIDO el estado debe ser ")},
        {QStringLiteral("Convertir en Ped. Manufacturing"),
         QStringLiteral("BudgetSlsToOrderMnf"),
         1,
         {{InvSls, InInvoice + Stop}, {DlnSls, InDeliveryNote + Stop}},
         {{OrdSls, InOrder + Ask}, {OrdMnf, InOrderMnf + Ask}},
         QStringLiteral("Para generar el PEDIDO MANUFACTURING el estado debe ser ")},
        {QStringLiteral("Convertir en Albarán"),
         QStringLiteral("BudgetSlsToDeliveryNSls"),
         3,
         {{OrdSls, InOrder + Stop}, {InvSls, InInvoice + Stop}},
         {{DlnSls, InDeliveryNote + Ask}, {OrdMnf, InOrderMnf + Ask}},
         QStringLiteral("Para generar el ALBARÁN el estado debe ser ")},
        {QStringLiteral("Convertir en Factura"),
         QStringLiteral("BudgetSlsToInvoiceSls"),
         4,
         {{OrdSls, InOrder + Stop}, {DlnSls, InDeliveryNote + Stop}},
         {{InvSls, InInvoice + Ask}, {OrdMnf, InOrderMnf + Ask}},
         QStringLiteral("Para generar la FACTURA el estado debe ser ")}};
    return kinds[static_cast<int>(ATarget)];
}

TBudgetsSlsConversion::TBudgetsSlsConversion(TBudgetsSlsModel& AModel, TWorkflowsController& AWorkflow,
                                             TBudgetSlsTarget ATarget)
    : FModel(AModel), FWorkflow(AWorkflow), FKind(BudgetSlsConversionKind(ATarget)) {}

bool TBudgetsSlsConversion::Available() const {
    return DocumentConversions::Find(FKind.Converter) != nullptr;
}

bool TBudgetsSlsConversion::HasLinesIn(const QString& ALineTable, const QString& AId) const {
    return FModel.Store().ExistsIn(ALineTable, AId);
}

QString TBudgetsSlsConversion::BlockingMessage(const QString& AId) const {
    for (const auto& [table, message] : FKind.Blocking)
        if (HasLinesIn(table, AId)) return message;
    return {};
}

QStringList TBudgetsSlsConversion::Questions(const QString& AId) const {
    QStringList questions;
    for (const auto& [table, question] : FKind.Questions)
        if (HasLinesIn(table, AId)) questions << question;
    return questions;
}

QString TBudgetsSlsConversion::NotReadyMessage(const QString& AState) const {
    const QString ready = FWorkflow.Model().GetReadyForState(FWorkflow.Document(), FKind.Slot);
    if (DocStates::IsUnset(ready) || ready == AState.trimmed()) return {};
    return FKind.NotReadyText + FWorkflow.GetDS_DOC_STATE(ready) + u'.';
}

QString TBudgetsSlsConversion::StoredState(const QString& AId) const {
    // Locked, so that no other user moves the quote until the conversion ends.
    auto query = OpenLockedDocumentRow(FModel.DBController(), QStringLiteral("CD_DOC_STATE"),
                                       QStringLiteral("BUDGETS_SLS"), QStringLiteral("ID_BDG_SLS"), AId,
                                       FModel.Language);
    if (query->Eof()) throw Exception(QStringLiteral("Original document not found! ") + AId);
    return query->AsString(QStringLiteral("CD_DOC_STATE")).trimmed();
}

TIdDocument TBudgetsSlsConversion::Convert(const QString& AId, const QString& AShownState) {
    TDocumentConverter* converter = DocumentConversions::Find(FKind.Converter);
    if (!converter)
        throw Exception(QStringLiteral("The conversion %1 is not available.").arg(FKind.Converter));
    TTransaction transaction(FModel.DBController());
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
