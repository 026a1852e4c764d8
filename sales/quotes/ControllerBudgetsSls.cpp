#include "ControllerBudgetsSls.h"

#include "ViewVATRegimeGroup.h"

#include "ControllerLinBdgSls.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.ReportParameters.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "IntlBudgetsSls.h"
#include "ModelCustomers.h"
#include "ModelDiscounts.h"
#include "ModelPriceSchema.h"
#include "ViewDocumentLines.h"
#include "ViewDocumentTaxes.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

const QString CustomerClass = QStringLiteral("TCustomerOrm");
const QString ItemClass = QStringLiteral("TItemOrm");
const QString CustomersScreen = QStringLiteral("TCustomersController");
const QString DiscountsScreen = QStringLiteral("TDiscountsController");

TBudgetSlsOrm& Quote(THeaderOrm& AHeader) {
    return static_cast<TBudgetSlsOrm&>(AHeader);
}

void SetOrClear(TOrmField& AField, const TOrmField& AValue) {
    if (AValue.IsNull())
        AField.Clear();
    else
        AField.SetAsString(AValue.AsString());
}

// The nine lookups of the quote header: the customer's lookups but its group, tax and discounts;
// each governed by the profile option of its catalog.
QList<TPartyLookupDef> QuoteLookups() {
    const auto def = [](const char* AName, const char* AColumn, TPartyLookup AKind, const char* ADescription,
                        const char* APicker, const char* ARecord, const char* AOption, const char* AButton) {
        return TPartyLookupDef{QLatin1String(AName),   QLatin1String(AColumn),      AKind,
                               QLatin1String(AColumn), QLatin1String(ADescription), QLatin1String(APicker),
                               QLatin1String(AColumn), QLatin1String(ARecord),      QString(),
                               QLatin1String(AOption), QLatin1String(AButton)};
    };
    return {def("PriceSchema", "CD_SCHEMA", TPartyLookup::PriceSchemas, "DS_SCHEMA", "TPriceSchemaController",
                "TPriceSchemaOrm", "PriceSchema", "BtnListPriceSchemas"),
            def("Activity", "CD_ACTIVITY", TPartyLookup::Activities, "DS_ACTIVITY", "TActivitiesController",
                "TActivityOrm", "Activities", "BtnListActivities"),
            def("Zone", "CD_ZONE", TPartyLookup::Zones, "DS_ZONE", "TZonesController", "TZoneOrm", "Zones",
                "BtnListZones"),
            def("CustomerType", "CD_CUSTOMER_TYPE", TPartyLookup::PartyTypes, "DS_CUSTOMER_TYPE",
                "TCustomerTypesController", "TCustomerTypeOrm", "CustomerTypes", "BtnListCustomerTypes"),
            def("Agent", "CD_AGENT", TPartyLookup::Agents, "DS_AGENT", "TAgentsController", "TAgentOrm",
                "Agents", "BtnListAgents"),
            def("Route", "CD_ROUTE", TPartyLookup::Routes, "DS_ROUTE", "TRoutesController", "TRouteOrm",
                "Routes", "BtnListRoutes"),
            def("Currency", "CD_CURRENCY", TPartyLookup::Currencies, "DS_CURRENCY", "TCurrenciesController",
                "TCurrencyOrm", "Currencies", "BtnListCurrencies"),
            def("Transport", "CD_TRANSPORT", TPartyLookup::Transports, "DS_TRANSPORT",
                "TTransportsController", "TTransportOrm", "Transports", "BtnListTransports"),
            def("PaymentForm", "CD_PAYMENT_FORM", TPartyLookup::PaymentForms, "DS_PAYMENT_FORM",
                "TPaymentFormsController", "TPaymentFormOrm", "PaymentForms", "BtnListPaymentForms")};
}

} // namespace

TBudgetsSlsController::TBudgetsSlsController(TSetup& ASetup)
    : TCustomDocumentsController(ASetup, BdgSlsKind(), TAppModule::amBudgetsSls) {
    FModel = std::make_unique<TBudgetsSlsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
    FModel->Language = ASetup.Language();
    FCustomers = std::make_unique<TCustomersModel>(*ASetup.DBController(), ASetup.DisplayFormats(),
                                                   ASetup.Language(), false);
    SetLineForm({[this](TLineFormAction AAction, int ALine) { OpenLineWindow(AAction, ALine); },
                 [this] { return FLineWindow && FLineWindow->IsOpen(); },
                 [this] {
                     if (!FLineWindow) return;
                     FLineWindow->CloseIt();
                     FLineWindow.reset();
                 },
                 [this] {
                     if (FLineWindow) FLineWindow->SetLanguage(Setup().Language());
                 }});
}

