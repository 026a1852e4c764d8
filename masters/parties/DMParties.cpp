#include "DMParties.h"

namespace DMParties {

QStringList ListQuery(const TPartyDefinition& ADefinition) {
    return PartyColumns::SelectList(*ADefinition.Columns, ADefinition.Alias, ADefinition.Table,
                                    ADefinition.Joins);
}

QStringList Taxes() {
    return {QStringLiteral(
                "SELECT CD_TAX, DS_TAX, PRC_TAX, PRC_SURCHARGE, DTE_INI_EFFECT, DTE_END_EFFECT, SPECIAL"),
            QStringLiteral("FROM TAXES")};
}

QStringList PaymentForms() {
    return {
        QStringLiteral(
            "SELECT CD_PAYMENT_FORM, DS_PAYMENT_FORM, QTY_PAYMENTS, FIRST_PAYMENT, RATE_OF_PAYMENT,"),
        QStringLiteral("PROMPT_PAYMENT, PRC_DOWN_PAYMENT, PRC_FINANCING, REMITTANCES FROM PAYMENT_FORMS")};
}

QStringList Activities() {
    return {QStringLiteral("SELECT CD_ACTIVITY, DS_ACTIVITY FROM ACTIVITIES")};
}

QStringList PriceSchemas(const QString& AExcludedApplyTo) {
    // The excluded kind is one of the program's own letters, never user input.
    return {QStringLiteral("SELECT CD_SCHEMA, DS_SCHEMA, APPLY_TO, PRI_POINT_VALUE, PRICE_TYPE"),
            QStringLiteral("FROM PRICE_SCHEMA WHERE APPLY_TO <> '%1'").arg(AExcludedApplyTo)};
}

QStringList Zones() {
    return {QStringLiteral("SELECT CD_ZONE, DS_ZONE FROM ZONES")};
}

QStringList Routes() {
    return {QStringLiteral("SELECT CD_ROUTE, DS_ROUTE FROM ROUTES")};
}

QStringList Currencies() {
    return {QStringLiteral("SELECT CD_CURRENCY, DS_CURRENCY, DEC_CHANGE, NM_DECIMALS, DTE_UPDATE, FACTOR,"),
            QStringLiteral("SHORT_CURRENCY FROM CURRENCIES")};
}

QStringList Warehouses() {
    return {
        QStringLiteral("SELECT CD_WAREHOUSE, DS_WAREHOUSE, RESPONSIBLE, ADDR_LINE_1, ADDR_LINE_2, CITY,"),
        QStringLiteral("PROVINCE, POSTAL_CODE, PHONE_1, PHONE_2, ID_FISCAL, WEB_ADDRESS, EMAIL, TAX_ZONE,"),
        QStringLiteral("OBSERVATIONS FROM WAREHOUSES")};
}

QStringList Agents(const QString& AIsGroup) {
    // HIS_PASSWORD of the agents is left out: lookups and reports never carry it.
    QStringList sql{
        QStringLiteral("SELECT AGE.CD_AGENT, AGE.HIS_CODE, AGE.ID_FISCAL, AGE.DS_AGENT, AGE.DS_CONTACT,"),
        QStringLiteral(
            "AGE.ADDR_LINE_1, AGE.ADDR_LINE_2, AGE.CITY, AGE.PROVINCE, AGE.POSTAL_CODE, AGE.STATE,"),
        QStringLiteral("AGE.COUNTRY, AGE.ACCOUNTING, AGE.PHONE_1, AGE.PHONE_2, AGE.WHATSAPP, AGE.EMAIL,"),
        QStringLiteral("AGE.CD_AGENT_PARENT, AGE.CD_CATEGORY, CAT.DS_CATEGORY, AGE.CD_CONTRACT_TYPE,"),
        QStringLiteral("CON.DS_CONTRACT_TYPE, AGE.CD_PAYMENT_FORM, PAG.DS_PAYMENT_FORM, AGE.CD_CURRENCY,"),
        QStringLiteral("CUR.DS_CURRENCY, AGE.IS_GROUP, AGE.PRC_COMMISSION, AGE.DTE_ENTRY, AGE.DTE_LEAVING,"),
        QStringLiteral("AGE.ACTIVE, AGE.DS_BANK, AGE.SWIFT, AGE.IBAN, AGE.CD_REP_GROUP_STT_COMMISSION,"),
        QStringLiteral(
            "AGE.CD_REPORT_STT_COMMISSION, AGE.NCOPIES_STT_COMMISSION, AGE.REPORT_BY_STT_COMMISSION,"),
        QStringLiteral("AGE.FREE_FIELD_01, AGE.FREE_FIELD_02, AGE.FREE_FIELD_03, AGE.FREE_FIELD_04,"),
        QStringLiteral("AGE.FREE_FIELD_05, AGE.FREE_FIELD_06, AGE.FREE_FIELD_07, AGE.FREE_FIELD_08,"),
        QStringLiteral("AGE.FREE_FIELD_09, AGE.FREE_FIELD_10, AGE.OBSERVATIONS, AGE.IMG_PHOTO"),
        QStringLiteral("FROM AGENTS AGE"),
        QStringLiteral("LEFT JOIN CATEGORIES CAT ON CAT.CD_CATEGORY = AGE.CD_CATEGORY"),
        QStringLiteral("LEFT JOIN CONTRACT_TYPES CON ON CON.CD_CONTRACT_TYPE = AGE.CD_CONTRACT_TYPE"),
        QStringLiteral("LEFT JOIN PAYMENT_FORMS PAG ON PAG.CD_PAYMENT_FORM = AGE.CD_PAYMENT_FORM"),
        QStringLiteral("LEFT JOIN CURRENCIES CUR ON CUR.CD_CURRENCY = AGE.CD_CURRENCY")};
    if (!AIsGroup.isEmpty()) sql << QStringLiteral("WHERE AGE.IS_GROUP = '%1'").arg(AIsGroup);
    return sql;
}

QStringList Discounts() {
    return {QStringLiteral(
        "SELECT CD_DISCOUNT, DS_DISCOUNT, PRC_DISCOUNT, OVER_PREVIOUS, FINANCIAL FROM DISCOUNTS")};
}

QList<TPartyLookupSQL> CommonLookups(const QString& AExcludedApplyTo, const TPartyLookupSQL& APartyTypes,
                                     const QStringList& AAgents, const QStringList& ATransports) {
    return {{TPartyLookup::Taxes, QStringLiteral("TAXES"), Taxes()},
            {TPartyLookup::PaymentForms, QStringLiteral("PAYMENT_FORMS"), PaymentForms()},
            {TPartyLookup::Activities, QStringLiteral("ACTIVITIES"), Activities()},
            {TPartyLookup::PriceSchemas, QStringLiteral("PRICE_SCHEMA"), PriceSchemas(AExcludedApplyTo)},
            {TPartyLookup::Zones, QStringLiteral("ZONES"), Zones()},
            APartyTypes,
            {TPartyLookup::Agents, QStringLiteral("AGENTS"), AAgents},
            {TPartyLookup::Routes, QStringLiteral("ROUTES"), Routes()},
            {TPartyLookup::Currencies, QStringLiteral("CURRENCIES"), Currencies()},
            {TPartyLookup::Warehouses, QStringLiteral("WAREHOUSES"), Warehouses()},
            {TPartyLookup::Transports, QStringLiteral("TRANSPORTS"), ATransports},
            {TPartyLookup::DiscountsFix, QStringLiteral("DISCOUNT_FIX"), Discounts()},
            {TPartyLookup::DiscountsPP, QStringLiteral("DISCOUNT_PP"), Discounts()}};
}

QStringList CommonJoins(const QString& AAlias, const QString& ATypeTable, const QString& ATypeAlias,
                        const QString& ATypeKey) {
    const auto join = [&](const QString& table, const QString& alias, const QString& column,
                          const QString& key) {
        return QStringLiteral("LEFT JOIN %1 %2 ON %2.%3 = %4.%5").arg(table, alias, key, AAlias, column);
    };
    const auto same = [&](const char* table, const char* alias, const char* column) {
        return join(QLatin1String(table), QLatin1String(alias), QLatin1String(column), QLatin1String(column));
    };
    return {same("PAYMENT_FORMS", "PAG", "CD_PAYMENT_FORM"),
            same("PRICE_SCHEMA", "SCH", "CD_SCHEMA"),
            same("ACTIVITIES", "ACT", "CD_ACTIVITY"),
            same("ZONES", "ZON", "CD_ZONE"),
            join(ATypeTable, ATypeAlias, ATypeKey, ATypeKey),
            same("AGENTS", "AGE", "CD_AGENT"),
            same("ROUTES", "RUT", "CD_ROUTE"),
            same("CURRENCIES", "CUR", "CD_CURRENCY"),
            same("TRANSPORTS", "TRA", "CD_TRANSPORT"),
            join(QStringLiteral("DISCOUNTS"), QStringLiteral("DT1"), QStringLiteral("CD_DISCOUNT_FIX"),
                 QStringLiteral("CD_DISCOUNT")),
            join(QStringLiteral("DISCOUNTS"), QStringLiteral("DT2"), QStringLiteral("CD_DISCOUNT_PP"),
                 QStringLiteral("CD_DISCOUNT"))};
}

QStringList Files(const TAttachmentTable& ATable) {
    return {QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6")
                .arg(ATable.IdColumn, ATable.OwnerColumn, ATable.NameColumn, ATable.DateColumn,
                     ATable.BlobColumn, ATable.Table),
            QStringLiteral("WHERE %1 = :prm%1 ORDER BY %2").arg(ATable.OwnerColumn, ATable.IdColumn)};
}

} // namespace DMParties
