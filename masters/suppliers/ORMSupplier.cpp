#include "ORMSupplier.h"

using namespace PartyColumns;

namespace {

TPartyColumns BuildSupplierColumns() {
    TPartyColumns columns{Text("CD_SUPPLIER", 15, true), Text("HIS_CODE", 20), Text("ID_FISCAL", 25),
                          Text("DS_SUPPLIER", 80), Text("DS_CONTACT", 80)};
    columns << Address() << Contact() << PaymentAndSchema()
            << CodeWithDescription("CD_ACTIVITY", 3, "DS_ACTIVITY", 50, "ACT.DS_ACTIVITY")
            << CodeWithDescription("CD_ZONE", 3, "DS_ZONE", 50, "ZON.DS_ZONE")
            << CodeWithDescription("CD_SUPPLIER_TYPE", 3, "DS_SUPPLIER_TYPE", 50, "TPRO.DS_SUPPLIER_TYPE")
            << CodeWithDescription("CD_AGENT", 10, "DS_AGENT", 50, "AGE.DS_AGENT")
            << CodeWithDescription("CD_ROUTE", 3, "DS_ROUTE", 50, "RUT.DS_ROUTE")
            << CodeWithDescription("CD_CURRENCY", 3, "DS_CURRENCY", 50, "CUR.DS_CURRENCY")
            << CodeWithDescription("CD_TRANSPORT", 10, "DS_TRANSPORT", 50, "TRA.DS_TRANSPORT")
            << CodeWithDescription("CD_DISCOUNT_FIX", 3, "DS_DISCOUNT_FIX", 50, "DT1.DS_DISCOUNT")
            << CodeWithDescription("CD_DISCOUNT_PP", 3, "DS_DISCOUNT_PP", 50, "DT2.DS_DISCOUNT")
            << Text("FREIGHT_TYPE", 1) << Text("ACTIVE", 1, true) << Text("DS_BANK", 100) << Text("SWIFT", 12)
            << Text("IBAN", 40) << DateTime("DTE_ENTRY") << DateTime("DTE_UPDATE")
            << Secret("THE_PASSWORD", 40) << Text("PWD_VERIFIED", 1, true) << Secret("VERIFICATION_KEY", 40)
            << Text("STATUS", 3) << Integer("PWD_TENTATIVES") << Text("BILLING_PERIOD", 1, true)
            << Text("GROUPING_RULE", 1, true) << Decimal("MINIMUM_ORDER", 3) << Integer("MONTH_WO_PAYMENT_1")
            << Integer("MONTH_WO_PAYMENT_2") << Integer("PAYDAY_1") << Integer("PAYDAY_2")
            << Integer("PAYDAY_3") << Integer("PAYDAY_4") << Text("CD_TAX", 1) << Text("VAT_REGIME", 1)
            << Text("CD_REP_GROUP_BDG_PRS", 25) << Text("CD_REPORT_BDG_PRS", 100)
            << Text("CD_REP_GROUP_ORD_PRS", 25) << Text("CD_REPORT_ORD_PRS", 100)
            << Integer("NCOPIES_ORD_PRS", true) << Text("REPORT_BY_ORD_PRS", 1)
            << Text("CD_REP_GROUP_DLN_PRS", 25) << Text("CD_REPORT_DLN_PRS", 100)
            << Text("CD_REP_GROUP_INV_PRS", 25) << Text("CD_REPORT_INV_PRS", 100) << FreeFields()
            << ShowFlagsAndRemark() << TPartyColumn{QStringLiteral("NOTES"), ftWideMemo}
            << Bytes("IMG_PHOTO");
    return columns;
}

} // namespace

const TPartyColumns& SupplierColumns() {
    static const TPartyColumns columns = BuildSupplierColumns();
    return columns;
}

TSupplierOrm::TSupplierOrm(const TDisplayFormats& formats) : TPartyOrm(formats) {
    Construct();
}

void TSupplierOrm::Initialize() {
    DeclarePartyColumns(SupplierColumns());
    FCD_SUPPLIER = F("CD_SUPPLIER");
    FDS_SUPPLIER = F("DS_SUPPLIER");
    FVERIFICATION_KEY = F("VERIFICATION_KEY");
    FNOTES = F("NOTES");
}

TFileSupplierOrm::TFileSupplierOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TFileSupplierOrm::Initialize() {
    DeclareColumns(FileOrmColumns(QStringLiteral("SUPPLIER")));
    FID_FILE_SUPPLIER = &Field(QStringLiteral("ID_FILE_SUPPLIER"));
    FCD_SUPPLIER = &Field(QStringLiteral("CD_SUPPLIER"));
    FDS_FILE_SUPPLIER = &Field(QStringLiteral("DS_FILE_SUPPLIER"));
    FDTE_INSERT = &Field(QStringLiteral("DTE_INSERT"));
    FBLOB_FILE = &Field(QStringLiteral("BLOB_FILE"));
}
