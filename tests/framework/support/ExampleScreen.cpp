#include "ExampleScreen.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

TCodesModel::TCodesModel() : FStored{{"BLU", "Blue"}, {"GRN", "Green"}, {"RED", "Red"}, {"WHT", "White"}} {}

void TCodesModel::Search(const QString& AText) {
    ++FSearches;
    FLastSearch = AText;
    FRows.clear();
    FRows.setHorizontalHeaderLabels({QStringLiteral("CD_CODE"), QStringLiteral("DS_CODE")});
    for (const auto& [code, description] : FStored)
        if (code.contains(AText, Qt::CaseInsensitive) || description.contains(AText, Qt::CaseInsensitive))
            FRows.appendRow({new QStandardItem(code), new QStandardItem(description)});
}

void TCodesModel::Save(const QString& ACode, const QString& ADescription) {
    Delete(ACode);
    FStored.emplace_back(ACode, ADescription);
}

void TCodesModel::Delete(const QString& ACode) {
    std::erase_if(FStored, [&ACode](const auto& row) { return row.first == ACode; });
}

TCodesView::TCodesView(QWidget* AOwner) : TFormModuleView(AOwner) {
    setObjectName(QStringLiteral("CodesView"));
    EditCode = new QLineEdit(EditFields);
    EditCode->setObjectName(QStringLiteral("EditCode"));
    EditDescription = new QLineEdit(EditFields);
    EditDescription->setObjectName(QStringLiteral("EditDescription"));
    auto* layout = new QFormLayout(EditFields);
    layout->addRow(QStringLiteral("Code"), EditCode);
    layout->addRow(QStringLiteral("Description"), EditDescription);
}

TCodesController::TCodesController(TSetup& ASetup) : TModelController(ASetup) {
    SetModel(std::make_unique<TCodesModel>());
}

TFormModuleView* TCodesController::CreateModuleView() {
    auto* view = new TCodesView;
    view->GridMain->setModel(&Model().Rows());
    connect(view->GridMain, &QAbstractItemView::activated, this,
            [this] { Guard([this] { ShowCurrent(); }); });
    return view;
}

void TCodesController::ShowCurrent() {
    if (!SelectedRecord()) return;
    TCodesView* view = CodesView();
    view->EditCode->setText(FChosen.Field(QStringLiteral("CD_CODE")).AsString());
    view->EditDescription->setText(FChosen.Field(QStringLiteral("DS_CODE")).AsString());
    view->ShowEditPage();
}

void TCodesController::RegisterControls() {
    TCodesView* view = CodesView();
    const int code = view->ModeListAdd(view->EditCode, TMode::fmEdit,
                                       {TValidationType::vtNotEmpty, TValidationType::vtMinLength});
    view->ModeList().GetObject(code).SetMinLength(2);
    view->ModeListAdd(view->EditDescription, TMode::fmEdit, {TValidationType::vtNotEmpty});
}

void TCodesController::SetIntlViewTexts() {
    TModuleController::SetIntlViewTexts();
    CodesView()->setWindowTitle(TIntlCommon(Setup().Language()).LabelCode);
}

void TCodesController::Search(const QString& AText) {
    Model().Search(AText);
    if (Model().Rows().rowCount() > 0) CodesView()->GridMain->selectRow(0);
}

QString TCodesController::CurrentCode() const {
    const QModelIndex current = CodesView()->GridMain->currentIndex();
    return current.isValid() ? Model().Rows().item(current.row(), 0)->text() : QString();
}

TCustomOrm* TCodesController::SelectedRecord() {
    const QModelIndex current = CodesView()->GridMain->currentIndex();
    if (!current.isValid()) return nullptr;
    FChosen.Edit();
    FChosen.Field(QStringLiteral("CD_CODE")).SetAsString(Model().Rows().item(current.row(), 0)->text());
    FChosen.Field(QStringLiteral("DS_CODE")).SetAsString(Model().Rows().item(current.row(), 1)->text());
    FChosen.Post();
    return &FChosen;
}

QString TCodesController::HelpAddress() const {
    return QStringLiteral("help_en/Categories.html");
}

void TCodesController::BringToFront() {
    ++BringToFrontCalls;
    TModelController::BringToFront();
}

void TCodesController::Locate(const QString&, const QVariant& KeyValues, TLocateOptions) {
    const auto found = Model().Rows().findItems(KeyValues.toString());
    if (!found.isEmpty()) CodesView()->GridMain->selectRow(found.first()->row());
}

void TCodesController::MessageListener(int ASenderID, int AMessageID) {
    Messages.emplace_back(ASenderID, AMessageID);
    TModelController::MessageListener(ASenderID, AMessageID);
    if (AMessageID == TControllersManager::MsgRowChanged && ASenderID == ModuleID)
        Search(CodesView()->EditSearch->text());
}

void TCodesController::OnClick_New() {
    TCodesView* view = CodesView();
    view->ShowEditPage();
    view->EditCode->clear();
    view->EditDescription->clear();
    view->SetFormMode(TMode::fmEdit);
    view->EditCode->setFocus();
}

void TCodesController::OnClick_Modify() {
    ShowCurrent();
    CodesView()->SetFormMode(TMode::fmEdit);
}

void TCodesController::OnClick_Delete() {
    const QString code = CurrentCode();
    if (code.isEmpty()) return;
    const QString question = TIntlCommon(Setup().Language()).TextAskForDelete;
    if (TMessage::Confirmation(View(), question, TBtnMessage::mbNo) != TModalResult::mrYes) return;
    Model().Delete(code);
    BroadcastMessage(ModuleID, TControllersManager::MsgRowChanged);
}

void TCodesController::OnClick_Report() {
    ++ReportRequests;
}

void TCodesController::OnClick_Accept() {
    TCodesView* view = CodesView();
    if (!view->Validate()) return;
    Model().Save(view->EditCode->text().trimmed(), view->EditDescription->text().trimmed());
    BackToList();
    BroadcastMessage(ModuleID, TControllersManager::MsgRowChanged);
}

void TCodesController::OnClick_Cancel() {
    BackToList();
}

void TCodesController::BackToList() {
    CodesView()->SetFormMode(TMode::fmView);
    CodesView()->ShowSearchPage();
}

void RegisterExampleControllers() {
    TControllerClass::Register<TCodesController>(QStringLiteral("TCodesController"));
}
