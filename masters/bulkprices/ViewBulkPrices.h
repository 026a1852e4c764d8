#pragma once

#include "Corvelan.BulkScreenView.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;

// The bulk price editor: the criteria panel at the top, the buttons, and the price
// grid filling the rest.
class TBulkPricesView : public TBulkScreenView {
    Q_OBJECT

public:
    explicit TBulkPricesView(QWidget* AOwner = nullptr);

    QLabel* LabelPriceSchema = nullptr;
    QComboBox* ComboBoxCD_SCHEMA = nullptr;
    QCheckBox* CheckBoxWITHOUT_CONFIGURATION = nullptr;

    QPushButton* BtnMenuPercentages = nullptr;
    QPushButton* BtnMenuValues = nullptr;
    QPushButton* BtnMenuRounds = nullptr;
    QPushButton* BtnMenuFormula = nullptr;

    QMenu* PopupMenuPercentages = nullptr;
    QMenu* PopupMenuValues = nullptr;
    QMenu* PopupMenuRounds = nullptr;
    QMenu* PopupMenuFormula = nullptr;
    QAction* MenuItemIncrementPercentage = nullptr;
    QAction* MenuItemDecrementPercentage = nullptr;
    QAction* MenuItemAssignTheNextValue = nullptr;
    QAction* MenuItemClearCurrentValue = nullptr;
    QAction* MenuItemIncrementCurrenValue = nullptr;
    QAction* MenuItemDecrementCurrentValue = nullptr;
    QAction* MenuItemGenerateRandomValues = nullptr;
    QAction* MenuItemRoundToInteger = nullptr;
    QAction* MenuItemApplyTheFormula = nullptr;

private:
    void BuildCriteria(QWidget* APanel);
    void BuildButtons();
    void BuildMenus();
};
