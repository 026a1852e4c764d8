#include "ViewListMissingProperties.h"

#include "Corvelan.FormControls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TListMissingPropertiesView::TListMissingPropertiesView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setWindowTitle(QStringLiteral("Missing Properties"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    TreeViewProperties = NamedChild<QTreeWidget>(Body(), QStringLiteral("TreeViewProperties"));
    TreeViewProperties->setColumnCount(3);
    TreeViewProperties->setHeaderLabels(
        {QStringLiteral("Property"), QStringLiteral("Description"), QStringLiteral("Value")});
    TreeViewProperties->setRootIsDecorated(false);
    TreeViewProperties->setAlternatingRowColors(true);
    TreeViewProperties->header()->setStretchLastSection(true);
    BtnInclude = NamedChild<QPushButton>(Body(), QStringLiteral("BtnInclude"));
    BtnInclude->setText(QStringLiteral("Include Property"));
    ImageHelp = NewHelpIcon(Body());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImageHelp);
    buttons->addStretch(1);
    buttons->addWidget(BtnInclude);
    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(TreeViewProperties, 1);
    layout->addLayout(buttons);
    SetPosition(TFormPosition::poScreenCenter);
    resize(520, 360);
}
