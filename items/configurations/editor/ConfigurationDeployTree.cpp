#include "ConfigurationDeployTree.h"

#include "ConfigurationsHost.h"
#include "ConfigurationsTreeDelegate.h"
#include "ConfigurationsTreeModel.h"
#include "ViewConfigurations.h"

#include <QHeaderView>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>

TConfigurationDeployTree::TConfigurationDeployTree(const TConfigurationsHost& AHost,
                                                   TConfigurationsTreeModel& AModel)
    : FHost(AHost), FModel(AModel) {}

void TConfigurationDeployTree::Attach(TRowButton AOnButton) {
    FOnButton = std::move(AOnButton);
    QTreeView* tree = FHost.View()->TreeViewDeploy;
    tree->setModel(&FModel);
    tree->setItemDelegate(new TConfigurationsTreeDelegate(tree));
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    TConfigurationsView* v = FHost.View();
    FHost.Connect(tree, &QWidget::customContextMenuRequested, [v, tree](const QPoint& APoint) {
        v->PopupMenuTreeViewItem->popup(tree->viewport()->mapToGlobal(APoint));
    });
    FHost.Connect(v->ImageComponents, &QAbstractButton::clicked, [this] { ToggleAll(); });
    FHost.Connect(v->ImageColapseAll, &QAbstractButton::clicked, [this] { CollapseAll(); });
    FHost.Connect(v->ImageExpandAll, &QAbstractButton::clicked, [this] { ExpandAll(); });
}

bool TConfigurationDeployTree::Refresh(const TConfigMemberOrm::TMembers* AMembers) {
    TConfigurationsView* v = FHost.View();
    FModel.Reset(AMembers);
    InstallRowButtons();
    v->WidenDeployTree();
    if (FModel.rowCount() == 0) return false;
    v->TreeViewDeploy->setCurrentIndex(FModel.index(0, 0));
    return true;
}

void TConfigurationDeployTree::InstallRowButtons() {
    ::InstallRowButtons(*FHost.View()->TreeViewDeploy, FModel,
                        [this](const QString& AButton, const QModelIndex& ARow) {
                            FHost.Guard([&] {
                                Select(ARow.siblingAtColumn(0));
                                FOnButton(AButton, ARow);
                            });
                        });
}

QModelIndex TConfigurationDeployTree::SelectedRow() const {
    return FHost.View() ? FHost.View()->TreeViewDeploy->currentIndex().siblingAtColumn(0) : QModelIndex();
}

bool TConfigurationDeployTree::SelectedIsFirstLevel() const {
    const QModelIndex row = SelectedRow();
    return row.isValid() && FModel.Level(row) == 1;
}

void TConfigurationDeployTree::Select(const QModelIndex& ARow) {
    FHost.View()->TreeViewDeploy->setCurrentIndex(ARow);
}

void TConfigurationDeployTree::SelectNone() {
    FHost.View()->TreeViewDeploy->selectionModel()->clear();
}

void TConfigurationDeployTree::Collapse(const QModelIndex& ARow) {
    FHost.View()->TreeViewDeploy->collapse(ARow);
}

void TConfigurationDeployTree::ToggleAll() {
    if (FHost.View()->Mode() != TMode::fmView) return;
    if (FExpanded)
        CollapseAll();
    else
        ExpandAll();
    FExpanded = !FExpanded;
}

void TConfigurationDeployTree::CollapseAll() {
    FHost.View()->TreeViewDeploy->collapseAll();
}

void TConfigurationDeployTree::ExpandAll() {
    FHost.View()->TreeViewDeploy->expandAll();
}
