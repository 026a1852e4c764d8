#pragma once

#include "Corvelan.CustomController.h"

#include <memory>

class TCustomOrm;
class TFormCustomView;
class TFormModuleView;

// A controller with one form (a module screen, a tool window, a line editor).
// AttachView hands it the form: the form frees itself once closed, closing it
// runs ViewClosing and frees this controller through the manager, and F1 opens
// the module's help page.
class TViewController : public TCustomController {
    Q_OBJECT

public:
    using TCustomController::TCustomController;
    // A form still open is closed without asking and freed.
    ~TViewController() override;

    // Restores a minimized form, raises and activates it.
    void BringToFront() override;
    // Closing may be refused (a form in edit mode).
    void CloseView() override;
    TFormCustomView* View() const { return FView; }

protected:
    void AttachView(TFormCustomView* AView);
    // The module's help page after the help root of the user's language, e.g.
    // "help_en/customers.html"; empty: F1 does nothing.
    virtual QString HelpAddress() const { return {}; }
    void ShowHelp();
    // The form is closing: keep what the screen saves (its layout) and free
    // what it holds; the controller is freed right after.
    virtual void ViewClosing() {}

private:
    void OnViewClosing();

    QPointer<TFormCustomView> FView;
};

// The controller of a module screen (TFormModuleView). Run creates the form,
// registers the screen's controls and then the standard buttons (New, Modify,
// Delete and Report active while browsing, Accept and Cancel while editing),
// sets the texts, puts the form into view mode, shows it and runs the first
// search. Keys typed into the list go into the search box and the search runs
// 400 ms after the last one. Opened as a picker, the confirm button (and Enter
// on the search page) hands the chosen record to the caller.
//
// A screen overrides CreateModuleView, RegisterControls, SetIntlViewTexts
// (calling the base), Search, SelectedRecord, the OnClick_ handlers it uses,
// HelpAddress, Locate and MessageListener (calling the base).
class TModuleController : public TViewController {
    Q_OBJECT

public:
    using TViewController::TViewController;

    void Run() override;
    // Also plays the bring-to-front animation.
    void BringToFront() override;
    // Message 2 sets the texts again.
    void MessageListener(int ASenderID, int AMessageID) override;
    TFormModuleView* ModuleView() const;

protected:
    virtual TFormModuleView* CreateModuleView() = 0;
    // The screen's own controls with ModeListAdd; the order is the tab order.
    virtual void RegisterControls() {}
    // Captions of the standard parts and the base form's messages in the user's language.
    virtual void SetIntlViewTexts();
    virtual void Search(const QString& AText) {}
    // The record of the row chosen in the list, owned by the screen; null when none.
    virtual TCustomOrm* SelectedRecord() { return nullptr; }

    virtual void OnClick_New() {}
    virtual void OnClick_Modify() {}
    virtual void OnClick_Delete() {}
    virtual void OnClick_Report() {}
    virtual void OnClick_Accept() {}
    virtual void OnClick_Cancel() {}

    // Calls the hook with the chosen record; when the caller has gone, tells
    // the user "The linked window no longer exists." instead.
    void ConfirmChoice();
    void HookMethodChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RegisterStandardButtons();
    void WireStandardParts();
};

// A controller that owns its model, of whatever model class the screen uses;
// the concrete controller's constructor creates it:
//
//   class TCustomersController : public TModelController<TCustomersModel> {
//   public:
//       explicit TCustomersController(TSetup& ASetup) : TModelController(ASetup) {
//           SetModel(std::make_unique<TCustomersModel>(*ASetup.DBController(), ASetup.DisplayFormats(),
//           true));
//       }
//   };
template <class TModel, class TBase = TModuleController> class TModelController : public TBase {
public:
    explicit TModelController(TSetup& ASetup) : TBase(ASetup) {}

    TModel& Model() const { return *FModel; }
    bool HasModel() const { return FModel != nullptr; }

protected:
    void SetModel(std::unique_ptr<TModel> AModel) { FModel = std::move(AModel); }

private:
    std::unique_ptr<TModel> FModel;
};
