#include "ControllerShowItem.h"

#include "ControllerMasterData.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Query.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.Tools.h"
#include "IntlItems.h"
#include "ModelSynonyms.h"
#include "ViewItemPrices.h"
#include "ViewShowItem.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

namespace {

const QString CodeField = QStringLiteral("CD_ITEM");

// "width" and "WIDTH" both give "Width"; only a to z change case at the front.
QString Capitalized(const QString& AText) {
    QString text = AText.toLower();
    if (!text.isEmpty() && text.front() >= u'a' && text.front() <= u'z')
        text.front() = text.front().toUpper();
    return text;
}

} // namespace

TShowItemController::TShowItemController(TSetup& ASetup) : TViewController(ASetup) {
    CreateModuleMng(TAppModule::amShowItem, TAppGroup::agInvoicing);
    // The card reads the one item it shows, never the whole list.
    FModel = std::make_unique<TItemsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false);
    FModel->SetOpenListOnInitialize(false);
    FModel->DoInitialize();
}

TShowItemController::~TShowItemController() = default;

TShowItemView* TShowItemController::ShowView() const {
    return static_cast<TShowItemView*>(View());
}

void TShowItemController::Run() {
    auto* view = new TShowItemView;
    AttachView(view);
    RegisterControls();
    SetIntlViewTexts();
    CreateToolTips();
    FModel->SetShowMessage([this](const QString& AText) {
        if (View()) View()->ShowMessage(AText);
    });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->show();
    view->EditDS_ITEM->setFocus();
    LoadViewLayout();
}

void TShowItemController::RegisterControls() {
    TShowItemView* view = ShowView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->BtnNew, TMode::fmView);
    view->ModeListAdd(view->BtnModify, TMode::fmView);
    view->ModeListAdd(view->BtnCancel, TMode::fmEdit);
    view->ModeListAdd(view->BtnAccept, TMode::fmEdit);
    view->ModeListAdd(view->ImageClone, TMode::fmView);
    view->ModeListAdd(view->EditCD_ITEM, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_ITEM, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->CheckACTIVE, TMode::fmEdit);
    DefineLookups();
    for (const TLookup& lookup : FLookups) {
        const TValidations checks = lookup.Column == u"CD_TAX" ? mandatory : TValidations{};
        view->ModeListAdd(lookup.Pair->Codes, TMode::fmEdit, checks);
        view->ModeListAdd(lookup.Pair->Descriptions, TMode::fmEdit);
        if (lookup.Column == u"CD_TAX") view->ModeListAdd(view->ComboBoxPRC_TAX, TMode::fmEdit);
        view->ModeListAdd(lookup.Picker, TMode::fmFixed);
        RefreshLookup(lookup);
        WireLookup(lookup);
    }
    for (QLineEdit* shown : {view->EditCD_MEASURE_UNIT, view->EditDS_MEASURE_UNIT, view->EditCD_MNF_STATION,
                             view->EditDS_MNF_STATION, view->EditCD_PACKAGE_TYPE, view->EditDS_PACKAGE_TYPE,
                             view->EditCD_WARNING, view->EditDS_WARNING}) {
        view->ModeListAdd(shown, TMode::fmFixed);
        FShownOnly.push_back({shown, shown->objectName().mid(4)});
    }
    for (QWidget* control : std::initializer_list<QWidget*>{view->EditDIM_X, view->EditDIM_Y, view->EditDIM_Z,
                                                            view->TreeViewPrices})
        view->ModeListAdd(control, TMode::fmEdit);
    FBindings = {{view->EditCD_ITEM, CodeField},
                 {view->EditDS_ITEM, QStringLiteral("DS_ITEM")},
                 {view->CheckACTIVE, QStringLiteral("ACTIVE")},
                 {view->EditDIM_X, QStringLiteral("DIM_X")},
                 {view->EditDIM_Y, QStringLiteral("DIM_Y")},
                 {view->EditDIM_Z, QStringLiteral("DIM_Z")}};
    for (const TLookup& lookup : FLookups)
        FBindings.push_back({lookup.Pair, lookup.Column});
    view->BindKey(TFormKey::fkNew, view->BtnNew);
    view->BindKey(TFormKey::fkModify, view->BtnModify);
    view->BindKey(TFormKey::fkAccept, view->BtnAccept);
    view->BindKey(TFormKey::fkCancel, view->BtnCancel);
    GuardedConnect(view->BtnNew, &QPushButton::clicked, [this] { OnClick_New(); });
    GuardedConnect(view->BtnModify, &QPushButton::clicked, [this] { OnClick_Modify(); });
    GuardedConnect(view->BtnAccept, &QPushButton::clicked, [this] { OnClick_Accept(); });
    GuardedConnect(view->BtnCancel, &QPushButton::clicked, [this] { OnClick_Cancel(); });
    GuardedConnect(view->ImageClone, &QToolButton::clicked, [this] { OnClick_Clone(); });
    GuardedConnect(view->ImageHelpEdit, &QToolButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(view->ComboBoxPRC_TAX, &QComboBox::activated, [this](int AIndex) {
        if (AIndex >= 0) ShowView()->Tax->SetCode(ShowView()->ComboBoxPRC_TAX->itemData(AIndex).toString());
    });
}

