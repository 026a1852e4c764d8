// The item screen's list: the grid and its columns, the search, the moves along the list,
// and the shown item on the edit page.
#include "ControllerItems.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.LoadWhenShown.h"
#include "Corvelan.Setup.h"
#include "IntlItems.h"
#include "ItemDrawingPanel.h"
#include "ItemsSearchPanels.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

struct TGridColumn {
    const char* Member;
    int Width;
};

// The grid's columns, in order.
constexpr TGridColumn GridColumns[] = {{"CD_ITEM", 140},        {"PRICE", 50},
                                       {"DS_ITEM", 300},        {"SHOW_DIMENSIONS", 170},
                                       {"CD_COLOR", 50},        {"SHOW_ITEM_TYPE", 220},
                                       {"SHOW_FAMILY", 220},    {"HAS_CONFIGURATION", 25},
                                       {"CD_MNF_STATION", 40},  {"SHOW_PACKAGE_TYPE", 100},
                                       {"ACTIVE", 25},          {"SHOW_WARNING", 150},
                                       {"SHOW_CATALOGUE", 150}, {"CD_MEASURE_UNIT", 150},
                                       {"SHOW_TAX", 150}};

// The order-by columns the shown item's node highlights.
const QStringList NodeOrderFields{QStringLiteral("CD_ITEM"),         QStringLiteral("DS_ITEM"),
                                  QStringLiteral("CD_FAMILY"),       QStringLiteral("CD_ITEM_TYPE"),
                                  QStringLiteral("CD_PACKAGE_TYPE"), QStringLiteral("CD_CATALOGUE"),
                                  QStringLiteral("CD_TAX")};

QStringList GridMembers() {
    QStringList members;
    for (const TGridColumn& column : GridColumns)
        members << QLatin1String(column.Member);
    return members;
}

} // namespace

void TItemsController::CreateGrid(TItemsView& AView) {
    FGrid = new TItemsGridColumns(&FModel->List(), GridMembers(), &AView);
    AView.GridMain->setModel(FGrid);
    AView.GridMain->verticalHeader()->setDefaultSectionSize(19);
    AView.GridMain->verticalHeader()->hide();
}

void TItemsController::SetGridColumns() {
    const TIntlCommon common(Setup().Language());
    const QStringList titles{TIntlItems::LabelCode,
                             common.LabelPrice,
                             TIntlItems::LabelDescription,
                             QStringLiteral("         X               Y               Z"),
                             common.LabelColor,
                             common.LabelItemType,
                             common.LabelFamily,
                             TIntlItems::LabelWithConfig,
                             common.LabelMnfStation,
                             common.LabelPackageType,
                             TIntlItems::LabelActive,
                             common.LabelWarning,
                             common.LabelCatalogue,
                             common.LabelMeasureUnit,
                             common.LabelTax};
    int column = 0;
    for (const TGridColumn& grid : GridColumns) {
        SetColumnData(column, QLatin1String(grid.Member), titles[column], grid.Width, true);
        ++column;
    }
}

void TItemsController::SetOrderBy(const QStringList& AColumns) {
    ItemsSearchPanels::SetOrderBy(*FModel, AColumns);
}

void TItemsController::SetFilter(const QMap<QString, QString>& AValues) {
    ItemsSearchPanels::SetFilter(*FModel, AValues);
}

void TItemsController::Search() {
    Search(ItemsView()->EditSearch->text());
    ItemsView()->GridMain->setFocus();
}

void TItemsController::ShowMessage(const QString& AText) {
    if (ItemsView()) ItemsView()->ShowMessage(AText);
}

void TItemsController::Search(const QString& AText) {
    if (FOpening) return;
    // Nothing is painted before the event loop runs again: the form needs no suspending.
    FModel->ExecuteSearch(AText);
    FModel->First();
    FitGridColumns();
    SyncListGrid();
}

// A column is at least as wide as designed, and wide enough for what it shows.
void TItemsController::FitGridColumns() {
    QTableView* grid = ItemsView()->GridMain;
    int column = 0;
    for (const TGridColumn& designed : GridColumns) {
        grid->resizeColumnToContents(column);
        if (grid->columnWidth(column) < designed.Width) grid->setColumnWidth(column, designed.Width);
        ++column;
    }
}

void TItemsController::SelectGridRow() {
    QTableView* grid = ItemsView()->GridMain;
    const int row = FModel->CurrentRow();
    if (FGrid->Frozen() || row < 0 || grid->currentIndex().row() == row) return;
    const QSignalBlocker blocker(grid->selectionModel());
    grid->setCurrentIndex(FGrid->index(row, 0));
    grid->selectRow(row);
}

void TItemsController::SyncListGrid() {
    if (FModel->TableIsEmpty() || FModel->Eof()) return;
    TItemsView* view = ItemsView();
    SelectGridRow();
    // During an edit the shown item and its prices and properties stay those being
    // edited: Accept writes them (a search or a message may move the list meanwhile).
    if (Editing()) return;
    // The reads of a row in one transaction: the engine starts and ends it once.
    TTransaction transaction(FModel->DBController());
    FShowItem = FProperties.LoadWithCurrent(*FModel);
    ShowDragNode();
    ShowRecord(FShowItem.get());
    FPrices.Load(*FModel, ShownCode());
    ShowDetails();
    transaction.Commit();
    // "Sync Confgs": the configuration editor follows the shown item.
    if (FFollowEditor && view->SwitchLinkConfigs->isChecked() && CallerManager())
        FDrawing->ShowConfiguration(*CallerManager(), *FShowItem);
}

