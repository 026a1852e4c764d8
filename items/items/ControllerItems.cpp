#include "ControllerItems.h"

#include "ConfirmDeletion.h"
#include "ControllerFreeFields.h"
#include "ControllerReporting.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.FreeFieldsLayout.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.LoadWhenShown.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "IntlItems.h"
#include "ItemDrawingPanel.h"
#include "ItemFamilyProperties.h"
#include "ItemsSearchPanels.h"
#include "ModelSynonyms.h"
#include "ORMItemFiles.h"
#include "ViewItemPrices.h"
#include "ViewItemProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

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

TPartyLookupDef Lookup(const QString& AName, const char* ACode, const char* ADescription, const char* APicker,
                       const char* ARecord, const char* APercent = "") {
    return {AName,
            QLatin1String(ACode),
            TPartyLookup{},
            QLatin1String(ACode),
            QLatin1String(ADescription),
            QLatin1String(APicker),
            QLatin1String(ACode),
            QLatin1String(ARecord),
            QLatin1String(APercent)};
}

// The box layout, at any depth, that holds the widget.
QBoxLayout* LayoutHolding(QLayout* ALayout, QWidget* AWidget) {
    if (!ALayout) return nullptr;
    if (ALayout->indexOf(AWidget) >= 0) return qobject_cast<QBoxLayout*>(ALayout);
    for (int i = 0; i < ALayout->count(); ++i)
        if (QBoxLayout* found = LayoutHolding(ALayout->itemAt(i)->layout(), AWidget)) return found;
    return nullptr;
}

} // namespace

TItemsController::TItemsController(TSetup& ASetup) : TModuleController(ASetup) {
    CreateModuleMng(TAppModule::amItems, TAppGroup::agInvoicing);
    LoadFreeFieldConfiguration();
}

TItemsController::~TItemsController() {
    for (auto* reports : {&FReportList, &FReportDesign})
        if (*reports) (*reports)->CloseView();
}

void TItemsController::LoadFreeFieldConfiguration() {
    const TFreeFieldsController freeFields(Setup());
    for (int number = 1; number <= 10; ++number) {
        bool exists = false;
        QString label;
        freeFields.GetFreeFValueItems(exists, label, number);
        FFreeFBool[static_cast<size_t>(number - 1)] = exists && !label.trimmed().isEmpty();
        FFreeFText[static_cast<size_t>(number - 1)] = label;
    }
}

QString TItemsController::Text(const char* AEnglish, const char* ASpanish) const {
    return QString::fromUtf8(IsSpanishLanguage(Setup().Language()) ? ASpanish : AEnglish);
}

// Opening

void TItemsController::Run() {
    const TIntlItems texts(Setup().Language());
    const TIntlCommon common(Setup().Language());
    FModel = std::make_unique<TItemsModel>(*Setup().DBController(), Setup().DisplayFormats(), false);
    if (!ReferenceA().trimmed().isEmpty()) FModel->SetRefCustomer(ReferenceA());
    if (!ReferenceB().trimmed().isEmpty()) FModel->SetRefSupplier(ReferenceB());
    SetRefChanged(false);
    // The list is read once, by the search that ends the opening.
    FModel->SetOpenListOnInitialize(false);
    FModel->DoInitialize();
    FEditing = std::make_unique<TItemEditing>(*FModel);
    FOpening = true;
    {
        const auto opened = qScopeGuard([this] { FOpening = false; });
        TModuleController::Run();
    }
    // The saved filter reaches the model and the list is searched once (the focus goes to the grid).
    FPanels->OnHiddenFilter();
}

TFormModuleView* TItemsController::CreateModuleView() {
    auto* view = new TItemsView;
    FPanels = new TOrderFilterPanels(view->SearchPage, *this, ItemsSearchPanels::OrderChoices(*FModel),
                                     ItemsSearchPanels::FilterChoices(*FModel));
    auto* bar = view->SearchPage->findChild<QHBoxLayout*>(QStringLiteral("LayoutSearchPanels"));
    for (QWidget* part :
         std::initializer_list<QWidget*>{FPanels->BtnOrderBy, FPanels->TextOrderBy, FPanels->BtnFilter,
                                         FPanels->TextFilter, FPanels->BtnClearFilter})
        bar->addWidget(part, part == FPanels->TextFilter ? 1 : 0);
    FGrid = new TItemsGridColumns(&FModel->List(), GridMembers(), view);
    view->GridMain->setModel(FGrid);
    view->GridMain->verticalHeader()->setDefaultSectionSize(19);
    view->GridMain->verticalHeader()->hide();
    FModel->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    CreateLookups(*view);
    SetUpAttachments(*view);
    AddEditingParts(*view);
    AddShownLoads(*view);
    WireView(*view);
    view->SetAfterChangeMode([this](TMode AMode) { AfterChangeMode(AMode); });
    return view;
}

