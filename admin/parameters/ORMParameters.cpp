#include "ORMParameters.h"

#include "DB_SchemaTables.h"

namespace {

TRecordColumns BuildParameterColumns() {
    return TTableRecord(EnterpriseTable(QStringLiteral("PARAMETERS")))
        .Move({QStringLiteral("POSTAL_CODE")}, QStringLiteral("COUNTRY"))
        // The widths the enterprise data screen holds; the model checks STATE, POSTAL_CODE
        // and COUNTRY against the narrower of the two engines.
        .Width(QStringLiteral("DS_ENTERPRISE"), 50)
        .Width(QStringLiteral("STATE"), 30)
        .Width(QStringLiteral("COUNTRY"), 10)
        .Width(QStringLiteral("POSTAL_CODE"), 50)
        // The program's own version and name, carried with the row.
        .Computed({QStringLiteral("APP_VERSION"), ftWideString, 5})
        .After(QStringLiteral("CD_USER"))
        .Computed({QStringLiteral("APP_NAME"), ftWideString, 30})
        .After(QStringLiteral("APP_VERSION"))
        .Columns();
}

} // namespace

TParametersOrm::TParametersOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TParametersOrm::Columns() {
    static const TRecordColumns columns = BuildParameterColumns();
    return columns;
}

void TParametersOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_PARAMETERS = &Field(QStringLiteral("CD_PARAMETERS"));
    FDTT_MODIFY = &Field(QStringLiteral("DTT_MODIFY"));
    FCD_USER = &Field(QStringLiteral("CD_USER"));
}

std::unique_ptr<TParametersOrm> TParametersOrm::Clone() const {
    auto clone = std::make_unique<TParametersOrm>(DisplayFormats());
    clone->TakeValuesOf(*this);
    return clone;
}

TDisplayFormats DisplayFormatsOf(const TParametersOrm& AParameters) {
    const auto format = [&](const char* name) {
        return AParameters.Field(QStringLiteral("FORMAT_") + QString::fromLatin1(name)).AsString();
    };
    TDisplayFormats formats = TDisplayFormats::Empty();
    formats.IntegerFormat = format("INTEGER");
    formats.DecimalFormat = format("DECIMAL");
    formats.CodeFormat = format("CODE");
    formats.PercentFormat = format("PERCENTAGE");
    formats.PriceFormat = format("PRICE");
    formats.ImportFormat = format("IMPORT");
    formats.QuantityFormat = format("QUANTITY");
    formats.DateFormat = format("DATE");
    formats.TimeFormat = format("TIME");
    formats.DateTimeFormat = format("DATE_TIME");
    formats.DimensionsFormat = format("DIMENSIONS");
    formats.PositionsFormat = format("POSITIONS");
    formats.RotationsFormat = format("ROTATIONS");
    return formats;
}
