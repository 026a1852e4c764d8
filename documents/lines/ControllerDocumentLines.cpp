#include "ControllerDocumentLines.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.OwnMessages.h"
#include "ViewDocumentLines.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

TDocumentLinesController::TDocumentLinesController(TDocumentLinesHost AHost, THeaderOrm& AHeader,
                                                   std::unique_ptr<TDocumentLinesEditing> AEditing,
                                                   TLanguageLocation ALanguage, bool ADocumentEditing)
    : FHost(std::move(AHost)), FHeader(AHeader), FEditing(std::move(AEditing)), FLanguage(ALanguage),
      FDocumentEditing(ADocumentEditing) {}

TDocumentLinesController::~TDocumentLinesController() {
    Unbind();
    if (FEditing->IsOpen()) FEditing->Cancel();
    if (FView) {
        FView->disconnect(this);
        delete FView.data();
    }
    UnlockHost();
}

TDocumentLinesView* TDocumentLinesController::View() const {
    return FView;
}

bool TDocumentLinesController::IsOpen() const {
    return FView != nullptr;
}

QString TDocumentLinesController::Text(const char* AEnglish, const char* ASpanish) const {
    return QString::fromUtf8(IsSpanishLanguage(FLanguage) ? ASpanish : AEnglish);
}

void TDocumentLinesController::ShowMessage(const QString& AText) const {
    if (FView) FView->ShowMessage(AText);
    if (auto* window = qobject_cast<TFormCustomView*>(FHost.Window)) window->ShowMessage(AText);
}

QString TDocumentLinesController::CannotEditLines() const {
    const TOrmField* schema = FHeader.FindField(QStringLiteral("CD_SCHEMA"));
    if (schema && schema->AsString().trimmed().isEmpty())
        return Text("Price Schema must be assignaged", "Debe asignar el Esquema de Precios");
    return {};
}

TDocumentLinesView& TDocumentLinesController::EnsureView(TMode AMode) {
    if (!FView) {
        FView = CreateView(FHost.Window);
        FView->DefineFields(*FHeader.NewLine());
        FView->SetLanguage(FLanguage);
        SetViewTexts(*FView);
        PrepareView(*FView);
        FView->OrderTabAsLaidOut();
        FView->SetEnterFirst([this] { return EnterTaken(); });
        FView->PageControl->setCurrentWidget(FView->TabLine);
        const QString sender = FView->objectName();
        TExceptionGuard::Connect(FView->BtnAcceptLine, &QPushButton::clicked, this, sender,
                                 [this] { Accept(); });
        TExceptionGuard::Connect(FView->BtnCancelLine, &QPushButton::clicked, this, sender,
                                 [this] { Cancel(); });
        TExceptionGuard::Connect(FView.data(), &TFormCustomView::Closing, this, sender,
                                 [this] { CloseIt(); });
    }
    FView->SetFormMode(AMode);
    return *FView;
}

void TDocumentLinesController::Bind(TCustomOrm& ALine, bool ACalculating) {
    FLine = &ALine;
    if (ACalculating)
        ALine.SetOnCalculate([this](TCustomOrm&) {
            FEditing->FieldChanged();
            LineCalculate();
            if (HeaderFollowsLine()) {
                FEditing->DocumentCalculate();
                Changed();
            }
        });
    ALine.SetBindDataSet(&FView->DataSet());
    FView->Refresh();
}

void TDocumentLinesController::Unbind() {
    if (!FLine) return;
    LineReleased(*FLine);
    FLine->SetBindDataSet(nullptr);
    FLine->SetOnCalculate({});
    FLine = nullptr;
}

void TDocumentLinesController::RefreshView() {
    if (!FView || !FLine) return;
    FLine->SendUpdates();
    FView->Refresh();
}

void TDocumentLinesController::ShowBeside() {
    const QString priceType = !PricedByType() ? QStringLiteral("N")
                              : FHeader.FindField(QStringLiteral("PRICE_TYPE"))
                                  ? FHeader.Field(QStringLiteral("PRICE_TYPE")).AsString()
                                  : QString();
    FView->ApplyPriceType(priceType, FView->Mode() == TMode::fmEdit);
    if (!FView->isVisible()) {
        FView->adjustSize();
        // Placed before it shows, so that the window manager keeps the place exactly.
        PlaceView(*FView);
    }
    FView->show();
    FView->raise();
    FView->activateWindow();
    FView->PageControl->setCurrentWidget(FView->TabLine);
}