void TBudgetsSlsController::OpenLineWindow(TLineFormAction AAction, int ALine, const TItemForLine* AItem) {
    const bool editing = EditDocument() != nullptr;
    THeaderOrm* quote = Displayed();
    if (!quote || (!editing && AAction != TLineFormAction::lfShow)) return;
    // The window is made for the edited or for the shown quote, never kept across the two.
    if (FLineWindow && FLineWindow->DocumentEditing() != editing) {
        FLineWindow->CloseIt();
        FLineWindow.reset();
    }
    if (!FLineWindow) {
        FLineWindow = std::make_unique<TLinBdgSlsController>(LinesHost(), *FModel, Quote(*quote), editing,
                                                             &Setup(), CallerManager());
    }
    switch (AAction) {
    case TLineFormAction::lfShow:
        FLineWindow->ShowLine(ALine);
        break;
    case TLineFormAction::lfNew:
        AItem ? FLineWindow->NewLineOfItem(*AItem) : FLineWindow->NewLine();
        break;
    case TLineFormAction::lfModify:
        FLineWindow->ModifyLine(ALine);
        break;
    case TLineFormAction::lfDuplicate:
        FLineWindow->DuplicateLine();
        break;
    }
}

TBudgetsSlsController::~TBudgetsSlsController() = default;

std::unique_ptr<THeaderOrm> TBudgetsSlsController::NewDocument() const {
    return std::make_unique<TBudgetSlsOrm>(Setup().DisplayFormats());
}

TQuery& TBudgetsSlsController::SearchList(const QString& AText) {
    FModel->ExecuteSearch(AText);
    return FModel->List();
}

QList<TDocumentColumn> TBudgetsSlsController::ListColumns() const {
    return IntlBudgetsSls::ListColumns();
}

void TBudgetsSlsController::LoadDocument(const QString& AId, THeaderOrm& ADocument) {
    FModel->LoadDocument(AId, Quote(ADocument));
}

void TBudgetsSlsController::LoadLines(const QString& AId, THeaderOrm& ADocument) {
    FModel->LocateLines(AId, Quote(ADocument));
}

void TBudgetsSlsController::SetDefaultValues(THeaderOrm& ADocument) {
    FModel->SetDefaultValues(Quote(ADocument));
}

bool TBudgetsSlsController::BusinessRulesValidate(THeaderOrm& ADocument) {
    return FModel->BusinessRulesValidate(Quote(ADocument));
}

QString TBudgetsSlsController::SaveDocument(THeaderOrm& ADocument, bool AIsNew, bool ASeriesChanged) {
    return FModel->FixDocumentNumber(Series(), Quote(ADocument), AIsNew, ASeriesChanged);
}

void TBudgetsSlsController::DeleteDocument(const QString& AId) {
    FModel->DeleteDocument(AId);
}

QString TBudgetsSlsController::ReferencingTable(const QString& AId) {
    TDBIntegrity* integrity = FModel->DBIntegrity();
    integrity->ClearOriginalValues();
    integrity->AddOriginalValue(AId);
    return integrity->IsReferenced() ? integrity->LastTableName() : QString();
}

void TBudgetsSlsController::CloneFiles(const QString& AOrigin, const QString& ADestiny) {
    FModel->CloneFiles(AOrigin, ADestiny);
}

void TBudgetsSlsController::SetNewSerialNumber(THeaderOrm& ADocument, const QString& ASeries) {
    TBudgetsSlsModel::SetNewSerialNumber(Series(), Quote(ADocument), ASeries);
}

std::unique_ptr<TDocumentLinesEditing> TBudgetsSlsController::NewLinesEditing(THeaderOrm& ADocument) {
    return FModel->NewLinesEditing(Quote(ADocument));
}

QString TBudgetsSlsController::Caption() const {
    return Text("Budgets (Management)", "Pesupuestos (Gestión)");
}

QString TBudgetsSlsController::CodeLabel() const {
    return Text("Identifier", "Identificador");
}

// The screen

QLineEdit* TBudgetsSlsController::AddEdit(QFormLayout* ALayout, const char* ALabel, const char* AName,
                                          const char* AField, bool AShownOnly) {
    TDocumentView* view = DocumentView();
    auto* edit = NamedChild<QLineEdit>(ALayout->parentWidget(), QLatin1String(AName));
    ALayout->addRow(NamedChild<QLabel>(ALayout->parentWidget(), QLatin1String(ALabel)), edit);
    if (AShownOnly) {
        view->ModeListAdd(edit, TMode::fmReadOnly);
        BindShown(edit, QLatin1String(AField));
    } else {
        view->ModeListAdd(edit, TMode::fmEdit);
        Bind(edit, QLatin1String(AField));
    }
    return edit;
}

