#include "ORMPriceSchema.h"

#include "DB_SchemaTables.h"

TPriceSchemaOrm::TPriceSchemaOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TPriceSchemaOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("PRICE_SCHEMA")))
            .Move({QStringLiteral("PRI_POINT_VALUE")}, QStringLiteral("PRICE_TYPE"))
            .Columns();
    return columns;
}

void TPriceSchemaOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_SCHEMA = &Field(QStringLiteral("CD_SCHEMA"));
    FDS_SCHEMA = &Field(QStringLiteral("DS_SCHEMA"));
    FACTIVE = &Field(QStringLiteral("ACTIVE"));
    FIS_DEFAULT = &Field(QStringLiteral("IS_DEFAULT"));
    FAPPLY_TO = &Field(QStringLiteral("APPLY_TO"));
    FPRICE_TYPE = &Field(QStringLiteral("PRICE_TYPE"));
    FPRI_POINT_VALUE = &Field(QStringLiteral("PRI_POINT_VALUE"));
    FCD_TAX = &Field(QStringLiteral("CD_TAX"));
}

TPriceListOrm::TPriceListOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TPriceListOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("PRICE_LIST"))).Columns();
    return columns;
}

void TPriceListOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_SCHEMA = &Field(QStringLiteral("CD_SCHEMA"));
    FCD_ITEM = &Field(QStringLiteral("CD_ITEM"));
    FPRICE = &Field(QStringLiteral("PRICE"));
}
