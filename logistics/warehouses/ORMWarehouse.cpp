#include "ORMWarehouse.h"

#include "DB_SchemaTables.h"

const TRecordColumns& TWarehouseOrm::Columns() {
    static const TRecordColumns columns = TTableRecord(EnterpriseTable(QStringLiteral("WAREHOUSES")))
                                              .Without({QStringLiteral("WHATSAPP")})
                                              .Columns();
    return columns;
}

TWarehouseOrm::TWarehouseOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TWarehouseOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_WAREHOUSE = &Field(QStringLiteral("CD_WAREHOUSE"));
    FDS_WAREHOUSE = &Field(QStringLiteral("DS_WAREHOUSE"));
    FTAX_ZONE = &Field(QStringLiteral("TAX_ZONE"));
    FACTIVE = &Field(QStringLiteral("ACTIVE"));
}