void TBudgetsSlsController::RegisterHeader() {
    TDocumentView* view = DocumentView();
    const auto edit = [this, view](const char* ALabel, const char* AName, const char* AField, int ARow,
                                   int AColumn, TMode AMode, TValidations AValidations = {}) {
        auto* control = new QLineEdit(view->PanelHeader);
        view->AddHeaderEditor(QLatin1String(ALabel), control, QLatin1String(AName), ARow, AColumn);
        view->ModeListAdd(control, AMode, AValidations);
        Bind(control, QLatin1String(AField));
        return control;
    };
    EditCD_SERIES = edit("LabelSerialNumber", "EditCD_SERIES", "CD_SERIES", 0, 0, TMode::fmReadOnly,
                         {TValidationType::vtNotEmpty});
    BtnSelectSeries = NamedChild<QPushButton>(view->PanelHeader, QStringLiteral("BtnSelectSeries"));
    BtnSelectSeries->setText(QStringLiteral("..."));
    {
        // The series field with its button in one cell.
        view->HeaderLayout->removeWidget(EditCD_SERIES);
        auto* cell = new QWidget(view->PanelHeader);
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->addWidget(EditCD_SERIES, 1);
        cellLayout->addWidget(BtnSelectSeries);
        view->HeaderLayout->addWidget(cell, 0, 1);
    }
    view->ModeListAdd(BtnSelectSeries, TMode::fmEdit);
    connect(BtnSelectSeries, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_BtnSelectSerie(); }); });
    EditNM_BDG_SLS = edit("LabelNumber", "EditNM_BDG_SLS", "NM_BDG_SLS", 0, 1, TMode::fmEdit,
                          {TValidationType::vtNotEmpty});
    EditDTE_BDG_SLS = edit("LabelDate", "EditDTE_BDG_SLS", "DTE_BDG_SLS", 0, 2, TMode::fmEdit);
    EditHIS_DOCUMENT = edit("LabelHisDocument", "EditHIS_DOCUMENT", "HIS_DOCUMENT", 1, 0, TMode::fmEdit);
    EditDTE_HIS_DATE = edit("LabelHisDate", "EditDTE_HIS_DATE", "DTE_HIS_DATE", 1, 1, TMode::fmEdit);
    EditDTE_EXPECTED = edit("LabelExpected", "EditDTE_EXPECTED", "DTE_EXPECTED", 1, 2, TMode::fmEdit);
    EditID_FISCAL_H = edit("LabelIdFiscalH", "EditID_FISCAL_H", "ID_FISCAL", 2, 0, TMode::fmEdit);
    EditCD_CUSTOMER_H = edit("LabelCustomer", "EditCD_CUSTOMER_H", "CD_CUSTOMER", 2, 1, TMode::fmEdit);
    BtnListCustomersH = NamedChild<QPushButton>(view->PanelHeader, QStringLiteral("BtnListCustomersH"));
    BtnListCustomersH->setText(QStringLiteral("..."));
    view->HeaderLayout->addWidget(BtnListCustomersH, 2, 4);
    view->ModeListAdd(BtnListCustomersH, CustomersButtonMode());
    EditDS_CUSTOMER_H = edit("LabelDSCustomerH", "EditDS_CUSTOMER_H", "DS_CUSTOMER", 3, 0, TMode::fmEdit);
    view->HeaderLayout->addWidget(EditDS_CUSTOMER_H, 3, 1, 1, 5);
    BuildGeneral();
    BuildEconomic();
    DefineLookups();
    connect(EditCD_CUSTOMER_H, &QLineEdit::editingFinished, this,
            [this] { Guard([this] { OnValidate_CD_CUSTOMER(); }); });
    connect(BtnListCustomersH, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_ListCustomers(); }); });
    connect(BtnListDiscounts, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_ListDiscounts(); }); });
    connect(BtnRemoveDiscount, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_RemoveDiscount(); }); });
    FDropTargets = {view->PanelHeader, view->TabControlDetails, EditCD_CUSTOMER_H, view->TreeViewLines,
                    view->TreeViewLines->viewport()};
    for (QWidget* target : FDropTargets) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
}

TMode TBudgetsSlsController::CustomersButtonMode() const {
    return PickerButtonMode(ProfileStatus(QStringLiteral("Customers"), TMode::fmFixed), TMode::fmFixed,
                            CustomersScreen);
}

