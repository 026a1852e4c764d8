#pragma once

#include "Corvelan.CustomView.h"

#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

// One criterion of the bulk items search: its label, its box with the order box at its
// right end, its negation box (none for a dimension) and the menu button of its column.
struct TBulkItemCriterion {
    QString Column;
    QLabel* Label = nullptr;
    QLineEdit* Edit = nullptr;
    QCheckBox* OrderBy = nullptr;
    QCheckBox* Not = nullptr;
    QPushButton* Menu = nullptr;
};

// The bulk items screen: the criteria with their column menus at the top, the buttons,
// and the result grid (or the text of the last query) filling the rest. F5 runs the
// search while its button is enabled.
class TBulkItemsView : public TFormCustomView {
    Q_OBJECT

public:
    static constexpr int CriteriaCount = 10;

    explicit TBulkItemsView(QWidget* AOwner = nullptr);

    // The criterion of that column; null when there is none.
    const TBulkItemCriterion* Criterion(const QString& AColumn) const;

    QGroupBox* PanelCriteria = nullptr;
    QLabel* TextTitle = nullptr;
    QLabel* TextSelection = nullptr;
    QToolButton* ImageHelp = nullptr;
    std::array<TBulkItemCriterion, CriteriaCount> Criteria;
    QCheckBox* CheckBoxWITHOUT_CONFIGURATION = nullptr;

    QPushButton* BtnExecuteSelect = nullptr;
    QPushButton* BtnSaveToDatabase = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnViewQuery = nullptr;
    QPushButton* BtnCleanupPrevExists = nullptr;
    QPushButton* BtnCleanupMarked = nullptr;
    QPushButton* BtnMenuCheckMark = nullptr;
    QTableView* Grid = nullptr;
    QPlainTextEdit* Memo = nullptr;

    QMenu* PopupMenuCHECK_MARK = nullptr;
    QMenu* PopupMenuCD_ITEM = nullptr;
    QMenu* PopupMenuDS_ITEM = nullptr;
    QMenu* PopupChangeValue = nullptr;
    QMenu* PopupMenuMNF_PATH = nullptr;
    QAction* MenuItemCheckAll = nullptr;
    QAction* MenuItemUncheckAll = nullptr;
    QAction* MenuItemToggleChecks = nullptr;
    QAction* MenuItemCopyItems = nullptr;
    QAction* MenuItemDeleteItems = nullptr;
    QAction* MenuItemCopyConfigurationFrom = nullptr;
    QAction* MenuItemDeleteConfiguration = nullptr;
    QAction* MenuItemRemoveFirstCaseOf = nullptr;
    QAction* MenuItemReplaceTextBy = nullptr;
    QAction* MenuItemAddATextAt = nullptr;
    QAction* MenuItemAskForNewValue = nullptr;
    QAction* MenuItemConfirmClear = nullptr;
    QAction* MenuItemPathReplaceTextBy = nullptr;
    QAction* MenuItemPathAddATextAt = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildCriteria(QWidget* APanel);
    void BuildButtons(QWidget* AParent, class QBoxLayout* ALayout);
    void BuildMenus();
};
