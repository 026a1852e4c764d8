#pragma once

#include "Corvelan.ModuleView.h"

#include <QHash>
#include <QIdentityProxyModel>
#include <QSet>

class QLabel;
class QSlider;
class QToolButton;

// The item list as the grid shows it: the chosen columns' titles, and the flag columns
// as check boxes.
class TListItemsColumns : public QIdentityProxyModel {
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    void SetTitle(int AColumn, const QString& ATitle) { FTitles.insert(AColumn, ATitle); }
    void SetFlagColumn(int AColumn) { FFlags.insert(AColumn); }
    void ClearColumns();

    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation,
                        int ARole = Qt::DisplayRole) const override;

private:
    QHash<int, QString> FTitles;
    QSet<int> FFlags;
};

// The item list window: the search page of a module screen with the configuration
// choice, the order and filter buttons, the help and new-items icons and the current
// item's picture above the grid. It has no edit page of its own.
class TListItemsView : public TFormModuleView {
    Q_OBJECT

public:
    explicit TListItemsView(QWidget* AOwner = nullptr);

    QWidget* PanelSearchCriteria = nullptr;
    QSlider* TrackBarWITH_CONFIGURATION = nullptr;
    QLabel* LabelAll = nullptr;
    QLabel* LabelWithoutConfiguration = nullptr;
    QLabel* LabelWithConfiguration = nullptr;
    // Has no action: nothing opens the new-items window from here yet.
    QToolButton* BtnNewItemsInstance = nullptr;
    QToolButton* ImageHelpSearch = nullptr;
    QLabel* ImageIMG_DRAW_1 = nullptr;
    // Holds the order and filter buttons with their texts.
    QWidget* PanelOrderFilter = nullptr;
    TListItemsColumns* Columns = nullptr;
};
