#include "ControllerSettlCommissions.h"

#include "ControllerLinSettlCommissions.h"
#include "ControllerPricedDocuments.h"
#include "Corvelan.Clock.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "DMSettlCommissions.h"
#include "IntlSettlCommissions.h"
#include "ModelAgents.h"
#include "ModelCustomers.h"
#include "ModelTaxes.h"
#include "ViewLinesSettlCommissions.h"
#include "ViewSettlCommissions.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString AgentsScreen = QStringLiteral("TAgentsController");
const QString AgentClass = QStringLiteral("TAgentOrm");
const QString CustomersScreen = QStringLiteral("TCustomersController");
const QString CustomerClass = QStringLiteral("TCustomerOrm");

TSettlCommissionOrm& Settlement(THeaderOrm& ADocument) {
    return static_cast<TSettlCommissionOrm&>(ADocument);
}

// A conversion the settlement's convert menu names but no kind makes: shown disabled.
class TNoConversion : public TDocumentConversion {
public:
    explicit TNoConversion(QString AText) : FText(std::move(AText)) {}
    QString MenuText() const override { return FText; }
    bool Available() const override { return false; }
    QString BlockingMessage(const QString&) const override { return {}; }
    QStringList Questions(const QString&) const override { return {}; }
    QString NotReadyMessage(const QString&) const override { return {}; }
    TIdDocument Convert(const QString&, const QString&) override { return {}; }

private:
    QString FText;
};

// The lookup lists of the header by the model's keys.
QString LookupKey(TPartyLookup AKind) {
    switch (AKind) {
    case TPartyLookup::Taxes:
        return QStringLiteral("TAXES");
    case TPartyLookup::PaymentForms:
        return DMSettlCommissions::PaymentFormsKey;
    case TPartyLookup::Currencies:
        return QStringLiteral("CURRENCIES");
    case TPartyLookup::Categories:
        return QStringLiteral("CATEGORIES");
    default:
        return QStringLiteral("CONTRACT_TYPES");
    }
}

} // namespace

TSettlCommissionsController::TSettlCommissionsController(TSetup& ASetup)
    : TCustomDocumentsController(ASetup, SttCmmKind(), TAppModule::amSettleCommissions),
      FModel(
          std::make_unique<TSettlCommissionsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)) {
    FModel->Language = ASetup.Language();
    SetLineWindow(FLineWindow,
                  [this](TLineFormAction AAction, int ALine) { OpenLineWindow(AAction, ALine); });
}

// The line window goes while the drop targets it is checked against still stand.
TSettlCommissionsController::~TSettlCommissionsController() {
    CloseLineForm();
}

// The model's side

std::unique_ptr<THeaderOrm> TSettlCommissionsController::NewDocument() const {
    return std::make_unique<TSettlCommissionOrm>(Setup().DisplayFormats());
}

TQuery& TSettlCommissionsController::SearchList(const QString& AText) {
    FModel->ExecuteSearch(AText);
    return FModel->List();
}

QList<TDocumentColumn> TSettlCommissionsController::ListColumns() const {
    return TIntlSettlCommissions::ListColumns();
}

void TSettlCommissionsController::LoadDocument(const QString& AId, THeaderOrm& ADocument) {
    FModel->Store().Load(AId, ADocument);
}

void TSettlCommissionsController::LoadLines(const QString& AId, THeaderOrm& ADocument) {
    FModel->Store().LoadLines(AId, ADocument);
}

void TSettlCommissionsController::SetDefaultValues(THeaderOrm& ADocument) {
    FModel->SetDefaultValues(Settlement(ADocument));
    ADocument.Field(QStringLiteral("CD_DOC_STATE")).SetAsString(Workflow().GetInitialState());
    SetNewSerialNumber(ADocument, ADocument.Field(QStringLiteral("CD_SERIES")).AsString());
    ADocument.Field(Kind().DateColumn())
        .SetAsDateTime(QDateTime(TClock::Current().Now().date(), QTime(0, 0)));
}

