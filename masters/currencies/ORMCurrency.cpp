#include "ORMCurrency.h"

#include "DB_SchemaTables.h"

TCurrencyOrm::TCurrencyOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TCurrencyOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("CURRENCIES"))).Columns();
    return columns;
}

void TCurrencyOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_CURRENCY = &Field(QStringLiteral("CD_CURRENCY"));
    FDS_CURRENCY = &Field(QStringLiteral("DS_CURRENCY"));
    FDEC_CHANGE = &Field(QStringLiteral("DEC_CHANGE"));
    FNM_DECIMALS = &Field(QStringLiteral("NM_DECIMALS"));
    FDTE_UPDATE = &Field(QStringLiteral("DTE_UPDATE"));
    FFACTOR = &Field(QStringLiteral("FACTOR"));
    FSHORT_CURRENCY = &Field(QStringLiteral("SHORT_CURRENCY"));
}
