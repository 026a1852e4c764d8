#include "ModelDBManagerTool.h"

TDBManagerToolModel::TDBManagerToolModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                         bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats) {
    if (AInitialize) DoInitialize();
}

void TDBManagerToolModel::FeedTableNames(TTableList&) const {}