void TShowItemController::DefineLookups() {
    TShowItemView* view = ShowView();
    TDataModuleItems& dm = FModel->DataModule();
    FLookups = {{view->Catalogue, QStringLiteral("CD_CATALOGUE"), QStringLiteral("DS_CATALOGUE"),
                 dm.QCatalogues.get(), &TItemsModel::RefreshCatalogues, QStringLiteral("TCatalogueOrm"),
                 QStringLiteral("TCataloguesController"), TAppModule::amCatalogues, view->BtnListCatalogues},
                {view->Family, QStringLiteral("CD_FAMILY"), QStringLiteral("DS_FAMILY"), dm.QFamilies.get(),
                 &TItemsModel::RefreshFamilies, QStringLiteral("TFamilyOrm"),
                 QStringLiteral("TFamiliesController"), TAppModule::amFamilies, view->BtnListFamilies},
                {view->ItemType, QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("DS_ITEM_TYPE"),
                 dm.QItemTypes.get(), &TItemsModel::RefreshItemTypes, QStringLiteral("TItemTypeOrm"),
                 QStringLiteral("TItemTypesController"), TAppModule::amItem_Types, view->BtnListItemTypes},
                {view->Color, QStringLiteral("CD_COLOR"), QStringLiteral("DS_COLOR"), dm.QColors.get(),
                 &TItemsModel::RefreshColors, QStringLiteral("TColorOrm"),
                 QStringLiteral("TColorsController"), TAppModule::amColors, view->BtnListColors},
                {view->Tax, QStringLiteral("CD_TAX"), QStringLiteral("DS_TAX"), dm.QTaxes.get(),
                 &TItemsModel::RefreshTaxes, QStringLiteral("TTaxOrm"), QStringLiteral("TTaxesController"),
                 TAppModule::amTaxes, view->BtnListTaxes}};
}

void TShowItemController::WireLookup(const TLookup& ALookup) {
    const TLookup* lookup = &ALookup;
    TComboPair* pair = ALookup.Pair;
    // Delete clears the code while editing.
    GuardedConnect(pair, &TComboPair::DeletePressed, [this, lookup] { TakeCode(*lookup, QString()); });
    pair->SetDropClass(ALookup.RecordClass);
    GuardedConnect(pair, &TComboPair::RecordDropped,
                   [this, lookup](const QString& AKey) { TakeCode(*lookup, AKey); });
    GuardedConnect(ALookup.Picker, &QPushButton::clicked, [this, lookup] { OpenPicker(*lookup); });
    if (ALookup.Column != u"CD_TAX") return;
    for (QComboBox* combo : {pair->Codes, pair->Descriptions})
        GuardedConnect(combo, &QComboBox::activated, [this] { ShowTaxPercentage(); });
    ShowView()->ComboBoxPRC_TAX->installEventFilter(this);
}

void TShowItemController::RefreshLookup(const TLookup& ALookup) {
    (FModel.get()->*ALookup.Refresh)();
    TComboPair::TRows rows;
    for (TQuery& list = *ALookup.List; !list.Eof(); list.Next())
        rows.append({list.AsString(ALookup.Column), list.AsString(ALookup.DescriptionColumn)});
    ALookup.Pair->SetRows(rows);
    if (ALookup.Column == u"CD_TAX") FillTaxPercentages();
}

