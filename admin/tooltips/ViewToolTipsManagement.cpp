#include "ViewToolTipsManagement.h"

#include "Corvelan.FormControls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QTableView* ReadOnlyGrid(QWidget* AParent, const QString& AName, QStandardItemModel* AModel,
                         const QList<int>& AWidths) {
    auto* grid = NamedChild<QTableView>(AParent, AName);
    grid->setModel(AModel);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    for (int column = 0; column < AWidths.size(); ++column)
        grid->setColumnWidth(column, AWidths[column]);
    return grid;
}

} // namespace

TToolTipsManagementView::TToolTipsManagementView(QWidget* AOwner) : TFormCustomView(AOwner) {
    cdsModules = new QStandardItemModel(0, 1, this);
    cdsModules->setHorizontalHeaderLabels({QStringLiteral("MODULE")});
    cdsToolTips = new QStandardItemModel(0, 2, this);
    cdsToolTips->setHorizontalHeaderLabels({QStringLiteral("NAME"), QStringLiteral("TIP")});

    TabControl = NamedChild<QTabWidget>(Body(), QStringLiteral("TabControl"));
    TabSearch = NamedChild<QWidget>(TabControl, QStringLiteral("TabSearch"));
    TabEdit = NamedChild<QWidget>(TabControl, QStringLiteral("TabEdit"));
    TabControl->addTab(TabSearch, QStringLiteral("Search"));
    TabControl->addTab(TabEdit, QStringLiteral("Edit"));

    GridModules = ReadOnlyGrid(TabSearch, QStringLiteral("GridModules"), cdsModules, {150});
    ImageHelpSearch = NewHelpIcon(TabSearch, QStringLiteral("ImageHelpSearch"));
    auto* search = new QVBoxLayout(TabSearch);
    search->addWidget(GridModules, 1);
    search->addWidget(ImageHelpSearch, 0, Qt::AlignLeft);

    GridToolTips = ReadOnlyGrid(TabEdit, QStringLiteral("GridToolTips"), cdsToolTips, {250, 500});
    ImageHelp = NewHelpIcon(TabEdit);
    BtnModify = NamedChild<QPushButton>(TabEdit, QStringLiteral("BtnModify"));
    BtnAccept = NamedChild<QPushButton>(TabEdit, QStringLiteral("BtnAccept"));
    BtnCancel = NamedChild<QPushButton>(TabEdit, QStringLiteral("BtnCancel"));
    BtnModify->setText(QStringLiteral("Editar"));
    BtnAccept->setText(QStringLiteral("Aceptar"));
    BtnCancel->setText(QStringLiteral("Cancelar"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImageHelp);
    buttons->addStretch(1);
    for (QPushButton* button : {BtnModify, BtnCancel, BtnAccept})
        buttons->addWidget(button);
    auto* edit = new QVBoxLayout(TabEdit);
    edit->addWidget(GridToolTips, 1);
    edit->addLayout(buttons);

    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(TabControl);
    BindKey(TFormKey::fkModify, BtnModify);
    BindKey(TFormKey::fkAccept, BtnAccept);
    BindKey(TFormKey::fkCancel, BtnCancel);
    resize(820, 460);
}
