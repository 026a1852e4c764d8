#pragma once

#include "Corvelan.CustomView.h"

#include <QList>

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

// One criteria field of the selection panel: its label, its edit with the order box at
// its right end, and the negation box of the code and name criteria.
struct TBulkPartyCriterionControls {
    QString Column;
    QLabel* Label = nullptr;
    QLineEdit* Edit = nullptr;
    QCheckBox* OrderBy = nullptr;
    QCheckBox* Not = nullptr; // none for his code, fiscal id and contact
};

// A grid column's menu button.
struct TBulkPartyMenuButton {
    QString Column;
    QPushButton* Button = nullptr;
};

// The bulk customers or suppliers screen: the selection panel, the buttons, the column
// menu buttons and the grid, with the statement memo in the grid's place when asked.
// The party's code and name columns name the code and name controls (EditCD_CUSTOMER,
// BtnMenuDS_SUPPLIER, ...). F5 runs the search while its button is enabled.
class TBulkPartiesView : public TFormCustomView {
    Q_OBJECT

public:
    // AMenuColumns: the columns after the code and name that have a value menu.
    TBulkPartiesView(const QString& AName, const QString& AKeyField, const QString& ANameField,
                     const QStringList& AMenuColumns, QWidget* AOwner = nullptr);

    const TBulkPartyCriterionControls* Criterion(const QString& AColumn) const;
    QPushButton* MenuButton(const QString& AColumn) const;

    QGroupBox* ExpanderSelection = nullptr;
    QLabel* TextTitle = nullptr;
    QLabel* TextSelection = nullptr;
    QToolButton* ImageHelp = nullptr;
    QList<TBulkPartyCriterionControls> Criteria;

    QPushButton* BtnExecuteSelect = nullptr;
    QPushButton* BtnSaveToDatabase = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnViewQuery = nullptr;
    QPushButton* BtnCleanupPrevExists = nullptr;
    QPushButton* BtnCleanupMarked = nullptr;
    QPushButton* BtnMenuCheckMark = nullptr;
    QList<TBulkPartyMenuButton> MenuButtons;
    QTableView* Grid = nullptr;
    QPlainTextEdit* Memo = nullptr;

    QMenu* PopupMenuCHECK_MARK = nullptr;
    QMenu* PopupMenuCode = nullptr;
    QMenu* PopupMenuName = nullptr;
    QMenu* PopupChangeValue = nullptr;
    QAction* MenuItemCheckAll = nullptr;
    QAction* MenuItemUncheckAll = nullptr;
    QAction* MenuItemToggleChecks = nullptr;
    QAction* MenuItemCopyToNewCodes = nullptr;
    QAction* MenuItemDeleteListed = nullptr;
    QAction* MenuItemRemoveFirstCaseOf = nullptr;
    QAction* MenuItemReplaceTextBy = nullptr;
    QAction* MenuItemAddATextAt = nullptr;
    QAction* MenuItemAssignTheNextValue = nullptr;
    QAction* MenuItemClearCurrentValue = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSelection(const QString& AKeyField, const QString& ANameField);
    void BuildButtons(class QBoxLayout* ALayout);
    void BuildMenuButtons(class QBoxLayout* ALayout, const QString& AKeyField, const QString& ANameField,
                          const QStringList& AMenuColumns);
    void BuildMenus(const QString& AKeyField, const QString& ANameField);
};
