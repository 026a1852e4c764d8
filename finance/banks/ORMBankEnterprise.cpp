#include "ORMBankEnterprise.h"

#include "DB_SchemaTables.h"

const TRecordColumns& TBankEnterpriseOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("BANKS_ENTERPRISE"))).Columns();
    return columns;
}

TBankEnterpriseOrm::TBankEnterpriseOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TBankEnterpriseOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_BANK = &Field(QStringLiteral("CD_BANK"));
    FDS_BANK = &Field(QStringLiteral("DS_BANK"));
    FSWIFT = &Field(QStringLiteral("SWIFT"));
    FIBAN = &Field(QStringLiteral("IBAN"));
    FREMARKS = &Field(QStringLiteral("REMARKS"));
}