void TItemsController::CreateLookups(TItemsView& AView) {
    TPartyLookups::THost host;
    host.Editing = [this] { return Editing(); };
    host.SetColumn = [this](const QString& AColumn, const QString& ACode) {
        SetLookupColumn(AColumn, ACode);
    };
    host.Column = [this](const QString& AColumn) { return LookupColumn(AColumn); };
    host.Status = [this](const QString& AText) { ShowMessage(AText); };
    host.Taken = [this](const TPartyLookupDef& ADef, const TCustomOrm*) { LookupTaken(ADef); };
    host.Buttons = TLookupButtons::PickAlways;
    const auto rows = [this](const TPartyLookupDef& ADef) -> TQuery& {
        TDataModuleItems& dm = FModel->DataModule();
        if (ADef.Name == Families) {
            FModel->RefreshFamilies();
            return *dm.QFamilies;
        }
        if (ADef.Name == ItemTypes) {
            FModel->RefreshItemTypes();
            return *dm.QItemTypes;
        }
        if (ADef.Name == Catalogues) {
            FModel->RefreshCatalogues();
            return *dm.QCatalogues;
        }
        if (ADef.Name == Taxes) {
            FModel->RefreshTaxes();
            return *dm.QTaxes;
        }
        FModel->RefreshColors();
        return *dm.QColors;
    };
    FLookups = std::make_unique<TPartyLookups>(*this, rows, std::move(host));
    const QList<TPartyLookupDef> lookups{
        Lookup(Catalogues, "CD_CATALOGUE", "DS_CATALOGUE", "TCataloguesController", "TCatalogueOrm"),
        Lookup(Families, "CD_FAMILY", "DS_FAMILY", "TFamiliesController", "TFamilyOrm"),
        Lookup(ItemTypes, "CD_ITEM_TYPE", "DS_ITEM_TYPE", "TItemTypesController", "TItemTypeOrm"),
        Lookup(Taxes, "CD_TAX", "DS_TAX", "TTaxesController", "TTaxOrm", "PRC_TAX"),
        Lookup(Colors, "CD_COLOR", "DS_COLOR", "TColorsController", "TColorOrm")};
    QWidget* parent = AView.TabGeneral;
    for (const TPartyLookupDef& def : lookups) {
        QLabel* label = nullptr;
        TPartyLookups::TLookup& lookup = FLookups->Add(def, parent, AView.LookupsLayout, &label);
        const QString field = def.Column.mid(3);
        lookup.Pair->Codes->setObjectName(QStringLiteral("ComboBox") + def.CodeField);
        lookup.Pair->Descriptions->setObjectName(QStringLiteral("ComboBox") + def.DescriptionField);
        if (lookup.Percent) lookup.Percent->setObjectName(QStringLiteral("ComboBox") + def.PercentField);
        label->setObjectName(QStringLiteral("Label") + (def.Name == Families     ? QStringLiteral("Family")
                                                        : def.Name == ItemTypes  ? QStringLiteral("ItemType")
                                                        : def.Name == Catalogues ? QStringLiteral("Catalogue")
                                                        : def.Name == Taxes      ? QStringLiteral("Tax")
                                                                                 : QStringLiteral("Color")));
    }
}

void TItemsController::SetUpAttachments(TItemsView& AView) {
    TDBController& db = *Setup().DBController();
    const auto parameter = [](const char* AColumn) {
        return AppConfig && AppConfig->Parameters()
                   ? AppConfig->Parameters()->Field(QLatin1String(AColumn)).AsString()
                   : QString();
    };
    for (auto [panel, table, filter, option] :
         {std::tuple{AView.TabDocuments, &ItemFilesTable(), "FILTER_DOCUMENTS", AView.CheckBoxCloneDocuments},
          std::tuple{AView.TabImages, &ItemImagesTable(), "FILTER_IMAGES", AView.CheckBoxCloneImages}}) {
        panel->SetStore(AttachedFilesStore(db, *table, [this, option] { return AttachmentOwner(*option); }));
        panel->SetFilter(parameter(filter));
        panel->SetFolders(Setup().GetDocumentFolder(), Setup().GetTemporalFolder());
        panel->SetShowStatus([this](const QString& AText) { ShowMessage(AText); });
    }
}

void TItemsController::AddEditingParts(TItemsView& AView) {
    FPropertiesPanel = new TItemPropertiesPanel(AView.GroupBoxItemProperties);
    AView.GroupBoxItemProperties->layout()->addWidget(FPropertiesPanel);
    TItemPropertiesTree* tree = FPropertiesPanel->Tree;
    connect(tree, &TItemPropertiesTree::MessageShown, this,
            [this](const QString& AText) { ShowMessage(AText); });
    const auto guarded = [this](QAbstractButton* AButton, std::function<void()> ABody) {
        connect(AButton, &QAbstractButton::clicked, this, [this, ABody] { Guard(ABody); });
    };
    guarded(FPropertiesPanel->BtnAddItemProperty, [this, tree] {
        if (CallerManager()) tree->OpenPicker(*CallerManager(), Setup(), TfwTools::IsShiftKeyPressed());
    });
    guarded(FPropertiesPanel->BtnRemoveItemProperty, [tree] { tree->RemoveSelected(); });
    guarded(FPropertiesPanel->BtnSynchronizeProperties, [this] { SynchronizeProperties(); });

    FDrawing = std::make_unique<TItemDrawingCommands>(*FModel, Setup(), &AView);
    FDrawingPanel = new TItemDrawingPanel(AView.TabGeneral);
    // Below the properties' group.
    if (QBoxLayout* column = LayoutHolding(AView.TabGeneral->layout(), AView.GroupBoxItemProperties))
        column->addWidget(FDrawingPanel);
    static_cast<QVBoxLayout*>(AView.TabSpecificDraw->layout())
        ->insertWidget(0, FDrawingPanel->SpecificDrawBar);
    TItemDrawingHost host;
    host.Shown = [this] { return FShowItem.get(); };
    host.Edited = [this] { return FEditItem.get(); };
    host.Message = [this](const QString& AText) { ShowMessage(AText); };
    host.Refresh = [this] { ShowRecord(FEditItem ? FEditItem.get() : FShowItem.get()); };
    host.Reload = [this] { OnClick_Refresh(); };
    host.Script = [&AView] { return AView.MemoScriptDrawing->toPlainText(); };
    host.SetScript = [&AView](const QString& AText) { AView.MemoScriptDrawing->setPlainText(AText); };
    host.PhotoFilter = [] {
        return AppConfig && AppConfig->Parameters()
                   ? AppConfig->Parameters()->Field(QStringLiteral("FILTER_IMAGES")).AsString()
                   : QString();
    };
    host.Manager = CallerManager();
    FDrawingPanel->Bind(*FDrawing, std::move(host));
}