void TBudgetsSlsController::BuildGeneral() {
    QFormLayout* layout = DocumentView()->GeneralLayout;
    QLineEdit* code = AddEdit(layout, "LabelCode", "EditCD_CUSTOMER", "CD_CUSTOMER", true);
    {
        // The customer's code with its list button in one row.
        auto* cell = new QWidget(layout->parentWidget());
        // The layout hands back the code's old item; it is ours to free.
        delete layout->replaceWidget(code, cell);
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->addWidget(code, 1);
        BtnListCustomers = NamedChild<QPushButton>(cell, QStringLiteral("BtnListCustomers"));
        BtnListCustomers->setText(QStringLiteral("..."));
        cellLayout->addWidget(BtnListCustomers);
        DocumentView()->ModeListAdd(BtnListCustomers, CustomersButtonMode());
        connect(BtnListCustomers, &QPushButton::clicked, this,
                [this] { Guard([this] { OnClick_ListCustomers(); }); });
    }
    AddEdit(layout, "LabelIdFiscal", "EditID_FISCAL", "ID_FISCAL", true);
    AddEdit(layout, "LabelHisCode", "EditHIS_CODE", "HIS_CODE");
    AddEdit(layout, "LabelDSCustomer", "EditDS_CUSTOMER", "DS_CUSTOMER", true);
    AddEdit(layout, "LabelContact", "EditDS_CONTACT", "DS_CONTACT");
    AddEdit(layout, "LabelAddress", "EditADDR_LINE_1", "ADDR_LINE_1");
    AddEdit(layout, "LabelAddress2", "EditADDR_LINE_2", "ADDR_LINE_2");
    AddEdit(layout, "LabelCity", "EditCITY", "CITY");
    AddEdit(layout, "LabelProvince", "EditPROVINCE", "PROVINCE");
    AddEdit(layout, "LabelPostalCode", "EditPOSTAL_CODE", "POSTAL_CODE");
    AddEdit(layout, "LabelCountry", "EditCOUNTRY", "COUNTRY");
    AddEdit(layout, "LabelPhones", "EditPHONE_1", "PHONE_1");
    AddEdit(layout, "LabelPhone2", "EditPHONE_2", "PHONE_2");
    AddEdit(layout, "LabelPhone3", "EditPHONE_3", "PHONE_3");
    AddEdit(layout, "LabelWebPage", "EditWEB_ADDRESS", "WEB_ADDRESS");
    AddEdit(layout, "LabelEmail", "EditEMAIL", "EMAIL");
    auto* surcharge = NamedChild<QCheckBox>(layout->parentWidget(), QStringLiteral("CheckBoxSURCHARGE"));
    layout->addRow(surcharge);
    DocumentView()->ModeListAdd(surcharge, TMode::fmEdit);
    Bind(surcharge, QStringLiteral("SURCHARGE"));
}

void TBudgetsSlsController::BuildEconomic() {
    TDocumentView* view = DocumentView();
    QFormLayout* layout = view->EconomicLayout;
    AddEdit(layout, "LabelDSBank", "EditDS_BANK", "DS_BANK");
    AddEdit(layout, "LabelSwift", "EditSWIFT", "SWIFT");
    AddEdit(layout, "LabelIBAN", "EditIBAN", "IBAN");
    GroupBoxVAT_REGIME = new TVATRegimeGroup(view->TabEconomic);
    layout->addRow(GroupBoxVAT_REGIME);
    for (QWidget* radio : std::initializer_list<QWidget*>{
             GroupBoxVAT_REGIME->RadioBtnNational, GroupBoxVAT_REGIME->RadioBtnIntraUE,
             GroupBoxVAT_REGIME->RadioBtnIntraVAT, GroupBoxVAT_REGIME->RadioBtnExport,
             GroupBoxVAT_REGIME->RadioBtnNULL})
        view->ModeListAdd(radio, TMode::fmEdit);
    GroupBoxVAT_REGIME->Attach(*view, BdgSlsKind(), [this] { return EditDocument(); });
    layout->addRow(NamedChild<QLabel>(view->TabEconomic, QStringLiteral("LabelAppliedDiscounts")));
    BuildDiscountHeadings();
    // A row per slot: its code, description, base, percentage, amount and, from the second
    // on, whether it applies over the previous ones.
    for (int slot = 1; slot <= 3; ++slot) {
        const QString n = QString::number(slot);
        auto* row = new QWidget(view->TabEconomic);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        for (const QString& field :
             {QStringLiteral("CD_DISC_"), QStringLiteral("DS_DISC_"), QStringLiteral("IMP_BASE_DISC_"),
              QStringLiteral("PRC_DISC_"), QStringLiteral("IMP_DISC_")}) {
            auto* edit = NamedChild<QLineEdit>(row, QStringLiteral("Edit") + field + n);
            rowLayout->addWidget(edit);
            view->ModeListAdd(edit, TMode::fmReadOnly);
            BindShown(edit, field + n);
        }
        if (slot > 1) {
            auto* over = NamedChild<QCheckBox>(row, QStringLiteral("CheckOVER_PREVIOUS_") + n);
            rowLayout->addWidget(over);
            view->ModeListAdd(over, TMode::fmReadOnly);
            BindShown(over, QStringLiteral("OVER_PREVIOUS_") + n);
        }
        auto* label = NamedChild<QLabel>(view->TabEconomic, QStringLiteral("LabelDisc") + n);
        label->setText(n);
        layout->addRow(label, row);
    }
    BtnListDiscounts = NamedChild<QPushButton>(view->TabEconomic, QStringLiteral("BtnListDiscounts"));
    BtnRemoveDiscount = NamedChild<QPushButton>(view->TabEconomic, QStringLiteral("BtnRemoveDiscount"));
    BtnListDiscounts->setText(QStringLiteral("+"));
    BtnRemoveDiscount->setText(QStringLiteral("-"));
    layout->addRow(BtnListDiscounts, BtnRemoveDiscount);
    view->ModeListAdd(BtnListDiscounts,
                      TControllerClass::IsRegistered(DiscountsScreen) ? TMode::fmEdit : TMode::fmDisabled);
    view->ModeListAdd(BtnRemoveDiscount, TMode::fmEdit);
    BuildDiscountTotals();
    BuildTaxBreakdown();
    AddEdit(layout, "LabelImportRaw", "EditIMP_RAW", "IMP_RAW", true);
    AddEdit(layout, "LabelImpDiscounts", "EditIMP_DISCS", "IMP_DISCS", true);
    AddEdit(layout, "LabelImpNet", "EditIMP_NET", "IMP_NET", true);
    AddEdit(layout, "LabelImportTaxes", "EditIMP_TAXES", "IMP_TAXES", true);
    AddEdit(layout, "LabelImportTotal", "EditIMP_TOTAL", "IMP_TOTAL", true);
}

