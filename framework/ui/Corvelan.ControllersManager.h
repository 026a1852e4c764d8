#pragma once

#include "Corvelan.CustomController.h"
#include "Corvelan.ProfileOptions.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// Told the class name of the controller that closed when no other is left.
using TOnClosedLastFormEvent = std::function<void(const QString& AClassName)>;

// The one keeper of the live controllers, created and owned by the program's
// main controller. Screens are opened only through Instantiate:
//
//   Manager.Instantiate(TControllerClass::Named(QStringLiteral("TCustomersController")), Setup,
//                       TfwTools::IsShiftKeyPressed());
//
// A class that is open already is brought to the front (with the new hook and
// references) unless ForceANewInstance (the user holds Shift). A controller
// whose constructor or Run throws is removed and freed before the failure goes
// on. A controller frees itself through FreeController when its form closes.
// Once the running configuration has installed the profile's rights
// (SetOptionStatus), a class registered with an option opens only when the
// profile grants that option in full; otherwise the user is told and the call
// ends with ESilentAbort.
class TControllersManager {
public:
    static constexpr int MsgRowChanged = 1;      // sender: the module's identity
    static constexpr int MsgLanguageChanged = 2; // sender: 0

    TControllersManager() = default;
    // Frees every live controller.
    ~TControllersManager();
    TControllersManager(const TControllersManager&) = delete;
    TControllersManager& operator=(const TControllersManager&) = delete;

    int Count() const { return static_cast<int>(FControllers.size()); }
    // Out of range: Exception.
    TCustomController& Controllers(int Index) const;
    // Index of the first live controller of that class, or -1.
    int Search(const TControllerClass& prmController) const;
    int Search(const QString& AClassName) const;
    int IndexOf(const TCustomController* prmController) const;
    // Brings that controller to the front.
    void Active(int Index);
    // Nothing when the controller is not live.
    void Active(TCustomController* prmController);

    // Each answers the index of the controller opened or brought to the front.
    int Instantiate(const TControllerClass& aController, TSetup& aSetup, bool ForceANewInstance);
    int Instantiate(const TControllerClass& aController, const TConfirmSearchEvent& aMethod, TSetup& aSetup,
                    bool ForceANewInstance);
    // A forced new instance starts with empty references.
    int Instantiate(const TControllerClass& aController, const TConfirmSearchEvent& aMethod,
                    const QString& aReferenceA, const QString& aReferenceB, TSetup& aSetup,
                    bool ForceANewInstance);
    int Instantiate(const TControllerClass& aController, const QString& KeyFields, const QVariant& KeyValues,
                    TLocateOptions Options, TSetup& aSetup, bool ForceANewInstance);
    int Instantiate(const TControllerClass& aController, const TConfirmSearchEvent& aMethod,
                    const QString& KeyFields, const QVariant& KeyValues, TLocateOptions Options,
                    TSetup& aSetup, bool ForceANewInstance);
    int Instantiate(const TControllerClass& aController, const TConfirmSearchEvent& aMethod,
                    const QString& aReferenceA, const QString& aReferenceB, const QString& KeyFields,
                    const QVariant& KeyValues, TLocateOptions Options, TSetup& aSetup,
                    bool ForceANewInstance);

    // Takes the controller out of the list and frees it once control is back in
    // the event loop, so a controller may call it from its own close handler.
    // When none is left, DoOnClosedLastForm runs with its class name.
    void FreeController(TCustomController* prmController);

    // MessageListener of every live controller, in list order, the sender's too.
    // A listener that fails is reported and the others still get the message.
    void BroadcastMessage(int ASenderID, int AMessageID);

    void SetOnClosedLastForm(TOnClosedLastFormEvent Value) { FOnClosedLastForm = std::move(Value); }

    void SetOptionStatus(TOptionStatusFunc Value) { FOptionStatus = std::move(Value); }
    // ADefault while no rights are installed.
    TMode OptionStatus(const QString& AOptionName, TMode ADefault) const;
    bool MayOpen(const TControllerClass& AController) const;

    // Closing one of these as the last form reopens nothing.
    static const QStringList& GraphicMenuClasses();

protected:
    virtual void DoOnClosedLastForm(const QString& AClassName);

private:
    struct TRequest {
        const TControllerClass& Class;
        const TConfirmSearchEvent* Method;
        QString ReferenceA;
        QString ReferenceB;
        bool WithLocate;
        QString KeyFields;
        QVariant KeyValues;
        TLocateOptions Options;
    };

    int Open(const TRequest& ARequest, TSetup& aSetup, bool ForceANewInstance);
    [[noreturn]] static void RefuseWithoutRight(const TSetup& aSetup);
    int OpenNew(const TRequest& ARequest, TSetup& aSetup, bool ForceANewInstance);
    int Reopen(int AIndex, const TRequest& ARequest);
    static void Hook(TCustomController& AController, const TRequest& ARequest);
    static void Locate(TCustomController& AController, const TRequest& ARequest);
    // Removes the entry and hands over the controller.
    std::unique_ptr<TCustomController> Take(TCustomController* prmController);

    std::vector<std::unique_ptr<TCustomController>> FControllers;
    TOnClosedLastFormEvent FOnClosedLastForm;
    TOptionStatusFunc FOptionStatus;
};
