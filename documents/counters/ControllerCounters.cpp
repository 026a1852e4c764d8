#include "ControllerCounters.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.ProfileControls.h"
#include "Corvelan.ProfileOptions.h"
#include "Corvelan.Setup.h"
#include "ViewCounters.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The profile option of each row; the customers row has none.
const char* const RowOptions[] = {nullptr,     "Suppliers", "WHEntries", "WHOutputs", "SettmntCommissions",
                                  "Shipments", "Batches"};

QString CounterColumn(int ARow) {
    return TCountersModel::WindowColumns()[2 * ARow];
}

QString DigitsColumn(int ARow) {
    return TCountersModel::WindowColumns()[2 * ARow + 1];
}

} // namespace

TCountersController::TCountersController(TSetup& ASetup) : TViewController(ASetup) {
    CreateModuleMng(TAppModule::amCounters, TAppGroup::agInvoicing);
    FModel = std::make_unique<TCountersModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
}

TCountersController::~TCountersController() = default;

TCountersView* TCountersController::CountersView() const {
    return static_cast<TCountersView*>(View());
}

int TCountersController::FixNM(TCounterKind AKind, int AProposed) {
    const int fixed = FModel->FixNM(AKind);
    return fixed == AProposed ? -1 : fixed;
}

void TCountersController::Run() {
    auto* view = new TCountersView;
    AttachView(view);
    InitializeView();
    CreateToolTips();
    FModel->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    ShowLiveRow();
    view->show();
    LoadViewLayout();
}

void TCountersController::InitializeView() {
    TCountersView* view = CountersView();
    SetIntlViewTexts();
    view->ModeListAdd(view->BtnModify, TMode::fmView);
    view->ModeListAdd(view->BtnAccept, TMode::fmEdit);
    view->ModeListAdd(view->BtnCancel, TMode::fmEdit);
    for (int row = 0; row < TCountersView::RowCount; ++row) {
        view->ModeListAdd(view->Counters[row], TMode::fmEdit, {TValidationType::vtNotEmpty});
        view->ModeListAdd(view->Digits[row], TMode::fmEdit, {TValidationType::vtNotEmpty});
    }
    view->BindKey(TFormKey::fkModify, view->BtnModify);
    view->BindKey(TFormKey::fkAccept, view->BtnAccept);
    view->BindKey(TFormKey::fkCancel, view->BtnCancel);
    const auto wire = [this](QAbstractButton* AButton, void (TCountersController::*AHandler)()) {
        connect(AButton, &QAbstractButton::clicked, this,
                [this, AHandler] { Guard([&] { (this->*AHandler)(); }); });
    };
    wire(view->BtnModify, &TCountersController::OnClick_Modify);
    wire(view->BtnAccept, &TCountersController::OnClick_Accept);
    wire(view->BtnCancel, &TCountersController::OnClick_Cancel);
    connect(view->ImageHelp, &QToolButton::clicked, this, [this] { Guard([this] { ShowHelp(); }); });
    // Rows the profile shows read-only stay so in edit mode.
    view->SetAfterChangeMode([this](TMode) {
        TCountersView* v = CountersView();
        for (int row = 0; row < TCountersView::RowCount; ++row)
            if (FReadOnlyRows[static_cast<std::size_t>(row)]) {
                v->Counters[row]->setReadOnly(true);
                v->Digits[row]->setReadOnly(true);
            }
    });
    ApplyProfile();
}

