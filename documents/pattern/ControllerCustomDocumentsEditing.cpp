// Editing on the document screen: the lines shown, the edit cycle (New, Modify, Delete,
// Clone, Accept, Cancel) and the line form.
#include "ControllerCustomDocuments.h"

#include "ControllerDocumentLines.h"
#include "ControllerSelectASerie.h"
#include "Corvelan.Clock.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.TypedEntries.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>

QStringList TCustomDocumentsController::LineHeadings() const {
    return {Text("Code", "Código"),       Text("Description", "Descripción"),
            Text("Quantity", "Cantidad"), Text("Price/u.", "Precio/u."),
            Text("% Disc.", "% Dto."),    Text("Import Disc.", "Imp. Dto."),
            Text("% Tax", "% IVA"),       Text("Import Net", "Importe Neto")};
}

void TCustomDocumentsController::FillLine(TDocumentLineRow& ARow, const TCustomOrm& ALine) const {
    static const char* const fields[] = {"CD_ITEM",  "DESCRIPTION", "QTY_QUANTITY", "PRI_UNIT",
                                         "PRC_DISC", "IMP_DISC",    "PRC_TAX",      "IMP_NET"};
    for (int i = 0; i < TDocumentLineRow::TextNames.size(); ++i)
        if (const TOrmField* field = ALine.FindField(QLatin1String(fields[i])))
            ARow.SetText(TDocumentLineRow::TextNames[i], field->DisplayText());
}

namespace {

int StatePicture(TOrmStatus AState) {
    switch (AState) {
    case rsModified:
        return 1;
    case rsNew:
        return 2;
    case rsDeleted:
        return 3;
    case rsUnknown:
        return 4;
    default:
        return 0; // unchanged, and lines waiting to be saved
    }
}

} // namespace

void TCustomDocumentsController::RefreshLines() {
    TDocumentView* view = DocumentView();
    if (!view || FLinesHeld) return;
    ++FLinesDrawn;
    const THeaderOrm* document = Displayed();
    const int count = document ? static_cast<int>(document->LineCount()) : 0;
    const int current = view->TreeViewLines->CurrentIndex();
    const bool editing = view->Mode() == TMode::fmEdit;
    const bool lineWindow = editing && FLineForm.Open;
    view->TreeViewLines->Fill(count, {lineWindow, lineWindow, editing},
                              [&](int AIndex, TDocumentLineRow& ARow) {
                                  TCustomOrm& line = document->LineAt(AIndex);
                                  line.InViewIndex = AIndex;
                                  FillLine(ARow, line);
                                  ARow.ShowState(StatePicture(line.LineState));
                              });
    if (editing && current >= 0) view->TreeViewLines->SetCurrentIndex(current);
}

bool TCustomDocumentsController::QueryProgramClose() {
    if (!Editing()) return true;
    DocumentView()->BringToFront();
    const int answer = TMessage::MessageFormRef(
        Text("A document is being edited. Do you want to cancel its changes and close the program?",
             "Se está editando un documento. ¿Desea cancelar sus cambios y cerrar el programa?"),
        TMessageType::mtConfirmation, mbSiNo, TDefaultBtn::dbSecond, DocumentView());
    if (answer != TModalResult::mrYes) return false;
    CloseLineForm();
    OnClick_Cancel();
    return true;
}

bool TCustomDocumentsController::RefuseWhenEmpty() {
    if (HasShownDocument()) return false;
    DocumentView()->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
    return true;
}

bool TCustomDocumentsController::Allowed(TWFAction AAction) {
    try {
        FWorkflow->CheckAllowed(AAction, FShowDocument->Field(QStringLiteral("CD_DOC_STATE")).AsString());
        return true;
    } catch (const Exception& refusal) {
        DocumentView()->ShowMessage(refusal.Message());
        return false;
    }
}

