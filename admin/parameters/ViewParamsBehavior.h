#pragma once

#include "Corvelan.SettingsView.h"

// The behaviour parameters screen: four switches of the enterprise on the tab
// "Comportamiento".
class TParamsBehaviorView : public TFormSettingsView {
    Q_OBJECT

public:
    explicit TParamsBehaviorView(QWidget* AOwner = nullptr);

    TFlagCheckBox* CheckBoxSHOW_CUSTOMER_LIST_AUTO = nullptr;
    TFlagCheckBox* CheckBoxSHOW_SUPPLIER_LIST_AUTO = nullptr;
    TFlagCheckBox* CheckBoxSHOW_ITEM_LIST_AUTO = nullptr;
    TFlagCheckBox* CheckBoxDEPLOY_CONFIG_ON_ITEM_INSERT = nullptr;
};
