#include "ControllerEventsCol.h"

#include "Corvelan.Clock.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.Query.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "DocumentLinesEditing.h"
#include "ModelCustomers.h"
#include "ORMBankEnterprise.h"
#include "ViewEventsCol.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString Id = QStringLiteral("ID_EVT_COL");
const QString Number = QStringLiteral("NM_EVT_COL");
const QString SeriesColumn = QStringLiteral("CD_SERIES");
const QString CustomerClass = QStringLiteral("TCustomerOrm");
const QString BankClass = QStringLiteral("TBankEnterpriseOrm");
const QString BanksKey = QStringLiteral("BANKS_ENTERPRISE");

// The customer's columns a receivable copies, in the order they are copied.
const char* const CopiedCustomerColumns[] = {
    "ID_FISCAL",   "CD_CUSTOMER", "HIS_CODE", "DS_CUSTOMER", "ADDR_LINE_1", "ADDR_LINE_2", "CITY",
    "PROVINCE",    "STATE",       "COUNTRY",  "POSTAL_CODE", "PHONE_1",     "PHONE_2",     "PHONE_3",
    "WEB_ADDRESS", "EMAIL",       "CD_AGENT", "CD_CURRENCY", "SWIFT",       "IBAN"};

void CopyOrClear(TCustomOrm& ATarget, const QString& AColumn, const TOrmField* AValue) {
    TOrmField* target = ATarget.FindField(AColumn);
    if (!target) return;
    if (!AValue || AValue->IsNull())
        target->Clear();
    else
        target->SetAsString(AValue->AsString());
}

// A lookup of the header: the list of that key of the model and the screen it is picked from.
TPartyLookupDef Lookup(const char* AName, const char* AColumn, TPartyLookup AKind, const char* ACodeField,
                       const char* ADescription, const char* APicker, const char* ARecord,
                       const char* AButton) {
    return TPartyLookupDef{QLatin1String(AName),
                           QLatin1String(AColumn),
                           AKind,
                           QLatin1String(ACodeField),
                           QLatin1String(ADescription),
                           QLatin1String(APicker),
                           QLatin1String(ACodeField),
                           QLatin1String(ARecord),
                           QString(),
                           QString(),
                           QLatin1String(AButton)};
}

// The model's list behind each lookup.
QString ListKey(const QString& ALookup) {
    if (ALookup == QLatin1String("Agent")) return QStringLiteral("AGENTS");
    if (ALookup == QLatin1String("Currency")) return QStringLiteral("CURRENCIES");
    if (ALookup == QLatin1String("EventType")) return QStringLiteral("EVENT_TYPES");
    return BanksKey;
}

// "Convertir en Factura": no conversion of a receivable is registered, so it stays disabled.
class TEvtColInvoiceConversion final : public TDocumentConversion {
public:
    QString MenuText() const override { return QStringLiteral("Convertir en Factura"); }
    bool Available() const override {
        return DocumentConversions::Find(QStringLiteral("EventCollectionToInvoiceSls")) != nullptr;
    }
    QString BlockingMessage(const QString&) const override { return {}; }
    QStringList Questions(const QString&) const override { return {}; }
    QString NotReadyMessage(const QString&) const override { return {}; }
    TIdDocument Convert(const QString&, const QString&) override {
        throw Exception(QStringLiteral("A receivable is not converted"));
    }
};

