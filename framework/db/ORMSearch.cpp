#include "ORMSearch.h"

TSearchOrm::TSearchOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TSearchOrm::Initialize() {
    FCD_USER = &AddField(ftWideString, QStringLiteral("CD_USER"), 12, true);
    FCD_SEARCH = &AddField(ftWideString, QStringLiteral("CD_SEARCH"), 40, true);
    FCD_FIELD = &AddField(ftWideString, QStringLiteral("CD_FIELD"), 30, true);
    FDS_FIELD = &AddField(ftWideString, QStringLiteral("DS_FIELD"), 40, true);
    FFIELD_ORDER = &AddField(ftInteger, QStringLiteral("FIELD_ORDER"), 0, true);
    FDATA_TYPE = &AddField(ftWideString, QStringLiteral("DATA_TYPE"), 40, true);
    FUSE_IN_SEARCH = &AddField(ftWideString, QStringLiteral("USE_IN_SEARCH"), 1, true);
    DataSet().CreateDataSet();
}

std::unique_ptr<TSearchOrm> TSearchOrm::Clone() const {
    auto clone = std::make_unique<TSearchOrm>(DisplayFormats());
    CustomClone(*this, *clone);
    return clone;
}
