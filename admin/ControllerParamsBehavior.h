#pragma once

#include "Corvelan.SettingsController.h"
#include "IntlParamsBehavior.h"

#include <memory>

class TParametersModel;
class TParamsBehaviorView;

// The behaviour parameters screen: four switches of the enterprise that the
// document screens read. Accept saves only these switches onto the newest
// PARAMETERS row and has the running configuration read the parameters again, so
// the whole program takes them at once. Opened by the name "TParamsBehaviorController".
class TParamsBehaviorController : public TSettingsController {
    Q_OBJECT

public:
    explicit TParamsBehaviorController(TSetup& ASetup);
    ~TParamsBehaviorController() override;

    TParamsBehaviorView* BehaviorView() const;
    // The columns this screen writes.
    static const QStringList& OwnColumns();

protected:
    TFormSettingsView* CreateSettingsView() override;
    std::unique_ptr<TCustomOrm> NewRecord() const override;
    bool ReadNewest(TCustomOrm& ARecord) override;
    void SaveEdited(const TCustomOrm& AEdited) override;
    void AfterSave() override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;

private:
    std::unique_ptr<TParametersModel> FModel;
    TIntlParamsBehavior FIntlParamsBehavior;
};
