#include "Corvelan.SettingsController.h"

#include "Corvelan.BindDataSet.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ORMClasses.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"

#include <QDataWidgetMapper>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

TSettingsController::TSettingsController(TSetup& ASetup)
    : TViewController(ASetup), FDataSet(std::make_unique<TBindDataSet>()) {}

// Freed while editing (the program ends, the manager goes): the copy is dropped
// without a question and nothing is stored; the form leaves edit mode so that
// nothing refuses to close it.
TSettingsController::~TSettingsController() {
    if (FEditItem) FEditItem->Cancel();
    if (TFormSettingsView* view = SettingsView()) {
        // The mode handlers belong to this controller, which is going.
        view->SetBeforeChangeMode({});
        view->SetAfterChangeMode({});
        view->SetFormMode(TMode::fmView);
    }
    // The records and a form still open let go of the dataset before it goes.
    FEditItem.reset();
    FShowItem.reset();
    if (SettingsView()) SettingsView()->Mapper->setModel(nullptr);
}

TFormSettingsView* TSettingsController::SettingsView() const {
    return static_cast<TFormSettingsView*>(View());
}

void TSettingsController::Run() {
    FDataSet->DefineFieldsFrom(*NewRecord());
    TFormSettingsView* view = CreateSettingsView();
    AttachView(view);
    CreateToolTips();
    view->Mapper->setModel(FDataSet.get());
    view->Tabs->setCurrentIndex(0);
    view->ModeListAdd(view->BtnModify, TMode::fmView);
    view->ModeListAdd(view->BtnCancel, TMode::fmEdit);
    view->ModeListAdd(view->BtnAccept, TMode::fmEdit);
    RegisterControls();
    SetIntlViewTexts();
    WireButtons();
    view->ApplyCommonAspects();
    view->SetMaxLengthToFields(*FDataSet);
    view->SetFormMode(TMode::fmView);
    SyncView();
    view->show();
    LoadViewLayout();
}

void TSettingsController::WireButtons() {
    TFormSettingsView* view = SettingsView();
    const auto wire = [this](QAbstractButton* AButton, void (TSettingsController::*AHandler)()) {
        connect(AButton, &QAbstractButton::clicked, this,
                [this, AHandler] { Guard([this, AHandler] { (this->*AHandler)(); }); });
    };
    wire(view->BtnModify, &TSettingsController::OnClick_Modify);
    wire(view->BtnAccept, &TSettingsController::OnClick_Accept);
    wire(view->BtnCancel, &TSettingsController::OnClick_Cancel);
    connect(view->ImageHelp, &QToolButton::clicked, this, [this] { Guard([this] { ShowHelp(); }); });
}

void TSettingsController::SetIntlViewTexts() {
    TFormSettingsView* view = SettingsView();
    const TIntlCommon texts(Setup().Language());
    view->BtnModify->setText(texts.BtnModify);
    view->BtnAccept->setText(texts.BtnAccept);
    view->BtnCancel->setText(texts.BtnCancel);
    view->SetTextMandatoryField(texts.TextMandatoryField);
    view->SetTextAtLessOfThisLength(texts.TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(texts.TextEditWindowCantClose);
}

void TSettingsController::MessageListener(int, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged && SettingsView()) SetIntlViewTexts();
}

void TSettingsController::Bind(QWidget* AControl, const QString& AColumn, const QByteArray& AProperty) {
    QDataWidgetMapper* mapper = SettingsView()->Mapper;
    const int column = FDataSet->ColumnOf(AColumn);
    if (AProperty.isEmpty())
        mapper->addMapping(AControl, column);
    else
        mapper->addMapping(AControl, column, AProperty);
}

void TSettingsController::Show(TCustomOrm* ARecord) {
    if (ARecord) ARecord->SetBindDataSet(FDataSet.get());
    SettingsView()->Mapper->toFirst();
}

void TSettingsController::SyncView() {
    auto newest = NewRecord();
    if (!ReadNewest(*newest)) return;
    if (FShowItem) FShowItem->SetBindDataSet(nullptr);
    FShowItem = std::move(newest);
    Show(FShowItem.get());
}

// Another screen or user may have saved since this one opened: the copy starts
// from the newest row.
void TSettingsController::OnClick_Modify() {
    auto edited = NewRecord();
    if (!ReadNewest(*edited)) {
        SettingsView()->ShowMessage(TextTableIsEmpty());
        return;
    }
    SyncView();
    edited->Edit();
    FShowItem->SetBindDataSet(nullptr);
    FEditItem = std::move(edited);
    SettingsView()->SetFormMode(TMode::fmEdit);
    Show(FEditItem.get());
    EditStarted();
}

QString TSettingsController::TextTableIsEmpty() const {
    return TIntlCommon(Setup().Language()).TextTheTableIsEmpty;
}

// Each value written makes the record write its values back, which shows them in
// every control again: the controls are read first, then written.
void TSettingsController::SubmitControls() {
    QDataWidgetMapper* mapper = SettingsView()->Mapper;
    QList<QPair<int, QVariant>> values;
    for (int column = 0; column < FDataSet->columnCount(); ++column)
        if (QWidget* control = mapper->mappedWidgetAt(column))
            values.append({column, control->property(mapper->mappedPropertyName(control))});
    for (const auto& [column, value] : values)
        FDataSet->setData(FDataSet->index(0, column), value, Qt::EditRole);
}

void TSettingsController::SetEditedValue(const QString& AColumn, const QString& AValue) {
    if (!FEditItem) return;
    SubmitControls();
    TOrmField& field = FEditItem->Field(AColumn);
    if (AValue.isEmpty())
        field.Clear();
    else
        field.SetAsString(AValue);
    FEditItem->SendUpdates();
}

void TSettingsController::OnClick_Accept() {
    TFormSettingsView* view = SettingsView();
    if (!FEditItem) return;
    if (!view->Validate() || !AcceptAllowed()) return;
    SubmitControls();
    FEditItem->Post();
    SaveEdited(*FEditItem);
    FEditItem.reset();
    view->SetFormMode(TMode::fmView);
    AfterSave();
    SyncView();
}

void TSettingsController::OnClick_Cancel() {
    if (FEditItem) FEditItem->Cancel();
    FEditItem.reset();
    Show(FShowItem.get());
    SettingsView()->SetFormMode(TMode::fmView);
}
