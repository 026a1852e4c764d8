#pragma once

#include "ControllerParamsSettings.h"
#include "IntlParamsBehavior.h"

#include <memory>

class TParamsBehaviorView;

// The behaviour parameters screen: four switches of the enterprise that the
// document screens read. Accept saves only these switches onto the newest
// PARAMETERS row and has the running configuration read the parameters again, so
// the whole program takes them at once. Opened by the name "TParamsBehaviorController".
class TParamsBehaviorController : public TParamsSettingsController {
    Q_OBJECT

public:
    explicit TParamsBehaviorController(TSetup& ASetup);
    ~TParamsBehaviorController() override;

    TParamsBehaviorView* BehaviorView() const;
    // The four switches.
    static const QStringList& BehaviorColumns();

protected:
    QStringList OwnColumns() const override { return BehaviorColumns(); }
    TFormSettingsView* CreateSettingsView() override;
    void AfterSave() override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;

private:
    TIntlParamsBehavior FIntlParamsBehavior;
};
