// The editor's commands on rows and between items: modify, save, cancel, clone, delete,
// delete the whole configuration, detail and return, and the picker's choice.
#include "ConfigEditBracket.h"
#include "ConfigMemberScript.h"
#include "ConfigurationsTreeModel.h"
#include "ControllerConfigurations.h"
#include "Corvelan.BindDataSet.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.WaitCursor.h"
#include "IntlConfigurations.h"
#include "ModelItems.h"
#include "ViewConfigurations.h"

#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int ItemStackRowHeight = 18;
constexpr int ResetViewDelayMsec = 500;

// Whether a member below names the item as its component.
bool Contains(const TConfigMemberOrm::TMembers& AMembers, const QString& AItemCode) {
    return std::any_of(AMembers.begin(), AMembers.end(), [&AItemCode](const auto& AMember) {
        return AMember->Field(QStringLiteral("CD_COMPONENT")).AsString() == AItemCode ||
               Contains(AMember->Configuration(), AItemCode);
    });
}

} // namespace

bool TConfigurationsController::InEditMode() const {
    return ConfigurationsView() && ConfigurationsView()->Mode() == TMode::fmEdit;
}

TOpenSCADViewer* TConfigurationsController::OpenSCADViewer() const {
    if (!CallerManager()) return nullptr;
    const int index = CallerManager()->Search(TOpenSCADViewer::ClassName);
    return index < 0 ? nullptr : dynamic_cast<TOpenSCADViewer*>(&CallerManager()->Controllers(index));
}

// A viewer closed in the meantime gets nothing.
void TConfigurationsController::ResetViewLater() {
    QTimer::singleShot(ResetViewDelayMsec, this, [this] {
        Guard([this] {
            if (TOpenSCADViewer* viewer = OpenSCADViewer()) viewer->SendResetViewCommand();
        });
    });
}

// Showing another item

void TConfigurationsController::TakeItem(std::unique_ptr<TItemOrm> AItem) {
    TConfigurationsView* v = ConfigurationsView();
    FreeItem();
    FItem = std::move(AItem);
    RememberStoredRows();
    if (v) FItem->SetBindDataSet(FItemsDataSet.get());
    if (FItem->Configuration().empty()) {
        const QString station = FItem->Field(QStringLiteral("CD_MNF_STATION")).AsString();
        FModel->LoadConfiguration(*FItem, FItem->Configuration(), station,
                                  FItem->Field(QStringLiteral("DS_MNF_STATION")).AsString(), station);
    }
    // The item's calculated price and cost follow its rows as shown, not as last typed.
    try {
        EvaluateItem(*FItem);
    } catch (const Exception& failure) {
        if (v) v->ShowMessage(failure.Message());
    }
    ShowItemValues();
    if (v) RefreshTreeView();
}

bool TConfigurationsController::ShowConfiguration(TItemOrm& AItem) {
    return ShowConfiguration(std::as_const(AItem));
}

std::unique_ptr<TItemOrm> TConfigurationsController::ReadItem(const QString& ACode) {
    auto item = TItemsModel(*Setup().DBController(), Setup().DisplayFormats(), false).GetCurrent(ACode);
    if (!item->Field(QStringLiteral("CD_ITEM")).IsNull()) return item;
    if (TConfigurationsView* v = ConfigurationsView())
        v->ShowMessage(TIntlCommon(Setup().Language()).TextRecordNotFound + QStringLiteral(": ") + ACode);
    return nullptr;
}

// Detail and return

void TConfigurationsController::PushItemStack() {
    TConfigurationsView* v = ConfigurationsView();
    const QString code = FItem->Field(QStringLiteral("CD_ITEM")).AsString();
    auto* row = new QTreeWidgetItem(v->TreeViewPrevious);
    row->setText(0, code + QStringLiteral(" - ") + FItem->Field(QStringLiteral("DS_ITEM")).AsString());
    row->setSizeHint(0, QSize(0, ItemStackRowHeight));
    TItemStackEntry entry{code, std::nullopt};
    if (const TOpenSCADViewer* viewer = OpenSCADViewer()) entry.Viewport = viewer->Viewport();
    FItemStack.append(entry);
}

