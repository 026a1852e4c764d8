#include "DMSeriesEditor.h"

namespace DMSeriesEditor {

namespace {

const QString Columns =
    QStringLiteral("CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, ACTIVE");

QString OfKind(const QString& AKind) {
    return QStringLiteral("DOCUMENT = '%1'").arg(AKind);
}

} // namespace

QString KindCondition(const QString& AKind) {
    return QStringLiteral("AND ") + OfKind(AKind);
}

TMasterDataSQL Statements(const QString& AKind) {
    const QStringList main{QStringLiteral("SELECT ") + Columns, QStringLiteral("FROM SERIES")};
    return {main,
            main + QStringList{QStringLiteral("WHERE CD_SERIES = :prmCD_SERIES AND ") + OfKind(AKind)},
            {QStringLiteral("INSERT INTO SERIES (") + Columns + u')',
             QStringLiteral("VALUES (:prmCD_SERIES, :prmDOCUMENT, :prmDS_SERIES, :prmPRIORITY, :prmCOUNTER, "
                            ":prmIS_MANUAL, :prmACTIVE)")},
            {QStringLiteral("UPDATE SERIES SET CD_SERIES = :prmCD_SERIES, DS_SERIES = :prmDS_SERIES,"),
             QStringLiteral("PRIORITY = :prmPRIORITY, COUNTER = :prmCOUNTER, IS_MANUAL = :prmIS_MANUAL, "
                            "ACTIVE = :prmACTIVE"),
             QStringLiteral("WHERE CD_SERIES = :prmOLD_CD_SERIES AND ") + OfKind(AKind)},
            {QStringLiteral("DELETE FROM SERIES WHERE CD_SERIES = :prmCD_SERIES AND ") + OfKind(AKind)}};
}

QStringList CountOfKind() {
    return {QStringLiteral("SELECT COUNT(1) FROM SERIES WHERE DOCUMENT = :prmDOCUMENT")};
}

} // namespace DMSeriesEditor
