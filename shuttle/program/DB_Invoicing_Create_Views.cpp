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

QList<TPlannedStep> TDB_Invoicing_Create_Views::Plan() {
    return ViewPlan({{"Creating View DEPLOYS", {&DeploysView()}}});
}

void TDB_Invoicing_Create_Views::Execute() {
    RunPlan(1, Plan());
}