void TConfigurationsController::PopItemStack() {
    QTreeWidget* rows = ConfigurationsView()->TreeViewPrevious;
    delete rows->takeTopLevelItem(rows->topLevelItemCount() - 1);
    FItemStack.removeLast();
}

void TConfigurationsController::OnClick_Detail() {
    TConfigurationsView* v = ConfigurationsView();
    const QModelIndex row = SelectedRow();
    if (!v || !FItem || !row.isValid()) return;
    if (FTreeModel->rowCount(row) == 0) {
        v->ShowMessage(TIntlConfigurations::TextThereIsNotConfiguaration);
        return;
    }
    if (InEditMode()) {
        v->ShowMessage(TIntlConfigurations::TextAcceptOrCancelFirst);
        return;
    }
    std::unique_ptr<TItemOrm> component =
        ReadItem(FTreeModel->Member(row)->Field(QStringLiteral("CD_COMPONENT")).AsString());
    if (!component) return;
    PushItemStack();
    TakeItem(std::move(component));
    if (!v->SwitchAutoDrawing->isChecked()) return;
    if (TOpenSCADViewer* viewer = OpenSCADViewer()) viewer->SetViewport({});
    OnClick_DrawOpenSCAD();
    ResetViewLater();
}

void TConfigurationsController::OnClick_Return() {
    TConfigurationsView* v = ConfigurationsView();
    if (!v || FItemStack.isEmpty()) return;
    if (InEditMode()) {
        v->ShowMessage(TIntlConfigurations::TextAcceptOrCancelFirst);
        return;
    }
    const TWaitCursor wait;
    const TItemStackEntry entry = FItemStack.constLast();
    TOpenSCADViewer* viewer = OpenSCADViewer();
    if (viewer && entry.Viewport) viewer->SetViewport(*entry.Viewport);
    std::unique_ptr<TItemOrm> parent = ReadItem(entry.ItemCode);
    // A parent deleted meanwhile cannot be gone back to; its entry goes.
    PopItemStack();
    if (!parent) return;
    TakeItem(std::move(parent));
    DrawIfAutoDrawingOn();
}

// The picker

void TConfigurationsController::OnClick_BtnOK() {
    TConfigurationsView* v = ConfigurationsView();
    if (!v || !HookMethod().IsAssigned() || !SelectedRow().isValid() || !FShowComponent) return;
    if (HookMethod().Call(*this, FShowComponent)) return;
    SetHookMethod(TConfirmSearchEvent());
    OnFormActivate();
    v->ShowMessage(TIntlCommon(Setup().Language()).TextTheLinkedWindowNoLongerExists);
}

void TConfigurationsController::OnDblClick_TreeView() {
    if (HookMethod().IsAssigned()) {
        OnClick_BtnOK();
        return;
    }
    const TWaitCursor wait;
    OnClick_Detail();
}

// Editing a row

void TConfigurationsController::OnClick_Modify() {
    TConfigurationsView* v = ConfigurationsView();
    if (!v || FTreeModel->rowCount() == 0 || !SelectedIsFirstLevel() || InEditMode()) return;
    v->TreeViewDeploy->collapse(SelectedRow());
    if (BeginEdit()) v->EditFORMULA_DIM_Z_1->setFocus();
}

// Every answer ends the edit: a copy left behind in view mode could never be saved.
void TConfigurationsController::OnClick_Cancel() {
    TConfigurationsView* v = ConfigurationsView();
    if (!v || !FEditComponent) return;
    const TOrmStatus state = FEditComponent->LineState;
    v->SetFormMode(TMode::fmView);
    if (state == rsModified || state == rsUnknown)
        TMessage::Confirmation(v, TIntlCommon(Setup().Language()).TextAskForDelete, TBtnMessage::mbNo);
    FEditComponent->SetOnCalculate({});
    DropEdit();
    if (state == rsNew && FTreeModel->rowCount() > 0)
        v->TreeViewDeploy->setCurrentIndex(FTreeModel->index(FTreeModel->rowCount() - 1, 0));
    SyncTreeView();
}

