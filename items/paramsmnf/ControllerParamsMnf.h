#pragma once

#include "Corvelan.SettingsController.h"
#include "IntlParamsMnf.h"
#include "ModelParamsMnf.h"

#include <memory>

class QPushButton;
class TComboPair;
class TParamsMnfView;

// The manufacturing parameters: read without a screen by the drawings
// (GetCurrentParameters), or changed on the one-row screen that Run opens, where
// Accept adds a new version. The colour lists follow the colours screen's changes.
class TParamsMnfController : public TSettingsController {
    Q_OBJECT

public:
    explicit TParamsMnfController(TSetup& ASetup);
    ~TParamsMnfController() override;

    // The version in force, owned by the caller.
    std::unique_ptr<TParamsMnfOrm> GetCurrentParameters() const { return FModel->GetCurrent(); }
    void MessageListener(int ASenderID, int AMessageID) override;

    TParamsMnfView* ParamsMnfView() const;
    TParamsMnfModel& Model() const { return *FModel; }

protected:
    TFormSettingsView* CreateSettingsView() override;
    std::unique_ptr<TCustomOrm> NewRecord() const override;
    bool ReadNewest(TCustomOrm& ARecord) override;
    void SaveEdited(const TCustomOrm& AEdited) override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;
    // An opacity is a percentage: one outside 0 to 100 is refused with the focus on it.
    bool AcceptAllowed() override;

private:
    void FillColors();
    void WirePair(TComboPair* APair, QPushButton* AButton, const QString& AColumn);

    std::unique_ptr<TParamsMnfModel> FModel;
    TIntlParamsMnf FIntl;
};
