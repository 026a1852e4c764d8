#include "ORMCustomer.h"

using namespace PartyColumns;

namespace {

// CD_REP_GROUP_, CD_REPORT_, NCOPIES_ and REPORT_BY_ of each document kind.
TPartyColumns PrintSettings(const QStringList& AKinds) {
    TPartyColumns columns;
    for (const QString& kind : AKinds)
        columns << TPartyColumn{QStringLiteral("CD_REP_GROUP_") + kind, ftWideString, 25}
                << TPartyColumn{QStringLiteral("CD_REPORT_") + kind, ftWideString, 100}
                << TPartyColumn{QStringLiteral("NCOPIES_") + kind, ftInteger, 0, true}
                << TPartyColumn{QStringLiteral("REPORT_BY_") + kind, ftWideString, 1};
    return columns;
}

TPartyColumns BuildCustomerColumns() {
    TPartyColumns columns{Text("CD_CUSTOMER", 15, true),    Text("HIS_CODE", 20),    Text("ID_FISCAL", 25),
                          Text("ACCOUNT_BLOCKED", 1, true), Text("DS_CUSTOMER", 80), Text("DS_CONTACT", 80)};
    columns << Address() << Contact() << PaymentAndSchema()
            << CodeWithDescription("CD_ACTIVITY", 3, "DS_ACTIVITY", 50, "ACT.DS_ACTIVITY")
            << CodeWithDescription("CD_ZONE", 3, "DS_ZONE", 50, "ZON.DS_ZONE")
            << CodeWithDescription("CD_CUSTOMER_TYPE", 3, "DS_CUSTOMER_TYPE", 50, "TCLI.DS_CUSTOMER_TYPE")
            << CodeWithDescription("CD_AGENT", 10, "DS_AGENT", 50, "AGE.DS_AGENT")
            << CodeWithDescription("CD_GROUP", 10, "DS_GROUP", 50, "AGR.DS_AGENT")
            << CodeWithDescription("CD_ROUTE", 3, "DS_ROUTE", 50, "RUT.DS_ROUTE")
            << CodeWithDescription("CD_CURRENCY", 3, "DS_CURRENCY", 50, "CUR.DS_CURRENCY")
            << CodeWithDescription("CD_TRANSPORT", 10, "DS_TRANSPORT", 50, "TRA.DS_TRANSPORT")
            << CodeWithDescription("CD_DISCOUNT_FIX", 3, "DS_DISCOUNT_FIX", 50, "DT1.DS_DISCOUNT")
            << CodeWithDescription("CD_DISCOUNT_PP", 3, "DS_DICOUNT_PP", 50, "DT2.DS_DISCOUNT")
            << Text("FREIGHT_TYPE", 1) << Text("ACTIVE", 1, true) << DateTime("DTE_ENTRY")
            << DateTime("DTE_UPDATE") << Secret("THE_PASSWORD", 40) << Secret("NEW_PASSWORD", 40)
            << Text("PWD_VERIFIED", 1, true) << Text("STATUS", 3) << Integer("PWD_TENTATIVES")
            << Text("VERIFIED_DATA", 1, true) << Text("NEWS_LETTERS", 1, true)
            << Text("OUR_ADVERTISING", 1, true) << Text("OFFERS", 1, true) << Text("COMMUNICATE_BY", 1, true)
            << Decimal("MINIMUM_ORDER", 3) << Text("BILLING_PERIOD", 1, true)
            << Text("GROUPING_RULE", 1, true) << Integer("BILLING_DAY_1") << Integer("BILLING_DAY_2")
            << Integer("MONTH_WO_PAYMENT_1") << Integer("MONTH_WO_PAYMENT_2") << Integer("PAYDAY_1")
            << Integer("PAYDAY_2") << Integer("PAYDAY_3") << Integer("PAYDAY_4")
            << Text("CD_CUSTOMER_HEADER", 15) << Text("BILL_TO_HEADER", 1, true) << Text("DS_BANK", 100)
            << Text("SWIFT", 12) << Text("IBAN", 40) << Text("CD_TAX", 1) << Text("APPLY_SURCHARGE", 1, true)
            << Text("APPLY_RETENTION", 1, true) << Decimal("PRC_RETENTION", 3)
            << Text("RETENTION_TYPE", 2, true) << Text("VAT_REGIME", 1) << Text("RISK_DOSSIER", 50)
            << Decimal("RISK_COVERED", 3) << DateTime("RISK_DATE") << Text("RISK_STATE", 1)
            << PrintSettings({QStringLiteral("BDG_SLS"), QStringLiteral("ORD_SLS"), QStringLiteral("ORD_MNF"),
                              QStringLiteral("DLN_SLS"), QStringLiteral("INV_SLS"),
                              QStringLiteral("REC_SLS")})
            << FreeFields() << ShowFlagsAndRemark() << Bytes("IMG_PHOTO");
    return columns;
}

} // namespace

const TPartyColumns& CustomerColumns() {
    static const TPartyColumns columns = BuildCustomerColumns();
    return columns;
}

const TPartyColumns& CustAddressColumns() {
    static const TPartyColumns columns{Text("CD_CUSTOMER", 15, true),
                                       Integer("ID_CUSTADDRESS"),
                                       Text("CD_ADDRESS_TYPE", 3, true),
                                       Joined("DS_ADDRESS_TYPE", ftWideString, 15, "ADT.DS_ADDRESS_TYPE"),
                                       Text("BY_DEFAULT", 1, true),
                                       Text("CONTACT_PERSON", 100),
                                       Text("ADDR_LINE_1", 100),
                                       Text("ADDR_LINE_2", 100),
                                       Text("CITY", 50),
                                       Text("PROVINCE", 50),
                                       Text("STATE", 50),
                                       Text("COUNTRY", 50),
                                       Text("POSTAL_CODE", 10),
                                       Text("PHONE_1", 15),
                                       Text("PHONE_2", 15),
                                       Text("WHATSAPP", 1),
                                       Text("EMAIL", 150),
                                       Text("REMARK", 200)};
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
    DeclareColumns(OrmColumns(CustAddressColumns()));
    FCD_CUSTOMER = &Field(QStringLiteral("CD_CUSTOMER"));
    FID_CUSTADDRESS = &Field(QStringLiteral("ID_CUSTADDRESS"));
    FCD_ADDRESS_TYPE = &Field(QStringLiteral("CD_ADDRESS_TYPE"));
    FBY_DEFAULT = &Field(QStringLiteral("BY_DEFAULT"));
}

TFileCustomerOrm::TFileCustomerOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TFileCustomerOrm::Initialize() {
    DeclareColumns(FileOrmColumns(QStringLiteral("CUSTOMER")));
    FID_FILE_CUSTOMER = &Field(QStringLiteral("ID_FILE_CUSTOMER"));
    FCD_CUSTOMER = &Field(QStringLiteral("CD_CUSTOMER"));
    FDS_FILE_CUSTOMER = &Field(QStringLiteral("DS_FILE_CUSTOMER"));
    FDTE_INSERT = &Field(QStringLiteral("DTE_INSERT"));
    FBLOB_FILE = &Field(QStringLiteral("BLOB_FILE"));
}
