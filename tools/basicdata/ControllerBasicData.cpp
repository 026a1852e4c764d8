#include "ControllerBasicData.h"

#include "Corvelan.ControllerShowProgress.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "ModelExportData.h"
#include "ViewBasicData.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

TBasicDataController::TBasicDataController(TSetup& ASetup, TAppModule AAppModule) : TViewController(ASetup) {
    CreateModuleMng(AAppModule, TAppGroup::agAdministration);
}

TBasicDataController::~TBasicDataController() = default;

TBasicDataView* TBasicDataController::BasicDataView() const {
    return static_cast<TBasicDataView*>(View());
}

const QStringList& TBasicDataController::TableNames() {
    static const QStringList names{"CURRENCIES",       "ACTIVITIES",    "ADDRESS_TYPES",  "SUPPLIER_TYPES",
                                   "CUSTOMER_TYPES",   "PAYMENT_FORMS", "DISCOUNTS",      "ZONES",
                                   "ROUTES",           "CATEGORIES",    "CONTRACT_TYPES", "EVENT_TYPES",
                                   "BANKS_ENTERPRISE", "WAREHOUSES",    "CUSTOMERS",      "SUPPLIERS",
                                   "AGENTS",           "WORKERS",       "TRANSPORTS"};
    return names;
}

const QStringList& TBasicDataController::ItemsTableNames() {
    return TExportDataModel::ItemsTableNames();
}

const QStringList& TBasicDataController::Documents() {
    static const QStringList names{"BDG_PRS", "BDG_SLS", "ORD_PRS", "ORD_SLS", "ORD_MNF",
                                   "DLN_PRS", "DLN_SLS", "INV_PRS", "INV_SLS", "EVNT_CB"};
    return names;
}

void TBasicDataController::Run() {
    TBasicDataView* view = CreateView();
    AttachView(view);
    InitializeView();
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(FTexts.OpeningCaption);
    ShowData();
    view->show();
    LoadViewLayout();
}

void TBasicDataController::InitializeView() {
    TBasicDataView* view = BasicDataView();
    SetIntlViewTexts();
    view->ModeListAdd(view->BtnClose, TMode::fmView);
    const auto click = [this](QAbstractButton* AButton, auto AHandler) {
        GuardedConnect(AButton, &QAbstractButton::clicked, [this, AHandler] { AHandler(); });
    };
    click(view->BtnClose, [this] { OnClick_Close(); });
    click(view->ImageHelp, [this] { ShowHelp(); });
    click(view->BtnPath, [this] { OnClick_Path(); });
    click(view->BtnAuxTables, [this] { ShowNotDeveloped(FTexts.AuxTablesNotDeveloped); });
    click(view->BtnTables, [this] { ShowNotDeveloped(FTexts.TablesNotDeveloped); });
    click(view->BtnItemsTables, [this] { OnClick_ItemsTables(); });
    click(view->BtnDocuments, [this] { ShowNotDeveloped(FTexts.DocumentsNotDeveloped); });
    // A tick box ticks or unticks its whole list; ticking an entry leaves the box alone.
    const auto tickAll = [this](QCheckBox* ABox, QListWidget* AList) {
        GuardedConnect(ABox, &QCheckBox::toggled,
                       [AList](bool AChecked) { TBasicDataView::TickAll(*AList, AChecked); });
    };
    tickAll(view->CheckBoxAuxTables, view->ListBoxAuxTables);
    tickAll(view->CheckBoxTables, view->ListBoxTables);
    tickAll(view->CheckBoxItems, view->ListBoxItemsTables);
    tickAll(view->CheckBoxDocuments, view->ListBoxDocuments);
    view->SetFormMode(TMode::fmView);
}

void TBasicDataController::SetIntlViewTexts() {
    TBasicDataView* view = BasicDataView();
    const TIntlCommon common(Setup().Language());
    FTexts = ScreenTexts();
    view->setWindowTitle(FTexts.CommonCaption);
    view->SetTextMandatoryField(common.TextMandatoryField);
    view->SetTextAtLessOfThisLength(common.TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(common.TextEditWindowCantClose);
    view->SetLanguage(Setup().Language());
    SetControlTexts(view, FTexts.Controls);
}

void TBasicDataController::ShowData() {
    TBasicDataView* view = BasicDataView();
    TBasicDataView::FillList(*view->ListBoxAuxTables, AuxTableNames());
    TBasicDataView::FillList(*view->ListBoxTables, TableNames());
    TBasicDataView::FillList(*view->ListBoxItemsTables, ItemsTableNames());
    TBasicDataView::FillList(*view->ListBoxDocuments, Documents());
}

void TBasicDataController::MessageListener(int, int AMessageID) {
    if (AMessageID == 2 && View()) SetIntlViewTexts();
}

void TBasicDataController::OnClick_Close() {
    CloseView();
}

void TBasicDataController::OnClick_Path() {
    QLineEdit* edit = BasicDataView()->EditPATH_NAME;
    QString start = edit->text();
    if (!QFileInfo(start).isDir()) start = Setup().GetDocumentFolder();
    const QString chosen = TInputDialogs::Current().FolderName(View(), FTexts.FolderTitle, start);
    if (!chosen.isEmpty()) edit->setText(QDir::toNativeSeparators(chosen));
}

void TBasicDataController::ShowNotDeveloped(const QString& AText) {
    TMessage::Information(View(), AText);
}

void TBasicDataController::OnClick_ItemsTables() {
    if (Running()) return;
    TBasicDataView* view = BasicDataView();
    const QString folder = RunFolder();
    BeforeRun();
    FProgress = TShowProgressController::CreatePlain(FTexts.CommonCaption);
    view->SetRunning(true, FTexts.RunInProgress);
    const auto finished = qScopeGuard([this, view] {
        FProgress.reset();
        view->SetRunning(false);
    });
    RunEntries(RunOrder(TBasicDataView::Ticked(*view->ListBoxItemsTables)), folder, *FProgress);
}

void TBasicDataController::ApplyViewLayout(TCustomViewLayout& ALayout) {
    if (!View() || ALayout.Width == 0 || ALayout.Height == 0) return;
    BasicDataView()->EditPATH_NAME->setText(ALayout.ExportFolder);
    TViewController::ApplyViewLayout(ALayout);
}

void TBasicDataController::SaveViewLayout(TCustomViewLayout& ALayout) {
    TViewController::SaveViewLayout(ALayout);
    if (View()) ALayout.ExportFolder = BasicDataView()->EditPATH_NAME->text();
}
