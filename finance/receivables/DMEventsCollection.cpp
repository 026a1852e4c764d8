#include "DMEventsCollection.h"

#include "DMSalesDocuments.h"
#include "ORMEventCollection.h"

namespace DMEventsCollection {

const QStringList& List() {
    static const QStringList list = [] {
        QStringList items;
        for (const TRecordColumn& column : EvtColKind().Header)
            items << SelectItem(column, ListAlias);
        return QStringList{QStringLiteral("SELECT ") + items.join(QStringLiteral(", ")),
                           QStringLiteral("FROM EVENTS_COLLECTION ") + ListAlias};
    }();
    return list;
}

const QStringList& States() {
    static const QStringList states{
        QStringLiteral(
            "SELECT EVS.ID_EVT_COL, EVC.CD_SERIES, EVC.NM_EVT_COL, EVS.DTT_CHANGE, EVS.CD_DOC_STATE,"),
        QStringLiteral("DST.DS_DOC_STATE, EVS.CD_USER"),
        QStringLiteral("FROM EVT_COL_STATES EVS"),
        QStringLiteral("JOIN EVENTS_COLLECTION EVC ON EVC.ID_EVT_COL = EVS.ID_EVT_COL"),
        QStringLiteral("LEFT JOIN DOC_STATES DST ON DST.CD_DOC_STATE = EVS.CD_DOC_STATE"),
        QStringLiteral("WHERE EVS.ID_EVT_COL = :prmID_EVT_COL"),
        QStringLiteral("ORDER BY EVC.CD_SERIES, EVC.NM_EVT_COL, EVS.DTT_CHANGE")};
    return states;
}

const QStringList& DocState() {
    static const QStringList state{QStringLiteral(
        "SELECT CD_DOC_STATE, DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = :prmCD_DOC_STATE")};
    return state;
}

const QStringList& DocStates() {
    static const QStringList states{QStringLiteral("SELECT CD_DOC_STATE, DS_DOC_STATE FROM DOC_STATES")};
    return states;
}

const QStringList& OfInvoice() {
    static const QStringList made{
        QStringLiteral("SELECT FIRST 1 ID_EVT_COL FROM EVENTS_COLLECTION WHERE ID_INV_SLS = :prmID_INV_SLS")};
    return made;
}

const QList<TDocumentLookup>& Lookups() {
    static const QString series =
        QStringLiteral("FROM SERIES WHERE DOCUMENT = 'EVT_COL' AND ACTIVE = 'Y' ORDER BY PRIORITY");
    static const QList<TDocumentLookup> lookups{
        {DMSalesDocuments::CustomersKey, DMSalesDocuments::Customers({})},
        {QStringLiteral("AGENTS"),
         {QStringLiteral("SELECT CD_AGENT, DS_AGENT FROM AGENTS ORDER BY CD_AGENT")}},
        {QStringLiteral("CURRENCIES"),
         {QStringLiteral("SELECT CD_CURRENCY, DS_CURRENCY, DEC_CHANGE, NM_DECIMALS, DTE_UPDATE, FACTOR, "
                         "SHORT_CURRENCY FROM CURRENCIES ORDER BY CD_CURRENCY")}},
        {QStringLiteral("EVENT_TYPES"),
         {QStringLiteral("SELECT CD_EVENT_TYPE FROM EVENT_TYPES ORDER BY CD_EVENT_TYPE")}},
        {QStringLiteral("BANKS_ENTERPRISE"),
         {QStringLiteral(
             "SELECT CD_BANK, DS_BANK, SWIFT, IBAN, REMARKS FROM BANKS_ENTERPRISE ORDER BY CD_BANK")}},
        {QStringLiteral("DOC_TYPES"),
         {QStringLiteral("SELECT CD_DOC_TYPE, DS_DOC_TYPE FROM DOC_TYPES ORDER BY CD_DOC_TYPE")}},
        {QStringLiteral("SERIES"),
         {QStringLiteral("SELECT CD_SERIES, DOCUMENT, DS_SERIES, COUNTER, PRIORITY, IS_MANUAL, ACTIVE, "
                         "CD_SERIES_ORDERS, CD_SERIES_DELIVERYN, CD_SERIES_INVOICES, CD_SERIES_EVENTS"),
          series}},
        {QStringLiteral("FILTER_SERIES"),
         {QStringLiteral("SELECT CD_SERIES, DS_SERIES, PRIORITY, ACTIVE"), series}},
        {QStringLiteral("FILTER_CUSTOMERS"),
         {QStringLiteral("SELECT CD_CUSTOMER, DS_CUSTOMER FROM CUSTOMERS ORDER BY CD_CUSTOMER")}},
        {QStringLiteral("FILTER_AGENTS"),
         {QStringLiteral("SELECT CD_AGENT, DS_AGENT FROM AGENTS ORDER BY CD_AGENT")}},
        {QStringLiteral("FILTER_HIS_BANKS"),
         {QStringLiteral("SELECT DISTINCT IBAN AS HIS_BANK FROM EVENTS_COLLECTION WHERE IBAN IS NOT NULL"),
          QStringLiteral("ORDER BY 1")}},
        {QStringLiteral("FILTER_OUR_BANKS"),
         {QStringLiteral("SELECT CD_BANK, DS_BANK FROM BANKS_ENTERPRISE ORDER BY CD_BANK")}},
        {QStringLiteral("FILTER_EVENT_TYPES"),
         {QStringLiteral("SELECT CD_EVENT_TYPE FROM EVENT_TYPES ORDER BY CD_EVENT_TYPE")}},
        {QStringLiteral("FILTER_CURRENCIES"),
         {QStringLiteral("SELECT CD_CURRENCY, DS_CURRENCY FROM CURRENCIES ORDER BY CD_CURRENCY")}}};
    return lookups;
}

} // namespace DMEventsCollection
