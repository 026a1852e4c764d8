#include "ViewPropertyGroups.h"

#include "Corvelan.FormControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TPropertyGroupsView::TPropertyGroupsView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("PropertyGroupsView"));
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_PROPERTY_GROUP = new QLineEdit,
                          QStringLiteral("EditCD_PROPERTY_GROUP"));
    LabelDescription = AddEditor(QStringLiteral("LabelDescription"), EditDS_PROPERTY_GROUP = new QLineEdit,
                                 QStringLiteral("EditDS_PROPERTY_GROUP"));
    AddEditor(BtnSynchronize = new QPushButton, QStringLiteral("BtnSynchronize"));

    auto* members = new QWidget;
    auto* layout = new QVBoxLayout(members);
    layout->setContentsMargins(0, 0, 0, 0);
    LabelProperties = NamedChild<QLabel>(members, QStringLiteral("LabelProperties"));
    auto* header = new QHBoxLayout;
    LabelHeaderCode = NamedChild<QLabel>(members, QStringLiteral("LabelHeaderCode"));
    LabelHeaderDescription = NamedChild<QLabel>(members, QStringLiteral("LabelHeaderDescription"));
    BtnInclude = NamedChild<QPushButton>(members, QStringLiteral("BtnInclude"));
    BtnExclude = NamedChild<QPushButton>(members, QStringLiteral("BtnExclude"));
    BtnInclude->setText(QStringLiteral("+"));
    BtnExclude->setText(QStringLiteral("-"));
    LabelHeaderCode->setFixedWidth(140);
    header->addWidget(LabelHeaderCode);
    header->addWidget(LabelHeaderDescription, 1);
    header->addWidget(BtnInclude);
    header->addWidget(BtnExclude);
    TreeProperties = NamedChild<QTableView>(members, QStringLiteral("TreeProperties"));
    TreeProperties->horizontalHeader()->hide();
    TreeProperties->horizontalHeader()->setStretchLastSection(true);
    TreeProperties->verticalHeader()->hide();
    TreeProperties->setShowGrid(false);
    TreeProperties->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeProperties->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeProperties->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(LabelProperties);
    layout->addLayout(header);
    layout->addWidget(TreeProperties, 1);
    AddEditor(members, QStringLiteral("PanelProperties"));
}
