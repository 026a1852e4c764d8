#include "ViewTradeParty.h"

#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.SettingsView.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

TTradePartyView::TTradePartyView(QWidget* AOwner, const QString& ACardClass)
    : TPartyView(AOwner, ACardClass) {}

QLineEdit* TTradePartyView::AddEdit(QFormLayout* ALayout, const QString& AField) {
    FieldOrder << AField;
    return Edits[AField] = AddField<QLineEdit>(ALayout, QStringLiteral("Edit"), AField);
}

void TTradePartyView::AddEdits(QFormLayout* ALayout, std::initializer_list<const char*> AFields) {
    for (const char* field : AFields)
        AddEdit(ALayout, QLatin1String(field));
}

TFlagCheckBox* TTradePartyView::AddCheck(QFormLayout* ALayout, const QString& AField) {
    FieldOrder << AField;
    return Checks[AField] = AddField<TFlagCheckBox>(ALayout, QStringLiteral("CheckBox"), AField);
}

QComboBox* TTradePartyView::AddNumbers(QFormLayout* ALayout, const QString& AField, int ALast) {
    FieldOrder << AField;
    QComboBox* combo = Combos[AField] = AddField<QComboBox>(ALayout, QStringLiteral("Combo"), AField);
    for (int number = 1; number <= ALast; ++number)
        combo->addItem(QString::number(number), QString::number(number));
    return combo;
}

void TTradePartyView::BeginGeneral(const QString& AKeyField, const QString& ANameField) {
    GeneralLayout = AddFormTab(QStringLiteral("TabGeneral"), &TabGeneral);
    AddEdit(GeneralLayout, AKeyField);
    AddEdits(GeneralLayout, {"ID_FISCAL", "HIS_CODE"});
    AddEdit(GeneralLayout, ANameField);
    AddEdits(GeneralLayout,
             {"DS_CONTACT", "ADDR_LINE_1", "ADDR_LINE_2", "CITY", "PROVINCE", "POSTAL_CODE", "COUNTRY"});
    AddCheck(GeneralLayout, QStringLiteral("ACTIVE"));
    for (const char* field : {"DTE_ENTRY", "DTE_UPDATE"})
        AddEdit(GeneralLayout, QLatin1String(field))->setReadOnly(true);
}

void TTradePartyView::AddAccounting() {
    AddEdit(GeneralLayout, QStringLiteral("ACCOUNTING"));
    BtnSincroWithAccounting = AddButtonBeside(GeneralLayout, Edits[QStringLiteral("ACCOUNTING")],
                                              QStringLiteral("BtnSincroWithAccounting"));
    BtnSincroWithAccounting->setText(QStringLiteral("..."));
}

void TTradePartyView::AddGeneralLookups() {
    auto* lookups = NamedChild<QWidget>(TabGeneral, QStringLiteral("GeneralLookups"));
    GeneralLookups = new QFormLayout(lookups);
    GeneralLayout->addRow(lookups);
}

void TTradePartyView::BeginEconomic() {
    TabEconomic = NamedChild<QWidget>(TabData, QStringLiteral("TabEconomic"));
    TabData->addTab(TabEconomic, QStringLiteral("Economic"));
    auto* layout = new QVBoxLayout(TabEconomic);
    const auto group = [this, layout](const QString& AName, QFormLayout** AForm) {
        auto* box = NamedChild<QGroupBox>(TabEconomic, AName);
        *AForm = new QFormLayout(box);
        layout->addWidget(box);
        return box;
    };
    GroupBank = group(QStringLiteral("ExpanderBank"), &BankLayout);
    AddEdits(BankLayout, {"DS_BANK", "SWIFT", "IBAN"});
    GroupDiscounts = group(QStringLiteral("ExpanderDiscounts"), &DiscountsLayout);
    GroupBilling = group(QStringLiteral("ExpanderBilling"), &BillingLayout);
    GroupBilling->setTitle(QStringLiteral("Billing"));
    for (const char* field : {"BILLING_PERIOD", "GROUPING_RULE"})
        Combos[QLatin1String(field)] =
            AddField<QComboBox>(BillingLayout, QStringLiteral("Combo"), QLatin1String(field));
    AddEdit(BillingLayout, QStringLiteral("MINIMUM_ORDER"));
}

void TTradePartyView::AddPaymentMonthsAndDays() {
    for (const char* field : {"MONTH_WO_PAYMENT_1", "MONTH_WO_PAYMENT_2"})
        AddNumbers(BillingLayout, QLatin1String(field), 12);
    for (const char* field : {"PAYDAY_1", "PAYDAY_2", "PAYDAY_3", "PAYDAY_4"})
        AddNumbers(BillingLayout, QLatin1String(field), 30);
}

void TTradePartyView::EndEconomic() {
    GroupVAT = NamedChild<QGroupBox>(GroupBilling, QStringLiteral("GroupVAT_REGIME"));
    GroupVAT->setTitle(QStringLiteral("TAX Regime"));
    auto* radios = new QHBoxLayout(GroupVAT);
    for (const char* name : {"RadioVATNational", "RadioVATIntraUE", "RadioVATIntraUEVAT", "RadioVATExport",
                             "RadioVATNotInformed"}) {
        RadiosVAT << NamedChild<QRadioButton>(GroupVAT, QLatin1String(name));
        radios->addWidget(RadiosVAT.last());
    }
    BillingLayout->addRow(GroupVAT);
    static_cast<QVBoxLayout*>(TabEconomic->layout())->addStretch(1);
}

// Laid out by position: the configured fields are stacked when the screen opens.
void TTradePartyView::BuildFreeFields() {
    TabFreeFields = NamedChild<QWidget>(TabData, QStringLiteral("TabFreeFields"));
    TabData->addTab(TabFreeFields, QStringLiteral("Free Fields"));
    constexpr int Left = 10;
    constexpr int Top = 10;
    for (int number = 1; number <= 10; ++number) {
        const QString field = QStringLiteral("FREE_FIELD_%1").arg(number, 2, 10, QLatin1Char('0'));
        auto* label = NamedChild<QLabel>(TabFreeFields, QStringLiteral("Label") + field);
        label->setText(QStringLiteral("Free Field %1").arg(number, 2, 10, QLatin1Char('0')));
        auto* edit = NamedChild<QLineEdit>(TabFreeFields, QStringLiteral("Edit") + field);
        label->setGeometry(Left, Top + (number - 1) * 36, 300, 15);
        edit->setGeometry(Left, Top + (number - 1) * 36 + 15, 300, 20);
        FreeFieldLabels << label;
        FreeFieldEdits << edit;
        Edits[field] = edit;
    }
}

void TTradePartyView::AddDocuments() {
    PanelFiles = new TAttachmentsPanel(TabData);
    PanelFiles->setObjectName(QStringLiteral("TabDocuments"));
    TabDocuments = PanelFiles;
    TabData->addTab(TabDocuments, QStringLiteral("Documents"));
    TabData->setCurrentWidget(TabGeneral);
}
