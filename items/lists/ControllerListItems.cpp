#include "ControllerListItems.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Query.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.WaitCursor.h"
#include "DMItems.h"
#include "ItemsSearchPanels.h"
#include "ViewListItems.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QToolButton>

namespace {

const QString CodeField = QStringLiteral("CD_ITEM");
constexpr int ScrollStep = 20;

// The grid's columns: the list's column, its title and width; a flag shows as a check box.
struct TGridColumn {
    const char* Name;
    QString Title;
    int Width;
    bool Flag;
};

} // namespace

TListItemsController::TListItemsController(TSetup& ASetup)
    : TModelController(ASetup), FIntlListItems(ASetup.Language()) {
    CreateModuleMng(TAppModule::amListItems, TAppGroup::agInvoicing);
    SetModel(std::make_unique<TListItemsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TListItemsController::~TListItemsController() = default;

TConfirmSearchEvent TListItemsController::ItemHook(QObject* ACaller,
                                                   std::function<void(std::unique_ptr<TItemOrm>)> AOnItem) {
    return TConfirmSearchEvent(
        ACaller, [AOnItem = std::move(AOnItem)](TCustomController& ASender, TCustomOrm* ARecord) {
            std::unique_ptr<TItemOrm> item;
            if (auto* list = qobject_cast<TListItemsController*>(&ASender)) item = list->TakePicked();
            // Another picker keeps its record: the requester gets a copy.
            if (!item)
                if (const auto* record = dynamic_cast<const TItemOrm*>(ARecord)) item = record->Clone();
            if (item) AOnItem(std::move(item));
        });
}

TListItemsView* TListItemsController::ListView() const {
    return static_cast<TListItemsView*>(View());
}

TFormModuleView* TListItemsController::CreateModuleView() {
    auto* view = new TListItemsView;
    FPanels = new TOrderFilterPanels(view->PanelOrderFilter, *this, ItemsSearchPanels::OrderChoices(Model()),
                                     ItemsSearchPanels::FilterChoices(Model()));
    PlacePanels();
    view->Columns->setSourceModel(&Model().List());
    view->GridMain->setModel(view->Columns);
    return view;
}

void TListItemsController::PlacePanels() {
    auto* layout = new QGridLayout(FPanels->BtnOrderBy->parentWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPanels->BtnOrderBy, 0, 0);
    layout->addWidget(FPanels->TextOrderBy, 0, 1, 1, 2);
    layout->addWidget(FPanels->BtnFilter, 1, 0);
    layout->addWidget(FPanels->TextFilter, 1, 1);
    layout->addWidget(FPanels->BtnClearFilter, 1, 2);
    layout->setColumnStretch(1, 1);
}

void TListItemsController::RegisterControls() {
    TListItemsView* view = ListView();
    // Nothing here edits: the edit page's buttons stay hidden.
    for (QPushButton* button :
         {view->BtnNew, view->BtnModify, view->BtnDelete, view->BtnReport, view->BtnAccept, view->BtnCancel})
        view->HideComponent(button);
    GuardedConnect(view->TrackBarWITH_CONFIGURATION, &QSlider::valueChanged, [this] { Search(); });
    GuardedConnect(view->ImageHelpSearch, &QToolButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(view->GridMain, &QTableView::doubleClicked, [this] { OnDblClickGrid(); });
    GuardedConnect(view->GridMain->selectionModel(), &QItemSelectionModel::currentRowChanged,
                   [this] { CurrentRowChanged(); });
    view->GridMain->installEventFilter(this);
}

void TListItemsController::SetIntlViewTexts() {
    TModuleController::SetIntlViewTexts();
    TListItemsView* view = ListView();
    const TIntlCommon common(Setup().Language());
    view->setWindowTitle(common.CaptionListItems);
    view->EditSearch->setPlaceholderText(common.TextSearchPrompt);
    FIntlListItems.ChangeLanguage(Setup().Language());
    FPanels->BtnOrderBy->setText(FIntlListItems.BtnOrderBy);
    FPanels->BtnFilter->setText(FIntlListItems.BtnFilteredBy);
    view->LabelAll->setText(FIntlListItems.TextAll);
    view->LabelWithoutConfiguration->setText(FIntlListItems.TextWithoutConfiguration);
    view->LabelWithConfiguration->setText(FIntlListItems.TextWithConfiguration);
}

void TListItemsController::Search() {
    if (!ListView()) return;
    Search(ListView()->EditSearch->text());
    ListView()->GridMain->setFocus();
}

void TListItemsController::Search(const QString& AText) {
    TListItemsView* view = ListView();
    view->setUpdatesEnabled(false);
    const auto resume = qScopeGuard([view] { view->setUpdatesEnabled(true); });
    Model().ExecuteSearch(AText, view->TrackBarWITH_CONFIGURATION->value());
    SetGridColumns();
    if (Model().List().Count() > 0) view->GridMain->selectRow(0);
    ShowPicture();
}

void TListItemsController::SetGridColumns() {
    TListItemsView* view = ListView();
    const TIntlCommon common(Setup().Language());
    const TGridColumn columns[] = {
        {"CD_ITEM", FIntlListItems.LabelCode, 140, false},
        {"DS_ITEM", FIntlListItems.LabelDescription, 300, false},
        {"SHOW_DIMENSIONS", QStringLiteral("         X               Y               Z"), 170, false},
        {"CD_COLOR", common.LabelColor, 50, false},
        {"SHOW_ITEM_TYPE", common.LabelItemType, 220, false},
        {"SHOW_FAMILY", common.LabelFamily, 220, false},
        {"HAS_CONFIGURATION", FIntlListItems.LabelWithConfig, 25, true},
        {"SHOW_WARNING", common.LabelWarning, 150, false},
        {"ACTIVE", FIntlListItems.LabelActive, 25, true}};
    const TItemsListModel& list = Model().List();
    QHeaderView* header = view->GridMain->horizontalHeader();
    view->Columns->ClearColumns();
    for (int column = 0; column < list.columnCount(); ++column)
        header->setSectionHidden(column, true);
    int position = 0;
    for (const TGridColumn& column : columns) {
        const int index = list.ColumnIndex(QLatin1String(column.Name));
        if (index < 0) continue;
        view->Columns->SetTitle(index, column.Title);
        if (column.Flag) view->Columns->SetFlagColumn(index);
        header->setSectionHidden(index, false);
        header->moveSection(header->visualIndex(index), position++);
        view->GridMain->setColumnWidth(index, column.Width);
    }
}

void TListItemsController::CurrentRowChanged() {
    const QModelIndex current = ListView()->GridMain->currentIndex();
    if (current.isValid()) Model().Locate(Model().List().Value(current.row(), CodeField).toString());
    ShowPicture();
}

// The picture is read for the current item only; the list leaves it out.
void TListItemsController::ShowPicture() {
    QLabel* picture = ListView()->ImageIMG_DRAW_1;
    picture->clear();
    if (Model().Eof() || Model().TableIsEmpty()) return;
    auto query = Model().DBController().GetQuery(DMItems::QLargeColumns());
    query->SetParam(QStringLiteral("prmCD_ITEM"), Model().List().Value(Model().CurrentRow(), CodeField));
    query->Open();
    QPixmap pixmap;
    if (query->Eof() || !pixmap.loadFromData(query->Value(QStringLiteral("IMG_DRAW_1")).toByteArray()))
        return;
    picture->setPixmap(pixmap.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

TCustomOrm* TListItemsController::SelectedRecord() {
    const QModelIndex current = ListView()->GridMain->currentIndex();
    if (Model().TableIsEmpty() || !current.isValid()) return nullptr;
    Model().Locate(Model().List().Value(current.row(), CodeField).toString());
    FPicked = Model().GetCurrent();
    return FPicked.get();
}

void TListItemsController::OnDblClickGrid() {
    if (HookMethod().IsAssigned()) ConfirmChoice();
}

QString TListItemsController::LinkedWindowGoneText() const {
    return TIntlCommon(Setup().Language()).TextTheLinkedWindowNoLongerExists;
}

void TListItemsController::LinkedWindowGone() {
    FPicked.reset();
    SetHookMethod(TConfirmSearchEvent());
    ListView()->GridMain->setFocus();
    ShowMessage(LinkedWindowGoneText());
}

void TListItemsController::HookMethodChanged() {
    TModuleController::HookMethodChanged();
    if (ListView()) ListView()->GridMain->setFocus();
}

void TListItemsController::ShowMessage(const QString& AText) {
    if (View()) View()->ShowMessage(AText);
}

void TListItemsController::SetOrderBy(const QStringList& AColumns) {
    ItemsSearchPanels::SetOrderBy(Model(), AColumns);
}

void TListItemsController::SetFilter(const QMap<QString, QString>& AValues) {
    ItemsSearchPanels::SetFilter(Model(), AValues);
}

bool TListItemsController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (ListView() && AWatched == ListView()->GridMain && AEvent->type() == QEvent::KeyPress &&
        ScrollSideways(static_cast<QKeyEvent*>(AEvent)->key()))
        return true;
    return TModelController::eventFilter(AWatched, AEvent);
}

bool TListItemsController::ScrollSideways(int AKey) {
    if (AKey != Qt::Key_Left && AKey != Qt::Key_Right) return false;
    QScrollBar* bar = ListView()->GridMain->horizontalScrollBar();
    bar->setValue(bar->value() + (AKey == Qt::Key_Left ? -ScrollStep : ScrollStep));
    return true;
}

void TListItemsController::ApplyViewLayout(TCustomViewLayout& ALayout) {
    if (ALayout.Width == 0 || ALayout.Height == 0) return;
    TModelController::ApplyViewLayout(ALayout);
    TListItemsView* view = ListView();
    // The codes show in the panel; they filter once the panel is next closed.
    FPanels->RestoreFilterValues(ALayout);
    if (ALayout.FilterPanelHeight > 0)
        view->PanelSearchCriteria->setMinimumHeight(int(ALayout.FilterPanelHeight));
    const QSignalBlocker quiet(view->TrackBarWITH_CONFIGURATION);
    view->TrackBarWITH_CONFIGURATION->setValue(qRound(ALayout.FilterWithComponents));
}

void TListItemsController::SaveViewLayout(TCustomViewLayout& ALayout) {
    TModelController::SaveViewLayout(ALayout);
    TListItemsView* view = ListView();
    if (!view) return;
    FPanels->SaveLayout(ALayout);
    ALayout.FilterPanelHeight = float(view->PanelSearchCriteria->height());
    ALayout.FilterWithComponents = float(view->TrackBarWITH_CONFIGURATION->value());
}

void TListItemsController::Locate(const QString& KeyFields, const QVariant& KeyValues, TLocateOptions) {
    FLastLocateFound = false;
    const QVariantList values =
        KeyValues.typeId() == QMetaType::QVariantList ? KeyValues.toList() : QVariantList{KeyValues};
    const QString code = values.isEmpty() ? QString() : values.first().toString();
    if (code.isEmpty() || !ListView()) return;
    const TIntlCommon common(Setup().Language());
    if (ListView()->Mode() != TMode::fmView) {
        ShowMessage(common.TextMustNotBeInEditMode);
        return;
    }
    if (!ListView()->EditSearch->text().trimmed().isEmpty()) {
        ListView()->EditSearch->clear();
        Search();
    }
    const QString field = KeyFields.isEmpty() ? CodeField : KeyFields;
    FLastLocateFound = Model().Locate(field, QVariantList{code}, false);
    if (!FLastLocateFound) {
        ShowMessage(common.TextRecordNotFound);
        return;
    }
    ListView()->GridMain->selectRow(Model().CurrentRow());
}

void TListItemsController::MessageListener(int ASenderID, int AMessageID) {
    if (!ListView()) return;
    if (AMessageID == TControllersManager::MsgLanguageChanged) {
        SetIntlViewTexts();
        Search();
        return;
    }
    if (AMessageID != TControllersManager::MsgRowChanged) return;
    if (static_cast<TAppModule>(ASenderID) == TAppModule::amItems) {
        Model().Refresh();
        SetGridColumns();
        return;
    }
    // The filter panel's lists, read again when one of their screens changed a row.
    for (const TAppModule module :
         {TAppModule::amFamilies, TAppModule::amItem_Types, TAppModule::amCatalogues,
          TAppModule::amPackageTypes, TAppModule::amTaxes, TAppModule::amColors, TAppModule::amWarnings})
        if (ASenderID == static_cast<int>(module)) {
            FPanels->SetFilterChoices(ItemsSearchPanels::FilterChoices(Model()));
            return;
        }
}
