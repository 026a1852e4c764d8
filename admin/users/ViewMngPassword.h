#pragma once

#include "Corvelan.CustomView.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The password change dialog: the new password typed twice. A tool window that stays
// on top, in the centre of the screen; Enter accepts and Esc cancels.
class TMngPasswordView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TMngPasswordView(QWidget* AOwner = nullptr);

    QLabel* LabelTitleText = nullptr;
    QLabel* LabelEditPassword = nullptr;
    QLabel* LabelEditRepeat = nullptr;
    QLineEdit* EditPASSWORD_1 = nullptr;
    QLineEdit* EditPASSWORD_2 = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ImageHelp = nullptr;
};
