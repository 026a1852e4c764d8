#include "ControllerDrawableTypes.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.Setup.h"

#include <QEvent>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

TDrawableTypesController::TDrawableTypesController(TSetup& ASetup) : TViewController(ASetup) {
    CreateModuleMng(TAppModule::amDrawableTypes, TAppGroup::agInvoicing);
    FModel = std::make_unique<TDrawableTypesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false);
    FModel->SetUser(ASetup.UserLogged() ? ASetup.UserLogged()->FCD_USER->AsString() : QString());
    FModel->DoInitialize();
}

void TDrawableTypesController::Run() {
    auto* view = new TDrawableTypesView;
    AttachView(view);
    SetIntlViewTexts();
    RegisterControls();
    WireHandlers();
    CreateToolTips();
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->show();
    LoadViewLayout();
    RefreshData();
    view->Grid->setFocus();
}

void TDrawableTypesController::RegisterControls() {
    TDrawableTypesView* view = DrawableTypesView();
    for (QWidget* control : std::initializer_list<QWidget*>{view->BtnCancel, view->BtnAccept, view->Grid})
        view->ModeListAdd(control, TMode::fmEdit);
    for (QWidget* control : std::initializer_list<QWidget*>{view->BtnFirst, view->BtnPrior, view->BtnNext,
                                                            view->BtnLast, view->BtnModify})
        view->ModeListAdd(control, TMode::fmView);
    view->BindKey(TFormKey::fkAccept, view->BtnAccept);
    view->BindKey(TFormKey::fkCancel, view->BtnCancel);
}

void TDrawableTypesController::WireHandlers() {
    TDrawableTypesView* view = DrawableTypesView();
    const auto wire = [this](QAbstractButton* AButton, auto AHandler) {
        GuardedConnect(AButton, &QAbstractButton::clicked, AHandler);
    };
    wire(view->BtnModify, [this] { OnClick_Modify(); });
    wire(view->BtnAccept, [this] { OnClick_Accept(); });
    wire(view->BtnCancel, [this] { OnClick_Cancel(); });
    wire(view->BtnFirst, [view] { view->SetCurrentRow(0); });
    wire(view->BtnPrior, [view] { view->SetCurrentRow(view->CurrentRow() - 1); });
    wire(view->BtnNext, [view] { view->SetCurrentRow(view->CurrentRow() + 1); });
    wire(view->BtnLast, [view] { view->SetCurrentRow(view->Rows->rowCount() - 1); });
    wire(view->ImageHelpEdit, [this] { ShowHelp(); });
    view->installEventFilter(this);
}

bool TDrawableTypesController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == View() && (AEvent->type() == QEvent::Show || AEvent->type() == QEvent::WindowActivate))
        DrawableTypesView()->Grid->setFocus();
    return TViewController::eventFilter(AWatched, AEvent);
}

void TDrawableTypesController::SetIntlViewTexts() {
    const TIntlCommon texts(Setup().Language());
    TDrawableTypesView* view = DrawableTypesView();
    view->setWindowTitle(TIntlCommon::CaptionDrawableTypes);
    view->BtnModify->setText(TIntlCommon::BtnModify);
    view->BtnAccept->setText(TIntlCommon::BtnAccept);
    view->BtnCancel->setText(TIntlCommon::BtnCancel);
    view->SetTextMandatoryField(TIntlCommon::TextMandatoryField);
    view->SetTextAtLessOfThisLength(TIntlCommon::TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(TIntlCommon::TextEditWindowCantClose);
}

void TDrawableTypesController::MessageListener(int ASenderID, int AMessageID) {
    if (!DrawableTypesView() || AMessageID != TControllersManager::MsgLanguageChanged) return;
    SetIntlViewTexts();
    NameKinds();
}

// The ticks shown stay as they are.
void TDrawableTypesController::NameKinds() {
    TDrawableTypesView* view = DrawableTypesView();
    std::vector<TDrawableTypesGridModel::TRow> rows = view->Rows->Rows();
    for (TDrawableTypesGridModel::TRow& row : rows)
        row.Name = TManufacturingTools::GetTextCSGObject(Setup().Language(), row.Code);
    const int current = view->CurrentRow();
    view->Rows->SetRows(std::move(rows));
    view->SetCurrentRow(current);
}

void TDrawableTypesController::RefreshData() {
    std::vector<TDrawableTypesGridModel::TRow> rows;
    for (FModel->Refresh(); !FModel->Eof(); FModel->Next()) {
        const std::unique_ptr<TDrawableTypeOrm> kind = FModel->GetCurrent();
        const QString code = kind->FCD_CSG_OBJECT->AsString().trimmed();
        rows.push_back({code, TManufacturingTools::GetTextCSGObject(Setup().Language(), code),
                        kind->FDRAWABLE->AsString() == QLatin1String("T")});
    }
    TDrawableTypesView* view = DrawableTypesView();
    view->Rows->SetRows(std::move(rows));
    view->SetCurrentRow(0);
}

void TDrawableTypesController::OnClick_Modify() {
    TDrawableTypesView* view = DrawableTypesView();
    if (view->Rows->rowCount() == 0) {
        view->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
        return;
    }
    view->SetFormMode(TMode::fmEdit);
    view->Rows->SetEditable(true);
    FState = TEditState::esEdit;
    view->Grid->setFocus();
}

QString TDrawableTypesController::FailureText(const std::exception& AFailure) const {
    const TIntlCommon texts(Setup().Language());
    if (dynamic_cast<const EcvModelInsertImpossible*>(&AFailure)) return texts.TextExceptionImpossibleInsert;
    if (dynamic_cast<const EcvModelUpdateImpossible*>(&AFailure)) return texts.TextExceptionImpossibleUpdate;
    if (dynamic_cast<const EcvModelRecordNotFound*>(&AFailure)) return texts.TextExceptionRecordNotFound;
    if (const auto* failure = dynamic_cast<const Exception*>(&AFailure)) return failure->Message();
    return QString::fromUtf8(AFailure.what());
}

// Every row is written, changed or not; a refusal writes none and is shown.
void TDrawableTypesController::OnClick_Accept() {
    TDrawableTypesView* view = DrawableTypesView();
    QList<QPair<QString, bool>> rows;
    for (const TDrawableTypesGridModel::TRow& row : view->Rows->Rows())
        rows << QPair<QString, bool>{row.Code, row.Drawable};
    QString refusal;
    try {
        FModel->Update(rows);
    } catch (const ESilentAbort&) {
        throw;
    } catch (const std::exception& failure) {
        refusal = FailureText(failure);
    }
    EndEditing();
    if (!refusal.isEmpty()) view->ShowMessage(refusal);
}

void TDrawableTypesController::OnClick_Cancel() {
    EndEditing();
}

void TDrawableTypesController::EndEditing() {
    TDrawableTypesView* view = DrawableTypesView();
    view->Rows->SetEditable(false);
    view->SetFormMode(TMode::fmView);
    FState = TEditState::esNone;
    RefreshData();
}
