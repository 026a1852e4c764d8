#include "ORMCustomer.h"

#include "DB_SchemaTables.h"

namespace {

TRecordColumns BuildCustomerColumns() {
    TTableRecord record(EnterpriseTable(QStringLiteral("CUSTOMERS")));
    record.Without({QStringLiteral("CD_WITHHOLDING_TYPE"), QStringLiteral("NOTES")})
        .Move({QStringLiteral("MINIMUM_ORDER")}, QStringLiteral("COMMUNICATE_BY"))
        .Secret({QStringLiteral("THE_PASSWORD"), QStringLiteral("NEW_PASSWORD")});
    record.Joined(PartyColumns::PaymentAndSchema());
    record.Joined(PartyColumns::Descriptions());
    record.Joined({{"CD_CUSTOMER_TYPE", "DS_CUSTOMER_TYPE", "CUSTOMER_TYPES", "TCLI.DS_CUSTOMER_TYPE"},
                   {"CD_GROUP", "DS_GROUP", "AGENTS", "AGR.DS_AGENT"},
                   {"CD_DISCOUNT_PP", "DS_DICOUNT_PP", "DISCOUNTS", "DT2.DS_DISCOUNT"}});
    return record.Columns();
}

} // namespace

const TRecordColumns& CustomerColumns() {
    static const TRecordColumns columns = BuildCustomerColumns();
    return columns;
}

const TRecordColumns& CustAddressColumns() {
    static const TRecordColumns columns = [] {
        TTableRecord record(EnterpriseTable(QStringLiteral("CUST_ADDRESSES")));
        // The database numbers a new address.
        record.Optional({QStringLiteral("ID_CUSTADDRESS")});
        record.Joined({{"CD_ADDRESS_TYPE", "DS_ADDRESS_TYPE", "ADDRESS_TYPES", "ADT.DS_ADDRESS_TYPE"}});
        return record.Columns();
    }();
    return columns;
}

const TRecordColumns& TFileCustomerOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("FILES_CUSTOMER"))).Columns();
    return columns;
}

TCustomerOrm::TCustomerOrm(const TDisplayFormats& formats) : TPartyOrm(formats) {
    Construct();
}

void TCustomerOrm::Initialize() {
    DeclarePartyColumns(CustomerColumns());
    FCD_CUSTOMER = F("CD_CUSTOMER");
    FACCOUNT_BLOCKED = F("ACCOUNT_BLOCKED");
    FDS_CUSTOMER = F("DS_CUSTOMER");
    FCD_GROUP = F("CD_GROUP");
    FNEW_PASSWORD = F("NEW_PASSWORD");
    FBILLING_DAY_1 = F("BILLING_DAY_1");
    FBILLING_DAY_2 = F("BILLING_DAY_2");
    FAPPLY_SURCHARGE = F("APPLY_SURCHARGE");
}

TCustAddressOrm::TCustAddressOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TCustAddressOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(CustAddressColumns());
    DeclareColumns(declared);
    FCD_CUSTOMER = &Field(QStringLiteral("CD_CUSTOMER"));
    FID_CUSTADDRESS = &Field(QStringLiteral("ID_CUSTADDRESS"));
    FCD_ADDRESS_TYPE = &Field(QStringLiteral("CD_ADDRESS_TYPE"));
    FBY_DEFAULT = &Field(QStringLiteral("BY_DEFAULT"));
}

TFileCustomerOrm::TFileCustomerOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TFileCustomerOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FID_FILE_CUSTOMER = &Field(QStringLiteral("ID_FILE_CUSTOMER"));
    FCD_CUSTOMER = &Field(QStringLiteral("CD_CUSTOMER"));
    FDS_FILE_CUSTOMER = &Field(QStringLiteral("DS_FILE_CUSTOMER"));
    FDTE_INSERT = &Field(QStringLiteral("DTE_INSERT"));
    FBLOB_FILE = &Field(QStringLiteral("BLOB_FILE"));
}
