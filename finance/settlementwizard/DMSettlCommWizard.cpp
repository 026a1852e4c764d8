#include "DMSettlCommWizard.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Query.h"
#include "ORMFilterSettlCommWizard.h"

#include <QDateTime>

namespace DMSettlCommWizard {

namespace {

QString Trimmed(const TFilterSettlCommWizardOrm& AFilter, const char* AColumn) {
    const TOrmField& field = AFilter.Field(QLatin1String(AColumn));
    return field.IsNull() ? QString() : field.AsString().trimmed();
}

// The lines of one proposed settlement line; the settlement's own columns are left out.
void AddLineColumns(TMemTable& ATable) {
    ATable.AddText(QStringLiteral("CD_AGENT"), 10, true);
    for (const char* id : {"ID_BDG_SLS", "ID_ORD_SLS", "ID_ORD_MNF", "ID_DLN_SLS", "ID_INV_SLS"})
        ATable.AddText(QLatin1String(id), 32);
    ATable.AddText(QStringLiteral("CD_CUSTOMER"), 15);
    ATable.AddText(QStringLiteral("DS_CUSTOMER"), 100);
    ATable.AddText(QStringLiteral("DESCRIPTION"), 200);
    for (const char* amount : {"IMP_BASE", "PRC_COMMISSION", "IMP_COMMISSION"})
        ATable.AddDecimal(QLatin1String(amount), 4);
}

} // namespace

const QStringList& Agents() {
    static const QStringList sql{QStringLiteral("SELECT CD_AGENT, DS_AGENT FROM AGENTS ORDER BY CD_AGENT")};
    return sql;
}

const QStringList& InvoiceSeries() {
    static const QStringList sql{
        QStringLiteral("SELECT CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, ACTIVE,"),
        QStringLiteral("  CD_SERIES_ORDERS, CD_SERIES_DELIVERYN, CD_SERIES_INVOICES, CD_SERIES_EVENTS"),
        QStringLiteral("FROM SERIES WHERE DOCUMENT = 'INV_SLS' AND ACTIVE = 'Y'"),
        QStringLiteral("ORDER BY PRIORITY, CD_SERIES")};
    return sql;
}

TConditions PendingInvoices(const TFilterSettlCommWizardOrm& AFilter) {
    TConditions conditions;
    conditions.Where << QStringLiteral("WHERE INV.CD_AGENT IS NOT NULL")
                     << QStringLiteral("AND NOT EXISTS (SELECT 1 FROM LIN_STT_CMM LIN")
                     << QStringLiteral("  WHERE LIN.ID_INV_SLS = INV.ID_INV_SLS)");
    if (const QString series = Trimmed(AFilter, "CD_SERIES"); !series.isEmpty()) {
        conditions.Where << QStringLiteral("AND INV.CD_SERIES = :prmCD_SERIES");
        conditions.Params.insert(QStringLiteral("prmCD_SERIES"), series);
    }
    const QString since = Trimmed(AFilter, "CD_AGENT_SINCE");
    const QString until = Trimmed(AFilter, "CD_AGENT_UNTIL");
    if (!since.isEmpty() && !until.isEmpty()) {
        conditions.Where << QStringLiteral("AND INV.CD_AGENT BETWEEN :prmAGENT_SINCE AND :prmAGENT_UNTIL");
        conditions.Params.insert(QStringLiteral("prmAGENT_SINCE"), since);
        conditions.Params.insert(QStringLiteral("prmAGENT_UNTIL"), until);
    }
    const TOrmField& from = AFilter.Field(QStringLiteral("DTE_INV_SINCE"));
    const TOrmField& to = AFilter.Field(QStringLiteral("DTE_INV_UNTIL"));
    if (!from.IsNull() && !to.IsNull()) {
        // By day: an invoice with a time on the last day still counts.
        conditions.Where << QStringLiteral("AND INV.DTE_INV_SLS >= :prmDTE_SINCE")
                         << QStringLiteral("AND INV.DTE_INV_SLS < :prmDTE_AFTER");
        conditions.Params.insert(QStringLiteral("prmDTE_SINCE"),
                                 QDateTime(from.AsDateTime().date(), QTime(0, 0)));
        conditions.Params.insert(QStringLiteral("prmDTE_AFTER"),
                                 QDateTime(to.AsDateTime().date().addDays(1), QTime(0, 0)));
    }
    return conditions;
}

QStringList AgentSums(const TConditions& AConditions) {
    return QStringList{QStringLiteral("SELECT INV.CD_AGENT, SUM(ROUND(INV.IMP_NET, 2)) AS IMP_SUM_NET"),
                       QStringLiteral("FROM INVOICES_SLS INV")} +
           AConditions.Where + QStringList{QStringLiteral("GROUP BY INV.CD_AGENT ORDER BY INV.CD_AGENT")};
}

QStringList Documents(const TConditions& AConditions) {
    return QStringList{
               QStringLiteral("SELECT INV.ID_INV_SLS, INV.CD_SERIES, INV.NM_INV_SLS, INV.HIS_DOCUMENT,"),
               QStringLiteral("  INV.DTE_INV_SLS, INV.DTE_HIS_DATE, INV.CD_DOC_STATE, INV.CD_CUSTOMER,"),
               QStringLiteral("  INV.ID_FISCAL, INV.DS_CUSTOMER, INV.ADDR_LINE_1, INV.CITY, INV.PHONE_1,"),
               QStringLiteral("  INV.EMAIL, INV.CD_AGENT, AGE.DS_AGENT, INV.CD_PAYMENT_FORM,"),
               QStringLiteral("  PAY.DS_PAYMENT_FORM, INV.IMP_NET, INV.IMP_TOTAL"),
               QStringLiteral("FROM INVOICES_SLS INV"),
               QStringLiteral("LEFT JOIN DOC_STATES DST ON DST.CD_DOC_STATE = INV.CD_DOC_STATE"),
               QStringLiteral("LEFT JOIN CUSTOMERS CUS ON CUS.CD_CUSTOMER = INV.CD_CUSTOMER"),
               QStringLiteral("LEFT JOIN AGENTS AGE ON AGE.CD_AGENT = INV.CD_AGENT"),
               QStringLiteral("LEFT JOIN PAYMENT_FORMS PAY ON PAY.CD_PAYMENT_FORM = INV.CD_PAYMENT_FORM")} +
           AConditions.Where +
           QStringList{
               QStringLiteral("ORDER BY INV.CD_AGENT, INV.DTE_INV_SLS, INV.CD_SERIES, INV.NM_INV_SLS")};
}

} // namespace DMSettlCommWizard