void TCountersController::SetIntlViewTexts() {
    TCountersView* view = CountersView();
    const TIntlCommon common(Setup().Language());
    const TIntlCounters texts(Setup().Language());
    view->setWindowTitle(texts.Caption);
    view->HeadCounter->setText(texts.HeadCounter);
    view->HeadDigits->setText(texts.HeadDigits);
    const QString labels[] = {texts.Customers,      texts.Suppliers, texts.WhEntries, texts.WhOutputs,
                              texts.SttCommissions, texts.Shipments, texts.Batches};
    for (int row = 0; row < TCountersView::RowCount; ++row)
        view->Labels[row]->setText(labels[row]);
    view->BtnModify->setText(common.BtnModify);
    view->BtnAccept->setText(common.BtnAccept);
    view->BtnCancel->setText(common.BtnCancel);
    view->SetTextMandatoryField(common.TextMandatoryField);
    view->SetTextAtLessOfThisLength(common.TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(common.TextEditWindowCantClose);
    view->RefreshKeyToolTips();
}

void TCountersController::ApplyProfile() {
    TCountersView* view = CountersView();
    for (int row = 1; row < TCountersView::RowCount; ++row) {
        const QString option = QString::fromLatin1(RowOptions[row]);
        const TOptionRight right = OptionRight(Setup().ProfileOptions(), option);
        for (QWidget* control :
             {static_cast<QWidget*>(view->Labels[row]), static_cast<QWidget*>(view->Counters[row]),
              static_cast<QWidget*>(view->Digits[row])}) {
            control->setVisible(right != TOptionRight::orHidden);
            if (right == TOptionRight::orHidden) view->HideComponent(control);
        }
        FReadOnlyRows[static_cast<std::size_t>(row)] = right == TOptionRight::orReadOnly;
    }
}

void TCountersController::MessageListener(int ASenderID, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged && View()) SetIntlViewTexts();
}

void TCountersController::ShowRecord(const TCountersOrm& ARecord) {
    TCountersView* view = CountersView();
    for (int row = 0; row < TCountersView::RowCount; ++row) {
        view->Counters[row]->setText(ARecord.Field(CounterColumn(row)).AsString());
        view->Digits[row]->setText(ARecord.Field(DigitsColumn(row)).AsString());
    }
}

void TCountersController::ReadEdits(TCountersOrm& ARecord) const {
    const TCountersView* view = CountersView();
    ARecord.Edit();
    for (int row = 0; row < TCountersView::RowCount; ++row) {
        ARecord.Field(CounterColumn(row)).SetAsString(view->Counters[row]->text());
        ARecord.Field(DigitsColumn(row)).SetAsString(view->Digits[row]->text());
    }
    ARecord.Post();
}

void TCountersController::ShowLiveRow() {
    if (FModel->TableIsEmpty()) {
        FShowItem.reset();
        for (int row = 0; row < TCountersView::RowCount; ++row) {
            CountersView()->Counters[row]->clear();
            CountersView()->Digits[row]->clear();
        }
        return;
    }
    FShowItem = FModel->GetCurrent();
    ShowRecord(*FShowItem);
}

void TCountersController::OnClick_Modify() {
    TCountersView* view = CountersView();
    if (!FShowItem || FModel->TableIsEmpty()) {
        TMessage::Attention(view, TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
        return;
    }
    FEditItem = FShowItem->Clone();
    view->SetFormMode(TMode::fmEdit);
    view->Counters[TCountersView::crCustomers]->setFocus();
}

void TCountersController::OnClick_Accept() {
    TCountersView* view = CountersView();
    if (!view->Validate()) return;
    for (QLineEdit* digits : view->Digits) {
        bool number = false;
        const int value = digits->text().toInt(&number);
        if (!number || value < 0 || value > TCountersModel::MaxDigits) {
            view->ShowMessage(TIntlCounters(Setup().Language()).TextDigitsRange);
            digits->setFocus();
            return;
        }
    }
    ReadEdits(*FEditItem);
    FModel->Save(*FEditItem, *FShowItem, Setup().DBController()->UserLogged());
    FEditItem.reset();
    view->SetFormMode(TMode::fmView);
    ShowLiveRow();
}

void TCountersController::OnClick_Cancel() {
    FEditItem.reset();
    CountersView()->SetFormMode(TMode::fmView);
    ShowLiveRow();
}