namespace {

// A row of the discounts' part of the economic tab, its cells side by side.
QHBoxLayout* AddDiscountsRow(QFormLayout* ALayout, QWidget* AParent, QWidget* ALabel = nullptr) {
    auto* row = new QWidget(AParent);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    ALabel ? ALayout->addRow(ALabel, row) : ALayout->addRow(row);
    return rowLayout;
}

} // namespace

void TBudgetsSlsController::BuildDiscountHeadings() {
    TDocumentView* view = DocumentView();
    QHBoxLayout* row = AddDiscountsRow(view->EconomicLayout, view->TabEconomic);
    row->addStretch(2);
    for (const char* name : {"LabelImportBase", "LabelDiscountPercent", "LabelDiscountImport"})
        row->addWidget(NamedChild<QLabel>(row->parentWidget(), QLatin1String(name)), 1);
}

void TBudgetsSlsController::BuildDiscountTotals() {
    TDocumentView* view = DocumentView();
    QHBoxLayout* row = AddDiscountsRow(view->EconomicLayout, view->TabEconomic,
                                       NamedChild<QLabel>(view->TabEconomic, QStringLiteral("LabelImpNetA")));
    for (const auto& [name, field] :
         {std::pair{"EditIMP_NET_A", "IMP_NET"}, std::pair{"EditPRC_REAL_DISC", "PRC_REAL_DISC"},
          std::pair{"EditIMP_DISCS_A", "IMP_DISCS"}}) {
        auto* edit = NamedChild<QLineEdit>(row->parentWidget(), QLatin1String(name));
        row->addWidget(edit);
        view->ModeListAdd(edit, TMode::fmReadOnly);
        BindShown(edit, QLatin1String(field));
    }
}

void TBudgetsSlsController::BuildTaxBreakdown() {
    TDocumentView* view = DocumentView();
    auto* taxes = new TDocumentTaxesBox(view->TabEconomic);
    view->EconomicLayout->addRow(taxes);
    for (const TShownAmount& amount : taxes->Amounts()) {
        view->ModeListAdd(amount.Edit, TMode::fmReadOnly);
        BindShown(amount.Edit, amount.Field);
    }
}

void TBudgetsSlsController::DefineLookups() {
    TPartyLookups::THost host;
    host.Editing = [this] { return Editing(); };
    host.SetColumn = [this](const QString& AColumn, const QString& ACode) {
        if (AColumn == QStringLiteral("CD_SCHEMA") && !ACode.isEmpty()) {
            SetPriceSchema(ACode);
            return;
        }
        ChangeHeader([&](THeaderOrm& AQuote) {
            ACode.isEmpty() ? AQuote.Field(AColumn).Clear() : AQuote.Field(AColumn).SetAsString(ACode);
        });
    };
    host.Column = [this](const QString& AColumn) {
        const THeaderOrm* quote = Displayed();
        return quote ? quote->Field(AColumn).AsString() : QString();
    };
    host.Status = [this](const QString& AText) { DocumentView()->ShowMessage(AText); };
    host.Buttons = TLookupButtons::ScreenOutsideEditing;
    FLookups = std::make_unique<TPartyLookups>(*this, *FCustomers, host);
    TDocumentView* view = DocumentView();
    for (const TPartyLookupDef& def : QuoteLookups())
        FLookups->Add(def, view->TabGeneral, view->GeneralLayout);
    FLookups->RegisterModes(
        *view, [this](const QString& AOption, TMode ADefault) { return ProfileStatus(AOption, ADefault); });
    FLookups->RefreshAll();
}

void TBudgetsSlsController::SetKindTexts() {
    const QList<TControlText>& texts = IntlBudgetsSls::ViewTexts();
    ApplyTexts(texts.constData(), static_cast<size_t>(texts.size()));
}

