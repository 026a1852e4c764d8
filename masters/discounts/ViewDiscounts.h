#pragma once

#include "ViewMasterData.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The discounts screen: code, name, percentage and the over-previous and financial
// flags.
class TDiscountsView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TDiscountsView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_DISCOUNT = nullptr;
    QLabel* LabelName = nullptr;
    QLineEdit* EditDS_DISCOUNT = nullptr;
    QLabel* LabelPercentage = nullptr;
    QLineEdit* EditPRC_DISCOUNT = nullptr;
    QCheckBox* CheckBoxOVER_PREVIOUS = nullptr;
    QCheckBox* CheckBoxFINANCIAL = nullptr;
};
