#include "ORMEventType.h"

#include "DB_SchemaTables.h"

const TRecordColumns& TEventTypeOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("EVENT_TYPES"))).Columns();
    return columns;
}

TEventTypeOrm::TEventTypeOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TEventTypeOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_EVENT_TYPE = &Field(QStringLiteral("CD_EVENT_TYPE"));
}
