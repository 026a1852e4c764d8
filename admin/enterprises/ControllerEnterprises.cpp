#include "ControllerEnterprises.h"

#include "ControllerAskForDBNameAndType.h"
#include "ControllerListProfiles.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "EnterpriseDatabaseFile.h"
#include "ModelEnterprises.h"
#include "ViewEnterprises.h"
#include "ViewStyledRows.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString Yes = QStringLiteral("Y");
constexpr int MaxCodeLength = 12;

QString Flag(const QCheckBox* ABox) {
    return ABox->isChecked() ? Yes : QStringLiteral("N");
}

const TAssignmentRowStyle AssignmentRow{QStringLiteral("DetailUserProfileStyle"),
                                        QStringLiteral("textCD_USER"), UserOfAssignment};

// The glow of a caption of an enterprise row, lit for the column the list is ordered by.
void AddCaptionEffect(TStyledRow& ARow, const QString& ACaption, const QString& AEffect) {
    auto* effect = new QGraphicsColorizeEffect;
    effect->setObjectName(AEffect);
    effect->setEnabled(false);
    ARow.Element(ACaption)->setGraphicsEffect(effect);
}

} // namespace

TEnterprisesController::TEnterprisesController(TSetup& ASetup)
    : TAdminScreenController(ASetup),
      FModel(std::make_unique<TEnterprisesModel>(*ASetup.MainDBController(), ASetup.DisplayFormats(), true)),
      FIntl(ASetup.Language()) {
    CreateModuleMng(TAppModule::amEnterprises, TAppGroup::agAdministration);
    FModel->SetApplicationType(ASetup.GetApplicationText());
    // Sets the model's filter for the application type, which later searches keep.
    FModel->Refresh();
}

TEnterprisesController::~TEnterprisesController() = default;

void TEnterprisesController::MessageListener(int, int) {}

TEnterprisesView* TEnterprisesController::EnterprisesView() const {
    return static_cast<TEnterprisesView*>(View());
}

TFormModuleView* TEnterprisesController::CreateModuleView() {
    auto* view = new TEnterprisesView;
    view->SetPosition(TFormPosition::poScreenCenter);
    Model().SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    return view;
}

void TEnterprisesController::RegisterControls() {
    TEnterprisesView* view = EnterprisesView();
    WireAdminView();
    WireEnterprisesView();
    const bool wizard = TControllerClass::IsRegistered(WizardClassName());
    view->ModeListAdd(view->BtnWizardNew, wizard ? TMode::fmView : TMode::fmDisabled);
    view->ModeListAdd(view->BtnAddExisting, TMode::fmView);
    for (QWidget* control :
         QList<QWidget*>{view->BtnStub, view->BtnFirst, view->BtnPrior, view->BtnNext, view->BtnLast,
                         view->BtnIncludeProfile, view->BtnExcludeProfile, view->BtnGoSearch, view->GridMain})
        view->ModeListAdd(control, TMode::fmView);
    view->ModeListAdd(view->EditCD_ENTERPRISE, TMode::fmEdit, {TValidationType::vtNotEmpty});
    view->ModeListAdd(view->EditDS_ENTERPRISE, TMode::fmEdit, {TValidationType::vtNotEmpty});
    view->ModeListAdd(view->CheckBoxCLOSED, TMode::fmEdit);
    view->ModeListAdd(view->CheckBoxBLOCKED, TMode::fmEdit);
    if (!Setup().ExistDataDefLibrary()) view->PanelButtons->hide();
    SetRowStyle(NewEnterpriseRow(), [this](TStyledRow& ARow, int ARecord) {
        FillEnterpriseRow(ARow, *FListItems[static_cast<size_t>(ARecord)]);
    });
}

void TEnterprisesController::WireEnterprisesView() {
    TEnterprisesView* view = EnterprisesView();
    connect(view->BtnWizardNew, &QPushButton::clicked, this, [this] { Guard([this] { RunWizard(); }); });
    connect(view->BtnAddExisting, &QPushButton::clicked, this,
            [this] { Guard([this] { AttachExisting(); }); });
    connect(view->BtnStub, &QPushButton::clicked, this, [this] { Guard([this] { ShowStubMenu(); }); });
}

