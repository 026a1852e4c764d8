#include "ControllerSuppliers.h"

#include "ControllerFreeFields.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "ModelOldAccConnection.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const TPartyText LabelTexts[] = {
    {"LabelDS_SUPPLIER", "Name", "Nombre"},
    {"LabelSupplierTypes", "Supplier Type", "Tipo de Proveedor"},
    {"LabelDS_BANK", "Bank Account", "Cuenta Bancaria"},
};

const TPartyText TabTexts[] = {
    {"TabEconomic", "Económico", "Económico"},
};

// The grid's headers, by the labels of the same data.
const char* const GridLabels[] = {"LabelCD_SUPPLIER", "LabelID_FISCAL", "LabelDS_SUPPLIER",   "LabelCITY",
                                  "LabelPROVINCE",    "LabelCOUNTRY",   "LabelPHONE_1",       "LabelEMAIL",
                                  "LabelActivities",  "LabelZones",     "LabelSupplierTypes", "LabelRoutes"};

TPartyScreenDef SuppliersScreen() {
    TPartyScreenDef def =
        TradePartyScreen(TAppModule::amSuppliers, QStringLiteral("SUPPLIER"), QStringLiteral("TSupplierOrm"),
                         QStringLiteral("Proveedor"), TAppModule::amSupplier_Types);
    def.CardStyle = QStringLiteral("SupplierStyle");
    return def;
}

} // namespace

TSuppliersController::TSuppliersController(TSetup& ASetup)
    : TTradePartyController(ASetup, SuppliersScreen()), FIntlSuppliers(ASetup.Language()) {
    FModel = std::make_unique<TSuppliersModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
    const TFreeFieldsController freeFields(ASetup);
    for (int number = 1; number <= 10; ++number) {
        bool exists = false;
        QString label;
        freeFields.GetFreeFValueSuppliers(exists, label, number);
        FFreeFields[number - 1] = {exists, label};
    }
}

TSuppliersController::~TSuppliersController() {
    // Whichever screen took the design command last, it goes with this one.
    if (FTookDesignCommand) Setup().SetOnInvReportDesign({});
}

QString TSuppliersController::SyncronizeWithAccounting(const TSupplierOrm& ASupplier) {
    return SyncronizeSupplierWithAccounting(*Setup().DBController(), Setup().DisplayFormats(), ASupplier,
                                            EnterpriseParameter(QStringLiteral("PREFIX_SUPPLIER_ACCOUNT")));
}

QString TSuppliersController::PushParty(const TCustomOrm& AEdited) {
    return SyncronizeWithAccounting(static_cast<const TSupplierOrm&>(AEdited));
}

TTradePartyView* TSuppliersController::CreateTradeView() {
    auto* view = new TSuppliersView;
    view->installEventFilter(this);
    return view;
}

void TSuppliersController::RegisterEditors() {
    FillBillingLists(FModel->BillingPeriods(), FModel->GroupingRules());
    RegisterTradeEditors(TradePartyLookups(QStringLiteral("SUPPLIER"), QStringLiteral("SupplierTypes"),
                                           QStringLiteral("TSupplierTypesController"),
                                           QStringLiteral("TSupplierTypeOrm")),
                         {}, FFreeFields, AttachmentsOf(*FModel));
    SuppliersView()->ModeList().ChangeCurrentMode(SuppliersView()->BtnDsgReports, TMode::fmHidden);
}

bool TSuppliersController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == View() && AEvent->type() == QEvent::Show) {
        Setup().SetOnInvReportDesign([this](TSetup&) { Guard([this] { OnClick_ReportsDesign(); }); });
        FTookDesignCommand = true;
    }
    return TTradePartyController::eventFilter(AWatched, AEvent);
}

QString TSuppliersController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionSuppliers;
}

void TSuppliersController::SetLabelTexts() {
    ApplyTradeTexts();
    ApplyTexts(LabelTexts, TabTexts);
    FIntlSuppliers.ChangeLanguage(Setup().Language());
    SuppliersView()->Label(QStringLiteral("CD_SUPPLIER"))->setText(FIntlSuppliers.LabelCode);
}

QStringList TSuppliersController::GridHeaders() const {
    return HeadersOfLabels(GridLabels);
}

std::unique_ptr<TCustomOrm> TSuppliersController::NewParty() const {
    return std::make_unique<TSupplierOrm>(Setup().DisplayFormats());
}

void TSuppliersController::SetDefaults(TCustomOrm& AParty) const {
    FModel->SetDefaultValues(static_cast<TSupplierOrm&>(AParty));
}

std::unique_ptr<TCustomOrm> TSuppliersController::CurrentParty() const {
    return FModel->GetCurrent();
}

// A picked schema for sales only is refused; a dropped card is taken as it is.
QString TSuppliersController::LookupRefusal(const TPartyLookupDef& ADef, const QString&,
                                            const TCustomOrm* APicked) {
    if (ADef.Kind != TPartyLookup::PriceSchemas || !APicked) return {};
    FModel->RefreshPriceSchemas();
    if (APicked->Field(QStringLiteral("APPLY_TO")).AsString() == QLatin1String("S"))
        return QString::fromUtf8("Sólo se adminten Esquemas que no sean de Ventas.");
    return {};
}
