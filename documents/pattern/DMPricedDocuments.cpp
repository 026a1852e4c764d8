#include "DMPricedDocuments.h"

namespace DMPricedDocuments {

QList<TOrmColumn> ListColumns(const QString& ADocType) {
    return {{QStringLiteral("ID_") + ADocType, ftWideString, 32},
            {QStringLiteral("CD_SERIES"), ftWideString, 3},
            {QStringLiteral("NM_") + ADocType, ftInteger},
            {QStringLiteral("DTE_") + ADocType, ftTimeStamp},
            {QStringLiteral("CD_DOC_STATE"), ftWideString, 15},
            {QStringLiteral("DS_DOC_STATE"), ftWideString, 25},
            {QStringLiteral("CD_CUSTOMER"), ftWideString, 15},
            {QStringLiteral("DS_CUSTOMER"), ftWideString, 80},
            {QStringLiteral("HIS_DOCUMENT"), ftWideString, 25},
            {QStringLiteral("DTE_EXPECTED"), ftTimeStamp},
            {QStringLiteral("IMP_NET"), ftFMTBcd, 3},
            {QStringLiteral("IMP_TAXES"), ftFMTBcd, 3},
            {QStringLiteral("IMP_TOTAL"), ftFMTBcd, 3},
            {QStringLiteral("ID_FISCAL"), ftWideString, 25},
            {QStringLiteral("PHONE_1"), ftWideString, 15},
            {QStringLiteral("EMAIL"), ftWideString, 150}};
}

QStringList ListSQL(const QString& AHeaderTable, const QString& AAlias, const QList<TOrmColumn>& AColumns) {
    QStringList items;
    for (const TOrmColumn& column : AColumns)
        items << (column.Name == QLatin1String("DS_DOC_STATE") ? QStringLiteral("S.DS_DOC_STATE")
                                                               : AAlias + u'.' + column.Name);
    return {QStringLiteral("SELECT ") + items.join(QStringLiteral(", ")),
            QStringLiteral("FROM %1 %2").arg(AHeaderTable, AAlias),
            QStringLiteral("LEFT JOIN DOC_STATES S ON S.CD_DOC_STATE = %1.CD_DOC_STATE").arg(AAlias)};
}

QList<TDocumentLookup> SharedLookups(const QString& ADocType, const QString& AExcludedApplyTo) {
    // The document type and the excluded side are the program's own codes.
    return QList<TDocumentLookup>{
        {QStringLiteral("TAXES"),
         {QStringLiteral(
             "SELECT CD_TAX, DS_TAX, PRC_TAX, PRC_SURCHARGE, DTE_INI_EFFECT, DTE_END_EFFECT, SPECIAL "
             "FROM TAXES")}},
        {QStringLiteral("PAYMENT_FORMS"),
         {QStringLiteral(
              "SELECT CD_PAYMENT_FORM, DS_PAYMENT_FORM, QTY_PAYMENTS, FIRST_PAYMENT, RATE_OF_PAYMENT,"),
          QStringLiteral("PROMPT_PAYMENT, PRC_DOWN_PAYMENT, PRC_FINANCING, REMITTANCES FROM PAYMENT_FORMS")}},
        {QStringLiteral("ACTIVITIES"), {QStringLiteral("SELECT CD_ACTIVITY, DS_ACTIVITY FROM ACTIVITIES")}},
        {QStringLiteral("PRICE_SCHEMA"),
         {QStringLiteral(
              "SELECT CD_SCHEMA, DS_SCHEMA, APPLY_TO, PRI_POINT_VALUE, PRICE_TYPE FROM PRICE_SCHEMA"),
          QStringLiteral("WHERE APPLY_TO <> '%1' AND ACTIVE = 'Y'").arg(AExcludedApplyTo)}},
        {QStringLiteral("ZONES"), {QStringLiteral("SELECT CD_ZONE, DS_ZONE FROM ZONES")}},
        {QStringLiteral("AGENTS"),
         {QStringLiteral("SELECT AGE.CD_AGENT, AGE.HIS_CODE, AGE.ID_FISCAL, AGE.DS_AGENT, AGE.DS_CONTACT, "
                         "AGE.ADDR_LINE_1,"),
          QStringLiteral("AGE.ADDR_LINE_2, AGE.CITY, AGE.PROVINCE, AGE.STATE, AGE.COUNTRY, AGE.POSTAL_CODE, "
                         "AGE.PHONE_1,"),
          QStringLiteral(
              "AGE.PHONE_2, AGE.WHATSAPP, AGE.EMAIL, AGE.ACCOUNTING, AGE.CD_AGENT_PARENT, AGE.CD_CATEGORY,"),
          QStringLiteral("CAT.DS_CATEGORY, AGE.CD_CONTRACT_TYPE, CTT.DS_CONTRACT_TYPE, AGE.CD_PAYMENT_FORM,"),
          QStringLiteral(
              "PYF.DS_PAYMENT_FORM, AGE.CD_CURRENCY, CUR.DS_CURRENCY, AGE.IS_GROUP, AGE.PRC_COMMISSION,"),
          QStringLiteral("AGE.DTE_ENTRY, AGE.DTE_LEAVING, AGE.ACTIVE, AGE.DS_BANK, AGE.SWIFT, AGE.IBAN,"),
          QStringLiteral(
              "AGE.CD_REP_GROUP_STT_COMMISSION, AGE.CD_REPORT_STT_COMMISSION, AGE.NCOPIES_STT_COMMISSION,"),
          QStringLiteral("AGE.REPORT_BY_STT_COMMISSION, AGE.OBSERVATIONS, AGE.IMG_PHOTO"),
          QStringLiteral("FROM AGENTS AGE"),
          QStringLiteral("LEFT JOIN CATEGORIES CAT ON CAT.CD_CATEGORY = AGE.CD_CATEGORY"),
          QStringLiteral("LEFT JOIN CONTRACT_TYPES CTT ON CTT.CD_CONTRACT_TYPE = AGE.CD_CONTRACT_TYPE"),
          QStringLiteral("LEFT JOIN PAYMENT_FORMS PYF ON PYF.CD_PAYMENT_FORM = AGE.CD_PAYMENT_FORM"),
          QStringLiteral("LEFT JOIN CURRENCIES CUR ON CUR.CD_CURRENCY = AGE.CD_CURRENCY")}},
        {QStringLiteral("ROUTES"), {QStringLiteral("SELECT CD_ROUTE, DS_ROUTE FROM ROUTES")}},
        {QStringLiteral("CURRENCIES"),
         {QStringLiteral(
              "SELECT CD_CURRENCY, DS_CURRENCY, DEC_CHANGE, NM_DECIMALS, DTE_UPDATE, FACTOR, SHORT_CURRENCY"),
          QStringLiteral("FROM CURRENCIES")}},
        {QStringLiteral("WAREHOUSES"),
         {QStringLiteral("SELECT CD_WAREHOUSE, DS_WAREHOUSE, RESPONSIBLE, ADDR_LINE_1, ADDR_LINE_2, CITY, "
                         "PROVINCE, STATE,"),
          QStringLiteral(
              "POSTAL_CODE, COUNTRY, PHONE_1, PHONE_2, ID_FISCAL, WEB_ADDRESS, EMAIL, TAX_ZONE, ACTIVE,"),
          QStringLiteral("OBSERVATIONS FROM WAREHOUSES")}},
        {QStringLiteral("TRANSPORTS"),
         {QStringLiteral(
              "SELECT TRA.CD_TRANSPORT, TRA.DS_TRANSPORT, TRA.ADDR_LINE_1, TRA.ADDR_LINE_2, TRA.CITY,"),
          QStringLiteral("TRA.PROVINCE, TRA.STATE, TRA.COUNTRY, TRA.POSTAL_CODE, TRA.PHONE_1, TRA.PHONE_2, "
                         "TRA.WHATSAPP,"),
          QStringLiteral(
              "TRA.ID_FISCAL, TRA.WEB_ADDRESS, TRA.EMAIL, TRA.CD_CURRENCY, CUR.DS_CURRENCY, TRA.PRI_KILO,"),
          QStringLiteral("TRA.PRI_VOLUME, TRA.ASSESSMENT, TRA.PRI_DISPATCH, TRA.OBSERVATIONS"),
          QStringLiteral(
              "FROM TRANSPORTS TRA LEFT JOIN CURRENCIES CUR ON CUR.CD_CURRENCY = TRA.CD_CURRENCY")}},
        {QStringLiteral("DISCOUNTS"),
         {QStringLiteral(
             "SELECT CD_DISCOUNT, DS_DISCOUNT, PRC_DISCOUNT, OVER_PREVIOUS, FINANCIAL FROM DISCOUNTS")}},
        {QStringLiteral("DOC_TYPES"), {QStringLiteral("SELECT CD_DOC_TYPE, DS_DOC_TYPE FROM DOC_TYPES")}},
        // The active series of the type, by priority.
        {QStringLiteral("SERIES"),
         {QStringLiteral(
              "SELECT CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, VAT_REGIME, ACTIVE,"),
          QStringLiteral(
              "CD_SERIES_ORDERS, CD_SERIES_DELIVERYN, CD_SERIES_INVOICES, CD_SERIES_EVENTS FROM SERIES"),
          QStringLiteral("WHERE DOCUMENT = '%1' AND ACTIVE = 'Y' ORDER BY PRIORITY").arg(ADocType)}},
    };
}

QStringList ReportLookups(const QString& APartyTypesKey) {
    return {QStringLiteral("TAXES"),        QStringLiteral("PAYMENT_FORMS"), QStringLiteral("ACTIVITIES"),
            QStringLiteral("PRICE_SCHEMA"), QStringLiteral("ZONES"),         APartyTypesKey,
            QStringLiteral("AGENTS"),       QStringLiteral("ROUTES"),        QStringLiteral("CURRENCIES"),
            QStringLiteral("WAREHOUSES"),   QStringLiteral("TRANSPORTS"),    QStringLiteral("DISCOUNTS"),
            QStringLiteral("DOC_TYPES")};
}

TPricedDocumentStatements Statements(const QString& ADocType, const QString& AHeaderTable,
                                     const QString& AAlias, const QList<TOrmColumn>& AListColumns,
                                     const QList<TDocumentLookup>& ALookups, const QString& APartyKey,
                                     const QString& APartyTypesKey) {
    const QString id = QStringLiteral("ID_") + ADocType;
    const QString states =
        QStringLiteral("SELECT STS.%1, STS.DTT_CHANGE, STS.CD_DOC_STATE, DST.DS_DOC_STATE, STS.CD_USER")
            .arg(id);
    return {ListSQL(AHeaderTable, AAlias, AListColumns),
            AAlias,
            {states, QStringLiteral("FROM %1_STATES STS").arg(ADocType),
             QStringLiteral("LEFT JOIN DOC_STATES DST ON DST.CD_DOC_STATE = STS.CD_DOC_STATE"),
             QStringLiteral("WHERE STS.%1 = :prm%1").arg(id), QStringLiteral("ORDER BY STS.DTT_CHANGE")},
            {QStringLiteral("SELECT D.CD_DOC_STATE, D.DS_DOC_STATE FROM DOC_STATES D"),
             QStringLiteral("JOIN %1 H ON H.CD_DOC_STATE = D.CD_DOC_STATE WHERE H.%2 = :prm%2")
                 .arg(AHeaderTable, id)},
            {QStringLiteral("SELECT * FROM LIN_%1 WHERE %2 = :prm%2").arg(ADocType, id),
             QStringLiteral("ORDER BY LN_%1").arg(ADocType)},
            ALookups,
            APartyKey,
            ReportLookups(APartyTypesKey)};
}

} // namespace DMPricedDocuments
