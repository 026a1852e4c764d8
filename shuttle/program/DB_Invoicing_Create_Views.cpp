#include "DB_Invoicing_Create_Views.h"

namespace {

QString ColumnText(const TViewColumn& column) {
    return column.Alias.isEmpty() ? column.Column : column.Column + QStringLiteral(" AS ") + column.Alias;
}

const QString Indent = QStringLiteral("    ");

} // namespace

QString ViewStatement(const TViewDef& view) {
    QStringList columns;
    for (const TViewColumn& column : view.Columns)
        columns << Indent + ColumnText(column);
    QStringList lines{QStringLiteral("CREATE VIEW %1 AS").arg(view.Name), QStringLiteral("SELECT"),
                      columns.join(QStringLiteral(",\n")), QStringLiteral("FROM ") + view.From};
    for (const QString& join : view.Joins)
        lines << Indent + join;
    return lines.join(QLatin1Char('\n'));
}

QStringList ViewColumnNames(const TViewDef& view) {
    QStringList names;
    for (const TViewColumn& column : view.Columns)
        names << (column.Alias.isEmpty() ? column.Column.section(QLatin1Char('.'), -1) : column.Alias);
    return names;
}

QList<TPlannedStep> ViewPlan(const QList<TViewMethod>& methods) {
    QList<TPlannedStep> plan;
    for (const TViewMethod& method : methods) {
        QStringList statements;
        for (const TViewDef* view : method.Views)
            statements << ViewStatement(*view);
        plan << TPlannedStep{method.Text, statements};
    }
    return plan;
}