void TShowItemController::FillTaxPercentages() {
    QComboBox* percentages = ShowView()->ComboBoxPRC_TAX;
    const QSignalBlocker quiet(percentages);
    percentages->clear();
    TQuery& taxes = *FModel->DataModule().QTaxes;
    taxes.Close();
    for (taxes.Open(); !taxes.Eof(); taxes.Next())
        percentages->addItem(TTools::DisplayText(QString(), taxes.Value(QStringLiteral("PRC_TAX")), 3,
                                                 TDisplayFormats::Empty()),
                             taxes.AsString(QStringLiteral("CD_TAX")));
    ShowTaxPercentage();
}

void TShowItemController::ShowTaxPercentage() {
    QComboBox* percentages = ShowView()->ComboBoxPRC_TAX;
    const QSignalBlocker quiet(percentages);
    const QString code = ShowView()->Tax->Code();
    percentages->setCurrentIndex(code.isEmpty() ? -1 : percentages->findData(code));
}

// The picker shows the code in force; its choice counts only while editing.
void TShowItemController::OpenPicker(const TLookup& ALookup) {
    if (!CallerManager() || !TControllerClass::IsRegistered(ALookup.PickerClass)) return;
    const TLookup* lookup = &ALookup;
    const TConfirmSearchEvent pick(this, [this, lookup](TCustomController&, TCustomOrm* ARecord) {
        if (ARecord && Editing()) TakeCode(*lookup, ARecord->Field(lookup->Column).AsString());
    });
    const TItemOrm* shown = Editing() ? FEditItem.get() : FShowItem.get();
    const QString code = shown ? shown->Field(ALookup.Column).AsString() : QString();
    CallerManager()->Instantiate(TControllerClass::Named(ALookup.PickerClass), pick, ALookup.Column,
                                 QVariant(QVariantList{code}), TLocateOptions(), Setup(),
                                 TfwTools::IsShiftKeyPressed());
}

// A code added meanwhile in its screen shows once the list is read again.
void TShowItemController::TakeCode(const TLookup& ALookup, const QString& ACode) {
    if (!Editing()) return;
    if (!ACode.isEmpty()) RefreshLookup(ALookup);
    ALookup.Pair->SetCode(ACode);
    if (ALookup.Column == u"CD_TAX") ShowTaxPercentage();
}

bool TShowItemController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (ShowView() && AWatched == ShowView()->ComboBoxPRC_TAX && AEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete) {
        for (const TLookup& lookup : FLookups)
            if (lookup.Column == u"CD_TAX") Guard([&] { TakeCode(lookup, QString()); });
        return true;
    }
    return TViewController::eventFilter(AWatched, AEvent);
}

