#include "ViewConfigSearchs.h"

#include "Corvelan.FormControls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const char* const GroupTabNames[] = {"TabSheets", "TabSalesDocuments", "TabPurchaseDocuments"};
const char* const GroupControlNames[] = {"TabControlFichas", "TabControlDocumentosVenta",
                                         "TabControlDocumentosCompra"};

int GroupIndex(TConfigSearchsGroup AGroup) {
    return static_cast<int>(AGroup);
}

} // namespace

TConfigSearchsView::TConfigSearchsView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("ConfigSearchsView"));
    resize(640, 480);
    SetPosition(TFormPosition::poScreenCenter);
    auto* layout = new QHBoxLayout(Body());
    TabControl = NamedChild<QTabWidget>(Body(), QStringLiteral("TabControl"));
    layout->addWidget(TabControl, 1);
    BuildTabs();
    BuildButtons();
}

void TConfigSearchsView::BuildTabs() {
    for (int group = 0; group < 3; ++group) {
        GroupTabs[group] = NamedChild<QWidget>(TabControl, QString::fromLatin1(GroupTabNames[group]));
        auto* groupLayout = new QVBoxLayout(GroupTabs[group]);
        GroupControls[group] =
            NamedChild<QTabWidget>(GroupTabs[group], QString::fromLatin1(GroupControlNames[group]));
        groupLayout->addWidget(GroupControls[group]);
        TabControl->addTab(GroupTabs[group], QString());
    }
    for (const TConfigSearchsTab& tab : ConfigSearchsTabs()) {
        QTabWidget* control = GroupControls[GroupIndex(tab.Group)];
        QWidget* page = NamedChild<QWidget>(control, QStringLiteral("TabItem") + QLatin1String(tab.Name));
        auto* pageLayout = new QVBoxLayout(page);
        auto* tree = NamedChild<QTreeWidget>(page, QStringLiteral("TreeView") + QLatin1String(tab.Name));
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated(false);
        tree->setUniformRowHeights(true);
        pageLayout->addWidget(tree);
        control->addTab(page, QString());
        TabItems.push_back(page);
        Trees.push_back(tree);
    }
}

void TConfigSearchsView::BuildButtons() {
    auto* panel = new QVBoxLayout;
    ImageHelp = NewHelpIcon(Body());
    panel->addWidget(ImageHelp, 0, Qt::AlignRight);
    BtnModify = NamedChild<QPushButton>(Body(), QStringLiteral("BtnModify"));
    BtnAccept = NamedChild<QPushButton>(Body(), QStringLiteral("BtnAccept"));
    BtnCancel = NamedChild<QPushButton>(Body(), QStringLiteral("BtnCancel"));
    BtnCleanupInf = NamedChild<QPushButton>(Body(), QStringLiteral("BtnCleanupInf"));
    for (QPushButton* button : {BtnModify, BtnAccept, BtnCancel})
        panel->addWidget(button);
    panel->addStretch(1);
    panel->addWidget(BtnCleanupInf);
    static_cast<QHBoxLayout*>(Body()->layout())->addLayout(panel);
}

int TConfigSearchsView::ShownTab() const {
    const int group = TabControl->currentIndex();
    if (group < 0) return -1;
    const QWidget* page = GroupControls[group]->currentWidget();
    for (std::size_t i = 0; i < TabItems.size(); ++i)
        if (TabItems[i] == page) return static_cast<int>(i);
    return -1;
}

void TConfigSearchsView::ShowTab(int ATab) {
    QTabWidget* control = GroupControlOf(ATab);
    TabControl->setCurrentWidget(control->parentWidget());
    control->setCurrentWidget(TabItems[ATab]);
}

void TConfigSearchsView::SetTabsSwitchable(bool AValue) {
    TabControl->tabBar()->setEnabled(AValue);
    for (QTabWidget* control : GroupControls)
        control->tabBar()->setEnabled(AValue);
}

QTabWidget* TConfigSearchsView::GroupControlOf(int ATab) const {
    return GroupControls[GroupIndex(ConfigSearchsTabs()[ATab].Group)];
}
