#include "ORMItemType.h"

TItemTypeOrm::TItemTypeOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

const QStringList& TItemTypeOrm::FlagFields() {
    static const QStringList flags{QStringLiteral("COLOR_REQUIRED"),     QStringLiteral("COLOR_IN_CODE"),
                                   QStringLiteral("AUXILIARY_PART"),     QStringLiteral("USE_MEASURES"),
                                   QStringLiteral("USE_SERIAL_NUMBERS"), QStringLiteral("USE_LOTS"),
                                   QStringLiteral("UPDATE_STOCK"),       QStringLiteral("HAS_CADUCITY"),
                                   QStringLiteral("IS_DIVISIBLE"),       QStringLiteral("IS_LABOUR"),
                                   QStringLiteral("NOT_PAYABLE")};
    return flags;
}

void TItemTypeOrm::Initialize() {
    const auto flag = [](const char* AName) {
        return TOrmColumn{QLatin1String(AName), ftWideString, 1, true};
    };
    DeclareColumns({{QStringLiteral("CD_ITEM_TYPE"), ftWideString, 3, true},
                    {QStringLiteral("DS_ITEM_TYPE"), ftWideString, 50, true},
                    {QStringLiteral("CD_MEASURE_UNIT"), ftWideString, 3, false},
                    {QStringLiteral("DS_MEASURE_UNIT"), ftWideString, 20, false},
                    {QStringLiteral("CD_MNF_STATION"), ftWideString, 3, false},
                    {QStringLiteral("DS_MNF_STATION"), ftWideString, 50, false},
                    {QStringLiteral("CD_PACKAGE_TYPE"), ftWideString, 3, false},
                    {QStringLiteral("DS_PACKAGE_TYPE"), ftWideString, 50, false},
                    {QStringLiteral("CD_WARNING"), ftWideString, 8, false},
                    {QStringLiteral("DS_WARNING"), ftWideString, 150, false},
                    flag("COLOR_REQUIRED"),
                    flag("COLOR_IN_CODE"),
                    flag("AUXILIARY_PART"),
                    {QStringLiteral("CSG_OBJECT"), ftWideString, 2, true},
                    flag("USE_MEASURES"),
                    flag("USE_SERIAL_NUMBERS"),
                    flag("USE_LOTS"),
                    flag("UPDATE_STOCK"),
                    flag("HAS_CADUCITY"),
                    flag("IS_DIVISIBLE"),
                    flag("IS_LABOUR"),
                    flag("NOT_PAYABLE")});
    FCD_ITEM_TYPE = &Field(QStringLiteral("CD_ITEM_TYPE"));
    FDS_ITEM_TYPE = &Field(QStringLiteral("DS_ITEM_TYPE"));
    FCD_MEASURE_UNIT = &Field(QStringLiteral("CD_MEASURE_UNIT"));
    FDS_MEASURE_UNIT = &Field(QStringLiteral("DS_MEASURE_UNIT"));
    FCD_MNF_STATION = &Field(QStringLiteral("CD_MNF_STATION"));
    FDS_MNF_STATION = &Field(QStringLiteral("DS_MNF_STATION"));
    FCD_PACKAGE_TYPE = &Field(QStringLiteral("CD_PACKAGE_TYPE"));
    FDS_PACKAGE_TYPE = &Field(QStringLiteral("DS_PACKAGE_TYPE"));
    FCD_WARNING = &Field(QStringLiteral("CD_WARNING"));
    FDS_WARNING = &Field(QStringLiteral("DS_WARNING"));
    FCSG_OBJECT = &Field(QStringLiteral("CSG_OBJECT"));
    FAUXILIARY_PART = &Field(QStringLiteral("AUXILIARY_PART"));
    FCOLOR_REQUIRED = &Field(QStringLiteral("COLOR_REQUIRED"));
    FCOLOR_IN_CODE = &Field(QStringLiteral("COLOR_IN_CODE"));
    FUPDATE_STOCK = &Field(QStringLiteral("UPDATE_STOCK"));
}
