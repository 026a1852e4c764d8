#include "DMBulkItemsTools.h"

#include "Corvelan.DBController.h"

namespace {

constexpr TBulkItemsToolsColumn Columns[] = {
    {"CD_COMPONENT", "FORMULA_CD_COMPONENT", false, 150},
    {"QTY_QUANTITY", "FORMULA_QTY_QUANTITY", false, 150},
    {"DIM_X", "FORMULA_DIM_X", false, 150},
    {"DIM_Y", "FORMULA_DIM_Y", false, 150},
    {"DIM_Z", "FORMULA_DIM_Z", false, 150},
    {"POS_X_1", "FORMULA_POS_X_1", false, 150},
    {"POS_Y_1", "FORMULA_POS_Y_1", false, 150},
    {"POS_Z_1", "FORMULA_POS_Z_1", false, 150},
    {"POS_X_2", "FORMULA_POS_X_2", false, 150},
    {"POS_Y_2", "FORMULA_POS_Y_2", false, 150},
    {"POS_Z_2", "FORMULA_POS_Z_2", false, 150},
    {"POS_X_3", "FORMULA_POS_X_3", false, 150},
    {"POS_Y_3", "FORMULA_POS_Y_3", false, 150},
    {"POS_Z_3", "FORMULA_POS_Z_3", false, 150},
    {"COLOR", "FORMULA_CD_COLOR", false, 150},
    {"PROGRAM_ID", "FORMULA_PROGRAM_ID", false, 150},
    {"PRICE", "FORMULA_PRICE", false, 150},
    {"COST", "FORMULA_COST", false, 150},
    {"MNF_PATH", "MNF_PATH", false, 40},
    {"EXPLANATION", "FORMULA_EXPLANATION", false, 150},
    {"SCRIPT_INITIAL", "SCRIPT_INITIAL", true, 0},
    {"SCRIPT_FINAL", "SCRIPT_FINAL", true, 0},
};

// The statements' lines are padded to one width, as the query factory lists them.
constexpr int LineWidth = 60;

QString Line(const QString& AText) {
    return AText.leftJustified(LineWidth);
}

} // namespace

std::span<const TBulkItemsToolsColumn> BulkItemsToolsColumns() {
    return Columns;
}

const TBulkItemsToolsColumn* BulkItemsToolsColumn(const QString& AColumn) {
    for (const TBulkItemsToolsColumn& column : Columns)
        if (AColumn == QLatin1String(column.Column)) return &column;
    return nullptr;
}

QStringList TDataModuleBulkItemsTools::SelectStatement(const TBulkItemsToolsColumn& AColumn,
                                                       TDBType ADBType) {
    const QString alias = AColumn.Script ? QStringLiteral("SCRIPT") : QStringLiteral("FORMULA");
    return {Line(QStringLiteral("SELECT CD_PARENT, NM_COMPONENT, %1 AS %2").arg(AColumn.ColumnName(), alias)),
            Line(QStringLiteral("FROM CONFIGURATIONS")),
            Line(QStringLiteral("WHERE %1 LIKE :prmTEXT%2").arg(AColumn.ColumnName(), LikeEscape(ADBType)))};
}

void TDataModuleBulkItemsTools::Bind(const TDBController& AConnection) {
    QChangeFormula = AConnection.GetQuery();
    QChangeScript = AConnection.GetQuery();
}