// Deleting the whole configuration

void TConfigurationsController::SetOnDeletedConfiguration(std::function<void()> AHook) {
    if (AHook)
        DelegDeletedConfiguration = [AHook = std::move(AHook)](QObject*) { AHook(); };
    else
        DelegDeletedConfiguration = nullptr;
}

void TConfigurationsController::DeleteConfiguration() {
    TConfigurationsView* v = ConfigurationsView();
    if (!FItem) return;
    if (InEditMode()) {
        v->ShowMessage(TIntlConfigurations::TextAcceptOrCancelFirst);
        return;
    }
    if (TMessage::MessageFormRef(TIntlConfigurations::TextAskDeleteConfiguration,
                                 TMessageType::mtConfirmation, mbAceptarCancelar, TDefaultBtn::dbSecond,
                                 v) != TModalResult::mrOk)
        return;
    try {
        FModel->DeleteChildsOf(FItem->Field(QStringLiteral("CD_ITEM")).AsString());
    } catch (const EcvModelException& failure) {
        TMessage::Error(v, failure.Reason().isEmpty() ? failure.Message()
                                                      : failure.Message() + u'\n' + failure.Reason());
        return;
    }
    if (DelegDeletedConfiguration) DelegDeletedConfiguration(this);
    CloseView();
}

// Saving, cloning and deleting rows

void TConfigurationsController::OnClick_Save() {
    TConfigurationsView* v = ConfigurationsView();
    if (!v || !FEditComponent || !InEditMode()) return;
    const TConfigMemberOrm::TSynonyms synonyms = ReadSynonyms();
    v->MapperConfig->submit();
    {
        // The bars show the zeros without taking the form back into the member meanwhile.
        std::vector<std::unique_ptr<QSignalBlocker>> quiet;
        for (int n = 1; n <= 3; ++n) {
            quiet.push_back(std::make_unique<QSignalBlocker>(
                v->Control<QWidget>(QStringLiteral("TrackBarAlpha_%1").arg(n))));
            if (FEditComponent->Field(QStringLiteral("USE_OPAC_%1").arg(n)).AsString() == QLatin1String("N"))
                FEditComponent->Field(QStringLiteral("OPACITY_%1").arg(n)).SetAsInteger(0);
        }
        FEditComponent->SendUpdates();
    }
    if (!v->Validate()) return;
    TakeScriptsIntoEditedMember();
    if (!synonyms->isEmpty()) FEditComponent->SetSynonyms(synonyms);
    // Nothing that cannot run is stored: the edit stays open on what is wrong.
    if (RefuseInvalidScript(QStringLiteral("SCRIPT_INITIAL"), false) ||
        RefuseInvalidScript(QStringLiteral("SCRIPT_FINAL"), true) || RefuseInvalidFormula())
        return;
    // A formula error is kept on the row; a refusal (a component containing the item
    // itself) leaves the edit open and stores nothing.
    try {
        FModel->EvaluateComponent(*FEditComponent, *FItem);
        FModel->EvaluateEconomic(*FEditComponent, *FItem);
        ExpandEditedBranch();
    } catch (const Exception& failure) {
        FEditComponent->Configuration().clear();
        TMessage::Error(v, failure.Message());
        return;
    }
    v->SetFormMode(TMode::fmView);
    StoreEditedMember();
    const int reloads = FRowsReloads;
    SaveChanges();
    // Reloaded: the tree shows the stored rows and the saved member is gone.
    if (reloads != FRowsReloads) return;
    // The item's own price and cost follow the rows they add up.
    EvaluateItem(*FItem);
    const QModelIndex row = SelectedRow();
    if (FShowComponent && !FShowComponent->Configuration().empty()) {
        v->ShowMessage(TIntlConfigurations::TextBranchReconstructed);
        FTreeModel->ReplaceMember(row, FShowComponent);
        InstallRowButtons();
    }
    v->TreeViewDeploy->setFocus();
    DrawIfAutoDrawingOn();
    if (FShowComponent) FShowComponent->SendUpdates();
}

