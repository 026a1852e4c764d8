#include "ORMBulkConfigComps.h"

#include "ConfigMemberFields.h"

#include <algorithm>

namespace {

TOrmColumn Text(const QString& AName, int ASize) {
    return {AName, ftWideString, ASize, false};
}

TOrmColumn Flag(const QString& AName) {
    return Text(AName, 1);
}

const QString Formula = QStringLiteral("FORMULA_");
const QString Not = QStringLiteral("NOT_");
const QString Without = QStringLiteral("WITHOUT_");

// The configuration row's placement formulas of one kind ("POS", "ROT") and axis, in
// drawing order.
QStringList PlacementFormulas(const QString& APart, QChar AAxis) {
    const QString stem = Formula + APart + u'_' + AAxis + u'_';
    QStringList names;
    for (const QString& column : ConfigMemberFormulaColumns())
        if (column.startsWith(stem)) names << column;
    std::sort(names.begin(), names.end());
    return names;
}

// A criterion with its NOT_ and WITHOUT_ twins, in the order the record declares them.
void AddTwinned(QList<TOrmColumn>& AColumns, const QString& AName, int AWidth) {
    AColumns << Flag(Not + AName) << Flag(Without + AName) << Text(AName, AWidth);
}

// An axis: its measure formula and twins, then the three positions' NOT_ flags, WITHOUT_
// flags and formulas, then the same for the rotations.
void AddAxis(QList<TOrmColumn>& AColumns, QChar AAxis, int AMeasureWidth) {
    AddTwinned(AColumns, Formula + QStringLiteral("DIM_") + AAxis, AMeasureWidth);
    for (const QString& part : {QStringLiteral("POS"), QStringLiteral("ROT")}) {
        const QStringList formulas = PlacementFormulas(part, AAxis);
        for (const QString& prefix : {Not, Without})
            for (const QString& formula : formulas)
                AColumns << Flag(prefix + formula);
        for (const QString& formula : formulas)
            AColumns << Text(formula, 100);
    }
}

QList<TOrmColumn> SearchColumns() {
    QList<TOrmColumn> columns{Flag(QStringLiteral("NOT_CD_PARENT")),
                              Text(QStringLiteral("CD_PARENT"), 18),
                              Text(QStringLiteral("DS_PARENT"), 100),
                              Text(QStringLiteral("DIM_X"), 20),
                              Text(QStringLiteral("DIM_Y"), 20),
                              Text(QStringLiteral("DIM_Z"), 20),
                              Text(QStringLiteral("CD_FAMILY"), 16),
                              Text(QStringLiteral("CD_ITEM_TYPE"), 3),
                              Text(QStringLiteral("CD_PACKAGE_TYPE"), 3),
                              Text(QStringLiteral("CD_COLOR"), 3),
                              Text(QStringLiteral("CD_WARNING"), 8),
                              Flag(QStringLiteral("NOT_CD_COMPONENT")),
                              Text(QStringLiteral("FORMULA_CD_COMPONENT"), 150),
                              Flag(QStringLiteral("NOT_QTY_QUANTITY")),
                              Text(QStringLiteral("FORMULA_QTY_QUANTITY"), 150),
                              Text(QStringLiteral("DS_COMPONENT"), 100)};
    AddAxis(columns, u'X', 100);
    AddAxis(columns, u'Y', 100);
    AddAxis(columns, u'Z', 150);
    const std::pair<const char*, int> further[] = {
        {"FORMULA_CD_COLOR", 150}, {"PACKAGE", 150},      {"FORMULA_PROGRAM_ID", 150}, {"MNF_PATH", 150},
        {"FORMULA_PRICE", 150},    {"FORMULA_COST", 100}, {"FORMULA_EXPLANATION", 150}};
    for (const auto& [name, width] : further)
        AddTwinned(columns, QString::fromLatin1(name), width);
    return columns;
}

QList<TOrmColumn> RowColumns() {
    QList<TOrmColumn> columns{Flag(QStringLiteral("CHECK_MARK")),
                              {QStringLiteral("NM_COMPONENT"), ftInteger, 0, false},
                              Text(QStringLiteral("CD_PARENT"), 18),
                              Text(QStringLiteral("DS_PARENT"), 100)};
    for (const char* measure : {"DIM_Z", "DIM_Y", "DIM_X", "QTY_QUANTITY"})
        columns << TOrmColumn{QString::fromLatin1(measure), ftFMTBcd, 8, false};
    for (const char* formula :
         {"FORMULA_CD_COMPONENT", "FORMULA_QTY_QUANTITY", "FORMULA_DIM_X", "FORMULA_DIM_Y", "FORMULA_DIM_Z"})
        columns << Text(QString::fromLatin1(formula), 150);
    for (const QString& part : {QStringLiteral("POS"), QStringLiteral("ROT")})
        for (const QChar axis : {u'X', u'Y', u'Z'})
            for (const QString& formula : PlacementFormulas(part, axis))
                columns << Text(formula, 150);
    for (const char* formula :
         {"FORMULA_CD_COLOR", "FORMULA_PROGRAM_ID", "FORMULA_PRICE", "FORMULA_COST", "FORMULA_EXPLANATION"})
        columns << Text(QString::fromLatin1(formula), 150);
    columns << Text(QStringLiteral("PACKAGE"), 25) << Text(QStringLiteral("MNF_PATH"), 50)
            << Text(QStringLiteral("CD_COMPONENT"), 18) << Text(QStringLiteral("DS_COMPONENT"), 100)
            << Text(QStringLiteral("EXPLANATION"), 200) << Flag(QStringLiteral("HAS_SCRIPT_INITIAL"))
            << Flag(QStringLiteral("HAS_SCRIPT_FINAL")) << Flag(QStringLiteral("WAS_MODIFIED"))
            << TOrmColumn{QStringLiteral("SCRIPT_INITIAL"), ftWideMemo, 0, false}
            << TOrmColumn{QStringLiteral("SCRIPT_FINAL"), ftWideMemo, 0, false};
    return columns;
}

} // namespace

const QStringList& BulkPlacementFormulas() {
    static const QStringList formulas = [] {
        QStringList names;
        for (const QString& part : {QStringLiteral("POS"), QStringLiteral("ROT")})
            for (const QChar axis : {u'X', u'Y', u'Z'})
                names << PlacementFormulas(part, axis);
        return names;
    }();
    return formulas;
}

QStringList BulkPlacementFormulasOf(int ADrawing) {
    const QString suffix = u'_' + QString::number(ADrawing);
    QStringList names;
    for (const QString& formula : BulkPlacementFormulas())
        if (formula.endsWith(suffix)) names << formula;
    return names;
}

const QList<TOrmColumn>& BulkConfigCompSearchColumns() {
    static const QList<TOrmColumn> columns = SearchColumns();
    return columns;
}

const QList<TOrmColumn>& BulkConfigCompColumns() {
    static const QList<TOrmColumn> columns = RowColumns();
    return columns;
}

TBulkConfigCompSearchOrm::TBulkConfigCompSearchOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TBulkConfigCompSearchOrm::Initialize() {
    DeclareColumns(BulkConfigCompSearchColumns());
}

TBulkConfigCompOrm::TBulkConfigCompOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TBulkConfigCompOrm::Initialize() {
    DeclareColumns(BulkConfigCompColumns());
}
