#include "ControllerAgents.h"

#include "ControllerFreeFields.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "PlaceLine.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

const QString CommissionsReportClass = QStringLiteral("TReportCommissionsController");
const QString CustomersClass = QStringLiteral("TCustomersController");
const QString PercentFormat = QStringLiteral("###,##0.00");

TPartyScreenDef AgentsScreen() {
    TPartyScreenDef def;
    def.Module = TAppModule::amAgents;
    def.Group = TAppGroup::agInvoicing;
    def.KeyField = QStringLiteral("CD_AGENT");
    def.NameField = QStringLiteral("DS_AGENT");
    def.RecordClass = QStringLiteral("TAgentOrm");
    def.Columns = {{QStringLiteral("CD_AGENT"), 90},
                   {QStringLiteral("ID_FISCAL"), 100},
                   {QStringLiteral("DS_AGENT"), 230},
                   {QStringLiteral("CITY"), 100},
                   {QStringLiteral("PROVINCE"), 100},
                   {QStringLiteral("PHONE_1"), 80},
                   {QStringLiteral("EMAIL"), 150},
                   {QStringLiteral("DS_CATEGORY"), 120},
                   {QStringLiteral("DS_CONTRACT_TYPE"), 120},
                   {QStringLiteral("PRC_COMMISSION"), 80},
                   {QStringLiteral("ACTIVE"), 24}};
    const auto order = [&def](const char* AField, const char* ACaption, const char* AMessage,
                              const char* ALabel) {
        def.Orders << TPartyOrderRadio{QLatin1String(AField), QString::fromUtf8(ACaption),
                                       QString::fromUtf8(AMessage), QString::fromUtf8(ALabel)};
    };
    order("CD_AGENT", "Código del Agente", "Ordenado por Código de Agente", "Código de Agente");
    order("DS_AGENT", "Nombre del Agente", "Ordenado por Nombre del Agente", "Nombre del Agente");
    def.CardFields = {QStringLiteral("{CD_AGENT}"),
                      QStringLiteral("{ID_FISCAL}"),
                      QStringLiteral("{DS_AGENT}"),
                      QStringLiteral("{CD_CATEGORY} - {DS_CATEGORY}"),
                      QStringLiteral("{CD_CONTRACT_TYPE} - {DS_CONTRACT_TYPE}"),
                      QStringLiteral("{PHONE_1}"),
                      QStringLiteral("{EMAIL}"),
                      QStringLiteral("{ADDR_LINE_1}"),
                      PlaceLinePattern};
    def.CardOrderFields = {QStringLiteral("CD_AGENT"), QStringLiteral("DS_AGENT")};
    def.LookupModules = {{TAppModule::amCategories, TPartyLookup::Categories},
                         {TAppModule::amContract_Types, TPartyLookup::ContractTypes},
                         {TAppModule::amPayment_Forms, TPartyLookup::PaymentForms},
                         {TAppModule::amCurrencies, TPartyLookup::Currencies}};
    return def;
}

QList<TPartyLookupDef> AgentLookups() {
    const auto def = [](const char* AName, const char* AColumn, TPartyLookup AKind, const char* ADescription,
                        const char* APicker, const char* ARecord) {
        return TPartyLookupDef{QLatin1String(AName),   QLatin1String(AColumn),      AKind,
                               QLatin1String(AColumn), QLatin1String(ADescription), QLatin1String(APicker),
                               QLatin1String(AColumn), QLatin1String(ARecord)};
    };
    return {def("Categories", "CD_CATEGORY", TPartyLookup::Categories, "DS_CATEGORY", "TCategoriesController",
                "TCategoryOrm"),
            def("ContractTypes", "CD_CONTRACT_TYPE", TPartyLookup::ContractTypes, "DS_CONTRACT_TYPE",
                "TContractTypesController", "TContractTypeOrm"),
            def("PaymentForms", "CD_PAYMENT_FORM", TPartyLookup::PaymentForms, "DS_PAYMENT_FORM",
                "TPaymentFormsController", "TPaymentFormOrm"),
            def("Currencies", "CD_CURRENCY", TPartyLookup::Currencies, "DS_CURRENCY", "TCurrenciesController",
                "TCurrencyOrm")};
}