void TItemsController::AddShownLoads(TItemsView& AView) {
    const auto guarded = [this](std::function<void()> ALoad) {
        return [this, ALoad = std::move(ALoad)] { Guard(ALoad); };
    };
    FRowLoads = new TLoadWhenShown(this);
    FRowLoads->Add(AView.TreeViewPrices, guarded([this, &AView] { AView.TreeViewPrices->Show(FPrices); }));
    FRowLoads->Add(FPropertiesPanel->Tree, guarded([this] { ShowProperties(); }));
    FRowLoads->Add(AView.TabDocuments, guarded([&AView] { AView.TabDocuments->Reload(); }));
    FRowLoads->Add(AView.TabImages, guarded([&AView] { AView.TabImages->Reload(); }));
    FRowLoads->Add(AView.ImageIMG_DRAW_1, guarded([this, &AView] {
                       QPixmap picture;
                       if (FShowItem)
                           picture.loadFromData(FShowItem->Field(QStringLiteral("IMG_DRAW_1")).AsBytes());
                       AView.ImageIMG_DRAW_1->setPixmap(picture);
                   }));
    FRecordLoads = new TLoadWhenShown(this);
    FRecordLoads->Add(FDrawingPanel, guarded([this] { FDrawingPanel->ShowPictures(BoundItem()); }));
    FRecordLoads->Add(FDrawingPanel->ImageIMG_DRAW,
                      guarded([this] { FDrawingPanel->ShowDrawing(BoundItem()); }));
}

const TItemOrm* TItemsController::BoundItem() const {
    return FEditItem ? FEditItem.get() : FShowItem.get();
}

void TItemsController::WireView(TItemsView& AView) {
    const auto wire = [this](QAbstractButton* AButton, void (TItemsController::*AHandler)()) {
        connect(AButton, &QAbstractButton::clicked, this,
                [this, AHandler] { Guard([this, AHandler] { (this->*AHandler)(); }); });
    };
    wire(AView.BtnFirst, &TItemsController::OnClick_First);
    wire(AView.BtnPrior, &TItemsController::OnClick_Prior);
    wire(AView.BtnNext, &TItemsController::OnClick_Next);
    wire(AView.BtnLast, &TItemsController::OnClick_Last);
    wire(AView.ImageRefresh, &TItemsController::OnClick_Refresh);
    wire(AView.ImageRefreshRow, &TItemsController::OnClick_Refresh);
    wire(AView.BtnDsgReports, &TItemsController::OnClick_ReportsDesign);
    wire(AView.BtnGoEdition, &TItemsController::OnClick_BtnGoEdition);
    wire(AView.BtnGoSearch, &TItemsController::OnClick_BtnGoSearch);
    wire(AView.ImageClone, &TItemsController::OnClick_Clone);
    for (QCheckBox* option :
         {AView.CheckBoxCloneConfiguration, AView.CheckBoxClonePrices, AView.CheckBoxCloneProperties,
          AView.CheckBoxCloneImages, AView.CheckBoxCloneDocuments})
        connect(option, &QCheckBox::toggled, this,
                [this, option] { Guard([this, option] { ShowCloneOption(option); }); });
    connect(AView.BtnQuickNew, &QAbstractButton::clicked, this, [this] {
        Guard([this] {
            OnClick_BtnGoEdition();
            OnClick_New();
        });
    });
    for (QAbstractButton* help : {AView.ImageHelpSearch, AView.ImageHelpEdit})
        connect(help, &QAbstractButton::clicked, this, [this] { Guard([this] { ShowHelp(); }); });
    connect(AView.GridMain->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& ACurrent) {
                Guard([this, ACurrent] {
                    if (FClosing || ACurrent.row() < 0 || ACurrent.row() == FModel->CurrentRow()) return;
                    FModel->Locate(
                        FModel->List().Value(ACurrent.row(), QStringLiteral("CD_ITEM")).toString());
                    SyncListGrid();
                });
            });
    // The grid neither reads nor moves while the edit page shows; back on the search
    // page it shows the list as it is then, on the shown item.
    connect(AView.Pages, &QStackedWidget::currentChanged, this, [this, &AView] {
        if (AView.Pages->currentWidget() == AView.EditPage) {
            FGrid->Freeze();
        } else {
            FGrid->Thaw();
            SelectGridRow();
        }
    });
    connect(AView.GridMain, &QTableView::doubleClicked, this, [this] {
        Guard([this] { HookMethod().IsAssigned() ? ConfirmChoice() : OnClick_BtnGoEdition(); });
    });
}

