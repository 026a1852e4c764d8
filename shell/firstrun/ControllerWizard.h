#pragma once

#include "Corvelan.CustomController.h"
#include "Corvelan.ExceptionGuard.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class TFormWizardFrame;

// The behaviour the set-up wizards share: the steps, Back, a confirmed Cancel, and the
// result handed to the opener when the window closes. The opener frees the controller
// in its result handler; the window frees itself.
class TWizardController : public QObject {
    Q_OBJECT
public:
    ~TWizardController() override;

    void SetOnResult(TResultModalEvent AValue) { FOnResult = std::move(AValue); }
    // 0 while open, 1 after Finish, 2 after a confirmed Cancel.
    int ModalResult() const { return FModalResult; }
    int CurrentStep() const { return FStep; }

protected:
    TWizardController();

    void AttachView(TFormWizardFrame* AView);
    void AttachCloseHandler();
    TFormWizardFrame* Frame() const { return FFrame; }

    void EnterStep(int AStep);
    // Enables the navigator for the step just entered.
    virtual void SetNavigator(int AStep) = 0;
    virtual void Next() = 0;
    virtual void Finish() = 0;
    virtual QString CancelQuestion() const = 0;
    void CloseWithResult(int AResult);
    // connect() of a signal to a handler that runs through the exception guard,
    // under this wizard's class name.
    template <class Sender, class Signal, class Body>
    QMetaObject::Connection OnSignal(const Sender* ASender, Signal ASignal, Body ABody) {
        return TExceptionGuard::Connect(ASender, ASignal, this,
                                        QString::fromLatin1(metaObject()->className()), std::move(ABody));
    }

private:
    void Back();
    void Cancel();
    void ViewClosed();

    QPointer<TFormWizardFrame> FFrame;
    TResultModalEvent FOnResult;
    int FModalResult = 0;
    int FStep = 0;
    bool FCloseHandlerAttached = false;
};
