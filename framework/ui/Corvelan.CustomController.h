#pragma once

#include "Corvelan.EnumSet.h"
#include "Corvelan.ExceptionGuard.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTableView>
#include <QVariant>

#include <functional>
#include <memory>

class QLineEdit;
class QMenu;
class TClockTimer;
class TControllersManager;
class TCustomController;
class TCustomOrm;
class TSetup;

enum class TLocateOption { loCaseInsensitive, loPartialKey };
using TLocateOptions = TEnumSet<TLocateOption>;

// How a dialog or wizard reports to its opener: 1 after Accept or Finish, 2 after
// Cancel. The opener frees the dialog's controller in it (with deleteLater, since the
// controller is still on the stack).
using TResultModalEvent = std::function<void(QObject* Sender, int ReturnValue)>;

// A picker's callback, bound to the object that asked (its caller, usually the
// calling controller). The picker calls it with itself and the chosen record,
// which stays the picker's; once the caller is gone nothing is called.
class TConfirmSearchEvent {
public:
    using TMethod = std::function<void(TCustomController& Sender, TCustomOrm* ReturnValue)>;

    TConfirmSearchEvent() = default;
    TConfirmSearchEvent(QObject* ACaller, TMethod AMethod) : FCaller(ACaller), FMethod(std::move(AMethod)) {}

    bool IsAssigned() const { return static_cast<bool>(FMethod); }
    bool CallerAlive() const { return !FCaller.isNull(); }
    QObject* Caller() const { return FCaller; }
    // False, calling nothing, when the caller no longer exists.
    bool Call(TCustomController& Sender, TCustomOrm* ReturnValue) const;

private:
    QPointer<QObject> FCaller;
    TMethod FMethod;
};

// The base of every screen's controller. Controllers are never created
// directly: the controllers manager creates them by class name
// (TControllerClass), sets CallerManager, the picker hook and the references,
// and calls Run, which creates and shows the screen. The base class holds the
// search timer (the search runs 400 ms after the last key typed into the list),
// the picker hook, two references given by the opener and helpers for grid
// columns and web help.
//
// BringToFront, CloseView and Locate must be overridden by a controller that
// the manager or a caller uses that way; the base versions throw.
class TCustomController : public QObject {
    Q_OBJECT

public:
    static constexpr int SearchDelayMsec = 400;

    explicit TCustomController(TSetup& ASetup);
    ~TCustomController() override;

    virtual void Run() {}
    virtual void BringToFront();
    // Opened as a picker: its window placed over its caller's.
    virtual void PlaceOverCaller() {}
    virtual void CloseView();
    virtual void Locate(const QString& KeyFields, const QVariant& KeyValues, TLocateOptions Options);
    // Message 1: the sender module (its identity) changed a row; 2: the language changed.
    virtual void MessageListener(int ASenderID, int AMessageID) {}
    // The program is about to close: a screen with unsaved work asks the user and may
    // refuse (false keeps the program open).
    virtual bool QueryProgramClose() { return true; }

    // Hands the message to every live controller, this one included.
    void BroadcastMessage(int ASenderID, int AMessageID);

    TSetup& Setup() const { return FSetup; }
    TControllersManager* CallerManager() const { return FCallerManager; }
    void SetCallerManager(TControllersManager* Value) { FCallerManager = Value; }
    // The name the manager created it under.
    const QString& ClassName() const { return FClassName; }
    void SetClassName(const QString& Value) { FClassName = Value; }

    // The module's search, run by the search timer.
    void SetOnSearchTimer(std::function<void()> Value) { FOnSearchTimer = std::move(Value); }
    // Restarts the search timer: the search runs 400 ms after the last call.
    void ResetTimeForSearch();
    bool SearchTimerActive() const;
    // A key typed into the module's list (or its search box) goes into the
    // search box: Backspace removes the last character (or a fully selected
    // text), blanks, letters, digits and % * ? _ Ç Ñ á ç é í ñ ó ú are appended
    // (replacing a fully selected text), then the search timer restarts. True
    // when the key was taken.
    bool ProcessTextSearchChanges(QLineEdit* EditSearch, int Key, const QString& KeyText);

