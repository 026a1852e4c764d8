#include "ControllerBatches.h"

#include "ControllerFactoryReports.h"
#include "ControllerListOrdersForBatches.h"
#include "ControllerReporting.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "DocumentTypes.h"
#include "ViewBatches.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString FactoryReportsScreen = QStringLiteral("TFactoryReportsController");
// The printed batches and the reports of the screen.
const QString BatchReports = QStringLiteral("BATCHES_DOCUMS");

} // namespace

TBatchesController::TBatchesController(TSetup& ASetup)
    : TOrderGroupsControllerOf(ASetup, {TAppModule::amBatches, TAppModule::amListOrdersForBatches,
                                        QStringLiteral("TListOrdersForBatchesController"),
                                        DocumentTypes::Batches, QStringLiteral("BatchesDocStateStyle")}) {
    SetModel(std::make_unique<TBatchesModel>(*ASetup.DBController(), ASetup.DisplayFormats(),
                                             ASetup.Language(), false));
    Model().DoInitialize();
    FPrinted = std::make_unique<TBatchReportsModel>(Model(), ASetup.DisplayFormats());
    FIntl = std::make_unique<TIntlBatches>(ASetup.Language());
}

TBatchesController::~TBatchesController() = default;

TBatchesView* TBatchesController::BatchesView() const {
    return static_cast<TBatchesView*>(View());
}

TOrderGroupsView* TBatchesController::NewView() {
    return new TBatchesView;
}

QLineEdit* TBatchesController::NumberEdit() const {
    return BatchesView()->EditNM_BATCH;
}

QWidget* TBatchesController::DescriptionEdit() const {
    return BatchesView()->EditDS_BATCH;
}

std::vector<TGroupColumn> TBatchesController::ListColumns() const {
    const TIntlBatches& t = *FIntl;
    return {{"NM_BATCH", t.LabelNM_BATCH, 80},          {"UID_BATCH", t.LabelUID_BATCH, 80},
            {"COLOR_CODE", t.LabelCOLOR_CODE, 80},      {"DTE_START", t.LabelDTE_START, 90},
            {"DS_BATCH", t.LabelDS_BATCH, 250},         {"DTE_FINISHED", t.LabelDTE_FINISHED, 90},
            {"DS_DOC_STATE", t.HeaderDescription, 120}, {"IMP_RAW", t.LabelIMP_RAW, 100},
            {"QTY_ITEMS", t.LabelQTY_ITEMS, 80},        {"QTY_PIECES", t.LabelQTY_PIECES, 80}};
}

std::vector<TGroupColumn> TBatchesController::OrderColumns() const {
    const TIntlBatches& t = *FIntl;
    return {{"CD_SERIES", t.HeaderSeries, 60},           {"NM_ORD_MNF", t.HeaderOrder, 80},
            {"DS_DOC_STATE", t.HeaderState, 100},        {"DTE_ORD_MNF", t.HeaderDate, 90},
            {"CD_CUSTOMER", t.HeaderCode, 90},           {"DS_CUSTOMER", t.HeaderCustomer, 300},
            {"IMP_TOTAL", t.HeaderImport, 90},           {"CITY", t.HeaderCity, 80},
            {"PROVINCE", t.HeaderProvince, 80},          {"DTE_BATCH_INCL", t.HeaderDateIncl, 90},
            {"DTE_ESTIMATED", t.HeaderDateEstimated, 90}};
}

void TBatchesController::RegisterKindControls() {
    TBatchesView* view = BatchesView();
    FillColors();
    FBindings = {{view->EditNM_BATCH, QStringLiteral("NM_BATCH")},
                 {view->EditUID_BATCH, QStringLiteral("UID_BATCH")},
                 {view->EditDS_BATCH, QStringLiteral("DS_BATCH")},
                 {view->ComboBoxCOLOR_CODE, QStringLiteral("COLOR_CODE")},
                 {view->EditDTE_START, QStringLiteral("DTE_START")},
                 {view->EditDTE_FINISHED, QStringLiteral("DTE_FINISHED")},
                 {view->EditDS_DOC_STATE, QStringLiteral("DS_DOC_STATE")},
                 {view->MemoNOTES, QStringLiteral("NOTES")}};
    FEditBindings = {{view->EditNM_BATCH, QStringLiteral("NM_BATCH")},
                     {view->EditDS_BATCH, QStringLiteral("DS_BATCH")},
                     {view->ComboBoxCOLOR_CODE, QStringLiteral("COLOR_CODE")},
                     {view->EditDTE_START, QStringLiteral("DTE_START")},
                     {view->EditDTE_FINISHED, QStringLiteral("DTE_FINISHED")},
                     {view->MemoNOTES, QStringLiteral("NOTES")}};
    FFigureBindings = {{view->EditQTY_PIECES, QStringLiteral("QTY_PIECES")},
                       {view->EditQTY_ITEMS, QStringLiteral("QTY_ITEMS")},
                       {view->EditIMP_RAW, QStringLiteral("IMP_RAW")}};
    view->ModeListAdd(view->BtnFactoryReports, TMode::fmView);
    for (QWidget* control : std::initializer_list<QWidget*>{view->EditDS_BATCH, view->EditDTE_START,
                                                            view->ComboBoxCOLOR_CODE, view->EditDTE_FINISHED})
        view->ModeListAdd(control, TMode::fmEdit);
    for (QWidget* control : std::initializer_list<QWidget*>{view->EditUID_BATCH, view->EditQTY_PIECES,
                                                            view->EditQTY_ITEMS, view->EditIMP_RAW})
        view->ModeListAdd(control, TMode::fmReadOnly);
    GuardedConnect(view->BtnFactoryReports, &QAbstractButton::clicked, [this] { OnClick_FactoryReports(); });
}

