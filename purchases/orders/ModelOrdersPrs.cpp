#include "ModelOrdersPrs.h"

#include "DMOrdersPrs.h"

TOrdPrsModel::TOrdPrsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           bool AInitialize)
    : TPurchaseDocumentsModel(ADBController, ADisplayFormats, DMOrdersPrs::Statements) {
    if (AInitialize) DoInitialize();
}

TOrdPrsModel::~TOrdPrsModel() = default;

void RegisterOrdersPrsListQuery() {
    RegisterKindListQuery(OrdPrsKind(), DMOrdersPrs::Statements, DMOrdersPrs::ListColumns);
}

TSearchTextSource OrdersPrsSearchTextSource() {
    return KindSearchTextSource(OrdPrsKind(), DMOrdersPrs::Statements);
}