    const TConfirmSearchEvent& HookMethod() const { return FHookMethod; }
    void SetHookMethod(const TConfirmSearchEvent& Value);
    const QString& ReferenceA() const { return FReferenceA; }
    const QString& ReferenceB() const { return FReferenceB; }
    // A different text sets RefChanged; the controller clears it once applied.
    void SetReferenceA(const QString& Value);
    void SetReferenceB(const QString& Value);
    bool RefChanged() const { return FRefChanged; }
    void SetRefChanged(bool Value) { FRefChanged = Value; }

    // Grid columns: header, width and read-only flag; the member name is kept
    // as the header's ColumnMemberRole data (for models that keep header data).
    static constexpr int ColumnMemberRole = Qt::UserRole;
    QTableView* LinkMainGrid() const { return FLinkMainGrid; }
    void SetLinkMainGrid(QTableView* Value) { FLinkMainGrid = Value; }
    static void SetColumnData(int NMColumn, QTableView* AGrid, const QString& AMemberName,
                              const QString& AHeaderName, int Width, bool ReadOnly);
    void SetColumnData(int NMColumn, const QString& AMemberName, const QString& AHeaderName, int Width,
                       bool ReadOnly);
    // The column's cells open the menu on a right click and run Event on a click.
    void SetColumnMenu(int NMColumn, QTableView* AGrid, QMenu* APopupMenu, std::function<void()> Event);

    static void CallWebHelp(const QString& AURL);
    static void ShowWebPage(const QString& AURL);

protected:
    // Stops the search timer and runs the search.
    virtual void DoOnSearchTimer();
    virtual void HookMethodChanged() {}
    // Runs a slot body through the exception guard, under this controller's name.
    template <class F> bool Guard(F&& body) const {
        return TExceptionGuard::Run(FClassName, std::forward<F>(body));
    }
    // connect() of a signal to a handler that runs through Guard().
    template <class Sender, class Signal, class Body>
    QMetaObject::Connection GuardedConnect(const Sender* sender, Signal signal, Body body) {
        return TExceptionGuard::Connect(sender, signal, this, FClassName, std::move(body));
    }

private:
    TSetup& FSetup;
    TControllersManager* FCallerManager = nullptr;
    QString FClassName;
    std::unique_ptr<TClockTimer> FSearchTimer;
    std::function<void()> FOnSearchTimer;
    TConfirmSearchEvent FHookMethod;
    QPointer<QTableView> FLinkMainGrid;
    bool FRefChanged = false;
    QString FReferenceA;
    QString FReferenceB;
};

// The first of the key values a requester gives Locate (one value or a list), as text.
QString FirstKeyValue(const QVariant& AKeyValues);

using TControllerFactory = std::function<std::unique_ptr<TCustomController>(TSetup& ASetup)>;

// A controller class, known by name, with the profile option that grants the
// right to open its screen (none: anybody may). Each library registers its
// screens once at start-up (an explicit Register...Controllers() called by the
// program, since static libraries drop unreferenced self-registration), so a
// screen of a lower library opens one of a higher library by name only:
//
//   TControllerClass::Register<TItemsController>(QStringLiteral("TItemsController"),
//                                                QStringLiteral("Items"));
//   Manager.Instantiate(TControllerClass::Named(QStringLiteral("TItemsController")), Setup, Shift);
class TControllerClass {
public:
    TControllerClass(QString AName, TControllerFactory AFactory, QString AOption = {})
        : FName(std::move(AName)), FFactory(std::move(AFactory)), FOption(std::move(AOption)) {}

    const QString& Name() const { return FName; }
    // The profile option of the screen; empty when the screen needs none.
    const QString& Option() const { return FOption; }
    std::unique_ptr<TCustomController> Create(TSetup& ASetup) const { return FFactory(ASetup); }

    template <class T> static void Register(const QString& AName, const QString& AOption = {}) {
        RegisterFactory(
            AName,
            [](TSetup& ASetup) -> std::unique_ptr<TCustomController> { return std::make_unique<T>(ASetup); },
            AOption);
    }
    // A second registration of a name replaces the first.
    static void RegisterFactory(const QString& AName, TControllerFactory AFactory,
                                const QString& AOption = {});
    static bool IsRegistered(const QString& AName);
    // Exception when nothing is registered under that name.
    static TControllerClass Named(const QString& AName);

private:
    QString FName;
    TControllerFactory FFactory;
    QString FOption;
};