const TPartyText LabelTexts[] = {
    {"LabelCD_AGENT", "Code", "Código"},
    {"LabelDS_AGENT", "Name", "Nombre"},
    {"CheckBoxWHATSAPP", "WhatsApp", "WhatsApp"},
    {"LabelCategories", "Category", "Categoría"},
    {"LabelContractTypes", "Contract Type", "Tipo de Contrato"},
    {"CheckBoxACTIVE", "Active", "Activo"},
    {"LabelDTE_ENTRY", "Date Entry", "Fecha de Alta"},
    {"LabelDTE_LEAVING", "Date Leaving", "Fecha de Baja"},
    {"LabelDS_BANK", "Name", "Nombre"},
    {"CheckBoxIs_Group", "Is a Buying Group", "Es grupo de compras"},
    {"LabelPrcCommission", "% Commission", "% Comisión"},
    {"ExpanderBankData", "Bank Data", "Datos Bancarios"},
};

const TPartyText TabTexts[] = {
    {"TabGeneral", "General", "General"},
    {"TabFreeFields", "Free Fields", "Campos Libres"},
    {"TabSpecialCommissions", "Special Commissions", "Comisiones Especiales"},
    {"TabDocuments", "Documents", "Documentos"},
};

// The grid's headers, by the labels of the same data.
const char* const GridLabels[] = {
    "LabelCD_AGENT", "LabelID_FISCAL", "LabelDS_AGENT",   "LabelCITY",          "LabelPROVINCE",
    "LabelPHONE_1",  "LabelEMAIL",     "LabelCategories", "LabelContractTypes", "LabelPrcCommission"};

} // namespace

TAgentsController::TAgentsController(TSetup& ASetup)
    : TPartyController(ASetup, AgentsScreen()), FIntlAgents(ASetup.Language()) {
    FModel = std::make_unique<TAgentsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
    const TFreeFieldsController freeFields(ASetup);
    for (int number = 1; number <= 10; ++number) {
        bool exists = false;
        QString label;
        freeFields.GetFreeFValueAgents(exists, label, number);
        FFreeFields[number - 1] = {exists, label};
    }
}

TAgentsController::~TAgentsController() = default;

void TAgentsController::FirstAndLast(TSetup& ASetup, std::unique_ptr<TAgentOrm>& AFirst,
                                     std::unique_ptr<TAgentOrm>& ALast) {
    const TAgentsModel model(*ASetup.DBController(), ASetup.DisplayFormats(), true);
    model.GetFirstAndLast(AFirst, ALast);
}

TPartyView* TAgentsController::CreatePartyView() {
    auto* view = new TAgentsView;
    GuardedConnect(view->BtnAddAgentCustFix, &QPushButton::clicked, [this] { OnClick_AddAgentCustFix(); });
    GuardedConnect(view->BtnDeleteAgentCustFix, &QPushButton::clicked,
                   [this] { OnClick_DeleteAgentCustFix(); });
    GuardedConnect(view->DropTargetAgentCustFix, &TRecordDropArea::RecordDropped,
                   [this](const QString& AKey) { AddAgentCustFix(AKey); });
    GuardedConnect(view->BtnCommissionsReport, &QPushButton::clicked,
                   [this] { OnClick_CommissionsReport(); });
    return view;
}

void TAgentsController::DefineLookups() {
    TAgentsView* view = AgentsView();
    auto lookups = std::make_unique<TPartyLookups>(*this, *FModel, LookupHost());
    for (const TPartyLookupDef& def : AgentLookups())
        lookups->Add(def, view->TabGeneral, view->GeneralLookups);
    SetLookups(std::move(lookups));
}

