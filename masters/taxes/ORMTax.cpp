#include "ORMTax.h"

#include "DB_SchemaTables.h"

TTaxOrm::TTaxOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TTaxOrm::Columns() {
    static const TRecordColumns columns = TTableRecord(EnterpriseTable(QStringLiteral("TAXES"))).Columns();
    return columns;
}

void TTaxOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_TAX = &Field(QStringLiteral("CD_TAX"));
    FDS_TAX = &Field(QStringLiteral("DS_TAX"));
    FPRC_TAX = &Field(QStringLiteral("PRC_TAX"));
    FPRC_SURCHARGE = &Field(QStringLiteral("PRC_SURCHARGE"));
    FDTE_INI_EFFECT = &Field(QStringLiteral("DTE_INI_EFFECT"));
    FDTE_END_EFFECT = &Field(QStringLiteral("DTE_END_EFFECT"));
    FSPECIAL = &Field(QStringLiteral("SPECIAL"));
}
