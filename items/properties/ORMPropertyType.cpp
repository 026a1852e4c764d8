#include "ORMPropertyType.h"

#include "DB_SchemaTables.h"

const QStringList& TPropertyTypeAttributes::AttributeNames() {
    static const QStringList names = [] {
        QStringList all = StoredNames(TPropertyTypeOrm::Columns());
        all.removeFirst(); // CD_PROPERTY_TYPE
        return all;
    }();
    return names;
}

void TPropertyTypeAttributes::JoinAttributes(TTableRecord& ARecord) {
    const TTableDef& types = EnterpriseTable(QStringLiteral("PROPERTY_TYPES"));
    for (const QString& name : AttributeNames())
        ARecord.Joined(name, types, name);
}

void TPropertyTypeAttributes::Attach(const TCustomOrm& ARecord) {
    TOrmField* TPropertyTypeAttributes::*const fields[] = {
        &TPropertyTypeAttributes::FDS_PROPERTY_TYPE,  &TPropertyTypeAttributes::FDATA_TYPE,
        &TPropertyTypeAttributes::FALLOW_NULL,        &TPropertyTypeAttributes::FMAX_LENGTH,
        &TPropertyTypeAttributes::FWITH_SIGN,         &TPropertyTypeAttributes::FVALUE_RANGE,
        &TPropertyTypeAttributes::FVALUE_MAX,         &TPropertyTypeAttributes::FVALUE_MIN,
        &TPropertyTypeAttributes::FDECIMAL_POSITIONS, &TPropertyTypeAttributes::FDEFAULT_VALUE};
    const QStringList& names = AttributeNames();
    for (qsizetype i = 0; i < names.size(); ++i)
        this->*fields[i] = &ARecord.Field(names[i]);
}

TPropertyTypeOrm::TPropertyTypeOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TPropertyTypeOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("PROPERTY_TYPES"))).Columns();
    return columns;
}

void TPropertyTypeOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_PROPERTY_TYPE = &Field(QStringLiteral("CD_PROPERTY_TYPE"));
    Attach(*this);
}
