#include "ViewFilterDocsSls.h"

#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.IntlFramework.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

const QString Sender = QStringLiteral("TFilterDocsSlsPanel");

// A pair of combos: the column it writes, its list, its clear button, and its picker
// button with the screen it opens.
struct TPairKind {
    const char* Name; // CD_<name>
    TFilterLookup Lookup;
    const char* ClearButton;
    const char* English;
    const char* Spanish;
    const char* PickerButton;
    const char* PickerClass;
};

constexpr TPairKind PairKinds[] = {
    {"SERIES", TFilterLookup::flSeries, "BtnClearFilterSeries", "Series", "Serie", "BtnFilterSeries", ""},
    {"CUSTOMER", TFilterLookup::flCustomers, "BtnClearFilterCustomers", "Customer", "Cliente",
     "BtnFilterCustomers", "TCustomersController"},
    {"SUPPLIER", TFilterLookup::flSuppliers, "BtnClearFilterSuppliers", "Supplier", "Proveedor",
     "BtnFilterSuppliers", "TSuppliersController"},
    {"AGENT", TFilterLookup::flAgents, "BtnClearFilterAgents", "Agent", "Agente", "BtnFilterAgents",
     "TAgentsController"},
    {"ZONE", TFilterLookup::flZones, "BtnClearFilterZones", "Zone", "Zona", "BtnFilterZones",
     "TZonesController"},
    {"CUSTOMER_TYPE", TFilterLookup::flCustomerTypes, "BtnClearFilterCustomerTypes", "Customer Type",
     "Tipo de Cliente", "BtnFilterCustomerTypes", "TCustomerTypesController"},
    {"SUPPLIER_TYPE", TFilterLookup::flSupplierTypes, "BtnClearFilterSupplierTypes", "Supplier Type",
     "Tipo de Proveedor", "BtnFilterSupplierTypes", "TSupplierTypesController"},
    {"ROUTE", TFilterLookup::flRoutes, "BtnClearFilterRoutes", "Route", "Ruta", "BtnFilterRoutes",
     "TRoutesController"},
    {"TRANSPORT", TFilterLookup::flTransports, "BtnClearFilterTransports", "Transport", "Transporte",
     "BtnFilterTransports", "TTransportsController"},
    {"PAYMENT_FORM", TFilterLookup::flPaymentForms, "BtnClearFilterPaymentForms", "Payment Form",
     "Forma de Pago", "BtnFilterPaymentForms", "TPaymentFormsController"},
    {"ACTIVITY", TFilterLookup::flActivities, "BtnClearFilterActivities", "Activity", "Actividad",
     "BtnFilterActivities", "TActivitiesController"},
    {"CURRENCY", TFilterLookup::flCurrencies, "BtnClearFilterCurrencies", "Currency", "Divisa",
     "BtnFilterCurrencies", "TCurrenciesController"},
    {"HIS_BANK", TFilterLookup::flHisBanks, "BtnClearFilterHisBanks", "His Bank", "Su Banco",
     "BtnFilterHisBanks", ""},
    {"BANK", TFilterLookup::flBanks, "BtnClearFilterBanks", "Bank", "Banco", "BtnFilterBanks",
     "TBanksEnterpriseController"},
    {"EVENT_TYPE", TFilterLookup::flEventTypes, "BtnClearFilterEventTypes", "Event Type", "Tipo de Evento",
     "BtnFilterEventTypes", "TEventTypesController"}};

// An input box: its column, its edit and clear button, its label, and the caption and
// prompt of the box that asks for it.
struct TInputKind {
    const char* Column;
    const char* Edit;
    const char* ClearButton;
    const char* English;
    const char* Spanish;
    const QString* Caption; // the common texts, in the language of the last TIntlCommon made
    const QString* Prompt;  // none: the two texts below
    const char* PromptEnglish = "";
    const char* PromptSpanish = "";
};

