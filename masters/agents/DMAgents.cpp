#include "DMAgents.h"

#include "ORMAgent.h"

namespace DMAgents {

namespace {

QList<TPartyLookupSQL> Lookups() {
    return {{TPartyLookup::Categories,
             QStringLiteral("CATEGORIES"),
             {QStringLiteral("SELECT CD_CATEGORY, DS_CATEGORY FROM CATEGORIES")}},
            {TPartyLookup::PaymentForms, QStringLiteral("PAYMENT_FORMS"), DMParties::PaymentForms()},
            {TPartyLookup::Currencies, QStringLiteral("CURRENCIES"), DMParties::Currencies()},
            {TPartyLookup::ContractTypes,
             QStringLiteral("CONTRACT_TYPES"),
             {QStringLiteral("SELECT CD_CONTRACT_TYPE, DS_CONTRACT_TYPE FROM CONTRACT_TYPES")}}};
}

TPartyDefinition BuildDefinition() {
    TPartyDefinition definition;
    definition.Table = QStringLiteral("AGENTS");
    definition.Alias = QStringLiteral("AGE");
    definition.KeyField = QStringLiteral("CD_AGENT");
    definition.Columns = &AgentColumns();
    definition.Joins = {
        QStringLiteral("LEFT JOIN CATEGORIES CAT ON CAT.CD_CATEGORY = AGE.CD_CATEGORY"),
        QStringLiteral("LEFT JOIN CONTRACT_TYPES COT ON COT.CD_CONTRACT_TYPE = AGE.CD_CONTRACT_TYPE"),
        QStringLiteral("LEFT JOIN PAYMENT_FORMS PYF ON PYF.CD_PAYMENT_FORM = AGE.CD_PAYMENT_FORM"),
        QStringLiteral("LEFT JOIN CURRENCIES CUR ON CUR.CD_CURRENCY = AGE.CD_CURRENCY")};
    definition.Files = {QStringLiteral("FILES_AGENT"), QStringLiteral("ID_FILE_AGENT"),
                        QStringLiteral("DS_FILE_AGENT")};
    definition.Files.OwnerColumn = definition.KeyField;
    definition.Dependants = {QStringLiteral("AGENTS_CUST_FIX"), QStringLiteral("FILES_AGENT")};
    definition.References = {{QStringLiteral("SUPPLIERS"), QStringLiteral("CD_AGENT")},
                             {QStringLiteral("CUSTOMERS"), QStringLiteral("CD_AGENT")}};
    definition.Lookups = Lookups();
    definition.Texts = {QStringLiteral("Record not found!"),
                        QStringLiteral("Insert imposible!  There is a problem with this operation"),
                        QStringLiteral("Update Imposible!  There is a problem with this operation"),
                        QStringLiteral("Delete Imposible!  There is a problem with this operation")};
    return definition;
}

} // namespace

const TPartyDefinition& Definition() {
    static const TPartyDefinition definition = BuildDefinition();
    return definition;
}

QStringList QAgents() {
    return DMParties::ListQuery(Definition());
}

QStringList QAgentsCustFix() {
    return {QStringLiteral("SELECT ACF.CD_AGENT, ACF.CD_CUSTOMER, CLI.DS_CUSTOMER, ACF.PRC_COMMISSION"),
            QStringLiteral("FROM AGENTS_CUST_FIX ACF"),
            QStringLiteral("LEFT JOIN CUSTOMERS CLI ON CLI.CD_CUSTOMER = ACF.CD_CUSTOMER"),
            QStringLiteral("WHERE ACF.CD_AGENT = :prmCD_AGENT ORDER BY ACF.CD_CUSTOMER")};
}

QStringList InsertAgentCustFix() {
    return {QStringLiteral("INSERT INTO AGENTS_CUST_FIX (CD_AGENT, CD_CUSTOMER, PRC_COMMISSION)"),
            QStringLiteral("VALUES (:prmCD_AGENT, :prmCD_CUSTOMER, :prmPRC_COMMISSION)")};
}

QStringList UpdateAgentCustFix() {
    return {QStringLiteral("UPDATE AGENTS_CUST_FIX SET PRC_COMMISSION = :prmPRC_COMMISSION"),
            QStringLiteral("WHERE CD_AGENT = :prmCD_AGENT AND CD_CUSTOMER = :prmCD_CUSTOMER")};
}

QStringList DeleteAgentCustFix() {
    return {QStringLiteral("DELETE FROM AGENTS_CUST_FIX"),
            QStringLiteral("WHERE CD_AGENT = :prmCD_AGENT AND CD_CUSTOMER = :prmCD_CUSTOMER")};
}

} // namespace DMAgents