void TConfigurationsController::TakeScriptsIntoEditedMember() {
    TConfigurationsView* v = ConfigurationsView();
    const auto take = [this](const QString& AField, const QPlainTextEdit* AMemo) {
        const QString text = AMemo->toPlainText();
        TOrmField& field = FEditComponent->Field(AField);
        if (text.trimmed().isEmpty())
            field.Clear();
        else
            field.SetAsString(text);
    };
    take(QStringLiteral("SCRIPT_INITIAL"), v->MemoScriptINITIAL);
    take(QStringLiteral("SCRIPT_FINAL"), v->MemoScriptFINAL);
}

bool TConfigurationsController::RefuseInvalidScript(const QString& AField, bool AFinal) {
    TConfigurationsView* v = ConfigurationsView();
    const QString text = FEditComponent->Field(AField).AsString();
    if (text.trimmed().isEmpty()) return false;
    TConfigMemberScript script;
    if (script.Compile(text, AFinal, FItem.get())) return false;
    QPlainTextEdit* memo = AFinal ? v->MemoScriptFINAL : v->MemoScriptINITIAL;
    v->TabControl1->setCurrentWidget(AFinal ? v->TabItemSCRIPT_FINAL : v->TabItemSCRIPT_INITIAL);
    if (const QTextBlock line = memo->document()->findBlockByNumber(script.ErrorLine() - 1); line.isValid())
        memo->setTextCursor(QTextCursor(line));
    memo->setFocus();
    const QString caption =
        AFinal ? TIntlConfigurations::LabelScriptFinal : TIntlConfigurations::LabelScriptInitial;
    TMessage::Error(
        v, FormatText(TIntlConfigurations::TextScriptRefused, {caption.toLower(), script.ErrorText()}));
    return true;
}

bool TConfigurationsController::RefuseInvalidFormula() {
    TConfigurationsView* v = ConfigurationsView();
    const std::optional<TFormulaFault> fault =
        WithinEdit(*FEditComponent, [this] { return FEditComponent->FirstFormulaFault(FItem.get()); });
    if (!fault) return false;
    v->TabControl1->setCurrentWidget(v->TabItemFORMULAS);
    const QString name = QStringLiteral("EditFORMULA_") + fault->Column;
    QLineEdit* edit = v->Control<QLineEdit>(name);
    if (!edit) edit = v->Control<QLineEdit>(name + QStringLiteral("_1"));
    if (edit) {
        for (int tab = 0; tab < v->TabControlDrawings->count(); ++tab)
            if (v->TabControlDrawings->widget(tab)->isAncestorOf(edit))
                v->TabControlDrawings->setCurrentIndex(tab);
        edit->setFocus();
        edit->selectAll();
    }
    QString reason = fault->Reason;
    if (!fault->At.isEmpty())
        reason += u'\n' + FormatText(TIntlConfigurations::TextFormulaFailsAt, {fault->At});
    TMessage::Error(v, FormatText(TIntlConfigurations::TextFormulaRefused,
                                  {fault->Column + QStringLiteral(" = ") + fault->Formula, reason}));
    return true;
}

// The copy, posted and without members, replaces the shown member in the item's list
// and on its row; the old member and the sub-rows below it go.
void TConfigurationsController::StoreEditedMember() {
    FEditComponent->SendUpdates();
    FEditComponent->Field(QStringLiteral("NM_COMPONENT")).SetRequired(false);
    if (FEditComponent->DataSet().CanModify()) FEditComponent->Post();
    FEditComponent->SetOnCalculate({});
    FEditComponent->SetBindDataSet(nullptr);
    ReplaceShownMember(std::move(FEditComponent));
    FTreeModel->RefreshRow(SelectedRow());
    SyncTreeView();
}