const TInputKind InputKinds[] = {
    {"NM_DOC_SINCE", "EditFilterNM_DOC_SINCE", "BtnClearFilterNM_DOC_SINCE", "Number since", "Número desde",
     &TIntlCommon::InputBoxFilterDocumentNumber, &TIntlCommon::InputBoxAskNumber},
    {"DTE_SINCE", "EditFilterDTE_SINCE", "BtnClearFilterDTE_SINCE", "Date since", "Fecha desde",
     &TIntlCommon::InputBoxDateDocument, &TIntlCommon::InputBoxDate},
    {"HIS_DOCUMENT", "EditFilterHIS_DOCUMENT", "BtnClearFilterHisDocument", "His document", "Su Documento",
     &TIntlCommon::InputBoxFilterHisNumber, &TIntlCommon::InputBoxAskReference},
    {"DTE_HIS_DATE", "EditFilterDTE_HIS_DATE", "BtnClearFilterDTE_HIS_DATE", "His date", "Su Fecha",
     &TIntlCommon::InputBoxDateReferece, &TIntlCommon::InputBoxDate},
    {"ID_REMITTANCE", "EditFilterID_REMITTANCE", "BtnClearFilterIdRemittance", "Remesa", "Remesa",
     &TIntlCommon::InputBoxRemittanceAssigned, nullptr, "Remittance :", "Remesa :"},
    {"DTE_DUE_SINCE", "EditFilterDTE_DUE_SINCE", "BtnClearFilterDTE_DUE_SINCE", "Due date",
     "Fecha Vencimiento", &TIntlCommon::InputBoxDueDate, &TIntlCommon::InputBoxDate}};

const TInputKind* InputKindOf(const QString& AColumn) {
    for (const TInputKind& kind : InputKinds)
        if (AColumn == QLatin1String(kind.Column)) return &kind;
    return nullptr;
}

// The remittance keeps -1 in the saved layout for none.
const QString Remittance = QStringLiteral("ID_REMITTANCE");

// The buttons that clear one column each.
const QList<QPair<QString, QString>> ClearButtons{
    {QStringLiteral("BtnClearFilterState"), QStringLiteral("CD_DOC_STATE")},
    {QStringLiteral("BtnClearFilterHisDocument"), QStringLiteral("HIS_DOCUMENT")},
    {QStringLiteral("BtnClearFilterDTE_SINCE"), QStringLiteral("DTE_SINCE")},
    {QStringLiteral("BtnClearFilterDTE_HIS_DATE"), QStringLiteral("DTE_HIS_DATE")},
    {QStringLiteral("BtnClearFilterNM_DOC_SINCE"), QStringLiteral("NM_DOC_SINCE")},
    {QStringLiteral("BtnClearFilterCustomers"), QStringLiteral("CD_CUSTOMER")},
    {QStringLiteral("BtnClearFilterSuppliers"), QStringLiteral("CD_SUPPLIER")},
    {QStringLiteral("BtnClearFilterSupplierTypes"), QStringLiteral("CD_SUPPLIER_TYPE")},
    {QStringLiteral("BtnClearFilterAgents"), QStringLiteral("CD_AGENT")},
    {QStringLiteral("BtnClearFilterZones"), QStringLiteral("CD_ZONE")},
    {QStringLiteral("BtnClearFilterCustomerTypes"), QStringLiteral("CD_CUSTOMER_TYPE")},
    {QStringLiteral("BtnClearFilterRoutes"), QStringLiteral("CD_ROUTE")},
    {QStringLiteral("BtnClearFilterTransports"), QStringLiteral("CD_TRANSPORT")},
    {QStringLiteral("BtnClearFilterPaymentForms"), QStringLiteral("CD_PAYMENT_FORM")},
    {QStringLiteral("BtnClearFilterActivities"), QStringLiteral("CD_ACTIVITY")},
    {QStringLiteral("BtnClearFilterCurrencies"), QStringLiteral("CD_CURRENCY")},
    {QStringLiteral("BtnClearFilterIdRemittance"), QStringLiteral("ID_REMITTANCE")},
    {QStringLiteral("BtnClearFilterDTE_DUE_SINCE"), QStringLiteral("DTE_DUE_SINCE")},
    {QStringLiteral("BtnClearFilterHisBanks"), QStringLiteral("CD_HIS_BANK")},
    {QStringLiteral("BtnClearFilterBanks"), QStringLiteral("CD_BANK")},
    {QStringLiteral("BtnClearFilterEventTypes"), QStringLiteral("CD_EVENT_TYPE")}};

} // namespace

