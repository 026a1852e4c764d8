#include "ViewListItems.h"

#include "Corvelan.FormControls.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int PictureSide = 96;

} // namespace

void TListItemsColumns::ClearColumns() {
    FTitles.clear();
    FFlags.clear();
}

QVariant TListItemsColumns::data(const QModelIndex& AIndex, int ARole) const {
    if (!FFlags.contains(AIndex.column())) return QIdentityProxyModel::data(AIndex, ARole);
    if (ARole == Qt::CheckStateRole)
        return QIdentityProxyModel::data(AIndex, Qt::DisplayRole).toString() == u"Y" ? Qt::Checked
                                                                                     : Qt::Unchecked;
    if (ARole == Qt::DisplayRole || ARole == Qt::EditRole) return QVariant();
    return QIdentityProxyModel::data(AIndex, ARole);
}

QVariant TListItemsColumns::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const {
    if (AOrientation == Qt::Horizontal && ARole == Qt::DisplayRole && FTitles.contains(ASection))
        return FTitles.value(ASection);
    return QIdentityProxyModel::headerData(ASection, AOrientation, ARole);
}

TListItemsView::TListItemsView(QWidget* AOwner) : TFormModuleView(AOwner) {
    PanelSearchCriteria = NamedChild<QWidget>(SearchPage, QStringLiteral("PanelSearchCriteria"));
    TrackBarWITH_CONFIGURATION =
        NamedChild<QSlider>(PanelSearchCriteria, QStringLiteral("TrackBarWITH_CONFIGURATION"));
    TrackBarWITH_CONFIGURATION->setOrientation(Qt::Vertical);
    TrackBarWITH_CONFIGURATION->setRange(1, 3);
    TrackBarWITH_CONFIGURATION->setSingleStep(1);
    TrackBarWITH_CONFIGURATION->setPageStep(1);
    TrackBarWITH_CONFIGURATION->setInvertedAppearance(true);
    TrackBarWITH_CONFIGURATION->setValue(1);
    LabelAll = NamedChild<QLabel>(PanelSearchCriteria, QStringLiteral("LabelAll"));
    LabelWithoutConfiguration =
        NamedChild<QLabel>(PanelSearchCriteria, QStringLiteral("LabelWithoutConfiguration"));
    LabelWithConfiguration =
        NamedChild<QLabel>(PanelSearchCriteria, QStringLiteral("LabelWithConfiguration"));
    PanelOrderFilter = NamedChild<QWidget>(PanelSearchCriteria, QStringLiteral("PanelOrderFilter"));
    BtnNewItemsInstance = NamedChild<QToolButton>(PanelSearchCriteria, QStringLiteral("BtnNewItemsInstance"));
    BtnNewItemsInstance->setText(QStringLiteral("+"));
    ImageHelpSearch = NewHelpIcon(PanelSearchCriteria, QStringLiteral("ImageHelpSearch"));
    ImageIMG_DRAW_1 = NamedChild<QLabel>(PanelSearchCriteria, QStringLiteral("ImageIMG_DRAW_1"));
    ImageIMG_DRAW_1->setFixedSize(PictureSide, PictureSide);
    ImageIMG_DRAW_1->setAlignment(Qt::AlignCenter);

    auto* choice = new QGridLayout;
    choice->addWidget(TrackBarWITH_CONFIGURATION, 0, 0, 3, 1);
    choice->addWidget(LabelAll, 0, 1);
    choice->addWidget(LabelWithoutConfiguration, 1, 1);
    choice->addWidget(LabelWithConfiguration, 2, 1);
    auto* icons = new QVBoxLayout;
    icons->addWidget(ImageHelpSearch);
    icons->addWidget(BtnNewItemsInstance);
    icons->addStretch(1);
    auto* criteria = new QHBoxLayout(PanelSearchCriteria);
    criteria->setContentsMargins(0, 0, 0, 0);
    criteria->addLayout(choice);
    criteria->addWidget(PanelOrderFilter, 1);
    criteria->addLayout(icons);
    criteria->addWidget(ImageIMG_DRAW_1);
    static_cast<QVBoxLayout*>(SearchPage->layout())->insertWidget(1, PanelSearchCriteria);

    GridMain->setFont(QFont(QStringLiteral("Courier New")));
    GridMain->setAlternatingRowColors(true);
    // Left and right scroll by points, not by columns.
    GridMain->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Columns = new TListItemsColumns(this);
}