// The form's labels, in Spanish in every language.
const TControlText Labels[] = {
    {"LabelSeries", "Serie/Nº", "Serie/Nº"},
    {"LabelNumber", "", ""},
    {"LabelDate", "Fecha Expedición:", "Fecha Expedición:"},
    {"LabelDueDate", "Fecha Vencimiento:", "Fecha Vencimiento:"},
    {"LabelCustomer", "Código", "Código"},
    {"LabelName", "Nombre", "Nombre"},
    {"LabelAmount", "Importe", "Importe"},
    {"LabelRemittance", "Remesa", "Remesa"},
    {"LabelHisCode", "Su Código", "Su Código"},
    {"LabelIdFiscal", "Id. Fiscal.", "Id. Fiscal."},
    {"LabelHisDocument", "Su Documento", "Su Documento"},
    {"LabelHisDate", "Su Fecha", "Su Fecha"},
    {"LabelRefDocument", "Referencia Documento", "Referencia Documento"},
    {"LabelDateDocument", "Fecha Documento: ", "Fecha Documento: "},
    {"LabelAddress", "Dirección", "Dirección"},
    {"LabelAddress2", "", ""},
    {"LabelCity", "Población", "Población"},
    {"LabelProvince", "Provincia", "Provincia"},
    {"LabelPostalCode", "Cod. Postal", "Cod. Postal"},
    {"LabelCountry", "País", "País"},
    {"LabelPhones", "Teléfonos", "Teléfonos"},
    {"LabelPhone2", "", ""},
    {"LabelPhone3", "", ""},
    {"LabelWebPage", "Página web", "Página web"},
    {"LabelEmail", "email", "email"},
    {"LabelAccounting", "Cta. Contable", "Cta. Contable"},
    {"LabelSwift", "Cuenta Cliente", "Cuenta Cliente"},
    {"LabelIban", "", ""},
    {"LabelEmpSwift", "Nuestra Cuenta", "Nuestra Cuenta"},
    {"LabelEmpIban", "", ""},
    {"LabelEventType", "Tipo de Cobro", "Tipo de Cobro"},
    {"LabelAgent", "Agente", "Agente"},
    {"LabelCurrency", "Divisa", "Divisa"},
    {"LabelBankEnterprise", "Banco", "Banco"},
    {"LabelCurrentState", "Estado Actual", "Estado Actual"},
    {"ExpanderPreviousStates", "Mostrar Estados Anteriores", "Mostrar Estados Anteriores"},
    {"TabGeneral", "General", "General"},
    {"TabFiles", "Documentos", "Documentos"},
};

} // namespace

TEvtColDrop EvtColDropOf(const QString& ATarget, const QString& AClass, bool AOverLookup, bool AEditing) {
    if (!AEditing || AOverLookup) return TEvtColDrop::None;
    if (AClass == CustomerClass &&
        (ATarget == QLatin1String("TabControlDetails") || ATarget == QLatin1String("PanelHeader")))
        return TEvtColDrop::Customer;
    if (AClass == BankClass &&
        (ATarget == QLatin1String("EditEMP_SWIFT") || ATarget == QLatin1String("EditEMP_IBAN")))
        return TEvtColDrop::BankEnterprise;
    return TEvtColDrop::None;
}

TEventsColController::TEventsColController(TSetup& ASetup)
    : TCustomDocumentsController(ASetup, EvtColKind(), TAppModule::amEventsCollection),
      FModel(std::make_unique<TEventsColModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)) {
    FModel->Language = ASetup.Language();
    FFilterLookups = std::make_unique<TFilterDocsSlsLookups>(*ASetup.DBController(), Kind().Code(),
                                                             ReceivablesFilterColumnTable());
    FFilterLookups->SetStatement(TFilterLookup::flHisBanks,
                                 TEventsColModel::LookupSQL(QStringLiteral("FILTER_HIS_BANKS")));
    FFilterLookups->SetStatement(TFilterLookup::flBanks,
                                 TEventsColModel::LookupSQL(QStringLiteral("FILTER_OUR_BANKS")));
    FFilterLookups->SetStatement(TFilterLookup::flEventTypes,
                                 TEventsColModel::LookupSQL(QStringLiteral("FILTER_EVENT_TYPES")));
}

TEventsColController::~TEventsColController() = default;

TEventsColView* TEventsColController::EventsColView() const {
    return static_cast<TEventsColView*>(View());
}

TDocumentView* TEventsColController::NewView() const {
    return new TEventsColView;
}

QString TEventsColController::Caption() const {
    return Text("Events Collection", "Eventos de Cobro");
}

std::vector<TCustomDocumentsController::TConversionCommand> TEventsColController::ConversionCommands() {
    std::vector<TConversionCommand> commands;
    commands.push_back(
        {QStringLiteral("MenuItemConvertToInvoice"), std::make_unique<TEvtColInvoiceConversion>()});
    return commands;
}

// The model

std::unique_ptr<THeaderOrm> TEventsColController::NewDocument() const {
    return std::make_unique<TEventCollectionOrm>(Setup().DisplayFormats());
}

