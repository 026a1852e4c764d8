#pragma once

#include "WizardQuestions.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class TFormWizardFrame;

// How a dialog reports to its opener: 1 after Accept or Finish, 2 after Cancel.
using TResultModalEvent = std::function<void(QObject* Sender, int ReturnValue)>;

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
    void SetQuestions(std::unique_ptr<TWizardQuestions> AValue) { FQuestions = std::move(AValue); }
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

private:
    void Back();
    void Cancel();
    void ViewClosed();

    QPointer<TFormWizardFrame> FFrame;
    TResultModalEvent FOnResult;
    std::unique_ptr<TWizardQuestions> FQuestions;
    int FModalResult = 0;
    int FStep = 0;
};
