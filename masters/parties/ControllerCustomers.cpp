#include "ControllerCustomers.h"

#include "ControllerFreeFields.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "IntlOldAccConnection.h"
#include "ModelOldAccConnection.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

const QString Yes = QStringLiteral("Y");
// VAT_REGIME of each radio, in the order of the view's radios.
const QStringList VATRegimes{QStringLiteral("N"), QStringLiteral("I"), QStringLiteral("Y"),
                             QStringLiteral("E"), QString()};
const QStringList BillingFields{QStringLiteral("BILLING_PERIOD"),     QStringLiteral("GROUPING_RULE"),
                                QStringLiteral("BILLING_DAY_1"),      QStringLiteral("BILLING_DAY_2"),
                                QStringLiteral("MONTH_WO_PAYMENT_1"), QStringLiteral("MONTH_WO_PAYMENT_2"),
                                QStringLiteral("PAYDAY_1"),           QStringLiteral("PAYDAY_2"),
                                QStringLiteral("PAYDAY_3"),           QStringLiteral("PAYDAY_4")};

TPartyScreenDef CustomersScreen() {
    TPartyScreenDef def;
    def.Module = TAppModule::amCustomers;
    def.Group = TAppGroup::agInvoicing;
    def.KeyField = QStringLiteral("CD_CUSTOMER");
    def.NameField = QStringLiteral("DS_CUSTOMER");
    def.RecordClass = QStringLiteral("TCustomerOrm");
    def.Columns = {{QStringLiteral("CD_CUSTOMER"), 100},
                   {QStringLiteral("ID_FISCAL"), 100},
                   {QStringLiteral("DS_CUSTOMER"), 230},
                   {QStringLiteral("CITY"), 100},
                   {QStringLiteral("PROVINCE"), 100},
                   {QStringLiteral("COUNTRY"), 100},
                   {QStringLiteral("PHONE_1"), 80},
                   {QStringLiteral("EMAIL"), 150},
                   {QStringLiteral("DS_ACTIVITY"), 120},
                   {QStringLiteral("DS_ZONE"), 120},
                   {QStringLiteral("DS_CUSTOMER_TYPE"), 120},
                   {QStringLiteral("DS_ROUTE"), 120},
                   {QStringLiteral("ACTIVE"), 24}};
    const auto order = [&def](const char* AField, const char* ACaption, const char* AMessage,
                              const char* ALabel) {
        def.Orders << TPartyOrderRadio{QLatin1String(AField), QString::fromUtf8(ACaption),
                                       QString::fromUtf8(AMessage), QString::fromUtf8(ALabel)};
    };
    order("CD_CUSTOMER", "Código del Cliente", "Ordenado por Código de Cliente", "Código de Cliente");
    order("DS_CUSTOMER", "Nombre del Cliente", "Ordenado por Nombre del Cliente", "Nombre del Cliente");
    order("CD_CUSTOMER_TYPE", "Tipo de Cliente", "Ordenado por Tipo de Cliente", "Tipo de Cliente");
    order("CD_PAYMENT_FORM", "Forma de Pago", "Ordenado por Forma de Pago", "Forma de Pago");
    order("CD_SCHEMA", "Esquema de Precios", "Ordenado por Esquema de Precios", "Esquema de Precios");
    order("CD_AGENT", "Agente", "Ordenado por Agente", "Código de Agente");
    order("CD_ZONE", "Zona", "Ordenado por Zona", "Código de Zona");
    order("CD_ROUTE", "Ruta", "Ordenado por Ruta", "Código de Ruta");
    def.CardFields = {QStringLiteral("{CD_CUSTOMER}"),
                      QStringLiteral("{DS_CUSTOMER}"),
                      QStringLiteral("{ID_FISCAL}"),
                      QStringLiteral("{PHONE_1}"),
                      QStringLiteral("{EMAIL}"),
                      QStringLiteral("{ADDR_LINE_1}"),
                      QStringLiteral("{POSTAL_CODE} - {CITY} ({PROVINCE})"),
                      QStringLiteral("{CD_AGENT}"),
                      QStringLiteral("{CD_PAYMENT_FORM} - {DS_PAYMENT_FORM}"),
                      QStringLiteral("{CD_SCHEMA} - {DS_SCHEMA}"),
                      QStringLiteral("{CD_ZONE} - {DS_ZONE}"),
                      QStringLiteral("{CD_ROUTE} - {DS_ROUTE}")};
    def.CardOrderFields = {QStringLiteral("CD_CUSTOMER"),     QStringLiteral("DS_CUSTOMER"),
                           QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("CD_SCHEMA"),
                           QStringLiteral("CD_AGENT"),        QStringLiteral("CD_ZONE"),
                           QStringLiteral("CD_ROUTE")};
    def.LookupModules = {{TAppModule::amActivities, TPartyLookup::Activities},
                         {TAppModule::amCurrencies, TPartyLookup::Currencies},
                         {TAppModule::amAgents, TPartyLookup::Agents},
                         {TAppModule::amAgents, TPartyLookup::Groups},
                         {TAppModule::amPayment_Forms, TPartyLookup::PaymentForms},
                         {TAppModule::amTaxes, TPartyLookup::Taxes},
                         {TAppModule::amCustomer_Types, TPartyLookup::PartyTypes},
                         {TAppModule::amZones, TPartyLookup::Zones},
                         {TAppModule::amRoutes, TPartyLookup::Routes},
                         {TAppModule::amTransports, TPartyLookup::Transports}};
    return def;
}

