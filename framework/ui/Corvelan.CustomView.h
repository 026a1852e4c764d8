#pragma once

#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.Modes.h"
#include "Corvelan.Validations.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QAbstractButton;
class QEventLoop;
class QLabel;
class QStackedWidget;
class QStatusBar;
class TBindDataSet;

// Where a form places itself when it is first shown.
enum class TFormPosition { poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter };

// Keys a form answers for its screen (see TFormCustomView::BindKey).
enum class TFormKey {
    fkDelete, // F2
    fkModify, // F3
    fkNew,    // F4
    fkReport, // F8
    fkAccept, // F9
    fkCancel, // Esc
    fkConfirm // Enter on the search page: a picker's choice
};

using TBeforeChangeModeEvent = std::function<void(TMode Value)>;
using TAfterChangeModeEvent = std::function<void(TMode Value)>;

// One registered control: its component mode and the checks Validate applies.
class TComponentMode {
public:
    TComponentMode() = default;
    TComponentMode(QObject* AComponent, TMode AMode, TValidations prmValidations = {})
        : FComponent(AComponent), FMode(AMode), FValidations(prmValidations) {}

    QObject* Component() const { return FComponent; }
    void SetComponent(QObject* Value) { FComponent = Value; }
    TMode Mode() const { return FMode; }
    void SetMode(TMode Value) { FMode = Value; }
    TValidations Validations() const { return FValidations; }
    void SetValidations(TValidations Value) { FValidations = Value; }
    // Minimum trimmed length for vtMinLength; 0 never fails.
    int MinLength() const { return FMinLength; }
    void SetMinLength(int Value) { FMinLength = Value; }
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value) { FMaxLength = Value; }
    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value) { FMinValue = Value; }
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value) { FMaxValue = Value; }

private:
    QPointer<QObject> FComponent;
    TMode FMode = TMode::fmFixed;
    TValidations FValidations;
    int FMinLength = 0;
    int FMaxLength = 0;
    int FMinValue = 0;
    int FMaxValue = 0;
};

// The registrations of one form, in registration order. Registering a widget
// puts it after the previously registered widget in the tab order.
class TComponentModeList {
public:
    int Add(std::unique_ptr<TComponentMode> Obj);
    // Sets the entry's validations; leaves the tab order alone.
    int Add(std::unique_ptr<TComponentMode> Obj, TValidations prmValidations);
    int Count() const { return static_cast<int>(FItems.size()); }
    // Out of range: Exception.
    TComponentMode& GetObject(int Index) const;
    void SetObject(int Index, std::unique_ptr<TComponentMode> Item);
    void Insert(int Index, std::unique_ptr<TComponentMode> Obj);
    // The first entry of that component (the same object, or one with the same
    // non-empty object name); -1 when none.
    int ComponentIndex(const QObject* AComponent) const;
    // Takes effect at the next change of the form mode. Not registered: Exception.
    void ChangeCurrentMode(const QObject* AComponent, TMode AMode);

private:
    void CheckIndex(int Index) const;

    std::vector<std::unique_ptr<TComponentMode>> FItems;
    QPointer<QWidget> FLastTabControl;
};

// The base form of every screen. It gives:
// - a form mode (fmView/fmEdit) that re-applies every registered control's
//   component mode in one pass (ModeListAdd, SetFormMode);
// - validation of the registered controls (Validate) with a status message and
//   focus on the first offending control;
// - a status message at the bottom that stays until the user's next key or click (a
//   refusal is read before it goes);
// - closing refused while editing (unless it is a line view);
// - the screen keys, handled once here: F1 asks for help (HelpRequested); F2,
//   F3, F4, F8, F9 and Esc click the bound button on the edit page, Enter clicks
//   the confirm button on the search page, each only while the button is
//   enabled and not hidden (BindKey, SetPages);
// - window utilities: centring, snapping a second form beside this one,
//   maximum lengths of bound edits, the tab-switch and bring-to-front animations;
// - a modal loop with a modal result for dialogs (ShowModal).
// A screen puts its widgets into Body().
class TFormCustomView : public QWidget {
    Q_OBJECT

public:
    explicit TFormCustomView(QWidget* AOwner = nullptr);
    ~TFormCustomView() override;

    QWidget* Body() const { return FBody; }
    QStatusBar* StatusBar() const { return FStatusBar; }
    QLabel* TextMessages() const { return FTextMessages; }

    // Modes.
    TMode Mode() const { return FFormMode; }
    void SetFormMode(TMode Value);
    TComponentModeList& ModeList() { return *FComponentModeList; }
    int ModeListAdd(QObject* AComponent, TMode AMode);
    int ModeListAdd(QObject* AComponent, TMode AMode, TValidations AValidations);
    void SetBeforeChangeMode(TBeforeChangeModeEvent Value) { FBeforeChangeMode = std::move(Value); }
    void SetAfterChangeMode(TAfterChangeModeEvent Value) { FAfterChangeMode = std::move(Value); }

