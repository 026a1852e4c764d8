#pragma once

#include "Corvelan.CustomView.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

// The three choices of one yes/no criterion.
struct TYesNoChoice {
    QGroupBox* Group = nullptr;
    QRadioButton* Yes = nullptr;
    QRadioButton* No = nullptr;
    QRadioButton* Indifferent = nullptr;
};

// The orders picker: the selection panel (add, title, count, clean-up, mark menu, help,
// search box, series and the three flags, and what the search leaves out) above the grid
// of orders.
class TListOrdersForBatchesView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TListOrdersForBatchesView(const QString& AName, QWidget* AOwner = nullptr);

    QGroupBox* ExpanderSelection = nullptr;
    QLabel* ImageModule = nullptr;
    QPushButton* BtnAddSelectedOrders = nullptr;
    QLabel* TextTitle = nullptr;
    QLabel* TextSelection = nullptr;
    QPushButton* BtnCleanupMarked = nullptr;
    QPushButton* BtnMenuCheckMark = nullptr;
    QToolButton* ImageHelp = nullptr;
    QLineEdit* EditSearchText = nullptr;
    QToolButton* ImageSearch = nullptr;
    QLabel* LabelSerial = nullptr;
    QComboBox* ComboBoxCD_SERIAL = nullptr;
    TYesNoChoice Claim;
    TYesNoChoice Urgent;
    TYesNoChoice Export;
    // What the search leaves out for its state; hidden when nothing.
    QLabel* TextLeftOut = nullptr;
    QTableView* Grid = nullptr;

    QMenu* PopupMenuCHECK_MARK = nullptr;
    QAction* MenuItemCheckAll = nullptr;
    QAction* MenuItemUncheckAll = nullptr;
    QAction* MenuItemToggleChecks = nullptr;

private:
    TYesNoChoice NewChoice(const QString& AName);
};
