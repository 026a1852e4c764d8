#pragma once

#include "DocumentKind.h"

#include <QStringList>

// The statements of the report datasets of one printed document (:prmID), built from the
// kind's tables and columns; the names come from the program, never from data.
namespace DMDocumentReports {

inline bool HasColumn(const TDocumentKind& AKind, const QString& AName) {
    return OrmColumnNames(AKind.HeaderColumns).contains(AName);
}

// The header with the descriptions of its state and payment form.
inline QStringList Header(const TDocumentKind& AKind) {
    QStringList select{QStringLiteral("H.*")};
    QStringList joins;
    if (HasColumn(AKind, QStringLiteral("CD_DOC_STATE"))) {
        select << QStringLiteral("ST.DS_DOC_STATE");
        joins << QStringLiteral("LEFT JOIN DOC_STATES ST ON ST.CD_DOC_STATE = H.CD_DOC_STATE");
    }
    if (HasColumn(AKind, QStringLiteral("CD_PAYMENT_FORM"))) {
        select << QStringLiteral("PYF.DS_PAYMENT_FORM");
        joins << QStringLiteral("LEFT JOIN PAYMENT_FORMS PYF ON PYF.CD_PAYMENT_FORM = H.CD_PAYMENT_FORM");
    }
    return QStringList{QStringLiteral("SELECT %1 FROM %2 H")
                           .arg(select.join(QStringLiteral(", ")), AKind.HeaderTable())} +
           joins + QStringList{QStringLiteral("WHERE H.%1 = :prmID").arg(AKind.IdColumn())};
}

inline QStringList Lines(const TDocumentKind& AKind) {
    return {QStringLiteral("SELECT * FROM %1 WHERE %2 = :prmID").arg(AKind.LinesTable, AKind.IdColumn()),
            QStringLiteral("ORDER BY %1").arg(AKind.LineNumberColumn)};
}

inline QStringList State() {
    return {QStringLiteral("SELECT CD_DOC_STATE, DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = :prmKEY")};
}

// One row per numbered slot of the header (1 to 3) whose test holds; each column given as
// its prefix ("IMP_TAX_") and named without the slot's number ("IMP_TAX"). Empty when the header has no such
// slots.
inline QStringList Slots(const TDocumentKind& AKind, const QStringList& AColumns, const QString& ATest) {
    if (!HasColumn(AKind, AColumns.front() + u'1')) return {};
    QStringList statement;
    for (int slot = 1; slot <= 3; ++slot) {
        const QString n = QString::number(slot);
        QStringList columns{QStringLiteral("%1 AS NM_SLOT").arg(slot)};
        for (const QString& column : AColumns)
            columns << QStringLiteral("%1%2 AS %3").arg(column, n, column.chopped(1));
        if (slot > 1) statement << QStringLiteral("UNION ALL");
        statement << QStringLiteral("SELECT %1 FROM %2")
                         .arg(columns.join(QStringLiteral(", ")), AKind.HeaderTable())
                  << QStringLiteral("WHERE %1 = :prmID AND (%2)")
                         .arg(AKind.IdColumn(), QString(ATest).replace(u'#', n));
    }
    return statement << QStringLiteral("ORDER BY 1");
}

// The tax slots in use: those given a rate, a rate of 0 % included.
inline QStringList TaxBreakdown(const TDocumentKind& AKind) {
    return Slots(AKind,
                 {QStringLiteral("IMP_BASE_TAX_"), QStringLiteral("PRC_TAX_"), QStringLiteral("IMP_TAX_"),
                  QStringLiteral("PRC_SURCHARGE_"), QStringLiteral("IMP_SURCHARGE_"),
                  QStringLiteral("IMP_SUM_TAXES_")},
                 QStringLiteral("PRC_TAX_# IS NOT NULL"));
}

// The header discounts chosen.
inline QStringList HeaderDiscounts(const TDocumentKind& AKind) {
    return Slots(AKind,
                 {QStringLiteral("CD_DISC_"), QStringLiteral("DS_DISC_"), QStringLiteral("IMP_BASE_DISC_"),
                  QStringLiteral("PRC_DISC_"), QStringLiteral("IMP_DISC_")},
                 QStringLiteral("CD_DISC_# IS NOT NULL"));
}

// The rows of a list whose column holds :prmKEY.
inline QStringList RowsOf(const QStringList& ASQL, const QString& AColumn) {
    return QStringList{QStringLiteral("SELECT * FROM (")} + ASQL +
           QStringList{QStringLiteral(") L WHERE L.%1 = :prmKEY").arg(AColumn)};
}

inline QStringList Pictures() {
    return {QStringLiteral("SELECT ID_IMAGE_ENTERPRISE, DS_IMAGE_ENTERPRISE FROM IMAGES_ENTERPRISE"),
            QStringLiteral("ORDER BY ID_IMAGE_ENTERPRISE")};
}

inline QStringList Logo() {
    return {
        QStringLiteral("SELECT ID_IMAGE_ENTERPRISE, DS_IMAGE_ENTERPRISE, BLOB_FILE FROM IMAGES_ENTERPRISE"),
        QStringLiteral("WHERE ID_IMAGE_ENTERPRISE = :prmKEY")};
}

} // namespace DMDocumentReports