    // One control, outside the mode tables.
    void SetActive(QObject* aComponent) { ActivateComponent(aComponent); }
    void SetInactive(QObject* aComponent) { DeactivateComponent(aComponent); }
    void ActivateComponent(QObject* aComponent);
    void DeactivateComponent(QObject* aComponent);
    // The code editor of an edit about to start: editable in edit mode, or fixed and
    // inactive when the code may not change.
    void SetCodeEditable(QObject* ACode, bool AEditable);
    // Only the screen shows a hidden control again; a hidden button is also
    // disabled, so that its key does nothing.
    void HideComponent(QObject* aComponent);
    // The glow of a control is its graphics effect other than an opacity effect.
    void ActivateGlowEffect(QWidget* AControl);
    void DeactivateGlowEffect(QWidget* AControl);
    // 0.5 for a deactivated button, 1.0 otherwise.
    static qreal ControlOpacity(const QWidget* AControl);

    // Validation and the status message.
    bool Validate();
    QWidget* Erroneous() const { return FFirstErroneous; }
    // Records the first erroneous control only.
    void SetErroneous(QWidget* Value);
    void ShowMessage(const QString& AErrorMessage);
    QString StatusText() const;

    // Texts in the user's language; blank gives the built-in English text.
    void SetTextMandatoryField(const QString& Value) { FTextMandatoryField = Value; }
    void SetTextAtLessOfThisLength(const QString& Value) { FTextAtLessOfThisLength = Value; }
    void SetTextEditWindowCantClose(const QString& Value) { FTextEditWindowCantClose = Value; }
    QString GetTextMandatoryField() const;
    QString GetTextAtLessOfThisLength() const;
    QString GetTextEditWindowCantClose() const;
    // The user's language, for the messages the form words itself.
    TLanguageLocation Language() const { return FLanguage; }
    void SetLanguage(TLanguageLocation Value) { FLanguage = Value; }
    // A value typed into AEditor that does not read as a number (or a date), or has more
    // than AMaxDecimals decimals, is refused: the message names the control by its caption,
    // and the typed text stays in it, focused.
    void RefuseTypedValue(QWidget* AEditor, const QString& AText, bool ADate, int AMaxDecimals = -1);

    // The line editors of documents may close while editing.
    bool IsLineView() const { return FIsLineView; }
    void SetIsLineView(bool Value) { FIsLineView = Value; }

    // Hook for a common look; controllers call it once while opening a screen.
    virtual void ApplyCommonAspects() {}
    // Edits bound to the dataset through a QDataWidgetMapper of this form take
    // the field's display width (its size for texts) as maximum length.
    void SetMaxLengthToFields(const TBindDataSet& ADataSet);

    // Placement.
    TFormPosition Position() const { return FPosition; }
    void SetPosition(TFormPosition Value) { FPosition = Value; }
    void UpdateFormPosition();
    void SnapToRight(QWidget* AForm) const;
    void SnapToDownRight(QWidget* AForm) const;
    void SnapToLeft(QWidget* AForm) const;
    // AForm centred over this form, kept inside the available area of this form's screen.
    void CenterOnForm(QWidget* AForm) const;
    // Moved inside the available area of its screen (its top left corner, when larger).
    void KeepOnScreen();
    // The window keeps the place it was given (a saved one): its first show places it no
    // more. Once the window manager has framed it, it is kept inside the screen again.
    void KeepPlace();
    bool PlaceKept() const { return FPlaceKept; }
    // Restores a minimized form, raises and activates it, also over a window it stands on.
    void BringToFront();
    // The application's main window, the reference of poMainFormCenter.
    static void SetMainForm(QWidget* AForm);
    static QWidget* MainForm();

    // Animations. SwitchTo3D flips LayoutRoot (waiting), then fades it in;
    // SwitchTo2D ends the flip. AnimationActivate plays the bring-to-front move.
    void SwitchTo3D(QWidget* LayoutRoot);
    void SwitchTo2D();
    void AnimationActivate(QWidget* LayoutRoot);
    // Multiplies every animation's duration; 0 turns the animations off.
    static void SetAnimationTimeScale(double Value);
    static double GetAnimationTimeScale();

    // Keys. A bound button's tooltip names its key ("New (F4)").
    void BindKey(TFormKey AKey, QAbstractButton* AButton);
    // The tooltip of a bound button: its caption and its key; empty for another button.
    QString KeyToolTip(const QAbstractButton* AButton) const;
    // The bound buttons' tooltips again, after their captions were set.
    void RefreshKeyToolTips();
    // Enter outside a search page runs AAction, which answers whether it took the key.
    void SetEnterKeyAction(std::function<bool()> AAction) { FEnterKeyAction = std::move(AAction); }
    // A window that only shows something: Esc and Enter press its closing button,
    // whichever control has the focus.
    void CloseWithEscAndEnter(QAbstractButton* AClose);
    // A module screen: F2 to Esc act only on the edit page, Enter only on the search page.
    void SetPages(QStackedWidget* APages, QWidget* ASearchPage, QWidget* AEditPage);

