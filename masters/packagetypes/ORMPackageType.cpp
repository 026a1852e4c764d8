#include "ORMPackageType.h"

#include "DB_SchemaTables.h"

TPackageTypeOrm::TPackageTypeOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TPackageTypeOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("PACKAGE_TYPES"))).Columns();
    return columns;
}

void TPackageTypeOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_PACKAGE_TYPE = &Field(QStringLiteral("CD_PACKAGE_TYPE"));
    FDS_PACKAGE_TYPE = &Field(QStringLiteral("DS_PACKAGE_TYPE"));
    FDEC_UNITS_PACKAGE = &Field(QStringLiteral("DEC_UNITS_PACKAGE"));
    FDEC_EMPTY_WEIGHT = &Field(QStringLiteral("DEC_EMPTY_WEIGHT"));
    FDEC_VOLUME = &Field(QStringLiteral("DEC_VOLUME"));
    FNOTES = &Field(QStringLiteral("NOTES"));
}
