#pragma once

#include "Corvelan.CustomView.h"

class QLabel;
class QPushButton;
class QToolButton;

// The information window: caption labels on the left, their values on the right.
class TInformationView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TInformationView(QWidget* AOwner = nullptr);

    QLabel* LabelProduct = nullptr;
    QLabel* LabelCD_PRODUCT = nullptr;
    QLabel* LabelVersion = nullptr;
    QLabel* LabelCUR_VERSION = nullptr;
    QLabel* LabelDatabase = nullptr;
    QLabel* LabelDB_TYPE = nullptr;
    QLabel* LabelCurrentEnterprise = nullptr;
    QLabel* LabelCD_ENTERPRISE = nullptr;
    QLabel* LabelCurrentUser = nullptr;
    QLabel* LabelUSER_LOGGED = nullptr;
    QLabel* LabelUserProfile = nullptr;
    QLabel* LabelCD_PROFILE = nullptr;
    QToolButton* ImageHelp = nullptr;
    QPushButton* BtnAccept = nullptr;
};
