#include "ControllerParty.h"

#include "ConfirmDeletion.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.SaveRefusal.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.TypedEntries.h"
#include "IntlOldAccConnection.h"
#include "ModelParty.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

std::unique_ptr<TCustomOrm> CopyOf(const TCustomOrm& ASource, std::unique_ptr<TCustomOrm> ATarget) {
    TCustomOrm::CustomClone(ASource, *ATarget);
    return ATarget;
}

// The caption of a field's editor or lookup on the screen; empty where it has none.
QString CaptionOf(const TPartyView& AView, const TPartyLookups* ALookups, const QString& AField) {
    const QLabel* label = AView.Label(AField);
    if (!label && ALookups)
        for (const auto& lookup : ALookups->Items())
            if (lookup->Def.Column == AField && lookup->Label) label = lookup->Label;
    return label ? label->text().remove(u'&').remove(u':').trimmed() : QString();
}

} // namespace

// The party screen's editors and its editing: New, Clone, Modify, Accept, Cancel and Delete.

// Editors

TCustomOrm* TPartyController::Displayed() const {
    return FEditItem ? FEditItem.get() : FShowItem.get();
}

void TPartyController::ShowRecord(const TCustomOrm* AParty) {
    for (const TEditorBinding& binding : FBindings) {
        const TOrmField* field = AParty ? &AParty->Field(binding.Field) : nullptr;
        const QString text = field ? field->AsString() : QString();
        if (auto* edit = qobject_cast<QLineEdit*>(binding.Editor))
            edit->setText(field ? field->EditText() : QString());
        else if (auto* check = qobject_cast<TFlagCheckBox*>(binding.Editor))
            check->SetFlag(text);
        else if (auto* combo = qobject_cast<QComboBox*>(binding.Editor))
            combo->setCurrentIndex(text.isEmpty() ? -1 : combo->findData(text));
    }
    if (FLookups) FLookups->ShowColumns();
    ShowExtras(AParty);
}

void TPartyController::ReadEdits(TCustomOrm& AParty) const {
    for (const TEditorBinding& binding : FBindings) {
        TOrmField& field = AParty.Field(binding.Field);
        QString text;
        if (auto* edit = qobject_cast<QLineEdit*>(binding.Editor); edit && !edit->isReadOnly()) {
            text = edit->text().trimmed();
            text.isEmpty() ? field.Clear() : field.SetEditText(text);
        } else if (auto* check = qobject_cast<TFlagCheckBox*>(binding.Editor)) {
            field.SetAsString(check->Flag());
        }
    }
}

// The message names the box by its caption, never the column.
void TPartyController::RefuseTyped(const EConvertError& ARefused) const {
    QWidget* editor = nullptr;
    for (const TEditorBinding& binding : FBindings)
        if (binding.Field == ARefused.FieldName()) editor = binding.Editor;
    PartyView()->RefuseTypedValue(editor, ARefused.Text(), ARefused.IsDate(), ARefused.MaxDecimals());
}

std::unique_ptr<TCustomOrm> TPartyController::EditedRecord() const {
    if (!FEditItem) return nullptr;
    auto copy = CopyOf(*FEditItem, NewParty());
    copy->Edit();
    ReadEdits(*copy);
    return copy;
}

QString TPartyController::StoredCode() const {
    return FState == TPartyEditState::esEdit && FStoredItem ? FStoredItem->Field(FDef.KeyField).AsString()
                                                            : QString();
}

void TPartyController::PushToAccounting(const std::function<QString(const TCustomOrm&)>& APush) {
    if (!Editing()) return;
    TPartyView* view = PartyView();
    const TIntlOldAccConnection texts(Setup().Language());
    if (FState != TPartyEditState::esEdit) {
        view->ShowMessage(texts.TextPushNewRecord);
        return;
    }
    std::unique_ptr<TCustomOrm> edited;
    try {
        edited = EditedRecord();
    } catch (const EConvertError& refused) {
        RefuseTyped(refused);
        return;
    } catch (const Exception& failure) {
        view->ShowMessage(failure.Message());
        return;
    }
    // The code box is read without surrounding blanks, as Accept reads it.
    TOrmField& code = edited->Field(FDef.KeyField);
    if (code.AsString().trimmed() != StoredCode().trimmed()) {
        view->ShowMessage(texts.TextPushCodeChanged);
        return;
    }
    code.SetAsString(StoredCode());
    const QString account = APush(*edited);
    const QString accounting = QStringLiteral("ACCOUNTING");
    FEditItem->Field(accounting).SetAsString(account);
    // The stored row holds it already; the record shown after Cancel says so too.
    if (FShowItem && FShowItem->Field(FDef.KeyField).AsString() == StoredCode()) {
        FShowItem->Edit();
        FShowItem->Field(accounting).SetAsString(account);
        FShowItem->Post();
        FShowItem->KeepWrittenValues(*FEditItem, {accounting});
    }
    // The save compares the row with what it holds now.
    if (FStoredItem) FStoredItem->KeepWrittenValues(*FEditItem, {accounting});
    for (const TEditorBinding& binding : FBindings)
        if (auto* edit = qobject_cast<QLineEdit*>(binding.Editor); edit && binding.Field == accounting)
            edit->setText(account);
    view->ShowMessage(FormatText(texts.TextPushDone, {account}));
}

