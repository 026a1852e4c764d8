#pragma once

#include "Corvelan.CustomView.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The issue report window (texts in Spanish in every language): what went wrong for
// the user to describe, a reply address, the fixed-layout data of the failure, and
// the buttons to notify support, configure the mail account or continue working.
class TIssueReportingView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TIssueReportingView(QWidget* AOwner = nullptr);

    QWidget* LayoutRoot = nullptr;
    QLabel* LabelHeading = nullptr;
    QPlainTextEdit* EditDESCRIPTION = nullptr;
    QLineEdit* EditEMAIL = nullptr;
    QPlainTextEdit* MemoIssueText = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BtnNotify = nullptr;
    QPushButton* BtnContinue = nullptr;
    QPushButton* BtnConfigEmail = nullptr;
    QPushButton* ImageHelpEdit = nullptr;
};