void TBudgetsSlsController::FillCard(TDocumentCard& ACard, const THeaderOrm& ADocument) const {
    const auto text = [&ADocument](const char* AField) {
        return ADocument.Field(QLatin1String(AField)).DisplayText();
    };
    ACard.SetText(QStringLiteral("textSERIE"), text("CD_SERIES"));
    ACard.SetText(QStringLiteral("textNUM_DOC"), text("NM_BDG_SLS"));
    ACard.SetText(QStringLiteral("textFECHA"), text("DTE_BDG_SLS"));
    ACard.SetText(QStringLiteral("textCD_CLIENTE"),
                  text("CD_CUSTOMER") + QStringLiteral("     -     ") + text("DS_CUSTOMER"));
    ACard.SetText(QStringLiteral("textNIF"), text("ID_FISCAL"));
    ACard.SetText(QStringLiteral("textTELEFONO"), text("PHONE_1"));
    ACard.SetText(QStringLiteral("textEMAIL"), text("EMAIL"));
    ACard.SetText(QStringLiteral("textIMP_NETO"), text("IMP_NET"));
    ACard.SetText(QStringLiteral("textIMP_TOTAL"), text("IMP_TOTAL"));
    ACard.SetText(QStringLiteral("textSTATE"), ShownStateDescription());
}

void TBudgetsSlsController::HeaderShown(const THeaderOrm* ADocument) {
    if (FLookups) FLookups->ShowColumns();
    GroupBoxVAT_REGIME->ShowRegime(ADocument ? ADocument->Field(QStringLiteral("VAT_REGIME")).AsString()
                                             : QString());
    if (!ADocument || Editing()) return;
    DocumentView()->EditDS_DOC_STATE->setText(ShownStateDescription());
}

QWidget* TBudgetsSlsController::PartyEditor() const {
    return EditCD_CUSTOMER_H;
}

QWidget* TBudgetsSlsController::ReferencedFocus() const {
    return EditHIS_DOCUMENT;
}

QWidget* TBudgetsSlsController::SeriesButton() const {
    return BtnSelectSeries;
}

QWidget* TBudgetsSlsController::NumberEditor() const {
    return EditNM_BDG_SLS;
}

QString TBudgetsSlsController::EnterpriseParameter(const QString& AName) const {
    try {
        return TDBReportParameters(*Setup().DBController()).Values().value(AName).toString().trimmed();
    } catch (const std::exception&) {
        return {}; // no parameters stored: the defaults
    }
}

void TBudgetsSlsController::NewStarted() {
    if (EnterpriseParameter(QStringLiteral("SHOW_CUSTOMER_LIST_AUTO")) == QStringLiteral("Y"))
        OnClick_ListCustomers();
    else
        EditCD_CUSTOMER_H->setFocus();
}

void TBudgetsSlsController::MessageListener(int ASenderID, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged) {
        FModel->Language = Setup().Language();
        FCustomers->Language = Setup().Language();
    }
    TCustomDocumentsController::MessageListener(ASenderID, AMessageID);
    if (AMessageID != TControllersManager::MsgRowChanged || !FLookups) return;
    static const QList<std::pair<TAppModule, TPartyLookup>> refreshed{
        {TAppModule::amActivities, TPartyLookup::Activities},
        {TAppModule::amCurrencies, TPartyLookup::Currencies},
        {TAppModule::amAgents, TPartyLookup::Agents},
        {TAppModule::amPayment_Forms, TPartyLookup::PaymentForms},
        {TAppModule::amCustomer_Types, TPartyLookup::PartyTypes},
        {TAppModule::amZones, TPartyLookup::Zones},
        {TAppModule::amRoutes, TPartyLookup::Routes},
        {TAppModule::amTransports, TPartyLookup::Transports}};
    for (const auto& [module, kind] : refreshed)
        if (static_cast<int>(module) == ASenderID) FLookups->RefreshKind(kind);
}

// Customer

void TBudgetsSlsController::SetCustomer(const TCustomerOrm& ACustomer) {
    ChangeHeader([&](THeaderOrm& AHeader) {
        TBudgetsSlsModel::SetDataToCustomer(Quote(AHeader), ACustomer);
        for (const char* column : {"CD_DISCOUNT_FIX", "CD_DISCOUNT_PP"}) {
            const TOrmField& code = ACustomer.Field(QLatin1String(column));
            if (code.IsNull()) continue;
            const auto discount = TDiscountsModel(*Setup().DBController(), Setup().DisplayFormats(), false)
                                      .GetDiscount(code.AsString());
            if (!discount->Field(QStringLiteral("CD_DISCOUNT")).IsNull()) PutDiscount(AHeader, *discount);
        }
    });
}

void TBudgetsSlsController::OnClick_OK_Customers(TCustomOrm* ACustomer) {
    auto* customer = dynamic_cast<TCustomerOrm*>(ACustomer);
    if (!customer || !Editing()) return;
    RemoveAllDiscounts();
    SetCustomer(*customer);
    BringToFront();
    EditHIS_DOCUMENT->setFocus();
}

