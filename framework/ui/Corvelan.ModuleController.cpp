#include "Corvelan.ModuleController.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.ModuleView.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ToolTipsController.h"
#include "Corvelan.WaitCursor.h"
#include "Corvelan.WindowLayout.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableView>

// TViewController

TViewController::TViewController(TSetup& ASetup) : TCustomController(ASetup) {}

TViewController::~TViewController() {
    if (!FView) return;
    // The screen's own parts are freed by now: what the window and its controls do while
    // it goes (a field losing the focus as it hides, a key, a drop) reaches none of them.
    FView->disconnect(this);
    FView->removeEventFilter(this);
    for (QObject* part : FView->findChildren<QObject*>()) {
        part->disconnect(this);
        part->removeEventFilter(this);
    }
    FView->SetCloseHandledByOwner(false);
    FView->hide();
    FView->deleteLater();
}

void TViewController::AttachView(TFormCustomView* AView) {
    FView = AView;
    AView->setAttribute(Qt::WA_DeleteOnClose);
    AView->SetCloseHandledByOwner(true);
    connect(AView, &TFormCustomView::Closing, this, &TViewController::OnViewClosing);
    connect(AView, &TFormCustomView::HelpRequested, this, [this] { Guard([this] { ShowHelp(); }); });
    connect(AView, &TFormCustomView::AboutToShow, this, [this] { Guard([this] { PlaceBeforeShow(); }); });
}

void TViewController::PlaceBeforeShow() {
    if (SavesViewLayout()) LoadViewLayout();
    if (!HookMethod().IsAssigned()) return;
    // Centred with the size it shows with.
    if (FView && !FView->testAttribute(Qt::WA_Resized)) {
        FView->adjustSize();
        FView->setAttribute(Qt::WA_Resized, false);
    }
    PlaceOverCaller();
}

void TViewController::OnViewClosing() {
    const auto freeController = qScopeGuard([this] {
        FView = nullptr;
        if (CallerManager()) CallerManager()->FreeController(this);
    });
    Guard([this] { SaveCurrentViewLayout(); });
    Guard([this] { ViewClosing(); });
}

void TViewController::CreateModuleMng(TAppModule AAppModule, TAppGroup AAppGroup) {
    FModuleMng = std::make_unique<TModuleMng>(Setup());
    FModuleMng->SetAppModule(AAppModule);
    FModuleMng->SetAppGroup(AAppGroup);
    FModuleMng->SetOnApplyViewLayout([this](TCustomViewLayout& layout) { ApplyViewLayout(layout); });
    FModuleMng->SetOnSaveViewLayout([this](TCustomViewLayout& layout) { SaveViewLayout(layout); });
}

void TViewController::CreateToolTips() {
    if (!FModuleMng || !FView) return;
    FToolTips = std::make_unique<TToolTipsController>(Setup());
    FToolTips->SetModule(FModuleMng->ModuleName());
    FToolTips->SetOwner(FView);
}

QString TViewController::HelpAddress() const {
    return FModuleMng ? FModuleMng->HelpURLToOpen() : QString();
}

void TViewController::LoadViewLayout() {
    if (!FModuleMng || FLayoutLoaded) return;
    FLayoutLoaded = true;
    FModuleMng->LoadViewLayout();
}

void TViewController::SaveCurrentViewLayout() {
    if (FModuleMng && FView && SavesViewLayout()) FModuleMng->SaveCurrentViewLayout();
}

void TViewController::ApplyViewLayout(TCustomViewLayout& ALayout) {
    if (FView && ApplyWindowBounds(*FView, ALayout)) FLayoutApplied = true;
}

void TViewController::PlaceOverCaller() {
    if (!FView || FPlacedOverCaller) return;
    FPlacedOverCaller = true;
    const auto* caller = qobject_cast<const TViewController*>(HookMethod().Caller());
    TFormCustomView* callerView = caller ? caller->View() : nullptr;
    if (!FLayoutApplied && callerView && callerView != FView)
        callerView->CenterOnForm(FView);
    else
        FView->KeepOnScreen();
}

