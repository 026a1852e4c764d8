#include "ORMBatch.h"

namespace {

TOrmColumn Text(const char* name, int size, bool required = false) {
    return {QString::fromLatin1(name), ftWideString, size, required};
}

TOrmColumn Integer(const char* name, bool required = false) {
    return {QString::fromLatin1(name), ftInteger, 0, required};
}

TOrmColumn Stamp(const char* name, bool required = false) {
    return {QString::fromLatin1(name), ftDateTime, 0, required};
}

TOrmColumn Decimal(const char* name) {
    return {QString::fromLatin1(name), ftFMTBcd, 3, false};
}

TOrmColumn Blob(const char* name) {
    return {QString::fromLatin1(name), ftBlob, 0, false};
}

} // namespace

TLinBatchOrm::TLinBatchOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TLinBatchOrm::Initialize() {
    DeclareColumns({Text("ID_BATCH", 32), Text("ID_ORD_MNF", 32, true), Text("CD_SERIES", 3, true),
                    Integer("NM_ORD_MNF", true), Text("CD_DOC_STATE", 15, true), Text("DS_DOC_STATE", 25),
                    Stamp("DTE_ORD_MNF", true), Text("CD_CUSTOMER", 15, true), Text("DS_CUSTOMER", 80),
                    Decimal("IMP_TOTAL"), Text("CITY", 50), Text("PROVINCE", 50), Stamp("DTE_BATCH_INCL"),
                    Stamp("DTE_ESTIMATED")});
}

TBatchOrm::TBatchOrm(const TDisplayFormats& formats) : TLinesHeaderOrm<TLinBatchOrm>(formats) {
    Construct();
}

void TBatchOrm::Initialize() {
    DeclareColumns({Text("ID_BATCH", 32, true), Integer("NM_BATCH", true), Text("DS_BATCH", 200),
                    Stamp("DTE_START", true), Integer("COLOR_CODE", true), Text("UID_BATCH", 12, true),
                    Stamp("DTE_FINISHED"), Text("CD_DOC_STATE", 15, true), Text("DS_DOC_STATE", 25),
                    Blob("NOTES"), Decimal("IMP_RAW"), Decimal("QTY_ITEMS"), Integer("QTY_PIECES")});
}

std::unique_ptr<TBatchOrm> TBatchOrm::Clone() const {
    auto clone = CloneOrm(*this);
    clone->Lines.clear();
    for (const auto& line : Lines)
        clone->AddLine(line->Clone());
    return clone;
}

TBatchStateOrm::TBatchStateOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TBatchStateOrm::Initialize() {
    DeclareColumns({Text("ID_BATCH", 32, true), Integer("NM_BATCH"), Stamp("DTT_CHANGE", true),
                    Text("CD_DOC_STATE", 15, true), Text("DS_DOC_STATE", 25), Text("CD_USER", 12, true)});
}

TFileBatchOrm::TFileBatchOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TFileBatchOrm::Initialize() {
    DeclareColumns({Integer("ID_FILE_BATCH", true), Text("ID_BATCH", 32, true),
                    Text("DS_FILE_BATCH", 100, true), Stamp("DTE_INSERT", true), Blob("BLOB_FILE")});
}
