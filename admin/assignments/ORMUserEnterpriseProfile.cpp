#include "ORMUserEnterpriseProfile.h"

#include "DB_SchemaTables.h"

TUserEnterpriseProfileOrm::TUserEnterpriseProfileOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TUserEnterpriseProfileOrm::Columns() {
    // The table requires all four; the record asks for none before it is written.
    static const QStringList order{QStringLiteral("APPLICATION"), QStringLiteral("CD_USER"),
                                   QStringLiteral("CD_PROFILE"), QStringLiteral("CD_ENTERPRISE")};
    static const TRecordColumns columns =
        TTableRecord(SystemTable(QStringLiteral("USER_ENTERPRISES_PROFILES")), order)
            .Optional(order)
            .Columns();
    return columns;
}

void TUserEnterpriseProfileOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FAPPLICATION = &Field(QStringLiteral("APPLICATION"));
    FCD_USER = &Field(QStringLiteral("CD_USER"));
    FCD_PROFILE = &Field(QStringLiteral("CD_PROFILE"));
    FCD_ENTERPRISE = &Field(QStringLiteral("CD_ENTERPRISE"));
}

std::unique_ptr<TUserEnterpriseProfileOrm>
TUserEnterpriseProfileOrm::Of(const TDisplayFormats& formats, const QString& AApplication,
                              const QString& AUser, const QString& AProfile, const QString& AEnterprise) {
    auto record = std::make_unique<TUserEnterpriseProfileOrm>(formats);
    record->Edit();
    record->FAPPLICATION->SetAsString(AApplication);
    record->FCD_USER->SetAsString(AUser);
    record->FCD_PROFILE->SetAsString(AProfile);
    record->FCD_ENTERPRISE->SetAsString(AEnterprise);
    record->Post();
    return record;
}

std::unique_ptr<TUserEnterpriseProfileOrm> TUserEnterpriseProfileOrm::Clone() const {
    auto clone = std::make_unique<TUserEnterpriseProfileOrm>(DisplayFormats());
    clone->TakeValuesOf(*this);
    return clone;
}
