#include "ORMFileSttCmm.h"

#include "DB_RecordColumns.h"
#include "DB_SchemaTables.h"
#include "SttCmmKind.h"

TFileSttCmmOrm::TFileSttCmmOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TFileSttCmmOrm::Initialize() {
    static const QList<TOrmColumn> columns =
        StoredOrmColumns(TTableRecord(EnterpriseTable(SttCmmKind().FilesTable)).Columns());
    DeclareColumns(columns);
}