// The thirteen lookups: General first, then the two discounts of the Economic tab.
QList<TPartyLookupDef> CustomerLookups() {
    const auto def = [](const char* AName, const char* AColumn, TPartyLookup AKind, const char* ACode,
                        const char* ADescription, const char* APicker, const char* ARecord) {
        return TPartyLookupDef{QLatin1String(AName), QLatin1String(AColumn),      AKind,
                               QLatin1String(ACode), QLatin1String(ADescription), QLatin1String(APicker),
                               QLatin1String(ACode), QLatin1String(ARecord)};
    };
    QList<TPartyLookupDef> lookups{
        def("PriceSchema", "CD_SCHEMA", TPartyLookup::PriceSchemas, "CD_SCHEMA", "DS_SCHEMA",
            "TPriceSchemaController", "TPriceSchemaOrm"),
        def("Activities", "CD_ACTIVITY", TPartyLookup::Activities, "CD_ACTIVITY", "DS_ACTIVITY",
            "TActivitiesController", "TActivityOrm"),
        def("Zones", "CD_ZONE", TPartyLookup::Zones, "CD_ZONE", "DS_ZONE", "TZonesController", "TZoneOrm"),
        def("CustomerTypes", "CD_CUSTOMER_TYPE", TPartyLookup::PartyTypes, "CD_CUSTOMER_TYPE",
            "DS_CUSTOMER_TYPE", "TCustomerTypesController", "TCustomerTypeOrm"),
        def("Agents", "CD_AGENT", TPartyLookup::Agents, "CD_AGENT", "DS_AGENT", "TAgentsController",
            "TAgentOrm"),
        def("Groups", "CD_GROUP", TPartyLookup::Groups, "CD_AGENT", "DS_AGENT", "TAgentsController",
            "TAgentOrm"),
        def("Routes", "CD_ROUTE", TPartyLookup::Routes, "CD_ROUTE", "DS_ROUTE", "TRoutesController",
            "TRouteOrm"),
        def("Currencies", "CD_CURRENCY", TPartyLookup::Currencies, "CD_CURRENCY", "DS_CURRENCY",
            "TCurrenciesController", "TCurrencyOrm"),
        def("Transports", "CD_TRANSPORT", TPartyLookup::Transports, "CD_TRANSPORT", "DS_TRANSPORT",
            "TTransportsController", "TTransportOrm"),
        def("Taxes", "CD_TAX", TPartyLookup::Taxes, "CD_TAX", "DS_TAX", "TTaxesController", "TTaxOrm"),
        def("PaymentForms", "CD_PAYMENT_FORM", TPartyLookup::PaymentForms, "CD_PAYMENT_FORM",
            "DS_PAYMENT_FORM", "TPaymentFormsController", "TPaymentFormOrm"),
        def("DiscountsFix", "CD_DISCOUNT_FIX", TPartyLookup::DiscountsFix, "CD_DISCOUNT", "DS_DISCOUNT",
            "TDiscountsController", "TDiscountOrm"),
        def("DiscountsPP", "CD_DISCOUNT_PP", TPartyLookup::DiscountsPP, "CD_DISCOUNT", "DS_DISCOUNT",
            "TDiscountsController", "TDiscountOrm")};
    for (TPartyLookupDef& lookup : lookups)
        if (lookup.Kind == TPartyLookup::DiscountsFix || lookup.Kind == TPartyLookup::DiscountsPP)
            lookup.PercentField = QStringLiteral("PRC_DISCOUNT");
    return lookups;
}

