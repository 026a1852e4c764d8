#include "ORMWarning.h"

#include "DB_SchemaTables.h"

TWarningOrm::TWarningOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TWarningOrm::Columns() {
    static const TRecordColumns columns = TTableRecord(EnterpriseTable(QStringLiteral("WARNINGS"))).Columns();
    return columns;
}

void TWarningOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_WARNING = &Field(QStringLiteral("CD_WARNING"));
    FDS_WARNING = &Field(QStringLiteral("DS_WARNING"));
    FCOLOR_PATTERN = &Field(QStringLiteral("COLOR_PATTERN"));
    FWARN_SOUND = &Field(QStringLiteral("WARN_SOUND"));
}