bool TSettlCommissionsController::BusinessRulesValidate(THeaderOrm& ADocument) {
    return FModel->BusinessRulesValidate(Settlement(ADocument));
}

QString TSettlCommissionsController::SaveDocument(THeaderOrm& ADocument, bool AIsNew, bool ASeriesChanged) {
    const qint64 shown = ADocument.Field(Kind().NumberColumn()).AsInteger();
    const TNumbering numbering = AIsNew || ASeriesChanged ? TNumbering::nmFix : TNumbering::nmKeep;
    FModel->Language = Setup().Language();
    const int stored = FModel->SaveDocument(Series(), Settlement(ADocument), numbering, AIsNew);
    if (stored == shown) return {};
    return Text("The number finally assigned differs from the assigned initally",
                "El número finalmente asignado no coincide con el número inicial");
}

void TSettlCommissionsController::DeleteDocument(const QString& AId) {
    TSettlCommissionOrm document(Setup().DisplayFormats());
    document.Field(Kind().IdColumn()).SetAsString(AId);
    FModel->DeleteDocument(document);
}

void TSettlCommissionsController::CloneFiles(const QString& AOrigin, const QString& ADestiny) {
    FModel->CloneFiles(AOrigin, ADestiny);
}

void TSettlCommissionsController::SetNewSerialNumber(THeaderOrm& ADocument, const QString& ASeries) {
    const int number = Series().GetNextNumber(ASeries);
    WriteInEdit(ADocument, [&] {
        TOrmField& id = ADocument.Field(Kind().IdColumn());
        if (id.AsString().trimmed().isEmpty()) id.SetAsString(TfwTools::GetNewDocID());
        if (ASeries.isEmpty())
            ADocument.Field(QStringLiteral("CD_SERIES")).Clear();
        else
            ADocument.Field(QStringLiteral("CD_SERIES")).SetAsString(ASeries);
        ADocument.Field(Kind().NumberColumn()).SetAsInteger(number);
    });
}

std::unique_ptr<TDocumentLinesEditing> TSettlCommissionsController::NewLinesEditing(THeaderOrm& ADocument) {
    auto editing = std::make_unique<TDocumentLinesEditing>(Kind(), ADocument, Setup().Language());
    editing->SetLineDefaults([this, &ADocument](TCustomOrm& ALine) {
        FModel->SetDefaultLineValues(static_cast<TLinSttCmmOrm&>(ALine), Settlement(ADocument));
    });
    return editing;
}

std::vector<TCustomDocumentsController::TConversionCommand>
TSettlCommissionsController::ConversionCommands() {
    std::vector<TConversionCommand> commands;
    commands.push_back({QStringLiteral("MIToAlbaran"),
                        std::make_unique<TNoConversion>(QStringLiteral("Convertir en Albarán"))});
    commands.push_back({QStringLiteral("MIToFactura"),
                        std::make_unique<TNoConversion>(QStringLiteral("Convertir en Factura"))});
    return commands;
}

// The screen

TDocumentView* TSettlCommissionsController::NewView() const {
    return new TSettlCommissionsView;
}

QString TSettlCommissionsController::Caption() const {
    return TIntlSettlCommissions::Caption(Setup().Language());
}

QWidget* TSettlCommissionsController::PartyEditor() const {
    return EditCD_AGENT;
}

QWidget* TSettlCommissionsController::ReferencedFocus() const {
    return EditHIS_DOCUMENT;
}

QWidget* TSettlCommissionsController::NumberEditor() const {
    return EditNM_STT_CMM;
}

QWidget* TSettlCommissionsController::SeriesButton() const {
    return BtnSelectSeries;
}

QString TSettlCommissionsController::CodeLabel() const {
    return Text("Identifier", "Identificador");
}

TOrderByParty TSettlCommissionsController::OrderParty() const {
    return {QStringLiteral("CD_AGENT"), QStringLiteral("Ordenado por Código de Agente"),
            QStringLiteral("Cód. Agente")};
}

