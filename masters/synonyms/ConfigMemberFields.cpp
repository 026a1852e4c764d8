#include "ConfigMemberFields.h"

namespace {

const QString FormulaPrefix = QStringLiteral("FORMULA_");

QStringList BuildFormulaColumns() {
    QStringList columns{QStringLiteral("FORMULA_QTY_QUANTITY"), QStringLiteral("FORMULA_CD_COMPONENT"),
                        QStringLiteral("FORMULA_DIM_X"), QStringLiteral("FORMULA_DIM_Y"),
                        QStringLiteral("FORMULA_DIM_Z")};
    // Each of the three placements: its rotation, then its position.
    for (const QChar placement : {u'1', u'2', u'3'})
        for (const QString& part : {QStringLiteral("ROT"), QStringLiteral("POS")})
            for (const QChar axis : {u'X', u'Y', u'Z'})
                columns << FormulaPrefix + part + u'_' + axis + u'_' + placement;
    columns << QStringLiteral("FORMULA_CD_COLOR") << QStringLiteral("FORMULA_PROGRAM_ID")
            << QStringLiteral("FORMULA_PRICE") << QStringLiteral("FORMULA_COST")
            << QStringLiteral("FORMULA_EXPLANATION");
    return columns;
}

} // namespace

const QStringList& ConfigMemberFormulaColumns() {
    static const QStringList columns = BuildFormulaColumns();
    return columns;
}

QStringList FormulaFieldNames(const QStringList& ARecordFields) {
    QStringList names;
    for (const QString& field : ARecordFields)
        if (field.startsWith(FormulaPrefix)) names << field.mid(FormulaPrefix.size());
    return names << QStringLiteral("SUM_PRICES") << QStringLiteral("SUM_COSTS");
}

const QStringList& ConfigMemberFormulaFieldNames() {
    static const QStringList names = FormulaFieldNames(ConfigMemberFormulaColumns());
    return names;
}
