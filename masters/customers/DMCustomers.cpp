#include "DMCustomers.h"

#include "ORMCustomer.h"

namespace DMCustomers {

namespace {

QStringList Joins() {
    QStringList joins = DMParties::CommonJoins(QStringLiteral("CLI"), QStringLiteral("CUSTOMER_TYPES"),
                                               QStringLiteral("TCLI"), QStringLiteral("CD_CUSTOMER_TYPE"));
    // The group is an agent too, under its own alias, after the agent.
    joins.insert(6, QStringLiteral("LEFT JOIN AGENTS AGR ON AGR.CD_AGENT = CLI.CD_GROUP"));
    return joins;
}

QList<TPartyLookupSQL> Lookups() {
    // Purchase-only schemas and agent groups are left out; groups have their own list.
    QList<TPartyLookupSQL> lookups = DMParties::CommonLookups(
        QStringLiteral("P"),
        {TPartyLookup::PartyTypes,
         QStringLiteral("CUSTOMER_TYPES"),
         {QStringLiteral("SELECT CD_CUSTOMER_TYPE, DS_CUSTOMER_TYPE FROM CUSTOMER_TYPES")}},
        DMParties::Agents(QStringLiteral("N")),
        {QStringLiteral("SELECT CD_TRANSPORT, DS_TRANSPORT FROM TRANSPORTS")});
    lookups.insert(7,
                   {TPartyLookup::Groups, QStringLiteral("GROUPS"), DMParties::Agents(QStringLiteral("Y"))});
    lookups.insert(12, {TPartyLookup::AddressTypes,
                        QStringLiteral("ADDRESS_TYPES"),
                        {QStringLiteral("SELECT CD_ADDRESS_TYPE, DS_ADDRESS_TYPE FROM ADDRESS_TYPES")}});
    return lookups;
}

TPartyDefinition BuildDefinition() {
    TPartyDefinition definition;
    definition.Table = QStringLiteral("CUSTOMERS");
    definition.Alias = QStringLiteral("CLI");
    definition.KeyField = QStringLiteral("CD_CUSTOMER");
    definition.Columns = &CustomerColumns();
    definition.Joins = Joins();
    definition.Files = {QStringLiteral("FILES_CUSTOMER"), QStringLiteral("ID_FILE_CUSTOMER"),
                        QStringLiteral("DS_FILE_CUSTOMER")};
    definition.Files.OwnerColumn = definition.KeyField;
    // The extra addresses are not deleted with the customer: the database refuses
    // to delete a customer that still has some, and the delete ends as impossible.
    definition.Dependants = {QStringLiteral("FILES_CUSTOMER")};
    const auto reference = [](const char* table) {
        return TPartyReference{QLatin1String(table), QStringLiteral("CD_CUSTOMER")};
    };
    definition.References = {
        reference("DISC_DOC_CUSTOMER"), reference("BUDGETS_SLS"),
        reference("ORDERS_SLS"),        reference("ORDERS_MNF"),
        reference("DELIVERYN_SLS"),     reference("INVOICES_SLS"),
        reference("AGENTS_CUST_FIX"),   {QStringLiteral("CUSTOMERS"), QStringLiteral("CD_CUSTOMER_HEADER")}};
    definition.Lookups = Lookups();
    definition.PackedColumns = {{QStringLiteral("PAYDAY_1"), QStringLiteral("PAYDAY_2"),
                                 QStringLiteral("PAYDAY_3"), QStringLiteral("PAYDAY_4")},
                                {QStringLiteral("MONTH_WO_PAYMENT_1"), QStringLiteral("MONTH_WO_PAYMENT_2")},
                                {QStringLiteral("BILLING_DAY_1"), QStringLiteral("BILLING_DAY_2")}};
    // The database's own error reaches the caller of a failed insert.
    definition.Texts = {QStringLiteral("Record not found!"), QString(), QStringLiteral("Update Impossible!"),
                        QStringLiteral("Delete Impossible!")};
    return definition;
}

// The address columns the database keeps, without the number it gives.
TRecordColumns WrittenAddressColumns() {
    TRecordColumns columns;
    for (const TRecordColumn& column : CustAddressColumns())
        if (column.Stored() && column.Name() != u"ID_CUSTADDRESS") columns << column;
    return columns;
}

} // namespace

const TPartyDefinition& Definition() {
    static const TPartyDefinition definition = BuildDefinition();
    return definition;
}

QStringList QCustomers() {
    return DMParties::ListQuery(Definition());
}

QStringList QCustAddresses() {
    return PartyColumns::SelectList(CustAddressColumns(), QStringLiteral("ADR"),
                                    QStringLiteral("CUST_ADDRESSES"),
                                    {QStringLiteral("LEFT JOIN ADDRESS_TYPES ADT ON ADT.CD_ADDRESS_TYPE = "
                                                    "ADR.CD_ADDRESS_TYPE"),
                                     QStringLiteral("WHERE ADR.CD_CUSTOMER = :prmCD_CUSTOMER"),
                                     QStringLiteral("ORDER BY ADR.ID_CUSTADDRESS")});
}

QStringList InsertCustAddress() {
    return PartyColumns::InsertStatement(WrittenAddressColumns(), QStringLiteral("CUST_ADDRESSES"));
}

QStringList UpdateCustAddress() {
    QStringList sets;
    for (const TRecordColumn& column : WrittenAddressColumns())
        if (column.Name() != u"CD_CUSTOMER") sets << QStringLiteral("%1 = :prm%1").arg(column.Name());
    return {QStringLiteral("UPDATE CUST_ADDRESSES SET %1").arg(sets.join(QStringLiteral(", "))),
            QStringLiteral("WHERE CD_CUSTOMER = :prmCD_CUSTOMER AND ID_CUSTADDRESS = :prmID_CUSTADDRESS")};
}

QStringList DeleteCustAddress() {
    return {QStringLiteral("DELETE FROM CUST_ADDRESSES"),
            QStringLiteral("WHERE CD_CUSTOMER = :prmCD_CUSTOMER AND ID_CUSTADDRESS = :prmID_CUSTADDRESS")};
}

} // namespace DMCustomers