void TDocumentLinesController::PlaceView(TDocumentLinesView& AView) {
    if (auto* window = qobject_cast<TFormCustomView*>(FHost.Window)) window->SnapToRight(&AView);
}

namespace {

// Disables AWidget and what it holds, but for AKept and what holds them; adds to ADisabled
// what it disabled (nothing the program had disabled itself).
void DisableBut(QWidget& AWidget, const QList<QWidget*>& AKept, QList<QPointer<QWidget>>& ADisabled) {
    if (AKept.contains(&AWidget)) return;
    const bool holdsKept = std::any_of(AKept.begin(), AKept.end(),
                                       [&AWidget](QWidget* AKeep) { return AWidget.isAncestorOf(AKeep); });
    if (!holdsKept) {
        if (AWidget.testAttribute(Qt::WA_ForceDisabled)) return;
        AWidget.setEnabled(false);
        ADisabled << &AWidget;
        return;
    }
    for (QWidget* child : AWidget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) DisableBut(*child, AKept, ADisabled);
}

} // namespace

void TDocumentLinesController::LockHost() {
    if (!FHost.Content || FHostLocked) return;
    FHostLocked = true;
    DisableBut(*FHost.Content, FHost.Kept, FLocked);
}

void TDocumentLinesController::UnlockHost() {
    if (!FHostLocked) return;
    FHostLocked = false;
    for (const QPointer<QWidget>& widget : std::as_const(FLocked))
        if (widget) widget->setEnabled(true);
    FLocked.clear();
}

void TDocumentLinesController::FocusQuantity() {
    if (!FView->EditQTY_QUANTITY) return;
    FView->EditQTY_QUANTITY->setFocus();
    FView->EditQTY_QUANTITY->selectAll();
}

void TDocumentLinesController::StartNewLine() {
    if (FView->EditCD_ITEM) FView->EditCD_ITEM->setFocus();
}

bool TDocumentLinesController::MayOpen(bool AForEdit) const {
    QString refusal = AForEdit ? CannotEditLines() : QString();
    if (refusal.isEmpty()) refusal = FEditing->OpenLineRefusal();
    if (refusal.isEmpty()) return true;
    ShowMessage(refusal);
    return false;
}

void TDocumentLinesController::NewLine() {
    if (!MayStartNewLine() || !MayOpen(true)) return;
    Unbind();
    EnsureView(TMode::fmEdit);
    Bind(FEditing->NewLine(), true);
    LockHost();
    ShowBeside();
    FocusQuantity();
    StartNewLine();
    LineOpened(true);
}

void TDocumentLinesController::ShowLine(qsizetype AIndex) {
    if (AIndex < 0 || AIndex >= FHeader.LineCount() || !MayOpen(false)) return;
    Unbind();
    TDocumentLinesView& view = EnsureView(TMode::fmView);
    Bind(FHeader.LineAt(AIndex), false);
    view.HideComponent(view.BtnAcceptLine);
    view.HideComponent(view.BtnCancelLine);
    ShowBeside();
    LineOpened(false);
}

void TDocumentLinesController::ModifyLine(qsizetype AIndex) {
    if (!FDocumentEditing) {
        ShowLine(AIndex);
        return;
    }
    if (AIndex < 0 || AIndex >= FHeader.LineCount() || !MayOpen(true)) return;
    Unbind();
    TDocumentLinesView& view = EnsureView(TMode::fmEdit);
    view.BtnAcceptLine->show();
    view.BtnCancelLine->show();
    Bind(FEditing->ModifyLine(AIndex), true);
    LockHost();
    ShowBeside();
    FocusQuantity();
    LineOpened(false);
}

void TDocumentLinesController::LineCalculate() {
    FEditing->LineCalculate();
}

void TDocumentLinesController::DocumentCalculate() {
    FEditing->DocumentCalculate();
}

