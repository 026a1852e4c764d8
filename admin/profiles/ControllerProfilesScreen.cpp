#include "ControllerProfilesScreen.h"

#include "ControllerConfigUserScreen.h"
#include "ControllerEnterprises.h"
#include "ControllerFreeFieldsScreens.h"
#include "ControllerParamsBehavior.h"
#include "ControllerParamsEnterprise.h"
#include "ControllerProfiles.h"
#include "ControllerToolTipsManagement.h"
#include "ControllerUsers.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ShuttleFiles.h"
#include "Corvelan.TextFormat.h"
#include "ModelProfiles.h"
#include "ProfileOptionsTree.h"
#include "ViewProfiles.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");
constexpr int OptionRole = Qt::UserRole;

QString Flag(bool AOn) {
    return AOn ? Yes : No;
}

TOptionOrm* OptionOf(const QTreeWidgetItem* AItem) {
    return reinterpret_cast<TOptionOrm*>(
        AItem->data(TProfilesView::ColDescription, OptionRole).value<quintptr>());
}

QString RootCode() {
    return QString::fromLatin1(OptionsRootCode);
}

const TOptionList& NoOptions() {
    static const TOptionList none;
    return none;
}

// The database program writes the templates for this application.
QString TemplateApplication() {
    return QStringLiteral("INVOICING");
}

} // namespace

TProfilesScreenController::TProfilesScreenController(TSetup& ASetup)
    : TModuleController(ASetup), FProfiles(std::make_unique<TProfilesController>(ASetup)),
      FIntlProfiles(ASetup.Language()) {
    CreateModuleMng(TAppModule::amProfiles, TAppGroup::agAdministration);
}

TProfilesScreenController::~TProfilesScreenController() = default;

TProfilesModel& TProfilesScreenController::Model() const {
    return FProfiles->Model();
}

TProfilesView* TProfilesScreenController::ProfilesView() const {
    return static_cast<TProfilesView*>(View());
}

TFormModuleView* TProfilesScreenController::CreateModuleView() {
    auto* view = new TProfilesView;
    view->SetPosition(TFormPosition::poScreenCenter);
    view->GridMain->setModel(&FRows);
    WireView(*view);
    Model().SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    return view;
}

void TProfilesScreenController::OnClick(QAbstractButton* AButton,
                                        void (TProfilesScreenController::*AHandler)()) {
    GuardedConnect(AButton, &QAbstractButton::clicked, [this, AHandler] { (this->*AHandler)(); });
}