void TBatchesController::FillColors() {
    QComboBox* combo = BatchesView()->ComboBoxCOLOR_CODE;
    combo->clear();
    for (const TBatchColor& color : Model().ColorCodes())
        combo->addItem(color.Description, QString::number(color.Code));
    combo->setCurrentIndex(-1);
}

void TBatchesController::ApplyKindTexts() {
    FIntl->ChangeLanguage(Setup().Language());
    const TIntlBatches& t = *FIntl;
    ApplyGroupTexts(t, {{"NM_BATCH", &t.LabelNM_BATCH},
                        {"UID_BATCH", &t.LabelUID_BATCH},
                        {"COLOR_CODE", &t.LabelCOLOR_CODE},
                        {"DS_BATCH", &t.LabelDS_BATCH},
                        {"DTE_START", &t.LabelDTE_START},
                        {"DTE_FINISHED", &t.LabelDTE_FINISHED},
                        {"IMP_RAW", &t.LabelIMP_RAW},
                        {"QTY_PIECES", &t.LabelQTY_PIECES},
                        {"QTY_ITEMS", &t.LabelQTY_ITEMS},
                        {"NOTES", &t.LabelNOTES}});
    BatchesView()->BtnFactoryReports->setText(t.BtnFactoryReports);
    FillColors();
}

void TBatchesController::ShowRecord(const THeaderOrm* AGroup) {
    TOrderGroupsControllerOf::ShowRecord(AGroup);
    TBatchesView* view = BatchesView();
    if (!AGroup) view->ComboBoxCOLOR_CODE->setCurrentIndex(-1);
    ShowDays(AGroup, {{view->EditDTE_START, "DTE_START"}, {view->EditDTE_FINISHED, "DTE_FINISHED"}});
}

// Editing

std::unique_ptr<THeaderOrm> TBatchesController::NewGroup() {
    return Model().NewBatch(QDate::currentDate());
}

bool TBatchesController::StoreEdits(THeaderOrm& AGroup, const THeaderOrm* AOld) {
    auto& batch = static_cast<TBatchOrm&>(AGroup);
    TBatchesView* view = BatchesView();
    QString message;
    if (!Model().BusinessRulesValidate(batch, message)) {
        view->ShowMessage(message);
        return false;
    }
    if (AOld) {
        Model().UpdateBatch(batch, static_cast<const TBatchOrm&>(*AOld));
        return true;
    }
    try {
        Model().InsertBatch(batch);
    } catch (const EcvModelInsertImpossible& refused) {
        if (refused.Message() != QLatin1String(TBatchesModel::TextUidNotUnique)) throw;
        view->ComboBoxCOLOR_CODE->setFocus();
        view->ShowMessage(FIntl->TextUidNotUnique);
        return false;
    }
    return true;
}

// Commands of the shown batch

void TBatchesController::SetPickerTarget(TCustomController& APicker, const QString& AIdGroup) {
    if (auto* picker = dynamic_cast<TListOrdersForBatchesController*>(&APicker)) picker->FID_BATCH = AIdGroup;
}

void TBatchesController::OnClick_FactoryReports() {
    if (Editing() || RefusedWhenEmpty() || !CallerManager()) return;
    TControllersManager& manager = *CallerManager();
    TCustomController& screen = manager.Controllers(
        manager.Instantiate(TControllerClass::Named(FactoryReportsScreen), Setup(), false));
    if (auto* reports = dynamic_cast<TFactoryReportsController*>(&screen))
        reports->SetBatch(*Shown()->Clone());
}

void TBatchesController::OpenReports(bool ADesign) {
    FPrinted->SetBatch(ShownId());
    OpenModuleReports(Setup(), *FPrinted, BatchReports, *BatchesView(), ADesign ? FReportDesign : FReportList,
                      ADesign, FIntl->Caption, !ADesign && ShownGroup() ? 1 : 0,
                      [this] { FPrinted->FinalizeReports(); });
    if (!ADesign && FReportList && ShownGroup())
        FReportList->SetDocumentTitle(ShownGroup()->Field(QStringLiteral("NM_BATCH")).AsString().trimmed());
}
