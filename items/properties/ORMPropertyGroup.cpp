#include "ORMPropertyGroup.h"

#include "DB_SchemaTables.h"

TPropertyOrm::TPropertyOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TPropertyOrm::Columns() {
    static const TRecordColumns columns = [] {
        TTableRecord record(EnterpriseTable(QStringLiteral("PROPERTIES")));
        JoinAttributes(record);
        return record.Columns();
    }();
    return columns;
}

void TPropertyOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_PROPERTY_GROUP = &Field(QStringLiteral("CD_PROPERTY_GROUP"));
    FNM_PROPERTY = &Field(QStringLiteral("NM_PROPERTY"));
    FCD_PROPERTY_TYPE = &Field(QStringLiteral("CD_PROPERTY_TYPE"));
    Attach(*this);
}

TPropertyGroupOrm::TPropertyGroupOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TPropertyGroupOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("PROPERTY_GROUPS"))).Columns();
    return columns;
}

void TPropertyGroupOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_PROPERTY_GROUP = &Field(QStringLiteral("CD_PROPERTY_GROUP"));
    FDS_PROPERTY_GROUP = &Field(QStringLiteral("DS_PROPERTY_GROUP"));
}

std::unique_ptr<TPropertyGroupOrm> TPropertyGroupOrm::Clone() const {
    auto clone = CloneOrm(*this);
    for (const auto& member : Members)
        clone->Members.push_back(member->Clone());
    return clone;
}