void TPartyController::Bind(QWidget* AEditor, const QString& AField) {
    FBindings.push_back({AEditor, AField});
    auto* combo = qobject_cast<QComboBox*>(AEditor);
    if (!combo) return;
    connect(combo, &QComboBox::activated, this, [this, combo, AField] {
        if (!Editing()) return;
        TOrmField& field = FEditItem->Field(AField);
        combo->currentIndex() < 0 ? field.Clear() : field.SetAsString(combo->currentData().toString());
    });
}

TPartyLookups::THost TPartyController::LookupHost() {
    TPartyLookups::THost host;
    host.Editing = [this] { return Editing(); };
    host.SetColumn = [this](const QString& AColumn, const QString& ACode) {
        if (!Editing()) return;
        TOrmField& field = FEditItem->Field(AColumn);
        ACode.isEmpty() ? field.Clear() : field.SetAsString(ACode);
    };
    host.Column = [this](const QString& AColumn) {
        const TCustomOrm* record = Displayed();
        return record ? record->Field(AColumn).AsString() : QString();
    };
    host.Refusal = [this](const TPartyLookupDef& ADef, const QString& ACode, const TCustomOrm* APicked) {
        return LookupRefusal(ADef, ACode, APicked);
    };
    host.Status = [this](const QString& AText) { PartyView()->ShowMessage(AText); };
    return host;
}

QString TPartyController::LookupRefusal(const TPartyLookupDef&, const QString&, const TCustomOrm*) {
    return {};
}

// Editing

void TPartyController::StartEditing(std::unique_ptr<TCustomOrm> AItem, TPartyEditState AState,
                                    bool ACodeEditable) {
    TPartyView* view = PartyView();
    FEditItem = std::move(AItem);
    FState = AState;
    view->SetCodeEditable(CodeEditor(), ACodeEditable);
    view->ShowEditPage();
    view->SetFormMode(TMode::fmEdit);
    ShowRecord(FEditItem.get());
    (ACodeEditable ? CodeEditor() : NameEditor())->setFocus();
}

void TPartyController::EndEditing() {
    FEditItem.reset();
    FStoredItem.reset();
    PartyView()->SetFormMode(TMode::fmView);
}

bool TPartyController::RefuseWhenEmpty() {
    if (FShowItem && FRows->rowCount() > 0) return false;
    PartyView()->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
    return true;
}

void TPartyController::OnClick_New() {
    auto item = NewParty();
    item->New();
    item->DisableCalcs();
    SetDefaults(*item);
    item->EnableCalcs();
    StartEditing(std::move(item), TPartyEditState::esAppend, true);
}

void TPartyController::OnClick_Clone() {
    if (RefuseWhenEmpty()) return;
    auto item = CopyOf(*FShowItem, NewParty());
    item->Edit();
    item->Field(FDef.KeyField).Clear();
    StartEditing(std::move(item), TPartyEditState::esAppend, true);
    Cloned(*FShowItem);
}

void TPartyController::Save(TCustomOrm& AEdited, TCustomOrm* AStored) {
    if (AStored)
        PartyModel().Update(AEdited, *AStored);
    else
        PartyModel().Insert(AEdited);
}

void TPartyController::OnClick_Modify() {
    if (RefuseWhenEmpty()) return;
    TDBIntegrity& integrity = *PartyModel().DBIntegrity();
    integrity.ClearOriginalValues();
    integrity.AddOriginalValue(ShownCode());
    const bool referenced = integrity.IsReferenced();
    FStoredItem = CopyOf(*FShowItem, NewParty());
    auto item = CopyOf(*FShowItem, NewParty());
    item->Edit();
    StartEditing(std::move(item), TPartyEditState::esEdit, !referenced);
}

