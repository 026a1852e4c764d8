#include "ControllerShipments.h"

#include "ControllerListOrdersForShipments.h"
#include "ControllerReporting.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "DocumentTypes.h"
#include "ORMTransport.h"
#include "ViewShipments.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString TransportsScreen = QStringLiteral("TTransportsController");
const QString TransportClass = QStringLiteral("TTransportOrm");
// The printed shipments and the reports of the screen.
const QString ShipmentReports = QStringLiteral("SHIPMENTS_DOCUMS");

} // namespace

TShipmentsController::TShipmentsController(TSetup& ASetup)
    : TOrderGroupsControllerOf(ASetup, {TAppModule::amShipments, TAppModule::amListOrdersForShipments,
                                        QStringLiteral("TListOrdersForShipmentsController"),
                                        DocumentTypes::Shipmen, QStringLiteral("DocStateStyle")}) {
    SetModel(std::make_unique<TShipmentsModel>(*ASetup.DBController(), ASetup.DisplayFormats(),
                                               ASetup.Language(), false));
    Model().DoInitialize();
    FIntl = std::make_unique<TIntlShipments>(ASetup.Language());
}

TShipmentsController::~TShipmentsController() = default;

TShipmentsView* TShipmentsController::ShipmentsView() const {
    return static_cast<TShipmentsView*>(View());
}

TOrderGroupsView* TShipmentsController::NewView() {
    return new TShipmentsView;
}

QLineEdit* TShipmentsController::NumberEdit() const {
    return ShipmentsView()->EditNM_SHIPMENT;
}

QWidget* TShipmentsController::DescriptionEdit() const {
    return ShipmentsView()->EditDS_SHIPMENT;
}

std::vector<TGroupColumn> TShipmentsController::ListColumns() const {
    const TIntlShipments& t = *FIntl;
    return {{"NM_SHIPMENT", t.LabelNM_SHIPMENT, 80},
            {"DS_SHIPMENT", t.LabelDS_SHIPMENT, 250},
            {"DTE_OUTPUT", t.LabelDTE_OUTPUT, 90},
            {"DS_DOC_STATE", t.LabelDS_DOC_STATE, 200},
            {"DTE_CLOSE", t.LabelDTE_CLOSE, 90},
            {"CD_TRANSPORT", t.LabelCD_TRANSPORT, 80},
            {"DS_TRANSPORT", t.LabelDS_TRANSPORT, 200},
            {"DESTINY", t.LabelDESTINY, 120},
            {"IMP_RAW", t.LabelIMP_RAW, 80}};
}

std::vector<TGroupColumn> TShipmentsController::OrderColumns() const {
    const TIntlShipments& t = *FIntl;
    return {{"CD_SERIES", t.HeaderSeries, 60},           {"NM_ORD_MNF", t.HeaderOrder, 80},
            {"DS_DOC_STATE", t.LabelCD_DOC_STATE, 100},  {"DTE_ORD_MNF", t.HeaderDate, 90},
            {"CD_CUSTOMER", t.HeaderCode, 90},           {"DS_CUSTOMER", t.HeaderCustomer, 300},
            {"IMP_TOTAL", t.HeaderImport, 90},           {"CITY", t.HeaderCity, 80},
            {"PROVINCE", t.HeaderProvince, 80},          {"DTE_SHIPMENT_INCL", t.HeaderDateIncl, 90},
            {"DTE_ESTIMATED", t.HeaderDateEstimated, 90}};
}

