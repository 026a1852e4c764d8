#include "ORMPropertyType.h"

QList<TOrmColumn> TPropertyTypeAttributes::Columns(bool ARequired) {
    return {{QStringLiteral("DS_PROPERTY_TYPE"), ftWideString, 100, ARequired},
            {QStringLiteral("DATA_TYPE"), ftWideString, 1, ARequired},
            {QStringLiteral("ALLOW_NULL"), ftWideString, 1, ARequired},
            {QStringLiteral("MAX_LENGTH"), ftInteger, 0, ARequired},
            {QStringLiteral("WITH_SIGN"), ftWideString, 1, ARequired},
            {QStringLiteral("VALUE_RANGE"), ftWideString, 100, false},
            {QStringLiteral("VALUE_MAX"), ftInteger, 0, false},
            {QStringLiteral("VALUE_MIN"), ftInteger, 0, false},
            {QStringLiteral("DECIMAL_POSITIONS"), ftInteger, 0, false},
            {QStringLiteral("DEFAULT_VALUE"), ftWideMemo, 0, false}};
}

void TPropertyTypeAttributes::Attach(const TCustomOrm& ARecord) {
    TOrmField* TPropertyTypeAttributes::*const fields[] = {
        &TPropertyTypeAttributes::FDS_PROPERTY_TYPE,  &TPropertyTypeAttributes::FDATA_TYPE,
        &TPropertyTypeAttributes::FALLOW_NULL,        &TPropertyTypeAttributes::FMAX_LENGTH,
        &TPropertyTypeAttributes::FWITH_SIGN,         &TPropertyTypeAttributes::FVALUE_RANGE,
        &TPropertyTypeAttributes::FVALUE_MAX,         &TPropertyTypeAttributes::FVALUE_MIN,
        &TPropertyTypeAttributes::FDECIMAL_POSITIONS, &TPropertyTypeAttributes::FDEFAULT_VALUE};
    const QList<TOrmColumn> columns = Columns(false);
    for (qsizetype i = 0; i < columns.size(); ++i)
        this->*fields[i] = &ARecord.Field(columns[i].Name);
}

TPropertyTypeOrm::TPropertyTypeOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TPropertyTypeOrm::Initialize() {
    DeclareColumns(QList<TOrmColumn>{{QStringLiteral("CD_PROPERTY_TYPE"), ftWideString, 20, true}} +
                   Columns(true));
    FCD_PROPERTY_TYPE = &Field(QStringLiteral("CD_PROPERTY_TYPE"));
    Attach(*this);
}
