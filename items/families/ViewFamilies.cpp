#include "ViewFamilies.h"

#include "Corvelan.RecordMime.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

namespace {

template <class TTree = QTreeWidget> TTree* Tree(QWidget* AParent, const QString& AName) {
    auto* tree = new TTree(AParent);
    tree->setObjectName(AName);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->header()->setStretchLastSection(true);
    return tree;
}

} // namespace

QStringList TFamiliesTree::mimeTypes() const {
    return {RecordMime::MimeType()};
}

QMimeData* TFamiliesTree::mimeData(const QList<QTreeWidgetItem*>& AItems) const {
    if (AItems.isEmpty()) return nullptr;
    return RecordMime::Create(QStringLiteral("TFamilyOrm"), AItems.first()->data(0, CodeRole).toString());
}

TFamiliesView::TFamiliesView(QWidget* AOwner) : TMasterDataView(AOwner) {
    GridMain->setObjectName(QStringLiteral("GridMain"));
    GridMain->hide();
    TreeView = Tree<TFamiliesTree>(SearchPage, QStringLiteral("TreeView"));
    TreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeView->setDragEnabled(true);
    TreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    static_cast<QBoxLayout*>(SearchPage->layout())->insertWidget(1, TreeView, 1);
    PopupMenuItems = new QMenu(TreeView);
    PopupMenuItems->setObjectName(QStringLiteral("PopupMenuItems"));
    MenuItemInsertAsChilds = PopupMenuItems->addAction(QString());
    MenuItemInsertAsChilds->setObjectName(QStringLiteral("MenuItemInsertAsChilds"));
    MenuItemSetItemToRoot = PopupMenuItems->addAction(QString());
    MenuItemSetItemToRoot->setObjectName(QStringLiteral("MenuItemSetItemToRoot"));

    EditCD_FAMILY = new QLineEdit;
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_FAMILY, QStringLiteral("EditCD_FAMILY"));
    EditDS_FAMILY = new QLineEdit;
    LabelDescription =
        AddEditor(QStringLiteral("LabelDescription"), EditDS_FAMILY, QStringLiteral("EditDS_FAMILY"));
    auto* group = new QWidget;
    auto* groupRow = new QHBoxLayout(group);
    groupRow->setContentsMargins(0, 0, 0, 0);
    ComboBoxCD_PROPERTY_GROUP = new QComboBox(group);
    ComboBoxCD_PROPERTY_GROUP->setObjectName(QStringLiteral("ComboBoxCD_PROPERTY_GROUP"));
    ComboBoxDS_PROPERTY_GROUP = new QComboBox(group);
    ComboBoxDS_PROPERTY_GROUP->setObjectName(QStringLiteral("ComboBoxDS_PROPERTY_GROUP"));
    for (QComboBox* combo : {ComboBoxCD_PROPERTY_GROUP, ComboBoxDS_PROPERTY_GROUP})
        combo->setAcceptDrops(true);
    BtnListPropertyGroups = new QPushButton(QStringLiteral("..."), group);
    BtnListPropertyGroups->setObjectName(QStringLiteral("BtnListPropertyGroups"));
    groupRow->addWidget(ComboBoxCD_PROPERTY_GROUP);
    groupRow->addWidget(ComboBoxDS_PROPERTY_GROUP, 1);
    groupRow->addWidget(BtnListPropertyGroups);
    LabelPropertyGroup =
        AddEditor(QStringLiteral("LabelPropertyGroup"), group, QStringLiteral("PanelPropertyGroup"));
    TreeViewProperties = Tree(EditFields, QStringLiteral("TreeViewProperties"));
    EditorsLayout()->addRow(TreeViewProperties);
}
