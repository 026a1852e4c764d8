#pragma once

#include "ViewMasterData.h"

#include <QTreeWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
// The family tree: a dragged item carries its family's class name and code.
class TFamiliesTree : public QTreeWidget {
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;
    static constexpr int CodeRole = Qt::UserRole + 1;

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& AItems) const override;
};

// The families screen: the family tree with check boxes on the search page, and on
// the edit page the family's code, description and property group with the tree of
// the property types it has and inherits.
class TFamiliesView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TFamiliesView(QWidget* AOwner = nullptr);

    TFamiliesTree* TreeView = nullptr;
    QMenu* PopupMenuItems = nullptr;
    QAction* MenuItemInsertAsChilds = nullptr;
    QAction* MenuItemSetItemToRoot = nullptr;

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_FAMILY = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_FAMILY = nullptr;
    QLabel* LabelPropertyGroup = nullptr;
    QComboBox* ComboBoxCD_PROPERTY_GROUP = nullptr;
    QComboBox* ComboBoxDS_PROPERTY_GROUP = nullptr;
    QPushButton* BtnListPropertyGroups = nullptr;
    QTreeWidget* TreeViewProperties = nullptr;
};