// The state's mark answers its description, which the order never names: it stays dark.
QList<TOrderMark> TSettlCommissionsController::OrderMarks() const {
    const QString date = Kind().DateColumn();
    return {{QStringLiteral("CD_SERIES"),
             QStringLiteral("EffectNumDoc"),
             {QStringLiteral("CD_SERIES"), Kind().NumberColumn()}},
            {QStringLiteral("CD_AGENT"),
             QStringLiteral("EffectPersona"),
             {QStringLiteral("CD_AGENT"), QStringLiteral("DS_AGENT")}},
            {QStringLiteral("DS_DOC_STATE"), QStringLiteral("EffectState"), {QStringLiteral("DS_DOC_STATE")}},
            {date, QStringLiteral("EffectFecha"), {date}}};
}

void TSettlCommissionsController::SetKindTexts() {
    const QList<TControlText>& texts = TIntlSettlCommissions::ViewTexts();
    ApplyTexts(texts.constData(), static_cast<size_t>(texts.size()));
}

QPushButton* TSettlCommissionsController::AddAgentButton(QWidget* AParent, const QString& AName) {
    auto* button = NamedChild<QPushButton>(AParent, AName);
    button->setText(QStringLiteral("..."));
    DocumentView()->ModeListAdd(button, TControllerClass::IsRegistered(AgentsScreen) ? TMode::fmEdit
                                                                                     : TMode::fmDisabled);
    connect(button, &QPushButton::clicked, this, [this] { Guard([this] { OnClick_ListAgentes(); }); });
    return button;
}

void TSettlCommissionsController::RegisterHeader() {
    TDocumentView* view = DocumentView();
    EditCD_SERIES =
        AddHeaderEdit(QStringLiteral("LabelSerialNumber"), QStringLiteral("EditCD_SERIES"),
                      QStringLiteral("CD_SERIES"), 0, 0, TMode::fmReadOnly, {TValidationType::vtNotEmpty});
    BtnSelectSeries = AddSeriesCell(EditCD_SERIES);
    EditNM_STT_CMM =
        AddHeaderEdit(QStringLiteral("LabelNumber"), QStringLiteral("EditNM_STT_CMM"),
                      QStringLiteral("NM_STT_CMM"), 0, 1, TMode::fmEdit, {TValidationType::vtNotEmpty});
    EditDTE_STT_CMM = AddHeaderEdit(QStringLiteral("LabelDate"), QStringLiteral("EditDTE_STT_CMM"),
                                    QStringLiteral("DTE_STT_CMM"), 0, 2, TMode::fmEdit);
    EditHIS_DOCUMENT = AddHeaderEdit(QStringLiteral("LabelHisDocument"), QStringLiteral("EditHIS_DOCUMENT"),
                                     QStringLiteral("HIS_DOCUMENT"), 1, 0, TMode::fmEdit);
    EditDTE_HIS_DATE = AddHeaderEdit(QStringLiteral("LabelHisDate"), QStringLiteral("EditDTE_HIS_DATE"),
                                     QStringLiteral("DTE_HIS_DATE"), 1, 1, TMode::fmEdit);
    EditID_FISCAL_H = AddHeaderEdit(QStringLiteral("LabelIdFiscalH"), QStringLiteral("EditID_FISCAL_H"),
                                    QStringLiteral("ID_FISCAL"), 2, 0, TMode::fmEdit);
    EditCD_AGENT_H = AddHeaderEdit(QStringLiteral("LabelAgentH"), QStringLiteral("EditCD_AGENT_H"),
                                   QStringLiteral("CD_AGENT"), 2, 1, TMode::fmReadOnly);
    BtnListAgentesCab = AddAgentButton(view->PanelHeader, QStringLiteral("BtnListAgentesCab"));
    view->HeaderLayout->addWidget(BtnListAgentesCab, 2, 4);
    EditHIS_CODE_H = AddHeaderEdit(QStringLiteral("LabelHisCodeH"), QStringLiteral("EditHIS_CODE_H"),
                                   QStringLiteral("HIS_CODE"), 2, 3, TMode::fmEdit);
    EditDS_AGENT_H = AddHeaderEdit(QStringLiteral("LabelDSAgentH"), QStringLiteral("EditDS_AGENT_H"),
                                   QStringLiteral("DS_AGENT"), 3, 0, TMode::fmEdit);
    view->HeaderLayout->addWidget(EditDS_AGENT_H, 3, 1, 1, 5);
    BuildGeneral();
    BuildEconomic();
    DefineLookups();
    connect(EditCD_AGENT, &QLineEdit::editingFinished, this,
            [this] { Guard([this] { OnValidate_AgentCode(); }); });
    FDropTargets = {view->PanelHeader, view->TabControlDetails};
    for (QWidget* target : FDropTargets) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
}

