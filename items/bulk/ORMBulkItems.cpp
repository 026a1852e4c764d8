#include "ORMBulkItems.h"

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

TBulkItemSearchOrm::TBulkItemSearchOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TBulkItemSearchOrm::Initialize() {
    DeclareColumns({Flag("WITHOUT_CONFIGURATION"),
                    Text("CD_ITEM", 18),
                    Flag("NOT_CD_ITEM"),
                    Text("DS_ITEM", 100),
                    Flag("NOT_DS_ITEM"),
                    Text("DIM_X", 30),
                    Text("DIM_Y", 30),
                    Text("DIM_Z", 30),
                    Flag("NOT_CD_ITEM_TYPE"),
                    Text("CD_ITEM_TYPE", 3),
                    Flag("NOT_MNF_PATH"),
                    Text("MNF_PATH", 12),
                    Flag("NOT_CD_FAMILY"),
                    Text("CD_FAMILY", 16),
                    Decimal("PRICE", 0),
                    Flag("NOT_CD_COLOR"),
                    Text("CD_COLOR", 3),
                    Flag("NOT_CD_WARNING"),
                    Text("CD_WARNING", 8),
                    Flag("NOT_CTRL_SPECIALS"),
                    Text("CTRL_SPECIALS", 20)});
}

TBulkItemOrm::TBulkItemOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TBulkItemOrm::Initialize() {
    DeclareColumns({Flag("CHECK_MARK"), Text("CD_ITEM", 18, true), Text("DS_ITEM", 100, true),
                    Decimal("DIM_X", 4), Decimal("DIM_Y", 4), Decimal("DIM_Z", 4), Text("CD_ITEM_TYPE", 3),
                    Text("MNF_PATH", 12), Decimal("PRICE", 4), Text("CD_COLOR", 3), Text("CD_FAMILY", 16),
                    Text("CD_WARNING", 8), Text("HAS_CONFIGURATION", 30), Flag("WAS_MODIFIED"),
                    Text("ORIGINAL_CODE", 18), Flag("EXISTS_PREVIOUSLY")});
    const std::pair<TOrmField**, const char*> fields[] = {{&FCHECK_MARK, "CHECK_MARK"},
                                                          {&FCD_ITEM, "CD_ITEM"},
                                                          {&FDS_ITEM, "DS_ITEM"},
                                                          {&FDIM_X, "DIM_X"},
                                                          {&FDIM_Y, "DIM_Y"},
                                                          {&FDIM_Z, "DIM_Z"},
                                                          {&FCD_ITEM_TYPE, "CD_ITEM_TYPE"},
                                                          {&FMNF_PATH, "MNF_PATH"},
                                                          {&FPRICE, "PRICE"},
                                                          {&FCD_COLOR, "CD_COLOR"},
                                                          {&FCD_FAMILY, "CD_FAMILY"},
                                                          {&FCD_WARNING, "CD_WARNING"},
                                                          {&FHAS_CONFIGURATION, "HAS_CONFIGURATION"},
                                                          {&FWAS_MODIFIED, "WAS_MODIFIED"},
                                                          {&FORIGINAL_CODE, "ORIGINAL_CODE"},
                                                          {&FEXISTS_PREVIOUSLY, "EXISTS_PREVIOUSLY"}};
    for (const auto& [field, name] : fields)
        *field = &Field(QString::fromLatin1(name));
}
