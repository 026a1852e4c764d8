#include "ORMRemittanceSls.h"

#include "DB_RecordColumns.h"
#include "DB_SchemaTables.h"

TFileRemSlsOrm::TFileRemSlsOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TFileRemSlsOrm::Initialize() {
    static const QList<TOrmColumn> columns =
        StoredOrmColumns(TTableRecord(EnterpriseTable(RemSlsKind().FilesTable)).Columns());
    DeclareColumns(columns);
}