void TBudgetsSlsController::OnValidate_CD_CUSTOMER() {
    if (!Editing()) return;
    const QString typed = EditCD_CUSTOMER_H->text().trimmed();
    const QString current = EditDocument()->Field(QStringLiteral("CD_CUSTOMER")).AsString();
    if (typed.isEmpty() || typed.compare(current, Qt::CaseInsensitive) == 0) return;
    const std::unique_ptr<TCustomerOrm> customer = FCustomers->GetCurrent(typed);
    if (!customer || customer->Field(QStringLiteral("CD_CUSTOMER")).IsNull()) {
        DocumentView()->ShowMessage(Text("The customer indicated not is in the database",
                                         "El cliente indicado no está en la base de datos"));
        EditCD_CUSTOMER_H->setFocus();
        return;
    }
    SetCustomer(*customer);
    EditCD_CUSTOMER_H->setFocus();
}

void TBudgetsSlsController::OpenPicker(const QString& AClass, const QString& AKeyField, const QString& AKey,
                                       std::function<void(TCustomOrm*)> APicked) {
    TControllersManager* manager = CallerManager();
    if (!manager || !TControllerClass::IsRegistered(AClass)) return;
    const TControllerClass screen = TControllerClass::Named(AClass);
    const bool shift = TfwTools::IsShiftKeyPressed();
    if (!Editing()) {
        manager->Instantiate(screen, Setup(), shift);
        return;
    }
    const TConfirmSearchEvent pick(
        this, [APicked = std::move(APicked)](TCustomController&, TCustomOrm* ARecord) { APicked(ARecord); });
    if (AKeyField.isEmpty())
        manager->Instantiate(screen, pick, Setup(), shift);
    else
        manager->Instantiate(screen, pick, AKeyField, QVariant(QVariantList{AKey}), TLocateOptions(), Setup(),
                             shift);
}

void TBudgetsSlsController::OnClick_ListCustomers() {
    const THeaderOrm* quote = Displayed();
    OpenPicker(CustomersScreen, QStringLiteral("CD_CUSTOMER"),
               quote ? quote->Field(QStringLiteral("CD_CUSTOMER")).AsString() : QString(),
               [this](TCustomOrm* ARecord) { OnClick_OK_Customers(ARecord); });
}

// Discounts

bool TBudgetsSlsController::PutDiscount(THeaderOrm& AQuote, const TDiscountOrm& ADiscount) {
    for (int slot = 1; slot <= 3; ++slot) {
        const QString n = QString::number(slot);
        TOrmField& code = AQuote.Field(QStringLiteral("CD_DISC_") + n);
        if (!code.IsNull()) continue;
        SetOrClear(code, ADiscount.Field(QStringLiteral("CD_DISCOUNT")));
        // The slot keeps the description as far as its column is wide.
        SetOrClear(AQuote.Field(QStringLiteral("DS_DISC_") + n),
                   ADiscount.Field(QStringLiteral("DS_DISCOUNT")));
        SetOrClear(AQuote.Field(QStringLiteral("PRC_DISC_") + n),
                   ADiscount.Field(QStringLiteral("PRC_DISCOUNT")));
        if (slot > 1)
            SetOrClear(AQuote.Field(QStringLiteral("OVER_PREVIOUS_") + n),
                       ADiscount.Field(QStringLiteral("OVER_PREVIOUS")));
        return true;
    }
    TMessage::Information(DocumentView(), Text("Can be applied a maximum of three discounts",
                                               "Se puede aplicar un máximo de tres descuentos"));
    return false;
}

void TBudgetsSlsController::SetDiscount(const QString& ACode) {
    if (!Editing()) return;
    TDiscountsModel discounts(*Setup().DBController(), Setup().DisplayFormats(), false);
    discounts.SetShowMessage([this](const QString& AText) { DocumentView()->ShowMessage(AText); });
    const auto discount = discounts.GetDiscount(ACode);
    if (discount->Field(QStringLiteral("CD_DISCOUNT")).IsNull()) {
        DocumentView()->ShowMessage(Text("The discount indicated not is in the database",
                                         "El descuento indicado no está en la base de datos"));
        return;
    }
    ChangeHeader([&](THeaderOrm& AQuote) { PutDiscount(AQuote, *discount); });
}

void TBudgetsSlsController::OnClick_ListDiscounts() {
    OpenPicker(DiscountsScreen, QString(), QString(), [this](TCustomOrm* ARecord) {
        if (auto* discount = dynamic_cast<TDiscountOrm*>(ARecord); discount && Editing())
            ChangeHeader([&](THeaderOrm& AQuote) { PutDiscount(AQuote, *discount); });
    });
}

void TBudgetsSlsController::ClearSlot(THeaderOrm& AQuote, int ASlot) {
    const QString n = QString::number(ASlot);
    for (const QString& column :
         {QStringLiteral("CD_DISC_"), QStringLiteral("DS_DISC_"), QStringLiteral("PRC_DISC_")})
        AQuote.Field(column + n).Clear();
    if (ASlot > 1) AQuote.Field(QStringLiteral("OVER_PREVIOUS_") + n).Clear();
}