// The summary's labels exist in Spanish only.
const TFilterPanelItems& SalesFilterPanelItems() {
    static const TFilterPanelItems items{
        {QStringLiteral("SERIES"), QStringLiteral("CUSTOMER"), QStringLiteral("AGENT"),
         QStringLiteral("ZONE"), QStringLiteral("CUSTOMER_TYPE"), QStringLiteral("ROUTE"),
         QStringLiteral("TRANSPORT"), QStringLiteral("PAYMENT_FORM"), QStringLiteral("ACTIVITY"),
         QStringLiteral("CURRENCY")},
        {QStringLiteral("NM_DOC_SINCE"), QStringLiteral("DTE_SINCE"), QStringLiteral("HIS_DOCUMENT"),
         QStringLiteral("DTE_HIS_DATE")},
        {{QStringLiteral("CD_SERIES"), QStringLiteral(" | Serie = ")},
         {QStringLiteral("DTE_SINCE"), QStringLiteral(" | Fecha >= ")},
         {QStringLiteral("CD_DOC_STATE"), QStringLiteral(" | Estado = ")},
         {QStringLiteral("HIS_DOCUMENT"), QStringLiteral(" | Su Documento = ")},
         {QStringLiteral("DTE_HIS_DATE"), QStringLiteral(" | Su Fecha = ")},
         {QStringLiteral("CD_CUSTOMER"), QStringLiteral(" | Cliente = ")},
         {QStringLiteral("CD_AGENT"), QStringLiteral(" | Agente = ")},
         {QStringLiteral("CD_ACTIVITY"), QStringLiteral(" | Actividad = ")},
         {QStringLiteral("CD_ZONE"), QStringLiteral(" | Zona = ")},
         {QStringLiteral("CD_ROUTE"), QStringLiteral(" | Ruta = ")},
         {QStringLiteral("CD_TRANSPORT"), QStringLiteral(" | Transporte = ")},
         {QStringLiteral("CD_CURRENCY"), QStringLiteral(" | Divisa = ")},
         {QStringLiteral("CD_CUSTOMER_TYPE"), QStringLiteral(" | Tipo de Cliente = ")},
         {QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral(" | Forma de Pago = ")},
         {QStringLiteral("NM_DOC_SINCE"), QStringLiteral(" | Número >= ")}},
        TFilterDocsSlsOrm::ListColumns()};
    return items;
}

const TFilterPanelItems& DeliveryNotesFilterPanelItems() {
    static const TFilterPanelItems items = [] {
        TFilterPanelItems notes = SalesFilterPanelItems();
        notes.SeriesAsSerialNumber = true;
        return notes;
    }();
    return items;
}

const TFilterPanelItems& PurchasesFilterPanelItems() {
    static const TFilterPanelItems items = [] {
        TFilterPanelItems purchases = SalesFilterPanelItems();
        purchases.Pairs.replace(purchases.Pairs.indexOf(QStringLiteral("CUSTOMER")),
                                QStringLiteral("SUPPLIER"));
        purchases.Pairs.replace(purchases.Pairs.indexOf(QStringLiteral("CUSTOMER_TYPE")),
                                QStringLiteral("SUPPLIER_TYPE"));
        for (auto& [column, label] : purchases.Summary)
            if (column == QLatin1String("CD_CUSTOMER"))
                column = QStringLiteral("CD_SUPPLIER"), label = QStringLiteral(" | Proveedor = ");
            else if (column == QLatin1String("CD_CUSTOMER_TYPE"))
                column = QStringLiteral("CD_SUPPLIER_TYPE"),
                label = QStringLiteral(" | Tipo de Proveedor = ");
        purchases.Columns = TFilterDocsOrm::FilterListColumns(PurchasesFilterColumnTable());
        return purchases;
    }();
    return items;
}

const TFilterPanelItems& ReceivablesFilterPanelItems() {
    static const TFilterPanelItems items{
        {QStringLiteral("SERIES"), QStringLiteral("CUSTOMER"), QStringLiteral("AGENT"),
         QStringLiteral("HIS_BANK"), QStringLiteral("BANK"), QStringLiteral("EVENT_TYPE"),
         QStringLiteral("CURRENCY")},
        {QStringLiteral("NM_DOC_SINCE"), QStringLiteral("DTE_SINCE"), QStringLiteral("ID_REMITTANCE"),
         QStringLiteral("DTE_DUE_SINCE")},
        {{QStringLiteral("CD_SERIES"), QStringLiteral(" | Serie = ")},
         {QStringLiteral("NM_DOC_SINCE"), QStringLiteral(" | Número >= ")},
         {QStringLiteral("DTE_SINCE"), QStringLiteral(" | Fecha >= ")},
         {QStringLiteral("CD_DOC_STATE"), QStringLiteral(" | Estado = ")},
         {QStringLiteral("ID_REMITTANCE"), QStringLiteral(" | Remesa = ")},
         {QStringLiteral("DTE_DUE_SINCE"), QStringLiteral(" | Fecha Vencim. = ")},
         {QStringLiteral("CD_CUSTOMER"), QStringLiteral(" | Cliente = ")},
         {QStringLiteral("CD_AGENT"), QStringLiteral(" | Agente = ")},
         {QStringLiteral("CD_HIS_BANK"), QStringLiteral(" | Su Banco = ")},
         {QStringLiteral("CD_BANK"), QStringLiteral(" | Banco = ")},
         {QStringLiteral("CD_EVENT_TYPE"), QStringLiteral(" | Tipo de Evento = ")},
         {QStringLiteral("CD_CURRENCY"), QStringLiteral(" | Divisa = ")}},
        {QStringLiteral("CD_SERIES"), QStringLiteral("NM_DOC_SINCE"), QStringLiteral("DTE_SINCE"),
         QStringLiteral("CD_DOC_STATE"), QStringLiteral("ID_REMITTANCE"), QStringLiteral("DTE_DUE_SINCE"),
         QStringLiteral("CD_CUSTOMER"), QStringLiteral("CD_AGENT"), QStringLiteral("CD_HIS_BANK"),
         QStringLiteral("CD_BANK"), QStringLiteral("CD_EVENT_TYPE"), QStringLiteral("CD_CURRENCY")}};
    return items;
}

