#include "ORMMnfStation.h"

#include "DB_SchemaTables.h"

TMnfStationOrm::TMnfStationOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TMnfStationOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("MNF_STATIONS"))).Columns();
    return columns;
}

void TMnfStationOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_MNF_STATION = &Field(QStringLiteral("CD_MNF_STATION"));
    FDS_MNF_STATION = &Field(QStringLiteral("DS_MNF_STATION"));
    FACTIVE = &Field(QStringLiteral("ACTIVE"));
    FIMG_PHOTO = &Field(QStringLiteral("IMG_PHOTO"));
}