    // The window system destroyed the window without asking: closed as by its close
    // button, or shown again (in a new window) when it may not close.
    void NativeWindowDestroyed();

    // Closing is accepted and Closing() emitted; the owner frees what it has.
    // Without it, a form closes only once it has a modal result.
    void SetCloseHandledByOwner(bool Value) { FCloseHandledByOwner = Value; }
    // The control focused when the form is shown.
    void SetActiveControl(QWidget* AControl) { FActiveControl = AControl; }
    // Tab walks the controls in this order (the order they are seen in).
    static void SetTabChain(std::initializer_list<QWidget*> AControls);

    // Shows the form application-modal until a modal result is set; answers it.
    int ShowModal();
    int ModalResult() const { return FModalResult; }
    // A result other than 0 closes a modal form.
    void SetModalResult(int Value);

    // The window shows for the first time: AboutToShow comes first, while a place and size
    // set are still the ones the window manager takes (a window already shown is moved by
    // its inside until its frame is known).
    void setVisible(bool AVisible) override;

signals:
    void HelpRequested();
    void Closing();
    void AboutToShow();

protected:
    // connect() of a signal to a handler that runs through the exception guard, under
    // this window's name.
    template <class Sender, class Signal, class Body>
    QMetaObject::Connection OnSignal(const Sender* sender, Signal signal, Body body) {
        return TExceptionGuard::Connect(sender, signal, this, objectName(), std::move(body));
    }

    // The button bound to the key takes the focus and is clicked, while it is enabled and
    // shown; false otherwise.
    bool ClickBoundButton(TFormKey AKey);
    virtual void DoBeforeChangeMode(TMode Value);
    virtual void DoAfterChangeMode(TMode Value);
    void ChangeMode(TMode Value);
    // False (with the status message) while editing, unless a line view.
    virtual bool FormCloseQuery();

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TKeyBinding {
        TFormKey Key;
        QPointer<QAbstractButton> Button;
    };

    void BuildStatusBar();
    // The status line as high as its message needs at the window's width.
    void FitStatusLine();
    void ApplyRegistration(const TComponentMode& AEntry);
    bool HandleFormKey(int AKey);
    const TKeyBinding* BindingOf(const QAbstractButton* AButton) const;
    bool IsOnEditPage() const;
    bool IsOnSearchPage() const;
    void ClearStatusMessage();
    // A key or click of the user clears a message shown before it.
    void NoteUserAction(QObject* AWatched, const QEvent& AEvent);
    void PlaceOnFirstShow();
    void CenterOn(const QRect& AReference);
    // A window the program placed, put where its frame was asked to stand and checked once
    // more when its frame is first known.
    void KeepInsideOnceFramed();

    QWidget* FBody = nullptr;
    QStatusBar* FStatusBar = nullptr;
    QLabel* FTextMessages = nullptr;
    // The user's key presses and clicks, counted once each though an event travels up the
    // parents; a message remembers the count it was shown at.
    quint64 FUserActions = 0;
    quint64 FMessageAction = 0;
    const QEvent* FPressedKey = nullptr; // until its release
    int FLastClick = 0;                  // QEvent::Type
    quint64 FLastClickTime = 0;
    QPointer<QWidget> FFirstErroneous;
    std::unique_ptr<TComponentModeList> FComponentModeList;
    TMode FFormMode = TMode::fmView;
    TBeforeChangeModeEvent FBeforeChangeMode;
    TAfterChangeModeEvent FAfterChangeMode;
    bool FIsLineView = false;
    QString FTextMandatoryField;
    QString FTextAtLessOfThisLength;
    QString FTextEditWindowCantClose;
    TLanguageLocation FLanguage = TLanguageLocation::en_GB;
    std::function<bool()> FEnterKeyAction;
    TFormPosition FPosition = TFormPosition::poDesigned;
    bool FPlaced = false;
    bool FAnnounced = false;
    bool FPlaceKept = false;
    bool FFramedChecked = false;
    QPoint FAskedPlace; // of the frame, when the window first showed
    QPointer<QWidget> FViewport;
    QSize FSavedSize;
    std::vector<TKeyBinding> FKeyBindings;
    QPointer<QStackedWidget> FPages;
    QPointer<QWidget> FSearchPage;
    QPointer<QWidget> FEditPage;
    bool FCloseHandledByOwner = false;
    QPointer<QWidget> FActiveControl;
    int FModalResult = 0;
    QEventLoop* FModalLoop = nullptr;
};
