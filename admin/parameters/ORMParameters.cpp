#include "ORMParameters.h"

namespace {

TOrmColumn Text(const char* name, int size, bool required = false) {
    return {QString::fromLatin1(name), ftWideString, size, required};
}

TOrmColumn Flag(const char* name) {
    return Text(name, 1, true);
}

QList<TOrmColumn> ParameterColumns() {
    QList<TOrmColumn> columns{{QStringLiteral("CD_PARAMETERS"), ftInteger, 0, true},
                              {QStringLiteral("DTT_MODIFY"), ftDateTime, 0, true},
                              Text("CD_USER", 12, true),
                              Text("APP_VERSION", 5),
                              Text("APP_NAME", 30),
                              Text("DS_ENTERPRISE", 50),
                              Text("ADDR_LINE_1", 100),
                              Text("ADDR_LINE_2", 100),
                              Text("CITY", 50),
                              Text("PROVINCE", 50),
                              Text("STATE", 30),
                              Text("COUNTRY", 10),
                              Text("POSTAL_CODE", 50),
                              Text("ID_FISCAL", 25),
                              Text("PHONE_1", 15),
                              Text("PHONE_2", 15),
                              Text("PHONE_3", 15),
                              Text("WEB_ADDRESS", 100),
                              Text("EMAIL", 150, true),
                              Text("NAME_RECEIVER", 200),
                              Text("ID_FISCAL_RECEIVER", 25),
                              {QStringLiteral("DTE_CLOSING"), ftDateTime, 0, false},
                              Text("CD_CURRENCY", 3),
                              Flag("SURCHARGE"),
                              Flag("USE_INVOICING_TO_ORIGIN"),
                              Text("PREFIX_CUSTOMER_ACCOUNT", 6),
                              Text("PREFIX_SUPPLIER_ACCOUNT", 6),
                              {QStringLiteral("WORKING_DATE"), ftDateTime, 0, true},
                              Flag("SELECT_WORKING_DATE"),
                              Flag("CONFIRM_DAY_OF_WEEK"),
                              {QStringLiteral("NCOPIES_DEFAULT"), ftInteger, 0, true}};
    for (const char* kind : {"BDG_PRS", "BDG_SLS", "ORD_PRS", "ORD_SLS", "ORD_MNF", "DLN_PRS", "DLN_SLS",
                             "INV_PRS", "INV_SLS", "EVT_PAY", "EVT_COL", "STT_CMM"})
        columns << TOrmColumn{QString::fromLatin1(kind) + QStringLiteral("_CD_REPORTGROUP"), ftWideString,
                              25};
    columns << Text("DOC_COMMISSIONS", 7, true) << Text("FILTER_DOCUMENTS", 500)
            << Text("FILTER_IMAGES", 500);
    for (const char* format : {"INTEGER", "DECIMAL", "CODE", "PERCENTAGE", "PRICE", "IMPORT", "QUANTITY",
                               "DATE", "TIME", "DATE_TIME", "DIMENSIONS", "POSITIONS", "ROTATIONS"})
        columns << TOrmColumn{QStringLiteral("FORMAT_") + QString::fromLatin1(format), ftWideString, 30,
                              true};
    for (const char* kind : {"BDG", "ORD", "DLN", "INV"})
        columns << TOrmColumn{QStringLiteral("CD_ADDRESS_TYPE_") + QString::fromLatin1(kind), ftWideString,
                              3};
    columns << Flag("SHOW_CUSTOMER_LIST_AUTO") << Flag("SHOW_SUPPLIER_LIST_AUTO")
            << Flag("SHOW_ITEM_LIST_AUTO") << Flag("DEPLOY_CONFIG_ON_ITEM_INSERT");
    return columns;
}

} // namespace

TParametersOrm::TParametersOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const QList<TOrmColumn>& TParametersOrm::Columns() {
    static const QList<TOrmColumn> columns = ParameterColumns();
    return columns;
}

void TParametersOrm::Initialize() {
    DeclareColumns(Columns());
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