TQuery& TEventsColController::SearchList(const QString& AText) {
    FStateDescriptions = FModel->StateDescriptions();
    FModel->ExecuteSearch(AText);
    return FModel->List();
}

QList<TDocumentColumn> TEventsColController::ListColumns() const {
    return {{Id, QStringLiteral("Id"), QStringLiteral("Id"), 0},
            {SeriesColumn, QStringLiteral("Series"), QStringLiteral("Serie"), 50},
            {Number, QStringLiteral("Number"), QStringLiteral("Número"), 70},
            {QStringLiteral("DTE_EVT_COL"), QStringLiteral("Date"), QStringLiteral("Fecha"), 80},
            {QStringLiteral("DTE_DUE"), QStringLiteral("Due date"), QStringLiteral("Vencimiento"), 80},
            {QStringLiteral("CD_CUSTOMER"), QStringLiteral("Customer"), QStringLiteral("Cliente"), 80},
            {QStringLiteral("DS_CUSTOMER"), QStringLiteral("Name"), QStringLiteral("Nombre"), 220},
            {QStringLiteral("IMP_EVENT"), QStringLiteral("Amount"), QStringLiteral("Importe"), 90},
            {QStringLiteral("ID_REM_SLS"), QStringLiteral("Remittance"), QStringLiteral("Remesa"), 70},
            {QStringLiteral("CD_DOC_STATE"), QStringLiteral("State"), QStringLiteral("Estado"), 80,
             // As the other lists show it: the state's description.
             [this](const QVariant& ACode) {
                 const QString code = ACode.toString().trimmed();
                 return FStateDescriptions.value(code, code);
             }}};
}

void TEventsColController::LoadDocument(const QString& AId, THeaderOrm& ADocument) {
    if (!FModel->Store().Load(AId, ADocument))
        throw Exception(QStringLiteral("Original document not found! ") + AId);
}

void TEventsColController::SetDefaultValues(THeaderOrm& ADocument) {
    auto& receivable = static_cast<TEventCollectionOrm&>(ADocument);
    FModel->SetDefaultValues(receivable);
    WriteInEdit(ADocument, [&] {
        ADocument.Field(Id).SetAsString(TfwTools::GetNewDocID());
        ADocument.Field(QStringLiteral("CD_DOC_STATE")).SetAsString(Workflow().GetInitialState());
        ADocument.Field(QStringLiteral("DTE_EVT_COL"))
            .SetAsDateTime(QDateTime(TClock::Current().Now().date(), QTime(0, 0)));
    });
    SetNewSerialNumber(ADocument, ADocument.Field(SeriesColumn).AsString());
}

void TEventsColController::SetNewSerialNumber(THeaderOrm& ADocument, const QString& ASeries) {
    const int number = Series().GetNextNumber(ASeries);
    WriteInEdit(ADocument, [&] {
        if (ADocument.Field(Id).IsNull()) ADocument.Field(Id).SetAsString(TfwTools::GetNewDocID());
        if (ASeries.isEmpty())
            ADocument.Field(SeriesColumn).Clear();
        else
            ADocument.Field(SeriesColumn).SetAsString(ASeries);
        if (number < 0)
            ADocument.Field(Number).Clear();
        else
            ADocument.Field(Number).SetAsInteger(number);
    });
}

QString TEventsColController::SaveDocument(THeaderOrm& ADocument, bool AIsNew, bool ASeriesChanged) {
    const qint64 shown = ADocument.Field(Number).AsInteger();
    FModel->Language = Setup().Language();
    const int stored = FModel->SaveDocument(Series(), static_cast<TEventCollectionOrm&>(ADocument),
                                            AcceptNumbering(AIsNew, ASeriesChanged), AIsNew);
    return NumberChangedMessage(shown, stored, Setup().Language());
}

QString TEventsColController::ReferencingTable(const QString& AId) {
    TDBIntegrity* integrity = FModel->DBIntegrity();
    integrity->ClearOriginalValues();
    integrity->AddOriginalValue(AId);
    return integrity->IsReferenced() ? integrity->LastTableName() : QString();
}