void TShipmentsController::RegisterKindControls() {
    TShipmentsView* view = ShipmentsView();
    FBindings = {{view->EditNM_SHIPMENT, QStringLiteral("NM_SHIPMENT")},
                 {view->EditDS_SHIPMENT, QStringLiteral("DS_SHIPMENT")},
                 {view->EditDTE_OUTPUT, QStringLiteral("DTE_OUTPUT")},
                 {view->EditDTE_CLOSE, QStringLiteral("DTE_CLOSE")},
                 {view->EditCD_TRANSPORT, QStringLiteral("CD_TRANSPORT")},
                 {view->EditDS_TRANSPORT, QStringLiteral("DS_TRANSPORT")},
                 {view->EditDESTINY, QStringLiteral("DESTINY")},
                 {view->EditDS_DOC_STATE, QStringLiteral("CD_DOC_STATE")},
                 {view->MemoNOTES, QStringLiteral("NOTES")}};
    FEditBindings = {{view->EditNM_SHIPMENT, QStringLiteral("NM_SHIPMENT")},
                     {view->EditDS_SHIPMENT, QStringLiteral("DS_SHIPMENT")},
                     {view->EditDTE_OUTPUT, QStringLiteral("DTE_OUTPUT")},
                     {view->EditDTE_CLOSE, QStringLiteral("DTE_CLOSE")},
                     {view->EditDESTINY, QStringLiteral("DESTINY")},
                     {view->MemoNOTES, QStringLiteral("NOTES")}};
    FFigureBindings = {{view->EditIMP_RAW, QStringLiteral("IMP_RAW")},
                       {view->EditQTY_PIECES, QStringLiteral("QTY_PIECES")},
                       {view->EditQTY_ITEMS, QStringLiteral("QTY_ITEMS")},
                       {view->EditQTY_PACKAGES, QStringLiteral("QTY_PACKAGES")}};
    for (QWidget* control :
         std::initializer_list<QWidget*>{view->EditDS_SHIPMENT, view->EditDTE_OUTPUT, view->EditDTE_CLOSE,
                                         view->BtnListTransports, view->EditDESTINY})
        view->ModeListAdd(control, TMode::fmEdit);
    for (QWidget* control :
         std::initializer_list<QWidget*>{view->EditCD_TRANSPORT, view->EditDS_TRANSPORT, view->EditIMP_RAW,
                                         view->EditQTY_PIECES, view->EditQTY_ITEMS, view->EditQTY_PACKAGES})
        view->ModeListAdd(control, TMode::fmReadOnly);
    GuardedConnect(view->BtnListTransports, &QAbstractButton::clicked,
                   [this] { OnClick_ListTransports(TfwTools::IsShiftKeyPressed()); });
    FDropTargets = {view->PanelHeader, view->TabDetails, view->EditCD_TRANSPORT};
    for (QWidget* target : FDropTargets) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
}

void TShipmentsController::ApplyKindTexts() {
    FIntl->ChangeLanguage(Setup().Language());
    const TIntlShipments& t = *FIntl;
    ApplyGroupTexts(t, {{"NM_SHIPMENT", &t.LabelNM_SHIPMENT},
                        {"DS_SHIPMENT", &t.LabelDS_SHIPMENT},
                        {"DTE_OUTPUT", &t.LabelDTE_OUTPUT},
                        {"DTE_CLOSE", &t.LabelDTE_CLOSE},
                        {"CD_TRANSPORT", &t.LabelCD_TRANSPORT},
                        {"DESTINY", &t.LabelDESTINY},
                        {"IMP_RAW", &t.LabelIMP_RAW},
                        {"QTY_PIECES", &t.LabelQTY_PIECES},
                        {"QTY_ITEMS", &t.LabelQTY_ITEMS},
                        {"QTY_PACKAGES", &t.LabelQTY_PACKAGES},
                        {"NOTES", &t.LabelNOTES}});
    ShipmentsView()->LabelCurrentState->setText(t.LabelCD_DOC_STATE);
}

void TShipmentsController::ShowRecord(const THeaderOrm* AGroup) {
    TOrderGroupsControllerOf::ShowRecord(AGroup);
    TShipmentsView* view = ShipmentsView();
    ShowDays(AGroup, {{view->EditDTE_OUTPUT, "DTE_OUTPUT"}, {view->EditDTE_CLOSE, "DTE_CLOSE"}});
}

// Editing

std::unique_ptr<THeaderOrm> TShipmentsController::NewGroup() {
    return Model().NewShipment(QDate::currentDate());
}

