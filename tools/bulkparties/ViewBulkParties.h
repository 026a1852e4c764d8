#pragma once

#include "Corvelan.BulkScreenView.h"

#include <QList>

class QBoxLayout;
class QMenu;

// A grid column's menu button.
struct TBulkPartyMenuButton {
    QString Column;
    QPushButton* Button = nullptr;
};

// The bulk customers or suppliers screen: the selection panel, the buttons, the column
// menu buttons and the grid, with the statement memo in the grid's place when asked.
// The party's code and name columns name the code and name controls (EditCD_CUSTOMER,
// BtnMenuDS_SUPPLIER, ...).
class TBulkPartiesView : public TBulkScreenView {
    Q_OBJECT

public:
    // AMenuColumns: the columns after the code and name that have a value menu.
    TBulkPartiesView(const QString& AName, const QString& AKeyField, const QString& ANameField,
                     const QStringList& AMenuColumns, QWidget* AOwner = nullptr);

    QPushButton* MenuButton(const QString& AColumn) const;

    QList<TBulkPartyMenuButton> MenuButtons;

    QMenu* PopupMenuCode = nullptr;
    QMenu* PopupMenuName = nullptr;
    QMenu* PopupChangeValue = nullptr;
    QAction* MenuItemCopyToNewCodes = nullptr;
    QAction* MenuItemDeleteListed = nullptr;
    QAction* MenuItemRemoveFirstCaseOf = nullptr;
    QAction* MenuItemReplaceTextBy = nullptr;
    QAction* MenuItemAddATextAt = nullptr;
    QAction* MenuItemAssignTheNextValue = nullptr;
    QAction* MenuItemClearCurrentValue = nullptr;

private:
    void BuildSelection(const QString& AKeyField, const QString& ANameField);
    void BuildMenuButtons(QBoxLayout* ALayout, const QString& AKeyField, const QString& ANameField,
                          const QStringList& AMenuColumns);
    void BuildMenus(const QString& AKeyField, const QString& ANameField);
};