QLineEdit* TSettlCommissionsController::AddGeneralEdit(const QString& ALabel, const QString& AField,
                                                       TMode AMode) {
    QFormLayout* layout = DocumentView()->GeneralLayout;
    auto* edit = NamedChild<QLineEdit>(layout->parentWidget(), QStringLiteral("Edit") + AField);
    layout->addRow(NamedChild<QLabel>(layout->parentWidget(), ALabel), edit);
    DocumentView()->ModeListAdd(edit, AMode);
    Bind(edit, AField);
    return edit;
}

void TSettlCommissionsController::BuildGeneral() {
    QFormLayout* layout = DocumentView()->GeneralLayout;
    QWidget* page = layout->parentWidget();
    // The agent's code with its list button in one row.
    auto* cell = new QWidget(page);
    auto* cellLayout = new QHBoxLayout(cell);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    EditCD_AGENT = NamedChild<QLineEdit>(cell, QStringLiteral("EditCD_AGENT"));
    cellLayout->addWidget(EditCD_AGENT, 1);
    layout->addRow(NamedChild<QLabel>(page, QStringLiteral("LabelAgent")), cell);
    DocumentView()->ModeListAdd(EditCD_AGENT, TMode::fmReadOnly, {TValidationType::vtNotEmpty});
    Bind(EditCD_AGENT, QStringLiteral("CD_AGENT"));
    BtnListAgentes = AddAgentButton(cell, QStringLiteral("BtnListAgentes"));
    cellLayout->addWidget(BtnListAgentes);
    static const std::pair<const char*, const char*> fields[] = {
        {"LabelIdFiscal", "ID_FISCAL"},  {"LabelHisCode", "HIS_CODE"},       {"LabelDSAgent", "DS_AGENT"},
        {"LabelAddress", "ADDR_LINE_1"}, {"LabelAddress2", "ADDR_LINE_2"},   {"LabelCity", "CITY"},
        {"LabelProvince", "PROVINCE"},   {"LabelPostalCode", "POSTAL_CODE"}, {"LabelCountry", "COUNTRY"},
        {"LabelPhones", "PHONE_1"},      {"LabelPhone2", "PHONE_2"},         {"LabelEmail", "EMAIL"}};
    for (const auto& [label, field] : fields)
        AddGeneralEdit(QLatin1String(label), QLatin1String(field));
    // The header and the general tab show the same columns; either edit types them.
    for (const auto& [header, general] :
         {std::pair{EditID_FISCAL_H, "EditID_FISCAL"}, std::pair{EditHIS_CODE_H, "EditHIS_CODE"},
          std::pair{EditDS_AGENT_H, "EditDS_AGENT"}})
        if (auto* twin = page->findChild<QLineEdit*>(QLatin1String(general))) {
            connect(header, &QLineEdit::textEdited, twin, &QLineEdit::setText);
            connect(twin, &QLineEdit::textEdited, header, &QLineEdit::setText);
        }
}