void TViewController::SaveViewLayout(TCustomViewLayout& ALayout) {
    if (FView) KeepWindowBounds(*FView, ALayout);
}

void TViewController::BringToFront() {
    if (FView) FView->BringToFront();
}

void TViewController::CloseView() {
    if (FView) FView->close();
}

void TViewController::ShowHelp() {
    const QString address = HelpAddress();
    if (!address.isEmpty()) CallWebHelp(Setup().GetRootHelpPath() + address);
}

// TModuleController

TFormModuleView* TModuleController::ModuleView() const {
    return static_cast<TFormModuleView*>(View());
}

void TModuleController::Run() {
    TFormModuleView* view = CreateModuleView();
    AttachView(view);
    CreateToolTips();
    SetLinkMainGrid(view->GridMain);
    RegisterControls();
    RegisterStandardButtons();
    view->SetVisualTabOrder();
    SetIntlViewTexts();
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    HookMethodChanged();
    WireStandardParts();
    SetOnSearchTimer([this] { SearchTypedText(); });
    view->show();
    LoadViewLayout();
    SearchTypedText();
}

void TModuleController::SearchTypedText() {
    const TWaitCursor waiting;
    Search(ModuleView()->EditSearch->text());
}

void TModuleController::ApplyViewLayout(TCustomViewLayout& ALayout) {
    TViewController::ApplyViewLayout(ALayout);
    if (ModuleView()) ModuleView()->EditSearch->setText(ALayout.Search);
}

void TModuleController::SaveViewLayout(TCustomViewLayout& ALayout) {
    TViewController::SaveViewLayout(ALayout);
    if (ModuleView()) ALayout.Search = ModuleView()->EditSearch->text();
}

void TModuleController::RegisterStandardButtons() {
    TFormModuleView* view = ModuleView();
    for (QPushButton* button : {view->BtnNew, view->BtnModify, view->BtnDelete, view->BtnReport})
        view->ModeListAdd(button, TMode::fmView);
    for (QPushButton* button : {view->BtnAccept, view->BtnCancel})
        view->ModeListAdd(button, TMode::fmEdit);
}

void TModuleController::WireStandardParts() {
    TFormModuleView* view = ModuleView();
    const auto wire = [this](QPushButton* button, void (TModuleController::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { Guard([this, handler] { (this->*handler)(); }); });
    };
    wire(view->BtnNew, &TModuleController::OnClick_New);
    wire(view->BtnModify, &TModuleController::OnClick_Modify);
    wire(view->BtnDelete, &TModuleController::OnClick_Delete);
    wire(view->BtnReport, &TModuleController::OnClick_Report);
    wire(view->BtnAccept, &TModuleController::OnClick_Accept);
    wire(view->BtnCancel, &TModuleController::OnClick_Cancel);
    wire(view->BtnConfirm, &TModuleController::ConfirmChoice);
    // Text put into the box otherwise (pasted, deleted) searches too.
    connect(view->EditSearch, &QLineEdit::textEdited, this, [this] { ResetTimeForSearch(); });
    view->GridMain->installEventFilter(this);
    view->EditSearch->installEventFilter(this);
}

void TModuleController::SetIntlViewTexts() {
    TFormModuleView* view = ModuleView();
    const TIntlCommon texts(Setup().Language());
    view->BtnNew->setText(texts.BtnNew);
    view->BtnModify->setText(texts.BtnModify);
    view->BtnDelete->setText(texts.BtnDelete);
    view->BtnReport->setText(texts.BtnReport);
    view->BtnAccept->setText(texts.BtnAccept);
    view->BtnCancel->setText(texts.BtnCancel);
    view->BtnConfirm->setText(texts.BtnOK);
    view->EditSearch->setPlaceholderText(texts.TextSearch);
    view->SetTextMandatoryField(texts.TextMandatoryField);
    view->SetTextAtLessOfThisLength(texts.TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(texts.TextEditWindowCantClose);
    view->SetLanguage(Setup().Language());
    view->RefreshKeyToolTips();
}

void TModuleController::BringToFront() {
    TViewController::BringToFront();
    if (ModuleView()) ModuleView()->AnimationActivate(ModuleView()->Pages);
}

void TModuleController::MessageListener(int, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged && ModuleView()) SetIntlViewTexts();
}