void TEnterprisesController::SetIntlViewTexts() {
    TAdminScreenController::SetIntlViewTexts();
    FIntl.ChangeLanguage(Setup().Language());
    TEnterprisesView* view = EnterprisesView();
    view->setWindowTitle(FIntl.Caption);
    view->BtnWizardNew->setText(FIntl.BtnWizardNew);
    view->BtnAddExisting->setText(FIntl.BtnAddExisting);
    view->LabelCode->setText(FIntl.LabelCode);
    view->LabelDescription->setText(FIntl.LabelDescription);
    view->CheckBoxCLOSED->setText(FIntl.CheckBoxCLOSED);
    view->CheckBoxBLOCKED->setText(FIntl.CheckBoxBLOCKED);
    view->LabelTitleList->setText(FIntl.LabelAssignedUsers);
    Rows().SetHeaders({FIntl.LabelCode});
}

// The list

TDBListModel& TEnterprisesController::ListModel() const {
    return *FModel;
}

void TEnterprisesController::ReadList() {
    FShowItem.reset();
    FListItems.clear();
    for (; !Model().Eof(); Model().Next())
        FListItems.push_back(Model().GetCurrent());
    Rows().Reset(static_cast<int>(FListItems.size()), [this](int ARow, int) {
        return FListItems[static_cast<size_t>(ARow)]->FCD_ENTERPRISE->AsString();
    });
    if (FListItems.empty()) {
        ShowRecord(nullptr);
        ShowAssignments({}, AssignmentRow);
    }
    SelectRow(0);
}

void TEnterprisesController::SelectCode(const QString& ACode) {
    for (int row = 0; row < static_cast<int>(FListItems.size()); ++row)
        if (FListItems[static_cast<size_t>(row)]->FCD_ENTERPRISE->AsString() == ACode) {
            SelectRow(row);
            return;
        }
}

void TEnterprisesController::ShowSelected() {
    const int row = SelectedRow();
    if (FState != stBrowsing || row < 0 || row >= static_cast<int>(FListItems.size())) return;
    FShowItem = FListItems[static_cast<size_t>(row)]->Clone();
    ShowRecord(FShowItem.get());
    ShowAssignments(Model().LoadEnterprisesAssignedToUser(FShowItem->FCD_ENTERPRISE->AsString()),
                    AssignmentRow);
}

std::unique_ptr<TStyledRow> TEnterprisesController::NewEnterpriseRow() {
    auto row = std::make_unique<TStyledRow>(
        QStringLiteral("EnterpriseStyle"),
        QList<QStringList>{{QStringLiteral("LabelCode"), QStringLiteral("textCD_ENTERPRISE"),
                            QStringLiteral("textAPPLICATION")},
                           {QStringLiteral("LabelDescription"), QStringLiteral("textDS_ENTERPRISE"),
                            QStringLiteral("LabelClosed"), QStringLiteral("textCLOSED")}});
    AddCaptionEffect(*row, QStringLiteral("LabelCode"), QStringLiteral("EffectCode"));
    AddCaptionEffect(*row, QStringLiteral("LabelDescription"), QStringLiteral("EffectDescription"));
    return row;
}

void TEnterprisesController::FillEnterpriseRow(TStyledRow& ARow, const TEnterpriseOrm& AEnterprise) const {
    ARow.SetText(QStringLiteral("textCD_ENTERPRISE"), AEnterprise.FCD_ENTERPRISE->AsString());
    ARow.SetText(QStringLiteral("textDS_ENTERPRISE"), AEnterprise.FDS_ENTERPRISE->AsString());
    ARow.SetText(QStringLiteral("textAPPLICATION"), AEnterprise.FAPPLICATION->AsString());
    ARow.SetText(QStringLiteral("textCLOSED"),
                 AEnterprise.FCLOSED->AsString() == Yes ? FIntl.TextYes : FIntl.TextNo);
    ARow.SetText(QStringLiteral("LabelCode"), FIntl.LabelCode);
    ARow.SetText(QStringLiteral("LabelDescription"), FIntl.LabelDescription);
    ARow.SetText(QStringLiteral("LabelClosed"), FIntl.CheckBoxCLOSED);
    ARow.Element(QStringLiteral("LabelCode"))
        ->graphicsEffect()
        ->setEnabled(FOrderFieldName == QStringLiteral("CD_ENTERPRISE"));
    ARow.Element(QStringLiteral("LabelDescription"))
        ->graphicsEffect()
        ->setEnabled(FOrderFieldName == QStringLiteral("DS_ENTERPRISE"));
}

TCustomOrm* TEnterprisesController::SelectedRecord() {
    return FShowItem.get();
}

