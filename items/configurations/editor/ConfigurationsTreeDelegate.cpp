#include "ConfigurationsTreeDelegate.h"

#include "ConfigurationsTreeModel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QTreeView>

namespace {

QColor StateColor(const QString& AImage) {
    if (AImage == QLatin1String("img_modified")) return QColor(230, 160, 0);
    if (AImage == QLatin1String("img_new")) return QColor(40, 160, 60);
    if (AImage == QLatin1String("img_deleted")) return QColor(200, 40, 40);
    if (AImage == QLatin1String("img_unknown")) return QColor(128, 128, 128);
    return QColor(70, 120, 200);
}

} // namespace

void TConfigurationsTreeDelegate::paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
                                        const QModelIndex& AIndex) const {
    if (AIndex.column() != TConfigurationsTreeModel::colText) {
        QStyledItemDelegate::paint(APainter, AOption, AIndex);
        return;
    }
    QStyleOptionViewItem option(AOption);
    const int mark = option.rect.height() / 2;
    option.rect.adjust(mark + 4, 0, 0, 0);
    QStyledItemDelegate::paint(APainter, option, AIndex);
    APainter->save();
    APainter->setRenderHint(QPainter::Antialiasing);
    APainter->setBrush(StateColor(AIndex.data(TConfigurationsTreeModel::StateImageRole).toString()));
    APainter->setPen(Qt::NoPen);
    APainter->drawEllipse(QRect(AOption.rect.left() + 2, AOption.rect.center().y() - mark / 2, mark, mark));
    if (AIndex.data(TConfigurationsTreeModel::ErrorVisibleRole).toBool()) {
        const QRect overlay = option.rect.adjusted(0, 1, 0, -1);
        APainter->setBrush(QColor(255, 220, 220, 230));
        APainter->setPen(QColor(200, 0, 0));
        APainter->drawRect(overlay);
        APainter->drawText(overlay.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                           AIndex.data(TConfigurationsTreeModel::ErrorTextRole).toString());
    }
    APainter->restore();
}

QSize TConfigurationsTreeDelegate::sizeHint(const QStyleOptionViewItem& AOption,
                                            const QModelIndex& AIndex) const {
    QSize size = QStyledItemDelegate::sizeHint(AOption, AIndex);
    size.setHeight(RowHeight);
    return size;
}

TConfigRowButtons::TConfigRowButtons(const QModelIndex& ARow, TClicked AClicked, QWidget* AParent)
    : QWidget(AParent), FRow(ARow) {
    setObjectName(TConfigurationsTreeModel::ComponentStyle);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    static const char* const Buttons[][2] = {
        {"BtnModifyLine", "M"}, {"BtnDetailLine", "D"}, {"BtnDeleteLine", "X"}, {"BtnCloneLine", "C"}};
    for (const auto& button : Buttons) {
        auto* tool = new QToolButton(this);
        const QString name = QLatin1String(button[0]);
        tool->setObjectName(name);
        tool->setText(QLatin1String(button[1]));
        tool->setAutoRaise(true);
        tool->setFixedSize(TConfigurationsTreeDelegate::RowHeight,
                           TConfigurationsTreeDelegate::RowHeight - 1);
        connect(tool, &QToolButton::clicked, this, [this, name, AClicked] {
            if (FRow.isValid()) AClicked(name, FRow);
        });
        layout->addWidget(tool);
    }
    layout->addStretch();
}

void InstallRowButtons(QTreeView& ATree, const TConfigurationsTreeModel& AModel,
                       const TConfigRowButtons::TClicked& AClicked) {
    for (int row = 0; row < AModel.rowCount(); ++row) {
        const QModelIndex cell = AModel.index(row, TConfigurationsTreeModel::colButtons);
        auto* current = qobject_cast<TConfigRowButtons*>(ATree.indexWidget(cell));
        if (!current || current->Row() != cell)
            ATree.setIndexWidget(cell, new TConfigRowButtons(cell, AClicked));
    }
}