namespace {

QString Text(TLanguageLocation ALanguage, const char* AEnglish, const char* ASpanish) {
    return QString::fromUtf8(IsSpanishLanguage(ALanguage) ? ASpanish : AEnglish);
}

void Select(QComboBox* ACombo, const QString& ACode) {
    const QSignalBlocker blocker(ACombo);
    ACombo->setCurrentIndex(ACode.isEmpty() ? -1 : ACombo->findData(ACode));
}

} // namespace

struct TFilterDocsSlsPanel::TPair {
    const TPairKind& Kind;
    QComboBox* Code;
    QComboBox* Description;
    QToolButton* Picker = nullptr;
    QString PickerClass;
    QString Column() const { return QStringLiteral("CD_") + QLatin1String(Kind.Name); }
};

TFilterDocsSlsPanel::TFilterDocsSlsPanel(const TDisplayFormats& AFormats, TFilterDocsSlsLookups& ALookups,
                                         TLanguageLocation ALanguage, QWidget* AParent,
                                         const TFilterPanelItems& AItems)
    : QFrame(AParent), FFormats(AFormats), FLookups(ALookups), FItems(AItems), FLanguage(ALanguage),
      FCriteria(NewFilterDocsOrm(AFormats, ALookups.Table())) {
    setObjectName(QStringLiteral("MultiViewFilter"));
    setFrameShape(QFrame::StyledPanel);
    FCriteria->New();
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    int row = 0;
    FLabels << new QLabel(this);
    grid->addWidget(FLabels.back(), row, 0);
    ComboBoxFilterDS_DOC_STATE = new QComboBox(this);
    ComboBoxFilterDS_DOC_STATE->setObjectName(QStringLiteral("ComboBoxFilterDS_DOC_STATE"));
    grid->addWidget(ComboBoxFilterDS_DOC_STATE, row, 1, 1, 2);
    AddClearButton(grid, row++, QStringLiteral("BtnClearFilterState"));
    connect(ComboBoxFilterDS_DOC_STATE, &QComboBox::currentIndexChanged, this, [this] {
        SetCriterion(QStringLiteral("CD_DOC_STATE"), ComboBoxFilterDS_DOC_STATE->currentData().toString());
    });
    BuildPairs(grid, row);
    QLineEdit** const edits[] = {&EditFilterNM_DOC_SINCE, &EditFilterDTE_SINCE,     &EditFilterHIS_DOCUMENT,
                                 &EditFilterDTE_HIS_DATE, &EditFilterID_REMITTANCE, &EditFilterDTE_DUE_SINCE};
    for (const QString& column : FItems.Inputs)
        for (size_t i = 0; i < std::size(InputKinds); ++i)
            if (column == QLatin1String(InputKinds[i].Column))
                AddInput(grid, row, *edits[i], QLatin1String(InputKinds[i].Edit),
                         QLatin1String(InputKinds[i].ClearButton));
    TextFilter = new QLabel(this);
    TextFilter->setObjectName(QStringLiteral("TextFilter"));
    TextFilter->setWordWrap(true);
    layout->addWidget(TextFilter);
    BtnRollupFilter = new QPushButton(this);
    BtnRollupFilter->setObjectName(QStringLiteral("BtnRollupFilter"));
    layout->addWidget(BtnRollupFilter);
    connect(BtnRollupFilter, &QPushButton::clicked, this, &QWidget::hide);
    SetLanguage(ALanguage);
    FillLists();
}

TFilterDocsSlsPanel::~TFilterDocsSlsPanel() = default;

