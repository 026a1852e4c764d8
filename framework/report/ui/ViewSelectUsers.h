#pragma once

#include "Corvelan.CustomView.h"

class QLabel;
class QListWidget;
class QPushButton;

// The share window: the enterprise's users, each ticked when the report is active for him.
class TSelectUsersView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TSelectUsersView(QWidget* AOwner = nullptr);

    QLabel* TextHeader = nullptr;
    QListWidget* ListBox = nullptr;
    QPushButton* BtnShare = nullptr;
    QPushButton* BtnCancel = nullptr;
};
