#include "DMSettlCommissions.h"

#include "Corvelan.Exceptions.h"
#include "DMSalesDocuments.h"
#include "SttCmmKind.h"

namespace DMSettlCommissions {

namespace {

const QString HeaderAlias = QStringLiteral("CAB");

QString SelectList(const TRecordColumns& AColumns, const QString& AAlias) {
    QStringList items;
    for (const TRecordColumn& column : AColumns)
        if (const QString item = SelectItem(column, AAlias); !item.isEmpty()) items << item;
    return items.join(QStringLiteral(", "));
}

QStringList Of(const QString& AAlias) {
    return {QStringLiteral("WHERE %1.ID_STT_CMM = :prmID_STT_CMM").arg(AAlias)};
}

} // namespace

const QStringList& List() {
    static const QStringList sql = [] {
        const TDocumentKind& kind = SttCmmKind();
        return QStringList{QStringLiteral("SELECT ") + SelectList(kind.Header, HeaderAlias),
                           QStringLiteral("FROM %1 %2").arg(kind.HeaderTable(), HeaderAlias)} +
               kind.HeaderJoins;
    }();
    return sql;
}

const QStringList& Lines() {
    static const QStringList sql = [] {
        const TDocumentKind& kind = SttCmmKind();
        return QStringList{QStringLiteral("SELECT ") + SelectList(kind.Lines, QStringLiteral("LIN")),
                           QStringLiteral("FROM %1 LIN").arg(kind.LinesTable)} +
               Of(QStringLiteral("LIN")) + QStringList{QStringLiteral("ORDER BY LIN.LN_STT_CMM")};
    }();
    return sql;
}

const QStringList& States() {
    static const QStringList sql = [] {
        const TDocumentKind& kind = SttCmmKind();
        return QStringList{QStringLiteral("SELECT ") + SelectList(kind.States, QStringLiteral("H")),
                           QStringLiteral("FROM %1 H").arg(kind.StatesTable()),
                           QStringLiteral("LEFT JOIN %1 CAB ON CAB.ID_STT_CMM = H.ID_STT_CMM")
                               .arg(kind.HeaderTable()),
                           QStringLiteral("LEFT JOIN DOC_STATES S ON S.CD_DOC_STATE = H.CD_DOC_STATE")} +
               Of(QStringLiteral("H")) + QStringList{QStringLiteral("ORDER BY CAB.NM_STT_CMM, H.DTT_CHANGE")};
    }();
    return sql;
}

const QStringList& DocState() {
    static const QStringList sql =
        QStringList{QStringLiteral("SELECT D.CD_DOC_STATE, D.DS_DOC_STATE FROM DOC_STATES D"),
                    QStringLiteral("JOIN SETTLE_COMMISSIONS CAB ON CAB.CD_DOC_STATE = D.CD_DOC_STATE")} +
        Of(HeaderAlias);
    return sql;
}

const QList<TDocumentLookup>& Lookups() {
    static const QList<TDocumentLookup> lookups = [] {
        // The agents by code and name only: nothing else of the agent file, its password
        // least of all, reaches the screen or a report.
        QList<TDocumentLookup> own{
            {AgentsKey, {QStringLiteral("SELECT CD_AGENT, DS_AGENT FROM AGENTS")}},
            {QStringLiteral("CATEGORIES"),
             {QStringLiteral("SELECT CD_CATEGORY, DS_CATEGORY FROM CATEGORIES")}},
            {QStringLiteral("CONTRACT_TYPES"),
             {QStringLiteral("SELECT CD_CONTRACT_TYPE, DS_CONTRACT_TYPE FROM CONTRACT_TYPES")}}};
        // The shared lists of the documents, the payment forms under the settlements' key.
        for (const TDocumentLookup& shared :
             DMSalesDocuments::Lookups(SttCmmKind().Code(), {}, QStringLiteral("CUSTOMER_TYPES"))) {
            if (shared.Key == QLatin1String("PAYMENT_FORMS"))
                own.append({PaymentFormsKey, shared.SQL});
            else if (QStringList{"TAXES", "CURRENCIES", "DOC_TYPES", "SERIES"}.contains(shared.Key))
                own.append(shared);
        }
        return own;
    }();
    return lookups;
}

QStringList LookupSQL(const QString& AKey) {
    for (const TDocumentLookup& lookup : Lookups())
        if (lookup.Key == AKey) return lookup.SQL;
    throw Exception(QStringLiteral("The settlements have no list %1").arg(AKey));
}

const QStringList& AgentCommission() {
    static const QStringList sql{
        QStringLiteral(
            "SELECT AGE.PRC_COMMISSION AS AGENT_COMMISSION, FIX.PRC_COMMISSION AS CUSTOMER_COMMISSION"),
        QStringLiteral("FROM AGENTS AGE"),
        QStringLiteral("LEFT JOIN AGENTS_CUST_FIX FIX ON FIX.CD_AGENT = AGE.CD_AGENT AND FIX.CD_CUSTOMER = "
                       ":prmCD_CUSTOMER"),
        QStringLiteral("WHERE AGE.CD_AGENT = :prmCD_AGENT")};
    return sql;
}

// From the agent's code to the contract type, the agent's percentage left out.
const QStringList& AgentCopies() {
    static const QStringList columns = [] {
        const QStringList header = OrmColumnNames(SttCmmKind().HeaderFields);
        const qsizetype first = header.indexOf(QStringLiteral("CD_AGENT"));
        QStringList copied =
            header.mid(first, header.indexOf(QStringLiteral("CD_CONTRACT_TYPE")) - first + 1);
        copied.removeOne(QStringLiteral("PRC_COMMISSION"));
        return copied;
    }();
    return columns;
}

TSearchTextSource SearchTextSource() {
    const TDocumentKind& kind = SttCmmKind();
    return {kind.HeaderTable(), HeaderAlias, kind.IdColumn(), 32, kind.HeaderJoins, List()};
}

} // namespace DMSettlCommissions
