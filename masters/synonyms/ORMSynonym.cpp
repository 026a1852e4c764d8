#include "ORMSynonym.h"

#include "DB_SchemaTables.h"

TSynonymOrm::TSynonymOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TSynonymOrm::Columns() {
    static const TRecordColumns columns = TTableRecord(EnterpriseTable(QStringLiteral("SYNONYMS"))).Columns();
    return columns;
}

void TSynonymOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FFIELD_NAME = &Field(QStringLiteral("FIELD_NAME"));
    FSYNONYM_NAME = &Field(QStringLiteral("SYNONYM_NAME"));
    FSYNONYM_TWO = &Field(QStringLiteral("SYNONYM_TWO"));
}