void TItemsController::RegisterControls() {
    TItemsView* view = ItemsView();
    const auto add = [view](std::initializer_list<QWidget*> AControls, TMode AMode) {
        for (QWidget* control : AControls)
            view->ModeListAdd(control, AMode);
    };
    add({view->SwitchLinkConfigs}, TMode::fmView);
    const TMode design =
        CallerManager() ? CallerManager()->OptionStatus(QStringLiteral("AllowReportDesign"), TMode::fmView)
                        : TMode::fmView;
    view->ModeListAdd(view->BtnDsgReports, design);
    add({view->BtnFirst, view->BtnPrior, view->BtnNext, view->BtnLast}, TMode::fmView);
    add({view->ImageRefreshRow, view->ImageClone, view->BtnGoEdition, view->BtnGoSearch}, TMode::fmView);
    add({view->TabDocuments, view->TabImages}, TMode::fmFixed);
    for (const char* field : {"CD_ITEM", "DS_ITEM"})
        view->ModeListAdd(view->Edits.value(QLatin1String(field)), TMode::fmEdit,
                          TValidations{TValidationType::vtNotEmpty});
    add({view->Edits.value(QStringLiteral("DIM_X")), view->Edits.value(QStringLiteral("DIM_Y")),
         view->Edits.value(QStringLiteral("DIM_Z"))},
        TMode::fmEdit);
    FLookups->RegisterModes(*view);
    for (QComboBox* tax : {FLookups->Find(Taxes)->Pair->Codes, FLookups->Find(Taxes)->Pair->Descriptions})
        view->ModeList()
            .GetObject(view->ModeList().ComponentIndex(tax))
            .SetValidations(TValidations{TValidationType::vtNotEmpty});
    // The price and property lists scroll in every mode: their editors follow the mode
    // themselves, and the property buttons act only while editing.
    add({view->CheckACTIVE, FPropertiesPanel->BtnAddItemProperty, FPropertiesPanel->BtnRemoveItemProperty,
         FPropertiesPanel->BtnSynchronizeProperties},
        TMode::fmEdit);
    QList<TFreeFieldSlot> freeFields;
    for (int number = 0; number < 10; ++number)
        freeFields << TFreeFieldSlot{view->FreeFieldLabels[number], view->FreeFieldEdits[number],
                                     FFreeFBool[static_cast<size_t>(number)],
                                     FFreeFText[static_cast<size_t>(number)]};
    PlaceFreeFields(freeFields, [view](QWidget* ABox, TMode AMode) { view->ModeListAdd(ABox, AMode); });
    add({view->MemoScriptDrawing}, TMode::fmFixed);
    view->ModeListAdd(view->GridMain, TMode::fmView);

    for (const char* field : {"CD_ITEM", "DS_ITEM", "DIM_X", "DIM_Y", "DIM_Z"})
        FBindings.push_back({view->Edits.value(QLatin1String(field)), QLatin1String(field)});
    FBindings.push_back({view->CheckACTIVE, QStringLiteral("ACTIVE")});
    for (int number = 0; number < 10; ++number)
        FBindings.push_back({view->FreeFieldEdits[number], (number < 5 ? QStringLiteral("FREE_FIELD_PRS_%1")
                                                                       : QStringLiteral("FREE_FIELD_SLS_%1"))
                                                               .arg(number % 5 + 1)});
    const auto sample = std::make_unique<TItemOrm>(Setup().DisplayFormats());
    for (const TEditorBinding& binding : FBindings)
        if (auto* edit = qobject_cast<QLineEdit*>(binding.Editor);
            edit && sample->Field(binding.Field).Kind() == ftWideString)
            edit->setMaxLength(sample->Field(binding.Field).Size());
    FLookups->RefreshAll();
}

void TItemsController::SetIntlViewTexts() {
    TModuleController::SetIntlViewTexts();
    TItemsView* view = ItemsView();
    TIntlItems::ChangeLanguage(Setup().Language());
    const TIntlCommon common(Setup().Language());
    view->setWindowTitle(common.CaptionItems);
    view->BtnDsgReports->setText(common.CaptionInvReportDesign);
    const QList<QPair<const char*, QString>> labels{{"LabelFamily", common.LabelFamily},
                                                    {"LabelItemType", common.LabelItemType},
                                                    {"LabelCatalogue", common.LabelCatalogue},
                                                    {"LabelTax", common.LabelTax},
                                                    {"LabelColor", common.LabelColor},
                                                    {"LabelCD_PACKAGE_TYPE", common.LabelPackageType},
                                                    {"LabelCD_WARNING", common.LabelWarning},
                                                    {"LabelCD_MEASURE_UNIT", common.LabelMeasureUnit},
                                                    {"LabelCD_MNF_STATION", common.LabelMnfStation},
                                                    {"LabelPRICE", common.LabelPrice},
                                                    {"LabelCOST", common.LabelCost},
                                                    {"LabelCD_ITEM", TIntlItems::LabelCode},
                                                    {"LabelDS_ITEM", TIntlItems::LabelDescription},
                                                    {"LabelDIM_X", TIntlItems::LabelDIM_X},
                                                    {"LabelDIM_Y", TIntlItems::LabelDIM_Y},
                                                    {"LabelDIM_Z", TIntlItems::LabelDIM_Z}};
    for (const auto& [name, text] : labels)
        if (QLabel* label = view->Label(QLatin1String(name))) label->setText(text);
    for (const char* name :
         {"LabelDS_PACKAGE_TYPE", "LabelDS_WARNING", "LabelDS_MEASURE_UNIT", "LabelDS_MNF_STATION"})
        if (QLabel* label = view->Label(QLatin1String(name))) label->clear();
    ShowMeasureSynonyms();
    view->CheckACTIVE->setText(TIntlItems::CheckBoxActive);
    view->SwitchLinkConfigs->setText(TIntlItems::LabelSwitchLinkConfigs);
    view->SwitchAutoDrawing->setText(common.LabelAutoDrawing);
    view->GroupBoxClone->setTitle(common.GroupBoxClone);
    view->CheckBoxCloneConfiguration->setText(TIntlItems::CheckBoxCloneConfiguration);
    view->CheckBoxClonePrices->setText(TIntlItems::CheckBoxClonePrices);
    view->CheckBoxCloneProperties->setText(TIntlItems::CheckBoxCloneProperties);
    view->CheckBoxCloneImages->setText(TIntlItems::CheckBoxCloneImages);
    view->CheckBoxCloneDocuments->setText(common.CheckBoxCloneDocuments);
    view->GroupBoxItemProperties->setTitle(TIntlItems::GroupBoxItemProperties);
    FPropertiesPanel->ApplyTexts();
    FDrawingPanel->ApplyTexts();
    const QList<QPair<QWidget*, QString>> tabs{{view->TabGeneral, TIntlItems::TabGeneral},
                                               {view->TabStatistics, TIntlItems::TabStatistics},
                                               {view->TabDescriptions, TIntlItems::TabDescriptions},
                                               {view->TabVarious, TIntlItems::TabVarious},
                                               {view->TabFreeFields, TIntlItems::TabFreeFields},
                                               {view->TabImages, TIntlItems::TabImages},
                                               {view->TabDocuments, TIntlItems::TabDocuments}};
    for (const auto& [tab, text] : tabs)
        view->TabControlData->setTabText(view->TabControlData->indexOf(tab), text);
    const TLanguageLocation language = Setup().Language();
    view->TabDocuments->SetTexts(TAttachmentTexts::Common(language, TIntlItems::DropTargetFiles));
    view->TabImages->SetTexts(TAttachmentTexts::Common(language, TIntlItems::DropTargetImages));
    FPanels->BtnOrderBy->setText(TIntlItems::BtnOrderBy);
    FPanels->BtnFilter->setText(TIntlItems::BtnFilteredBy);
    SetGridColumns();
}