bool TPartyController::ValidateEdited() {
    TPartyView* view = PartyView();
    try {
        ReadEdits(*FEditItem);
    } catch (const EConvertError& refused) {
        RefuseTyped(refused);
        return false;
    } catch (const Exception& failure) {
        view->ShowMessage(failure.Message());
        return false;
    }
    if (!view->Validate()) {
        QWidget* failing = view->Erroneous();
        if (failing && GeneralTab()->isAncestorOf(failing)) view->TabData->setCurrentWidget(GeneralTab());
        if (failing) failing->setFocus();
        return false;
    }
    TDBIntegrity& integrity = *PartyModel().DBIntegrity();
    integrity.ClearOriginalValues();
    if (FState == TPartyEditState::esEdit)
        integrity.AddOriginalValue(FStoredItem->Field(FDef.KeyField).AsString());
    integrity.ClearCurrentValues();
    integrity.AddCurrentValue(&FEditItem->Field(FDef.KeyField));
    if (integrity.Exists()) {
        CodeEditor()->setFocus();
        view->ShowMessage(FormatText(TIntlCommon(Setup().Language()).TextPKProvidedExists,
                                     {view->Label(FDef.KeyField)->text()}));
        return false;
    }
    const bool valid = PartyModel().BusinessRulesValidate(*FEditItem);
    ShowRecord(FEditItem.get());
    return valid;
}

void TPartyController::OnClick_Accept() {
    if (!FEditItem || !ValidateEdited()) return;
    TPartyView* view = PartyView();
    const TIntlCommon texts(Setup().Language());
    const QString code = FEditItem->Field(FDef.KeyField).AsString();
    // A failed save stays in edit mode with the edited record; a refusal of the database is
    // told in its words.
    const auto fail = [this, view](const QString& AText) {
        if (FEditItem->State() == dsBrowse) FEditItem->Edit();
        view->ShowMessage(AText);
    };
    const auto told = [this, view](const std::exception& AFailure, const QString& AOtherwise) {
        const QString text = SaveRefusalText(
            Setup().Language(), PartyModel().DBController().DBConnection(), AFailure, FEditItem.get(),
            [this, view](const QString& AField) { return CaptionOf(*view, FLookups.get(), AField); });
        return text.isEmpty() ? AOtherwise : text;
    };
    try {
        FEditItem->Post();
        Save(*FEditItem, FState == TPartyEditState::esEdit ? FStoredItem.get() : nullptr);
    } catch (const EcvRecordChangedByAnotherUser& changed) {
        ShowStoredStateAfter(changed.Message());
        return;
    } catch (const EcvModelInsertImpossible& refused) {
        fail(told(refused, texts.TextExceptionImpossibleInsert));
        return;
    } catch (const EcvModelUpdateImpossible& refused) {
        fail(told(refused, texts.TextExceptionImpossibleUpdate));
        return;
    } catch (const EcvModelRecordNotFound&) {
        fail(texts.TextExceptionRecordNotFound);
        return;
    } catch (const Exception& failure) {
        fail(told(failure, failure.Message()));
        return;
    }
    BroadcastMessage(static_cast<int>(FDef.Module), TControllersManager::MsgRowChanged);
    const TPartyEditState state = FState;
    EndEditing();
    FSearchPending = false;
    const QString searchText = view->EditSearch->text();
    Search(searchText);
    SelectCode(code);
    if (!searchText.trimmed().isEmpty() && state == TPartyEditState::esAppend)
        view->ShowMessage(texts.TextNoteNewItemOutOfSearch);
}

// Another user saved the party first: the edit ends and the party is shown as stored
// now, with what the user typed beside the refusal for re-entry.
void TPartyController::ShowStoredStateAfter(const QString& ARefusal) {
    TPartyView* view = PartyView();
    const QString code = FStoredItem->Field(FDef.KeyField).AsString();
    auto found = CopyOf(*FStoredItem, NewParty());
    const QString entries = TypedEntriesText(
        *FEditItem, *found,
        [this](TCustomOrm& ARecord) {
            ShowRecord(&ARecord);
            ReadEdits(ARecord);
        },
        [this, view](const QString& AField) { return CaptionOf(*view, FLookups.get(), AField); },
        Setup().Language());
    EndEditing();
    FState = TPartyEditState::esNone;
    FSearchPending = false;
    Search(view->EditSearch->text());
    SelectCode(code);
    ShowRefusalWithEntries(*view, ARefusal, entries);
}

void TPartyController::OnClick_Cancel() {
    if (FEditItem) FEditItem->Cancel();
    EndEditing();
    FState = TPartyEditState::esNone;
    ShowRecord(FShowItem.get());
    RunPendingSearch();
}

void TPartyController::OnClick_Delete() {
    if (RefuseWhenEmpty()) return;
    TPartyView* view = PartyView();
    if (!ConfirmDeletion(*view, *PartyModel().DBIntegrity(), ShownCode(), Setup().Language())) return;
    if (!DeleteShowingRefusal([this] { PartyModel().Delete(*FShowItem); })) return;
    BroadcastMessage(static_cast<int>(FDef.Module), TControllersManager::MsgRowChanged);
    Search(view->EditSearch->text());
    view->ShowSearchPage();
}
