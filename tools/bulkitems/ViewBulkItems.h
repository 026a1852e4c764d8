#pragma once

#include "Corvelan.BulkScreenView.h"

class QCheckBox;
class QMenu;

// The bulk items screen: the criteria with their column menus at the top, the buttons,
// and the result grid (or the text of the last query) filling the rest.
class TBulkItemsView : public TBulkScreenView {
    Q_OBJECT

public:
    explicit TBulkItemsView(QWidget* AOwner = nullptr);

    QCheckBox* CheckBoxWITHOUT_CONFIGURATION = nullptr;

    QMenu* PopupMenuCD_ITEM = nullptr;
    QMenu* PopupMenuDS_ITEM = nullptr;
    QMenu* PopupChangeValue = nullptr;
    QMenu* PopupMenuMNF_PATH = nullptr;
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

private:
    void BuildCriteria(QWidget* APanel);
    void BuildMenus();
};
