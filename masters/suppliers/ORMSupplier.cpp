#include "ORMSupplier.h"

#include "DB_SchemaTables.h"

namespace {

TRecordColumns BuildSupplierColumns() {
    TTableRecord record(EnterpriseTable(QStringLiteral("SUPPLIERS")));
    record.Without({QStringLiteral("CD_WITHHOLDING_TYPE")})
        .Move({QStringLiteral("DS_BANK"), QStringLiteral("SWIFT"), QStringLiteral("IBAN")},
              QStringLiteral("ACTIVE"))
        .Secret({QStringLiteral("THE_PASSWORD"), QStringLiteral("VERIFICATION_KEY")});
    record.Joined(PartyColumns::PaymentAndSchema());
    record.Joined(PartyColumns::Descriptions());
    record.Joined({{"CD_SUPPLIER_TYPE", "DS_SUPPLIER_TYPE", "SUPPLIER_TYPES", "TPRO.DS_SUPPLIER_TYPE"},
                   {"CD_DISCOUNT_PP", "DS_DISCOUNT_PP", "DISCOUNTS", "DT2.DS_DISCOUNT"}});
    return record.Columns();
}

} // namespace

const TRecordColumns& SupplierColumns() {
    static const TRecordColumns columns = BuildSupplierColumns();
    return columns;
}

const TRecordColumns& TFileSupplierOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("FILES_SUPPLIER"))).Columns();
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
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FID_FILE_SUPPLIER = &Field(QStringLiteral("ID_FILE_SUPPLIER"));
    FCD_SUPPLIER = &Field(QStringLiteral("CD_SUPPLIER"));
    FDS_FILE_SUPPLIER = &Field(QStringLiteral("DS_FILE_SUPPLIER"));
    FDTE_INSERT = &Field(QStringLiteral("DTE_INSERT"));
    FBLOB_FILE = &Field(QStringLiteral("BLOB_FILE"));
}