void TFilterDocsSlsPanel::BuildPairs(QGridLayout* AGrid, int& ARow) {
    for (const QString& wanted : FItems.Pairs) {
        const auto found =
            std::find_if(std::begin(PairKinds), std::end(PairKinds),
                         [&wanted](const TPairKind& AKind) { return wanted == QLatin1String(AKind.Name); });
        if (found == std::end(PairKinds)) continue;
        const TPairKind& kind = *found;
        FLabels << new QLabel(this);
        AGrid->addWidget(FLabels.back(), ARow, 0);
        auto pair = std::make_unique<TPair>(
            TPair{kind, new QComboBox(this), new QComboBox(this), nullptr, QLatin1String(kind.PickerClass)});
        pair->Code->setObjectName(QStringLiteral("ComboBoxFilterCD_") + QLatin1String(kind.Name));
        pair->Description->setObjectName(QStringLiteral("ComboBoxFilterDS_") + QLatin1String(kind.Name));
        AGrid->addWidget(pair->Code, ARow, 1);
        AGrid->addWidget(pair->Description, ARow, 2);
        pair->Picker = new QToolButton(this);
        pair->Picker->setObjectName(QLatin1String(kind.PickerButton));
        pair->Picker->setText(QStringLiteral("..."));
        AGrid->addWidget(pair->Picker, ARow, 3);
        const QString name = QLatin1String(kind.Name);
        TExceptionGuard::Connect(pair->Picker, &QToolButton::clicked, this, Sender,
                                 [this, name] { Pick(name); });
        AddClearButton(AGrid, ARow++, QLatin1String(kind.ClearButton));
        TPair* shown = pair.get();
        for (QComboBox* combo : {shown->Code, shown->Description})
            connect(combo, &QComboBox::currentIndexChanged, this,
                    [this, shown, combo] { SetCriterion(shown->Column(), combo->currentData().toString()); });
        FPairs.push_back(std::move(pair));
    }
}

void TFilterDocsSlsPanel::AddInput(QGridLayout* AGrid, int& ARow, QLineEdit*& AEdit, const QString& AName,
                                   const QString& AClearName) {
    FLabels << new QLabel(this);
    AGrid->addWidget(FLabels.back(), ARow, 0);
    AEdit = new QLineEdit(this);
    AEdit->setObjectName(AName);
    AEdit->setReadOnly(true);
    AEdit->installEventFilter(this);
    AGrid->addWidget(AEdit, ARow, 1, 1, 2);
    AddClearButton(AGrid, ARow++, AClearName);
}

QList<QPair<QLineEdit*, QString>> TFilterDocsSlsPanel::Inputs() const {
    const std::pair<QLineEdit*, const char*> all[] = {
        {EditFilterNM_DOC_SINCE, "NM_DOC_SINCE"},   {EditFilterDTE_SINCE, "DTE_SINCE"},
        {EditFilterHIS_DOCUMENT, "HIS_DOCUMENT"},   {EditFilterDTE_HIS_DATE, "DTE_HIS_DATE"},
        {EditFilterID_REMITTANCE, "ID_REMITTANCE"}, {EditFilterDTE_DUE_SINCE, "DTE_DUE_SINCE"}};
    QList<QPair<QLineEdit*, QString>> inputs;
    for (const auto& [edit, column] : all)
        if (edit) inputs.append({edit, QLatin1String(column)});
    return inputs;
}

void TFilterDocsSlsPanel::AddClearButton(QGridLayout* AGrid, int ARow, const QString& AName) {
    auto* button = new QToolButton(this);
    button->setObjectName(AName);
    button->setText(QStringLiteral("X"));
    AGrid->addWidget(button, ARow, 4);
    TExceptionGuard::Connect(button, &QToolButton::clicked, this, Sender,
                             [this, AName] { ClearItem(AName); });
}

void TFilterDocsSlsPanel::SetLanguage(TLanguageLocation ALanguage) {
    FLanguage = ALanguage;
    QStringList labels{Text(ALanguage, "State", "Estado")};
    for (const auto& pair : FPairs)
        labels << Text(ALanguage, pair->Kind.English, pair->Kind.Spanish);
    for (const QString& column : FItems.Inputs)
        if (const TInputKind* input = InputKindOf(column))
            labels << Text(ALanguage, input->English, input->Spanish);
    for (int index = 0; index < FLabels.size(); ++index)
        FLabels[index]->setText(labels[index]);
    BtnRollupFilter->setText(TIntlCommon(ALanguage).BtnOK);
}

QComboBox* TFilterDocsSlsPanel::CodeCombo(const QString& AName) const {
    return findChild<QComboBox*>(QStringLiteral("ComboBoxFilterCD_") + AName);
}

QComboBox* TFilterDocsSlsPanel::DescriptionCombo(const QString& AName) const {
    return findChild<QComboBox*>(QStringLiteral("ComboBoxFilterDS_") + AName);
}