void TDocumentLinesController::SetLanguage(TLanguageLocation ALanguage) {
    FLanguage = ALanguage;
    FEditing->SetLanguage(ALanguage);
    if (!FView) return;
    FView->SetLanguage(ALanguage);
    SetViewTexts(*FView);
}

void TDocumentLinesController::Changed() {
    if (FHost.LinesChanged) FHost.LinesChanged();
}

void TDocumentLinesController::Accept() {
    if (!FView || !FEditing->IsOpen()) return;
    if (!FView->Submit()) return; // a typed value refused: it stays for correction
    BeforeAccept();
    if (!FView || !FEditing->IsOpen() || !MayAccept()) return;
    const bool wasNew = FEditing->Current()->LineState == rsNew;
    try {
        if (!FEditing->Accept()) return;
    } catch (const ELineRefused& failure) {
        // Refused by the document's totals: the line stays open as it was put back.
        RefreshView();
        ShowMessage(failure.Message());
        Changed();
        return;
    }
    Unbind();
    Changed();
    if (!NewLineFollows(wasNew)) {
        DropView();
        return;
    }
    NewLine();
}

void TDocumentLinesController::Cancel() {
    if (!FView) return;
    if (!FEditing->IsOpen()) {
        DropView();
        return;
    }
    const TOrmStatus state = FEditing->Current()->LineState;
    if (state == rsShallBeSaved) return;
    if ((state == rsModified || state == rsUnknown) &&
        TMessage::Confirmation(FView, QStringLiteral("¿Realmente desea perder los cambios realizados?"),
                               TBtnMessage::mbNo) != TModalResult::mrYes)
        return;
    CloseIt();
}

void TDocumentLinesController::CloseIt() {
    if (!FView) return;
    Unbind();
    // A line put back: the document's totals follow it.
    const bool restored = FEditing->IsOpen();
    if (FEditing->IsOpen()) FEditing->Cancel();
    DropView();
    if (restored && FDocumentEditing) {
        FEditing->DocumentCalculate();
        Changed();
    }
}

bool TDocumentLinesController::GivesWay() {
    if (!FView || !FEditing->IsOpen()) return true;
    if (FEditing->Current()->LineState != rsNew || FEditing->CurrentChanged()) return false;
    // What is typed but not yet written into the line counts as well.
    return FView->Submit() && !FEditing->CurrentChanged();
}

void TDocumentLinesController::DropView() {
    Unbind();
    if (FView) {
        TDocumentLinesView* view = FView;
        ViewClosing(*view);
        FView = nullptr;
        view->disconnect(this);
        view->hide();
        view->deleteLater();
    }
    ViewClosed();
    UnlockHost();
    if (FHost.Closed) FHost.Closed();
}

bool TDocumentLinesController::MayChangeLine(qsizetype AIndex) const {
    if (!FDocumentEditing) {
        ShowMessage(QStringLiteral("El documento debe estar en modo edición."));
        return false;
    }
    if (FEditing->IsOpen()) {
        ShowMessage(QStringLiteral("Debe confirmar o cancelar los cambios en la línea"));
        return false;
    }
    return AIndex >= 0 && AIndex < FHeader.LineCount();
}

void TDocumentLinesController::DeleteLine(qsizetype AIndex) {
    if (!MayChangeLine(AIndex)) return;
    if (FHeader.LineAt(AIndex).LineState == rsNew &&
        TMessage::Confirmation(FHost.Window,
                               QStringLiteral("¿Desea eliminar la línea seleccionada? Será definitivo."),
                               TBtnMessage::mbNo) != TModalResult::mrYes)
        return;
    try {
        FEditing->DeleteLine(AIndex);
    } catch (const Exception& e) {
        ShowMessage(e.Message());
        return;
    }
    Changed();
}

void TDocumentLinesController::DuplicateLine(qsizetype AIndex) {
    if (!MayChangeLine(AIndex)) return;
    if (!Duplicate(FHeader.LineAt(AIndex))) {
        ShowMessage(QStringLiteral("Ha Pulsado el botón Duplicar línea"));
        return;
    }
    Changed();
}

bool TDocumentLinesController::Duplicate(const TCustomOrm& /*ALine*/) {
    return false;
}
