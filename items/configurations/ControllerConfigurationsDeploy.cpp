// The deploy tree of the configured item and the editing of its selected member: the rows
// shown and selected, the edited copy evaluated in place of the member.
#include "ControllerConfigurations.h"

#include "ConfigurationsTreeDelegate.h"
#include "ConfigurationsTreeModel.h"
#include "Corvelan.BindDataSet.h"
#include "Corvelan.Setup.h"
#include "ModelSynonyms.h"
#include "ViewConfigurations.h"

#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

void TConfigurationsController::RefreshTreeView() {
    TConfigurationsView* v = ConfigurationsView();
    if (!v) return;
    FTreeModel->Reset(FItem ? &FItem->Configuration() : nullptr);
    InstallRowButtons();
    v->WidenDeployTree();
    if (FTreeModel->rowCount() > 0)
        v->TreeViewDeploy->setCurrentIndex(FTreeModel->index(0, 0));
    else
        SyncTreeView();
}

void TConfigurationsController::InstallRowButtons() {
    ::InstallRowButtons(
        *ConfigurationsView()->TreeViewDeploy, *FTreeModel,
        [this](const QString& AButton, const QModelIndex& ARow) { OnRowButton(AButton, ARow); });
}

void TConfigurationsController::OnRowButton(const QString& AButton, const QModelIndex& ARow) {
    Guard([&] {
        ConfigurationsView()->TreeViewDeploy->setCurrentIndex(ARow.siblingAtColumn(0));
        if (AButton == QLatin1String("BtnModifyLine"))
            OnClick_Modify();
        else if (AButton == QLatin1String("BtnDeleteLine"))
            OnClick_Delete();
        else if (AButton == QLatin1String("BtnCloneLine"))
            OnClick_Clone();
        else if (AButton == QLatin1String("BtnDetailLine"))
            OnClick_Detail();
    });
}

QModelIndex TConfigurationsController::SelectedRow() const {
    return View() ? ConfigurationsView()->TreeViewDeploy->currentIndex().siblingAtColumn(0) : QModelIndex();
}

bool TConfigurationsController::SelectedIsFirstLevel() const {
    const QModelIndex row = SelectedRow();
    return row.isValid() && FTreeModel->Level(row) == 1;
}

void TConfigurationsController::OnClick_TreeViewItem() {
    TConfigurationsView* v = ConfigurationsView();
    if (!SelectedRow().isValid() || v->Mode() == TMode::fmEdit) return;
    v->BtnModify->setVisible(SelectedIsFirstLevel());
    SyncTreeView();
    if (v->SwitchAutoDrawing->isChecked()) OnClick_DrawOpenSCAD();
}

void TConfigurationsController::SyncTreeView() {
    TConfigurationsView* v = ConfigurationsView();
    if (FTreeModel->rowCount() == 0) {
        if (FShowComponent) FShowComponent->SetBindDataSet(nullptr);
        FShowComponent = nullptr;
        ClearMemberForm();
        return;
    }
    const QModelIndex row = SelectedRow();
    if (!row.isValid()) return;
    if (FShowComponent) {
        FShowComponent->TagFloat = 0;
        FShowComponent->SetBindDataSet(nullptr);
    }
    FShowComponent = FTreeModel->Member(row);
    FShowComponent->TagFloat = 1.0;
    BindShownMember(FShowComponent);
    v->MemoScriptINITIAL->setPlainText(FShowComponent->Field(QStringLiteral("SCRIPT_INITIAL")).AsString());
    v->MemoScriptFINAL->setPlainText(FShowComponent->Field(QStringLiteral("SCRIPT_FINAL")).AsString());
    ReorganizeDimensionControls(Coalesce(FShowComponent->Field(QStringLiteral("LAYOUT")), u'#'),
                                Coalesce(FShowComponent->Field(QStringLiteral("ORIENTATION")), u'#'));
    HideInapplicableControls(*FShowComponent);
    FModel->TryToShowImgDraw1(FShowComponent->Field(QStringLiteral("CD_COMPONENT")).AsString());
    v->ShowComponentPicture(FModel->ImgDraw1());
}

// Editing a member

bool TConfigurationsController::BeginEdit() {
    TConfigurationsView* v = ConfigurationsView();
    if (!v || !FShowComponent || !SelectedIsFirstLevel() || v->Mode() == TMode::fmEdit) return false;
    FShowComponent->SetBindDataSet(nullptr);
    FEditComponent = FShowComponent->Clone();
    FEditComponent->Edit();
    FEditComponent->SetBindDataSet(FConfigDataSet.get());
    v->MapperConfig->toFirst();
    v->SetFormMode(TMode::fmEdit);
    ShowMemberValues();
    return true;
}

void TConfigurationsController::DropEdit() {
    TConfigurationsView* v = ConfigurationsView();
    if (FEditComponent) {
        FEditComponent->SetBindDataSet(nullptr);
        FEditComponent->Cancel();
    }
    FEditComponent.reset();
    v->SetFormMode(TMode::fmView);
    BindShownMember(FShowComponent);
}

void TConfigurationsController::TakeFormIntoEditedMember() {
    ConfigurationsView()->MapperConfig->submit();
    FEditComponent->Calculate();
    FEditComponent->SendUpdates();
}

void TConfigurationsController::EvaluateSelectedMember() {
    if (!FEditComponent || !FItem) return;
    auto copy = FEditComponent->Clone();
    copy->Edit();
    copy->EvaluateKeepingError(FItem.get());
    if (copy->DataSet().CanModify()) copy->Post();
    ReplaceShownMember(std::move(copy));
    EvaluateItem(*FItem);
    TConfigurationsView* v = ConfigurationsView();
    v->TreeViewDeploy->setCurrentIndex(SelectedRow());
    if (v->SwitchAutoDrawing->isChecked()) OnClick_DrawOpenSCAD();
}

// The copy takes the old member's place in the item's list, the tree row and the shown
// member; the old member (and the sub-members its sub-rows showed) goes last.
void TConfigurationsController::ReplaceShownMember(std::unique_ptr<TConfigMemberOrm> ACopy) {
    const QModelIndex row = SelectedRow();
    TMembers& members = FItem->Configuration();
    const auto entry = std::find_if(members.begin(), members.end(),
                                    [this](const auto& AMember) { return AMember.get() == FShowComponent; });
    if (!row.isValid() || entry == members.end()) return;
    std::unique_ptr<TConfigMemberOrm> old = std::move(*entry);
    *entry = std::move(ACopy);
    TConfigMemberOrm* copy = entry->get();
    copy->TagFloat = old->TagFloat;
    FTreeModel->ReplaceMember(row, copy);
    const bool wasBound = old->BindDataSet() != nullptr;
    old->SetBindDataSet(nullptr);
    FShowComponent = copy;
    if (wasBound) BindShownMember(copy);
    InstallRowButtons();
    old.reset();
}

void TConfigurationsController::EvaluateItem(TItemOrm& AItem) {
    AItem.SetSynonyms(ReadSynonyms());
    AItem.Evaluate();
    AItem.SendUpdates();
    if (&AItem == FItem.get()) ShowItemValues();
}

TConfigMemberOrm::TSynonyms TConfigurationsController::ReadSynonyms() const {
    return std::make_shared<const TSynonymDictionary>(
        TSynonymsModel(*Setup().DBController(), Setup().DisplayFormats(), false).GetSynonyms());
}
