#pragma once

#include "Corvelan.CustomView.h"
#include "Corvelan.ModuleController.h"

class TAboutInvoicingView;

// The about window of the working application.
class TAboutInvoicingController : public TViewController {
    Q_OBJECT

public:
    explicit TAboutInvoicingController(TSetup& ASetup);

    void Run() override;
    // Message 2 (the language changed) re-labels the window.
    void MessageListener(int ASenderID, int AMessageID) override;
    TAboutInvoicingView* AboutView() const;

private:
    void SetIntlViewTexts();
};
