#include "DB_Invoicing_TablesA.h"

namespace {

const TTableDef SeriesTable{
    .Name = "SERIES",
    .En = "Series",
    .Es = "Series",
    .Columns = {{"CD_SERIES", Varchar(3), NotNull, "Series Code", "Código Serie"},
                {"DOCUMENT", Varchar(7), NotNull, "Document", "Documento"},
                {"DS_SERIES", Varchar(50), NotNull, "Series Name", "Nombre Serie"},
                {"COUNTER", Integer(), Nullable, "Counter", "Contador"},
                {"PRIORITY", Integer(), Nullable, "Prioridad", "Prioridad"},
                {"JOURNAL_TYPE", Varchar(2), Nullable, "Journal Type", "Tipo de Diario"},
                {"IS_MANUAL", Varchar(1), NotNull, "Is Manual", "Es Manual"},
                {"VAT_REGIME", Varchar(1), Nullable, "VAT Regime", "Régimen IVA"},
                {"ACTIVE", Varchar(1), NotNull, "Active", "Activo"},
                {"CD_SERIES_ORDERS", Varchar(3), Nullable, "Series Orders Code", "Código Serie Pedidos"},
                {"CD_SERIES_DELIVERYN", Varchar(3), Nullable, "Series Delivery Notes Code",
                 "Código Serie Albaranes"},
                {"CD_SERIES_INVOICES", Varchar(3), Nullable, "Series Invoices Code", "Código Serie Factruas"},
                {"CD_SERIES_EVENTS", Varchar(3), Nullable, "Series Events Code", "Código Serie Eventos"},
                {"CD_REPORTGROUP", Varchar(25), Nullable, "Report Group Code", "Código Serie Groupos"},
                {"CD_REPORT", Varchar(100), Nullable, "Report Code", "Código Informe"},
                {"NCOPIES", Integer(), Nullable, "Number Copies", "Número de Copias"}},
};

const TTableDef DocStatesTable{
    .Name = "DOC_STATES",
    .En = "Document States",
    .Es = "Estados Documentos",
    .Columns = {{"CD_DOC_STATE", Varchar(15), NotNull, "Document State Code", "Código Estado Documento"},
                {"DS_DOC_STATE", Varchar(25), NotNull, "Document State Name", "Nombre Estado Documento"}},
    .After = {PrimaryKey("PK_DOC_STATES", {"CD_DOC_STATE"})},
};

const int StatePairs = 5;

QString PairNumber(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The initial state, then per pair the state ready for conversion and the converted one.
QList<TColumnDef> DocTypeColumns() {
    QList<TColumnDef> columns{
        {"CD_DOC_TYPE", Varchar(10), NotNull, "Document Type Code", "Código Tipo Documento"},
        {"DS_DOC_TYPE", Varchar(25), NotNull, "Document Type Name", "Nombre Tipo Documento"},
        {"INITIAL_STATE", Varchar(15), NotNull, "Initial State", "Estado Inicial"}};
    for (int n = 1; n <= StatePairs; ++n) {
        const QString nn = PairNumber(n);
        columns.append({"CD_STATE_READY_FOR_" + nn, Varchar(15), Nullable,
                        QStringLiteral("State Ready for Code (%1)").arg(nn),
                        QStringLiteral("Código Estado Preparado (%1)").arg(nn)});
        columns.append({"CD_STATE_CONVERTED_" + nn, Varchar(15), Nullable,
                        QStringLiteral("State Converted Code (%1)").arg(nn),
                        QStringLiteral("Código Estado Convertido (%1)").arg(nn)});
    }
    return columns;
}

// Every state column names a row of DOC_STATES.
QList<TKeyDef> DocTypeKeys() {
    const QString states = QStringLiteral("DOC_STATES");
    const QStringList state{QStringLiteral("CD_DOC_STATE")};
    QList<TKeyDef> keys{PrimaryKey("PK_DOC_TYPES", {"CD_DOC_TYPE"}),
                        ForeignKey("FK_INITIAL_STATE", {"INITIAL_STATE"}, states, state)};
    for (int n = 1; n <= StatePairs; ++n) {
        const QString nn = PairNumber(n);
        keys.append(ForeignKey("FK_READY_FOR_" + nn, {"CD_STATE_READY_FOR_" + nn}, states, state));
        keys.append(ForeignKey("FK_CONVERTED_" + nn, {"CD_STATE_CONVERTED_" + nn}, states, state));
    }
    return keys;
}

const TTableDef DocTypesTable{
    .Name = "DOC_TYPES",
    .En = "Document Types",
    .Es = "Tipos Documento",
    .Columns = DocTypeColumns(),
    .After = DocTypeKeys(),
};

const TTableDef WorkflowsTable{
    .Name = "WORKFLOWS",
    .En = "Workflows",
    .Es = "Workflows",
    .Columns = {{"CD_DOC_TYPE", Varchar(10), NotNull, "Document Type Code", "Código Tipo Documento"},
                {"CD_DOC_STATE", Varchar(15), NotNull, "Document State Code", "Código Estado Documento"},
                {"NM_STEP", Integer(), NotNull, "Step Number", "Número de Paso"}},
    .After = {PrimaryKey("PK_WORKFLOWS", {"CD_DOC_TYPE", "CD_DOC_STATE"}),
              ForeignKey("FK_WORKFLOWS_DOC_TYPE", {"CD_DOC_TYPE"}, "DOC_TYPES", {"CD_DOC_TYPE"}),
              ForeignKey("FK_WORKFLOWS_DOC_STATE", {"CD_DOC_STATE"}, "DOC_STATES", {"CD_DOC_STATE"})},
};

const TTableDef WfConstraintsTable{
    .Name = "WF_CONSTRAINTS",
    .En = "Workflow Constraints",
    .Es = "Restricciones Workflows",
    .Columns = {{"CD_DOC_TYPE", Varchar(10), NotNull, "Document Type Code", "Código Tipo Documento"},
                {"CD_DOC_STATE", Varchar(15), NotNull, "Document State Code", "Código Estado Documento"},
                {"CD_USER", Varchar(12), NotNull, "User Code", "Código Usuario"},
                {"ALLOW_EDIT", Varchar(1), NotNull, "Allow Edit", "Permite Editar"},
                {"ALLOW_CLONE", Varchar(1), NotNull, "Allow Clone", "Permite Clonar"},
                {"ALLOW_DELETE", Varchar(1), NotNull, "Allow Delete", "Permite Borrar"}},
    .After = {PrimaryKey("PK_WF_CONSTRAINTS", {"CD_DOC_TYPE", "CD_DOC_STATE", "CD_USER"}),
              ForeignKey("FK_WF_CONSTRAINTS_DOC_TYPE", {"CD_DOC_TYPE"}, "DOC_TYPES", {"CD_DOC_TYPE"}),
              ForeignKey("FK_WF_CONSTRAINTS_DOC_STATE", {"CD_DOC_STATE"}, "DOC_STATES", {"CD_DOC_STATE"}),
              ForeignKey("FK_WF_CONSTRAINTS_USERS", {"CD_USER"}, "USERS", {"CD_USER"})},
};

// NEXT_STATE names a state but has no key to DOC_STATES.
const TTableDef WfNextStatesTable{
    .Name = "WF_NEXT_STATES",
    .En = "Next States - Workflows-",
    .Es = "Siguients Estados -Workflows-",
    .Columns = {{"CD_DOC_TYPE", Varchar(10), NotNull, "Document Type Code", "Código Tipo Documento"},
                {"CD_DOC_STATE", Varchar(15), NotNull, "Document State Code", "Código Estado Documento"},
                {"NEXT_STATE", Varchar(15), NotNull, "Next State", "Siguiente Estado"},
                {"NM_STATE", Integer(), NotNull, "Number State", "Número Estado"}},
    .After = {PrimaryKey("PK_WF_NEXT_STATES", {"CD_DOC_TYPE", "CD_DOC_STATE", "NEXT_STATE"}),
              ForeignKey("FK_WF_NEXT_STATES_DOC_TYPE", {"CD_DOC_TYPE"}, "DOC_TYPES", {"CD_DOC_TYPE"}),
              ForeignKey("FK_WF_NEXT_STATES_DOC_STATE", {"CD_DOC_STATE"}, "DOC_STATES", {"CD_DOC_STATE"})},
};

} // namespace

namespace InvoicingTablesA {

QList<const TTableDef*> Series() {
    return {&SeriesTable};
}

QList<const TTableDef*> DocStates() {
    return {&DocStatesTable};
}

QList<const TTableDef*> DocTypes() {
    return {&DocTypesTable};
}

QList<const TTableDef*> Workflows() {
    return {&WorkflowsTable};
}

QList<const TTableDef*> WfConstraints() {
    return {&WfConstraintsTable};
}

QList<const TTableDef*> WfNextStates() {
    return {&WfNextStatesTable};
}

} // namespace InvoicingTablesA