void TAgentsController::RegisterEditors() {
    TAgentsView* view = AgentsView();
    if (TControllerClass::IsRegistered(CommissionsReportClass))
        view->ModeListAdd(view->BtnCommissionsReport, TMode::fmView);
    else
        view->BtnCommissionsReport->setEnabled(false);
    DefineLookups();
    QLineEdit* code = view->Edits[QStringLiteral("CD_AGENT")];
    view->ModeListAdd(code, TMode::fmEdit, TValidations{TValidationType::vtNotEmpty});
    Bind(code, QStringLiteral("CD_AGENT"));
    for (auto it = view->Edits.cbegin(); it != view->Edits.cend(); ++it) {
        if (it.key() == QLatin1String("CD_AGENT")) continue;
        view->ModeListAdd(it.value(), it.value()->isReadOnly() ? TMode::fmReadOnly : TMode::fmEdit);
        Bind(it.value(), it.key());
    }
    for (auto it = view->Checks.cbegin(); it != view->Checks.cend(); ++it) {
        view->ModeListAdd(it.value(),
                          it.key() == QLatin1String("ACTIVE") ? TMode::fmReadOnly : TMode::fmEdit);
        Bind(it.value(), it.key());
    }
    view->ModeListAdd(view->MemoOBSERVATIONS, TMode::fmEdit);
    PlaceAndBindFreeFields(view->FreeFieldLabels, view->FreeFieldEdits, FFreeFields);
    SetUpSpecialCommissions();
    SetUpDocuments();
}

void TAgentsController::SetUpSpecialCommissions() {
    TAgentsView* view = AgentsView();
    for (QWidget* control :
         std::initializer_list<QWidget*>{view->BtnAddAgentCustFix, view->BtnDeleteAgentCustFix,
                                         view->ListAgentCustFix, view->DropTargetAgentCustFix})
        view->ModeListAdd(control, TMode::fmEdit);
    TAgentCustFixTable::TSource source;
    source.Count = [this] { return static_cast<int>(FAgentCustFix.size()); };
    source.Line = [this](int ARow) { return AgentCustFixLine(ARow); };
    source.Editable = [this](int ARow) {
        return Editing() && FAgentCustFix[static_cast<size_t>(ARow)]->LineState != rsDeleted;
    };
    source.Typed = [this](int ARow, const QString& AText) {
        Guard([&] { OnChange_EditPRC_COMMISSION(ARow, AText); });
    };
    view->SetAgentCustFix(new TAgentCustFixTable(std::move(source), view));
    // Customers may be picked only once that screen exists.
    if (!TControllerClass::IsRegistered(CustomersClass)) view->BtnAddAgentCustFix->setEnabled(false);
}

void TAgentsController::SetUpDocuments() {
    TAgentsView* view = AgentsView();
    TAgentsModel* model = FModel.get();
    TAttachmentStore store;
    store.List = [this, model] {
        QList<TAttachmentStore::TEntry> entries;
        const QString code = ShownCode();
        if (code.isEmpty()) return entries;
        for (model->RefreshFiles(code); !model->FilesEof(); model->NextFile()) {
            const auto file = model->GetCurrentFile();
            entries.append({file->FID_FILE_AGENT->AsInteger(), file->FDS_FILE_AGENT->AsString(),
                            file->FDTE_INSERT->AsDateTime().date()});
        }
        return entries;
    };
    // Files always belong to the agent shown on the card, whatever the form's mode.
    const auto owner = [this] {
        const QString code = ShownCode();
        if (code.isEmpty()) throw ESilentAbort();
        return code;
    };
    store.Exists = [model, owner](const QString& AName) {
        return model->FileExistsPreviously(owner(), AName);
    };
    store.Import = [model, owner](const QString& APath) { model->ImportFile(owner(), APath); };
    store.Replace = [model, owner](const QString& APath) { model->ReplaceFile(owner(), APath); };
    store.Delete = [model, owner](qint64 AId) {
        owner();
        model->DeleteFile(AId);
    };
    store.Export = [model](const QString& AFolder, qint64 AId) { return model->ExportFile(AFolder, AId); };
    store.ExportTemp = [model](const QString& AFolder, qint64 AId) {
        return model->ExportFileTemp(AFolder, AId);
    };
    view->PanelFiles->SetStore(store);
    view->PanelFiles->SetFilter(
        AppConfig && AppConfig->Parameters()
            ? AppConfig->Parameters()->Field(QStringLiteral("FILTER_DOCUMENTS")).AsString()
            : QString());
    view->PanelFiles->SetFolders(Setup().GetDocumentFolder(), Setup().GetTemporalFolder());
    view->PanelFiles->SetShowStatus([view](const QString& AText) { view->ShowMessage(AText); });
    view->ModeListAdd(view->PanelFiles, TMode::fmFixed);
}

