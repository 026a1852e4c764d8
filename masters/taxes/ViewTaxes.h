#pragma once

#include "ViewMasterData.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The taxes screen: code, description, tax and surcharge percentages, the special
// flag and the effective dates.
class TTaxesView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TTaxesView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_TAX = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_TAX = nullptr;
    QLabel* LabelPercentage = nullptr;
    QLineEdit* EditPRC_TAX = nullptr;
    QLabel* LabelSurcharge = nullptr;
    QLineEdit* EditPRC_SURCHARGE = nullptr;
    QCheckBox* CheckBoxSPECIAL = nullptr;
    QLabel* LabelFirstDayEffective = nullptr;
    QLineEdit* EditDTE_INI_EFFECT = nullptr;
    QLabel* LabelLastDayEffective = nullptr;
    QLineEdit* EditDTE_END_EFFECT = nullptr;
};
