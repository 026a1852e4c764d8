#pragma once

#include "ViewMasterData.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The property types screen: code, description, the data type as four radio buttons,
// the limits of a value, its range and default, Allow Null and With Sign.
class TPropertyTypesView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TPropertyTypesView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_PROPERTY_TYPE = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_PROPERTY_TYPE = nullptr;
    QGroupBox* GroupDataType = nullptr;
    QRadioButton* RadioNumeric = nullptr;
    QRadioButton* RadioInteger = nullptr;
    QRadioButton* RadioString = nullptr;
    QRadioButton* RadioBoolean = nullptr;
    QLabel* LabelMaxLength = nullptr;
    QLineEdit* EditMAX_LENGTH = nullptr;
    QLabel* LabelMinValue = nullptr;
    QLineEdit* EditVALUE_MIN = nullptr;
    QLabel* LabelMaxValue = nullptr;
    QLineEdit* EditVALUE_MAX = nullptr;
    QLabel* LabelDecimals = nullptr;
    QLineEdit* EditDECIMAL_POSITIONS = nullptr;
    QLabel* LabelValueRange = nullptr;
    QLineEdit* EditVALUE_RANGE = nullptr;
    QLabel* LabelDefaultValue = nullptr;
    QLineEdit* EditDEFAULT_VALUE = nullptr;
    QCheckBox* CheckALLOW_NULL = nullptr;
    QCheckBox* CheckWITH_SIGN = nullptr;
};
