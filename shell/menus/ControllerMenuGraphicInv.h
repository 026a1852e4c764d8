#pragma once

#include "ControllerMenuGraphic.h"

class TMenuGraphicInvView;

// The working graphic menu of the invoicing application: picture buttons in five
// groups, each tied to an option of the user's profile, which may hide it or show
// it greyed; a group's heading shows while one of its deciding buttons does.
class TMenuGraphicInvController : public TMenuGraphicController {
    Q_OBJECT

public:
    explicit TMenuGraphicInvController(TSetup& ASetup);

    TMenuGraphicInvView* InvView() const;

protected:
    TMenuGraphicView* CreateView() override;
    void SetIntlViewTexts() override;
    void InitializeView() override;
    void PlaceView() override;

private:
    void ApplyProfile();
};