void TCustomDocumentsController::StartEdit(std::unique_ptr<THeaderOrm> ADocument, TEditState AState,
                                           bool AReferenced) {
    TDocumentView* view = DocumentView();
    CloseLineForm();
    FEditDocument = std::move(ADocument);
    FLinesEditing = NewLinesEditing(*FEditDocument);
    FDocState = AState;
    if (QWidget* party = PartyEditor())
        view->ModeList().ChangeCurrentMode(party, AReferenced ? TMode::fmFixed : TMode::fmEdit);
    // The series and number of a stored document stay as they are; a new one's number
    // is typed only on a series with manual numbering.
    if (QWidget* number = NumberEditor())
        view->ModeList().ChangeCurrentMode(
            number, AState == TEditState::esAppend && NumberTyped() ? TMode::fmEdit : TMode::fmReadOnly);
    if (QWidget* series = SeriesButton())
        view->ModeList().ChangeCurrentMode(series,
                                           AState == TEditState::esEdit ? TMode::fmReadOnly : TMode::fmEdit);
    view->ShowEditPage();
    view->TabControlDetails->setCurrentIndex(0);
    view->SetFormMode(TMode::fmEdit);
    if (AReferenced && PartyEditor()) view->DeactivateComponent(PartyEditor());
    view->ListBoxFILES->setEnabled(AState == TEditState::esEdit);
    // A new document shows its own (empty) history and files, not the last one shown.
    if (AState == TEditState::esAppend) {
        view->EditDS_DOC_STATE->clear();
        PreviousStates_RefreshTreeView();
        RefreshFiles();
    }
    EditStarted(AState, AReferenced);
    ShowHeader();
    RefreshLines();
}

void TCustomDocumentsController::EndEdit() {
    TDocumentView* view = DocumentView();
    CloseLineForm();
    FLinesEditing.reset();
    FEditDocument.reset();
    FOriginId.clear();
    view->GroupBoxClone->hide();
    view->ListBoxFILES->setEnabled(true);
    view->SetFormMode(TMode::fmView);
    EditEnded();
    // What other screens made meanwhile, once whatever ends the edit is done.
    if (FListStale)
        QTimer::singleShot(0, this, [this] {
            Guard([this] {
                if (FListStale && DocumentView()) ListChangedElsewhere();
            });
        });
}

void TCustomDocumentsController::OnClick_New() {
    if (BrowseOnly()) return;
    FSerialModified = false;
    auto document = NewDocument();
    document->New();
    document->DisableCalcs();
    {
        const auto enable = qScopeGuard([&document] { document->EnableCalcs(); });
        SetDefaultValues(*document);
    }
    StartEdit(std::move(document), TEditState::esAppend, false);
    NewStarted();
}

void TCustomDocumentsController::OnClick_BtnSelectSerie() {
    TDocumentView* view = DocumentView();
    if (!FEditDocument || view->Mode() != TMode::fmEdit) return;
    TSelectASerie::Open(*view, *view->Pages, FSeries->Model(), FKind.Code(),
                        [this](const QString& ACode) { Guard([this, ACode] { ChooseSeries(ACode); }); });
}

void TCustomDocumentsController::ChooseSeries(const QString& ACode) {
    if (!FEditDocument || ACode.isEmpty()) return;
    ChangeHeader([this, &ACode](THeaderOrm& AHeader) { SetNewSerialNumber(AHeader, ACode); });
    FSerialModified = true;
    if (QWidget* number = NumberEditor()) {
        const bool typed = NumberTyped();
        DocumentView()->ModeList().ChangeCurrentMode(number, typed ? TMode::fmEdit : TMode::fmReadOnly);
        if (typed)
            DocumentView()->ActivateComponent(number);
        else
            DocumentView()->DeactivateComponent(number);
    }
}

bool TCustomDocumentsController::NumberTyped() const {
    if (!FEditDocument || FKind.Type->WholeNumberKey()) return true;
    const TOrmField* series = FEditDocument->FindField(QStringLiteral("CD_SERIES"));
    return series && FSeries->IsManual(series->AsString());
}

void TCustomDocumentsController::OnClick_Modify() {
    if (BrowseOnly()) return;
    FSerialModified = false;
    if (RefuseWhenEmpty() || !Allowed(TWFAction::waEdit)) return;
    const QString id = ShownId();
    const bool referenced = !ReferencingTable(id).isEmpty();
    auto document = NewDocument();
    LoadDocument(id, *document);
    document->Edit();
    StartEdit(std::move(document), TEditState::esEdit, referenced);
    if (QWidget* focus = referenced ? ReferencedFocus() : NumberEditor()) focus->setFocus();
}