void TEnterprisesController::ShowRecord(const TEnterpriseOrm* AEnterprise) {
    TEnterprisesView* view = EnterprisesView();
    view->EditCD_ENTERPRISE->setText(AEnterprise ? AEnterprise->FCD_ENTERPRISE->AsString() : QString());
    view->EditDS_ENTERPRISE->setText(AEnterprise ? AEnterprise->FDS_ENTERPRISE->AsString() : QString());
    view->CheckBoxCLOSED->setChecked(AEnterprise && AEnterprise->FCLOSED->AsString() == Yes);
    view->CheckBoxBLOCKED->setChecked(AEnterprise && AEnterprise->FBLOCKED->AsString() == Yes);
}

void TEnterprisesController::ReadEdits() {
    TEnterprisesView* view = EnterprisesView();
    FEditItem->FCD_ENTERPRISE->SetAsString(view->EditCD_ENTERPRISE->text().trimmed());
    FEditItem->FDS_ENTERPRISE->SetAsString(view->EditDS_ENTERPRISE->text().trimmed());
    FEditItem->FCLOSED->SetAsString(Flag(view->CheckBoxCLOSED));
    FEditItem->FBLOCKED->SetAsString(Flag(view->CheckBoxBLOCKED));
}

// Editing

void TEnterprisesController::OnClick_Modify() {
    TEnterprisesView* view = EnterprisesView();
    if (FListItems.empty() || !FShowItem) {
        view->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
        return;
    }
    TDBIntegrity& integrity = *Model().DBIntegrity();
    integrity.ClearOriginalValues();
    integrity.AddOriginalValue(FShowItem->FAPPLICATION);
    integrity.AddOriginalValue(FShowItem->FCD_ENTERPRISE);
    FEditItem = FShowItem->Clone();
    FEditItem->Edit();
    FState = stModifying;
    view->ShowEditPage();
    view->SetFormMode(TMode::fmEdit);
    view->EditCD_ENTERPRISE->setFocus();
}

bool TEnterprisesController::ValidateEdited() {
    TEnterprisesView* view = EnterprisesView();
    ReadEdits();
    if (!ValidateView()) return false;
    TDBIntegrity& integrity = *Model().DBIntegrity();
    integrity.ClearCurrentValues();
    integrity.AddCurrentValue(FEditItem->FAPPLICATION);
    integrity.AddCurrentValue(FEditItem->FCD_ENTERPRISE);
    if (integrity.Exists()) {
        view->ShowMessage(
            FormatText(TIntlCommon(Setup().Language()).TextPKProvidedExists, {view->LabelCode->text()}));
        return false;
    }
    return Model().BusinessRulesValidate(*FEditItem);
}

void TEnterprisesController::OnClick_Accept() {
    if (!FEditItem || !ValidateEdited()) return;
    TEnterprisesView* view = EnterprisesView();
    FEditItem->Post();
    auto editAgain = qScopeGuard([this] { FEditItem->Edit(); });
    const QString code = FEditItem->FCD_ENTERPRISE->AsString();
    Model().Update(*FEditItem, *FShowItem);
    editAgain.dismiss();
    BroadcastMessage(static_cast<int>(TAppModule::amEnterprises), TControllersManager::MsgRowChanged);
    FEditItem.reset();
    FState = stBrowsing;
    view->SetFormMode(TMode::fmView);
    Search(view->EditSearch->text());
    SelectCode(code);
}

void TEnterprisesController::OnClick_Cancel() {
    if (FEditItem) FEditItem->Cancel();
    FEditItem.reset();
    FState = stBrowsing;
    EnterprisesView()->SetFormMode(TMode::fmView);
    ShowRecord(FShowItem.get());
}

void TEnterprisesController::OnClick_Delete() {
    TEnterprisesView* view = EnterprisesView();
    const TIntlCommon common(Setup().Language());
    if (FListItems.empty() || !FShowItem) {
        view->ShowMessage(common.TextTheTableIsEmpty);
        return;
    }
    if (TMessage::Confirmation(view, common.TextAskForDelete, TBtnMessage::mbNo) != TModalResult::mrYes)
        return;
    const int selectAfter = qMax(0, SelectedRow() - 1);
    const int countBefore = Rows().rowCount();
    const QString code = FShowItem->FCD_ENTERPRISE->AsString();
    try {
        Model().Delete(*FShowItem);
    } catch (const Exception& failure) {
        view->ShowMessage(failure.Message());
        return;
    }
    BroadcastMessage(static_cast<int>(TAppModule::amEnterprises), TControllersManager::MsgRowChanged);
    Search(view->EditSearch->text());
    if (countBefore < 2)
        view->ShowSearchPage();
    else
        SelectRow(selectAfter);
    AskToDeleteFile(code);
}

