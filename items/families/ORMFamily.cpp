#include "ORMFamily.h"

#include "DB_SchemaTables.h"

TFamilyOrm::TFamilyOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TFamilyOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("FAMILIES")))
            .Joined({{"CD_FAMILY_PARENT", "DS_FAMILY_PARENT", "FAMILIES", "FA2.DS_FAMILY"},
                     {"CD_PROPERTY_GROUP", "DS_PROPERTY_GROUP", "PROPERTY_GROUPS", "PG.DS_PROPERTY_GROUP"}})
            .Columns();
    return columns;
}

void TFamilyOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_FAMILY = &Field(QStringLiteral("CD_FAMILY"));
    FDS_FAMILY = &Field(QStringLiteral("DS_FAMILY"));
    FCD_FAMILY_PARENT = &Field(QStringLiteral("CD_FAMILY_PARENT"));
    FDS_FAMILY_PARENT = &Field(QStringLiteral("DS_FAMILY_PARENT"));
    FCD_PROPERTY_GROUP = &Field(QStringLiteral("CD_PROPERTY_GROUP"));
    FDS_PROPERTY_GROUP = &Field(QStringLiteral("DS_PROPERTY_GROUP"));
}

std::unique_ptr<TFamilyOrm> TFamilyOrm::Clone() const {
    auto clone = CloneOrm(*this);
    for (const auto& child : FSubFamilies)
        clone->FSubFamilies.push_back(child->Clone());
    return clone;
}