void TCustomDocumentsController::OnClick_Delete() {
    if (BrowseOnly()) return;
    if (RefuseWhenEmpty() || !Allowed(TWFAction::waDelete)) return;
    TDocumentView* view = DocumentView();
    const QString id = ShownId();
    if (const QString refusal = DeleteRefusal(id); !refusal.isEmpty()) {
        view->ShowMessage(refusal);
        return;
    }
    if (const QString table = ReferencingTable(id); !table.isEmpty()) {
        view->ShowMessage(
            FormatText(TIntlCommon(Setup().Language()).TextReferencedValueCanBeDeleted, {table}));
        return;
    }
    ConfirmDelete([this, id] { DeleteConfirmed(id); });
}

void TCustomDocumentsController::ConfirmDelete(const std::function<void()>& AConfirmed) {
    const int answer =
        TMessage::MessageFormRef(Text("Do really want delete current selected element?",
                                      "¿Realmente desea eliminar el elemento seleccionado?"),
                                 TMessageType::mtConfirmation, mbSiNo, TDefaultBtn::dbSecond, DocumentView());
    if (answer == TModalResult::mrYes) AConfirmed();
}

void TCustomDocumentsController::DeleteConfirmed(const QString& AId) {
    TDocumentView* view = DocumentView();
    if (view->Mode() != TMode::fmView || ShownId() != AId) return;
    try {
        DeleteDocument(AId);
    } catch (const ESilentAbort&) {
        throw;
    } catch (const Exception& failure) {
        view->ShowMessage(failure.Message());
        return;
    }
    Search(view->EditSearch->text());
    if (FRows->rowCount() == 0) {
        CloseLineForm();
        FShowDocument.reset();
    }
    if (FRows->rowCount() == 0 || !KeepsPageAfterDelete()) OnClick_BtnGoSearch();
}

void TCustomDocumentsController::OnClick_Clone() {
    if (BrowseOnly()) return;
    if (DocumentView()->Mode() != TMode::fmView || RefuseWhenEmpty()) return;
    if (!Allowed(TWFAction::waClone)) return;
    const int answer = TMessage::MessageFormRef(TIntlCommon(Setup().Language()).TextAskDuplicateCurrentDoc,
                                                TMessageType::mtConfirmation, mbAceptarCancelar,
                                                TDefaultBtn::dbSecond, DocumentView());
    if (answer != TModalResult::mrOk) return;
    CloneConfirmed();
}

void TCustomDocumentsController::CloneConfirmed() {
    const QString origin = ShownId();
    auto document = NewDocument();
    LoadDocument(origin, *document);
    // A kind keyed by a whole number takes the one the user types.
    const bool typedKey = FKind.Type->WholeNumberKey();
    const QString newId = typedKey ? QString() : TfwTools::GetNewDocID();
    document->DisableCalcs();
    {
        const auto enable = qScopeGuard([&document] { document->EnableCalcs(); });
        document->Edit();
        document->Field(QStringLiteral("CD_DOC_STATE")).SetAsString(FWorkflow->GetInitialState());
        if (typedKey) {
            document->Field(FKind.IdColumn()).Clear();
        } else {
            SetNewSerialNumber(*document, document->Field(QStringLiteral("CD_SERIES")).AsString());
            document->Field(FKind.IdColumn()).SetAsString(newId);
        }
        document->Field(QStringLiteral("DTE_") + FKind.Code())
            .SetAsDateTime(QDateTime(TClock::Current().Now().date(), QTime(0, 0)));
        for (qsizetype i = 0; i < document->LineCount(); ++i) {
            TCustomOrm& line = document->LineAt(i);
            line.Edit();
            if (!typedKey) line.Field(FKind.IdColumn()).SetAsString(newId);
            line.Post();
            line.LineState = rsNew;
        }
        CloneTaken(*document);
    }
    document->EditMode = emAppend;
    StartEdit(std::move(document), TEditState::esAppend, false);
    FOriginId = origin;
    DocumentView()->GroupBoxClone->show();
    if (QWidget* party = PartyEditor()) party->setFocus();
}

void TCustomDocumentsController::ChangeHeader(const std::function<void(THeaderOrm& AHeader)>& AChange) {
    if (!Editing() || !ReadBoundEdits(FBindings, *FEditDocument, *DocumentView())) return;
    AChange(*FEditDocument);
    FLinesEditing->DocumentCalculate();
    ShowHeader();
}

