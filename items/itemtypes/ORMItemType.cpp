#include "ORMItemType.h"

#include "DB_SchemaTables.h"

TItemTypeOrm::TItemTypeOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

const QStringList& TItemTypeOrm::FlagFields() {
    static const QStringList flags{QStringLiteral("COLOR_REQUIRED"),     QStringLiteral("COLOR_IN_CODE"),
                                   QStringLiteral("AUXILIARY_PART"),     QStringLiteral("USE_MEASURES"),
                                   QStringLiteral("USE_SERIAL_NUMBERS"), QStringLiteral("USE_LOTS"),
                                   QStringLiteral("UPDATE_STOCK"),       QStringLiteral("HAS_CADUCITY"),
                                   QStringLiteral("IS_DIVISIBLE"),       QStringLiteral("IS_LABOUR"),
                                   QStringLiteral("NOT_PAYABLE")};
    return flags;
}

const TRecordColumns& TItemTypeOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("ITEM_TYPES")))
            .Joined({{"CD_MEASURE_UNIT", "DS_MEASURE_UNIT", "MEASURE_UNITS", "MEU.DS_MEASURE_UNIT"},
                     {"CD_MNF_STATION", "DS_MNF_STATION", "MNF_STATIONS", "MST.DS_MNF_STATION"},
                     {"CD_PACKAGE_TYPE", "DS_PACKAGE_TYPE", "PACKAGE_TYPES", "PKG.DS_PACKAGE_TYPE"},
                     {"CD_WARNING", "DS_WARNING", "WARNINGS", "WRN.DS_WARNING"}})
            .Columns();
    return columns;
}

void TItemTypeOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_ITEM_TYPE = &Field(QStringLiteral("CD_ITEM_TYPE"));
    FDS_ITEM_TYPE = &Field(QStringLiteral("DS_ITEM_TYPE"));
    FCD_MEASURE_UNIT = &Field(QStringLiteral("CD_MEASURE_UNIT"));
    FDS_MEASURE_UNIT = &Field(QStringLiteral("DS_MEASURE_UNIT"));
    FCD_MNF_STATION = &Field(QStringLiteral("CD_MNF_STATION"));
    FDS_MNF_STATION = &Field(QStringLiteral("DS_MNF_STATION"));
    FCD_PACKAGE_TYPE = &Field(QStringLiteral("CD_PACKAGE_TYPE"));
    FDS_PACKAGE_TYPE = &Field(QStringLiteral("DS_PACKAGE_TYPE"));
    FCD_WARNING = &Field(QStringLiteral("CD_WARNING"));
    FDS_WARNING = &Field(QStringLiteral("DS_WARNING"));
    FCSG_OBJECT = &Field(QStringLiteral("CSG_OBJECT"));
    FAUXILIARY_PART = &Field(QStringLiteral("AUXILIARY_PART"));
    FCOLOR_REQUIRED = &Field(QStringLiteral("COLOR_REQUIRED"));
    FCOLOR_IN_CODE = &Field(QStringLiteral("COLOR_IN_CODE"));
    FUPDATE_STOCK = &Field(QStringLiteral("UPDATE_STOCK"));
}
