#include "ORMDiscount.h"

#include "DB_SchemaTables.h"

TDiscountOrm::TDiscountOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TDiscountOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("DISCOUNTS"))).Columns();
    return columns;
}

void TDiscountOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_DISCOUNT = &Field(QStringLiteral("CD_DISCOUNT"));
    FDS_DISCOUNT = &Field(QStringLiteral("DS_DISCOUNT"));
    FPRC_DISCOUNT = &Field(QStringLiteral("PRC_DISCOUNT"));
    FOVER_PREVIOUS = &Field(QStringLiteral("OVER_PREVIOUS"));
    FFINANCIAL = &Field(QStringLiteral("FINANCIAL"));
    FPRC_DISCOUNT->SetDisplayFormat(QStringLiteral("###,##0.00"));
}