// The file goes only when it is a plain file of the data folder that no connection holds.
void TEnterprisesController::AskToDeleteFile(const QString& ACode) {
    const TDBController& system = *Setup().MainDBController();
    if (system.DBFileExtension().isEmpty()) return;
    if (TMessage::Confirmation(EnterprisesView(), FIntl.TextAskDeleteFile, TBtnMessage::mbNo) !=
        TModalResult::mrYes)
        return;
    if (!DeleteEnterpriseDatabaseFile(system, ACode))
        EnterprisesView()->ShowMessage(FIntl.TextImposibleDeleteFile);
}

// Assignments

void TEnterprisesController::IncludeAssignment() {
    if (!FShowItem) return;
    auto* picker = new TListUserProfilesController(Setup());
    picker->FCD_ENTERPRISE = FShowItem->FCD_ENTERPRISE->AsString();
    OpenPicker(picker);
}

void TEnterprisesController::AssignmentChosen(const TUserEnterpriseProfileOrm& AAssignment) {
    Model().InsertProfile(AAssignment);
    ShowSelected();
}

void TEnterprisesController::DeleteAssignment(const TUserEnterpriseProfileOrm& AAssignment) {
    Model().DeleteProfile(AAssignment);
}

QString TEnterprisesController::TextSelectAProfile() const {
    return FIntl.TextSelectAProfile;
}

// The wizard, attaching, the stub menu

// The wizard lives in the manager; its controller going means its window closed.
void TEnterprisesController::RunWizard() {
    if (!CallerManager() || !TControllerClass::IsRegistered(WizardClassName())) return;
    TControllersManager& manager = *CallerManager();
    TCustomController& wizard =
        manager.Controllers(manager.Instantiate(TControllerClass::Named(WizardClassName()), Setup(), false));
    AdminView()->SetChildOpen(true);
    connect(&wizard, &QObject::destroyed, this, [this] {
        Guard([this] {
            AdminView()->SetChildOpen(false);
            FillList();
        });
    });
}

void TEnterprisesController::AttachExisting() {
    const QString extension = Setup().MainDBController()->DBFileExtension();
    if (!extension.isEmpty())
        AttachFile(extension);
    else if (Setup().DBType() == TDBType::dbtMSSQL)
        AttachServerDatabase();
}

// A database of the server, named exactly, attached as a blocked enterprise.
void TEnterprisesController::AttachServerDatabase() {
    TAskForDBNameAndTypeController dialog;
    if (!dialog.Run()) return;
    const QString name = dialog.DBName().trimmed();
    if (name.isEmpty() || !Model().MSSQL_DBExits(name)) return;
    if (Model().EnterpriseExists(name)) {
        EnterprisesView()->ShowMessage(name + u' ' + FIntl.TextAlreadyInTheApplication);
        return;
    }
    Model().AddExistingDB(name, dialog.DBType().trimmed());
    FillList();
}

void TEnterprisesController::AttachFile(const QString& AExtension) {
    TEnterprisesView* view = EnterprisesView();
    const QString folder = Setup().MainDBController()->DataFolder();
    const QString chosen =
        TInputDialogs::Current().OpenFileName(view, FIntl.BtnAddExisting, folder, u'*' + AExtension);
    if (chosen.isEmpty()) return;
    const QFileInfo file(chosen);
    if (QFileInfo(file.absolutePath()).canonicalFilePath() != QFileInfo(folder).canonicalFilePath()) {
        view->ShowMessage(FIntl.TextMustBeInDataFolder);
        return;
    }
    const QString name = file.completeBaseName();
    if (name.size() > MaxCodeLength) {
        view->ShowMessage(name + u' ' + FIntl.TextMoreThan12Characters);
        return;
    }
    if (Model().EnterpriseExists(name)) {
        view->ShowMessage(name + u' ' + FIntl.TextAlreadyInTheApplication);
        return;
    }
    Model().AddExistingDB(name);
    FillList();
}

void TEnterprisesController::ShowStubMenu() {
    TEnterprisesView* view = EnterprisesView();
    QMenu* menu = view->PopupMenuStub;
    const int height = 20 * static_cast<int>(menu->actions().size());
    QPoint place = view->BtnStub->mapTo(view, QPoint(0, view->BtnStub->height() / 2 - height / 2));
    if (place.y() < 0) place.setY(view->BtnStub->mapTo(view, QPoint(0, view->BtnStub->height())).y());
    if (place.y() + height > view->height()) place.setY(view->height() - height);
    menu->popup(view->mapToGlobal(place));
}