TPartyLookups::THost TCustomDocumentsController::HeaderLookupHost(
    std::function<bool(const QString& AColumn, const QString& ACode)> ATakes) {
    TPartyLookups::THost host;
    host.Editing = [this] { return Editing(); };
    host.SetColumn = [this, takes = std::move(ATakes)](const QString& AColumn, const QString& ACode) {
        if (takes && takes(AColumn, ACode)) return;
        ChangeHeader([&](THeaderOrm& ADocument) {
            ACode.isEmpty() ? ADocument.Field(AColumn).Clear() : ADocument.Field(AColumn).SetAsString(ACode);
        });
    };
    host.Column = [this](const QString& AColumn) {
        const THeaderOrm* document = Displayed();
        return document ? document->Field(AColumn).AsString() : QString();
    };
    host.Status = [this](const QString& AText) { DocumentView()->ShowMessage(AText); };
    return host;
}

void TCustomDocumentsController::LinesChanged() {
    if (!Editing()) return;
    // A value typed into the header that is no number or date stays typed; the lines go on.
    ReadBoundEdits(FBindings, *FEditDocument, *DocumentView());
    FLinesEditing->DocumentCalculate();
    ShowHeader();
    RefreshLines();
}

bool TCustomDocumentsController::AcceptChecks() {
    TDocumentView* view = DocumentView();
    if (!view->Validate()) {
        if (view->Erroneous()) view->Erroneous()->setFocus();
        return false;
    }
    const QString id = FEditDocument->Field(FKind.IdColumn()).AsString();
    // The checks read in one transaction: on a database that waits for the disk every
    // transaction costs writes of its own.
    TTransaction reading(*Setup().DBController());
    if (FDocState == TEditState::esAppend && DocumentExists(id)) {
        if (QWidget* number = NumberEditor()) number->setFocus();
        QString text = TIntlCommon(Setup().Language()).TextPKProvidedExists;
        view->ShowMessage(
            text.replace(QStringLiteral("%S"), CodeLabel()).replace(QStringLiteral("%s"), CodeLabel()));
        return false;
    }
    const bool valid = BusinessRulesValidate(*FEditDocument);
    reading.Commit();
    return valid;
}

void TCustomDocumentsController::OnClick_Accept() {
    if (!Editing()) return;
    TDocumentView* view = DocumentView();
    if (LineFormOpen()) {
        // A new line nothing was typed into gives way; any other line is the user's to end.
        if (!FLineForm.GivesWay || !FLineForm.GivesWay()) {
            ShowMessage(Text("You must before Accept or Cancel the current line",
                             "Antes debe Aceptar o Cancelar la línea actual"));
            if (TFormCustomView* line = FLineForm.Window ? FLineForm.Window() : nullptr) line->BringToFront();
            return;
        }
        CloseLineForm();
    }
    try {
        if (!ReadBoundEdits(FBindings, *FEditDocument, *view)) return;
    } catch (const ESilentAbort&) {
        throw;
    } catch (const Exception& failure) {
        view->ShowMessage(failure.Message());
        return;
    }
    FLinesEditing->DocumentCalculate();
    if (!AcceptChecks()) return;
    const bool isNew = FDocState == TEditState::esAppend;
    const QString id = FEditDocument->Field(FKind.IdColumn()).AsString();
    FEditDocument->Post();
    QString numberMessage;
    try {
        numberMessage = SaveDocument(*FEditDocument, isNew, FSerialModified);
    } catch (const ESilentAbort&) {
        FEditDocument->Edit();
        throw;
    } catch (const EcvDocumentChangedByAnotherUser& changed) {
        ShowStoredStateAfter(changed.Message());
        return;
    } catch (const Exception& failure) {
        FEditDocument->Edit();
        view->ShowMessage(failure.Message());
        return;
    }
    if (!FOriginId.isEmpty() && view->GroupBoxClone->isVisible() && view->CheckBoxCloneDocuments->isChecked())
        CloneFiles(FOriginId, id);
    const TEditState state = FDocState;
    // The saved document, read as stored, takes the place of the one shown before, whose
    // lines are not drawn again meanwhile; the edited lines stay drawn until the saved
    // document's are drawn over them.
    CloseLineForm();
    FShowDocument.reset();
    {
        const QScopedValueRollback held(FLinesHeld, true);
        EndEdit();
    }
    const auto drawn = qScopeGuard([this, before = FLinesDrawn] {
        if (FLinesDrawn == before) RefreshLines();
    });
    FDocState = TEditState::esNone;
    // The list gains or updates the saved row alone; it is not searched again. Its reads and
    // the saved document's share one transaction.
    TTransaction reading(*Setup().DBController());
    const bool listed = StandOn(id, true);
    if (!listed) ShowOutsideTheList(id);
    reading.Commit();
    if (!numberMessage.isEmpty())
        view->ShowMessage(numberMessage);
    else if (state == TEditState::esAppend && (!listed || !view->EditSearch->text().trimmed().isEmpty()))
        view->ShowMessage(TIntlCommon(Setup().Language()).TextNoteNewItemOutOfSearch);
}

