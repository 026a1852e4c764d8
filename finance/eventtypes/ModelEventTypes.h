#pragma once

#include "ModelMasterTable.h"
#include "ORMEventType.h"

// The event types, listed in code order; a code a receivable holds keeps its code on
// Modify and is not deleted. Writes fail with the model's English texts.
class TEventTypesModel : public TMasterTableModel {
public:
    TEventTypesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // A refused delete fails with the model's own text, which the screen shows.
    void Delete(TCustomOrm& ARecord) override {
        Guarded([&] { TMasterTableModel::Delete(ARecord); }, FailureTexts().Delete);
    }
    std::unique_ptr<TEventTypeOrm> GetCurrent() const;
};