void TSettlCommissionsController::BuildEconomic() {
    TDocumentView* view = DocumentView();
    QFormLayout* layout = view->EconomicLayout;
    QWidget* page = layout->parentWidget();
    const auto add = [&](const char* ALabel, const char* AName, const char* AField, bool AShownOnly) {
        auto* edit = NamedChild<QLineEdit>(page, QLatin1String(AName));
        layout->addRow(NamedChild<QLabel>(page, QLatin1String(ALabel)), edit);
        view->ModeListAdd(edit, AShownOnly ? TMode::fmReadOnly : TMode::fmEdit);
        AShownOnly ? BindShown(edit, QLatin1String(AField)) : Bind(edit, QLatin1String(AField));
    };
    add("LabelDSBank", "EditDS_BANK", "DS_BANK", false);
    add("LabelSwift", "EditSWIFT", "SWIFT", false);
    add("LabelIBAN", "EditIBAN", "IBAN", false);
    add("LabelImpNetE", "EditIMP_NET_E", "IMP_NET", true);
    add("LabelPrcTaxE", "EditPRC_TAX_E", "PRC_TAX", true);
    add("LabelImpTaxE", "EditIMP_TAX_E", "IMP_TAX", true);
    add("LabelImportTotal", "EditIMP_TOTAL", "IMP_TOTAL", true);
}

void TSettlCommissionsController::DefineLookups() {
    TPartyLookups::THost host = HeaderLookupHost([this](const QString& AColumn, const QString& ACode) {
        if (AColumn != QStringLiteral("CD_TAX")) return false;
        SetTax(ACode);
        return true;
    });
    FLookups = std::make_unique<TPartyLookups>(
        *this,
        [this](const TPartyLookupDef& ADef) -> TQuery& {
            FModel->RefreshLookup(LookupKey(ADef.Kind));
            return FModel->Lookup(LookupKey(ADef.Kind));
        },
        host);
    const auto def = &PartyHeaderLookup;
    const QList<TPartyLookupDef> lookups{
        def("Tax", "CD_TAX", TPartyLookup::Taxes, "DS_TAX", "TTaxesController", "TTaxOrm", "",
            "BtnListTaxes"),
        def("Currency", "CD_CURRENCY", TPartyLookup::Currencies, "DS_CURRENCY", "TCurrenciesController",
            "TCurrencyOrm", "Currencies", "BtnListCurrencies"),
        def("PaymentForm", "CD_PAYMENT_FORM", TPartyLookup::PaymentForms, "DS_PAYMENT_FORM",
            "TPaymentFormsController", "TPaymentFormOrm", "PaymentForms", "BtnListPaymentForms"),
        def("Category", "CD_CATEGORY", TPartyLookup::Categories, "DS_CATEGORY", "TCategoriesController",
            "TCategoryOrm", "Categories", "BtnListCategories"),
        def("ContractType", "CD_CONTRACT_TYPE", TPartyLookup::ContractTypes, "DS_CONTRACT_TYPE",
            "TContractTypesController", "TContractTypeOrm", "ContractTypes", "BtnListContractTypes")};
    TDocumentView* view = DocumentView();
    for (const TPartyLookupDef& lookup : lookups)
        FLookups->Add(lookup, view->TabEconomic, view->EconomicLayout);
    FLookups->RegisterModes(
        *view, [this](const QString& AOption, TMode ADefault) { return ProfileStatus(AOption, ADefault); });
    FLookups->RefreshAll();
}

void TSettlCommissionsController::FillCard(TDocumentCard& ACard, const THeaderOrm& ADocument) const {
    FillPartyCard(ACard, ADocument, QStringLiteral("CD_AGENT"), QStringLiteral("DS_AGENT"));
}

QStringList TSettlCommissionsController::LineHeadings() const {
    return {Text("Customer", "Cliente"),
            Text("Name", "Nombre"),
            Text("Description", "Descripción"),
            Text("Base Import", "Imp. Base"),
            Text("% Commiss.", "% Comisión"),
            Text("Imp. Comm.", "Imp. Comisión"),
            QString()};
}