void TBudgetsSlsController::RemoveAllDiscounts() {
    if (!Editing()) return;
    for (int slot = 3; slot >= 1; --slot)
        if (!EditDocument()->Field(QStringLiteral("CD_DISC_%1").arg(slot)).IsNull())
            ChangeHeader([&](THeaderOrm& AQuote) { ClearSlot(AQuote, slot); });
}

void TBudgetsSlsController::OnClick_RemoveDiscount() {
    if (!Editing()) return;
    static const char* const questions[] = {"¿Desea eliminar el descuento añadido? Será definitivo.",
                                            "¿Desea eliminar el segundo descuento? Será definitivo.",
                                            "¿Desea eliminar el tercer descuento? Será definitivo."};
    for (int slot = 3; slot >= 1; --slot) {
        if (EditDocument()->Field(QStringLiteral("CD_DISC_%1").arg(slot)).IsNull()) continue;
        const int answer =
            TMessage::MessageFormRef(QString::fromUtf8(questions[slot - 1]), TMessageType::mtConfirmation,
                                     mbSiNo, TDefaultBtn::dbSecond, DocumentView());
        if (answer == TModalResult::mrYes) ChangeHeader([&](THeaderOrm& AQuote) { ClearSlot(AQuote, slot); });
        return;
    }
}

// Price schema

void TBudgetsSlsController::SetPriceSchema(const QString& ACode) {
    if (!Editing()) return;
    const auto schema =
        TPriceSchemaModel(*Setup().DBController(), Setup().DisplayFormats(), false).GetPriceSchema(ACode);
    if (schema->Field(QStringLiteral("CD_SCHEMA")).IsNull()) {
        DocumentView()->ShowMessage(Text("The price schema indicated not is in the database",
                                         "El esquema de precios indicado no está en la base de datos"));
        HeaderShown(Displayed());
        return;
    }
    ChangeHeader([&](THeaderOrm& AQuote) {
        AQuote.Field(QStringLiteral("CD_SCHEMA"))
            .SetAsString(schema->Field(QStringLiteral("CD_SCHEMA")).AsString());
        SetOrClear(AQuote.Field(QStringLiteral("PRICE_TYPE")), schema->Field(QStringLiteral("PRICE_TYPE")));
        const TOrmField& points = schema->Field(QStringLiteral("PRI_POINT_VALUE"));
        TOrmField& target = AQuote.Field(QStringLiteral("PRI_POINT_VALUE"));
        points.IsNull() ? target.Clear() : target.SetAsFixed(points.AsFixed());
    });
}

// Dropped records

// A lookup's lists take only their own records: a customer let through by one of them
// is not taken by the panel around it. The lines take items while no line is edited.
bool TBudgetsSlsController::AcceptsDrop(QObject* ATarget, const QString& AClass,
                                        const QPoint& APosition) const {
    if (!Editing()) return false;
    if (IsLinesTarget(ATarget)) return AClass == ItemClass && !(FLineWindow && FLineWindow->IsOpen());
    if (AClass != CustomerClass) return false;
    auto* target = static_cast<QWidget*>(ATarget);
    for (QWidget* under = target->childAt(APosition); under && under != target; under = under->parentWidget())
        if (qobject_cast<TComboPair*>(under)) return false;
    return true;
}

bool TBudgetsSlsController::IsLinesTarget(QObject* ATarget) const {
    TDocumentLinesTree* lines = DocumentView()->TreeViewLines;
    return ATarget == lines || ATarget == lines->viewport();
}

void TBudgetsSlsController::Dropped(const QString& AClass, const QString& AKey) {
    if (!Editing()) return;
    if (AClass == ItemClass) {
        AddItemLine(AKey);
        return;
    }
    const std::unique_ptr<TCustomerOrm> customer = FCustomers->GetCurrent(AKey);
    if (!customer || customer->Field(QStringLiteral("CD_CUSTOMER")).IsNull()) {
        DocumentView()->ShowMessage(Text("The customer indicated not is in the database",
                                         "El cliente indicado no está en la base de datos"));
        return;
    }
    SetCustomer(*customer);
}

void TBudgetsSlsController::AddItemLine(const QString& ACode) {
    const std::optional<TItemForLine> item = FModel->ReadItemForLine(ACode);
    if (!item) {
        DocumentView()->ShowMessage(Text("The Item indicated not is in the database",
                                         "El artículo indicado no está en la base de datos"));
        return;
    }
    OpenLineWindow(TLineFormAction::lfNew, -1, &*item);
}

bool TBudgetsSlsController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (FDropTargets.contains(AWatched) &&
        RecordMime::FilterDrop(
            AEvent,
            [this, AWatched](const QString& AClass, const QString&, const QPoint& APosition) {
                return AcceptsDrop(AWatched, AClass, APosition);
            },
            [this](const QString& AClass, const QString& AKey) { Guard([&] { Dropped(AClass, AKey); }); }))
        return true;
    return TCustomDocumentsController::eventFilter(AWatched, AEvent);
}

void RegisterSalesControllers() {
    TControllerClass::Register<TBudgetsSlsController>(QStringLiteral("TBudgetsSlsController"));
}
