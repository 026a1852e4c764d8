#include "ORMCounters.h"

#include "DB_SchemaTables.h"

TCountersOrm::TCountersOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TCountersOrm::Columns() {
    static const TRecordColumns columns = TTableRecord(EnterpriseTable(QStringLiteral("COUNTERS"))).Columns();
    return columns;
}

void TCountersOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
}