void TSettlCommissionsController::FillLine(TDocumentLineRow& ARow, const TCustomOrm& ALine) const {
    static const std::pair<const char*, const char*> texts[] = {
        {"textCD_CLIENTE", "CD_CUSTOMER"},      {"textDS_CLIENTE", "DS_CUSTOMER"},
        {"textDESCRIPCION", "DESCRIPTION"},     {"textIMP_BASE", "IMP_BASE"},
        {"textPRC_COMISION", "PRC_COMMISSION"}, {"textIMP_COMISION", "IMP_COMMISSION"}};
    for (const auto& [name, field] : texts)
        ARow.SetText(QLatin1String(name), ALine.Field(QLatin1String(field)).DisplayText());
    const bool toDiscount =
        ALine.Field(QStringLiteral("LN_GROUP")).AsString().trimmed() == QStringLiteral("C");
    ARow.SetText(QStringLiteral("textACompensar"), TIntlSettlCommissions::ToDiscountMark(Setup().Language()));
    ARow.SetTextVisible(QStringLiteral("textACompensar"), toDiscount);
}

void TSettlCommissionsController::HeaderShown(const THeaderOrm* ADocument) {
    if (FLookups) FLookups->ShowColumns();
    if (!ADocument || Editing()) return;
    DocumentView()->EditDS_DOC_STATE->setText(ShownStateDescription());
}

void TSettlCommissionsController::NewStarted() {
    OnClick_ListAgentes();
    if (Editing()) EditCD_AGENT->setFocus();
}

// Agent and tax

void TSettlCommissionsController::SetAgente(const TCustomOrm& AAgent) {
    ChangeHeader([&](THeaderOrm& ADocument) {
        TSettlCommissionsModel::SetDataToAgent(Settlement(ADocument), AAgent);
    });
}

void TSettlCommissionsController::OnClick_OK_Agentes(TCustomOrm* AAgent) {
    if (!AAgent || !AAgent->FindField(QStringLiteral("CD_AGENT")) || !Editing()) return;
    SetAgente(*AAgent);
    BringToFront();
    EditHIS_DOCUMENT->setFocus();
}

void TSettlCommissionsController::OnClick_ListAgentes() {
    if (!Editing()) return;
    OpenPickerScreen(AgentsScreen, QStringLiteral("CD_AGENT"),
                     EditDocument()->Field(QStringLiteral("CD_AGENT")).AsString(),
                     [this](TCustomOrm* ARecord) { OnClick_OK_Agentes(ARecord); });
}

std::unique_ptr<TCustomOrm> TSettlCommissionsController::FindAgent(const QString& ACode) const {
    TAgentsModel agents(*Setup().DBController(), Setup().DisplayFormats(), true);
    if (!agents.Situate(ACode)) return nullptr;
    return agents.GetCurrent();
}

void TSettlCommissionsController::OnValidate_AgentCode() {
    if (!Editing()) return;
    const QString typed = EditCD_AGENT->text().trimmed();
    const QString current = EditDocument()->Field(QStringLiteral("CD_AGENT")).AsString();
    if (typed == current) return;
    const std::unique_ptr<TCustomOrm> agent = typed.isEmpty() ? nullptr : FindAgent(typed);
    if (!agent) {
        EditCD_AGENT->setText(current);
        DocumentView()->ShowMessage(TIntlCommon(Setup().Language()).TextRecordNotFound);
        return;
    }
    SetAgente(*agent);
}