void TEventsColController::CloneFiles(const QString& AOrigin, const QString& ADestiny) {
    FModel->CloneFiles(AOrigin, ADestiny);
}

std::unique_ptr<TDocumentLinesEditing> TEventsColController::NewLinesEditing(THeaderOrm& ADocument) {
    return std::make_unique<TDocumentLinesEditing>(Kind(), ADocument, Setup().Language());
}

// The header

void TEventsColController::RegisterHeader() {
    TEventsColView* view = EventsColView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    Series().SetOnShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    // The customer is checked first.
    view->ModeListAdd(view->EditCD_CUSTOMER, TMode::fmReadOnly, mandatory);
    BindShown(view->EditCD_CUSTOMER, QStringLiteral("CD_CUSTOMER"));
    view->ModeListAdd(view->BtnListCustomers, TMode::fmEdit);
    view->ModeListAdd(view->EditCD_SERIES, TMode::fmReadOnly, mandatory);
    BindShown(view->EditCD_SERIES, SeriesColumn);
    view->ModeListAdd(view->BtnSelectSeries, TMode::fmEdit);
    struct THeaderEdit {
        QLineEdit* Edit;
        const char* Column;
        bool Mandatory;
    };
    for (const THeaderEdit& header : {THeaderEdit{view->EditNM_EVT_COL, "NM_EVT_COL", true},
                                      THeaderEdit{view->EditDTE_EVT_COL, "DTE_EVT_COL", true},
                                      THeaderEdit{view->EditDTE_DUE, "DTE_DUE", true},
                                      THeaderEdit{view->EditDS_CUSTOMER, "DS_CUSTOMER", false},
                                      THeaderEdit{view->EditIMP_EVENT, "IMP_EVENT", false}}) {
        view->ModeListAdd(header.Edit, TMode::fmEdit, header.Mandatory ? mandatory : TValidations{});
        Bind(header.Edit, QLatin1String(header.Column));
    }
    view->ModeListAdd(view->EditID_REM_SLS, TMode::fmReadOnly);
    BindShown(view->EditID_REM_SLS, QStringLiteral("ID_REM_SLS"));
    DefineLookups();
    view->AddBankRows();
    for (auto it = view->GeneralEdits().cbegin(); it != view->GeneralEdits().cend(); ++it) {
        view->ModeListAdd(it.value(), TMode::fmEdit);
        Bind(it.value(), it.key());
    }
    FLookups->RegisterModes(*view);
    connect(view->BtnListCustomers, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_ListCustomers(); }); });
    connect(view->BtnSelectSeries, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_BtnSelectSerie(); }); });
    FDropTargets = {view->TabControlDetails, view->PanelHeader, view->EditEMP_SWIFT, view->EditEMP_IBAN};
    for (QWidget* target : FDropTargets) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
    view->TabControlDetails->setCurrentWidget(view->TabGeneral);
}

void TEventsColController::DefineLookups() {
    TEventsColView* view = EventsColView();
    TPartyLookups::THost host = HeaderLookupHost([this](const QString& AColumn, const QString& ACode) {
        SetLookupColumn(AColumn, ACode);
        return true;
    });
    FLookups = std::make_unique<TPartyLookups>(
        *this, [this](const TPartyLookupDef& ADef) -> TQuery& { return LookupRows(ListKey(ADef.Name)); },
        std::move(host));
    const TPartyLookupDef lookups[] = {
        Lookup("EventType", "CD_EVENT_TYPE", TPartyLookup::Groups, "CD_EVENT_TYPE", "CD_EVENT_TYPE",
               "TEventTypesController", "TEventTypeOrm", "BtnListEventTypes"),
        Lookup("Agent", "CD_AGENT", TPartyLookup::Agents, "CD_AGENT", "DS_AGENT", "TAgentsController",
               "TAgentOrm", "BtnListAgents"),
        Lookup("Currency", "CD_CURRENCY", TPartyLookup::Currencies, "CD_CURRENCY", "DS_CURRENCY",
               "TCurrenciesController", "TCurrencyOrm", "BtnListCurrencies"),
        // Our account by its IBAN; its SWIFT goes with it (SetLookupColumn).
        Lookup("BankEnterprise", "EMP_IBAN", TPartyLookup::Warehouses, "IBAN", "DS_BANK",
               "TBanksEnterpriseController", "", "BtnListBanksEnterprise")};
    for (const TPartyLookupDef& def : lookups) {
        TPartyLookups::TLookup& lookup = FLookups->Add(def, view->TabGeneral, view->LookupsLayout());
        // An event type is a code alone.
        if (def.Name == QLatin1String("EventType")) lookup.Pair->Descriptions->hide();
    }
    FLookups->RefreshAll();
}

