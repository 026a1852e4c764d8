#include "ControllerOldAccConnectionScreen.h"

#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllerShowProgress.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "ModelCustomers.h"
#include "ViewOldAccConnection.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>

namespace {

const QString TextNoConnection =
    QStringLiteral("Imposible obtener la conexión a la base de datos de contabilidad");
const QString TextSyncFinished = QStringLiteral("Finalized the Syncronization of Customers");

QString DatabaseColumn(int ADatabase) {
    return QStringLiteral("ACCT_DB_%1_NAME").arg(ADatabase);
}

QString CustomerPrefix() {
    return AppConfig && AppConfig->Parameters()
               ? AppConfig->Parameters()->Field(QStringLiteral("PREFIX_CUSTOMER_ACCOUNT")).AsString()
               : QString();
}

} // namespace

TOldAccConnectionScreenController::TOldAccConnectionScreenController(TSetup& ASetup)
    : TSettingsController(ASetup), FModel(std::make_unique<TOldAccConnectionModel>(
                                       *ASetup.DBController(), ASetup.DisplayFormats(), false)) {
    CreateModuleMng(TAppModule::amOldAccConnection, TAppGroup::agInvoicing);
    FModel->ReadSettings();
}

TOldAccConnectionScreenController::~TOldAccConnectionScreenController() = default;

TOldAccConnectionView* TOldAccConnectionScreenController::OldAccConnectionView() const {
    return static_cast<TOldAccConnectionView*>(View());
}

TFormSettingsView* TOldAccConnectionScreenController::CreateSettingsView() {
    auto* view = new TOldAccConnectionView;
    view->SetPosition(TFormPosition::poScreenCenter);
    FModel->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    return view;
}

std::unique_ptr<TCustomOrm> TOldAccConnectionScreenController::NewRecord() const {
    auto record = std::make_unique<TConnectOldAccountingOrm>(FModel->DisplayFormats());
    record->Field(QStringLiteral("CD_CONTROL")).SetRequired(false);
    return record;
}

bool TOldAccConnectionScreenController::ReadNewest(TCustomOrm& ARecord) {
    FModel->Refresh();
    if (FModel->TableIsEmpty()) return false;
    TCustomOrm::CustomClone(*FModel->GetCurrent(), ARecord);
    return true;
}

void TOldAccConnectionScreenController::CheckDatabaseNames(const TCustomOrm& ARecord) const {
    for (int db = 0; db < 3; ++db) {
        const TOrmField& field = ARecord.Field(DatabaseColumn(db));
        if (!field.IsNull() && !field.AsString().trimmed().isEmpty())
            FModel->DatabaseFileName(field.AsString());
    }
}

// What is stored is what the connection will use: a file name in the data folder.
bool TOldAccConnectionScreenController::AcceptAllowed() {
    SubmitControls();
    try {
        CheckDatabaseNames(*Editing());
    } catch (const Exception& refused) {
        OldAccConnectionView()->ShowMessage(refused.Message());
        return false;
    }
    return true;
}

void TOldAccConnectionScreenController::SaveEdited(const TCustomOrm& AEdited) {
    TConnectOldAccountingOrm saved(FModel->DisplayFormats());
    TCustomOrm::CustomClone(AEdited, saved);
    saved.Edit();
    for (int db = 0; db < 3; ++db) {
        TOrmField& field = saved.Field(DatabaseColumn(db));
        if (field.IsNull() || field.AsString().trimmed().isEmpty())
            field.Clear();
        else
            field.SetAsString(FModel->DatabaseFileName(field.AsString()));
    }
    saved.Post();
    FModel->Save(saved);
}

