#include "ControllerCustomers.h"

#include "ControllerFreeFields.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "ModelOldAccConnection.h"
#include "ScriptEngine.h"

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

TPartyScreenDef CustomersScreen() {
    TPartyScreenDef def =
        TradePartyScreen(TAppModule::amCustomers, QStringLiteral("CUSTOMER"), QStringLiteral("TCustomerOrm"),
                         QStringLiteral("Cliente"), TAppModule::amCustomer_Types);
    def.LookupModules.append({TAppModule::amAgents, TPartyLookup::Groups});
    return def;
}

// The trade party's lookups with the group of agents after the agent.
QList<TPartyLookupDef> CustomerLookups() {
    QList<TPartyLookupDef> lookups =
        TradePartyLookups(QStringLiteral("CUSTOMER"), QStringLiteral("CustomerTypes"),
                          QStringLiteral("TCustomerTypesController"), QStringLiteral("TCustomerTypeOrm"));
    TPartyLookupDef groups = lookups[4];
    groups.Name = QStringLiteral("Groups");
    groups.Column = QStringLiteral("CD_GROUP");
    groups.Kind = TPartyLookup::Groups;
    lookups.insert(5, groups);
    return lookups;
}

const TPartyText LabelTexts[] = {
    {"LabelDS_CUSTOMER", "Name", "Nombre"},
    {"LabelCustomerTypes", "Customer Type", "Tipo de Cliente"},
    {"LabelGroups", "Group", "Group"},
    {"LabelDS_BANK", "Name", "Nombre"},
    {"LabelAPPLY_SURCHARGE", "Surcharge", "Recargo Equivalencia"},
    {"LabelACCOUNT_BLOCKED", "Account Blocked", "Account Blocked"},
    {"LabelVERIFIED_DATA", "Verified Data", "Verified Data"},
    {"LabelBILLING_DAY_1", "Billing Day 1", "Billing Day 1"},
    {"LabelBILLING_DAY_2", "Billing Day 2", "Billing Day 2"},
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
    {"TabAddresses", "Addresses", "Direcciones"},
};

// The grid's headers, by the labels of the same data.
const char* const GridLabels[] = {"LabelCD_CUSTOMER", "LabelID_FISCAL", "LabelDS_CUSTOMER",   "LabelCITY",
                                  "LabelPROVINCE",    "LabelCOUNTRY",   "LabelPHONE_1",       "LabelEMAIL",
                                  "LabelActivities",  "LabelZones",     "LabelCustomerTypes", "LabelRoutes"};

} // namespace

TCustomersController::TCustomersController(TSetup& ASetup)
    : TTradePartyController(ASetup, CustomersScreen()), FIntlCustomers(ASetup.Language()) {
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
    return SyncronizeCustomerWithAccounting(*Setup().DBController(), Setup().DisplayFormats(), ACustomer,
                                            EnterpriseParameter(QStringLiteral("PREFIX_CUSTOMER_ACCOUNT")));
}

QString TCustomersController::PushParty(const TCustomOrm& AEdited) {
    return SyncronizeWithAccounting(static_cast<const TCustomerOrm&>(AEdited));
}

TTradePartyView* TCustomersController::CreateTradeView() {
    auto* view = new TCustomersView;
    connect(view->GridAddresses, &QTableWidget::currentCellChanged, this,
            [this](int ARow) { ShowAddress(ARow); });
    connect(view->BtnListAddressType, &QPushButton::clicked, this, [view] {
        TMessage::MessageFormRef(QStringLiteral("Still not implemented"), TMessageType::mtInformation,
                                 TMsgButtons{TBtnMessage::mbOK}, TDefaultBtn::dbFirst, view);
    });
    connect(view->BtnExecuteScript, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_BtnExecuteScript(); }); });
    return view;
}

void TCustomersController::RegisterEditors() {
    TCustomersView* view = CustomersView();
    FillBillingLists(FModel->BillingPeriods(), FModel->GroupingRules());
    RegisterTradeEditors(CustomerLookups(), {QStringLiteral("VERIFIED_DATA")}, FFreeFields,
                         AttachmentsOf(*FModel));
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
}

void TCustomersController::OnClick_BtnExecuteScript() {
    TCustomersView* view = CustomersView();
    TScriptEngine engine;
    engine.AddVariable(QStringLiteral("locCliente"), QStringLiteral("String"));
    engine.AddFunction(
        QStringLiteral("procedure ShowMessage(Msg: String);"), [view](const QList<TScriptValue>& AArgs) {
            TMessage::MessageFormRef(AArgs.value(0).ToString(), TMessageType::mtInformation,
                                     TMsgButtons{TBtnMessage::mbOK}, TDefaultBtn::dbFirst, view);
            return TScriptValue();
        });
    if (engine.Compile(QStringLiteral("begin ShowMessage(locCliente); end.")) &&
        engine.SetValue(QStringLiteral("locCliente"), view->Edits[QStringLiteral("CD_CUSTOMER")]->text()) &&
        engine.Execute())
        return;
    view->ShowMessage(engine.LastError().Text());
}

QString TCustomersController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionCustomers;
}

void TCustomersController::SetLabelTexts() {
    TCustomersView* view = CustomersView();
    FIntlCustomers.ChangeLanguage(Setup().Language());
    ApplyTradeTexts();
    ApplyTexts(LabelTexts, TabTexts);
    view->BtnExecuteScript->setText(QStringLiteral("BtnExecuteScript"));
    view->Label(QStringLiteral("CD_CUSTOMER"))->setText(FIntlCustomers.LabelCode);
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
    TTradePartyController::Shown(AParty);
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