// Another user saved the document first: the edit ends and the document is shown as
// stored now, with the header values the user typed beside the refusal for re-entry.
void TCustomDocumentsController::ShowStoredStateAfter(const QString& ARefusal) {
    TDocumentView* view = DocumentView();
    const QString id = ShownId();
    auto found = NewDocument();
    if (FShowDocument) TCustomOrm::CustomClone(*FShowDocument, *found);
    QStringList typed = TypedEntryList(
        *FEditDocument, *found,
        [this](TCustomOrm& ARecord) {
            ShowBoundRecord(FBindings, &ARecord);
            ReadBoundEdits(FBindings, ARecord);
        },
        [this](const QString& AField) { return BoundCaption(FBindings, AField); });
    typed << LineEntries();
    const QString entries = TypedEntriesText(typed, Setup().Language());
    EndEdit();
    FDocState = TEditState::esNone;
    SearchStandingOn(view->EditSearch->text(), id);
    ShowRefusalWithEntries(*view, ARefusal, entries);
}

QString TCustomDocumentsController::LineFieldCaption(const QString& AField) const {
    static const QHash<QString, std::pair<const char*, const char*>> captions{
        {QStringLiteral("CD_ITEM"), {"Code", "Código"}},
        {QStringLiteral("DESCRIPTION"), {"Description", "Descripción"}},
        {QStringLiteral("QTY_QUANTITY"), {"Quantity", "Cantidad"}},
        {QStringLiteral("PRI_UNIT"), {"Price/u.", "Precio/u."}},
        {QStringLiteral("PRI_POINTS"), {"Points/u.", "Puntos/u"}},
        {QStringLiteral("PRI_WITH_TAX"), {"Tax incl./u.", "IVA Inc/u"}},
        {QStringLiteral("PRC_DISC"), {"% Disc.", "% Dto."}},
        {QStringLiteral("PRC_VARIATION"), {"%Inc/Dec", "%Inc/Dec"}},
        {QStringLiteral("CD_TAX"), {"Tax", "Impuesto"}},
        {QStringLiteral("DIM_X"), {"Dim. X", "Dim. X"}},
        {QStringLiteral("DIM_Y"), {"Dim. Y", "Dim. Y"}},
        {QStringLiteral("DIM_Z"), {"Dim. Z", "Dim. Z"}},
        {QStringLiteral("CD_COLOR"), {"Colour", "Color"}}};
    const auto found = captions.constFind(AField);
    return found == captions.constEnd() ? QString() : Text(found->first, found->second);
}

// What the user typed into the lines he changed, added or deleted since the edit began:
// "Line 2: Quantity: 5, % Disc.: 10".
QStringList TCustomDocumentsController::LineEntries() const {
    QStringList entries;
    if (!FEditDocument) return entries;
    const auto caption = [this](const QString& AField) { return LineFieldCaption(AField); };
    const auto shownLine = [this](qint64 ANumber) -> const TCustomOrm* {
        for (qsizetype i = 0; FShowDocument && i < FShowDocument->LineCount(); ++i)
            if (FShowDocument->LineAt(i).Field(FKind.LineNumberColumn).AsInteger() == ANumber)
                return &FShowDocument->LineAt(i);
        return nullptr;
    };
    for (qsizetype i = 0; i < FEditDocument->LineCount(); ++i) {
        const TCustomOrm& line = FEditDocument->LineAt(i);
        if (line.LineState == rsUnchanged || line.LineState == rsShallBeSaved) continue;
        const qint64 number = line.Field(FKind.LineNumberColumn).AsInteger();
        const QString name = number > 0 ? Text("Line", "Línea") + QStringLiteral(" %1").arg(number)
                                        : Text("New line", "Línea nueva");
        if (line.LineState == rsDeleted) {
            entries << name + QStringLiteral(": ") + Text("deleted", "eliminada");
            continue;
        }
        const TCustomOrm* before = line.LineState == rsNew ? nullptr : shownLine(number);
        const std::unique_ptr<TCustomOrm> blank = before ? nullptr : FEditDocument->NewLine();
        const QStringList typed = TypedEntryList(line, before ? *before : *blank, caption);
        if (!typed.isEmpty()) entries << name + QStringLiteral(": ") + typed.join(QStringLiteral(", "));
    }
    return entries;
}