void TItemsController::ShowDragNode() {
    const TItemOrm& item = *FShowItem;
    const auto value = [&item](const char* AField) { return item.Field(QLatin1String(AField)).AsString(); };
    const auto pair = [&item](const char* ACode, const char* ADescription) {
        return RecordLine(
            QStringLiteral("{%1} - {%2}").arg(QLatin1String(ACode), QLatin1String(ADescription)), item);
    };
    const auto measure = [&item](const char* AField) {
        return item.Field(QLatin1String(AField)).DisplayText();
    };
    QString highlight;
    for (const TOrderField& order : FModel->OrderBy())
        if (NodeOrderFields.contains(order.FieldName)) {
            highlight = QStringLiteral("Effect") + order.FieldName;
            break;
        }
    ItemsView()->DragTreeView->ShowItem(
        value("CD_ITEM"),
        {{QStringLiteral("textCD_ITEM"), value("CD_ITEM")},
         {QStringLiteral("textDS_ITEM"), value("DS_ITEM")},
         {QStringLiteral("textCD_FAMILY"), pair("CD_FAMILY", "DS_FAMILY")},
         {QStringLiteral("textCD_ITEM_TYPE"), pair("CD_ITEM_TYPE", "DS_ITEM_TYPE")},
         {QStringLiteral("textCD_PACKAGE_TYPE"), pair("CD_PACKAGE_TYPE", "DS_PACKAGE_TYPE")},
         {QStringLiteral("textCD_CATALOGUE"), value("CD_CATALOGUE")},
         {QStringLiteral("textCD_TAX"), pair("CD_TAX", "DS_TAX")},
         {QStringLiteral("textDIM_X"), measure("DIM_X")},
         {QStringLiteral("textDIM_Y"), measure("DIM_Y")},
         {QStringLiteral("textDIM_Z"), measure("DIM_Z")},
         {QStringLiteral("LabelDIM_X"), TIntlItems::LabelDIM_X},
         {QStringLiteral("LabelDIM_Y"), TIntlItems::LabelDIM_Y},
         {QStringLiteral("LabelDIM_Z"), TIntlItems::LabelDIM_Z}},
        highlight);
}

void TItemsController::ShowRecord(const TItemOrm* AItem) {
    TItemsView* view = ItemsView();
    ShowBoundRecord(FBindings, AItem);
    for (auto it = view->Edits.cbegin(); it != view->Edits.cend(); ++it)
        if (it.value()->isReadOnly() && it.key() != u"CD_ITEM")
            it.value()->setText(AItem ? AItem->Field(it.key()).DisplayText() : QString());
    FLookups->ShowColumns();
    ShowHeader(AItem);
    FDrawingPanel->ShowItem(AItem);
    FRecordLoads->Changed();
    // The specific drawing belongs to items without configuration.
    const bool configured = AItem && AItem->Field(QStringLiteral("HAS_CONFIGURATION")).AsString() == u"Y";
    view->TabControlData->setTabVisible(view->TabControlData->indexOf(view->TabSpecificDraw), !configured);
}

void TItemsController::ShowHeader(const TItemOrm* AItem) {
    TItemsView* view = ItemsView();
    const auto value = [AItem](const char* AField) {
        return AItem ? AItem->Field(QLatin1String(AField)).AsString() : QString();
    };
    view->TextShownCode->setText(value("CD_ITEM"));
    view->TextShownDescription->setText(value("DS_ITEM"));
    view->TextShownFamily->setText(value("DS_FAMILY"));
    view->TextShownItemType->setText(value("DS_ITEM_TYPE"));
}

QString TItemsController::ShownCode() const {
    return FShowItem ? FShowItem->Field(QStringLiteral("CD_ITEM")).AsString() : QString();
}

QVariant TItemsController::ShownOwner() const {
    const QString code = ShownCode();
    return code.isEmpty() ? QVariant() : QVariant(code);
}

// Moving

void TItemsController::OnClick_First() {
    FModel->First();
    SyncListGrid();
}

void TItemsController::OnClick_Prior() {
    FModel->Prior();
    SyncListGrid();
}

void TItemsController::OnClick_Next() {
    FModel->Next();
    // Past the last row the model stays on it.
    if (FModel->Eof() && !FModel->TableIsEmpty()) FModel->Last();
    SyncListGrid();
}

void TItemsController::OnClick_Last() {
    FModel->Last();
    SyncListGrid();
}

void TItemsController::OnClick_Refresh() {
    const QString code = ShownCode();
    Search(ItemsView()->EditSearch->text());
    if (!code.isEmpty() && FModel->Situate(code)) SyncListGrid();
}

void TItemsController::OnClick_BtnGoEdition() {
    ItemsView()->ShowEditPage();
    ItemsView()->TabControlData->setCurrentWidget(ItemsView()->TabGeneral);
    ItemsView()->BtnNew->setFocus();
}

void TItemsController::OnClick_BtnGoSearch() {
    ItemsView()->ShowSearchPage();
    OnClick_Refresh();
}