// The branch below the edited member is read again from the stored rows.
void TConfigurationsController::ExpandEditedBranch() {
    TConfigMemberOrm& member = *FEditComponent;
    member.Configuration().clear();
    const QString station = member.Field(QStringLiteral("CD_MNF_STATION")).AsString();
    const bool editing = member.DataSet().CanModify();
    if (!editing) member.Edit();
    FModel->LoadConfiguration(member, member.Configuration(), station,
                              member.Field(QStringLiteral("DS_MNF_STATION")).AsString(), station);
    if (ComposesConfiguredItem(member))
        throw EcvRecursiveCompositionNotAllowed(EcvRecursiveCompositionNotAllowed::Text);
}

bool TConfigurationsController::ComposesConfiguredItem(const TConfigMemberOrm& AMember) const {
    const QString item = FItem->Field(QStringLiteral("CD_ITEM")).AsString();
    return AMember.Field(QStringLiteral("CD_COMPONENT")).AsString() == item ||
           Contains(AMember.Configuration(), item);
}

void TConfigurationsController::SelectNoRow() {
    ConfigurationsView()->TreeViewDeploy->selectionModel()->clear();
    if (FShowComponent) FShowComponent->SetBindDataSet(nullptr);
    FShowComponent = nullptr;
    ClearMemberForm();
}

void TConfigurationsController::OnClick_Clone() {
    TConfigurationsView* v = ConfigurationsView();
    const QModelIndex row = SelectedRow();
    if (!v || !FItem || InEditMode() || !SelectedIsFirstLevel()) return;
    const TConfigMemberOrm& selected = *FTreeModel->Member(row);
    std::unique_ptr<TConfigMemberOrm> copy = selected.Clone();
    copy->Field(QStringLiteral("NM_COMPONENT")).SetRequired(false);
    copy->Edit();
    copy->Field(QStringLiteral("NM_COMPONENT")).SetAsInteger(-1);
    copy->Field(QStringLiteral("CD_PARENT"))
        .SetAsString(selected.Field(QStringLiteral("CD_PARENT")).AsString());
    copy->EvaluateKeepingError(FItem.get());
    if (copy->DataSet().CanModify()) copy->Post();
    copy->TagFloat = 0;
    AppendFirstLevelMember(std::move(copy));
}

// The row and its member are taken when the button is pressed; the deletion runs once
// the click has been handled (the button lives on the row it deletes).
void TConfigurationsController::OnClick_Delete() {
    if (!ConfigurationsView() || !FItem || InEditMode() || !SelectedIsFirstLevel()) return;
    const QPersistentModelIndex row(SelectedRow());
    const TConfigMemberOrm* member = FTreeModel->Member(row);
    QTimer::singleShot(0, this, [this, row, member] { Guard([&] { DeleteRow(row, member); }); });
}

void TConfigurationsController::DeleteRow(const QPersistentModelIndex& ARow,
                                          const TConfigMemberOrm* AMember) {
    // A tree rebuilt or a row replaced since the click: that row is no longer there.
    if (!ARow.isValid() || !FItem || FTreeModel->Member(ARow) != AMember || InEditMode()) return;
    TMembers& members = FItem->Configuration();
    const auto entry = std::find_if(members.begin(), members.end(),
                                    [AMember](const auto& AEntry) { return AEntry.get() == AMember; });
    if (entry == members.end()) return;
    const int position = ARow.row();
    if (SelectedRow() == QModelIndex(ARow)) {
        if (position + 1 < FTreeModel->rowCount())
            ConfigurationsView()->TreeViewDeploy->setCurrentIndex(FTreeModel->index(position + 1, 0));
        else
            SelectNoRow();
    }
    std::unique_ptr<TConfigMemberOrm> removed = std::move(*entry);
    members.erase(entry);
    if (FShowComponent == AMember) SelectNoRow();
    FTreeModel->RemoveFirstLevelRow(position);
    removed.reset();
    const int reloads = FRowsReloads;
    SaveChanges();
    if (reloads != FRowsReloads) return;
    EvaluateItem(*FItem);
    // Storing renumbers the rows that followed: the form shows the selected one again.
    SyncTreeView();
    DrawIfAutoDrawingOn();
}
