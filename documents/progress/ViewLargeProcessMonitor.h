#pragma once

#include "Corvelan.CustomView.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

// The progress window of a long loop: a message line with the help icon, the bar with
// its percentage and Cancel. A tool window on top of the others, centred on the desktop.
class TLargeProcessMonitorView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TLargeProcessMonitorView(QWidget* AOwner = nullptr);

    QLabel* Text = nullptr;
    QToolButton* ImageHelp = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* TextPercent = nullptr;
    QPushButton* BtnCancel = nullptr;
};
