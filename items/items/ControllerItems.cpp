#include "ControllerItems.h"

#include "ControllerFreeFields.h"
#include "ControllerReporting.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.FreeFieldsLayout.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "IntlItems.h"
#include "ItemDrawingPanel.h"
#include "ItemsSearchPanels.h"
#include "ModelSynonyms.h"
#include "ViewItemPrices.h"
#include "ViewItemProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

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
    CreateGrid(*view);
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
    view->ModeListAdd(view->BtnDsgReports, ProfileStatus(QStringLiteral("AllowReportDesign"), TMode::fmView));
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

// The list

bool TItemsController::Editing() const {
    return ItemsView() && ItemsView()->Mode() == TMode::fmEdit && FEditItem;
}

// Picker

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