const TPartyText LabelTexts[] = {
    {"LabelID_FISCAL", "Fiscal Id", "Id. Fiscal"},
    {"LabelHIS_CODE", "His Code", "Su Código"},
    {"LabelDS_CUSTOMER", "Name", "Nombre"},
    {"LabelDS_CONTACT", "Contact", "Contacto"},
    {"LabelADDR_LINE_1", "Address", "Dirección"},
    {"LabelADDR_LINE_2", "Address", "Dirección"},
    {"LabelCITY", "City", "Población"},
    {"LabelPROVINCE", "Province", "Provincia"},
    {"LabelPOSTAL_CODE", "Postal Code", "Cód. Postal"},
    {"LabelCOUNTRY", "Country", "País"},
    {"LabelDTE_ENTRY", "Date", "Fecha"},
    {"LabelDTE_UPDATE", "Date (since)", "Fecha (desde)"},
    {"LabelPHONE_1", "Phones", "Teléfonos"},
    {"LabelPHONE_2", "Phones", "Teléfonos"},
    {"LabelPHONE_3", "Fax", "Fax"},
    {"LabelWEB_ADDRESS", "Web Page", "Página Web"},
    {"LabelEMAIL", "email", "email"},
    {"LabelACCOUNTING", "Accounting", "Cuenta Contab."},
    {"LabelPriceSchema", "Price Schema", "Esquema de Precios"},
    {"LabelActivities", "Activity", "Actividad"},
    {"LabelZones", "Zone", "Zona"},
    {"LabelCustomerTypes", "Customer Type", "Tipo de Cliente"},
    {"LabelAgents", "Agent", "Agente"},
    {"LabelGroups", "Group", "Group"},
    {"LabelRoutes", "Route", "Ruta"},
    {"LabelCurrencies", "Currency", "Divisa"},
    {"LabelTransports", "Transport", "Transporte"},
    {"LabelTaxes", "Taxes", "Impuestos"},
    {"LabelPaymentForms", "Payment Form", "Forma de Pago"},
    {"LabelDS_BANK", "Name", "Nombre"},
    {"LabelSWIFT", "Swift", "Swift"},
    {"LabelIBAN", "IBAN", "IBAN"},
    {"LabelDiscountsPP", "% Disc.", "% Dto."},
    {"LabelDiscountsFix", "Import Disc.", "Imp. Dto."},
    {"LabelAPPLY_SURCHARGE", "Surcharge", "Recargo Equivalencia"},
    {"ExpanderBank", "Bank Data", "Datos Bancarios"},
    {"ExpanderDiscounts", "Discounts", "Descuentos"},
    {"RadioVATNational", "National", "Nacional"},
    {"RadioVATIntraUE", "Intra. UE", "Intra. UE"},
    {"RadioVATIntraUEVAT", "Intra. UE(VAT)", "Intra. UE(IVA)"},
    {"RadioVATExport", "Export", "Exportación"},
    {"RadioVATNotInformed", "Not Informed", "No Informado"},
    {"LabelACTIVE", "Active", "Active"},
    {"LabelFREIGHT_TYPE", "Freight Type", "Freight Type"},
    {"LabelACCOUNT_BLOCKED", "Account Blocked", "Account Blocked"},
    {"LabelVERIFIED_DATA", "Verified Data", "Verified Data"},
    {"LabelBILLING_PERIOD", "Billing Period", "Billing Period"},
    {"LabelGROUPING_RULE", "Grouping Rule", "Grouping Rule"},
    {"LabelMINIMUM_ORDER", "Minimum Order", "Minimum Order"},
    {"LabelBILLING_DAY_1", "Billing Day 1", "Billing Day 1"},
    {"LabelBILLING_DAY_2", "Billing Day 2", "Billing Day 2"},
    {"LabelMONTH_WO_PAYMENT_1", "Month W/O Payment 1", "Month W/O Payment 1"},
    {"LabelMONTH_WO_PAYMENT_2", "Month W/O Payment 2", "Month W/O Payment 2"},
    {"LabelPAYDAY_1", "Pay Day 1", "Pay Day 1"},
    {"LabelPAYDAY_2", "Pay Day 2", "Pay Day 2"},
    {"LabelPAYDAY_3", "Pay Day 3", "Pay Day 3"},
    {"LabelPAYDAY_4", "Pay Day 4", "Pay Day 4"},
    {"LabelBILL_TO_HEADER", "Bill to Header", "Bill to Header"},
    {"LabelCD_CUSTOMER_HEADER", "Header Code", "Header Code"},
    {"LabelAddrCD_ADDRESS_TYPE", "Address", "Dirección"},
    {"LabelAddrBY_DEFAULT", "By Default", "By Default"},
    {"LabelAddrCONTACT_PERSON", "Contact", "Contacto"},
    {"LabelAddrADDR_LINE_1", "Address", "Dirección"},
    {"LabelAddrADDR_LINE_2", "Address", "Dirección"},
    {"LabelAddrPOSTAL_CODE", "Postal Code", "Cód. Postal"},
    {"LabelAddrCITY", "City", "Población"},
    {"LabelAddrPROVINCE", "Province", "Provincia"},
    {"LabelAddrSTATE", "State", "Estado"},
    {"LabelAddrCOUNTRY", "Country", "País"},
    {"LabelAddrREMARK", "Remark", "Remark"},
    {"LabelAddrPHONE_1", "Phones", "Teléfonos"},
    {"LabelAddrWHATSAPP", "WhatsApp", "WhatsApp"},
    {"LabelAddrPHONE_2", "Phones", "Teléfonos"},
    {"LabelAddrEMAIL", "email", "email"},
};

