#include "DB_Invoicing_WorkflowRows.h"

#include "DB_Invoicing_BasicRows.h"

namespace InvoicingWorkflowRows {

namespace {

struct TDocType {
    const char* Code;
    TBilingual Name;
    const char* InitialState;
    const char* ReadyFor;
    const char* Converted;
};

struct TStepOf {
    const char* State;
    int Step;
};
using TFlow = QList<TStepOf>;

struct TChoice {
    const char* State;
    const char* Next;
    int Position;
};
using TChoices = QList<TChoice>;

const TFlow SalesQuoteFlow{{"IN_COURSE", 1}, {"DISCARDED", 2}, {"READY", 3},     {"IN_REVIEW", 4},
                           {"REVISED", 5},   {"COMMITTED", 6}, {"REJECTED", 7},  {"EXPIRED", 8},
                           {"ANNULLED", 9},  {"ACCEPTED", 10}, {"CONVERTED", 11}};
const TFlow PurchaseQuoteFlow{{"IN_COURSE", 1}, {"READY", 2},    {"REJECTED", 3}, {"EXPIRED", 4},
                              {"ANNULLED", 5},  {"ACCEPTED", 6}, {"CONVERTED", 7}};
// Orders, delivery notes and invoices of sales and purchases.
const TFlow CommonFlow{{"IN_COURSE", 1}, {"READY", 2},    {"COMMITTED", 3}, {"ACCEPTED", 4},
                       {"REJECTED", 5},  {"ANNULLED", 6}, {"CONVERTED", 7}, {"SENT", 8}};
const TFlow ManufacturingFlow{{"IN_COURSE", 1}, {"ACCEPTED", 2}, {"ANNULLED", 3}};
const TFlow EventFlow{{"IN_COURSE", 1}, {"SENT", 2},     {"REJECTED", 3},    {"RETURNED", 4},
                      {"UNPAID", 5},    {"ANNULLED", 6}, {"REGENERATED", 7}, {"PAID", 8}};
const TFlow SettlementFlow{{"IN_COURSE", 1}, {"READY", 2},    {"COMMITTED", 3}, {"PAID", 4},
                           {"SENT", 5},      {"RETURNED", 6}, {"UNPAID", 7}};
// Two states share step 3, as the shipments have always had them.
const TFlow ShipmentFlow{{"IN_COURSE", 1}, {"CLOSED", 2}, {"ANNULLED", 3}, {"SENT", 3}};
const TFlow BatchFlow{{"IN_COURSE", 1}, {"READY", 2}, {"IN_PRODUCTION", 3}, {"CLOSED", 4}, {"ANNULLED", 5}};

// DISCARDED's single choice stands at position 3, as stored from the start.
const TChoices SalesQuoteChoices{
    {"IN_COURSE", "READY", 1},    {"IN_COURSE", "DISCARDED", 2}, {"DISCARDED", "IN_COURSE", 3},
    {"READY", "IN_REVIEW", 1},    {"READY", "COMMITTED", 2},     {"IN_REVIEW", "REVISED", 1},
    {"IN_REVIEW", "READY", 2},    {"IN_REVIEW", "DISCARDED", 3}, {"REVISED", "COMMITTED", 1},
    {"REVISED", "READY", 2},      {"COMMITTED", "REJECTED", 1},  {"COMMITTED", "EXPIRED", 2},
    {"COMMITTED", "ANNULLED", 3}, {"COMMITTED", "ACCEPTED", 4},  {"REJECTED", "IN_COURSE", 1},
    {"EXPIRED", "IN_COURSE", 1},  {"ANNULLED", "IN_COURSE", 1},  {"ACCEPTED", "IN_COURSE", 1},
    {"ACCEPTED", "CONVERTED", 2}, {"CONVERTED", "IN_COURSE", 1},
};
const TChoices PurchaseQuoteChoices{
    {"IN_COURSE", "READY", 1},    {"READY", "ACCEPTED", 1},      {"READY", "REJECTED", 2},
    {"READY", "ANNULLED", 3},     {"READY", "EXPIRED", 4},       {"REJECTED", "IN_COURSE", 1},
    {"EXPIRED", "IN_COURSE", 1},  {"ANNULLED", "IN_COURSE", 1},  {"ACCEPTED", "CONVERTED", 1},
    {"ACCEPTED", "IN_COURSE", 2}, {"CONVERTED", "IN_COURSE", 1},
};
const TChoices CommonChoices{
    {"IN_COURSE", "READY", 1},    {"READY", "COMMITTED", 1},     {"READY", "ANNULLED", 2},
    {"COMMITTED", "ACCEPTED", 1}, {"COMMITTED", "REJECTED", 2},  {"ACCEPTED", "CONVERTED", 1},
    {"ACCEPTED", "IN_COURSE", 2}, {"REJECTED", "ANNULLED", 1},   {"REJECTED", "IN_COURSE", 2},
    {"ANNULLED", "IN_COURSE", 1}, {"CONVERTED", "IN_COURSE", 1}, {"SENT", "IN_COURSE", 1},
};
const TChoices ManufacturingChoices{
    {"IN_COURSE", "ACCEPTED", 1}, {"IN_COURSE", "ANNULLED", 2},     {"ACCEPTED", "ANNULLED", 1},
    {"ANNULLED", "IN_COURSE", 1}, {"IN_PRODUCTION", "ANNULLED", 1}, {"SENT", "ANNULLED", 1},
};
// A rejected event may stay rejected or become accepted; nothing leaves SENT but RETURNED.
const TChoices EventChoices{
    {"IN_COURSE", "SENT", 1},     {"SENT", "RETURNED", 1},         {"REJECTED", "ACCEPTED", 1},
    {"REJECTED", "REJECTED", 2},  {"RETURNED", "PAID", 1},         {"RETURNED", "REGENERATED", 2},
    {"RETURNED", "ANNULLED", 3},  {"RETURNED", "UNPAID", 4},       {"UNPAID", "IN_COURSE", 1},
    {"ANNULLED", "IN_COURSE", 1}, {"REGENERATED", "IN_COURSE", 1}, {"PAID", "IN_COURSE", 1},
};
const TChoices SettlementChoices{
    {"IN_COURSE", "READY", 1},    {"READY", "COMMITTED", 1}, {"COMMITTED", "PAID", 1},
    {"COMMITTED", "RETURNED", 2}, {"COMMITTED", "SENT", 3},  {"COMMITTED", "UNPAID", 4},
    {"PAID", "IN_COURSE", 1},     {"SENT", "IN_COURSE", 1},  {"RETURNED", "IN_COURSE", 1},
    {"UNPAID", "IN_COURSE", 1},
};
const TChoices ShipmentChoices{
    {"IN_COURSE", "CLOSED", 1},
    {"IN_COURSE", "ANNULLED", 2},
    {"CLOSED", "IN_COURSE", 1},
    {"ANNULLED", "IN_COURSE", 1},
};
const TChoices BatchChoices{
    {"IN_COURSE", "READY", 1},        {"IN_COURSE", "IN_PRODUCTION", 2}, {"IN_COURSE", "ANNULLED", 3},
    {"READY", "IN_PRODUCTION", 1},    {"READY", "ANNULLED", 2},          {"IN_PRODUCTION", "CLOSED", 1},
    {"IN_PRODUCTION", "ANNULLED", 2}, {"CLOSED", "IN_COURSE", 1},        {"ANNULLED", "IN_COURSE", 1},
};

// The kinds in the order of their workflow rows, each with its steps and choices.
struct TKindFlow {
    const char* Kind;
    const TFlow* Flow;
    const TChoices* Choices;
};

const QList<TKindFlow> KindFlows{
    {"BDG_SLS", &SalesQuoteFlow, &SalesQuoteChoices}, {"BDG_PRS", &PurchaseQuoteFlow, &PurchaseQuoteChoices},
    {"ORD_SLS", &CommonFlow, &CommonChoices},         {"ORD_MNF", &ManufacturingFlow, &ManufacturingChoices},
    {"ORD_PRS", &CommonFlow, &CommonChoices},         {"DLN_SLS", &CommonFlow, &CommonChoices},
    {"DLN_PRS", &CommonFlow, &CommonChoices},         {"INV_SLS", &CommonFlow, &CommonChoices},
    {"INV_PRS", &CommonFlow, &CommonChoices},         {"EVT_COL", &EventFlow, &EventChoices},
    {"EVT_PAY", &EventFlow, &EventChoices},           {"STT_CMM", &SettlementFlow, &SettlementChoices},
    {"SHIPMEN", &ShipmentFlow, &ShipmentChoices},     {"BATCHES", &BatchFlow, &BatchChoices},
    {"LOADSHT", &BatchFlow, &BatchChoices},
};

// The same edit, clone and delete rights for every kind, whatever its workflow uses.
struct TRights {
    const char* State;
    const char* Edit;
    const char* Clone;
    const char* Delete;
};

const QList<TRights> DefaultRights{
    {"IN_COURSE", "Y", "Y", "Y"},     {"DISCARDED", "N", "Y", "Y"}, {"READY", "N", "Y", "N"},
    {"IN_REVIEW", "Y", "Y", "N"},     {"REVISED", "N", "Y", "N"},   {"COMMITTED", "N", "Y", "N"},
    {"REJECTED", "N", "Y", "Y"},      {"EXPIRED", "N", "Y", "Y"},   {"ANNULLED", "N", "Y", "Y"},
    {"ACCEPTED", "N", "Y", "N"},      {"PAID", "N", "Y", "N"},      {"CONVERTED", "N", "Y", "Y"},
    {"SENT", "N", "Y", "N"},          {"DONE", "N", "Y", "N"},      {"RETURNED", "N", "Y", "N"},
    {"REGENERATED", "Y", "Y", "Y"},   {"UNPAID", "N", "Y", "N"},    {"CLOSED", "N", "Y", "Y"},
    {"IN_PRODUCTION", "Y", "Y", "N"},
};

const QStringList ConstraintKinds{"BDG_PRS", "BDG_SLS", "ORD_PRS", "ORD_SLS", "ORD_MNF",
                                  "DLN_PRS", "DLN_SLS", "INV_PRS", "INV_SLS", "EVT_COL",
                                  "EVT_PAY", "STT_CMM", "SHIPMEN", "BATCHES", "LOADSHT"};

const QList<TCodeText> States{
    {"IN_COURSE", {"EN CURSO", "IN COURSE"}},
    {"DISCARDED", {"DESCARTADO", "DISCARDED"}},
    {"READY", {"PREPARADO", "READY"}},
    {"IN_REVIEW", {"EN REVISIÓN", "IN REVIEW"}},
    {"REVISED", {"REVISADO", "REVISED"}},
    {"COMMITTED", {"ENTREGADO", "COMMITED"}},
    {"REJECTED", {"RECHAZADO", "REJECTED"}},
    {"EXPIRED", {"CADUCADO", "EXPIRED"}},
    {"ANNULLED", {"ANULADO", "ANNULLED"}},
    {"ACCEPTED", {"ACEPTADO", "ACCEPTED"}},
    {"PAID", {"PAGADO", "PAID"}},
    {"CONVERTED", {"CONVERTIDO", "CONVERTED"}},
    {"SENT", {"ENVIADO", "SENT"}},
    {"RETURNED", {"DEVUELTO", "RETURNED"}},
    {"REGENERATED", {"REGENERADO", "REGENERATED"}},
    {"UNPAID", {"IMPAGADO", "UNPAID"}},
    {"CLOSED", {"CERRADO", "CLOSED"}},
    {"IN_PRODUCTION", {"EN PRODUCCIÓN", "IN PRODUCTION"}},
    {"STARTED", {"COMENZADO", "STARTED"}},
    {"DONE", {"FABRICADO", "DONE"}},
};

const QList<TDocType> Types{
    {"BDG_PRS", {"Presupuesto de Compra", "Budget Purchases"}, "IN_COURSE", "READY", "CONVERTED"},
    {"BDG_SLS", {"Presupuesto de Venta", "Budget Sales"}, "IN_COURSE", "READY", "CONVERTED"},
    {"ORD_PRS", {"Pedido de Compra", "Order Purchases"}, "IN_COURSE", "READY", "CONVERTED"},
    {"ORD_SLS", {"Pedido de Venta", "Order Sales"}, "IN_COURSE", "READY", "CONVERTED"},
    {"ORD_MNF", {"Pedido de Manufacturing", "Order Manufacturing"}, "IN_COURSE", "ACCEPTED", "ACCEPTED"},
    {"DLN_PRS", {"Albarán de Compra", "Delivery Note Purchases"}, "IN_COURSE", "READY", "CONVERTED"},
    {"DLN_SLS", {"Albarán de Venta", "Delivery Note Sales"}, "IN_COURSE", "READY", "CONVERTED"},
    {"INV_PRS", {"Factura de Compra", "Invoice Purchase"}, "IN_COURSE", "READY", "CONVERTED"},
    {"INV_SLS", {"Factura de Venta", "Invoice Sales"}, "IN_COURSE", "READY", "CONVERTED"},
    {"EVT_COL", {"Evento de Cobro", "Event Collection"}, "IN_COURSE", "READY", "CONVERTED"},
    {"EVT_PAY", {"Evento de Pago", "Event Payment"}, "IN_COURSE", "READY", "CONVERTED"},
    {"STT_CMM", {"Liquidaciones Comisiones", "Settlement Commissions"}, "IN_COURSE", "READY", "CONVERTED"},
    {"SHIPMEN", {"Envíos", "Shipments"}, "IN_COURSE", "READY", "CONVERTED"},
    {"BATCHES", {"Lotes", "Batches"}, "IN_COURSE", "READY", "CONVERTED"},
    {"LOADSHT", {"Hojas de Carga", "Load Sheets"}, "IN_COURSE", "READY", "CONVERTED"},
};

const QStringList ManufacturingConverted{"ACCEPTED", "IN_PRODUCTION", "STARTED", "DONE", "SENT"};

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

QList<TBoundStatement> DocStates(bool Spanish) {
    QList<TBoundStatement> rows;
    for (const TCodeText& state : States)
        rows << TRowInsert("DOC_STATES")
                    .Set("CD_DOC_STATE", Text(state.Code))
                    .Set("DS_DOC_STATE", state.Text.In(Spanish))
                    .Statement();
    return rows;
}

QList<TBoundStatement> DocTypes(bool Spanish) {
    QList<TBoundStatement> rows;
    for (const TDocType& type : Types)
        rows << TRowInsert("DOC_TYPES")
                    .Set("CD_DOC_TYPE", Text(type.Code))
                    .Set("DS_DOC_TYPE", type.Name.In(Spanish))
                    .Set("INITIAL_STATE", Text(type.InitialState))
                    .Set("CD_STATE_READY_FOR_01", Text(type.ReadyFor))
                    .Set("CD_STATE_CONVERTED_01", Text(type.Converted))
                    .Statement();
    return rows;
}

TBoundStatement AlterManufacturingType() {
    TBoundStatement update{{"UPDATE DOC_TYPES SET"}, {{"prmCD_DOC_TYPE", QStringLiteral("ORD_MNF")}}};
    for (qsizetype n = 1; n <= ManufacturingConverted.size(); ++n) {
        const QString column = QStringLiteral("CD_STATE_CONVERTED_%1").arg(n, 2, 10, QLatin1Char('0'));
        update.SQL
            << QStringLiteral("%1 = :prm%1%2").arg(column, n < ManufacturingConverted.size() ? "," : "");
        update.Values.insert("prm" + column, ManufacturingConverted[n - 1]);
    }
    update.SQL << "WHERE CD_DOC_TYPE = :prmCD_DOC_TYPE";
    return update;
}

QList<TBoundStatement> Workflows() {
    QList<TBoundStatement> rows;
    for (const TKindFlow& kind : KindFlows)
        for (const TStepOf& step : *kind.Flow)
            rows << TRowInsert("WORKFLOWS")
                        .Set("CD_DOC_TYPE", Text(kind.Kind))
                        .Set("CD_DOC_STATE", Text(step.State))
                        .Set("NM_STEP", step.Step)
                        .Statement();
    return rows;
}

QList<TBoundStatement> NextStates() {
    QList<TBoundStatement> rows;
    for (const TKindFlow& kind : KindFlows)
        for (const TChoice& choice : *kind.Choices)
            rows << TRowInsert("WF_NEXT_STATES")
                        .Set("CD_DOC_TYPE", Text(kind.Kind))
                        .Set("CD_DOC_STATE", Text(choice.State))
                        .Set("NEXT_STATE", Text(choice.Next))
                        .Set("NM_STATE", choice.Position)
                        .Statement();
    return rows;
}

QList<TBoundStatement> Constraints() {
    QList<TBoundStatement> rows;
    for (const QString& kind : ConstraintKinds)
        for (const TRights& rights : DefaultRights)
            rows << TRowInsert("WF_CONSTRAINTS")
                        .Set("CD_DOC_TYPE", kind)
                        .Set("CD_DOC_STATE", Text(rights.State))
                        .Set("CD_USER", Text(InvoicingBasicRows::DefaultUser))
                        .Set("ALLOW_EDIT", Text(rights.Edit))
                        .Set("ALLOW_CLONE", Text(rights.Clone))
                        .Set("ALLOW_DELETE", Text(rights.Delete))
                        .Statement();
    return rows;
}

} // namespace InvoicingWorkflowRows
