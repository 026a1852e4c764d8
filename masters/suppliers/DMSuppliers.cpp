#include "DMSuppliers.h"

#include "ORMSupplier.h"

namespace DMSuppliers {

namespace {

QStringList Transports() {
    return {
        QStringLiteral(
            "SELECT TRA.CD_TRANSPORT, TRA.DS_TRANSPORT, TRA.ADDR_LINE_1, TRA.ADDR_LINE_2, TRA.CITY,"),
        QStringLiteral("TRA.PROVINCE, TRA.POSTAL_CODE, TRA.COUNTRY, TRA.PHONE_1, TRA.PHONE_2, TRA.WHATSAPP,"),
        QStringLiteral(
            "TRA.ID_FISCAL, TRA.WEB_ADDRESS, TRA.EMAIL, TRA.CD_CURRENCY, CUR.DS_CURRENCY, TRA.PRI_KILO,"),
        QStringLiteral("TRA.PRI_VOLUME, TRA.ASSESSMENT, TRA.PRI_DISPATCH, TRA.OBSERVATIONS"),
        QStringLiteral("FROM TRANSPORTS TRA LEFT JOIN CURRENCIES CUR ON CUR.CD_CURRENCY = TRA.CD_CURRENCY")};
}

QList<TPartyLookupSQL> Lookups() {
    // Sales-only schemas are left out; agent groups are in.
    return DMParties::CommonLookups(
        QStringLiteral("S"),
        {TPartyLookup::PartyTypes,
         QStringLiteral("SUPPLIER_TYPES"),
         {QStringLiteral("SELECT CD_SUPPLIER_TYPE, DS_SUPPLIER_TYPE FROM SUPPLIER_TYPES")}},
        DMParties::Agents(QString()), Transports());
}

TPartyDefinition BuildDefinition() {
    TPartyDefinition definition;
    definition.Table = QStringLiteral("SUPPLIERS");
    definition.Alias = QStringLiteral("SUP");
    definition.KeyField = QStringLiteral("CD_SUPPLIER");
    definition.Columns = &SupplierColumns();
    definition.Joins = DMParties::CommonJoins(QStringLiteral("SUP"), QStringLiteral("SUPPLIER_TYPES"),
                                              QStringLiteral("TPRO"), QStringLiteral("CD_SUPPLIER_TYPE"));
    definition.Files = {QStringLiteral("FILES_SUPPLIER"), QStringLiteral("ID_FILE_SUPPLIER"),
                        QStringLiteral("DS_FILE_SUPPLIER")};
    definition.Files.OwnerColumn = definition.KeyField;
    definition.Dependants = {QStringLiteral("FILES_SUPPLIER")};
    for (const char* table :
         {"DISC_DOC_SUPPLIER", "BUDGETS_PRS", "ORDERS_PRS", "DELIVERYN_PRS", "INVOICES_PRS"})
        definition.References << TPartyReference{QLatin1String(table), QStringLiteral("CD_SUPPLIER")};
    definition.Lookups = Lookups();
    definition.PackedColumns = {{QStringLiteral("PAYDAY_1"), QStringLiteral("PAYDAY_2"),
                                 QStringLiteral("PAYDAY_3"), QStringLiteral("PAYDAY_4")},
                                {QStringLiteral("MONTH_WO_PAYMENT_1"), QStringLiteral("MONTH_WO_PAYMENT_2")}};
    definition.Texts = {QStringLiteral("Record not found"), QStringLiteral("Insert impossible"),
                        QStringLiteral("Update Impossible"), QStringLiteral("Delete Impossible")};
    return definition;
}

} // namespace

const TPartyDefinition& Definition() {
    static const TPartyDefinition definition = BuildDefinition();
    return definition;
}

QStringList QSuppliers() {
    return DMParties::ListQuery(Definition());
}

} // namespace DMSuppliers
