#pragma once

#include <QStringList>

// The statements of the sales quotes beside the shared header and line writes.
namespace DMBudgetsSls {

// The header list, joined with the state's description; no WHERE, no ORDER BY.
inline const QStringList List{
    QStringLiteral("SELECT B.ID_BDG_SLS, B.CD_SERIES, B.NM_BDG_SLS, B.DTE_BDG_SLS, B.CD_DOC_STATE,"),
    QStringLiteral("S.DS_DOC_STATE, B.CD_CUSTOMER, B.DS_CUSTOMER, B.HIS_DOCUMENT, B.DTE_EXPECTED,"),
    QStringLiteral("B.IMP_NET, B.IMP_TAXES, B.IMP_TOTAL, B.ID_FISCAL, B.PHONE_1, B.EMAIL"),
    QStringLiteral("FROM BUDGETS_SLS B"),
    QStringLiteral("LEFT JOIN DOC_STATES S ON S.CD_DOC_STATE = B.CD_DOC_STATE")};

} // namespace DMBudgetsSls