const TPartyText TabTexts[] = {
    {"TabGeneral", "General", "General"},
    {"TabAddresses", "Addresses", "Direcciones"},
    {"TabDocuments", "Documents", "Documentos"},
};

// The grid's headers, by the labels of the same data.
const char* const GridLabels[] = {"LabelCD_CUSTOMER", "LabelID_FISCAL", "LabelDS_CUSTOMER",   "LabelCITY",
                                  "LabelPROVINCE",    "LabelCOUNTRY",   "LabelPHONE_1",       "LabelEMAIL",
                                  "LabelActivities",  "LabelZones",     "LabelCustomerTypes", "LabelRoutes"};

} // namespace

TCustomersController::TCustomersController(TSetup& ASetup)
    : TPartyController(ASetup, CustomersScreen()), FIntlCustomers(ASetup.Language()) {
    FModel = std::make_unique<TCustomersModel>(*ASetup.DBController(), ASetup.DisplayFormats(),
                                               ASetup.Language(), true);
    const TFreeFieldsController freeFields(ASetup);
    for (int number = 1; number <= 10; ++number) {
        bool exists = false;
        QString label;
        freeFields.GetFreeFValueCustomers(exists, label, number);
        FFreeFields[number - 1] = {exists, label};
    }
}

TCustomersController::~TCustomersController() = default;

std::unique_ptr<TCustomerOrm> TCustomersController::GetCustomer(const QString& ACode) {
    try {
        return FModel->LoadCustomer(ACode);
    } catch (const Exception&) {
        return std::make_unique<TCustomerOrm>(Setup().DisplayFormats());
    }
}

QString TCustomersController::SyncronizeWithAccounting(const TCustomerOrm& ACustomer) {
    const QString prefix =
        AppConfig && AppConfig->Parameters()
            ? AppConfig->Parameters()->Field(QStringLiteral("PREFIX_CUSTOMER_ACCOUNT")).AsString()
            : QString();
    return SyncronizeCustomerWithAccounting(*Setup().DBController(), Setup().DisplayFormats(), ACustomer,
                                            prefix);
}

void TCustomersController::OnClick_SincroWithAccounting() {
    PushToAccounting([this](const TCustomOrm& AEdited) {
        return SyncronizeWithAccounting(static_cast<const TCustomerOrm&>(AEdited));
    });
}

TPartyView* TCustomersController::CreatePartyView() {
    auto* view = new TCustomersView;
    for (const QString& field : BillingFields)
        view->Combos[field]->installEventFilter(this);
    for (int index = 0; index < view->RadiosVAT.size(); ++index)
        connect(view->RadiosVAT[index], &QRadioButton::clicked, this,
                [this, index] { Guard([this, index] { OnRadioVATRegimeClick(index); }); });
    connect(view->GridAddresses, &QTableWidget::currentCellChanged, this,
            [this](int ARow) { ShowAddress(ARow); });
    connect(view->BtnListAddressType, &QPushButton::clicked, this, [view] {
        TMessage::MessageFormRef(QStringLiteral("Still not implemented"), TMessageType::mtInformation,
                                 TMsgButtons{TBtnMessage::mbOK}, TDefaultBtn::dbFirst, view);
    });
    return view;
}