TFilterDocsSlsPanel::TPair* TFilterDocsSlsPanel::PairNamed(const QString& AName) const {
    for (const auto& pair : FPairs)
        if (QLatin1String(pair->Kind.Name) == AName) return pair.get();
    return nullptr;
}

QToolButton* TFilterDocsSlsPanel::PickerButton(const QString& AName) const {
    const TPair* pair = PairNamed(AName);
    return pair ? pair->Picker : nullptr;
}

QString TFilterDocsSlsPanel::PickerClass(const QString& AName) const {
    const TPair* pair = PairNamed(AName);
    return pair ? pair->PickerClass : QString();
}

void TFilterDocsSlsPanel::SetPickerClass(const QString& AName, const QString& AClass) {
    if (TPair* pair = PairNamed(AName)) pair->PickerClass = AClass;
}

QList<TFilterDocsSlsPanel::TPickerInfo> TFilterDocsSlsPanel::Pickers() const {
    QList<TPickerInfo> pickers;
    for (const auto& pair : FPairs)
        pickers << TPickerInfo{pair->Picker, pair->PickerClass};
    return pickers;
}

void TFilterDocsSlsPanel::Pick(const QString& AName) {
    const TPair* pair = PairNamed(AName);
    if (!pair || pair->PickerClass.isEmpty() || !FOnPick) return;
    const QString column = pair->Column();
    FOnPick(pair->PickerClass, column, FCriteria->Field(column).AsString(),
            [panel = QPointer<TFilterDocsSlsPanel>(this), AName](const QString& ACode) {
                if (panel) TExceptionGuard::Run(Sender, [&] { panel->TakePicked(AName, ACode); });
            });
}

void TFilterDocsSlsPanel::TakePicked(const QString& AName, const QString& ACode) {
    const TPair* pair = PairNamed(AName);
    if (pair && !ACode.isEmpty()) {
        FLookups.Refresh(pair->Kind.Lookup);
        FillLists();
        SetCriterion(pair->Column(), ACode);
        // Applied as the panel hides; applied here when it is hidden already.
        if (isHidden())
            Apply();
        else
            hide();
    }
    show();
    raise();
}

bool TFilterDocsSlsPanel::LoadCriteria(const TCustomViewLayout& ALayout) {
    const QMetaObject& layout = TCustomViewLayout::staticMetaObject;
    bool any = false;
    for (const QString& column : FItems.Columns) {
        const int index = layout.indexOfProperty(("Filter" + column).toLatin1().constData());
        if (index < 0) continue;
        const QVariant value = layout.property(index).readOnGadget(&ALayout);
        TOrmField& field = FCriteria->Field(column);
        field.Clear();
        if (value.typeId() == QMetaType::QDateTime) {
            const QDateTime moment = value.toDateTime();
            if (!moment.isValid() || moment.date() <= ZeroDateTime().date()) continue;
            field.SetAsDateTime(moment);
        } else if (value.typeId() == QMetaType::Int) {
            if (value.toInt() == (column == Remittance ? -1 : 0)) continue;
            field.SetAsInteger(value.toInt());
        } else {
            // A text of blanks is none.
            if (value.toString().trimmed().isEmpty()) continue;
            field.SetAsString(value.toString());
        }
        any = true;
    }
    ShowCriteria();
    return any;
}

void TFilterDocsSlsPanel::SaveCriteria(TCustomViewLayout& ALayout) const {
    const QMetaObject& layout = TCustomViewLayout::staticMetaObject;
    for (const QString& column : FItems.Columns) {
        const int index = layout.indexOfProperty(("Filter" + column).toLatin1().constData());
        if (index < 0) continue;
        const QMetaProperty property = layout.property(index);
        const TOrmField& field = FCriteria->Field(column);
        QVariant value;
        if (property.typeId() == QMetaType::QDateTime)
            value = field.IsNull() ? ZeroDateTime() : field.AsDateTime();
        else if (property.typeId() == QMetaType::Int)
            value = field.IsNull() ? (column == Remittance ? -1 : 0) : static_cast<int>(field.AsInteger());
        else
            value = field.IsNull() ? QString() : field.AsString();
        property.writeOnGadget(&ALayout, value);
    }
}

void TFilterDocsSlsPanel::FillStates() {
    const QSignalBlocker blocker(ComboBoxFilterDS_DOC_STATE);
    ComboBoxFilterDS_DOC_STATE->clear();
    for (const auto& [code, description] : FLookups.Rows(TFilterLookup::flStates))
        ComboBoxFilterDS_DOC_STATE->addItem(description, code);
}

