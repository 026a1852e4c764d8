#include "DMSeriesEditor.h"

namespace DMSeriesEditor {

namespace {

// The columns every series screen keeps; DOCUMENT is set on insert and never changed.
const QStringList KeptColumns{QStringLiteral("CD_SERIES"), QStringLiteral("DOCUMENT"),
                              QStringLiteral("DS_SERIES"), QStringLiteral("PRIORITY"),
                              QStringLiteral("COUNTER"),   QStringLiteral("IS_MANUAL"),
                              QStringLiteral("ACTIVE")};

QString OfKind(const QString& AKind) {
    return QStringLiteral("DOCUMENT = '%1'").arg(AKind);
}

QStringList Parameters(const QStringList& AColumns) {
    QStringList parameters;
    for (const QString& column : AColumns)
        parameters << QStringLiteral(":prm") + column;
    return parameters;
}

QStringList Assignments(const QStringList& AColumns) {
    QStringList assignments;
    for (const QString& column : AColumns)
        if (column != QLatin1String("DOCUMENT")) assignments << QStringLiteral("%1 = :prm%1").arg(column);
    return assignments;
}

} // namespace

QString KindCondition(const QString& AKind) {
    return QStringLiteral("AND ") + OfKind(AKind);
}

TMasterDataSQL Statements(const QString& AKind, const QStringList& AExtraColumns) {
    const QStringList columns = KeptColumns + AExtraColumns;
    const QString names = columns.join(QStringLiteral(", "));
    const QStringList main{QStringLiteral("SELECT ") + names, QStringLiteral("FROM SERIES")};
    return {main,
            main + QStringList{QStringLiteral("WHERE CD_SERIES = :prmCD_SERIES AND ") + OfKind(AKind)},
            {QStringLiteral("INSERT INTO SERIES (") + names + u')',
             QStringLiteral("VALUES (") + Parameters(columns).join(QStringLiteral(", ")) + u')'},
            {QStringLiteral("UPDATE SERIES SET ") + Assignments(columns).join(QStringLiteral(", ")),
             QStringLiteral("WHERE CD_SERIES = :prmOLD_CD_SERIES AND ") + OfKind(AKind)},
            {QStringLiteral("DELETE FROM SERIES WHERE CD_SERIES = :prmCD_SERIES AND ") + OfKind(AKind)}};
}

QStringList CountOfKind() {
    return {QStringLiteral("SELECT COUNT(1) FROM SERIES WHERE DOCUMENT = :prmDOCUMENT")};
}

QStringList SeriesOfKind() {
    return {QStringLiteral("SELECT CD_SERIES, DS_SERIES FROM SERIES WHERE DOCUMENT = :prmDOCUMENT"),
            QStringLiteral("ORDER BY CD_SERIES")};
}

QStringList KindOfSeries() {
    return {QStringLiteral("SELECT DOCUMENT FROM SERIES WHERE CD_SERIES = :prmCD_SERIES")};
}

QStringList ReportsOfGroup() {
    return {
        QStringLiteral("SELECT CD_REPORT, DS_REPORT FROM REPORTS WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP"),
        QStringLiteral("ORDER BY ORDER_POSITION")};
}

} // namespace DMSeriesEditor