void TCustomersController::DefineLookups() {
    TCustomersView* view = CustomersView();
    auto lookups = std::make_unique<TPartyLookups>(*this, *FModel, LookupHost());
    for (const TPartyLookupDef& def : CustomerLookups()) {
        const bool discount = !def.PercentField.isEmpty();
        lookups->Add(def, discount ? static_cast<QWidget*>(view->GroupDiscounts) : view->TabGeneral,
                     discount ? view->DiscountsLayout : view->GeneralLookups);
    }
    SetLookups(std::move(lookups));
}

void TCustomersController::RegisterEditors() {
    TCustomersView* view = CustomersView();
    DefineLookups();
    FillBillingLists();
    QLineEdit* code = view->Edits[QStringLiteral("CD_CUSTOMER")];
    view->ModeListAdd(code, TMode::fmEdit, TValidations{TValidationType::vtNotEmpty});
    Bind(code, QStringLiteral("CD_CUSTOMER"));
    for (auto it = view->Edits.cbegin(); it != view->Edits.cend(); ++it) {
        if (it.key() == QLatin1String("CD_CUSTOMER") || it.key().startsWith(QLatin1String("FREE_FIELD")))
            continue;
        view->ModeListAdd(it.value(), it.value()->isReadOnly() ? TMode::fmReadOnly : TMode::fmEdit);
        Bind(it.value(), it.key());
    }
    for (auto it = view->Checks.cbegin(); it != view->Checks.cend(); ++it) {
        if (it.key() != QLatin1String("VERIFIED_DATA")) view->ModeListAdd(it.value(), TMode::fmEdit);
        Bind(it.value(), it.key());
    }
    for (auto it = view->Combos.cbegin(); it != view->Combos.cend(); ++it) {
        view->ModeListAdd(it.value(), TMode::fmEdit);
        Bind(it.value(), it.key());
    }
    for (QRadioButton* radio : view->RadiosVAT)
        view->ModeListAdd(radio, TMode::fmEdit);
    view->ModeListAdd(view->BtnSincroWithAccounting, TMode::fmEdit);
    GuardedConnect(view->BtnSincroWithAccounting, &QPushButton::clicked,
                   [this] { OnClick_SincroWithAccounting(); });
    view->ModeListAdd(view->BtnNewAddress, TMode::fmEdit);
    view->ModeListAdd(view->GridAddresses, TMode::fmEdit);
    view->ModeListAdd(view->ImageRefreshAddresses, TMode::fmView);
    for (QWidget* detail :
         std::initializer_list<QWidget*>{view->PairAddressType->Codes, view->PairAddressType->Descriptions,
                                         view->CheckAddrBY_DEFAULT, view->CheckAddrWHATSAPP})
        view->ModeListAdd(detail, TMode::fmReadOnly);
    for (QLineEdit* edit : std::as_const(view->AddressEdits))
        view->ModeListAdd(edit, TMode::fmReadOnly);
    view->ModeListAdd(view->ImageAcceptAddress, TMode::fmDisabled);
    view->ModeListAdd(view->ImageCancelAddress, TMode::fmDisabled);
    view->ModeListAdd(view->BtnOkAddress, TMode::fmHidden);
    FillAddressTypes();
    PlaceAndBindFreeFields(view->FreeFieldLabels, view->FreeFieldEdits, FFreeFields);
    SetUpDocuments();
}

void TCustomersController::FillBillingLists() {
    TCustomersView* view = CustomersView();
    const auto fill = [](QComboBox* ACombo, const QList<TPartyChoice>& AChoices) {
        ACombo->clear();
        for (const TPartyChoice& choice : AChoices)
            ACombo->addItem(choice.Text, choice.Code);
    };
    fill(view->Combos[QStringLiteral("BILLING_PERIOD")], FModel->BillingPeriods());
    fill(view->Combos[QStringLiteral("GROUPING_RULE")], FModel->GroupingRules());
}

