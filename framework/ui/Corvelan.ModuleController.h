#pragma once

#include "Corvelan.AppModules.h"
#include "Corvelan.CustomController.h"
#include "Corvelan.Modes.h"

#include <functional>
#include <memory>

class TCustomOrm;
class TCustomViewLayout;
class TModuleMng;
class TFormCustomView;
class TFormModuleView;
class TToolTipsController;

// A controller with one form (a module screen, a tool window, a line editor).
// AttachView hands it the form: the form frees itself once closed, closing it
// saves the screen's layout, runs ViewClosing and frees this controller through
// the manager, and F1 opens the module's help page.
//
// A screen with a module identity creates it in its constructor
// (CreateModuleMng); its help address and its layout, saved per user, then come
// with it: the saved layout is applied as the form is about to show for the first
// time (so that the window manager puts it exactly where it was; LoadViewLayout
// applies it earlier, once), closing the form saves it, and CreateToolTips shows the
// module's tooltip texts over the form (TModuleController::Run calls it too). A
// picker's form is placed over its caller's then too.
class TViewController : public TCustomController {
    Q_OBJECT

public:
    explicit TViewController(TSetup& ASetup);
    // A form still open is closed without asking and freed.
    ~TViewController() override;

    // Restores a minimized form, raises and activates it.
    void BringToFront() override;
    // Closing may be refused (a form in edit mode).
    void CloseView() override;
    TFormCustomView* View() const { return FView; }
    // Centred on the caller's window unless a saved layout placed it; on screen either way.
    void PlaceOverCaller() override;
    // The module's identity; none for a screen without one.
    TModuleMng* ModuleMng() const { return FModuleMng.get(); }
    // The tooltips of the module's controls; none before CreateToolTips.
    TToolTipsController* ToolTips() const { return FToolTips.get(); }

protected:
    void AttachView(TFormCustomView* AView);
    // Needs a database connection in the settings object.
    void CreateModuleMng(TAppModule AAppModule, TAppGroup AAppGroup);
    // The module's tooltip texts shown over the form; nothing without a module
    // identity or a form.
    void CreateToolTips();
    // The module's help page after the help root of the user's language, e.g.
    // "help_en/customers.html"; the module identity's by default; empty: F1 does nothing.
    virtual QString HelpAddress() const;
    void ShowHelp();
    // Reads the logged user's layout of the module and applies it to the form; once only.
    void LoadViewLayout();
    // The form's position and size, applied only when both sizes are set.
    virtual void ApplyViewLayout(TCustomViewLayout& ALayout);
    virtual void SaveViewLayout(TCustomViewLayout& ALayout);
    // False for a screen that keeps no layout of its own.
    virtual bool SavesViewLayout() const { return true; }
    // The form is closing: keep what the screen saves (its layout) and free
    // what it holds; the controller is freed right after.
    virtual void ViewClosing() {}

private:
    void OnViewClosing();
    void SaveCurrentViewLayout();

    // The form is about to show: its layout and its place over the caller.
    void PlaceBeforeShow();

    QPointer<TFormCustomView> FView;
    bool FLayoutLoaded = false;
    bool FLayoutApplied = false;
    bool FPlacedOverCaller = false;
    std::unique_ptr<TModuleMng> FModuleMng;
    std::unique_ptr<TToolTipsController> FToolTips;
};

// The controller of a module screen (TFormModuleView). Run creates the form,
// registers the screen's controls and then the standard buttons (New, Modify,
// Delete and Report active while browsing, Accept and Cancel while editing),
// sets the texts, puts the form into view mode, shows it, applies the saved
// layout (bounds and search text) and runs the first search. Keys typed into the list go into the search box
// and the search runs 400 ms after the last one, under the wait cursor. Opened as a picker, the confirm
// button (and Enter on the search page) hands the chosen record to the caller.
//
// A screen overrides CreateModuleView, RegisterControls, SetIntlViewTexts
// (calling the base), Search, SelectedRecord, the OnClick_ handlers it uses,
// HelpAddress, LocateCode (or Locate) and MessageListener (calling the base).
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
    // Picker: shows the code of the first key value (LocateCode).
    void Locate(const QString& KeyFields, const QVariant& KeyValues, TLocateOptions Options) override;
    // Picker of a list screen: selects the row of the code (LocateInList), false when it
    // cannot; a screen without a list refuses being located, as TCustomController::Locate.
    virtual bool LocateCode(const QString& ACode);

protected:
    virtual TFormModuleView* CreateModuleView() = 0;
    // The screen's own controls with ModeListAdd; the order is the tab order.
    virtual void RegisterControls() {}
    // Captions of the standard parts and the base form's messages in the user's language.
    virtual void SetIntlViewTexts();
    virtual void Search(const QString& AText) {}
    // The record of the row chosen in the list, owned by the screen; null when none.
    virtual TCustomOrm* SelectedRecord() { return nullptr; }

    // Also the search text.
    void ApplyViewLayout(TCustomViewLayout& ALayout) override;
    void SaveViewLayout(TCustomViewLayout& ALayout) override;

    virtual void OnClick_New() {}
    virtual void OnClick_Modify() {}
    virtual void OnClick_Delete() {}
    virtual void OnClick_Report() { OpenReportWindow(false); }
    virtual void OnClick_Accept() {}
    virtual void OnClick_Cancel() {}
    // The report-design button of a screen that has one.
    void OnClick_ReportsDesign() { OpenReportWindow(true); }
    // Opens the screen's report list or, ADesign, its report designer; nothing by default.
    virtual void OpenReportWindow(bool ADesign) {}

    // The mode a control governed by that option of the user's profile takes; ADefault
    // when no manager answers for the profile.
    TMode ProfileStatus(const QString& AOption, TMode ADefault) const;
    // Runs the delete of a listed record; a refusal (the record gone, the delete refused
    // or any other failure) is told in the message line: false. A silent abort passes on.
    bool DeleteShowingRefusal(const std::function<void()>& ADelete);

    // Picker: shows the record of a code in the list. Refused while a record is edited;
    // a typed search is cleared first, so the whole list is looked through; then the
    // code's row (ARowOf, -1 for none) is selected, or the user told there is none.
    bool LocateInList(const QString& ACode, const std::function<int(const QString&)>& ARowOf,
                      const std::function<void(int)>& ASelect);

    // Calls the hook with the chosen record; when the caller has gone, tells
    // the user LinkedWindowGoneText() instead.
    void ConfirmChoice();
    // The framework's "The linked window no longer exists."; a screen with its own text overrides it.
    virtual QString LinkedWindowGoneText() const;
    // The caller of the picker has gone: tells the user in a box.
    virtual void LinkedWindowGone();
    // The same for a list screen: the callback is dropped (OK hidden) and the message
    // line says so.
    void ForgetLinkedWindow();
    void HookMethodChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Searches the box's text under the wait cursor: on opening and when typing pauses.
    void SearchTypedText();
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