void TModuleController::HookMethodChanged() {
    if (!ModuleView()) return;
    const bool picker = HookMethod().IsAssigned();
    ModuleView()->BtnConfirm->setVisible(picker);
    ModuleView()->BtnConfirm->setEnabled(picker);
}

void TModuleController::Locate(const QString&, const QVariant& KeyValues, TLocateOptions) {
    LocateCode(FirstKeyValue(KeyValues));
}

bool TModuleController::LocateCode(const QString& ACode) {
    TCustomController::Locate(QString(), ACode, TLocateOptions());
    return false;
}

bool TModuleController::LocateInList(const QString& ACode, const std::function<int(const QString&)>& ARowOf,
                                     const std::function<void(int)>& ASelect) {
    TFormModuleView* view = ModuleView();
    if (ACode.isEmpty() || !view) return false;
    const TIntlCommon texts(Setup().Language());
    if (view->Mode() == TMode::fmEdit) {
        view->ShowMessage(texts.TextMustNotBeInEditMode);
        return false;
    }
    if (!view->EditSearch->text().isEmpty()) {
        view->EditSearch->clear();
        Search(QString());
    }
    if (const int row = ARowOf(ACode); row >= 0) {
        ASelect(row);
        return true;
    }
    view->ShowMessage(texts.TextRecordNotFound);
    return false;
}

void TModuleController::ConfirmChoice() {
    if (!HookMethod().IsAssigned()) return;
    TCustomOrm* chosen = SelectedRecord();
    if (!chosen) return;
    if (!HookMethod().Call(*this, chosen)) LinkedWindowGone();
}

void TModuleController::LinkedWindowGone() {
    TMessage::Information(View(), LinkedWindowGoneText());
}

void TModuleController::ForgetLinkedWindow() {
    SetHookMethod(TConfirmSearchEvent());
    ModuleView()->ShowMessage(LinkedWindowGoneText());
}

TMode TModuleController::ProfileStatus(const QString& AOption, TMode ADefault) const {
    return CallerManager() ? CallerManager()->OptionStatus(AOption, ADefault) : ADefault;
}

bool TModuleController::DeleteShowingRefusal(const std::function<void()>& ADelete) {
    const TIntlCommon texts(Setup().Language());
    try {
        ADelete();
        return true;
    } catch (const EcvModelRecordNotFound&) {
        ModuleView()->ShowMessage(texts.TextExceptionRecordNotFound);
    } catch (const EcvModelDeleteImpossible&) {
        ModuleView()->ShowMessage(texts.TextExceptionImpossibleDelete);
    } catch (const ESilentAbort&) {
        throw;
    } catch (const Exception& failure) {
        ModuleView()->ShowMessage(failure.Message());
    }
    return false;
}

QString TModuleController::LinkedWindowGoneText() const {
    return TIntlCommon(Setup().Language()).TextTheLinkedWindowNoLongerExists;
}

bool TModuleController::eventFilter(QObject* watched, QEvent* event) {
    TFormModuleView* view = ModuleView();
    if (event->type() != QEvent::KeyPress || !view ||
        (watched != view->GridMain && watched != view->EditSearch))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (!ProcessTextSearchChanges(view->EditSearch, key->key(), key->text())) return false;
    if (watched == view->EditSearch) view->GridMain->setFocus();
    return true;
}
