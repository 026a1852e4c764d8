#include "ORMDrawableType.h"

#include "DB_SchemaTables.h"

TDrawableTypeOrm::TDrawableTypeOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TDrawableTypeOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("DRAWABLE_TYPES"))).Columns();
    return columns;
}

void TDrawableTypeOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_USER = &Field(QStringLiteral("CD_USER"));
    FCD_CSG_OBJECT = &Field(QStringLiteral("CD_CSG_OBJECT"));
    FDRAWABLE = &Field(QStringLiteral("DRAWABLE"));
}
