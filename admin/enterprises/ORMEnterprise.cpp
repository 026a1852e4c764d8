#include "ORMEnterprise.h"

#include "DB_SchemaTables.h"

TEnterpriseOrm::TEnterpriseOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TEnterpriseOrm::Columns() {
    static const TRecordColumns columns = TTableRecord(SystemTable(QStringLiteral("ENTERPRISES"))).Columns();
    return columns;
}

void TEnterpriseOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_ENTERPRISE = &Field(QStringLiteral("CD_ENTERPRISE"));
    FAPPLICATION = &Field(QStringLiteral("APPLICATION"));
    FDS_ENTERPRISE = &Field(QStringLiteral("DS_ENTERPRISE"));
    FCLOSED = &Field(QStringLiteral("CLOSED"));
    FBLOCKED = &Field(QStringLiteral("BLOCKED"));
}

std::unique_ptr<TEnterpriseOrm> TEnterpriseOrm::Clone() const {
    auto clone = std::make_unique<TEnterpriseOrm>(DisplayFormats());
    clone->TakeValuesOf(*this);
    return clone;
}