void TFilterDocsSlsPanel::FillLists() {
    FillStates();
    for (const auto& pair : FPairs) {
        const QSignalBlocker codes(pair->Code);
        const QSignalBlocker descriptions(pair->Description);
        pair->Code->clear();
        pair->Description->clear();
        for (const auto& [code, description] : FLookups.Rows(pair->Kind.Lookup)) {
            pair->Code->addItem(code, code);
            pair->Description->addItem(description, code);
        }
    }
    ShowCriteria();
}

// The criteria into the controls.
void TFilterDocsSlsPanel::ShowCriteria() {
    Select(ComboBoxFilterDS_DOC_STATE, FCriteria->FCD_DOC_STATE->AsString());
    for (const auto& pair : FPairs) {
        const QString code = FCriteria->Field(pair->Column()).AsString();
        Select(pair->Code, code);
        Select(pair->Description, code);
    }
    for (const auto& [edit, column] : Inputs())
        edit->setText(FieldText(FCriteria->Field(column)));
}

QString TFilterDocsSlsPanel::FieldText(const TOrmField& AField) const {
    if (AField.IsNull()) return {};
    if (AField.Kind() == ftTimeStamp) return AField.AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    return AField.AsString();
}

void TFilterDocsSlsPanel::SetCriterion(const QString& AColumn, const QString& AValue) {
    TOrmField& field = FCriteria->Field(AColumn);
    if (AValue.isEmpty())
        field.Clear();
    else
        field.SetAsString(AValue);
    ShowCriteria();
}

void TFilterDocsSlsPanel::ChangeCriteria(const std::function<void(TFilterDocsOrm&)>& AChange) {
    AChange(*FCriteria);
    ShowCriteria();
}

void TFilterDocsSlsPanel::ClearItem(const QString& AButtonName) {
    for (const auto& [button, column] : ClearButtons)
        if (button == AButtonName) FCriteria->Field(column).Clear();
    for (const auto& pair : FPairs)
        if (QLatin1String(pair->Kind.ClearButton) == AButtonName) FCriteria->Field(pair->Column()).Clear();
    ShowCriteria();
}

void TFilterDocsSlsPanel::ShowMessage(const QString& AText) const {
    if (FOnShowMessage) FOnShowMessage(AText);
}

void TFilterDocsSlsPanel::AskValue(QLineEdit* AEdit) {
    const TIntlCommon texts(FLanguage);
    for (const auto& [edit, column] : Inputs()) {
        if (edit != AEdit) continue;
        const TInputKind& kind = *InputKindOf(column);
        const QString prompt =
            kind.Prompt ? *kind.Prompt : Text(FLanguage, kind.PromptEnglish, kind.PromptSpanish);
        struct {
            const QString* Caption;
            const QString* Prompt;
            TOrmField* Field;
        } input{kind.Caption, &prompt, &FCriteria->Field(column)};
        QString answer = FieldText(*input.Field);
        const bool accepted =
            TInputDialogs::Current().InputText(window(), *input.Caption, *input.Prompt, answer);
        show();
        if (!accepted) return;
        answer = answer.trimmed();
        if (input.Field->Kind() == ftTimeStamp) {
            try {
                if (answer.isEmpty()) throw Exception(answer);
                input.Field->SetAsString(answer);
            } catch (const Exception&) {
                ShowMessage(texts.TextNotValidDate);
            }
        } else if (answer.isEmpty()) {
            // An empty answer drops the criterion.
            input.Field->Clear();
        } else if (bool number = false;
                   input.Field->Kind() == ftInteger || input.Field->Kind() == ftLargeint) {
            // A whole number, or the criterion stays as it was.
            const qlonglong value = answer.toLongLong(&number);
            if (number && input.Field->Kind() == ftInteger)
                number = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
            if (number)
                input.Field->SetAsString(QString::number(value));
            else
                ShowMessage(TextNotReadableValue(FLanguage, answer, QString(), false));
        } else {
            input.Field->SetAsString(answer);
        }
        ShowCriteria();
    }
}

bool TFilterDocsSlsPanel::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() == QEvent::MouseButtonRelease)
        for (const auto& [edit, column] : Inputs())
            if (AWatched == edit) {
                TExceptionGuard::Run(Sender, [this, edit] { AskValue(edit); });
                return true;
            }
    return QFrame::eventFilter(AWatched, AEvent);
}

void TFilterDocsSlsPanel::showEvent(QShowEvent* AEvent) {
    QFrame::showEvent(AEvent);
    FLookups.Refresh(TFilterLookup::flStates);
    FillStates();
    Select(ComboBoxFilterDS_DOC_STATE, FCriteria->FCD_DOC_STATE->AsString());
}

void TFilterDocsSlsPanel::hideEvent(QHideEvent* AEvent) {
    QFrame::hideEvent(AEvent);
    // Hidden itself, not with its window.
    if (isHidden()) TExceptionGuard::Run(Sender, [this] { Apply(); });
}

