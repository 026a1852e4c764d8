#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

// The progress window: a small always-on-top tool window with a description line,
// a bar with its percentage, the current sub-task, an optional busy animation, an
// optional Cancel button and an optional help icon. Its controller drives it.
class TShowProgressView : public QWidget {
    Q_OBJECT

public:
    explicit TShowProgressView(QWidget* parent = nullptr);

    // Left margin of the description, the bar and the sub-task line.
    void SetContentLeftMargin(int margin);
    // Whether the user may close the window (the close icon is shown).
    void SetUserClose(bool allowed);

    QProgressBar* AniIndicator = nullptr;
    QWidget* LayoutRoot = nullptr;
    QLabel* TextTaskDescription = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* TextPercent = nullptr;
    QWidget* LayoutBottom = nullptr;
    QLabel* TextCurrentSubtask = nullptr;
    QPushButton* BtnCancel = nullptr;
    QToolButton* ImageHelp = nullptr;

signals:
    // The window is closing (by the program or, when allowed, by the user).
    void FormClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildRoot();
    bool FUserClose = false;
};
