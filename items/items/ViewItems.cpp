#include "ViewItems.h"

#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.RecordMime.h"
#include "ViewItemPrices.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int NodeHeight = 43;

// The node's values, in the order they are laid out.
const char* const NodeLabels[] = {
    "textCD_ITEM",      "textDS_ITEM", "textCD_FAMILY", "textCD_ITEM_TYPE", "textCD_PACKAGE_TYPE",
    "textCD_CATALOGUE", "textCD_TAX",  "LabelDIM_X",    "textDIM_X",        "LabelDIM_Y",
    "textDIM_Y",        "LabelDIM_Z",  "textDIM_Z"};
const char* const NodeEffects[] = {"EffectCD_ITEM",      "EffectDS_ITEM",         "EffectCD_FAMILY",
                                   "EffectCD_ITEM_TYPE", "EffectCD_PACKAGE_TYPE", "EffectCD_CATALOGUE",
                                   "EffectCD_TAX"};

} // namespace

// TItemsGridColumns

TItemsGridColumns::TItemsGridColumns(QAbstractItemModel* AList, const QStringList& AMembers, QObject* AParent)
    : QAbstractProxyModel(AParent), FMembers(AMembers) {
    setSourceModel(AList);
    MapColumns();
    connect(AList, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { Forward([this] { beginResetModel(); }); });
    connect(AList, &QAbstractItemModel::modelReset, this, [this] {
        Forward([this] {
            MapColumns();
            endResetModel();
        });
    });
    connect(AList, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int AFirst, int ALast) {
                Forward([this, AFirst, ALast] { beginInsertRows({}, AFirst, ALast); });
            });
    connect(AList, &QAbstractItemModel::rowsInserted, this, [this] { Forward([this] { endInsertRows(); }); });
    connect(AList, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int AFirst, int ALast) {
                Forward([this, AFirst, ALast] { beginRemoveRows({}, AFirst, ALast); });
            });
    connect(AList, &QAbstractItemModel::rowsRemoved, this, [this] { Forward([this] { endRemoveRows(); }); });
}

void TItemsGridColumns::Forward(const std::function<void()>& AForward) {
    if (FFrozen)
        FMissed = true;
    else
        AForward();
}

void TItemsGridColumns::Freeze() {
    if (FFrozen) return;
    FFrozenRows = rowCount();
    FFrozen = true;
}

void TItemsGridColumns::Thaw() {
    if (!FFrozen) return;
    FFrozen = false;
    if (!FMissed) return;
    FMissed = false;
    beginResetModel();
    MapColumns();
    endResetModel();
}

bool TItemsGridColumns::canFetchMore(const QModelIndex& AParent) const {
    return !FFrozen && QAbstractProxyModel::canFetchMore(AParent);
}

void TItemsGridColumns::MapColumns() {
    FSource.clear();
    QHash<QString, int> byName;
    for (int column = 0; column < sourceModel()->columnCount(); ++column)
        byName.insert(sourceModel()->headerData(column, Qt::Horizontal).toString(), column);
    for (const QString& member : std::as_const(FMembers))
        FSource << byName.value(member, -1);
}

int TItemsGridColumns::Member(int AColumn) const {
    return FSource.value(AColumn, -1);
}

QModelIndex TItemsGridColumns::index(int ARow, int AColumn, const QModelIndex& AParent) const {
    return hasIndex(ARow, AColumn, AParent) ? createIndex(ARow, AColumn) : QModelIndex();
}

QModelIndex TItemsGridColumns::parent(const QModelIndex&) const {
    return {};
}

int TItemsGridColumns::rowCount(const QModelIndex& AParent) const {
    if (AParent.isValid()) return 0;
    return FFrozen ? FFrozenRows : sourceModel()->rowCount();
}

int TItemsGridColumns::columnCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : static_cast<int>(FMembers.size());
}

QModelIndex TItemsGridColumns::mapToSource(const QModelIndex& AProxy) const {
    if (!AProxy.isValid() || Member(AProxy.column()) < 0) return {};
    return sourceModel()->index(AProxy.row(), Member(AProxy.column()));
}

