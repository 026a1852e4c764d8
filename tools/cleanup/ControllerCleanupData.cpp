#include "ControllerCleanupData.h"

#include "ControllerLargeProcessMonitor.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "IntlCleanupData.h"
#include "ViewCleanupData.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace IntlCleanupData;

const QString TCleanupDataController::ExternalDBFileName = QStringLiteral("CLEANUP.gdb");

TCleanupDataController::TCleanupDataController(TSetup& ASetup) : TViewController(ASetup) {
    CreateModuleMng(TAppModule::amCleanupData, TAppGroup::agAdministration);
    FModel = std::make_unique<TCleanupDataModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
    FModel->FExternalDBFileName = ExternalDBFileName;
}

TCleanupDataController::~TCleanupDataController() = default;

TCleanupDataView* TCleanupDataController::CleanupDataView() const {
    return static_cast<TCleanupDataView*>(View());
}

void TCleanupDataController::Run() {
    auto* view = new TCleanupDataView;
    AttachView(view);
    InitializeView();
    FModel->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(Caption);
    view->show();
    LoadViewLayout();
}

void TCleanupDataController::InitializeView() {
    TCleanupDataView* view = CleanupDataView();
    view->TabControl->setCurrentWidget(view->TabExport);
    view->ModeListAdd(view->BtnAccept, TMode::fmView);
    const auto wire = [this](QAbstractButton* AButton, void (TCleanupDataController::*AHandler)()) {
        connect(AButton, &QAbstractButton::clicked, this,
                [this, AHandler] { Guard([&] { (this->*AHandler)(); }); });
    };
    wire(view->BtnAccept, &TCleanupDataController::OnClick_Accept);
    wire(view->BtnShowData, &TCleanupDataController::OnClick_ShowData);
    wire(view->BtnCheckSeries, &TCleanupDataController::OnClick_CheckSeries);
    wire(view->BtnExportData, &TCleanupDataController::OnClick_ExportData);
    wire(view->BtnCleanExtractedData, &TCleanupDataController::OnClick_CleanExtractedData);
    wire(view->BtnImportData, &TCleanupDataController::OnClick_ImportData);
    connect(view->ImageHelp, &QToolButton::clicked, this, [this] { Guard([this] { ShowHelp(); }); });
    // "Aceptar" is the default button: Enter presses it.
    view->BtnAccept->setDefault(true);
    view->SetEnterKeyAction([view] {
        view->BtnAccept->click();
        return true;
    });
    view->SetFormMode(TMode::fmView);
}

QString TCleanupDataController::DlnSeries() const {
    return CleanupDataView()->EditCD_SERIES_DLN->text();
}

QString TCleanupDataController::InvSeries() const {
    return CleanupDataView()->EditCD_SERIES_INV->text();
}

bool TCleanupDataController::BothSeriesGiven() const {
    if (!DlnSeries().trimmed().isEmpty() && !InvSeries().trimmed().isEmpty()) return true;
    TMessage::Attention(View(), TextBothSeries);
    return false;
}

std::unique_ptr<TCancellableProgress> TCleanupDataController::Progress(const QString& ATitle) {
    if (!CallerManager()) return nullptr;
    return std::make_unique<TLargeProcessProgress>(*CallerManager(), Setup(), ATitle);
}

void TCleanupDataController::OnClick_CheckSeries() {
    TSeriesCrossCheck found;
    if (!FModel->CheckSeries(found)) return;
    TMessage::Attention(View(), TextCrossCheckFound + QLatin1Char('\n') +
                                    TextCrossCheckValues.arg(found.DlnSeries)
                                        .arg(found.DlnNumber)
                                        .arg(found.InvSeries)
                                        .arg(found.InvNumber)
                                        .arg(found.Line));
}

void TCleanupDataController::OnClick_ShowData() {
    TCleanupDataView* view = CleanupDataView();
    if (!FModel->ExistsCD_SERIES_DLN(DlnSeries())) {
        view->ShowMessage(TextNoSeriesDln);
        return;
    }
    view->EditCD_SERIES_INV->setText(FModel->GetCD_SERIES_INV(DlnSeries()));
    if (view->EditCD_SERIES_INV->text().trimmed().isEmpty()) view->ShowMessage(TextNoSeriesInv);
}

void TCleanupDataController::OnClick_ExportData() {
    if (!BothSeriesGiven()) return;
    try {
        auto progress = Progress(TitleExport);
        FModel->ExportToNewExternalDatabase(DlnSeries(), InvSeries(), progress.get());
    } catch (const ECleanupCancelled& e) {
        CleanupDataView()->ShowMessage(e.Message());
        return;
    }
    CleanupDataView()->ShowMessage(TextExportDone.arg(FModel->ExternalDBPath()));
}

void TCleanupDataController::OnClick_CleanExtractedData() {
    if (!BothSeriesGiven()) return;
    FModel->ConnectToExternalDatabase();
    const TCleanupCounts counts = FModel->CountExported(DlnSeries(), InvSeries());
    const QString question =
        TextAskCleanup.arg(counts.DeliveryNotes).arg(DlnSeries()).arg(counts.Invoices).arg(InvSeries());
    if (TMessage::Confirmation(View(), question, TBtnMessage::mbNo) != TModalResult::mrYes) return;
    const TCleanupCounts done = FModel->CleanExportedData(DlnSeries(), InvSeries());
    CleanupDataView()->ShowMessage(done.Kept() > 0 ? TextKept.arg(done.Kept()) : TextCleanupDone);
}

void TCleanupDataController::OnClick_ImportData() {
    if (!BothSeriesGiven()) return;
    FModel->FExternalDBFileName = ExternalDBFileName;
    FModel->ConnectToExternalDatabase();
    try {
        auto progress = Progress(TitleImport);
        FModel->ImportData(DlnSeries(), InvSeries(), progress.get());
    } catch (const ECleanupCancelled& e) {
        CleanupDataView()->ShowMessage(e.Message());
        return;
    }
    CleanupDataView()->ShowMessage(TextImportDone);
}

void TCleanupDataController::OnClick_Accept() {
    CloseView();
}