TQuery& TEventsColController::LookupRows(const QString& AKey) {
    std::unique_ptr<TQuery>& rows = FLookupRows[AKey];
    rows = FModel->OpenLookup(AKey);
    return *rows;
}

std::unique_ptr<TCustomOrm> TEventsColController::FindBank(const QString& AColumn, const QString& AValue) {
    if (AValue.isEmpty()) return nullptr;
    for (TQuery& banks = LookupRows(BanksKey); !banks.Eof(); banks.Next()) {
        if (banks.AsString(AColumn) != AValue) continue;
        auto bank = std::make_unique<TBankEnterpriseOrm>(Setup().DisplayFormats());
        bank->New();
        TDBCustomModel::CopyRow(banks, *bank);
        bank->Post();
        return bank;
    }
    return nullptr;
}

void TEventsColController::SetLookupColumn(const QString& AColumn, const QString& ACode) {
    if (AColumn == QLatin1String("EMP_IBAN")) {
        if (const auto bank = FindBank(QStringLiteral("IBAN"), ACode)) {
            SetBankEnterprise(*bank);
            return;
        }
    }
    ChangeHeader([&](THeaderOrm& AHeader) {
        if (ACode.isEmpty())
            AHeader.Field(AColumn).Clear();
        else
            AHeader.Field(AColumn).SetAsString(ACode);
    });
}

void TEventsColController::SetCustomer(const TCustomOrm& ACustomer) {
    ChangeHeader([&](THeaderOrm& AHeader) {
        for (const char* column : CopiedCustomerColumns)
            CopyOrClear(AHeader, QLatin1String(column), ACustomer.FindField(QLatin1String(column)));
    });
}

void TEventsColController::SetBankEnterprise(const TCustomOrm& ABank) {
    ChangeHeader([&](THeaderOrm& AHeader) {
        CopyOrClear(AHeader, QStringLiteral("EMP_SWIFT"), ABank.FindField(QStringLiteral("SWIFT")));
        CopyOrClear(AHeader, QStringLiteral("EMP_IBAN"), ABank.FindField(QStringLiteral("IBAN")));
    });
}

void TEventsColController::OnClick_ListCustomers() {
    if (!Editing()) return;
    OpenPickerScreen(QStringLiteral("TCustomersController"), QStringLiteral("CD_CUSTOMER"),
                     EditDocument()->Field(QStringLiteral("CD_CUSTOMER")).AsString(),
                     [this](TCustomOrm* ACustomer) {
                         if (!ACustomer || !Editing()) return;
                         SetCustomer(*ACustomer);
                         BringToFront();
                         EventsColView()->GeneralEdit(QStringLiteral("HIS_DOCUMENT"))->setFocus();
                     });
}

void TEventsColController::SetKindTexts() {
    ApplyTexts(Labels, std::size(Labels));
}

void TEventsColController::FillCard(TDocumentCard& ACard, const THeaderOrm& ADocument) const {
    const auto text = [&ADocument](const char* AField) {
        return ADocument.Field(QLatin1String(AField)).DisplayText();
    };
    ACard.SetText(QStringLiteral("textSERIE"), text("CD_SERIES"));
    ACard.SetText(QStringLiteral("textNUM_DOC"), text("NM_EVT_COL"));
    ACard.SetText(QStringLiteral("textFECHA"), text("DTE_EVT_COL"));
    ACard.SetText(QStringLiteral("textCD_CLIENTE"),
                  text("CD_CUSTOMER") + QStringLiteral("     -     ") + text("DS_CUSTOMER"));
    ACard.SetText(QStringLiteral("textNIF"), text("ID_FISCAL"));
    ACard.SetText(QStringLiteral("textTELEFONO"), text("PHONE_1"));
    ACard.SetText(QStringLiteral("textEMAIL"), text("EMAIL"));
    ACard.SetText(QStringLiteral("textREMESA"), text("ID_REM_SLS"));
    ACard.SetText(QStringLiteral("textIMP_COBRO"), text("IMP_EVENT"));
}

