#pragma once

#include "ModelMasterData.h"
#include "ORMWorkflows.h"

// The states a document can be in (DOC_STATES): the list searched over code and
// description, ordered by code. A state is in use while a document or a workflow
// (steps, next states, the states of a document type, rights) names it.
class TDocStatesModel : public TMasterDataModel {
public:
    TDocStatesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    void DoInitialize() override;
    // The list's query under the table name DOC_STATES.
    void InitializeReports() override;
    void FinalizeReports() { CustomFinalizeReports(); }

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    std::unique_ptr<TDocStateOrm> GetCurrent() const;
    // Refuses the code NULL in any case: the workflows read it as "no state".
    bool BusinessRulesValidate(TCustomOrm& ARecord) override;

protected:
    TMasterFailureTexts FailureTexts() const override { return StandardFailureTexts(); }
};
