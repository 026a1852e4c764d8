#include "ViewFactoryReports.h"

#include "Corvelan.FormControls.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* RefreshIcon(QWidget* AParent, const QString& AName) {
    auto* button = NamedChild<QToolButton>(AParent, AName);
    button->setIcon(button->style()->standardIcon(QStyle::SP_BrowserReload));
    return button;
}

} // namespace

TFactoryReportsView::TFactoryReportsView(QWidget* AOwner) : TFormCustomView(AOwner) {
    LayoutRoot = NamedChild<QWidget>(Body(), QStringLiteral("LayoutRoot"));
    TabControl = NamedChild<QTabWidget>(LayoutRoot, QStringLiteral("TabControl"));
    TabOrder = NamedChild<QWidget>(TabControl, QStringLiteral("TabOrder"));
    TabBatch = NamedChild<QWidget>(TabControl, QStringLiteral("TabBatch"));
    TabControl->addTab(TabOrder, QStringLiteral("Order Manufacturing"));
    TabControl->addTab(TabBatch, QStringLiteral("Batch of Oders"));
    // The tiles take the height the header leaves.
    TabControl->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    ImageRefreshOrder = RefreshIcon(TabOrder, QStringLiteral("ImageRefreshOrder"));
    auto* order = new QHBoxLayout(TabOrder);
    order->addStretch(1);
    order->addWidget(ImageRefreshOrder);

    const auto label = [this](const char* AName) {
        return NamedChild<QLabel>(TabBatch, QLatin1String(AName));
    };
    const auto edit = [this](const char* AName) {
        auto* field = NamedChild<QLineEdit>(TabBatch, QLatin1String(AName));
        field->setReadOnly(true);
        return field;
    };
    LabelBatchNumber = label("LabelBatchNumber");
    LabelUID_BATCH = label("LabelUID_BATCH");
    LabelDescription = label("LabelDescription");
    LabelDTE_START = label("LabelDTE_START");
    LabelDTE_FINISHED = label("LabelDTE_FINISHED");
    LabelCOLOR_CODE = label("LabelCOLOR_CODE");
    LabelCurrentState = label("LabelCurrentState");
    LabelNotes = label("LabelNotes");
    LabelIMP_RAW = label("LabelIMP_RAW");
    LabelQTY_ITEMS = label("LabelQTY_ITEMS");
    LabelQTY_PIECES = label("LabelQTY_PIECES");
    EditNM_BATCH = edit("EditNM_BATCH");
    EditUID_BATCH = edit("EditUID_BATCH");
    EditDS_BATCH = edit("EditDS_BATCH");
    EditDTE_START = edit("EditDTE_START");
    EditDTE_FINISHED = edit("EditDTE_FINISHED");
    EditCOLOR_CODE = edit("ComboBoxCOLOR_CODE");
    EditDS_DOC_STATE = edit("EditDS_DOC_STATE");
    EditIMP_RAW = edit("EditIMP_RAW");
    EditQTY_ITEMS = edit("EditQTY_ITEMS");
    EditQTY_PIECES = edit("EditQTY_PIECES");
    MemoNOTES = NamedChild<QPlainTextEdit>(TabBatch, QStringLiteral("MemoNOTES"));
    MemoNOTES->setReadOnly(true);
    MemoNOTES->setMaximumHeight(48);
    ImageRefreshBatch = RefreshIcon(TabBatch, QStringLiteral("ImageRefreshBatch"));
    auto* left = new QFormLayout;
    left->addRow(LabelBatchNumber, EditNM_BATCH);
    left->addRow(LabelUID_BATCH, EditUID_BATCH);
    left->addRow(LabelDescription, EditDS_BATCH);
    left->addRow(LabelCurrentState, EditDS_DOC_STATE);
    left->addRow(LabelNotes, MemoNOTES);
    auto* right = new QFormLayout;
    right->addRow(LabelDTE_START, EditDTE_START);
    right->addRow(LabelDTE_FINISHED, EditDTE_FINISHED);
    right->addRow(LabelCOLOR_CODE, EditCOLOR_CODE);
    right->addRow(LabelIMP_RAW, EditIMP_RAW);
    right->addRow(LabelQTY_ITEMS, EditQTY_ITEMS);
    right->addRow(LabelQTY_PIECES, EditQTY_PIECES);
    auto* batch = new QHBoxLayout(TabBatch);
    batch->addLayout(left, 2);
    batch->addLayout(right, 1);
    batch->addWidget(ImageRefreshBatch, 0, Qt::AlignTop);

    ScrollStations = NamedChild<QScrollArea>(LayoutRoot, QStringLiteral("ScrollStations"));
    GridLayoutMnfStations = NamedChild<QWidget>(ScrollStations, QStringLiteral("GridLayoutMnfStations"));
    GridStations = new QGridLayout(GridLayoutMnfStations);
    GridStations->setSpacing(4);
    GridStations->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollStations->setWidget(GridLayoutMnfStations);
    ScrollStations->setWidgetResizable(true);
    ImageHelpEdit = NewHelpIcon(LayoutRoot, QStringLiteral("ImageHelpEdit"));

    auto* root = new QVBoxLayout(LayoutRoot);
    root->addWidget(TabControl);
    root->addWidget(ScrollStations, 1);
    root->addWidget(ImageHelpEdit, 0, Qt::AlignLeft);
    auto* body = new QVBoxLayout(Body());
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(LayoutRoot);

    // Over the root layout, not inside it: it stays enabled while the root is disabled.
    PanelItemTypes = NamedChild<QWidget>(Body(), QStringLiteral("PanelItemTypes"));
    PanelItemTypes->setAutoFillBackground(true);
    LabelItemTypesLegend = NamedChild<QLabel>(PanelItemTypes, QStringLiteral("LabelItemTypesLegend"));
    GridItemTypes = NamedChild<QTableWidget>(PanelItemTypes, QStringLiteral("GridItemTypes"));
    GridItemTypes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItemTypes->verticalHeader()->hide();
    BtnContinueItemTypes = NamedChild<QPushButton>(PanelItemTypes, QStringLiteral("BtnContinueItemTypes"));
    BtnCancelItemTypes = NamedChild<QPushButton>(PanelItemTypes, QStringLiteral("BtnCancelItemTypes"));
    auto* panelButtons = new QHBoxLayout;
    panelButtons->addStretch(1);
    panelButtons->addWidget(BtnCancelItemTypes);
    panelButtons->addWidget(BtnContinueItemTypes);
    auto* panel = new QVBoxLayout(PanelItemTypes);
    panel->addWidget(LabelItemTypesLegend);
    panel->addWidget(GridItemTypes, 1);
    panel->addLayout(panelButtons);
    PanelItemTypes->resize(420, 300);
    PanelItemTypes->hide();

    resize(TileSize * TilesPerRow + 80, 640);
}

void TFactoryReportsView::ClearTiles() {
    while (QLayoutItem* item = GridStations->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    FTiles = 0;
}

void TFactoryReportsView::AddTile(QWidget* ATile) {
    ATile->setFixedSize(TileSize, TileSize);
    GridStations->addWidget(ATile, FTiles / TilesPerRow, FTiles % TilesPerRow);
    ++FTiles;
}

void TFactoryReportsView::ShowItemTypes(bool AShown) {
    LayoutRoot->setEnabled(!AShown);
    PanelItemTypes->setVisible(AShown);
    if (!AShown) return;
    CentrePanel();
    PanelItemTypes->raise();
}

void TFactoryReportsView::CentrePanel() {
    const QSize area = Body()->size();
    PanelItemTypes->move(std::max(0, (area.width() - PanelItemTypes->width()) / 2),
                         std::max(0, (area.height() - PanelItemTypes->height()) / 2));
}

void TFactoryReportsView::resizeEvent(QResizeEvent* AEvent) {
    TFormCustomView::resizeEvent(AEvent);
    CentrePanel();
}