// "X (Length)" for a measure with a synonym; the plain text was set just before.
void TItemsController::ShowMeasureSynonyms() {
    const TSynonymDictionary synonyms = TSynonymsService(Setup()).GetSynonyms();
    for (const char* measure : {"DIM_X", "DIM_Y", "DIM_Z"}) {
        const auto found = synonyms.constFind(QLatin1String(measure));
        QLabel* label = ItemsView()->Label(QStringLiteral("Label") + QLatin1String(measure));
        if (found == synonyms.constEnd() || found->SynonymName.isEmpty() || !label) continue;
        QString name = found->SynonymName.toLower();
        if (name.at(0) >= u'a' && name.at(0) <= u'z') name[0] = name.at(0).toUpper();
        label->setText(label->text().trimmed() + QStringLiteral(" (") + name + u')');
    }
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

// The list

bool TItemsController::Editing() const {
    return ItemsView() && ItemsView()->Mode() == TMode::fmEdit && FEditItem;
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
    const auto pair = [&value](const char* ACode, const char* ADescription) {
        return value(ACode) + QStringLiteral(" - ") + value(ADescription);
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

void TItemsController::ReloadDetails() {
    const QString code = ShownCode();
    TTransaction transaction(FModel->DBController());
    FPrices.Load(*FModel, code);
    FProperties.Load(*FModel, code);
    ShowDetails();
    transaction.Commit();
}

void TItemsController::ShowDetails() {
    FPropertiesPanel->Tree->SetItemCode(ShownCode());
    ItemsView()->MemoScriptDrawing->setPlainText(
        FShowItem ? FShowItem->Field(QStringLiteral("SCRIPT_DRAWING")).AsString() : QString());
    // The tables, lists and pictures in sight now; the others when their tab shows.
    FRowLoads->Changed();
}

void TItemsController::ShowProperties() {
    FPropertiesPanel->Tree->Show(FProperties);
    FPropertiesPanel->Tree->SetEditing(Editing());
}

QString TItemsController::ShownCode() const {
    return FShowItem ? FShowItem->Field(QStringLiteral("CD_ITEM")).AsString() : QString();
}

QVariant TItemsController::ShownOwner() const {
    const QString code = ShownCode();
    return code.isEmpty() ? QVariant() : QVariant(code);
}

// While an item is inserted nothing is stored to attach to: a clone shows the origin's
// files it takes with the option, a new item none.
QVariant TItemsController::AttachmentOwner(const QCheckBox& ACloneOption) const {
    if (!Editing() || FState != isInsert) return ShownOwner();
    return !FOriginCD_ITEM.isEmpty() && ACloneOption.isChecked() ? QVariant(FOriginCD_ITEM) : QVariant();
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

// Picker

void TItemsController::Locate(const QString&, const QVariant& KeyValues, TLocateOptions) {
    LocateCode(FirstKeyValue(KeyValues));
}

bool TItemsController::LocateCode(const QString& ACode) {
    if (ACode.isEmpty() || !ItemsView()) return false;
    TItemsView* view = ItemsView();
    const TIntlCommon texts(Setup().Language());
    if (view->Mode() != TMode::fmView) {
        view->ShowMessage(texts.TextMustNotBeInEditMode);
        return false;
    }
    if (!view->EditSearch->text().trimmed().isEmpty()) {
        view->EditSearch->clear();
        Search(QString());
    }
    if (FModel->Locate(ACode)) {
        SyncListGrid();
        return true;
    }
    view->ShowMessage(texts.TextRecordNotFound);
    return false;
}

void TItemsController::BringToFront() {
    if (RefChanged() && FModel) {
        FModel->SetRefCustomer(ReferenceA());
        FModel->SetRefSupplier(ReferenceB());
        SetRefChanged(false);
        Search(ItemsView()->EditSearch->text());
    }
    TModuleController::BringToFront();
    HookMethodChanged();
    ItemsView()->GridMain->setFocus();
}

void TItemsController::LinkedWindowGone() {
    SetHookMethod(TConfirmSearchEvent());
    ShowMessage(LinkedWindowGoneText());
}

void TItemsController::MessageListener(int ASenderID, int AMessageID) {
    TModuleController::MessageListener(ASenderID, AMessageID);
    if (!ItemsView() || !FModel) return;
    if (AMessageID == TControllersManager::MsgLanguageChanged) {
        if (!Editing()) Search(ItemsView()->EditSearch->text());
        return;
    }
    if (AMessageID != TControllersManager::MsgRowChanged) return;
    const auto lookup = [this](const QString& AName) { FLookups->RefreshRows(*FLookups->Find(AName)); };
    switch (static_cast<TAppModule>(ASenderID)) {
    case TAppModule::amPropertyGroups:
        SyncListGrid();
        break;
    case TAppModule::amProductConfigurator: {
        if (Editing()) break;
        // The editor's own announcement is not handed back to it.
        const QScopedValueRollback quiet(FFollowEditor, false);
        OnClick_Refresh();
        break;
    }
    case TAppModule::amCatalogues:
        lookup(Catalogues);
        break;
    case TAppModule::amColors:
        lookup(Colors);
        break;
    case TAppModule::amWarnings:
        FModel->RefreshWarnings();
        break;
    case TAppModule::amPackageTypes:
        FModel->RefreshPackageTypes();
        break;
    case TAppModule::amFamilies:
        lookup(Families);
        break;
    case TAppModule::amTaxes:
        lookup(Taxes);
        break;
    case TAppModule::amItem_Types:
        lookup(ItemTypes);
        break;
    default:
        break;
    }
}

// Lookups

QString TItemsController::LookupColumn(const QString& AColumn) const {
    const TItemOrm* item = FEditItem ? FEditItem.get() : FShowItem.get();
    return item ? item->Field(AColumn).AsString() : QString();
}

void TItemsController::SetLookupColumn(const QString& AColumn, const QString& ACode) {
    if (!Editing()) return;
    // The family stays while the item has properties.
    if (ACode.isEmpty() && !TItemEditing::ClearLookup(*FEditItem, AColumn, FProperties)) {
        FLookups->ShowColumns();
        return;
    }
    TOrmField& field = FEditItem->Field(AColumn);
    ACode.isEmpty() ? field.Clear() : field.SetAsString(ACode);
    if (AColumn != u"CD_ITEM_TYPE") return;
    // The type gives the item its drawing kind.
    TOrmField& kind = FEditItem->Field(QStringLiteral("CSG_OBJECT"));
    kind.Clear();
    FModel->RefreshItemTypes();
    TQuery& types = *FModel->DataModule().QItemTypes;
    for (; !types.Eof(); types.Next())
        if (types.AsString(QStringLiteral("CD_ITEM_TYPE")) == ACode) {
            kind.SetAsString(types.AsString(QStringLiteral("CSG_OBJECT")));
            break;
        }
}

void TItemsController::LookupTaken(const TPartyLookupDef& ADef) {
    if (ADef.Name == Families) TakeOverFamilyProperties();
}

void TItemsController::TakeOverFamilyProperties() {
    if (!Editing()) return;
    if (FProperties.HasLiveRows() &&
        TMessage::MessageFormRef(TIntlItems::TextAskDeleteCurrenProperties, TMessageType::mtConfirmation,
                                 mbAceptarCancelar, TDefaultBtn::dbFirst, ItemsView()) == TModalResult::mrOk)
        ItemFamilyProperties::MarkDeleted(FProperties.Rows());
    SynchronizeProperties();
}

void TItemsController::SynchronizeProperties() {
    if (!Editing()) return;
    FPropertiesPanel->Tree->Synchronize(FModel->DBController(), FModel->DisplayFormats(),
                                        FEditItem->Field(QStringLiteral("CD_FAMILY")).AsString());
}

// Editing

void TItemsController::AfterChangeMode(TMode AMode) {
    TItemsView* view = ItemsView();
    view->TreeViewPrices->SetEditing(AMode == TMode::fmEdit);
    FPropertiesPanel->Tree->SetEditing(AMode == TMode::fmEdit);
    FDrawingPanel->SetEditing(AMode == TMode::fmEdit);
    view->MemoScriptDrawing->setReadOnly(AMode == TMode::fmView);
}

void TItemsController::StartEditing(std::unique_ptr<TItemOrm> AItem, TItemState AState, bool ACodeEditable) {
    TItemsView* view = ItemsView();
    QWidget* code = view->Edits.value(QStringLiteral("CD_ITEM"));
    FEditItem = std::move(AItem);
    FState = AState;
    view->ModeList().ChangeCurrentMode(code, ACodeEditable ? TMode::fmEdit : TMode::fmFixed);
    if (!ACodeEditable) view->DeactivateComponent(code);
    view->ShowEditPage();
    view->SetFormMode(TMode::fmEdit);
    ShowRecord(FEditItem.get());
    SetAttachmentsReadOnly(AState == isInsert);
    (ACodeEditable ? code : view->Edits.value(QStringLiteral("DS_ITEM")))->setFocus();
}

void TItemsController::EndEditing() {
    FEditItem.reset();
    ItemsView()->GroupBoxClone->hide();
    FOriginCD_ITEM.clear();
    ItemsView()->SetFormMode(TMode::fmView);
    SetAttachmentsReadOnly(false);
}

void TItemsController::SetAttachmentsReadOnly(bool AReadOnly) {
    if (ItemsView()->TabImages->IsReadOnly() == AReadOnly) return;
    for (TAttachmentsPanel* panel : {ItemsView()->TabImages, ItemsView()->TabDocuments})
        panel->SetReadOnly(AReadOnly);
    // Whose files they show changed with the edit: they are read again when seen.
    FRowLoads->Changed();
}

TCloneOptions TItemsController::CloneOptions() const {
    const TItemsView* view = ItemsView();
    TCloneOptions options;
    options.Configuration = view->CheckBoxCloneConfiguration->isChecked();
    options.Prices = view->CheckBoxClonePrices->isChecked();
    options.Properties = view->CheckBoxCloneProperties->isChecked();
    options.Images = view->CheckBoxCloneImages->isChecked();
    options.Documents = view->CheckBoxCloneDocuments->isChecked();
    return options;
}

// A pending clone shows what it takes by the option: the origin's prices, properties,
// pictures, images, documents and configuration, or none of them.
void TItemsController::ShowCloneOption(const QCheckBox* AOption) {
    if (FOriginCD_ITEM.isEmpty() || !Editing()) return;
    TItemsView* view = ItemsView();
    const TCloneOptions options = CloneOptions();
    if (!AOption || AOption == view->CheckBoxClonePrices) {
        FEditing->LoadClonePrices(FOriginCD_ITEM, options.Prices, FPrices);
        view->TreeViewPrices->Show(FPrices);
    }
    if (!AOption || AOption == view->CheckBoxCloneProperties) {
        FEditing->LoadCloneProperties(FOriginCD_ITEM, options.Properties, FProperties);
        ShowProperties();
    }
    if (!AOption || AOption == view->CheckBoxCloneImages || AOption == view->CheckBoxCloneConfiguration) {
        TItemEditing::TakeCloneParts(*FShowItem, options, *FEditItem);
        ShowRecord(FEditItem.get());
    }
    if (!AOption || AOption == view->CheckBoxCloneImages) view->TabImages->Reload();
    if (!AOption || AOption == view->CheckBoxCloneDocuments) view->TabDocuments->Reload();
}

bool TItemsController::RefuseWhenEmpty() {
    if (FShowItem && !FModel->TableIsEmpty()) return false;
    ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
    return true;
}

void TItemsController::OnClick_New() {
    auto item = std::make_unique<TItemOrm>(Setup().DisplayFormats());
    item->New();
    item->DisableCalcs();
    FModel->SetDefaultValues(*item);
    item->EnableCalcs();
    FEditing->ReloadForNew(FPrices, FProperties);
    ItemsView()->TreeViewPrices->Show(FPrices);
    FPropertiesPanel->Tree->SetItemCode(QString());
    StartEditing(std::move(item), isInsert, true);
    ShowProperties();
}

void TItemsController::OnClick_Modify() {
    if (RefuseWhenEmpty()) return;
    const bool referenced = FEditing->CodeLocked(ShownCode());
    auto item = FShowItem->Clone();
    item->Edit();
    StartEditing(std::move(item), isModify, !referenced);
}

void TItemsController::OnClick_Clone() {
    if (Editing() || RefuseWhenEmpty()) return;
    auto copy = FEditing->PrepareClone(*FShowItem);
    copy->Edit();
    const QString origin = ShownCode();
    TItemsView* view = ItemsView();
    view->MemoScriptDrawing->setPlainText(copy->Field(QStringLiteral("SCRIPT_DRAWING")).AsString());
    FOriginCD_ITEM = origin;
    StartEditing(std::move(copy), isInsert, true);
    view->GroupBoxClone->show();
    // The tables show the clone's rows: what is typed there is what it gets.
    ShowCloneOption(nullptr);
}

void TItemsController::OnClick_Cancel() {
    if (FEditItem) FEditItem->Cancel();
    EndEditing();
    FState = isNone;
    ShowRecord(FShowItem.get());
    // What the cancelled edit typed into the prices and properties is forgotten.
    if (!FShowItem) return;
    // Back on the shown item when the list moved during the edit.
    if (FModel->Eof() ||
        FModel->List().Value(FModel->CurrentRow(), QStringLiteral("CD_ITEM")).toString() != ShownCode())
        FModel->Situate(ShownCode());
    ReloadDetails();
}

bool TItemsController::ValidateEdited() {
    TItemsView* view = ItemsView();
    // A number typed as the locale does not write it is refused in words, naming its field.
    try {
        if (!ReadBoundEdits(FBindings, *FEditItem, *view)) return false;
    } catch (const Exception& failure) {
        view->ShowMessage(failure.Message());
        return false;
    }
    if (const std::optional<TItemPrices::TRefusal> price = FPrices.FirstRefusal()) {
        view->TabControlData->setCurrentWidget(view->TabGeneral);
        view->RefuseTypedValue(view->TreeViewPrices->Editor(price->Row), price->Text, false,
                               price->MaxDecimals);
        return false;
    }
    if (!view->Validate()) {
        if (QWidget* failing = view->Erroneous()) {
            if (view->TabGeneral->isAncestorOf(failing))
                view->TabControlData->setCurrentWidget(view->TabGeneral);
            failing->setFocus();
        }
        return false;
    }
    if (!FModel->BusinessRulesValidate(*FEditItem)) {
        ShowRecord(FEditItem.get());
        return false;
    }
    if (RefuseInvalidProperty()) return false;
    const QString taken = FEditing->DuplicateCode(static_cast<TItemEditState>(FState), *FEditItem);
    if (!taken.isEmpty()) {
        view->Edits.value(QStringLiteral("CD_ITEM"))->setFocus();
        view->ShowMessage(taken);
        return false;
    }
    return true;
}

// A property value that cannot be saved as typed (beyond a limit, not a number) is told in
// a box, with the focus on it; nothing is stored.
bool TItemsController::RefuseInvalidProperty() {
    const std::optional<TItemProperties::TRefusal> refusal = FProperties.FirstRefusal();
    if (!refusal) return false;
    TItemsView* view = ItemsView();
    view->TabControlData->setCurrentWidget(view->TabGeneral);
    TItemPropertiesTree* tree = FPropertiesPanel->Tree;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        if (tree->topLevelItem(row)->data(0, Qt::UserRole).toInt() != refusal->Index) continue;
        tree->setCurrentItem(tree->topLevelItem(row));
        if (QWidget* style = tree->Style(row))
            if (auto* edit = style->findChild<QLineEdit*>()) edit->setFocus();
    }
    TMessage::MessageFormRef(refusal->Message, TMessageType::mtAttention, {TBtnMessage::mbOK},
                             TDefaultBtn::dbFirst, view);
    return true;
}

void TItemsController::SaveEdited() {
    FEditing->Accept({static_cast<TItemEditState>(FState), FEditItem.get(), FShowItem.get(), &FPrices,
                      &FProperties, FOriginCD_ITEM, CloneOptions()});
}

void TItemsController::OnClick_Accept() {
    if (!FEditItem) return;
    TItemsView* view = ItemsView();
    const QString script = view->MemoScriptDrawing->toPlainText();
    FEditItem->Field(QStringLiteral("SCRIPT_DRAWING")).SetAsString(script);
    if (!ValidateEdited()) return;
    const TIntlCommon texts(Setup().Language());
    FEditing->TakeOverFamilyProperties(*FEditItem, FProperties);
    // A picture that cannot be rendered does not stop the save.
    const QString rendered = FDrawing->ProduceImageForSave(*FEditItem, script);
    const QString code = FEditItem->Field(QStringLiteral("CD_ITEM")).AsString();
    try {
        FEditItem->Post();
        SaveEdited();
    } catch (const Exception& failure) {
        // The edit stays as it was, to be corrected or cancelled.
        if (FEditItem->State() == dsBrowse) FEditItem->Edit();
        view->ShowMessage(failure.Message());
        return;
    }
    const TItemState state = FState;
    if (state == isModify)
        BroadcastMessage(static_cast<int>(TAppModule::amItems), TControllersManager::MsgRowChanged);
    EndEditing();
    const QString searchText = view->EditSearch->text();
    Search(searchText);
    ShowStoredItem(code);
    if (!searchText.trimmed().isEmpty() && state == isInsert)
        view->ShowMessage(texts.TextNoteNewItemOutOfSearch);
    if (!rendered.isEmpty()) view->ShowMessage(rendered);
    if (view->SwitchAutoDrawing->isChecked() && FShowItem && CallerManager())
        FDrawing->Preview(*CallerManager(), *FShowItem);
}

// The item just stored is shown even where the search or the filter leaves it out: the
// search is emptied first, and an item the filter hides is listed alone.
void TItemsController::ShowStoredItem(const QString& ACode) {
    TItemsView* view = ItemsView();
    if (!FModel->Situate(ACode) && !view->EditSearch->text().trimmed().isEmpty()) {
        view->EditSearch->clear();
        Search(QString());
    }
    if (!FModel->Situate(ACode)) FModel->GetCurrent(ACode);
    SyncListGrid();
}

void TItemsController::OnClick_Delete() {
    if (RefuseWhenEmpty()) return;
    TItemsView* view = ItemsView();
    // A configuration the references do not catch is refused with a warning box.
    const TDeleteRefusal refusal = FEditing->DeleteRefusal(*FShowItem);
    if (refusal.Warning) {
        TMessage::MessageFormRef(refusal.Message, TMessageType::mtAttention, {TBtnMessage::mbOK},
                                 TDefaultBtn::dbFirst, view);
        return;
    }
    if (!ConfirmDeletion(*view, *FModel->DBIntegrity(), ShownCode(), Setup().Language())) return;
    try {
        FModel->Delete(*FShowItem);
    } catch (const Exception& failure) {
        view->ShowMessage(failure.Message());
        return;
    }
    BroadcastMessage(static_cast<int>(TAppModule::amItems), TControllersManager::MsgRowChanged);
    Search(view->EditSearch->text());
    view->ShowSearchPage();
}

// Reports

void TItemsController::OnClick_Report() {
    // The report reads the list's query again.
    FModel->ReadWholeList();
    OpenModuleReports(Setup(), *FModel, ModuleMng()->ModuleName(), *ItemsView(), FReportList, false,
                      TIntlCommon(Setup().Language()).CaptionItems);
}

void TItemsController::OnClick_ReportsDesign() {
    FModel->ReadWholeList();
    OpenModuleReports(Setup(), *FModel, ModuleMng()->ModuleName(), *ItemsView(), FReportDesign, true,
                      TIntlCommon(Setup().Language()).CaptionItems);
}

// Layout and closing

void TItemsController::ApplyViewLayout(TCustomViewLayout& ALayout) {
    if (ALayout.Width == 0 || ALayout.Height == 0) return;
    TModuleController::ApplyViewLayout(ALayout);
    TItemsView* view = ItemsView();
    view->SwitchAutoDrawing->setChecked(ALayout.AutoDraw);
    view->SwitchLinkConfigs->setChecked(ALayout.SwitchLinkConfigsState);
    view->CheckBoxCloneConfiguration->setChecked(ALayout.CloneConfiguration);
    view->CheckBoxClonePrices->setChecked(ALayout.ClonePrices);
    view->CheckBoxCloneProperties->setChecked(ALayout.CloneProperties);
    view->CheckBoxCloneImages->setChecked(ALayout.CloneImages);
    view->CheckBoxCloneDocuments->setChecked(ALayout.CloneDocuments);
    FPanels->ApplyLayout(ALayout);
}

void TItemsController::SaveViewLayout(TCustomViewLayout& ALayout) {
    TModuleController::SaveViewLayout(ALayout);
    TItemsView* view = ItemsView();
    ALayout.AutoDraw = view->SwitchAutoDrawing->isChecked();
    ALayout.SwitchLinkConfigsState = view->SwitchLinkConfigs->isChecked();
    ALayout.CloneConfiguration = view->CheckBoxCloneConfiguration->isChecked();
    ALayout.ClonePrices = view->CheckBoxClonePrices->isChecked();
    ALayout.CloneProperties = view->CheckBoxCloneProperties->isChecked();
    ALayout.CloneImages = view->CheckBoxCloneImages->isChecked();
    ALayout.CloneDocuments = view->CheckBoxCloneDocuments->isChecked();
    FPanels->SaveLayout(ALayout);
}

void TItemsController::ViewClosing() {
    FClosing = true;
    ItemsView()->GridMain->selectionModel()->disconnect(this);
    ItemsView()->TreeViewPrices->clear();
    FPrices.Rows().clear();
    FPropertiesPanel->Tree->clear();
    FProperties.Clear();
}

bool TItemsController::QueryProgramClose() {
    if (!Editing()) return true;
    ItemsView()->BringToFront();
    const int answer = TMessage::MessageFormRef(
        Text("An item is being edited. Do you want to cancel its changes and close the program?",
             "Se está editando un artículo. ¿Desea cancelar sus cambios y cerrar el programa?"),
        TMessageType::mtConfirmation, mbSiNo, TDefaultBtn::dbSecond, ItemsView());
    if (answer != TModalResult::mrYes) return false;
    OnClick_Cancel();
    return true;
}
