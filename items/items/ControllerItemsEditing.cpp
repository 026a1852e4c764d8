// Editing on the item screen: new, modify, clone, cancel, the checks before a save, Accept
// and delete.
#include "ControllerItems.h"

#include "ConfirmDeletion.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "ItemDrawingPanel.h"
#include "ViewItemPrices.h"
#include "ViewItemProperties.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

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
    view->SetCodeEditable(code, ACodeEditable);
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
