#pragma once

#include "Corvelan.ModuleController.h"

class TCustomModel;

// The frame the bulk editing screens share: the view shown in view mode with its grid
// active and the saved layout, the bring-to-front animation, and the texts and column
// heads applied again when the language changes.
class TBulkScreenController : public TViewController {
    Q_OBJECT

public:
    using TViewController::TViewController;

    void BringToFront() override;
    void MessageListener(int ASenderID, int AMessageID) override;

    virtual void SetIntlViewTexts() = 0;
    virtual void ApplyColumnsPresentation() {}

protected:
    // Attaches the view, builds it (InitializeView), routes the model's messages to it
    // and shows it.
    void RunView(TFormCustomView* AView, TCustomModel& AModel, QWidget* AGrid);
    virtual void InitializeView() = 0;
    // The part of the view the bring-to-front animation moves.
    virtual QWidget* AnimatedRoot() const;
};