void TEventsColController::HeaderShown(const THeaderOrm* ADocument) {
    if (FLookups) FLookups->ShowColumns();
    if (!ADocument || Editing()) return;
    EventsColView()->EditDS_DOC_STATE->setText(
        FModel->StateDescription(ADocument->Field(QStringLiteral("CD_DOC_STATE")).AsString()));
}

void TEventsColController::NewStarted() {
    TEventsColView* view = EventsColView();
    if (EnterpriseParameter(QStringLiteral("SHOW_CUSTOMER_LIST_AUTO")).trimmed() == QLatin1String("Y"))
        OnClick_ListCustomers();
    else
        view->BtnListCustomers->setFocus();
}

QWidget* TEventsColController::PartyEditor() const {
    return nullptr;
}

QWidget* TEventsColController::ReferencedFocus() const {
    return EventsColView()->GeneralEdit(QStringLiteral("HIS_DOCUMENT"));
}

QWidget* TEventsColController::NumberEditor() const {
    return EventsColView()->EditNM_EVT_COL;
}

QWidget* TEventsColController::SeriesButton() const {
    return EventsColView()->BtnSelectSeries;
}

void TEventsColController::MessageListener(int ASenderID, int AMessageID) {
    TCustomDocumentsController::MessageListener(ASenderID, AMessageID);
    // A catalogue of the header changed a row: its list is read again.
    static const QList<TAppModule> catalogues{TAppModule::amEvent_Types, TAppModule::amAgents,
                                              TAppModule::amCurrencies, TAppModule::amBanksEnterprise};
    if (AMessageID == TControllersManager::MsgRowChanged && FLookups &&
        catalogues.contains(static_cast<TAppModule>(ASenderID)))
        FLookups->RefreshAll();
}

// Dropped records

void TEventsColController::Dropped(TEvtColDrop ADrop, const QString& AKey) {
    if (ADrop == TEvtColDrop::BankEnterprise) {
        if (const auto bank = FindBank(QStringLiteral("CD_BANK"), AKey)) SetBankEnterprise(*bank);
        return;
    }
    if (!FCustomers)
        FCustomers = std::make_unique<TCustomersModel>(*Setup().DBController(), Setup().DisplayFormats(),
                                                       Setup().Language(), false);
    const auto customer = static_cast<TCustomersModel&>(*FCustomers).GetCurrent(AKey);
    if (!customer || customer->Field(QStringLiteral("CD_CUSTOMER")).IsNull()) {
        DocumentView()->ShowMessage(Text("The customer indicated not is in the database",
                                         "El cliente indicado no está en la base de datos"));
        return;
    }
    SetCustomer(*customer);
}

bool TEventsColController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (FDropTargets.contains(AWatched)) {
        auto* target = static_cast<QWidget*>(AWatched);
        const auto dropOf = [this, target](const QString& AClass, const QPoint& APosition) {
            // A drop a lookup or our bank's edits refused comes on to the details around them.
            bool overLookup = false;
            for (QWidget* under = target->childAt(APosition); under && under != target;
                 under = under->parentWidget())
                if (qobject_cast<TComboPair*>(under) || FDropTargets.contains(under)) overLookup = true;
            return EvtColDropOf(target->objectName(), AClass, overLookup, Editing());
        };
        if (RecordMime::FilterDrop(
                AEvent,
                [dropOf](const QString& AClass, const QString&, const QPoint& APosition) {
                    return dropOf(AClass, APosition) != TEvtColDrop::None;
                },
                // Taken only where it was accepted, so never over a lookup.
                [this, target](const QString& AClass, const QString& AKey) {
                    const TEvtColDrop drop = EvtColDropOf(target->objectName(), AClass, false, Editing());
                    Guard([&] { Dropped(drop, AKey); });
                }))
            return true;
    }
    return TCustomDocumentsController::eventFilter(AWatched, AEvent);
}