TDataModuleSettlCommWizard::TDataModuleSettlCommWizard(TDBController& ADBController)
    : QAgentsSince(ADBController.GetQuery(DMSettlCommWizard::Agents())),
      QAgentsUntil(ADBController.GetQuery(DMSettlCommWizard::Agents())),
      QSeries(ADBController.GetQuery(DMSettlCommWizard::InvoiceSeries())) {
    cdsAgents.AddText(QStringLiteral("CD_AGENT"), 10, true);
    cdsAgents.AddText(QStringLiteral("ID_FISCAL"), 25);
    cdsAgents.AddText(QStringLiteral("DS_AGENT"), 50);
    cdsAgents.AddText(QStringLiteral("CITY"), 50);
    cdsAgents.AddText(QStringLiteral("PHONE_1"), 15);
    cdsAgents.AddText(QStringLiteral("IS_GROUP"), 1);
    cdsAgents.AddDecimal(QStringLiteral("IMP_SUM_NET"), 4);
    DMSettlCommWizard::AddLineColumns(cdsDocsToPay);
    DMSettlCommWizard::AddLineColumns(cdsDocsToDiscount);
    cdsDocsToDiscount.AddText(QStringLiteral("LN_GROUP"), 1, true);
}

TDataModuleSettlCommWizard::~TDataModuleSettlCommWizard() = default;