void TShowItemController::SetIntlViewTexts() {
    TShowItemView* view = ShowView();
    const TIntlCommon common(Setup().Language());
    TIntlItems::ChangeLanguage(Setup().Language());
    view->setWindowTitle(common.CaptionShowItem);
    view->BtnNew->setText(common.BtnNew);
    view->BtnModify->setText(common.BtnModify);
    view->BtnCancel->setText(common.BtnCancel);
    view->BtnAccept->setText(common.BtnAccept);
    view->SetTextMandatoryField(common.TextMandatoryField);
    view->SetTextAtLessOfThisLength(common.TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(common.TextEditWindowCantClose);
    view->LabelCatalogue->setText(common.LabelCatalogue);
    view->LabelFamily->setText(common.LabelFamily);
    view->LabelItemType->setText(common.LabelItemType);
    view->LabelPackageType->setText(common.LabelPackageType);
    view->LabelWarning->setText(common.LabelWarning);
    view->LabelTax->setText(common.LabelTax);
    view->LabelColor->setText(common.LabelColor);
    view->LabelMeasureUnit->setText(common.LabelMeasureUnit);
    view->LabelMnfStation->setText(common.LabelMnfStation);
    view->LabelCode->setText(TIntlItems::LabelCode);
    view->LabelDescription->setText(TIntlItems::LabelDescription);
    view->LabelDIM_X->setText(TIntlItems::LabelDIM_X);
    view->LabelDIM_Y->setText(TIntlItems::LabelDIM_Y);
    view->LabelDIM_Z->setText(TIntlItems::LabelDIM_Z);
    view->CheckACTIVE->setText(TIntlItems::CheckBoxActive);
    view->TreeViewPrices->setHeaderLabels({TIntlItems::HeaderItemSchema, TIntlItems::HeaderItemPrice});
    ShowMeasureSynonyms();
}

// A measure with a synonym shows it beside its label: "X (Width)".
void TShowItemController::ShowMeasureSynonyms() {
    TShowItemView* view = ShowView();
    const TSynonymDictionary synonyms = TSynonymsService(Setup()).GetSynonyms();
    for (const auto& [label, field] :
         {std::pair{view->LabelDIM_X, "DIM_X"}, std::pair{view->LabelDIM_Y, "DIM_Y"},
          std::pair{view->LabelDIM_Z, "DIM_Z"}}) {
        const auto synonym = synonyms.constFind(QLatin1String(field));
        if (synonym == synonyms.constEnd() || synonym->SynonymName.trimmed().isEmpty()) continue;
        label->setText(label->text().trimmed() + QStringLiteral(" (") +
                       Capitalized(synonym->SynonymName.trimmed()) + u')');
    }
}

QString TShowItemController::FirstAcceptOrCancelText() const {
    return IsSpanishLanguage(Setup().Language())
               ? QStringLiteral("Primero debe aceptar o cancelar los cambios actuales.")
               : QStringLiteral("You must first accept or cancel the current changes.");
}

void TShowItemController::LoadItem(const QString& ACode) {
    if (!ShowView()) return;
    if (Editing()) {
        // The pending edit must never be written over another item's row.
        BringToFront();
        ShowView()->ShowMessage(FirstAcceptOrCancelText());
        return;
    }
    FShowItem = FModel->GetCurrent(ACode);
    Show(FShowItem.get());
    FListPrices.Load(*FModel, FModel->TableIsEmpty() ? QString() : FShowItem->Field(CodeField).AsString());
    ShowPrices();
}

void TShowItemController::Show(const TItemOrm* AItem) {
    ShowBoundRecord(FBindings, AItem);
    ShowBoundRecord(FShownOnly, AItem);
    ShowTaxPercentage();
}

void TShowItemController::ShowPrices() {
    ShowView()->TreeViewPrices->SetEditing(FState == 1);
    ShowView()->TreeViewPrices->Show(FListPrices);
}

void TShowItemController::SetCancelMethod(QObject* ACaller, TCancelEvent AMethod) {
    FCancelCaller = ACaller;
    FOnCancelEvent = std::move(AMethod);
}

void TShowItemController::BringToFront() {
    TViewController::BringToFront();
    if (ShowView() && HookMethod().IsAssigned()) ShowView()->AnimationActivate(ShowView()->LayoutRoot);
}

// Editing

void TShowItemController::StartEditing(std::unique_ptr<TItemOrm> AItem, int AState, bool ACodeEditable) {
    TShowItemView* view = ShowView();
    FEditItem = std::move(AItem);
    FState = AState;
    view->ModeList().ChangeCurrentMode(view->EditCD_ITEM, ACodeEditable ? TMode::fmEdit : TMode::fmFixed);
    view->SetFormMode(TMode::fmEdit);
    if (!ACodeEditable) view->DeactivateComponent(view->EditCD_ITEM);
    Show(FEditItem.get());
    ShowView()->TreeViewPrices->SetEditing(FState == 1);
    (ACodeEditable ? static_cast<QWidget*>(view->EditCD_ITEM) : view->EditDS_ITEM)->setFocus();
}

void TShowItemController::OnClick_New() {
    auto item = std::make_unique<TItemOrm>(Setup().DisplayFormats());
    item->New();
    FModel->SetDefaultValues(*item);
    FListPrices.Rows().clear();
    ShowPrices();
    FModel->DBIntegrity()->ClearOriginalValues();
    StartEditing(std::move(item), 2, true);
}

void TShowItemController::OnClick_Clone() {
    if (!FShowItem) return;
    auto item = FShowItem->Clone();
    item->Edit();
    item->Field(CodeField).Clear();
    FModel->DBIntegrity()->ClearOriginalValues();
    StartEditing(std::move(item), 2, true);
}

void TShowItemController::OnClick_Modify() {
    if (FModel->TableIsEmpty() || !FShowItem) {
        ShowView()->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
        return;
    }
    const QString code = FShowItem->Field(CodeField).AsString();
    TDBIntegrity& integrity = *FModel->DBIntegrity();
    integrity.ClearOriginalValues();
    integrity.AddOriginalValue(code);
    // A code with rows of its own elsewhere cannot change, so nothing is left under the old one.
    const bool locked = integrity.IsReferenced() || !FModel->FirstDependantTable(code).isEmpty();
    auto item = FShowItem->Clone();
    item->Edit();
    StartEditing(std::move(item), 1, !locked);
}

bool TShowItemController::CodeExists() {
    TDBIntegrity& integrity = *FModel->DBIntegrity();
    integrity.ClearCurrentValues();
    integrity.AddCurrentValue(&FEditItem->Field(CodeField));
    if (!integrity.Exists()) return false;
    const TIntlCommon common(Setup().Language());
    ShowView()->EditCD_ITEM->setFocus();
    ShowView()->ShowMessage(FormatText(common.TextPKProvidedExists, {common.LabelCode}));
    return true;
}

void TShowItemController::OnClick_Accept() {
    TShowItemView* view = ShowView();
    if (!Editing() || !view->Validate()) return;
    // A write that failed left the record posted.
    if (!FEditItem->DataSet().CanModify()) FEditItem->Edit();
    ReadBoundEdits(FBindings, *FEditItem);
    if (CodeExists()) return;
    if (!FModel->BusinessRulesValidate(*FEditItem)) {
        Show(FEditItem.get());
        return;
    }
    if (FEditItem->DataSet().CanModify()) FEditItem->Post();
    {
        view->setUpdatesEnabled(false);
        const auto resume = qScopeGuard([view] { view->setUpdatesEnabled(true); });
        Write();
    }
    FShowItem = FEditItem->Clone();
    EndEditing();
    CloseView();
    HookMethod().Call(*this, FShowItem.get());
}

// The item and its prices together, or nothing.
void TShowItemController::Write() {
    TTransaction transaction(FModel->DBController());
    if (FState == 1) {
        FModel->Update(*FEditItem, *FShowItem);
        const QString code = FEditItem->Field(CodeField).AsString();
        for (const auto& price : FListPrices.Rows())
            if (price->LineState != rsUnchanged && price->FCD_ITEM->AsString() != code) {
                price->Edit();
                price->FCD_ITEM->SetAsString(code);
                price->Post();
            }
        FListPrices.Write(*FModel);
    } else {
        FModel->Insert(*FEditItem);
    }
    transaction.Commit();
}

void TShowItemController::OnClick_Cancel() {
    if (!Editing()) return;
    if (FEditItem && FEditItem->DataSet().CanModify()) FEditItem->Cancel();
    EndEditing();
    if (FShowItem) Show(FShowItem.get());
    CloseView();
    if (FOnCancelEvent && !FCancelCaller.isNull()) FOnCancelEvent(*this);
}

void TShowItemController::EndEditing() {
    FEditItem.reset();
    FState = 0;
    ShowView()->TreeViewPrices->SetEditing(false);
    ShowView()->SetFormMode(TMode::fmView);
}

void TShowItemController::ViewClosing() {
    if (ShowView()) ShowView()->TreeViewPrices->clear();
    FListPrices.Rows().clear();
}

void TShowItemController::MessageListener(int ASenderID, int AMessageID) {
    if (!ShowView()) return;
    if (AMessageID == TControllersManager::MsgLanguageChanged) {
        SetIntlViewTexts();
        return;
    }
    if (AMessageID != TControllersManager::MsgRowChanged) return;
    for (const TLookup& lookup : FLookups)
        if (ASenderID == static_cast<int>(lookup.Module)) RefreshLookup(lookup);
    if (ASenderID == static_cast<int>(TAppModule::amWarnings)) FModel->RefreshWarnings();
    if (ASenderID == static_cast<int>(TAppModule::amMnfStations)) FModel->RefreshMnfStations();
    if (ASenderID == static_cast<int>(TAppModule::amPackageTypes)) FModel->RefreshPackageTypes();
}
