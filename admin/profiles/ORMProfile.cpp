#include "ORMProfile.h"

#include "DB_SchemaTables.h"

TProfileOrm::TProfileOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TProfileOrm::Columns() {
    static const TRecordColumns columns = TTableRecord(SystemTable(QStringLiteral("PROFILES"))).Columns();
    return columns;
}

void TProfileOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_PROFILE = &Field(QStringLiteral("CD_PROFILE"));
    FDS_PROFILE = &Field(QStringLiteral("DS_PROFILE"));
    FAPPLICATION = &Field(QStringLiteral("APPLICATION"));
    FPROFILE_TYPE = &Field(QStringLiteral("PROFILE_TYPE"));
    FENABLED = &Field(QStringLiteral("ENABLED"));
}

std::unique_ptr<TProfileOrm> TProfileOrm::Clone() const {
    auto clone = std::make_unique<TProfileOrm>(DisplayFormats());
    clone->TakeValuesOf(*this);
    for (const auto& option : Options)
        clone->Options.push_back(option->Clone());
    return clone;
}