QString TAgentsController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionAgents;
}

void TAgentsController::SetLabelTexts() {
    TAgentsView* view = AgentsView();
    FIntlAgents.ChangeLanguage(Setup().Language());
    ApplyContactTexts();
    ApplyTexts(LabelTexts, TabTexts);
    view->HeaderCustomer->setText(FIntlAgents.HeaderCustomer);
    view->HeaderPrcCommission->setText(FIntlAgents.HeaderPrcCommission);
    view->DropTargetAgentCustFix->setText(FIntlAgents.DropTargetAgentCustFix);
    view->BtnCommissionsReport->setText(FIntlAgents.BtnCommissionsReport);
    view->PanelFiles->SetTexts(TAttachmentTexts::Common(Setup().Language(), FIntlAgents.DropTargetFiles));
}

QStringList TAgentsController::GridHeaders() const {
    return HeadersOfLabels(GridLabels);
}

std::unique_ptr<TCustomOrm> TAgentsController::NewParty() const {
    return std::make_unique<TAgentOrm>(Setup().DisplayFormats());
}

void TAgentsController::SetDefaults(TCustomOrm& AParty) const {
    FModel->SetDefaultValues(static_cast<TAgentOrm&>(AParty));
}

std::unique_ptr<TCustomOrm> TAgentsController::CurrentParty() const {
    return FModel->GetCurrent();
}

void TAgentsController::Shown(const TCustomOrm* AParty) {
    // While editing, the list holds the pending changes of the edit.
    if (!Editing())
        LoadAgentCustFix(AParty ? AParty->Field(QStringLiteral("CD_AGENT")).AsString() : QString());
    AgentsView()->PanelFiles->Reload();
}

void TAgentsController::ShowExtras(const TCustomOrm* AParty) {
    AgentsView()->MemoOBSERVATIONS->setPlainText(
        AParty ? AParty->Field(QStringLiteral("OBSERVATIONS")).AsString() : QString());
}

void TAgentsController::Save(TCustomOrm& AEdited, TCustomOrm* AStored) {
    auto& agent = static_cast<TAgentOrm&>(AEdited);
    agent.Edit();
    const QString memo = AgentsView()->MemoOBSERVATIONS->toPlainText();
    if (memo.isEmpty())
        agent.Field(QStringLiteral("OBSERVATIONS")).Clear();
    else
        agent.Field(QStringLiteral("OBSERVATIONS")).SetAsString(memo);
    agent.Post();
    // A row added and marked for deletion in this edit was never stored: nothing to write.
    TAgentCustFixList written;
    for (const auto& row : FAgentCustFix) {
        if (row->LineState == rsDeleted && FUnstored.contains(row.get())) continue;
        auto copy = row->Clone();
        copy->LineState = row->LineState;
        written.push_back(std::move(copy));
    }
    FModel->Store(agent, static_cast<TAgentOrm*>(AStored), written);
}

void TAgentsController::Cloned(const TCustomOrm&) {
    PrepareCloneAgentCustFix(FAgentCustFix);
    for (const auto& row : FAgentCustFix)
        FUnstored.insert(row.get());
    ShowAgentCustFix();
}

void TAgentsController::OnClick_New() {
    TPartyController::OnClick_New();
    FAgentCustFix.clear();
    FUnstored.clear();
    ShowAgentCustFix();
}

void TAgentsController::OnClick_Cancel() {
    TPartyController::OnClick_Cancel();
    LoadAgentCustFix(ShownCode());
}

QWidget* TAgentsController::CodeEditor() const {
    return AgentsView()->Edits[QStringLiteral("CD_AGENT")];
}

QWidget* TAgentsController::NameEditor() const {
    return AgentsView()->Edits[QStringLiteral("DS_AGENT")];
}

QWidget* TAgentsController::GeneralTab() const {
    return AgentsView()->TabGeneral;
}

QString TAgentsController::EditedCode() const {
    return EditItem() ? EditItem()->Field(QStringLiteral("CD_AGENT")).AsString() : QString();
}

