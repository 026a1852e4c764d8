#pragma once

#include "Corvelan.ModuleController.h"
#include "IntlWizard.h"

#include <QPointer>

class QLibrary;
class TFormWizardCreateInvoicing;

// The new-enterprise wizard: asks for the code and the name of a further enterprise;
// Finish has its database built by the database program, registers it with the profile
// of the user USER in it and ends the program (exit code 99) so that it starts anew.
// Opened by class name; the enterprises screen follows its close.
class TWizardCreateInvoicingController : public TViewController {
    Q_OBJECT
public:
    enum TWizardStep { wsPresentation, wsEnterpriseName, wsFinalization };

    explicit TWizardCreateInvoicingController(TSetup& ASetup);

    void Run() override;
    // Called when the window closes: 2 after a confirmed Cancel.
    void SetOnResult(TResultModalEvent AValue) { FOnResult = std::move(AValue); }
    TFormWizardCreateInvoicing* WizardView() const;
    TWizardStep CurWizardStep() const { return FCurWizardStep; }
    bool EnterprisePreviuslyExists(const QString& ACode) const;

    static constexpr int ExitCodeAfterCreation = 99;
    static constexpr int MaxCodeLength = 12;
    static constexpr int MaxNameLength = 80;

protected:
    bool SavesViewLayout() const override { return false; }
    void ViewClosing() override;

private:
    void SetIntlViewTexts();
    void InitializeView();
    void SetCurWizardStep(TWizardStep AStep);
    void OnClick_BtnBack();
    void OnClick_BtnNext();
    void OnClick_BtnCancel();
    void OnClick_BtnFinish();
    // The checks of the identification page; false leaves the user there.
    bool IdentificationIsValid();
    void CreateEnterprise(const QString& ACode, const QString& AName, QLibrary& ALibrary);

    QPointer<TFormWizardCreateInvoicing> FView;
    TWizardStep FCurWizardStep = wsPresentation;
    TResultModalEvent FOnResult;
    int FOwnResult = 0;
    TIntlWizard FIntlWizard;
};
