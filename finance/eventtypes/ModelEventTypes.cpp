#include "ModelEventTypes.h"

#include "DMEventTypes.h"

TEventTypesModel::TEventTypesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TMasterTableModel(DMEventTypes::Table(), ADBController, ADisplayFormats) {
    if (AInitialize) DoInitialize();
}

std::unique_ptr<TCustomOrm> TEventTypesModel::NewRecord() const {
    return std::make_unique<TEventTypeOrm>(DisplayFormats());
}

std::unique_ptr<TEventTypeOrm> TEventTypesModel::GetCurrent() const {
    auto record = std::make_unique<TEventTypeOrm>(DisplayFormats());
    CopyRow(MainQuery(), *record);
    return record;
}
