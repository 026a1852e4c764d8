#pragma once

#include "ControllerMenuGraphic.h"

class TMenuGraphicAdminView;

// The administration graphic menu: users, profiles, help and news; the
// enterprises button is hidden whenever the menu opens.
class TMenuGraphicAdminController : public TMenuGraphicController {
    Q_OBJECT

public:
    explicit TMenuGraphicAdminController(TSetup& ASetup);

    TMenuGraphicAdminView* AdminView() const;

protected:
    TMenuGraphicView* CreateView() override;
    void SetIntlViewTexts() override;
    void InitializeView() override;
    void PlaceView() override;

private:
    void OnButton(const struct TAdminButtonDef& ADef);
};