void TSettlCommissionsController::SetTax(const QString& ACode) {
    if (!Editing()) return;
    std::unique_ptr<TTaxOrm> tax;
    if (!ACode.isEmpty())
        tax = TTaxesModel(*Setup().DBController(), Setup().DisplayFormats(), false)
                  .GetTaxRow(EditDocument()->Field(Kind().DateColumn()).AsDateTime(), ACode);
    ChangeHeader([&](THeaderOrm& ADocument) {
        TOrmField& code = ADocument.Field(QStringLiteral("CD_TAX"));
        TOrmField& percentage = ADocument.Field(QStringLiteral("PRC_TAX"));
        const TOrmField* found = tax ? tax->FindField(QStringLiteral("PRC_TAX")) : nullptr;
        if (ACode.isEmpty() || !found || found->IsNull()) {
            ACode.isEmpty() ? code.Clear() : code.SetAsString(ACode);
            percentage.Clear();
            return;
        }
        code.SetAsString(ACode);
        percentage.SetAsFixed(found->AsFixed());
    });
}

// Lines

void TSettlCommissionsController::OpenLineWindow(TLineFormAction AAction, int ALine) {
    TLinSettlCommissionsController* window =
        LineWindowFor(FLineWindow, AAction, [this](THeaderOrm& ADocument, bool AEditing) {
            return std::make_unique<TLinSettlCommissionsController>(
                LinesHost(), *FModel, ADocument, NewLinesEditing(ADocument), Setup().Language(), AEditing,
                [this](const QString& ACode) { OpenCustomerPicker(ACode); });
        });
    if (!window) return;
    RunLineAction(*window, AAction, ALine);
    // Customers dragged from their screen are dropped anywhere on the line window.
    if (QWidget* view = window->LineView()) {
        view->setAcceptDrops(true);
        view->installEventFilter(this);
    }
}

void TSettlCommissionsController::OpenCustomerPicker(const QString& ACode) {
    OpenPickerScreen(CustomersScreen, QStringLiteral("CD_CUSTOMER"), ACode,
                     [this](TCustomOrm* ARecord) { OnClick_OK_Customers(ARecord); });
}

void TSettlCommissionsController::OnClick_OK_Customers(TCustomOrm* ACustomer) {
    if (ACustomer && FLineWindow) FLineWindow->SetCliente(*ACustomer);
}

void TSettlCommissionsController::DroppedCustomer(const QString& ACode) {
    if (!FLineWindow || !FLineWindow->TakesCustomer()) return;
    // The model's fixed lists need a language; only the code and name are read here.
    const TLanguageLocation language =
        Setup().Language() == TLanguageLocation::n___n ? TLanguageLocation::es_ES : Setup().Language();
    TCustomersModel customers(*Setup().DBController(), Setup().DisplayFormats(), language, false);
    const auto customer = customers.GetCurrent(ACode);
    if (!customer || customer->Field(QStringLiteral("CD_CUSTOMER")).IsNull()) {
        DocumentView()->ShowMessage(TIntlCommon(Setup().Language()).TextRecordNotFound);
        return;
    }
    FLineWindow->SetCliente(*customer);
}

// Agents dropped on the header or the details; customers on the line window.
bool TSettlCommissionsController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // Only drag and drop events: others also come while the line window is destroyed.
    const QEvent::Type type = AEvent->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return TCustomDocumentsController::eventFilter(AWatched, AEvent);
    if (FLineWindow && AWatched == FLineWindow->LineView() &&
        RecordMime::FilterDrop(
            AEvent,
            [this](const QString& AClass, const QString&, const QPoint&) {
                return AClass == CustomerClass && FLineWindow && FLineWindow->TakesCustomer();
            },
            [this](const QString&, const QString& AKey) { Guard([&] { DroppedCustomer(AKey); }); }))
        return true;
    if (FDropTargets.contains(AWatched) && RecordMime::FilterDrop(
                                               AEvent,
                                               [this](const QString& AClass, const QString&, const QPoint&) {
                                                   return Editing() && AClass == AgentClass;
                                               },
                                               [this](const QString&, const QString& AKey) {
                                                   Guard([&] {
                                                       if (const auto agent = FindAgent(AKey);
                                                           agent && Editing())
                                                           SetAgente(*agent);
                                                   });
                                               }))
        return true;
    return TCustomDocumentsController::eventFilter(AWatched, AEvent);
}
