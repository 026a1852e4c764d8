#pragma once

#include "Corvelan.CustomView.h"
#include "Corvelan.ModuleController.h"

class TAboutInvoicingView;

// The about window of the working application.
class TAboutInvoicingController : public TViewController {
    Q_OBJECT

public:
    using TViewController::TViewController;

    void Run() override;
    // Message 2 (the language changed) re-labels the window.
    void MessageListener(int ASenderID, int AMessageID) override;
    TAboutInvoicingView* AboutView() const;

protected:
    QString HelpAddress() const override;

private:
    void SetIntlViewTexts();
};