void TOldAccConnectionScreenController::RegisterControls() {
    TOldAccConnectionView* view = OldAccConnectionView();
    view->ModeListAdd(view->EditINI_ADDRESS, TMode::fmReadOnly);
    Bind(view->EditINI_ADDRESS, QStringLiteral("INI_ADDRESS"));
    view->ModeListAdd(view->BtnSelectFile, TMode::fmEdit);
    view->ModeListAdd(view->EditSERVERNAME, TMode::fmEdit);
    Bind(view->EditSERVERNAME, QStringLiteral("SERVERNAME"));
    view->ModeListAdd(view->EditDATA_FOLDER, TMode::fmEdit);
    Bind(view->EditDATA_FOLDER, QStringLiteral("DATA_FOLDER"));
    for (int db = 0; db < 3; ++db) {
        QComboBox* chooser = view->ComboBoxesACC_DB_NAME[db];
        chooser->addItems(FModel->DBsAvailable());
        view->ModeListAdd(chooser, TMode::fmEdit);
        Bind(chooser, DatabaseColumn(db));
        view->ModeListAdd(view->BtnsSyncronizeCustomers[db], TMode::fmView);
        GuardedConnect(view->BtnsSyncronizeCustomers[db], &QPushButton::clicked,
                       [this, db] { SyncronizeCustomers(db); });
    }
    GuardedConnect(view->BtnSelectFile, &QPushButton::clicked, [this] { OnClick_SelectFile(); });
}

void TOldAccConnectionScreenController::SetIntlViewTexts() {
    TSettingsController::SetIntlViewTexts();
    TOldAccConnectionView* view = OldAccConnectionView();
    view->setWindowTitle(QStringLiteral("Configuración Conexión a la Contabilidad (Antigua)"));
    view->BtnModify->setText(QStringLiteral("&Modificar"));
    view->BtnCancel->setText(QStringLiteral("&Cancelar"));
    view->BtnAccept->setText(QStringLiteral("Ac&eptar"));
}

void TOldAccConnectionScreenController::ShowMessage(const QString& AText) const {
    if (TOldAccConnectionView* view = OldAccConnectionView()) view->ShowMessage(AText);
}

// Configuration through an INI file is no longer supported: the path is not kept.
void TOldAccConnectionScreenController::OnClick_SelectFile() {
    if (!Editing()) return;
    const QString file =
        QFileDialog::getOpenFileName(View(), QStringLiteral("Select the INI file for accounting connection"),
                                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                     QStringLiteral("System Ini Files (*.ini *.INI)"));
    if (file.isEmpty()) return;
    try {
        TOldAccConnectionModel::SetPropertyValues(file);
    } catch (const Exception& refused) {
        TMessage::Information(View(), refused.Message());
    }
}

void TOldAccConnectionScreenController::SyncronizeCustomers(int ADatabase) {
    TOldAccConnectionView* view = OldAccConnectionView();
    const TCustomOrm* shown = ShowItem();
    // One model and one connection for the whole run: the statements are prepared once.
    std::unique_ptr<TOldAccConnectionModel> link;
    try {
        if (!shown) throw Exception(TextNoConnection);
        link =
            std::make_unique<TOldAccConnectionModel>(*Setup().DBController(), Setup().DisplayFormats(), true);
        link->SetShowMessage([this](const QString& AText) { ShowMessage(AText); });
        link->SetAccounting(
            link->GetConnectionToAccountingEnterprise(shown->Field(DatabaseColumn(ADatabase)).AsString()));
        // The customers go into the first database, whichever button was pressed.
        if (ADatabase != 0) link->SetAccounting(link->GetConnectionToAccountingEnterprise());
    } catch (const Exception&) {
        ShowMessage(TextNoConnection);
        return;
    }

    TCustomersModel customers(*Setup().DBController(), Setup().DisplayFormats(), Setup().Language(), true);
    const int count = customers.Count();
    view->ProgressBar->setRange(0, count);
    view->ProgressBar->setValue(0);
    view->ProgressBar->show();
    TShowProgressController progress;
    bool cancelled = false;
    progress.ShowCancel = true;
    progress.OnCancel = [&cancelled](TShowProgressController&) { cancelled = true; };
    progress.Run();
    progress.SetTitle(QStringLiteral("Sincronizar Clientes"));
    progress.SetMax(count);
    struct THideBar {
        QProgressBar* Bar;
        ~THideBar() { Bar->hide(); }
    } hideBar{view->ProgressBar};
    link->SyncronizeCustomers(customers, CustomerPrefix(), [&](const TCustomOrm& ACustomer) {
        view->ProgressBar->setValue(view->ProgressBar->value() + 1);
        progress.StepUp(ACustomer.Field(QStringLiteral("CD_CUSTOMER")).AsString());
        return !cancelled;
    });
    ShowMessage(TextSyncFinished);
}
