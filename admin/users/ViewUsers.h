#pragma once

#include "ViewAdminScreen.h"

class QCheckBox;

// The users screen: the users on the search page; on the edit page the user's
// code, description and flags, the password buttons and the profile the user
// holds in each enterprise.
class TUsersView : public TAdminScreenView {
    Q_OBJECT

public:
    explicit TUsersView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_USER = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_USER = nullptr;
    QCheckBox* CheckBoxADMINISTRATOR = nullptr;
    QCheckBox* CheckBoxRESET_PWD_NT = nullptr;
    QToolButton* BtnRESET_PWD = nullptr;
    QToolButton* BtnChangePassword = nullptr;
};
