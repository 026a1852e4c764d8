#pragma once

#include "ViewMasterData.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The price-schema screen: code, description, point value, price type, application,
// the tax by code, description and percentage, and the active and default flags.
class TPriceSchemaView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TPriceSchemaView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_SCHEMA = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_SCHEMA = nullptr;
    QLabel* LabelPriPointValue = nullptr;
    QLineEdit* EditPRI_POINT_VALUE = nullptr;
    QLabel* LabelPriceType = nullptr;
    QComboBox* ComboBoxPRICE_TYPE = nullptr;
    QLabel* LabelApplyTo = nullptr;
    QComboBox* ComboBoxAPPLY_TO = nullptr;
    QLabel* LabelTAX = nullptr;
    QComboBox* ComboBoxCD_TAX = nullptr;
    QLabel* LabelTaxDescription = nullptr;
    QComboBox* ComboBoxDS_TAX = nullptr;
    QComboBox* ComboBoxPRC_TAX = nullptr;
    QCheckBox* CheckBoxACTIVE = nullptr;
    QCheckBox* CheckBoxIS_DEFAULT = nullptr;
};
