#pragma once

#include "Corvelan.CustomView.h"

class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QToolButton;

// The tooltip texts screen: the modules on the tab "Search", the control names
// and texts of the chosen module on the tab "Edit"; both grids read only.
class TToolTipsManagementView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TToolTipsManagementView(QWidget* AOwner = nullptr);

    QTabWidget* TabControl = nullptr;
    QWidget* TabSearch = nullptr;
    QWidget* TabEdit = nullptr;
    QTableView* GridModules = nullptr;
    QTableView* GridToolTips = nullptr;
    QStandardItemModel* cdsModules = nullptr;
    QStandardItemModel* cdsToolTips = nullptr;
    QPushButton* BtnModify = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnCancel = nullptr;
    QToolButton* ImageHelp = nullptr;
    QToolButton* ImageHelpSearch = nullptr;
};