QModelIndex TItemsGridColumns::mapFromSource(const QModelIndex& ASource) const {
    const int column = static_cast<int>(FSource.indexOf(ASource.column()));
    return ASource.isValid() && column >= 0 ? index(ASource.row(), column) : QModelIndex();
}

QVariant TItemsGridColumns::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const {
    if (AOrientation == Qt::Horizontal && ARole == Qt::DisplayRole && FTitles.contains(ASection))
        return FTitles.value(ASection);
    if (AOrientation == Qt::Horizontal && ARole == Qt::DisplayRole) return FMembers.value(ASection);
    return QAbstractProxyModel::headerData(ASection, AOrientation, ARole);
}

bool TItemsGridColumns::setHeaderData(int ASection, Qt::Orientation AOrientation, const QVariant& AValue,
                                      int ARole) {
    if (AOrientation != Qt::Horizontal || ARole != Qt::DisplayRole) return false;
    FTitles.insert(ASection, AValue.toString());
    emit headerDataChanged(AOrientation, ASection, ASection);
    return true;
}

// TItemDragTree

TItemDragTree::TItemDragTree(QWidget* AParent) : QTreeWidget(AParent) {
    setObjectName(QStringLiteral("DragTreeView"));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setFixedHeight(NodeHeight + 6);
}

QWidget* TItemDragTree::Node() const {
    return topLevelItemCount() > 0 ? itemWidget(topLevelItem(0), 0) : nullptr;
}

void TItemDragTree::ShowItem(const QString& ACode, const QList<QPair<QString, QString>>& ATexts,
                             const QString& AHighlight) {
    clear();
    FCode = ACode;
    // No text of its own: the node's labels show the code.
    auto* item = new QTreeWidgetItem(this);
    item->setSizeHint(0, QSize(0, NodeHeight));
    auto* node = new QWidget;
    node->setObjectName(QStringLiteral("ItemStyle"));
    node->setProperty("StyleLookup", QStringLiteral("ItemStyle"));
    auto* layout = new QHBoxLayout(node);
    layout->setContentsMargins(2, 0, 2, 0);
    for (const char* name : NodeLabels) {
        auto* label = NamedChild<QLabel>(node, QLatin1String(name));
        layout->addWidget(label);
    }
    for (const char* name : NodeEffects) {
        // A glow mark beside the values; enabled for the one the list is ordered by.
        auto* effect = NamedChild<QLabel>(node, QLatin1String(name));
        effect->setText(QStringLiteral("*"));
        effect->setEnabled(AHighlight == QLatin1String(name));
        effect->setVisible(effect->isEnabled());
        layout->addWidget(effect);
    }
    for (const auto& [name, text] : ATexts)
        if (auto* label = node->findChild<QLabel*>(name)) label->setText(text);
    setItemWidget(item, 0, node);
    setCurrentItem(item);
}

QStringList TItemDragTree::mimeTypes() const {
    return {RecordMime::MimeType()};
}

QMimeData* TItemDragTree::mimeData(const QList<QTreeWidgetItem*>& AItems) const {
    if (AItems.isEmpty() || FCode.isEmpty()) return nullptr;
    return RecordMime::Create(RecordClass, FCode);
}

// TItemsView

