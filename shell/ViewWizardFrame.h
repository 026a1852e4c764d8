#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class TIntlWizardFrame;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QVBoxLayout;

// The frame every set-up wizard shares: one page per step in a tab control without
// tab headers, a radio button per step that marks the current one and cannot be
// clicked, a status line and the navigator. A fixed-size window without title-bar
// buttons that closes only through CloseWizard and frees itself then.
class TFormWizardFrame : public QDialog {
    Q_OBJECT
public:
    explicit TFormWizardFrame(QWidget* AParent = nullptr);

    // Adds a step: its radio button and its page, for the caller to fill.
    QWidget* AddStep(const QString& ARadioName, const QString& APageName);
    QRadioButton* StepButton(int AStep) const { return FStepButtons.at(AStep); }
    void ShowStep(int AStep);
    // Shows a text in the status line for a while.
    void ShowStatus(const QString& AText);
    void CloseWizard();
    void ApplyFrameTexts(const TIntlWizardFrame& ATexts);

    QTabWidget* TabControl = nullptr;
    QLabel* LabelStatus = nullptr;
    QPushButton* BtnHelp = nullptr;
    QPushButton* BtnBack = nullptr;
    QPushButton* BtnNext = nullptr;
    QPushButton* BtnFinish = nullptr;
    QPushButton* BtnCancel = nullptr;

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    // Esc asks as Cancel does.
    void reject() override;

private:
    QVBoxLayout* FStepsLayout = nullptr;
    QList<QRadioButton*> FStepButtons;
    QTimer* FStatusTimer = nullptr;
    bool FMayClose = false;
};