const TViewDef& TDB_Invoicing_Create_Views::Deploys() {
    // Every join is outer: a component without its item, batch, shipment, load sheet,
    // catalogue or package type is still listed, with those columns empty.
    static const TViewDef view{
        .Name = "DEPLOYS",
        .From = "CMP_ORD_MNF",
        .Columns =
            {
                {"CMP_ORD_MNF.ID_ORD_MNF"},
                {"CMP_ORD_MNF.LN_ORD_MNF"},
                {"CMP_ORD_MNF.LN_PARENT"},
                {"CMP_ORD_MNF.LN_COMPOSITION"},
                {"CMP_ORD_MNF.ANNULLED"},
                {"CMP_ORD_MNF.CD_COMPONENT"},
                {"ITEMS.CD_CATALOGUE"},
                {"CATALOGUES.DS_CATALOGUE"},
                {"CMP_ORD_MNF.DS_COMPONENT"},
                {"CMP_ORD_MNF.DS_PIECE"},
                {"CMP_ORD_MNF.QTY_QUANTITY"},
                {"CMP_ORD_MNF.PRICE"},
                {"CMP_ORD_MNF.COST"},
                {"CMP_ORD_MNF.IMP_NET"},
                {"CMP_ORD_MNF.CD_COLOR"},
                {"CMP_ORD_MNF.DIM_X"},
                {"CMP_ORD_MNF.DIM_Y"},
                {"CMP_ORD_MNF.DIM_Z"},
                {"CMP_ORD_MNF.LAYOUT"},
                {"CMP_ORD_MNF.ORIENTATION"},
                {"CMP_ORD_MNF.ROT_X_1"},
                {"CMP_ORD_MNF.ROT_Y_1"},
                {"CMP_ORD_MNF.ROT_Z_1"},
                {"CMP_ORD_MNF.POS_X_1"},
                {"CMP_ORD_MNF.POS_Y_1"},
                {"CMP_ORD_MNF.POS_Z_1"},
                {"CMP_ORD_MNF.USE_OPAC_1"},
                {"CMP_ORD_MNF.OPACITY_1"},
                {"CMP_ORD_MNF.HIDE_1"},
                {"CMP_ORD_MNF.DRAWING"},
                {"CMP_ORD_MNF.SECTION"},
                {"CMP_ORD_MNF.SCRIPT_DRAWING"},
                {"CMP_ORD_MNF.PROGRAM_ID"},
                {"CMP_ORD_MNF.CD_PACKAGE_TYPE"},
                {"PACKAGE_TYPES.DS_PACKAGE_TYPE"},
                {"PACKAGE_TYPES.DEC_UNITS_PACKAGE"},
                {"CMP_ORD_MNF.PACKAGE"},
                {"CMP_ORD_MNF.MNF_PATH"},
                {"CMP_ORD_MNF.CD_MNF_STATION"},
                {"CMP_ORD_MNF.DESTINATION"},
                {"CMP_ORD_MNF.LABEL_ID"},
                {"CMP_ORD_MNF.PARENT_CD_COMPONENT"},
                {"CMP_ORD_MNF.CD_FAMILY"},
                {"CMP_ORD_MNF.PARENT_CD_FAMILY"},
                {"CMP_ORD_MNF.CD_ITEM_TYPE"},
                {"CMP_ORD_MNF.PARENT_CD_ITEM_TYPE"},
                {"CMP_ORD_MNF.EXPLANATION"},
                {"CMP_ORD_MNF.ID_BATCH"},
                {"BATCHES.NM_BATCH"},
                {"BATCHES.UID_BATCH"},
                {"BATCHES.DTE_START", "BATCH_DTE_START"},
                {"BATCHES.COLOR_CODE", "BATCH_COLOR_CODE"},
                {"BATCHES.DS_BATCH"},
                {"BATCHES.DTE_FINISHED", "BATCH_DTE_FINISHED"},
                {"BATCHES.CD_DOC_STATE", "BATCH_CD_DOC_STATE"},
                {"BATCHES.QTY_PIECES", "BATCH_QTY_PIECES"},
                {"BATCHES.NOTES", "BATCH_NOTES"},
                {"CMP_ORD_MNF.ID_SHIPMENT"},
                {"SHIPMENTS.NM_SHIPMENT"},
                {"SHIPMENTS.DTE_OUTPUT"},
                {"SHIPMENTS.DS_SHIPMENT"},
                {"SHIPMENTS.CD_DOC_STATE", "SHIPMENT_CD_DOC_STATE"},
                {"SHIPMENTS.DTE_CLOSE"},
                {"SHIPMENTS.CD_TRANSPORT"},
                {"SHIPMENTS.DESTINY", "SHIPMENT_DESTINATION"},
                {"SHIPMENTS.NOTES", "SHIPMENT_NOTES"},
                {"CMP_ORD_MNF.ID_LOAD_SHEET"},
                {"LOAD_SHEETS.NM_LOAD_SHEET"},
                {"LOAD_SHEETS.DTE_START", "LOAD_SHEET_DTE_START"},
                {"LOAD_SHEETS.COLOR_CODE", "LOAD_SHEET_COLOR_CODE"},
                {"LOAD_SHEETS.DS_LOAD_SHEET"},
                {"LOAD_SHEETS.DTE_FINISHED", "LOAD_SHEET_DTE_FINISHED"},
                {"LOAD_SHEETS.CD_DOC_STATE", "LOAD_SHEET_CD_DOC_STATE"},
                {"LOAD_SHEETS.QTY_PIECES", "LOAD_SHEET_QTY_PIECES"},
                {"LOAD_SHEETS.NOTES", "LOAD_SHEET_NOTES"},
            },
        .Joins =
            {"LEFT OUTER JOIN ITEMS ON ITEMS.CD_ITEM = CMP_ORD_MNF.CD_COMPONENT",
             "LEFT OUTER JOIN BATCHES ON BATCHES.ID_BATCH = CMP_ORD_MNF.ID_BATCH",
             "LEFT OUTER JOIN SHIPMENTS ON SHIPMENTS.ID_SHIPMENT = CMP_ORD_MNF.ID_SHIPMENT",
             "LEFT OUTER JOIN LOAD_SHEETS ON LOAD_SHEETS.ID_LOAD_SHEET = CMP_ORD_MNF.ID_LOAD_SHEET",
             "LEFT OUTER JOIN CATALOGUES ON CATALOGUES.CD_CATALOGUE = ITEMS.CD_CATALOGUE",
             "LEFT OUTER JOIN PACKAGE_TYPES ON PACKAGE_TYPES.CD_PACKAGE_TYPE = CMP_ORD_MNF.CD_PACKAGE_TYPE"},
    };
    return view;
}

QList<TPlannedStep> TDB_Invoicing_Create_Views::Plan() {
    return ViewPlan({{"Creating View DEPLOYS", {&Deploys()}}});
}

void TDB_Invoicing_Create_Views::Execute() {
    RunPlan(1, Plan());
}
