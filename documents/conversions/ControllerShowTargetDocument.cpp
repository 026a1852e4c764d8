#include "ControllerShowTargetDocument.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "IdDocument.h"
#include "ViewShowTargetDocument.h"

#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <array>

namespace {

constexpr int DocumentIndexRole = Qt::UserRole;

struct TTargetRow {
    TAppModule Module;
    const char* ClassName;
    const char* KeyColumn;
};

constexpr std::array<TTargetRow, 10> TargetScreens{{
    {TAppModule::amBudgetsSls, "TBudgetsSlsController", "ID_BDG_SLS"},
    {TAppModule::amBudgetsPrs, "TBudgetsPrsController", "ID_BDG_PRS"},
    {TAppModule::amOrdersSls, "TOrdersSlsController", "ID_ORD_SLS"},
    {TAppModule::amOrdersMnf, "TOrdersMnfController", "ID_ORD_MNF"},
    {TAppModule::amOrdersPrs, "TOrdersPrsController", "ID_ORD_PRS"},
    {TAppModule::amInvoicesSls, "TInvoicesSlsController", "ID_INV_SLS"},
    {TAppModule::amInvoicesPrs, "TInvoicesPrsController", "ID_INV_PRS"},
    {TAppModule::amDeliveryNSls, "TDeliveryNSlsController", "ID_DLN_SLS"},
    {TAppModule::amDeliveryNPrs, "TDeliveryNPrsController", "ID_DLN_PRS"},
    {TAppModule::amEventsCollection, "TEventsColController", "ID_EVT_COL"},
}};

} // namespace

TShowTargetDocumentController::TShowTargetDocumentController(TSetup& ASetup) : TViewController(ASetup) {
    CreateModuleMng(TAppModule::amShowTargetDocs, TAppGroup::agInvoicing);
}

TShowTargetDocumentController::~TShowTargetDocumentController() = default;

TShowTargetDocumentView* TShowTargetDocumentController::TargetView() const {
    return static_cast<TShowTargetDocumentView*>(View());
}

void TShowTargetDocumentController::Run() {
    auto* view = new TShowTargetDocumentView;
    AttachView(view);
    view->ModeListAdd(view->BtnAccept, TMode::fmView);
    connect(view->BtnAccept, &QPushButton::clicked, this, [this] { Guard([this] { CloseView(); }); });
    connect(view->ImageHelp, &QToolButton::clicked, this, [this] { Guard([this] { ShowHelp(); }); });
    connect(view, &TShowTargetDocumentView::ShowDocumentClicked, this,
            [this] { Guard([this] { OnClick_ShowDocument(); }); });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(QStringLiteral("Documento de destino."));
    view->SetToolTipsLanguage(Setup().Language());
    view->show();
    LoadViewLayout();
}

void TShowTargetDocumentController::MessageListener(int, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged && TargetView())
        TargetView()->SetToolTipsLanguage(Setup().Language());
}

void TShowTargetDocumentController::SetDocument(std::unique_ptr<TIdDocument> ADocument) {
    FDocuments.push_back(std::move(ADocument));
    if (!TargetView()) return;
    QTreeWidgetItem* item = TargetView()->AddRow(*FDocuments.back());
    item->setData(0, DocumentIndexRole, DocumentCount() - 1);
}

TShowTargetDocumentController::TTargetScreen TShowTargetDocumentController::TargetScreen(TAppModule AModule) {
    for (const TTargetRow& row : TargetScreens)
        if (row.Module == AModule) return {QLatin1String(row.ClassName), QLatin1String(row.KeyColumn)};
    return {};
}

void TShowTargetDocumentController::OnClick_ShowDocument() {
    const QTreeWidgetItem* item = TargetView()->TreeViewShow->currentItem();
    if (!item) return;
    const TIdDocument& document = *FDocuments.at(item->data(0, DocumentIndexRole).toUInt());
    const TTargetScreen screen = TargetScreen(document.MODULE_TARGET);
    if (screen.ClassName.isEmpty()) {
        TMessage::Information(View(), QStringLiteral("¿Dónde vasssss? colega!"));
        return;
    }
    CallerManager()->Instantiate(TControllerClass::Named(screen.ClassName), screen.KeyColumn,
                                 QVariant(document.ID_DOC_TARGET), TLocateOptions(), Setup(),
                                 TfwTools::IsShiftKeyPressed());
}