void TAgentsController::LoadAgentCustFix(const QString& AAgent) {
    FUnstored.clear();
    FAgentCustFix = AAgent.isEmpty() ? TAgentCustFixList() : FModel->LoadAgentCustFix(AAgent);
    ShowAgentCustFix();
}

void TAgentsController::ShowAgentCustFix() {
    AgentsView()->AgentCustFix()->Reset();
}

void TAgentsController::ShowAgentCustFixRow(int ARow) {
    AgentsView()->AgentCustFix()->RowChanged(ARow);
}

TAgentCustFixLine TAgentsController::AgentCustFixLine(int ARow) const {
    const TAgentCustFixOrm& row = *FAgentCustFix[static_cast<size_t>(ARow)];
    return {row.FCD_CUSTOMER->AsString(), row.FDS_CUSTOMER->AsString(),
            row.FPRC_COMMISSION->IsNull() ? QString()
                                          : FormatFixed(PercentFormat, row.FPRC_COMMISSION->AsFixed()),
            row.LineState == rsDeleted};
}

void TAgentsController::OnClick_AddAgentCustFix() {
    TControllersManager* manager = CallerManager();
    if (!manager || !TControllerClass::IsRegistered(CustomersClass)) return;
    const TConfirmSearchEvent pick(this, [this](TCustomController&, TCustomOrm* ARecord) {
        if (ARecord) AddAgentCustFix(ARecord->Field(QStringLiteral("CD_CUSTOMER")).AsString());
    });
    // An empty key: the picker opens on its list without looking for a customer.
    manager->Instantiate(TControllerClass::Named(CustomersClass), pick, QStringLiteral("CD_CUSTOMER"),
                         QVariant(QVariantList{QString()}), TLocateOptions(), Setup(),
                         TfwTools::IsShiftKeyPressed());
}

void TAgentsController::AddAgentCustFix(const QString& ACustomer) {
    if (!Editing()) return;
    if (ContainsCustomer(FAgentCustFix, ACustomer)) {
        AgentsView()->ShowMessage(FIntlAgents.TextCustomerPreviouslyIntroduced);
        return;
    }
    auto row = FModel->NewAgentCustFix(EditedCode(), ACustomer);
    if (!row) return;
    FUnstored.insert(row.get());
    FAgentCustFix.push_back(std::move(row));
    ShowAgentCustFix();
}

void TAgentsController::OnClick_DeleteAgentCustFix() {
    TAgentsView* view = AgentsView();
    if (!Editing()) {
        view->ShowMessage(FIntlAgents.TextMustBeInEditMode);
        return;
    }
    if (FAgentCustFix.empty()) {
        view->ShowMessage(FIntlAgents.TextThereIsNothingToEliminate);
        return;
    }
    const int row = view->ListAgentCustFix->currentIndex().row();
    if (row < 0 || row >= static_cast<int>(FAgentCustFix.size())) {
        view->ShowMessage(FIntlAgents.TextYouMustSelectAnItemToDelete);
        return;
    }
    FAgentCustFix[row]->LineState = rsDeleted;
    ShowAgentCustFixRow(row);
}

void TAgentsController::OnChange_EditPRC_COMMISSION(int ARow, const QString& AText) {
    if (!Editing() || ARow < 0 || ARow >= static_cast<int>(FAgentCustFix.size())) return;
    TAgentCustFixOrm& row = *FAgentCustFix[ARow];
    if (row.LineState == rsDeleted) return;
    TFixed value;
    if (!ReadTypedPercentage(AText, DisplayLocale(), value)) {
        AgentsView()->ShowMessage(FIntlAgents.TextIsNotACorrectNumber);
        return;
    }
    if (row.State() == dsBrowse) row.Edit();
    row.FPRC_COMMISSION->SetAsFixed(value);
    if (row.LineState == rsUnchanged) row.LineState = rsModified;
}

void TAgentsController::OnClick_CommissionsReport() {
    TControllersManager* manager = CallerManager();
    if (!manager || !TControllerClass::IsRegistered(CommissionsReportClass)) return;
    manager->Instantiate(TControllerClass::Named(CommissionsReportClass), Setup(),
                         TfwTools::IsShiftKeyPressed());
}