void TProfilesScreenController::WireView(TProfilesView& AView) {
    OnClick(AView.ImageClone, &TProfilesScreenController::OnClick_Clone);
    OnClick(AView.BtnAdminProfileOptions, &TProfilesScreenController::OnClick_AdminOptions);
    OnClick(AView.BtnUserProfileOptions, &TProfilesScreenController::OnClick_UserOptions);
    OnClick(AView.BtnObserverProfileOptions, &TProfilesScreenController::OnClick_ObserverOptions);
    OnClick(AView.BtnCleanupProfileOptions, &TProfilesScreenController::OnClick_RegenerateCleanUpOptions);
    OnClick(AView.BtnGoEdition, &TProfilesScreenController::GoToEditPage);
    connect(AView.BtnGoSearch, &QPushButton::clicked, &AView, &TFormModuleView::ShowSearchPage);
    connect(AView.BtnExpandAll, &QPushButton::clicked, AView.TreeViewOptions, &QTreeView::expandAll);
    connect(AView.BtnCollapseAll, &QPushButton::clicked, AView.TreeViewOptions, &QTreeView::collapseAll);
    GuardedConnect(AView.BtnFirst, &QPushButton::clicked, [this] { Navigate(0); });
    GuardedConnect(AView.BtnLast, &QPushButton::clicked, [this] { Navigate(FRows.rowCount() - 1); });
    GuardedConnect(AView.BtnPrior, &QPushButton::clicked, [this] { Navigate(SelectedRow() - 1); });
    GuardedConnect(AView.BtnNext, &QPushButton::clicked, [this] { Navigate(SelectedRow() + 1); });
    for (QToolButton* help : {AView.ImageHelpSearch, AView.ImageHelpEdit})
        GuardedConnect(help, &QToolButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(AView.GridMain->selectionModel(), &QItemSelectionModel::currentRowChanged,
                   [this] { SyncTreeView(); });
    GuardedConnect(AView.GridMain, &QTableView::doubleClicked,
                   [this] { HookMethod().IsAssigned() ? ConfirmChoice() : GoToEditPage(); });
    GuardedConnect(AView.TreeViewOptions, &QTreeWidget::itemChanged,
                   [this](QTreeWidgetItem* AItem, int AColumn) { OnOptionChanged(AItem, AColumn); });
}

void TProfilesScreenController::RegisterControls() {
    TProfilesView* view = ProfilesView();
    for (QWidget* control : QList<QWidget*>{view->ImageClone, view->BtnFirst, view->BtnPrior, view->BtnNext,
                                            view->BtnLast, view->BtnGoSearch, view->GridMain})
        view->ModeListAdd(control, TMode::fmView);
    for (QWidget* control : QList<QWidget*>{view->BtnUserProfileOptions, view->BtnAdminProfileOptions,
                                            view->BtnObserverProfileOptions, view->BtnCleanupProfileOptions,
                                            view->CheckBoxENABLED, view->TreeViewOptions})
        view->ModeListAdd(control, TMode::fmEdit);
    view->ModeListAdd(view->EditCD_PROFILE, TMode::fmEdit, {TValidationType::vtNotEmpty});
    view->ModeListAdd(view->EditDS_PROFILE, TMode::fmEdit, {TValidationType::vtNotEmpty});
}

void TProfilesScreenController::SetIntlViewTexts() {
    TModuleController::SetIntlViewTexts();
    FIntlProfiles.ChangeLanguage(Setup().Language());
    const TIntlProfiles& texts = FIntlProfiles;
    TProfilesView* view = ProfilesView();
    view->setWindowTitle(texts.CaptionProfiles);
    view->BtnNew->setText(texts.BtnNew);
    view->BtnModify->setText(texts.BtnModify);
    view->BtnDelete->setText(texts.BtnDelete);
    view->BtnCancel->setText(texts.BtnCancel);
    view->BtnAccept->setText(texts.BtnAccept);
    view->SetTextMandatoryField(texts.TextMandatoryField);
    view->SetTextAtLessOfThisLength(texts.TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(texts.TextEditWindowCantClose);
    view->LabelCode->setText(texts.LabelCode);
    view->LabelDescription->setText(texts.LabelDescription);
    view->CheckBoxENABLED->setText(texts.CheckBoxEnabled);
    view->BtnCleanupProfileOptions->setText(texts.BtnCleanupProfileOptions);
    view->BtnUserProfileOptions->setText(texts.BtnUserProfileOptions);
    view->BtnAdminProfileOptions->setText(texts.BtnAdminProfileOptions);
    view->BtnObserverProfileOptions->setText(texts.BtnObserverProfileOptions);
    view->TreeViewOptions->setHeaderLabels(
        {texts.LabelDescription, texts.CheckBoxEnabled, QStringLiteral("Visible")});
    FRows.setHorizontalHeaderLabels({texts.LabelCode, texts.LabelDescription, QStringLiteral("APPLICATION")});
}

void TProfilesScreenController::MessageListener(int ASenderID, int AMessageID) {
    TModuleController::MessageListener(ASenderID, AMessageID);
    if (AMessageID == TControllersManager::MsgLanguageChanged && ProfilesView() && FState == stIdle)
        RebuildKeepingPosition();
}

// The list is read again with the new texts; the chosen profile and the scroll stay.
void TProfilesScreenController::RebuildKeepingPosition() {
    QTableView* grid = ProfilesView()->GridMain;
    const int scrolled = grid->verticalScrollBar()->value();
    const int row = SelectedRow();
    const QString key =
        row >= 0 && row < static_cast<int>(FListItems.size()) ? ProfileKey(*FListItems[row]) : QString();
    RefreshTreeView();
    for (std::size_t i = 0; i < FListItems.size(); ++i)
        if (ProfileKey(*FListItems[i]) == key) SelectProfile(static_cast<int>(i));
    grid->verticalScrollBar()->setValue(scrolled);
}

QString TProfilesScreenController::ProfileKey(const TProfileOrm& AProfile) {
    return AProfile.FAPPLICATION->AsString() + u'\n' + AProfile.FCD_PROFILE->AsString();
}

// The profile tree

void TProfilesScreenController::Search(const QString& AText) {
    TProfilesView* view = ProfilesView();
    view->setUpdatesEnabled(false);
    const auto endUpdate = qScopeGuard([view] { view->setUpdatesEnabled(true); });
    Model().ExecuteSearch(AText);
    RefreshTreeView();
}

void TProfilesScreenController::RefreshTreeView() {
    FListItems.clear();
    FRows.removeRows(0, FRows.rowCount());
    for (Model().Refresh(); !Model().Eof(); Model().Next()) {
        std::unique_ptr<TProfileOrm> profile = Model().GetCurrent();
        profile->InViewIndex = FRows.rowCount();
        FRows.appendRow({new QStandardItem(profile->FCD_PROFILE->AsString()),
                         new QStandardItem(profile->FDS_PROFILE->AsString()),
                         new QStandardItem(profile->FAPPLICATION->AsString())});
        FListItems.push_back(std::move(profile));
    }
    SelectProfile(0);
    SyncTreeView();
}

void TProfilesScreenController::SelectProfile(int ARow) {
    QTableView* grid = ProfilesView()->GridMain;
    if (ARow < 0 || ARow >= FRows.rowCount()) return;
    grid->setCurrentIndex(FRows.index(ARow, 0));
    grid->selectRow(ARow);
}

int TProfilesScreenController::SelectedRow() const {
    const QModelIndex current = ProfilesView()->GridMain->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TProfilesScreenController::Navigate(int ARow) {
    if (FState == stIdle) SelectProfile(ARow);
}

// The shown profile follows the chosen row while nothing is being edited.
void TProfilesScreenController::SyncTreeView() {
    if (FState != stIdle) return;
    const int row = SelectedRow();
    if (row < 0 || row >= static_cast<int>(FListItems.size())) {
        FShowItem.reset();
        ShowRecord(nullptr);
        RefreshTreeViewOptions(NoOptions());
        return;
    }
    FShowItem = FListItems[row]->Clone();
    Model().LoadProfile(FShowItem->FAPPLICATION->AsString(), FShowItem->FCD_PROFILE->AsString(), RootCode(),
                        FShowItem->Options);
    ShowRecord(FShowItem.get());
    RefreshTreeViewOptions(FShowItem->Options);
}

TCustomOrm* TProfilesScreenController::SelectedRecord() {
    return FShowItem.get();
}

void TProfilesScreenController::GoToEditPage() {
    ProfilesView()->ShowEditPage();
    ProfilesView()->TreeViewOptions->setFocus();
}

// The option tree

void TProfilesScreenController::RefreshTreeViewOptions(const TOptionList& AOptions) {
    QTreeWidget* tree = ProfilesView()->TreeViewOptions;
    FFillingOptions = true;
    const auto filled = qScopeGuard([this] { FFillingOptions = false; });
    tree->clear();
    AddOptionItems(nullptr, AOptions);
    tree->expandAll();
    if (tree->topLevelItemCount() > 0) tree->setCurrentItem(tree->topLevelItem(0));
}

void TProfilesScreenController::AddOptionItems(QTreeWidgetItem* AParent, const TOptionList& AOptions) {
    QTreeWidget* tree = ProfilesView()->TreeViewOptions;
    for (const auto& option : AOptions) {
        auto* item = AParent ? new QTreeWidgetItem(AParent) : new QTreeWidgetItem(tree);
        option->InViewIndex = AParent ? AParent->indexOfChild(item) : tree->indexOfTopLevelItem(item);
        item->setText(TProfilesView::ColDescription, option->FDS_OPTION->AsString());
        item->setData(TProfilesView::ColDescription, OptionRole,
                      QVariant::fromValue(reinterpret_cast<quintptr>(option.get())));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(TProfilesView::ColEnabled,
                            option->FIS_ENABLED->AsString() == Yes ? Qt::Checked : Qt::Unchecked);
        item->setCheckState(TProfilesView::ColVisible,
                            option->FIS_VISIBLE->AsString() == Yes ? Qt::Checked : Qt::Unchecked);
        AddOptionItems(item, option->Options);
    }
}

// Only the option of the row changes; its parent and children keep their rights.
void TProfilesScreenController::OnOptionChanged(QTreeWidgetItem* AItem, int AColumn) {
    if (FFillingOptions || !FEditItem || ProfilesView()->Mode() != TMode::fmEdit) return;
    if (AColumn != TProfilesView::ColEnabled && AColumn != TProfilesView::ColVisible) return;
    TOptionOrm* option = OptionOf(AItem);
    option->Edit();
    TOrmField* flag = AColumn == TProfilesView::ColEnabled ? option->FIS_ENABLED : option->FIS_VISIBLE;
    flag->SetAsString(Flag(AItem->checkState(AColumn) == Qt::Checked));
    option->Post();
}

// The record and the edits

void TProfilesScreenController::ShowRecord(const TProfileOrm* AProfile) {
    TProfilesView* view = ProfilesView();
    view->EditCD_PROFILE->setText(AProfile ? AProfile->FCD_PROFILE->AsString() : QString());
    view->EditDS_PROFILE->setText(AProfile ? AProfile->FDS_PROFILE->AsString() : QString());
    view->CheckBoxENABLED->setChecked(AProfile && AProfile->FENABLED->AsString() == Yes);
}

void TProfilesScreenController::ReadEdits() {
    TProfilesView* view = ProfilesView();
    FEditItem->FCD_PROFILE->SetAsString(view->EditCD_PROFILE->text().trimmed());
    FEditItem->FDS_PROFILE->SetAsString(view->EditDS_PROFILE->text().trimmed());
    FEditItem->FENABLED->SetAsString(Flag(view->CheckBoxENABLED->isChecked()));
}

void TProfilesScreenController::StartEditing(std::unique_ptr<TProfileOrm> AItem, TState AState,
                                             bool ACodeEditable) {
    TProfilesView* view = ProfilesView();
    FEditItem = std::move(AItem);
    FState = AState;
    FStoredBeforeTemplate.clear();
    view->ModeList().ChangeCurrentMode(view->EditCD_PROFILE,
                                       ACodeEditable ? TMode::fmEdit : TMode::fmReadOnly);
    ShowRecord(FEditItem.get());
    RefreshTreeViewOptions(FEditItem->Options);
    view->ShowEditPage();
    view->SetFormMode(TMode::fmEdit);
    (ACodeEditable ? view->EditCD_PROFILE : view->EditDS_PROFILE)->setFocus();
}

void TProfilesScreenController::EndEditing() {
    FEditItem.reset();
    FStoredBeforeTemplate.clear();
    FState = stIdle;
    ProfilesView()->SetFormMode(TMode::fmView);
}

void TProfilesScreenController::OnClick_New() {
    auto profile = std::make_unique<TProfileOrm>(Setup().DisplayFormats());
    profile->New();
    profile->DisableCalcs();
    Model().SetDefaultValues(*profile);
    profile->EnableCalcs();
    Model().DBIntegrity()->ClearOriginalValues();
    StartEditing(std::move(profile), stInsert, true);
}

void TProfilesScreenController::OnClick_Modify() {
    if (Model().TableIsEmpty() || !FShowItem) {
        ProfilesView()->ShowMessage(FIntlProfiles.TextTheTableIsEmpty);
        return;
    }
    TDBIntegrity& integrity = *Model().DBIntegrity();
    integrity.ClearOriginalValues();
    integrity.AddOriginalValue(FShowItem->FCD_PROFILE);
    const bool referenced = integrity.IsReferenced();
    auto profile = FShowItem->Clone();
    profile->Edit();
    StartEditing(std::move(profile), stModify, !referenced);
}

// Without a shown profile there is nothing to clone.
void TProfilesScreenController::OnClick_Clone() {
    if (!FShowItem) return;
    auto profile = FShowItem->Clone();
    profile->Edit();
    profile->FCD_PROFILE->SetAsString(QString());
    Model().DBIntegrity()->ClearOriginalValues();
    StartEditing(std::move(profile), stInsert, true);
}

bool TProfilesScreenController::ValidateEdited() {
    TProfilesView* view = ProfilesView();
    ReadEdits();
    if (!view->Validate()) {
        if (view->Erroneous()) view->Erroneous()->setFocus();
        return false;
    }
    TDBIntegrity& integrity = *Model().DBIntegrity();
    integrity.ClearCurrentValues();
    integrity.AddCurrentValue(FEditItem->FCD_PROFILE);
    if (integrity.Exists()) {
        view->ShowMessage(FormatText(FIntlProfiles.TextPKProvidedExists, {view->LabelCode->text()}));
        return false;
    }
    return Model().BusinessRulesValidate(*FEditItem);
}

// Templates

void TProfilesScreenController::OnClick_AdminOptions() {
    GenerateOptions(QStringLiteral("ADMIN"), QStringLiteral("INSERT_INV_PROFILE_ADMIN"));
}

void TProfilesScreenController::OnClick_UserOptions() {
    GenerateOptions(QStringLiteral("USER"), QStringLiteral("INSERT_INV_PROFILE_USER"));
}

void TProfilesScreenController::OnClick_ObserverOptions() {
    GenerateOptions(QStringLiteral("OBSERVER"), QStringLiteral("INSERT_INV_PROFILE_OBSERVER"));
}

// The database program replaces the stored options of the code with the template;
// the edited tree then becomes what is stored.
void TProfilesScreenController::GenerateOptions(const QString& AProfileType, const QString& AOperation) {
    if (!FEditItem || ProfilesView()->Mode() != TMode::fmEdit) return;
    FEditItem->FPROFILE_TYPE->SetAsString(AProfileType);
    if (!ValidateEdited()) return;
    FEditItem->Post();
    const auto editAgain = qScopeGuard([this] { FEditItem->Edit(); });
    const QString code = FEditItem->FCD_PROFILE->AsString();
    KeepStoredOptions(code);
    RunTemplate(AOperation, code);
    FEditItem->Options.clear();
    Model().LoadProfile(TemplateApplication(), code, RootCode(), FEditItem->Options);
    RefreshTreeViewOptions(FEditItem->Options);
}

void TProfilesScreenController::RunTemplate(const QString& AOperation, const QString& ACode) {
    TDBController& system = *Setup().MainDBController();
    TShuttleRequestKeys keys;
    keys.Operation = AOperation;
    keys.Database = QStringLiteral("CORVELAN");
    keys.UserName = system.UserName();
    keys.HostName = system.HostName();
    keys.DataFolder = system.DataFolder();
    keys.Password = TEncode().Decode(system.GetPassword());
    keys.Language = LanguageLocationToText(Setup().Language());
    keys.DBType = DBTypeToText(system.DBType());
    keys.DBSubType = DBSubtypeToText(system.DBSubtype());
    const QString request = Setup().GetShuttleFileName();
    CreateShuttleFile(request, keys, ACode);
    const TShuttleRunResult result = RunDBShuttle(Setup().GetDataDBSuttle(), request);
    if (!result.Ok) throw Exception(result.Error);
}

void TProfilesScreenController::KeepStoredOptions(const QString& ACode) {
    if (FStoredBeforeTemplate.contains(ACode)) return;
    TOptionList stored;
    Model().LoadProfile(TemplateApplication(), ACode, RootCode(), stored);
    FStoredBeforeTemplate.emplace(ACode, std::move(stored));
}

void TProfilesScreenController::RestoreStoredOptions(const QString& AExceptCode) {
    for (auto& [code, options] : FStoredBeforeTemplate)
        if (code != AExceptCode) Model().RewriteProfile(TemplateApplication(), code, options);
    FStoredBeforeTemplate.clear();
}

void TProfilesScreenController::OnClick_RegenerateCleanUpOptions() {
    if (!FEditItem) return;
    FEditItem->Options.clear();
    FEditItem->FPROFILE_TYPE->SetAsString(QString());
    RefreshTreeViewOptions(FEditItem->Options);
}

// Accept, cancel, delete

void TProfilesScreenController::OnClick_Accept() {
    if (!FEditItem || !ValidateEdited()) return;
    FEditItem->Post();
    auto editAgain = qScopeGuard([this] { FEditItem->Edit(); });
    const QString code = FEditItem->FCD_PROFILE->AsString();
    const TState state = FState;
    Model().SaveProfile(*FEditItem, state == stModify ? FShowItem.get() : nullptr);
    editAgain.dismiss();
    RestoreStoredOptions(code);
    EndEditing();
    TProfilesView* view = ProfilesView();
    const QString searchText = view->EditSearch->text();
    Search(searchText);
    for (int row = 0; row < static_cast<int>(FListItems.size()); ++row)
        if (FListItems[row]->FCD_PROFILE->AsString() == code) SelectProfile(row);
    if (!searchText.trimmed().isEmpty() && state == stInsert)
        view->ShowMessage(FIntlProfiles.TextNoteNewItemOutOfSearch);
}

void TProfilesScreenController::OnClick_Cancel() {
    if (FEditItem) FEditItem->Cancel();
    RestoreStoredOptions(QString());
    EndEditing();
    ShowRecord(FShowItem.get());
    RefreshTreeViewOptions(FShowItem ? FShowItem->Options : NoOptions());
}

QString TProfilesScreenController::LinkedWindowGoneText() const {
    return FIntlProfiles.TextTheLinkedWindowNoLongerExists;
}

void TProfilesScreenController::OnClick_Delete() {
    TProfilesView* view = ProfilesView();
    if (Model().TableIsEmpty() || !FShowItem) {
        view->ShowMessage(FIntlProfiles.TextTheTableIsEmpty);
        return;
    }
    if (Model().ExistsOnUserEnterpriseProfiles(*FShowItem)) {
        TMessage::Attention(view, FormatText(FIntlProfiles.TextReferencedInTable,
                                             {FShowItem->FCD_PROFILE->AsString(),
                                              QStringLiteral("USER_ENTERPRISES_PROFILES")}));
        return;
    }
    if (TMessage::MessageFormRef(FIntlProfiles.TextAskForDelete, TMessageType::mtConfirmation,
                                 mbAceptarCancelar, TDefaultBtn::dbSecond, view) != TModalResult::mrOk)
        return;
    const int selectAfter = qMax(0, SelectedRow() - 1);
    const int lastBefore = FRows.rowCount() - 1;
    try {
        Model().Delete(*FShowItem);
    } catch (const EcvModelRecordNotFound&) {
        TMessage::Error(view, FIntlProfiles.TextExceptionRecordNotFound);
        return;
    } catch (const EcvModelDeleteImpossible&) {
        TMessage::Error(view, FIntlProfiles.TextExceptionImpossibleDelete);
        return;
    } catch (const Exception& failure) {
        TMessage::Error(view, failure.Message());
        return;
    }
    BroadcastMessage(static_cast<int>(TAppModule::amProfiles), TControllersManager::MsgRowChanged);
    Search(view->EditSearch->text());
    if (lastBefore <= 0)
        view->ShowSearchPage();
    else
        SelectProfile(selectAfter);
}

void RegisterAdminControllers() {
    TControllerClass::Register<TProfilesScreenController>(QStringLiteral("TProfilesController"));
    TControllerClass::Register<TUsersController>(QStringLiteral("TUsersController"),
                                                 QStringLiteral("MenuItemUsersManagement"));
    TControllerClass::Register<TEnterprisesController>(QStringLiteral("TEnterprisesController"),
                                                       QStringLiteral("MenuItemEnterprises"));
    TControllerClass::Register<TParamsBehaviorController>(QStringLiteral("TParamsBehaviorController"));
    TControllerClass::Register<TParamsEnterpriseController>(QStringLiteral("TParamsEnterpriseController"));
    TControllerClass::Register<TConfigUserScreenController>(QStringLiteral("TConfigUserController"));
    TControllerClass::Register<TFreeFieldsSheetController>(QStringLiteral("TFreeFieldsSheetController"));
    TControllerClass::Register<TFreeFieldsDocSlsController>(QStringLiteral("TFreeFieldsDocSlsController"));
    TControllerClass::Register<TFreeFieldsDocPrsController>(QStringLiteral("TFreeFieldsDocPrsController"));
    TControllerClass::Register<TToolTipsManagementController>(
        QStringLiteral("TToolTipsManagementController"));
}