void TCustomDocumentsController::OnClick_Cancel() {
    if (LineFormOpen()) {
        ShowMessage(Text("You must before Accept or Cancel the current line",
                         "Antes debe Aceptar o Cancelar la línea actual"));
        return;
    }
    if (FEditDocument) FEditDocument->Cancel();
    EndEdit();
    FDocState = TEditState::esNone;
    // The shown document's own lines, as stored.
    if (HasShownDocument()) LoadLines(ShownId(), *FShowDocument);
    ShowDocumentDetails();
}

void TCustomDocumentsController::SetLineForm(TLineFormSeam ASeam) {
    FLineForm = std::move(ASeam);
    if (DocumentView())
        DocumentView()->ModeList().ChangeCurrentMode(DocumentView()->BtnNewLine,
                                                     FLineForm.Open ? TMode::fmEdit : TMode::fmDisabled);
}

TDocumentLinesHost TCustomDocumentsController::LinesHost() {
    TDocumentView* view = DocumentView();
    return {view,
            view->Pages,
            [this] { LinesChanged(); },
            [this] {
                if (TDocumentView* shown = DocumentView(); shown && shown->Mode() == TMode::fmEdit) {
                    shown->BringToFront();
                    shown->TreeViewLines->setFocus();
                }
            },
            {view->BtnAccept, view->BtnCancel}};
}

bool TCustomDocumentsController::LineFormOpen() const {
    return FLineForm.IsOpen && FLineForm.IsOpen();
}

// Also releases a form that is not shown, so it never outlives the edited document.
void TCustomDocumentsController::CloseLineForm() {
    if (FLineForm.Close) FLineForm.Close();
}

void TCustomDocumentsController::OpenLineForm(TLineFormAction AAction, int ALine) {
    if (!FLineForm.Open) return;
    if (Editing())
        FLineForm.Open(AAction, ALine);
    else if (AAction == TLineFormAction::lfModify && FShowDocument && ALine >= 0 &&
             ALine < FShowDocument->LineCount())
        FLineForm.Open(TLineFormAction::lfShow, ALine);
}

void TCustomDocumentsController::DeleteLine(int ALine) {
    if (!Editing()) return;
    if (LineFormOpen()) {
        DocumentView()->ShowMessage(QStringLiteral("Debe confirmar o cancelar los cambios en la línea"));
        return;
    }
    try {
        FLinesEditing->DeleteLine(ALine);
    } catch (const ESilentAbort&) {
        throw;
    } catch (const Exception& failure) {
        DocumentView()->ShowMessage(failure.Message());
        return;
    }
    LinesChanged();
}

void TCustomDocumentsController::RunLineAction(TDocumentLinesController& AWindow, TLineFormAction AAction,
                                               int ALine) {
    switch (AAction) {
    case TLineFormAction::lfShow:
        AWindow.ShowLine(ALine);
        break;
    case TLineFormAction::lfNew:
        AWindow.NewLine();
        break;
    case TLineFormAction::lfModify:
        AWindow.ModifyLine(ALine);
        break;
    case TLineFormAction::lfDuplicate:
        AWindow.DuplicateLine(ALine);
        break;
    }
}

QString TCustomDocumentsController::ReferencingTable(const QString& AId) {
    TDBIntegrity* integrity = DocumentModel().DBIntegrity();
    integrity->ClearOriginalValues();
    integrity->AddOriginalValue(AId);
    return integrity->IsReferenced() ? integrity->LastTableName() : QString();
}