TItemsView::TItemsView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("TItemsView"));
    GridMain->setObjectName(QStringLiteral("ListGrid"));
    GridMain->horizontalHeader()->show();
    GridMain->setShowGrid(true);
    BuildSearchPage();
    BuildHeader();
    TabControlData = NamedChild<QTabWidget>(EditFields, QStringLiteral("TabControlData"));
    AddScrolledTabs(TabControlData, QStringLiteral("ScrollTabControlData"));
    BuildGeneral();
    TabSpecificDraw = NamedChild<QWidget>(TabControlData, QStringLiteral("TabSpecificDraw"));
    MemoScriptDrawing = NamedChild<QPlainTextEdit>(TabSpecificDraw, QStringLiteral("MemoScriptDrawing"));
    (new QVBoxLayout(TabSpecificDraw))->addWidget(MemoScriptDrawing);
    TabControlData->addTab(TabSpecificDraw, QStringLiteral("Specific Draw"));
    for (auto [tab, name] : {std::pair{&TabStatistics, "TabStatistics"},
                             {&TabDescriptions, "TabDescriptions"},
                             {&TabVarious, "TabVarious"}}) {
        *tab = NamedChild<QWidget>(TabControlData, QLatin1String(name));
        TabControlData->addTab(*tab, QLatin1String(name));
    }
    BuildFreeFields();
    TabImages = new TAttachmentsPanel(TabControlData);
    TabImages->setObjectName(QStringLiteral("TabImages"));
    TabImages->List->setObjectName(QStringLiteral("ListBoxIMAGES"));
    TabImages->BtnImport->setObjectName(QStringLiteral("BtnImportImage"));
    TabImages->DropArea->setObjectName(QStringLiteral("DropTargetImages"));
    TabControlData->addTab(TabImages, QStringLiteral("Images"));
    TabDocuments = new TAttachmentsPanel(TabControlData);
    TabDocuments->setObjectName(QStringLiteral("TabDocuments"));
    TabDocuments->List->setObjectName(QStringLiteral("ListBoxFILES"));
    TabDocuments->BtnImport->setObjectName(QStringLiteral("BtnImportFile"));
    TabDocuments->DropArea->setObjectName(QStringLiteral("DropTargetFiles"));
    TabControlData->addTab(TabDocuments, QStringLiteral("Documents"));
    for (QWidget* hidden : {TabStatistics, TabDescriptions, TabVarious})
        TabControlData->setTabVisible(TabControlData->indexOf(hidden), false);
    TabControlData->setCurrentWidget(TabGeneral);
    resize(1100, 680);
}

void TItemsView::BuildSearchPage() {
    DragTreeView = new TItemDragTree(SearchPage);
    ImageIMG_DRAW_1 = NamedChild<QLabel>(SearchPage, QStringLiteral("ImageIMG_DRAW_1"));
    ImageIMG_DRAW_1->setFixedSize(64, 43);
    ImageIMG_DRAW_1->setScaledContents(true);
    auto* current = new QHBoxLayout;
    current->setObjectName(QStringLiteral("LayoutCurrentItem"));
    current->addWidget(DragTreeView, 1);
    current->addWidget(ImageIMG_DRAW_1);
    auto* layout = static_cast<QVBoxLayout*>(SearchPage->layout());
    // The panels' buttons go into the row above the grid.
    auto* panels = new QHBoxLayout;
    panels->setObjectName(QStringLiteral("LayoutSearchPanels"));
    layout->insertLayout(1, panels);
    layout->insertLayout(3, current);
}

void TItemsView::BuildHeader() {
    auto* header = new QHBoxLayout;
    for (auto [label, name] : {std::pair{&TextShownCode, "TextShownCode"},
                               {&TextShownDescription, "TextShownDescription"},
                               {&TextShownFamily, "TextShownFamily"},
                               {&TextShownItemType, "TextShownItemType"}}) {
        *label = NamedChild<QLabel>(EditFields, QLatin1String(name));
        header->addWidget(*label, 1);
    }
    SwitchLinkConfigs = NamedChild<QCheckBox>(EditFields, QStringLiteral("SwitchLinkConfigs"));
    SwitchAutoDrawing = NamedChild<QCheckBox>(EditFields, QStringLiteral("SwitchAutoDrawing"));
    SwitchAutoDrawing->setText(QStringLiteral("Auto Drawing"));
    header->addWidget(SwitchLinkConfigs);
    header->addWidget(SwitchAutoDrawing);
    EditorsLayout()->addRow(header);
    GroupBoxClone = NamedChild<QGroupBox>(EditFields, QStringLiteral("GroupBoxClone"));
    auto* clone = new QHBoxLayout(GroupBoxClone);
    for (auto [check, name] : {std::pair{&CheckBoxCloneConfiguration, "CheckBoxCloneConfiguration"},
                               {&CheckBoxClonePrices, "CheckBoxClonePrices"},
                               {&CheckBoxCloneProperties, "CheckBoxCloneProperties"},
                               {&CheckBoxCloneImages, "CheckBoxCloneImages"},
                               {&CheckBoxCloneDocuments, "CheckBoxCloneDocuments"}}) {
        *check = NamedChild<QCheckBox>(GroupBoxClone, QLatin1String(name));
        clone->addWidget(*check);
    }
    for (QCheckBox* on : {CheckBoxCloneConfiguration, CheckBoxClonePrices, CheckBoxCloneProperties})
        on->setChecked(true);
    EditorsLayout()->addRow(GroupBoxClone);
    GroupBoxClone->hide();
}

