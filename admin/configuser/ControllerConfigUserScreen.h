#pragma once

#include "Corvelan.SettingsController.h"
#include "IntlConfigUser.h"
#include "ModelConfigUser.h"

class TConfigUserView;

// The user configuration screen: the logged user's report, series and mail
// settings, saved as a new CONFIG_USER row. Accept writes only the screen's own
// columns onto the user's newest row, so the language switched meanwhile from the
// main menu (and the settings this screen does not show) stay. The test mail is
// sent with the values being edited; the running configuration takes what is
// saved at once. Opened by the name "TConfigUserController".
class TConfigUserScreenController : public TSettingsController {
    Q_OBJECT

public:
    explicit TConfigUserScreenController(TSetup& ASetup);
    ~TConfigUserScreenController() override;

    TConfigUserView* ConfigUserView() const;
    TConfigUserModel& Model() { return FModel; }
    // The columns the screen writes.
    static const QStringList& OwnColumns();

protected:
    TFormSettingsView* CreateSettingsView() override;
    std::unique_ptr<TCustomOrm> NewRecord() const override;
    bool ReadNewest(TCustomOrm& ARecord) override;
    void SaveEdited(const TCustomOrm& AEdited) override;
    void EditStarted() override;
    bool AcceptAllowed() override;
    QString TextTableIsEmpty() const override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;

private:
    void RegisterReportRows();
    void RegisterSeriesBoxes();
    void RegisterMailBoxes();
    // Edit mode when the profile grants the kind's option in full, otherwise
    // disabled; the option also decides whether the control is seen.
    void RegisterProfiled(QWidget* AControl, const QString& AKind);
    void OnClick_TestEmail();

    TConfigUserModel FModel;
    TIntlConfigUser FIntlConfigUser;
};