QString TFilterDocsSlsPanel::Summary(const TFilterDocsOrm& AFilter) const {
    QString text;
    for (const auto& [column, label] : FItems.Summary) {
        const TOrmField& field = AFilter.Field(column);
        if (field.IsNull()) continue;
        QString value = FieldText(field);
        if (column == QLatin1String("CD_DOC_STATE")) value = FLookups.StateDescription(value);
        if (column == QLatin1String("CD_SERIES") && FItems.SeriesAsSerialNumber)
            text += QStringLiteral(" | ") + TIntlCommon(FLanguage).LabelSerialNumber + QStringLiteral(" = ") +
                    value;
        else
            text += label + value;
    }
    return text;
}

void TFilterDocsSlsPanel::Apply() {
    TextFilter->clear();
    std::unique_ptr<TFilterDocsOrm> filter = NewFilterDocsOrm(FFormats, FCriteria->Table());
    filter->New();
    std::exception_ptr failure;
    try {
        for (const QString& column : FItems.Columns)
            filter->Field(column).Assign(FCriteria->Field(column));
        filter->Post();
        TextFilter->setText(Summary(*filter) + QStringLiteral(" | "));
    } catch (...) {
        failure = std::current_exception();
    }
    if (FOnApply) FOnApply(std::move(filter));
    if (failure) std::rethrow_exception(failure);
}

TOrderByDocsSlsPanel::TOrderByDocsSlsPanel(const QString& ANumber, const QString& ADate, QWidget* AParent,
                                           const TOrderByParty& AParty)
    : QFrame(AParent), FPartyColumn(AParty.Column) {
    setObjectName(QStringLiteral("MultiViewOrderBy"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    const auto add = [this, layout](QRadioButton*& AButton, const char* AName, TOrderField AColumn,
                                    const char* AMessage, const char* ACaption) {
        AButton = new QRadioButton(QString::fromUtf8(ACaption), this);
        AButton->setObjectName(QLatin1String(AName));
        layout->addWidget(AButton);
        FChoices << TChoice{AButton, std::move(AColumn), QString::fromUtf8(AMessage),
                            QString::fromUtf8(ACaption)};
    };
    add(RadioBtnOrderByNM_DOCUMENT, "RadioBtnOrderByNM_DOCUMENT", {ANumber, ftInteger},
        "Ordenado por Número de Documento", "Número");
    const QByteArray partyName = "RadioBtnOrderBy" + AParty.Column.toLatin1();
    add(RadioBtnOrderByCD_CUSTOMER, partyName.constData(), {AParty.Column, ftWideString},
        AParty.Message.toUtf8().constData(), AParty.Caption.toUtf8().constData());
    add(RadioBtnOrderByCD_DOC_STATE, "RadioBtnOrderByCD_DOC_STATE",
        {QStringLiteral("CD_DOC_STATE"), ftWideString}, "Ordenado por Estado del Documento", "Estado");
    add(RadioBtnOrderByDTE_DOCUMENT, "RadioBtnOrderByDTE_DOCUMENT", {ADate, ftTimeStamp},
        "Ordenado por Fecha del Documento", "Fecha");
    add(RadioBtnOrderByCD_SERIES, "RadioBtnOrderByCD_SERIES", {QStringLiteral("CD_SERIES"), ftWideString},
        "Ordenado por Serie del Documento", "Serie");
    TextOrderBy = new QLabel(this);
    TextOrderBy->setObjectName(QStringLiteral("TextOrderBy"));
    layout->addWidget(TextOrderBy);
    BtnRollupOrderBy = new QPushButton(QStringLiteral("OK"), this);
    BtnRollupOrderBy->setObjectName(QStringLiteral("BtnRollupOrderBy"));
    layout->addWidget(BtnRollupOrderBy);
    connect(BtnRollupOrderBy, &QPushButton::clicked, this, &QWidget::hide);
}

void TOrderByDocsSlsPanel::Apply() {
    QList<TOrderField> order;
    for (const TChoice& choice : FChoices) {
        if (!choice.Button->isChecked()) continue;
        order << choice.Column;
        if (FOnShowMessage) FOnShowMessage(choice.Message);
        TextOrderBy->setText(choice.Caption);
        break;
    }
    if (FOnApply) FOnApply(order);
}

void TOrderByDocsSlsPanel::hideEvent(QHideEvent* AEvent) {
    QFrame::hideEvent(AEvent);
    if (isHidden()) TExceptionGuard::Run(QStringLiteral("TOrderByDocsSlsPanel"), [this] { Apply(); });
}