// The files of the shown customer, each change stored at once.
void TCustomersController::SetUpDocuments() {
    TCustomersView* view = CustomersView();
    TCustomersModel* model = FModel.get();
    TAttachmentStore store;
    store.List = [this, model] {
        QList<TAttachmentStore::TEntry> entries;
        const QString code = ShownCode();
        if (code.isEmpty()) return entries;
        for (model->RefreshFiles(code); !model->FilesEof(); model->NextFile()) {
            const auto file = model->GetCurrentFile();
            entries.append({file->FID_FILE_CUSTOMER->AsInteger(), file->FDS_FILE_CUSTOMER->AsString(),
                            file->FDTE_INSERT->AsDateTime().date()});
        }
        return entries;
    };
    store.Exists = [this, model](const QString& AName) {
        return model->FileExistsPreviously(ShownCode(), AName);
    };
    store.Import = [this, model](const QString& APath) { model->ImportFile(ShownCode(), APath); };
    store.Replace = [this, model](const QString& APath) { model->ReplaceFile(ShownCode(), APath); };
    store.Delete = [model](qint64 AId) { model->DeleteFile(AId); };
    store.Export = [model](const QString& AFolder, qint64 AId) { return model->ExportFile(AFolder, AId); };
    store.ExportTemp = [model](const QString& AFolder, qint64 AId) {
        return model->ExportFileTemp(AFolder, AId);
    };
    view->PanelFiles->SetStore(store);
    view->PanelFiles->SetFolders(Setup().GetDocumentFolder(), Setup().GetTemporalFolder());
    view->PanelFiles->SetShowStatus([view](const QString& AText) { view->ShowMessage(AText); });
    view->ModeListAdd(view->PanelFiles, TMode::fmFixed);
}

QString TCustomersController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionCustomers;
}

void TCustomersController::SetLabelTexts() {
    TCustomersView* view = CustomersView();
    ApplyTexts(LabelTexts, TabTexts);
    view->Label(QStringLiteral("CD_CUSTOMER"))->setText(FIntlCustomers.LabelCode);
    view->BtnSincroWithAccounting->setToolTip(TIntlOldAccConnection(Setup().Language()).HintPush);
}

QStringList TCustomersController::GridHeaders() const {
    return HeadersOfLabels(GridLabels);
}

std::unique_ptr<TCustomOrm> TCustomersController::NewParty() const {
    return std::make_unique<TCustomerOrm>(Setup().DisplayFormats());
}

void TCustomersController::SetDefaults(TCustomOrm& AParty) const {
    FModel->SetDefaultValues(static_cast<TCustomerOrm&>(AParty));
}

std::unique_ptr<TCustomOrm> TCustomersController::CurrentParty() const {
    return FModel->GetCurrent();
}

void TCustomersController::Shown(const TCustomOrm* AParty) {
    RefreshAddresses(AParty ? AParty->Field(QStringLiteral("CD_CUSTOMER")).AsString() : QString());
    CustomersView()->PanelFiles->Reload();
}

void TCustomersController::RefreshAddresses(const QString& ACode) {
    QTableWidget* grid = CustomersView()->GridAddresses;
    FAddresses.clear();
    grid->clearContents();
    grid->setRowCount(0);
    ShowAddress(-1);
    if (ACode.isEmpty()) return;
    static const QStringList Columns{QStringLiteral("CD_ADDRESS_TYPE"),
                                     QStringLiteral("DS_ADDRESS_TYPE"),
                                     QStringLiteral("CONTACT_PERSON"),
                                     QStringLiteral("ADDR_LINE_1"),
                                     QStringLiteral("CITY"),
                                     QStringLiteral("PHONE_1")};
    grid->setColumnCount(static_cast<int>(Columns.size()));
    grid->setHorizontalHeaderLabels(Columns);
    for (FModel->RefreshCustAddresses(ACode); !FModel->AddressesEOF(); FModel->NextCustAddress()) {
        auto address = FModel->GetCurrentCustAddress();
        const int row = grid->rowCount();
        grid->insertRow(row);
        for (int column = 0; column < Columns.size(); ++column)
            grid->setItem(row, column, new QTableWidgetItem(address->Field(Columns[column]).AsString()));
        FAddresses.push_back(std::move(address));
    }
    if (grid->rowCount() > 0) grid->setCurrentCell(0, 0);
    ShowAddress(grid->currentRow());
}

