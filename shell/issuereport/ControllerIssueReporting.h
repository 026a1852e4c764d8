#pragma once

#include "Corvelan.ModuleController.h"
#include "ModelIssueReporting.h"

#include <functional>
#include <memory>
#include <optional>

class TControllersManager;
class TIssueReportingOrm;
class TIssueReportingView;

// The logged user's mail account when a user configuration is loaded.
using TMailAccountProvider = std::function<std::optional<TUserMailAccount>()>;

// The issue report window: shows one failure (the newest, when several arrive) and
// lets the user mail it to support through their own mail account, open the mail
// settings, or continue. Opened through the controllers manager, so that one window
// serves every failure.
class TIssueReportingController : public TViewController {
    Q_OBJECT

public:
    explicit TIssueReportingController(TSetup& ASetup);
    ~TIssueReportingController() override;

    void Run() override;
    // Also plays the activation animation.
    void BringToFront() override;
    // Takes the record; the one shown before is freed.
    void SetIssueData(std::unique_ptr<TIssueReportingOrm> AIssue);
    const TIssueReportingOrm* IssueData() const { return FIssueData.get(); }
    TIssueReportingView* IssueView() const;

    void OnClick_Notify();
    void OnClick_Continue();
    void OnClick_ConfigEmail();

    // Where every report window finds the user's mail account; without one, or while
    // it answers none, Notify and Configure stay disabled.
    static void SetMailAccountProvider(TMailAccountProvider AProvider);

protected:
    QString HelpAddress() const override;
    void ViewClosing() override;

private:
    void InitializeView();
    static std::optional<TUserMailAccount> MailAccount();

    std::unique_ptr<TIssueReportingOrm> FIssueData;
};

// Registers the window under "TIssueReportingController".
void RegisterIssueReportingController();

// Shows a failure in the issue report window, opening it through the manager or
// bringing the open one to the front.
void ShowIssueReport(TControllersManager& AControllers, TSetup& ASetup, const TFailureReport& AFailure);
