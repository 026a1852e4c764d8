#include "DMQueryDeployments.h"

#include "Corvelan.BulkCriteria.h"
#include "Corvelan.ORMClasses.h"

namespace {

const QStringList SelectList{
    QStringLiteral(
        "SELECT COM.CD_PARENT, ITM.DS_ITEM AS DS_PARENT, COM.NM_COMPONENT, COM.FORMULA_CD_COMPONENT,"),
    QStringLiteral(
        "       COM.FORMULA_QTY_QUANTITY, COM.FORMULA_DIM_X, COM.FORMULA_DIM_Y, COM.FORMULA_DIM_Z"),
    QStringLiteral("FROM CONFIGURATIONS COM"),
    QStringLiteral("LEFT JOIN ITEMS ITM ON ITM.CD_ITEM = COM.CD_PARENT")};

const QStringList SelectCount{QStringLiteral("SELECT COUNT(*) AS ROWS_FOUND FROM CONFIGURATIONS COM")};

// The criteria in the order their conditions are written, with the flag that negates each.
struct TCriterion {
    const char* Name;
    const char* Negation;
    TCriterionForm Form;
    int Width;
};
const TCriterion Criteria[] = {
    {"CD_PARENT", "NOT_CD_PARENT", TCriterionForm::Pattern, 18},
    {"FORMULA_CD_COMPONENT", "NOT_CD_COMPONENT", TCriterionForm::Pattern, 150},
    {"FORMULA_QTY_QUANTITY", nullptr, TCriterionForm::CompareText, 150},
    {"FORMULA_DIM_X", "NOT_FORMULA_DIM_X", TCriterionForm::Pattern, 150},
    {"FORMULA_DIM_Y", "NOT_FORMULA_DIM_Y", TCriterionForm::Pattern, 150},
    {"FORMULA_DIM_Z", "NOT_FORMULA_DIM_Z", TCriterionForm::Pattern, 150},
};

} // namespace

TDataModuleQueryDeployments::TDataModuleQueryDeployments() {
    TMemTable& t = MQueryDeployments;
    t.AddText(QStringLiteral("CD_PARENT"), 18, true);
    t.AddInteger(QStringLiteral("NM_COMPONENT"));
    t.AddText(QStringLiteral("DS_PARENT"), 100);
    t.AddText(QStringLiteral("FORMULA_CD_COMPONENT"), 150);
    t.AddText(QStringLiteral("CD_COMPONENT"), 18);
    t.AddText(QStringLiteral("DS_COMPONENT"), 100);
    t.AddText(QStringLiteral("FORMULA_QTY_QUANTITY"), 150);
    t.AddDecimal(QStringLiteral("QUANTITY"), 4);
    t.AddText(QStringLiteral("FORMULA_DIM_X"), 150);
    t.AddInteger(QStringLiteral("DIM_X"));
    t.AddText(QStringLiteral("FORMULA_DIM_Y"), 150);
    t.AddInteger(QStringLiteral("DIM_Y"));
    t.AddText(QStringLiteral("FORMULA_DIM_Z"), 150);
    t.AddInteger(QStringLiteral("DIM_Z"));
}

const QStringList& TDataModuleQueryDeployments::OrderColumns() {
    static const QStringList columns{QStringLiteral("COM.CD_PARENT"),
                                     QStringLiteral("ITM.DS_ITEM"),
                                     QStringLiteral("COM.FORMULA_CD_COMPONENT"),
                                     QStringLiteral("COM.FORMULA_QTY_QUANTITY"),
                                     QStringLiteral("COM.FORMULA_DIM_X"),
                                     QStringLiteral("COM.FORMULA_DIM_Y"),
                                     QStringLiteral("COM.FORMULA_DIM_Z")};
    return columns;
}

TDataModuleQueryDeployments::TStatements
TDataModuleQueryDeployments::SearchStatements(const TCustomOrm& ACriteria, const QString& AOrderBy,
                                              TDBType ADBType, TLanguageLocation ALanguage) {
    QList<TCriterionColumn> columns;
    for (const TCriterion& criterion : Criteria) {
        const QString name = QString::fromLatin1(criterion.Name);
        columns.append({name, QStringLiteral("COM.") + name, criterion.Form, criterion.Width});
    }
    TBulkConditions conditions(columns, ADBType, TBulkConditions::TJoin::CheckFirst, ALanguage);
    for (const TCriterion& criterion : Criteria) {
        const QString name = QString::fromLatin1(criterion.Name);
        const bool negated =
            criterion.Negation &&
            ACriteria.Field(QString::fromLatin1(criterion.Negation)).AsString() == QLatin1String("Y");
        conditions.Add(name, ACriteria.Field(name).AsString().trimmed(), negated);
    }
    TStatements statements;
    statements.Params = conditions.Params();
    statements.Count = SelectCount + conditions.Lines();
    statements.Rows = SelectList + conditions.Lines();
    statements.Memo = SelectList + conditions.Memo();
    const int order = BulkCriteria::OrderIndex(AOrderBy.trimmed(), OrderColumns());
    if (order >= 0) {
        // The parent and the row's number break ties, so equal values come in a stable order.
        QString clause = QStringLiteral("ORDER BY ") + OrderColumns()[order];
        if (order != 0) clause += QStringLiteral(", COM.CD_PARENT");
        statements.Rows << clause + QStringLiteral(", COM.NM_COMPONENT");
        statements.Memo << statements.Rows.last();
    }
    return statements;
}