void TCustomersController::FillAddressTypes() {
    FModel->RefreshLookup(TPartyLookup::AddressTypes);
    TQuery& types = FModel->Lookup(TPartyLookup::AddressTypes);
    TComboPair::TRows rows;
    for (; !types.Eof(); types.Next())
        rows.append({types.AsString(QStringLiteral("CD_ADDRESS_TYPE")),
                     types.AsString(QStringLiteral("DS_ADDRESS_TYPE"))});
    CustomersView()->PairAddressType->SetRows(rows);
}

void TCustomersController::ShowAddress(int ARow) {
    TCustomersView* view = CustomersView();
    const TCustAddressOrm* address =
        ARow >= 0 && ARow < static_cast<int>(FAddresses.size()) ? FAddresses[ARow].get() : nullptr;
    const auto value = [address](const QString& AField) {
        return address ? address->Field(AField).AsString() : QString();
    };
    view->PairAddressType->SetCode(value(QStringLiteral("CD_ADDRESS_TYPE")));
    view->CheckAddrBY_DEFAULT->SetFlag(value(QStringLiteral("BY_DEFAULT")));
    view->CheckAddrWHATSAPP->SetFlag(value(QStringLiteral("WHATSAPP")));
    for (auto it = view->AddressEdits.cbegin(); it != view->AddressEdits.cend(); ++it)
        it.value()->setText(value(it.key()));
}

void TCustomersController::ShowExtras(const TCustomOrm* AParty) {
    const QString regime = AParty ? AParty->Field(QStringLiteral("VAT_REGIME")).AsString() : QString();
    const QList<QRadioButton*>& radios = CustomersView()->RadiosVAT;
    const qsizetype index = VATRegimes.indexOf(regime);
    radios[index < 0 ? radios.size() - 1 : index]->setChecked(true);
}

// A click changes the edited customer only while editing and only for the radio now checked.
void TCustomersController::OnRadioVATRegimeClick(int AIndex) {
    if (!Editing() || !CustomersView()->RadiosVAT[AIndex]->isChecked()) return;
    TOrmField& field = EditItem()->Field(QStringLiteral("VAT_REGIME"));
    const QString& regime = VATRegimes[AIndex];
    regime.isEmpty() ? field.Clear() : field.SetAsString(regime);
}

QWidget* TCustomersController::CodeEditor() const {
    return CustomersView()->Edits[QStringLiteral("CD_CUSTOMER")];
}

QWidget* TCustomersController::NameEditor() const {
    return CustomersView()->Edits[QStringLiteral("DS_CUSTOMER")];
}

QWidget* TCustomersController::GeneralTab() const {
    return CustomersView()->TabGeneral;
}

QString TCustomersController::LookupRefusal(const TPartyLookupDef& ADef, const QString& ACode,
                                            const TCustomOrm* APicked) {
    if (ADef.Kind == TPartyLookup::PriceSchemas && APicked) {
        FModel->RefreshPriceSchemas();
        if (APicked->Field(QStringLiteral("APPLY_TO")).AsString() == QLatin1String("P"))
            return QString::fromUtf8("Sólo se adminten Esquemas que no sean de Compras.");
    }
    if (ADef.Kind != TPartyLookup::Agents && ADef.Kind != TPartyLookup::Groups) return {};
    // A dropped card tells only its code: the group list says whether it is a group.
    const bool isGroup = APicked ? APicked->Field(QStringLiteral("IS_GROUP")).AsString() == Yes
                                 : FModel->LookupCodes(TPartyLookup::Groups).contains(ACode);
    if (ADef.Kind == TPartyLookup::Agents && isGroup)
        return QStringLiteral("No puede asignar Agente con la indicación de \"Es Grupo\" Activada");
    if (ADef.Kind == TPartyLookup::Groups && !isGroup)
        return QStringLiteral("Debe asignar un Agente con la indicación de \"Es Grupo\" Activada");
    return {};
}

// Delete on a billing list clears its column while editing.
bool TCustomersController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete &&
        CustomersView())
        for (const QString& field : BillingFields)
            if (CustomersView()->Combos.value(field) == AWatched) {
                if (Editing()) {
                    EditItem()->Field(field).Clear();
                    CustomersView()->Combos[field]->setCurrentIndex(-1);
                }
                return true;
            }
    return TPartyController::eventFilter(AWatched, AEvent);
}
