#include "DMBulkComponents.h"

#include "Corvelan.BulkCriteria.h"
#include "Corvelan.ORMClasses.h"
#include "ORMBulkConfigComps.h"

namespace DMBulkComponents {

namespace {

// A criterion of the configuration row: its field in the criteria record, its NOT_ and
// WITHOUT_ twins (empty when it has none) and the column it filters.
struct TRowCriterion {
    QString Name;
    QString NotFlag;
    QString WithoutFlag;
    QString Expression;
    int Width;
};

TRowCriterion Twinned(const QString& AName, const QString& AExpression, int AWidth) {
    return {AName, QStringLiteral("NOT_") + AName, QStringLiteral("WITHOUT_") + AName, AExpression, AWidth};
}

TRowCriterion Formula(const QString& AName) {
    return Twinned(AName, QStringLiteral("COM.") + AName, 150);
}

QList<TRowCriterion> RowCriteria(TDBType ADBType) {
    QList<TRowCriterion> criteria{{QStringLiteral("CD_PARENT"),
                                   QStringLiteral("NOT_CD_PARENT"),
                                   {},
                                   QStringLiteral("COM.CD_PARENT"),
                                   18},
                                  {QStringLiteral("FORMULA_CD_COMPONENT"),
                                   QStringLiteral("NOT_CD_COMPONENT"),
                                   {},
                                   QStringLiteral("COM.FORMULA_CD_COMPONENT"),
                                   150},
                                  {QStringLiteral("FORMULA_QTY_QUANTITY"),
                                   QStringLiteral("NOT_QTY_QUANTITY"),
                                   {},
                                   QStringLiteral("COM.FORMULA_QTY_QUANTITY"),
                                   150},
                                  Formula(QStringLiteral("FORMULA_DIM_X")),
                                  Formula(QStringLiteral("FORMULA_DIM_Y")),
                                  Formula(QStringLiteral("FORMULA_DIM_Z")),
                                  Formula(QStringLiteral("FORMULA_CD_COLOR")),
                                  // The package is a whole number; its pattern reads its digits.
                                  Twinned(QStringLiteral("PACKAGE"),
                                          IsInterbaseDialect(ADBType)
                                              ? QStringLiteral("CAST(COM.PACKAGE AS VARCHAR(11))")
                                              : QStringLiteral("CAST(COM.PACKAGE AS NVARCHAR(11))"),
                                          11),
                                  Formula(QStringLiteral("FORMULA_PROGRAM_ID")),
                                  Twinned(QStringLiteral("MNF_PATH"), QStringLiteral("COM.MNF_PATH"), 40),
                                  Formula(QStringLiteral("FORMULA_PRICE")),
                                  Formula(QStringLiteral("FORMULA_COST")),
                                  Formula(QStringLiteral("FORMULA_EXPLANATION"))};
    for (const QString& formula : BulkPlacementFormulas())
        criteria << Formula(formula);
    return criteria;
}

// The parent item's criteria. Its package type, warning and manufacturing station are
// those of its item type; the station is what the typed path is matched against.
const QString ParentPath = QStringLiteral("PARENT_MNF_PATH");

QList<TCriterionColumn> ParentCriteria() {
    return {
        {QStringLiteral("DIM_X"), QStringLiteral("ITM.DIM_X"), TCriterionForm::Number, 0},
        {QStringLiteral("DIM_Y"), QStringLiteral("ITM.DIM_Y"), TCriterionForm::Number, 0},
        {QStringLiteral("DIM_Z"), QStringLiteral("ITM.DIM_Z"), TCriterionForm::Number, 0},
        {QStringLiteral("CD_FAMILY"), QStringLiteral("ITM.CD_FAMILY"), TCriterionForm::ChosenCode, 16},
        {QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("ITM.CD_ITEM_TYPE"), TCriterionForm::ChosenCode, 3},
        {QStringLiteral("CD_PACKAGE_TYPE"), QStringLiteral("IT.CD_PACKAGE_TYPE"), TCriterionForm::ChosenCode,
         3},
        {QStringLiteral("CD_COLOR"), QStringLiteral("ITM.CD_COLOR"), TCriterionForm::ChosenCode, 3},
        {QStringLiteral("CD_WARNING"), QStringLiteral("IT.CD_WARNING"), TCriterionForm::ChosenCode, 8},
        {ParentPath, QStringLiteral("IT.CD_MNF_STATION"), TCriterionForm::Pattern, 3}};
}

bool IsSet(const TCustomOrm& ACriteria, const QString& AFlag) {
    return !AFlag.isEmpty() && ACriteria.Field(AFlag).AsString() == QLatin1String("Y");
}

TBulkConditions Conditions(const TCustomOrm& ACriteria, TDBType ADBType, TLanguageLocation ALanguage) {
    const QList<TRowCriterion> rowCriteria = RowCriteria(ADBType);
    QList<TCriterionColumn> columns;
    for (const TRowCriterion& criterion : rowCriteria)
        columns.append({criterion.Name, criterion.Expression, TCriterionForm::Pattern, criterion.Width});
    columns << ParentCriteria();
    TBulkConditions conditions(columns, ADBType, TBulkConditions::TJoin::CheckFirst, ALanguage);
    for (const TRowCriterion& criterion : rowCriteria)
        conditions.Add(criterion.Name, ACriteria.Field(criterion.Name).AsString(),
                       IsSet(ACriteria, criterion.NotFlag), IsSet(ACriteria, criterion.WithoutFlag));
    for (const TCriterionColumn& column : ParentCriteria()) {
        const QString field = column.Name == ParentPath ? QStringLiteral("MNF_PATH") : column.Name;
        conditions.Add(column.Name, ACriteria.Field(field).AsString());
    }
    return conditions;
}

QStringList SelectedColumns() {
    QStringList columns{QStringLiteral("COM.CD_PARENT"),
                        QStringLiteral("ITM.DS_ITEM AS DS_PARENT"),
                        QStringLiteral("COM.NM_COMPONENT"),
                        QStringLiteral("COM.FORMULA_CD_COMPONENT"),
                        QStringLiteral("COM.FORMULA_QTY_QUANTITY"),
                        QStringLiteral("COM.FORMULA_DIM_X"),
                        QStringLiteral("COM.FORMULA_DIM_Y"),
                        QStringLiteral("COM.FORMULA_DIM_Z")};
    for (int drawing = 1; drawing <= 3; ++drawing)
        for (const QString& formula : BulkPlacementFormulasOf(drawing))
            columns << QStringLiteral("COM.") + formula;
    for (const char* column :
         {"COM.FORMULA_CD_COLOR", "COM.FORMULA_PRICE", "COM.FORMULA_COST", "COM.FORMULA_PROGRAM_ID",
          "COM.FORMULA_EXPLANATION", "COM.PACKAGE", "COM.MNF_PATH", "COM.SCRIPT_INITIAL", "COM.SCRIPT_FINAL",
          "ITM.CD_FAMILY", "ITM.CD_ITEM_TYPE", "IT.CD_PACKAGE_TYPE", "ITM.CD_COLOR", "IT.CD_WARNING",
          "IT.CD_MNF_STATION AS PARENT_MNF_PATH", "ITM.DIM_X", "ITM.DIM_Y", "ITM.DIM_Z"})
        columns << QString::fromLatin1(column);
    return columns;
}

const QStringList From{QStringLiteral("FROM CONFIGURATIONS COM"),
                       QStringLiteral("LEFT JOIN ITEMS ITM ON ITM.CD_ITEM = COM.CD_PARENT"),
                       QStringLiteral("LEFT JOIN ITEM_TYPES IT ON IT.CD_ITEM_TYPE = ITM.CD_ITEM_TYPE")};

} // namespace

const QString DefaultOrder = QStringLiteral("COM.CD_PARENT");

const QStringList& OrderTexts() {
    static const QStringList texts = [] {
        QStringList names{DefaultOrder,
                          QStringLiteral("ITM.DS_ITEM"),
                          QStringLiteral("COM.FORMULA_CD_COMPONENT"),
                          QStringLiteral("COM.FORMULA_QTY_QUANTITY"),
                          QStringLiteral("COM.FORMULA_DIM_X"),
                          QStringLiteral("COM.FORMULA_DIM_Y"),
                          QStringLiteral("COM.FORMULA_DIM_Z")};
        for (const QString& formula : BulkPlacementFormulas())
            names << QStringLiteral("COM.") + formula;
        for (const char* column :
             {"COM.FORMULA_CD_COLOR", "COM.PACKAGE", "COM.FORMULA_PROGRAM_ID", "COM.MNF_PATH",
              "COM.FORMULA_PRICE", "COM.FORMULA_COST", "COM.FORMULA_EXPLANATION"})
            names << QString::fromLatin1(column);
        return names;
    }();
    return texts;
}

TSearchStatements SearchStatements(const TCustomOrm& ACriteria, const QString& AOrderBy, TDBType ADBType,
                                   TLanguageLocation ALanguage) {
    const QString order = AOrderBy.trimmed().isEmpty() ? DefaultOrder : AOrderBy.trimmed();
    BulkCriteria::OrderIndex(order, OrderTexts());
    const TBulkConditions conditions = Conditions(ACriteria, ADBType, ALanguage);
    TSearchStatements statements;
    statements.Params = conditions.Params();
    const QString select = QStringLiteral("SELECT ") + SelectedColumns().join(QStringLiteral(", "));
    const QString orderBy = QStringLiteral("ORDER BY ") + order;
    statements.Count = QStringList{QStringLiteral("SELECT COUNT(*) AS HOW_MANY")} + From + conditions.Lines();
    statements.Rows = QStringList{select} + From + conditions.Lines() + QStringList{orderBy};
    statements.Memo = (QStringList{select} + From + conditions.Memo() + QStringList{orderBy}).join(u'\n');
    return statements;
}

const QStringList QItemTypes{QStringLiteral(
    "SELECT CD_ITEM_TYPE, DS_ITEM_TYPE, COLOR_REQUIRED, CSG_OBJECT, USE_MEASURES, USE_SERIAL_NUMBERS, "
    "USE_LOTS, UPDATE_STOCK, HAS_CADUCITY, IS_DIVISIBLE, IS_LABOUR, NOT_PAYABLE FROM ITEM_TYPES")};
const QStringList QFamilies{QStringLiteral("SELECT CD_FAMILY, DS_FAMILY FROM FAMILIES")};
const QStringList QPackageTypes{QStringLiteral(
    "SELECT CD_PACKAGE_TYPE, DS_PACKAGE_TYPE, DEC_EMPTY_WEIGHT, DEC_VOLUME, NOTES FROM PACKAGE_TYPES")};
const QStringList QWarnings{
    QStringLiteral("SELECT CD_WARNING, DS_WARNING, COLOR_PATTERN, WARN_SOUND FROM WARNINGS")};
const QStringList QColors{QStringLiteral("SELECT CD_COLOR, DS_COLOR, IMG_PHOTO FROM COLORS")};

const QStringList CountItem{
    QStringLiteral("SELECT COUNT(*) AS HOW_MANY FROM ITEMS WHERE CD_ITEM = :prmCD_ITEM")};
const QStringList CountConfigurationRow{
    QStringLiteral("SELECT COUNT(*) AS HOW_MANY FROM CONFIGURATIONS"),
    QStringLiteral("WHERE CD_PARENT = :prmCD_PARENT AND NM_COMPONENT = :prmNM_COMPONENT")};
const QStringList DeleteConfigurationRow{QStringLiteral(
    "DELETE FROM CONFIGURATIONS WHERE CD_PARENT = :prmCD_PARENT AND NM_COMPONENT = :prmNM_COMPONENT")};
const QStringList ChangeComponent{
    QStringLiteral("UPDATE CONFIGURATIONS SET FORMULA_CD_COMPONENT = :prmNEW_COMPONENT"),
    QStringLiteral("WHERE CD_PARENT = :prmCD_PARENT AND FORMULA_CD_COMPONENT = :prmOLD_COMPONENT")};
const QStringList InsertComponent{
    QStringLiteral(
        "INSERT INTO CONFIGURATIONS (CD_PARENT, NM_COMPONENT, FORMULA_CD_COMPONENT, FORMULA_QTY_QUANTITY)"),
    QStringLiteral(
        "VALUES (:prmCD_PARENT, :prmNM_COMPONENT, :prmFORMULA_CD_COMPONENT, :prmFORMULA_QTY_QUANTITY)")};
const QStringList HighestNumber{QStringLiteral(
    "SELECT MAX(NM_COMPONENT) AS NEXT_NM FROM CONFIGURATIONS WHERE CD_PARENT = :prmCD_PARENT")};

const QStringList& UpdatedColumns() {
    static const QStringList columns = [] {
        QStringList names{QStringLiteral("FORMULA_CD_COMPONENT"), QStringLiteral("FORMULA_QTY_QUANTITY"),
                          QStringLiteral("FORMULA_DIM_X"), QStringLiteral("FORMULA_DIM_Y"),
                          QStringLiteral("FORMULA_DIM_Z")};
        names << BulkPlacementFormulas();
        for (const char* column : {"FORMULA_CD_COLOR", "FORMULA_PRICE", "FORMULA_COST", "FORMULA_PROGRAM_ID",
                                   "PACKAGE", "MNF_PATH", "FORMULA_EXPLANATION"})
            names << QString::fromLatin1(column);
        return names;
    }();
    return columns;
}

const QStringList& UpdateRowFormulas() {
    static const QStringList text = [] {
        QStringList sets;
        for (const QString& column : UpdatedColumns())
            sets << QStringLiteral("%1 = COALESCE(:prm%1, %1)").arg(column);
        return QStringList{
            QStringLiteral("UPDATE CONFIGURATIONS SET ") + sets.join(QStringLiteral(", ")),
            QStringLiteral("WHERE CD_PARENT = :prmCD_PARENT AND NM_COMPONENT = :prmNM_COMPONENT")};
    }();
    return text;
}

} // namespace DMBulkComponents
