#include "ORMBulkPrices.h"

namespace {

TOrmColumn Flag(const char* name) {
    return {QString::fromLatin1(name), ftWideString, 1, false};
}

TOrmColumn Text(const char* name, int size, bool required = false) {
    return {QString::fromLatin1(name), ftWideString, size, required};
}

TOrmColumn Decimal(const char* name, int decimals) {
    return {QString::fromLatin1(name), ftFMTBcd, decimals, false};
}

} // namespace

TBulkPriceSearchOrm::TBulkPriceSearchOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TBulkPriceSearchOrm::Initialize() {
    DeclareColumns({Text("CD_SCHEMA", 12, true), Flag("WITHOUT_CONFIGURATION"), Text("CD_ITEM", 18),
                    Flag("NOT_CD_ITEM"),         Text("DS_ITEM", 100),          Flag("NOT_DS_ITEM"),
                    Decimal("DIM_X", 4),         Decimal("DIM_Y", 4),           Decimal("DIM_Z", 4),
                    Flag("NOT_CD_ITEM_TYPE"),    Text("CD_ITEM_TYPE", 3),       Flag("NOT_MNF_PATH"),
                    Text("MNF_PATH", 12),        Flag("NOT_CD_FAMILY"),         Text("CD_FAMILY", 16),
                    Decimal("PRICE", 0),         Flag("NOT_CD_COLOR"),          Text("CD_COLOR", 3),
                    Flag("NOT_CD_WARNING"),      Text("CD_WARNING", 8),         Flag("NOT_CTRL_SPECIALS"),
                    Text("CTRL_SPECIALS", 20)});
}

TBulkPriceOrm::TBulkPriceOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TBulkPriceOrm::Initialize() {
    DeclareColumns({Flag("CHECK_MARK"), Decimal("PRICE", 7), Text("CD_ITEM", 18, true),
                    Text("DS_ITEM", 100, true), Decimal("DIM_X", 8), Decimal("DIM_Y", 8), Decimal("DIM_Z", 8),
                    Text("CD_ITEM_TYPE", 3), Text("MNF_PATH", 12), Text("CD_COLOR", 3), Text("CD_FAMILY", 16),
                    Text("CD_WARNING", 8), Text("HAS_CONFIGURATION", 30), Flag("WAS_MODIFIED")});
    FCHECK_MARK = &Field(QStringLiteral("CHECK_MARK"));
    FPRICE = &Field(QStringLiteral("PRICE"));
    FCD_ITEM = &Field(QStringLiteral("CD_ITEM"));
    FWAS_MODIFIED = &Field(QStringLiteral("WAS_MODIFIED"));
}