bool TShipmentsController::StoreEdits(THeaderOrm& AGroup, const THeaderOrm* AOld) {
    auto& shipment = static_cast<TShipmentOrm&>(AGroup);
    if (AOld)
        Model().UpdateShipment(shipment, static_cast<const TShipmentOrm&>(*AOld));
    else
        Model().InsertShipment(shipment);
    return true;
}

// The carrier

void TShipmentsController::OnClick_ListTransports(bool AShift) {
    if (!Editing() || !EditGroup() || !CallerManager()) return;
    CallerManager()->Instantiate(
        TControllerClass::Named(TransportsScreen),
        TConfirmSearchEvent(this,
                            [this](TCustomController&, TCustomOrm* AReturned) {
                                auto* carrier = dynamic_cast<TTransportOrm*>(AReturned);
                                if (!carrier || !Editing()) return;
                                SetTransport(carrier->Field(QStringLiteral("CD_TRANSPORT")).AsString(),
                                             carrier->Field(QStringLiteral("DS_TRANSPORT")).AsString());
                                BringToFront();
                                ShipmentsView()->EditDESTINY->setFocus();
                            }),
        QStringLiteral("CD_TRANSPORT"), EditGroup()->Field(QStringLiteral("CD_TRANSPORT")).AsString(),
        TLocateOptions(), Setup(), AShift);
}

void TShipmentsController::SetTransport(const QString& ACode, const QString& AName) {
    THeaderOrm* shipment = EditGroup();
    if (!shipment) return;
    WriteInEdit(*shipment, [&] {
        shipment->Field(QStringLiteral("CD_TRANSPORT")).SetAsString(ACode);
        shipment->Field(QStringLiteral("DS_TRANSPORT")).SetAsString(AName);
    });
    ShipmentsView()->EditCD_TRANSPORT->setText(ACode);
    ShipmentsView()->EditDS_TRANSPORT->setText(AName);
}

bool TShipmentsController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (FDropTargets.contains(AWatched) && RecordMime::FilterDrop(
                                               AEvent,
                                               [this](const QString& AClass, const QString&, const QPoint&) {
                                                   return Editing() && AClass == TransportClass;
                                               },
                                               [this](const QString& AClass, const QString& AKey) {
                                                   Guard([&] {
                                                       if (!Editing() || AClass != TransportClass) return;
                                                       if (const std::optional<QString> name =
                                                               Model().TransportName(AKey))
                                                           SetTransport(AKey, *name);
                                                   });
                                               }))
        return true;
    return TOrderGroupsControllerOf::eventFilter(AWatched, AEvent);
}

// Orders and reports

void TShipmentsController::SetPickerTarget(TCustomController& APicker, const QString& AIdGroup) {
    if (auto* picker = dynamic_cast<TListOrdersForShipmentsController*>(&APicker))
        picker->FID_SHIPMENT = AIdGroup;
}

TConfirmSearchEvent TShipmentsController::PickerHook() {
    // An order handed back while editing is only checked: the picker adds the orders itself.
    return TConfirmSearchEvent(this, [this](TCustomController&, TCustomOrm* AReturned) {
        if (!AReturned || !Editing() || !AReturned->FindField(QStringLiteral("ID_ORD_MNF"))) return;
        if (Model().OrderMnfInOtherShipment(AReturned->Field(QStringLiteral("ID_ORD_MNF")).AsString(),
                                            ShownId()))
            ShipmentsView()->ShowMessage(FIntl->TextOrderIncluded);
    });
}

void TShipmentsController::OpenReports(bool ADesign) {
    const THeaderOrm* shown = ShownGroup();
    Model().SetReportShipment(ShownId(),
                              shown ? shown->Field(QStringLiteral("CD_DOC_STATE")).AsString() : QString());
    OpenModuleReports(Setup(), Model(), ShipmentReports, *ShipmentsView(),
                      ADesign ? FReportDesign : FReportList, ADesign, FIntl->Caption,
                      !ADesign && shown ? 1 : 0);
    if (!ADesign && FReportList && shown)
        FReportList->SetDocumentTitle(shown->Field(QStringLiteral("NM_SHIPMENT")).AsString().trimmed());
}
