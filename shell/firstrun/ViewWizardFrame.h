#pragma once

#include "Corvelan.CustomView.h"

#include <QList>
#include <QSize>

class QLabel;
class TIntlWizardFrame;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

// The frame every set-up wizard shares: one page per step in a tab control without
// tab headers, a radio button per step that marks the current one and cannot be
// clicked, the status line of the base form and the navigator (Esc is Cancel). A
// fixed-size window in the centre of the screen without title-bar buttons that closes
// only through CloseWizard (announced by Closing) and frees itself then.
class TFormWizardFrame : public TFormCustomView {
    Q_OBJECT
public:
    explicit TFormWizardFrame(QWidget* AParent = nullptr);

    // Adds a step: its radio button and its page, for the caller to fill.
    QWidget* AddStep(const QString& ARadioName, const QString& APageName);
    QRadioButton* StepButton(int AStep) const { return FStepButtons.at(AStep); }
    void ShowStep(int AStep);
    // Also Back enabled but on the first step, Next but on the last, Finish only on the last.
    void ShowStepAndNavigator(int AStep);
    // Shows a text in the status line for a while.
    void ShowStatus(const QString& AText) { ShowMessage(AText); }
    void CloseWizard();
    void ApplyFrameTexts(const TIntlWizardFrame& ATexts);
    // A wizard of another designed size, and its steps column's width.
    void SetClientSize(const QSize& ASize);
    void SetStepsWidth(int AWidth);

    QTabWidget* TabControl = nullptr;
    QLabel* LabelStatus = nullptr;
    QPushButton* BtnHelp = nullptr;
    QPushButton* BtnBack = nullptr;
    QPushButton* BtnNext = nullptr;
    QPushButton* BtnFinish = nullptr;
    QPushButton* BtnCancel = nullptr;

private:
    QWidget* FSteps = nullptr;
    QVBoxLayout* FStepsLayout = nullptr;
    QList<QRadioButton*> FStepButtons;
};