QLineEdit* TItemsView::AddEdit(QFormLayout* ALayout, const QString& AField, bool AReadOnly) {
    auto* label = NamedChild<QLabel>(ALayout->parentWidget(), QStringLiteral("Label") + AField);
    auto* edit = NamedChild<QLineEdit>(ALayout->parentWidget(), QStringLiteral("Edit") + AField);
    edit->setReadOnly(AReadOnly);
    // The caption a refusal of the typed text names.
    label->setBuddy(edit);
    ALayout->addRow(label, edit);
    Edits.insert(AField, edit);
    return edit;
}

void TItemsView::BuildGeneral() {
    TabGeneral = NamedChild<QWidget>(TabControlData, QStringLiteral("TabGeneral"));
    TabControlData->addTab(TabGeneral, QStringLiteral("General"));
    auto* columns = new QHBoxLayout(TabGeneral);
    auto* fields = new QFormLayout;
    columns->addLayout(fields, 3);
    for (const char* field : {"CD_ITEM", "DS_ITEM", "DIM_X", "DIM_Y", "DIM_Z"})
        AddEdit(fields, QLatin1String(field), false);
    LookupsLayout = fields;
    // The lookups are added by the controller here; the type's values after them.
    auto* typeGiven = new QFormLayout;
    for (const char* field :
         {"CD_MEASURE_UNIT", "DS_MEASURE_UNIT", "CD_PACKAGE_TYPE", "DS_PACKAGE_TYPE", "CD_WARNING",
          "DS_WARNING", "CD_MNF_STATION", "DS_MNF_STATION", "PRICE", "COST"})
        AddEdit(typeGiven, QLatin1String(field), true);
    CheckACTIVE = NamedChild<QCheckBox>(TabGeneral, QStringLiteral("CheckACTIVE"));
    typeGiven->addRow(CheckACTIVE);
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 2);
    right->addLayout(typeGiven);
    TreeViewPrices = new TItemPricesTree(TabGeneral);
    right->addWidget(TreeViewPrices, 1);
    GroupBoxItemProperties = NamedChild<QGroupBox>(TabGeneral, QStringLiteral("GroupBoxItemProperties"));
    new QVBoxLayout(GroupBoxItemProperties);
    right->addWidget(GroupBoxItemProperties, 2);
}

// Laid out by position: the configured fields are stacked when the screen opens.
void TItemsView::BuildFreeFields() {
    TabFreeFields = NamedChild<QWidget>(TabControlData, QStringLiteral("TabFreeFields"));
    TabControlData->addTab(TabFreeFields, QStringLiteral("Free Fields"));
    constexpr int Left = 10;
    constexpr int Top = 10;
    for (int number = 0; number < 10; ++number) {
        const bool purchase = number < 5;
        const int n = number % 5 + 1;
        auto* label = NamedChild<QLabel>(TabFreeFields, (purchase ? QStringLiteral("LabelFreeFieldCom%1")
                                                                  : QStringLiteral("LabelFreeFieldVta%1"))
                                                            .arg(n));
        auto* edit = NamedChild<QLineEdit>(TabFreeFields, (purchase ? QStringLiteral("EditFREE_FIELD_PRS_%1")
                                                                    : QStringLiteral("EditFREE_FIELD_SLS_%1"))
                                                              .arg(n));
        label->setGeometry(Left, Top + number * 36, 300, 15);
        edit->setGeometry(Left, Top + number * 36 + 15, 300, 20);
        FreeFieldLabels << label;
        FreeFieldEdits << edit;
    }
}

QLabel* TItemsView::Label(const QString& AName) const {
    return findChild<QLabel*>(AName);
}
