#include "ORMCatalogue.h"

#include "DB_SchemaTables.h"

TCatalogueOrm::TCatalogueOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TCatalogueOrm::Columns() {
    static const TRecordColumns columns = TTableRecord(EnterpriseTable(QStringLiteral("CATALOGUES")))
                                              .Without({QStringLiteral("SYNONYM_TWO")})
                                              .Columns();
    return columns;
}

void TCatalogueOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_CATALOGUE = &Field(QStringLiteral("CD_CATALOGUE"));
    FDS_CATALOGUE = &Field(QStringLiteral("DS_CATALOGUE"));
}
