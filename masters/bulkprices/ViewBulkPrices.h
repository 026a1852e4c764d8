#pragma once

#include "Corvelan.CustomView.h"

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

// One criteria box with its label, its order box at its right end and, for a text
// criterion, its negation box.
struct TBulkPriceCriterion {
    QString Column;
    QLabel* Label = nullptr;
    QLineEdit* Edit = nullptr;
    QCheckBox* OrderBy = nullptr;
    QCheckBox* Not = nullptr; // none for a measure
};

// The bulk price editor: the criteria panel at the top, the buttons, and the price
// grid filling the rest. F5 runs the search while its button is enabled.
class TBulkPricesView : public TFormCustomView {
    Q_OBJECT

public:
    static constexpr int CriteriaCount = 10;

    explicit TBulkPricesView(QWidget* AOwner = nullptr);

    // The criterion of that column; null when there is none.
    const TBulkPriceCriterion* Criterion(const QString& AColumn) const;

    QGroupBox* PanelCriteria = nullptr;
    QLabel* TextTitle = nullptr;
    QLabel* TextSelection = nullptr;
    QToolButton* ImageHelp = nullptr;
    QLabel* LabelPriceSchema = nullptr;
    QComboBox* ComboBoxCD_SCHEMA = nullptr;
    std::array<TBulkPriceCriterion, CriteriaCount> Criteria;
    QCheckBox* CheckBoxWITHOUT_CONFIGURATION = nullptr;

    QPushButton* BtnExecuteSelect = nullptr;
    QPushButton* BtnSaveToDatabase = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnCleanupMarked = nullptr;
    QPushButton* BtnMenuCheckMark = nullptr;
    QPushButton* BtnMenuPercentages = nullptr;
    QPushButton* BtnMenuValues = nullptr;
    QPushButton* BtnMenuRounds = nullptr;
    QPushButton* BtnMenuFormula = nullptr;
    QTableView* Grid = nullptr;

    QMenu* PopupMenuCHECK_MARK = nullptr;
    QMenu* PopupMenuPercentages = nullptr;
    QMenu* PopupMenuValues = nullptr;
    QMenu* PopupMenuRounds = nullptr;
    QMenu* PopupMenuFormula = nullptr;
    QAction* MenuItemCheckAll = nullptr;
    QAction* MenuItemUncheckAll = nullptr;
    QAction* MenuItemToggleChecks = nullptr;
    QAction* MenuItemIncrementPercentage = nullptr;
    QAction* MenuItemDecrementPercentage = nullptr;
    QAction* MenuItemAssignTheNextValue = nullptr;
    QAction* MenuItemClearCurrentValue = nullptr;
    QAction* MenuItemIncrementCurrenValue = nullptr;
    QAction* MenuItemDecrementCurrentValue = nullptr;
    QAction* MenuItemGenerateRandomValues = nullptr;
    QAction* MenuItemRoundToInteger = nullptr;
    QAction* MenuItemApplyTheFormula = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildCriteria(QWidget* APanel);
    void BuildButtons(QWidget* AParent, class QBoxLayout* ALayout);
    void BuildMenus();
};
